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

using store::kLinkerStick;
using store::kRechterStick;
using Tone = platform::fakes::RecordingTonePlayer::Tone;
using Tones = std::vector<Tone>;

constexpr Tone kEbene{500, 100};
constexpr Tone kSchuss{250, 100};
constexpr Tone kFehler{300, 500};

// Button words with one button down.
constexpr std::uint32_t kKreis = 1u << 1;
constexpr std::uint32_t kKreuz = 1u << 2;
constexpr std::uint32_t kViereck = 1u << 3;
constexpr std::uint32_t kL1 = 1u << 4;
constexpr std::uint32_t kLStick = 1u << 10;
constexpr std::uint32_t kRStick = 1u << 11;

class BackgroundWindowTest : public EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    pictures.files[ordner() + "joy2.bmp"] = standard;
    screen.screen = bildschirm;
  }

  std::string ordner() const { return state.BilderPfad; }
  // The picture of a file of the picture folder in exactly that spelling, empty for none.
  platform::Image datei(const std::string& name) {
    const auto it = pictures.files.find(ordner() + name);
    return it == pictures.files.end() ? platform::Image{} : it->second;
  }

  // Opens the window from an editor on a scheme, as its command "Hintergrund" does.
  void ausEditor(ZoneEditor& editor, const std::string& name = "Flug") {
    oeffnen(editor, name);
    editor.Command1_Click(2);
    ASSERT_TRUE(fenster.loaded() && fenster.visible());
  }

  // Holds word on the pad for one poll tick and hands back the tones of that tick.
  Tones tick(std::uint32_t word) {
    pad.state.dwButtons = word;
    tones.tones.clear();
    clock.advance(100);
    return tones.tones;
  }

  // The wait before the screen is read.
  void schussAbwarten() { clock.advance(50); }

  const platform::Image standard = bild(1);
  const platform::Image bildschirm = bild(99);
  platform::fakes::ScriptedScreenGrabber screen;
  platform::fakes::RecordingTonePlayer tones;
  BackgroundWindow fenster{store, pad, clock.makeHost(), screen, tones, pictures};
  ZoneEditor frmJust{store,        kLinkerStick,     engine.sampling, engine.runWindow,
                     hauptfenster, clock.makeHost(), pictures,        &fenster};
  ZoneEditor frmJustr{store,        kRechterStick,    engine.sampling, engine.runWindow,
                      hauptfenster, clock.makeHost(), pictures,        &fenster};
};

TEST_F(BackgroundWindowTest, LoadShowsTheSchemesSixPicturesAndTheDefaultWhereAFileIsMissing) {
  pictures.files[ordner() + "Flug0L.BMP"] = bild(2);
  pictures.files[ordner() + "flug1r.bmp"] = bild(3);
  pictures.files[ordner() + "Auto2L.BMP"] = bild(4);
  ausEditor(frmJust);
  EXPECT_FALSE(frmJust.visible());
  EXPECT_FALSE(frmJust.enabled());
  EXPECT_EQ(fenster.c.Caption, "Shote the Screen");
  EXPECT_EQ(fenster.bildDateien(),
            (std::array<std::string, 6>{"Flug0L.BMP", "Flug0R.BMP", "Flug1L.BMP", "Flug1R.BMP",
                                        "Flug2L.BMP", "Flug2R.BMP"}));
  const std::array<platform::Image, 6> erwartet{bild(2), standard, standard,
                                                bild(3), standard, standard};
  EXPECT_EQ(fenster.c.Image1, erwartet);
  EXPECT_FALSE(fenster.c.Frame1.visible);
  EXPECT_EQ(fenster.gewaehltesBild(), 0);
  EXPECT_EQ(fenster.tauschQuelle(), BackgroundWindow::kKeinTausch);

  // The pad is not polled before "Start".
  EXPECT_EQ(tick(kKreuz), Tones{});
  EXPECT_EQ(tick(kLStick), Tones{});
  schussAbwarten();
  EXPECT_EQ(screen.grabs, 0);
}

TEST_F(BackgroundWindowTest,
       LayerButtonsActOnlyPressedAloneRepeatWhileHeldAndStartChoosesLayerZero) {
  ausEditor(frmJust);
  fenster.Command1_Click(0);
  struct Fall {
    std::uint32_t word;
    int bildBasis;
    Tones tones;
  };
  const Fall faelle[] = {
      {kKreuz, 2, {kEbene}},
      {kKreuz, 2, {kEbene}},  // held: again on every tick
      {kKreis, 4, {kEbene}},
      {kViereck | kL1, 4, {}},  // with another button: nothing
      {0, 4, {}},
      {kL1, 4, {}},
      {kViereck, 0, {kEbene}},
      {kKreis | kKreuz, 0, {}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.word);
    EXPECT_EQ(tick(f.word), f.tones);
    EXPECT_EQ(fenster.bildBasis(), f.bildBasis);
    EXPECT_EQ(fenster.ebenenNummer(), f.bildBasis / 2);
  }

  // "Start" while the poll runs chooses layer 0 again and the poll goes on.
  tick(kKreis);
  fenster.Command1_Click(0);
  EXPECT_EQ(fenster.bildBasis(), 0);
  EXPECT_EQ(tick(kKreuz), Tones{kEbene});
  EXPECT_EQ(fenster.ebenenNummer(), 1);

  // "Stop" ends the poll and keeps the layer.
  fenster.Command1_Click(1);
  EXPECT_EQ(tick(kKreis), Tones{});
  EXPECT_EQ(fenster.ebenenNummer(), 1);

  // A pad that cannot be read has no button down.
  fenster.Command1_Click(0);
  pad.connected = false;
  EXPECT_EQ(tick(kKreuz), Tones{});
  EXPECT_EQ(fenster.ebenenNummer(), 0);
}

TEST_F(BackgroundWindowTest,
       AStickButtonTakesTheScreenAfterAShortWaitIntoTheChosenLayersPictureAndFile) {
  // A file of that name in another spelling gives way to the one written.
  pictures.files[ordner() + "flug1r.bmp"] = bild(3);
  ausEditor(frmJust);
  fenster.Command1_Click(0);
  tick(kKreuz);

  EXPECT_EQ(tick(kRStick), Tones{});
  EXPECT_EQ(screen.grabs, 0);
  tones.tones.clear();
  schussAbwarten();
  EXPECT_EQ(screen.grabs, 1);
  EXPECT_EQ(fenster.c.Image1[3], bildschirm);
  EXPECT_EQ(tones.tones, Tones{kSchuss});
  EXPECT_EQ(datei("Flug1R.BMP"), bildschirm);
  EXPECT_TRUE(datei("flug1r.bmp").empty());
  for (const int k : {0, 1, 2, 4, 5})
    EXPECT_EQ(fenster.c.Image1[static_cast<std::size_t>(k)], standard);

  // Held for half a second: a screenshot, a save and a tone on each of five ticks.
  pad.state.dwButtons = kLStick;
  tones.tones.clear();
  screen.grabs = 0;
  clock.advance(500);
  EXPECT_EQ(screen.grabs, 5);
  EXPECT_EQ(tones.tones, Tones(5, kSchuss));
  EXPECT_EQ(fenster.c.Image1[2], bildschirm);
  EXPECT_EQ(datei("Flug1L.BMP"), bildschirm);
}

// A scheme deleted in the main window while the window is open gets no picture back, which a
// new scheme of its name would show.
TEST_F(BackgroundWindowTest, AFailedGrabOrSaveSoundsTheErrorToneAndThePollGoesOn) {
  struct Fall {
    const char* name;
    bool bildschirm;
    bool schreibbar;
    bool bildNeu;
    bool schemeDeleted = false;
  };
  for (const Fall f : {Fall{"kein Bildschirm", false, true, false}, Fall{"Ordner fehlt", true, false, true},
                       Fall{"Schema gelöscht", true, true, true, true}}) {
    SCOPED_TRACE(f.name);
    screen.screen = f.bildschirm ? bildschirm : platform::Image{};
    pictures.writable = f.schreibbar;
    ausEditor(frmJust);
    if (f.schemeDeleted) {
      ASSERT_TRUE(store::SchemaLoeschen(store, {state.DatenbankPfad, "Flug"}));
    }
    fenster.Command1_Click(0);
    tick(kLStick);
    tones.tones.clear();
    schussAbwarten();
    EXPECT_EQ(tones.tones, (Tones{kSchuss, kFehler}));
    EXPECT_EQ(fenster.c.Image1[0], f.bildNeu ? bildschirm : standard);
    EXPECT_TRUE(datei("Flug0L.BMP").empty());
    EXPECT_EQ(tick(kKreis), Tones{kEbene});
    fenster.Unload();
  }
}

TEST_F(BackgroundWindowTest, SchemeNamesThatNameNoFileShowTheDefaultPicturesAndWriteNothing) {
  for (const char* name : {"../Flug", "a/b", "a\\b", "a..b"}) {
    SCOPED_TRACE(name);
    pictures.files[ordner() + "a..b0L.BMP"] = bild(2);
    const auto vorher = pictures.files;
    ausEditor(frmJust, name);
    for (const auto& box : fenster.c.Image1) EXPECT_EQ(box, standard);

    fenster.Command1_Click(0);
    tick(kLStick);
    tones.tones.clear();
    schussAbwarten();
    EXPECT_EQ(tones.tones, (Tones{kSchuss, kFehler}));
    fenster.Image1_MouseDown(1, kRechteTaste);
    fenster.Command2_Click(0);
    fenster.Image1_MouseDown(2, kRechteTaste);
    fenster.Command2_Click(1);
    fenster.Image1_MouseDown(3, kLinkeTaste);
    EXPECT_EQ(pictures.files, vorher);
    fenster.Unload();
    frmJust.Unload();
  }
}

TEST_F(BackgroundWindowTest, NeuPutsTheDefaultPictureInThePictureAndItsFile) {
  pictures.files[ordner() + "Flug2L.BMP"] = bild(2);
  pictures.files[ordner() + "Flug2R.BMP"] = bild(3);
  ausEditor(frmJust);
  // A left press only marks the picture.
  fenster.Image1_MouseDown(5, kLinkeTaste);
  EXPECT_EQ(fenster.c.Shape1, 5);
  EXPECT_FALSE(fenster.c.Frame1.visible);

  fenster.Image1_MouseDown(4, kRechteTaste);
  EXPECT_EQ(fenster.c.Shape1, 4);
  EXPECT_EQ(fenster.gewaehltesBild(), 4);
  EXPECT_TRUE(fenster.c.Frame1.visible);
  EXPECT_EQ(fenster.c.Frame1Bei, 4);
  fenster.Command2_Click(0);
  EXPECT_FALSE(fenster.c.Frame1.visible);
  EXPECT_EQ(fenster.c.Image1[4], standard);
  EXPECT_EQ(datei("Flug2L.BMP"), standard);

  // Without a default picture the picture and its file stay.
  pictures.files.erase(ordner() + "joy2.bmp");
  fenster.Image1_MouseDown(5, kMittlereTaste);
  EXPECT_TRUE(fenster.c.Frame1.visible);
  fenster.Command2_Click(0);
  EXPECT_FALSE(fenster.c.Frame1.visible);
  EXPECT_EQ(fenster.c.Image1[5], bild(3));
  EXPECT_EQ(datei("Flug2R.BMP"), bild(3));
}

TEST_F(BackgroundWindowTest, WechselnExchangesTwoPicturesAndRewritesBothFiles) {
  pictures.files[ordner() + "Flug0L.BMP"] = bild(2);
  ausEditor(frmJust);
  fenster.Image1_MouseDown(0, kRechteTaste);
  fenster.Command2_Click(1);
  EXPECT_EQ(fenster.tauschQuelle(), 0);
  EXPECT_FALSE(fenster.c.Frame1.visible);

  // The partner shows the default picture because its file is missing.
  fenster.Image1_MouseDown(3, kLinkeTaste);
  EXPECT_EQ(fenster.tauschQuelle(), BackgroundWindow::kKeinTausch);
  EXPECT_EQ(fenster.c.Image1[0], standard);
  EXPECT_EQ(fenster.c.Image1[3], bild(2));
  EXPECT_EQ(datei("Flug0L.BMP"), standard);
  EXPECT_EQ(datei("Flug1R.BMP"), bild(2));
  EXPECT_EQ(datei("joy2.bmp"), standard);

  // A left press with no exchange waiting only marks the picture.
  const auto vorher = pictures.files;
  fenster.Image1_MouseDown(0, kLinkeTaste);
  EXPECT_EQ(fenster.c.Shape1, 0);
  EXPECT_EQ(fenster.c.Image1[0], standard);
  EXPECT_EQ(pictures.files, vorher);

  // Exchanged with itself: nothing changes to see, and the file is written again.
  fenster.Image1_MouseDown(5, kRechteTaste);
  fenster.Command2_Click(1);
  fenster.Image1_MouseDown(5, kLinkeTaste);
  EXPECT_EQ(fenster.c.Image1[5], standard);
  EXPECT_EQ(datei("Flug2R.BMP"), standard);
}

TEST_F(BackgroundWindowTest, ClosingGivesBackTheEditorThatOpenedItOnLayerZeroWithItsNewPicture) {
  oeffnen(frmJust);
  oeffnen(frmJustr, "Auto");
  // The right editor is named as the one opened last; the left one opens the window from layer 2.
  ASSERT_EQ(state.OffenerStickEditor, 2);
  frmJust.selectUschalt(2);
  frmJust.Command1_Click(2);
  fenster.Command1_Click(0);
  tick(kLStick);
  schussAbwarten();
  ASSERT_EQ(datei("Flug0L.BMP"), bildschirm);

  // Closed while the next screenshot waits: it is not taken, and the poll ends.
  screen.grabs = 0;
  clock.advance(50);
  fenster.Unload();
  EXPECT_TRUE(frmJust.visible());
  EXPECT_TRUE(frmJust.enabled());
  EXPECT_EQ(frmJust.aktUmschalt(), 0);
  EXPECT_EQ(frmJust.c.Picture, bildschirm);
  EXPECT_TRUE(frmJustr.visible() && frmJustr.enabled());
  EXPECT_EQ(frmJustr.c.Picture, standard);
  EXPECT_EQ(tick(kLStick), Tones{});
  EXPECT_EQ(screen.grabs, 0);
}

TEST_F(BackgroundWindowTest, EveryEditorThatOpenedTheOpenWindowComesBackAndAClosedOneStaysClosed) {
  ausEditor(frmJust);
  ausEditor(frmJustr, "Auto");
  // Opened once: the pictures stay those of the scheme it opened for.
  EXPECT_EQ(fenster.bildDateien()[0], "Flug0L.BMP");
  ASSERT_FALSE(frmJust.visible() || frmJustr.visible());
  fenster.Unload();
  EXPECT_TRUE(frmJust.visible() && frmJust.enabled());
  EXPECT_TRUE(frmJustr.visible() && frmJustr.enabled());
  EXPECT_EQ(frmJustr.aktUmschalt(), 0);

  // An editor closed while the window was open is not opened again.
  frmJust.Command1_Click(2);
  frmJust.Unload();
  fenster.Unload();
  EXPECT_FALSE(frmJust.loaded());
  EXPECT_TRUE(frmJustr.visible());
}

}  // namespace
}  // namespace tolvani::zone_editor::testing
