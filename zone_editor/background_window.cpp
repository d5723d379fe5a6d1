#include "zone_editor/background_window.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "store/scheme_db.h"
#include "store/stick_table.h"
#include "zone_editor/zone_editor.h"

namespace tolvani::zone_editor {

namespace {

constexpr int kTimer1 = 1;  // the pad poll
constexpr int kTimer2 = 2;  // the wait between a stick button and its screenshot
constexpr int kPollInterval = 100;
// The screen is read this long after the stick button's tick. A timer, not a sleep: the
// editors' live ticks and a test run still going keep running meanwhile.
constexpr int kShotDelay = 50;

// The whole button word with one pad button down alone.
constexpr std::uint32_t only(int button) { return std::uint32_t{1} << button; }
constexpr std::uint32_t kCircle = only(1);
constexpr std::uint32_t kCross = only(2);
constexpr std::uint32_t kSquare = only(3);
constexpr std::uint32_t kLStick = only(10);
constexpr std::uint32_t kRStick = only(11);

struct Tone {
  int hz;
  int ms;
};
constexpr Tone kLayerTone{500, 100};
constexpr Tone kShotTone{250, 100};
constexpr Tone kErrorTone{300, 500};

const store::StickTabelle& stickOf(int k) {
  return k % 2 == 0 ? store::kLeftStick : store::kRightStick;
}

std::size_t picture(int k) { return static_cast<std::size_t>(k); }

}  // namespace

BackgroundWindow::BackgroundWindow(store::Store& store, platform::PadReader& pad,
                                   platform::TimerHost& timers, platform::ScreenGrabber& screen,
                                   platform::TonePlayer& tones, platform::PictureFiles& pictures)
    : store_(store),
      pad_(pad),
      timers_(timers),
      screen_(screen),
      tones_(tones),
      pictures_(pictures) {}

void BackgroundWindow::openBackground(ZoneEditor& opener) {
  // A second editor may open the window while it is open; each gets its own back.
  if (std::find(openers_.begin(), openers_.end(), &opener) == openers_.end())
    openers_.push_back(&opener);
  // The pictures are those of the scheme the first opener edits.
  if (!loaded()) scheme_ = opener.scheme();
  Load();
  Show();
}

void BackgroundWindow::Form_Load() {
  GewaehltesBild_ = 0;
  TauschQuelle_ = kNoSwap;
  const std::string& folder = store_.state.BilderPfad;
  for (const int k : {0, 2, 4, 1, 3, 5}) {
    BildDateien_[picture(k)] = store::backgroundPicture(scheme_, k / 2, stickOf(k));
    c.Image1[picture(k)] = pictures_.read(folder, BildDateien_[picture(k)]);
  }
  // A missing or unreadable file, or a scheme name that names none, shows the default picture.
  const platform::Image standard = pictures_.read(folder, store::kDefaultPicture);
  for (auto& box : c.Image1)
    if (box.empty()) box = standard;
  changed();
}

void BackgroundWindow::Form_Unload() {
  timers_.killTimer(kTimer1);
  timers_.killTimer(kTimer2);
  // Each editor that opened the window and is still open comes back on layer 0 with its
  // pictures loaded anew: switching to layer 1 and then to 0 reloads the picture at least once.
  const std::vector<ZoneEditor*> openers = std::exchange(openers_, {});
  for (ZoneEditor* editor : openers) {
    if (!editor->loaded()) continue;
    editor->setEnabled(true);
    editor->Show();
    editor->selectUschalt(1);
    editor->selectUschalt(0);
  }
}

void BackgroundWindow::Command1_Click(int index) {
  switch (index) {
    case 0:
      timers_.setTimer(kTimer1, kPollInterval, [this] { Timer1_Timer(); });
      BildBasis_ = 0;
      EbenenNummer_ = 0;
      break;
    case 1:
      timers_.killTimer(kTimer1);
      break;
    default:
      break;
  }
}

void BackgroundWindow::Timer1_Timer() {
  platform::JoyInfo joy;
  // A pad that cannot be read has no button down.
  pad_.read(joy);
  // Only a button pressed alone acts; held down, it acts again on every tick.
  switch (joy.dwButtons) {
    case kSquare:
      chooseLayer(0);
      break;
    case kCross:
      chooseLayer(1);
      break;
    case kCircle:
      chooseLayer(2);
      break;
    case kLStick:
      SnapSh('L');
      break;
    case kRStick:
      SnapSh('R');
      break;
    default:
      break;
  }
}

void BackgroundWindow::chooseLayer(int layer) {
  BildBasis_ = 2 * layer;
  EbenenNummer_ = layer;
  tones_.beep(kLayerTone.hz, kLayerTone.ms);
}

void BackgroundWindow::SnapSh(char side) {
  // The picture is chosen now; a "Start" during the wait does not move it.
  const int k = side == 'L' ? BildBasis_ : BildBasis_ + 1;
  timers_.setTimer(kTimer2, kShotDelay, [this, k] {
    timers_.killTimer(kTimer2);
    record(k);
  });
}

void BackgroundWindow::record(int k) {
  // A screen that cannot be read leaves the picture and its file as they are.
  platform::Image shot = screen_.grab();
  const bool succeeded = !shot.empty();
  if (succeeded) {
    c.Image1[picture(k)] = std::move(shot);
    changed();
  }
  const bool saved = succeeded && savePicture(k);
  tones_.beep(kShotTone.hz, kShotTone.ms);
  if (!saved) tones_.beep(kErrorTone.hz, kErrorTone.ms);
}

bool BackgroundWindow::savePicture(int k) {
  // A scheme deleted while the window was open gets no pictures back, which a new scheme of its
  // name would show: the save fails, and the tick sounds its error beep.
  return store::schemeStored({store_.state.DatenbankPfad, scheme_}) &&
         pictures_.write(store_.state.BilderPfad, BildDateien_[picture(k)], c.Image1[picture(k)]);
}

void BackgroundWindow::Command2_Click(int index) {
  switch (index) {
    case 0: {
      // Without a default picture to read, the picture and its file stay as they are.
      platform::Image standard = pictures_.read(store_.state.BilderPfad, store::kDefaultPicture);
      if (!standard.empty()) {
        c.Image1[picture(GewaehltesBild_)] = std::move(standard);
        savePicture(GewaehltesBild_);
      }
      break;
    }
    case 1:
      TauschQuelle_ = GewaehltesBild_;
      break;
    default:
      return;
  }
  c.Frame1.visible = false;
  changed();
}

void BackgroundWindow::Image1_MouseDown(int index, int button) {
  if (index < 0 || index >= BackgroundWindowControls::kPictures) return;
  c.Shape1 = index;
  GewaehltesBild_ = index;
  if (button != kLeftButton) {
    c.frame1At = index;
    c.Frame1.visible = true;
    changed();
    return;
  }
  if (TauschQuelle_ != kNoSwap) {
    std::swap(c.Image1[picture(TauschQuelle_)], c.Image1[picture(index)]);
    savePicture(TauschQuelle_);
    savePicture(index);
    TauschQuelle_ = kNoSwap;
  }
  c.Frame1.visible = false;
  changed();
}

}  // namespace tolvani::zone_editor
