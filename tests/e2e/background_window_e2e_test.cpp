// Background pictures end to end: a zone editor opens the background-picture window,
// the SDL virtual pad's stick button takes a picture of the real screen, the picture is
// written as a bitmap file, and the editor shows it once the window closes.

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QWindow>
#include <chrono>
#include <filesystem>

#include "engine/engine.h"
#include "platform/fakes/recording_tone_player.h"
#include "platform/linux/bmp_pictures.h"
#include "platform/linux/qt_timer_host.h"
#include "platform/linux/x_screen_grabber.h"
#include "store/stick_table.h"
#include "tests/e2e/e2e_scheme.h"
#include "tests/e2e/qt_app.h"
#include "tests/e2e/widget_lookup.h"
#include "zone_editor/background_window.h"
#include "zone_editor/view/background_window_view.h"
#include "zone_editor/view/zone_editor_view.h"
#include "zone_editor/zone_editor.h"

// Last: the X headers define None, Bool and friends as macros.
#include "tests/e2e/coloured_window.h"

namespace tolvani::e2e {
namespace {

namespace fs = std::filesystem;

// The main window as the editor sees it.
class MainWindowForm : public platform::FormWith<platform::Controls> {};

class BackgroundWindowEndToEnd : public SchemeEndToEnd {
 protected:
  void SetUp() override {
    SchemeEndToEnd::SetUp();
    if (IsSkipped()) return;
    scheme = "Rennen";
    for (const char* table : {"tblTastatur", "tblSteuerKreuz", "Sensible", "SensibleR"})
      db().insert(table, {{"Schemaname", scheme}});
    state.Zuordnung = {"lx", "ly", "rx", "ry", "Z1", "Z2"};
    fs::create_directory(folder / "Bilder");
    ASSERT_TRUE(pictures.write(state.BilderPfad, store::kDefaultPicture,
                               {2, 2, {kGrey, kGrey, kGrey, kGrey}}));
  }

  static constexpr std::uint32_t kGrey = 0xff808080u;

  engine::Engine engine{store, platform()};
  MainWindowForm mainWindow;
  platform::BmpPictureFiles pictures;
  platform::XScreenGrabber screen;
  platform::fakes::RecordingTonePlayer tones;
  platform::QtTimerHost windowTimer;
  platform::QtTimerHost editorTimer;
  zone_editor::BackgroundWindow window{store, reader, windowTimer, screen, tones, pictures};
  zone_editor::BackgroundWindowView windowView{window};
  zone_editor::ZoneEditor editor{
      store,      store::kLeftStick, engine.sampling, engine.runWindow,
      mainWindow, editorTimer,       pictures,        &window};
  zone_editor::ZoneEditorView editorView{editor};
};

TEST_F(BackgroundWindowEndToEnd, TheStickButtonWritesTheRealScreenAndTheEditorShowsItAfterClosing) {
  // The game on screen, where neither window stands.
  const ColouredWindow game(700, 600, 100, 60, 0x1212, 0x8080, 0xe4e4);
  constexpr std::uint32_t kGameColour = 0xff1280e4u;
  state.AktuellesSchema = scheme;
  state.StickFensterName = "frmJust";
  editor.Load();
  editor.Show();
  ASSERT_TRUE(
      waitUntil([&] { return editorView.isVisible() && editorView.windowHandle()->isExposed(); }));
  EXPECT_EQ(editor.c.Picture.width, 2);

  windowView.move(0, 0);
  buttonWith(editorView, "Hintergrund")->click();
  ASSERT_TRUE(waitUntil([&] { return windowView.isVisible() && !editorView.isVisible(); }));
  EXPECT_EQ(windowView.windowTitle(), "Shote the Screen");
  EXPECT_FALSE(editorView.isEnabled());
  buttonWith(windowView, "Start")->click();

  const fs::path file = folder / "Bilder" / "Rennen0L.BMP";
  pad->button(10, true);
  ASSERT_TRUE(waitUntil([&] { return fs::exists(file); }));
  pad->button(10, false);
  // A screenshot still waiting when the button went up is taken too.
  waitUntil([] { return false; }, std::chrono::milliseconds(300));
  ASSERT_FALSE(tones.tones.empty());
  for (const auto& tone : tones.tones)
    EXPECT_EQ(tone, (platform::fakes::RecordingTonePlayer::Tone{250, 100}));

  const platform::Image picture = pictures.read(state.BilderPfad, "Rennen0L.BMP");
  ASSERT_FALSE(picture.empty());
  EXPECT_EQ(picture.width, client.screenWidth());
  EXPECT_EQ(picture.height, client.screenHeight());
  EXPECT_EQ(picture.pixel(750, 630), kGameColour);
  EXPECT_EQ(window.c.Image1[0], picture);

  windowView.close();
  ASSERT_TRUE(waitUntil([&] { return editorView.isVisible() && editorView.isEnabled(); }));
  EXPECT_FALSE(window.loaded());
  EXPECT_EQ(editor.aktUmschalt(), 0);
  EXPECT_EQ(editor.c.Picture, picture);
  // The editor paints the picture unscaled from its top left corner.
  EXPECT_EQ(editorView.grab().toImage().pixel(750, 630), kGameColour);
  editorView.close();
}

TEST_F(BackgroundWindowEndToEnd, APressOnAPictureOpensTheChoiceAndNeuWritesTheDefaultPicture) {
  state.AktuellesSchema = scheme;
  state.StickFensterName = "frmJust";
  editor.Load();
  editor.Show();
  buttonWith(editorView, "Hintergrund")->click();
  ASSERT_TRUE(waitUntil(
      [&] { return windowView.isVisible() && windowView.windowHandle()->isExposed(); }));

  // A right press on the picture of layer 1, right stick.
  QWidget* picture3 = windowView.childAt(windowView.width() * 3 / 4, windowView.height() / 2 - 10);
  ASSERT_NE(picture3, nullptr);
  const QPointF centre(picture3->width() / 2.0, picture3->height() / 2.0);
  QMouseEvent press(QEvent::MouseButtonPress, centre, picture3->mapToGlobal(centre),
                    Qt::RightButton, Qt::RightButton, Qt::NoModifier);
  QCoreApplication::sendEvent(picture3, &press);
  EXPECT_EQ(window.gewaehltesBild(), 3);
  QPushButton* newButton = buttonWith(windowView, "Neu");
  ASSERT_TRUE(waitUntil([&] { return newButton->isVisible(); }));
  EXPECT_EQ(newButton->parentWidget()->pos(), picture3->pos());
  newButton->click();
  ASSERT_TRUE(waitUntil([&] { return !newButton->isVisible(); }));
  EXPECT_EQ(pictures.read(state.BilderPfad, "Rennen1R.BMP"),
            (platform::Image{2, 2, {kGrey, kGrey, kGrey, kGrey}}));
  windowView.close();
  editorView.close();
}

}  // namespace
}  // namespace tolvani::e2e
