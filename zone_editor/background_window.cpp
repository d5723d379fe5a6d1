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
constexpr int kPollIntervall = 100;
// The screen is read this long after the stick button's tick. A timer, not a sleep: the
// editors' live ticks and a test run still going keep running meanwhile.
constexpr int kSchussWarten = 50;

// The whole button word with one pad button down alone.
constexpr std::uint32_t allein(int knopf) { return std::uint32_t{1} << knopf; }
constexpr std::uint32_t kKreis = allein(1);
constexpr std::uint32_t kKreuz = allein(2);
constexpr std::uint32_t kViereck = allein(3);
constexpr std::uint32_t kLStick = allein(10);
constexpr std::uint32_t kRStick = allein(11);

struct Ton {
  int hz;
  int ms;
};
constexpr Ton kEbenenTon{500, 100};
constexpr Ton kSchussTon{250, 100};
constexpr Ton kFehlerTon{300, 500};

const store::StickTabelle& stickVon(int k) {
  return k % 2 == 0 ? store::kLinkerStick : store::kRechterStick;
}

std::size_t bild(int k) { return static_cast<std::size_t>(k); }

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

void BackgroundWindow::HintergrundOeffnen(ZoneEditor& opener) {
  // A second editor may open the window while it is open; each gets its own back.
  if (std::find(Oeffner_.begin(), Oeffner_.end(), &opener) == Oeffner_.end())
    Oeffner_.push_back(&opener);
  // The pictures are those of the scheme the first opener edits.
  if (!loaded()) schema_ = opener.schema();
  Load();
  Show();
}

void BackgroundWindow::Form_Load() {
  GewaehltesBild_ = 0;
  TauschQuelle_ = kKeinTausch;
  const std::string& ordner = store_.state.BilderPfad;
  for (const int k : {0, 2, 4, 1, 3, 5}) {
    BildDateien_[bild(k)] = store::HintergrundBild(schema_, k / 2, stickVon(k));
    c.Image1[bild(k)] = pictures_.read(ordner, BildDateien_[bild(k)]);
  }
  // A missing or unreadable file, or a scheme name that names none, shows the default picture.
  const platform::Image standard = pictures_.read(ordner, store::kStandardBild);
  for (auto& box : c.Image1)
    if (box.empty()) box = standard;
  changed();
}

void BackgroundWindow::Form_Unload() {
  timers_.killTimer(kTimer1);
  timers_.killTimer(kTimer2);
  // Each editor that opened the window and is still open comes back on layer 0 with its
  // pictures loaded anew: switching to layer 1 and then to 0 reloads the picture at least once.
  const std::vector<ZoneEditor*> oeffner = std::exchange(Oeffner_, {});
  for (ZoneEditor* editor : oeffner) {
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
      timers_.setTimer(kTimer1, kPollIntervall, [this] { Timer1_Timer(); });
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
    case kViereck:
      EbeneWaehlen(0);
      break;
    case kKreuz:
      EbeneWaehlen(1);
      break;
    case kKreis:
      EbeneWaehlen(2);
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

void BackgroundWindow::EbeneWaehlen(int layer) {
  BildBasis_ = 2 * layer;
  EbenenNummer_ = layer;
  tones_.beep(kEbenenTon.hz, kEbenenTon.ms);
}

void BackgroundWindow::SnapSh(char seite) {
  // The picture is chosen now; a "Start" during the wait does not move it.
  const int k = seite == 'L' ? BildBasis_ : BildBasis_ + 1;
  timers_.setTimer(kTimer2, kSchussWarten, [this, k] {
    timers_.killTimer(kTimer2);
    Aufnehmen(k);
  });
}

void BackgroundWindow::Aufnehmen(int k) {
  // A screen that cannot be read leaves the picture and its file as they are.
  platform::Image schuss = screen_.grab();
  const bool gelungen = !schuss.empty();
  if (gelungen) {
    c.Image1[bild(k)] = std::move(schuss);
    changed();
  }
  const bool gespeichert = gelungen && BildSpeichern(k);
  tones_.beep(kSchussTon.hz, kSchussTon.ms);
  if (!gespeichert) tones_.beep(kFehlerTon.hz, kFehlerTon.ms);
}

bool BackgroundWindow::BildSpeichern(int k) {
  // A scheme deleted while the window was open gets no pictures back, which a new scheme of its
  // name would show: the save fails, and the tick sounds its error beep.
  return store::schemeStored({store_.state.DatenbankPfad, schema_}) &&
         pictures_.write(store_.state.BilderPfad, BildDateien_[bild(k)], c.Image1[bild(k)]);
}

void BackgroundWindow::Command2_Click(int index) {
  switch (index) {
    case 0: {
      // Without a default picture to read, the picture and its file stay as they are.
      platform::Image standard = pictures_.read(store_.state.BilderPfad, store::kStandardBild);
      if (!standard.empty()) {
        c.Image1[bild(GewaehltesBild_)] = std::move(standard);
        BildSpeichern(GewaehltesBild_);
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
  if (index < 0 || index >= BackgroundWindowControls::kBilder) return;
  c.Shape1 = index;
  GewaehltesBild_ = index;
  if (button != kLinkeTaste) {
    c.Frame1Bei = index;
    c.Frame1.visible = true;
    changed();
    return;
  }
  if (TauschQuelle_ != kKeinTausch) {
    std::swap(c.Image1[bild(TauschQuelle_)], c.Image1[bild(index)]);
    BildSpeichern(TauschQuelle_);
    BildSpeichern(index);
    TauschQuelle_ = kKeinTausch;
  }
  c.Frame1.visible = false;
  changed();
}

}  // namespace tolvani::zone_editor
