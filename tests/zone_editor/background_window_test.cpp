// The background-picture window: its pictures, the pad commands with their tones, the
// screenshot and its file, "Neu" and "Wechseln", and the editors it gives back.

#include "zone_editor/background_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fakes/recording_tone_player.h"
#include "platform/fakes/scripted_screen_grabber.h"
#include "store/scheme_db.h"
#include "tests/zone_editor/editor_fixture.h"

namespace tolvani::zone_editor::testing {
namespace {

using store::kLeftStick;
using store::kRightStick;
using Tone = platform::fakes::RecordingTonePlayer::Tone;
using Tones = std::vector<Tone>;

constexpr Tone kLayerTone{500, 100};
constexpr Tone kShotTone{250, 100};
constexpr Tone kErrorTone{300, 500};

// Button words with one button down.
constexpr std::uint32_t kCircle = 1u << 1;
constexpr std::uint32_t kCross = 1u << 2;
constexpr std::uint32_t kSquare = 1u << 3;
constexpr std::uint32_t kL1 = 1u << 4;
constexpr std::uint32_t kLStick = 1u << 10;
constexpr std::uint32_t kRStick = 1u << 11;

class BackgroundWindowTest : public EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    pictures.files[programFolder() + "joy2.bmp"] = standard;
    screen.screen = screenPicture;
  }

  std::string programFolder() const { return state.BilderPfad; }
  // The picture of a file of the picture folder in exactly that spelling, empty for none.
  platform::Image file(const std::string& name) {
    const auto it = pictures.files.find(programFolder() + name);
    return it == pictures.files.end() ? platform::Image{} : it->second;
  }

  // Opens the window from an editor on a scheme, as its command "Hintergrund" does.
  void fromEditor(ZoneEditor& editor, const std::string& name = "Flug") {
    open(editor, name);
    editor.Command1_Click(2);
    ASSERT_TRUE(window.loaded() && window.visible());
  }

  // Holds word on the pad for one poll tick and hands back the tones of that tick.
  Tones tick(std::uint32_t word) {
    pad.state.dwButtons = word;
    tones.tones.clear();
    clock.advance(100);
    return tones.tones;
  }

  // The wait before the screen is read.
  void awaitShot() { clock.advance(50); }

  const platform::Image standard = picture(1);
  const platform::Image screenPicture = picture(99);
  platform::fakes::ScriptedScreenGrabber screen;
  platform::fakes::RecordingTonePlayer tones;
  BackgroundWindow window{store, pad, clock.makeHost(), screen, tones, pictures};
  ZoneEditor frmJust{store,      kLeftStick,       engine.sampling, engine.runWindow,
                     mainWindow, clock.makeHost(), pictures,        &window};
  ZoneEditor frmJustr{store,      kRightStick,      engine.sampling, engine.runWindow,
                      mainWindow, clock.makeHost(), pictures,        &window};
};

TEST_F(BackgroundWindowTest, LoadShowsTheSchemesSixPicturesAndTheDefaultWhereAFileIsMissing) {
  pictures.files[programFolder() + "Flug0L.BMP"] = picture(2);
  pictures.files[programFolder() + "flug1r.bmp"] = picture(3);
  pictures.files[programFolder() + "Auto2L.BMP"] = picture(4);
  fromEditor(frmJust);
  EXPECT_FALSE(frmJust.visible());
  EXPECT_FALSE(frmJust.enabled());
  EXPECT_EQ(window.c.Caption, "Shote the Screen");
  EXPECT_EQ(window.bildDateien(),
            (std::array<std::string, 6>{"Flug0L.BMP", "Flug0R.BMP", "Flug1L.BMP", "Flug1R.BMP",
                                        "Flug2L.BMP", "Flug2R.BMP"}));
  const std::array<platform::Image, 6> expected{picture(2), standard, standard,
                                                picture(3), standard, standard};
  EXPECT_EQ(window.c.Image1, expected);
  EXPECT_FALSE(window.c.Frame1.visible);
  EXPECT_EQ(window.gewaehltesBild(), 0);
  EXPECT_EQ(window.tauschQuelle(), BackgroundWindow::kNoSwap);

  // The pad is not polled before "Start".
  EXPECT_EQ(tick(kCross), Tones{});
  EXPECT_EQ(tick(kLStick), Tones{});
  awaitShot();
  EXPECT_EQ(screen.grabs, 0);
}

TEST_F(BackgroundWindowTest,
       LayerButtonsActOnlyPressedAloneRepeatWhileHeldAndStartChoosesLayerZero) {
  fromEditor(frmJust);
  window.Command1_Click(0);
  struct Fall {
    std::uint32_t word;
    int bildBasis;
    Tones tones;
  };
  const Fall cases[] = {
      {kCross, 2, {kLayerTone}},
      {kCross, 2, {kLayerTone}},  // held: again on every tick
      {kCircle, 4, {kLayerTone}},
      {kSquare | kL1, 4, {}},  // with another button: nothing
      {0, 4, {}},
      {kL1, 4, {}},
      {kSquare, 0, {kLayerTone}},
      {kCircle | kCross, 0, {}},
  };
  for (const Fall& f : cases) {
    SCOPED_TRACE(f.word);
    EXPECT_EQ(tick(f.word), f.tones);
    EXPECT_EQ(window.bildBasis(), f.bildBasis);
    EXPECT_EQ(window.ebenenNummer(), f.bildBasis / 2);
  }

  // "Start" while the poll runs chooses layer 0 again and the poll goes on.
  tick(kCircle);
  window.Command1_Click(0);
  EXPECT_EQ(window.bildBasis(), 0);
  EXPECT_EQ(tick(kCross), Tones{kLayerTone});
  EXPECT_EQ(window.ebenenNummer(), 1);

  // "Stop" ends the poll and keeps the layer.
  window.Command1_Click(1);
  EXPECT_EQ(tick(kCircle), Tones{});
  EXPECT_EQ(window.ebenenNummer(), 1);

  // A pad that cannot be read has no button down.
  window.Command1_Click(0);
  pad.connected = false;
  EXPECT_EQ(tick(kCross), Tones{});
  EXPECT_EQ(window.ebenenNummer(), 0);
}

TEST_F(BackgroundWindowTest,
       AStickButtonTakesTheScreenAfterAShortWaitIntoTheChosenLayersPictureAndFile) {
  // A file of that name in another spelling gives way to the one written.
  pictures.files[programFolder() + "flug1r.bmp"] = picture(3);
  fromEditor(frmJust);
  window.Command1_Click(0);
  tick(kCross);

  EXPECT_EQ(tick(kRStick), Tones{});
  EXPECT_EQ(screen.grabs, 0);
  tones.tones.clear();
  awaitShot();
  EXPECT_EQ(screen.grabs, 1);
  EXPECT_EQ(window.c.Image1[3], screenPicture);
  EXPECT_EQ(tones.tones, Tones{kShotTone});
  EXPECT_EQ(file("Flug1R.BMP"), screenPicture);
  EXPECT_TRUE(file("flug1r.bmp").empty());
  for (const int k : {0, 1, 2, 4, 5})
    EXPECT_EQ(window.c.Image1[static_cast<std::size_t>(k)], standard);

  // Held for half a second: a screenshot, a save and a tone on each of five ticks.
  pad.state.dwButtons = kLStick;
  tones.tones.clear();
  screen.grabs = 0;
  clock.advance(500);
  EXPECT_EQ(screen.grabs, 5);
  EXPECT_EQ(tones.tones, Tones(5, kShotTone));
  EXPECT_EQ(window.c.Image1[2], screenPicture);
  EXPECT_EQ(file("Flug1L.BMP"), screenPicture);
}

// A scheme deleted in the main window while the window is open gets no picture back, which a
// new scheme of its name would show.
TEST_F(BackgroundWindowTest, AFailedGrabOrSaveSoundsTheErrorToneAndThePollGoesOn) {
  struct Fall {
    const char* name;
    bool screenPicture;
    bool writable;
    bool pictureNew;
    bool schemeDeleted = false;
  };
  for (const Fall f : {Fall{"kein Bildschirm", false, true, false}, Fall{"Ordner fehlt", true, false, true},
                       Fall{"Schema gelöscht", true, true, true, true}}) {
    SCOPED_TRACE(f.name);
    screen.screen = f.screenPicture ? screenPicture : platform::Image{};
    pictures.writable = f.writable;
    fromEditor(frmJust);
    if (f.schemeDeleted) {
      ASSERT_TRUE(store::SchemaLoeschen(store, {state.DatenbankPfad, "Flug"}));
    }
    window.Command1_Click(0);
    tick(kLStick);
    tones.tones.clear();
    awaitShot();
    EXPECT_EQ(tones.tones, (Tones{kShotTone, kErrorTone}));
    EXPECT_EQ(window.c.Image1[0], f.pictureNew ? screenPicture : standard);
    EXPECT_TRUE(file("Flug0L.BMP").empty());
    EXPECT_EQ(tick(kCircle), Tones{kLayerTone});
    window.Unload();
  }
}

TEST_F(BackgroundWindowTest, SchemeNamesThatNameNoFileShowTheDefaultPicturesAndWriteNothing) {
  for (const char* name : {"../Flug", "a/b", "a\\b", "a..b"}) {
    SCOPED_TRACE(name);
    pictures.files[programFolder() + "a..b0L.BMP"] = picture(2);
    const auto before = pictures.files;
    fromEditor(frmJust, name);
    for (const auto& box : window.c.Image1) EXPECT_EQ(box, standard);

    window.Command1_Click(0);
    tick(kLStick);
    tones.tones.clear();
    awaitShot();
    EXPECT_EQ(tones.tones, (Tones{kShotTone, kErrorTone}));
    window.Image1_MouseDown(1, kRightButton);
    window.Command2_Click(0);
    window.Image1_MouseDown(2, kRightButton);
    window.Command2_Click(1);
    window.Image1_MouseDown(3, kLeftButton);
    EXPECT_EQ(pictures.files, before);
    window.Unload();
    frmJust.Unload();
  }
}

TEST_F(BackgroundWindowTest, NeuPutsTheDefaultPictureInThePictureAndItsFile) {
  pictures.files[programFolder() + "Flug2L.BMP"] = picture(2);
  pictures.files[programFolder() + "Flug2R.BMP"] = picture(3);
  fromEditor(frmJust);
  // A left press only marks the picture.
  window.Image1_MouseDown(5, kLeftButton);
  EXPECT_EQ(window.c.Shape1, 5);
  EXPECT_FALSE(window.c.Frame1.visible);

  window.Image1_MouseDown(4, kRightButton);
  EXPECT_EQ(window.c.Shape1, 4);
  EXPECT_EQ(window.gewaehltesBild(), 4);
  EXPECT_TRUE(window.c.Frame1.visible);
  EXPECT_EQ(window.c.frame1At, 4);
  window.Command2_Click(0);
  EXPECT_FALSE(window.c.Frame1.visible);
  EXPECT_EQ(window.c.Image1[4], standard);
  EXPECT_EQ(file("Flug2L.BMP"), standard);

  // Without a default picture the picture and its file stay.
  pictures.files.erase(programFolder() + "joy2.bmp");
  window.Image1_MouseDown(5, kMiddleButton);
  EXPECT_TRUE(window.c.Frame1.visible);
  window.Command2_Click(0);
  EXPECT_FALSE(window.c.Frame1.visible);
  EXPECT_EQ(window.c.Image1[5], picture(3));
  EXPECT_EQ(file("Flug2R.BMP"), picture(3));
}

TEST_F(BackgroundWindowTest, WechselnExchangesTwoPicturesAndRewritesBothFiles) {
  pictures.files[programFolder() + "Flug0L.BMP"] = picture(2);
  fromEditor(frmJust);
  window.Image1_MouseDown(0, kRightButton);
  window.Command2_Click(1);
  EXPECT_EQ(window.tauschQuelle(), 0);
  EXPECT_FALSE(window.c.Frame1.visible);

  // The partner shows the default picture because its file is missing.
  window.Image1_MouseDown(3, kLeftButton);
  EXPECT_EQ(window.tauschQuelle(), BackgroundWindow::kNoSwap);
  EXPECT_EQ(window.c.Image1[0], standard);
  EXPECT_EQ(window.c.Image1[3], picture(2));
  EXPECT_EQ(file("Flug0L.BMP"), standard);
  EXPECT_EQ(file("Flug1R.BMP"), picture(2));
  EXPECT_EQ(file("joy2.bmp"), standard);

  // A left press with no exchange waiting only marks the picture.
  const auto before = pictures.files;
  window.Image1_MouseDown(0, kLeftButton);
  EXPECT_EQ(window.c.Shape1, 0);
  EXPECT_EQ(window.c.Image1[0], standard);
  EXPECT_EQ(pictures.files, before);

  // Exchanged with itself: nothing changes to see, and the file is written again.
  window.Image1_MouseDown(5, kRightButton);
  window.Command2_Click(1);
  window.Image1_MouseDown(5, kLeftButton);
  EXPECT_EQ(window.c.Image1[5], standard);
  EXPECT_EQ(file("Flug2R.BMP"), standard);
}

TEST_F(BackgroundWindowTest, ClosingGivesBackTheEditorThatOpenedItOnLayerZeroWithItsNewPicture) {
  open(frmJust);
  open(frmJustr, "Auto");
  // The right editor is named as the one opened last; the left one opens the window from layer 2.
  ASSERT_EQ(state.OffenerStickEditor, 2);
  frmJust.selectUschalt(2);
  frmJust.Command1_Click(2);
  window.Command1_Click(0);
  tick(kLStick);
  awaitShot();
  ASSERT_EQ(file("Flug0L.BMP"), screenPicture);

  // Closed while the next screenshot waits: it is not taken, and the poll ends.
  screen.grabs = 0;
  clock.advance(50);
  window.Unload();
  EXPECT_TRUE(frmJust.visible());
  EXPECT_TRUE(frmJust.enabled());
  EXPECT_EQ(frmJust.aktUmschalt(), 0);
  EXPECT_EQ(frmJust.c.Picture, screenPicture);
  EXPECT_TRUE(frmJustr.visible() && frmJustr.enabled());
  EXPECT_EQ(frmJustr.c.Picture, standard);
  EXPECT_EQ(tick(kLStick), Tones{});
  EXPECT_EQ(screen.grabs, 0);
}

TEST_F(BackgroundWindowTest, EveryEditorThatOpenedTheOpenWindowComesBackAndAClosedOneStaysClosed) {
  fromEditor(frmJust);
  fromEditor(frmJustr, "Auto");
  // Opened once: the pictures stay those of the scheme it opened for.
  EXPECT_EQ(window.bildDateien()[0], "Flug0L.BMP");
  ASSERT_FALSE(frmJust.visible() || frmJustr.visible());
  window.Unload();
  EXPECT_TRUE(frmJust.visible() && frmJust.enabled());
  EXPECT_TRUE(frmJustr.visible() && frmJustr.enabled());
  EXPECT_EQ(frmJustr.aktUmschalt(), 0);

  // An editor closed while the window was open is not opened again.
  frmJust.Command1_Click(2);
  frmJust.Unload();
  window.Unload();
  EXPECT_FALSE(frmJust.loaded());
  EXPECT_TRUE(frmJustr.visible());
}

}  // namespace
}  // namespace tolvani::zone_editor::testing
