// One Tolvani per X display, through the installed program: a second start where one runs
// says so in a box, brings the running one to the front, writes nothing and ends, and of two
// starts at the same moment exactly one runs. Tolvani on two displays may share a folder: of
// two first starts there, one makes the scheme database and the other goes on with it.

#include <gtest/gtest.h>

#include <QImage>
#include <QMessageBox>
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "platform/dialogs.h"
#include "platform/linux/qt_image.h"
#include "platform/linux/x_display_claim.h"
#include "platform/linux/x_screen_grabber.h"
#include "platform/virtual_keys.h"
#include "tests/e2e/own_x_server.h"
#include "tests/e2e/program_e2e.h"
#include "tests/e2e/qt_app.h"
#include "tests/e2e/scoped_env.h"
// Last: the X headers define None, Bool and friends as macros.
#include <X11/keysym.h>

#include "tests/e2e/coloured_window.h"

namespace tolvani::e2e {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Every file under folder with what a write changes: its size and its time of change.
using Snapshot = std::map<fs::path, std::pair<std::uintmax_t, fs::file_time_type>>;

Snapshot snapshot(const fs::path& folder) {
  Snapshot files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    files[entry.path()] = {entry.is_regular_file() ? entry.file_size() : 0, entry.last_write_time()};
  return files;
}

std::string newDatabaseText(const fs::path& folder) {
  return "Die Schemadatenbank " + (folder / "Belegung.qmb").string() +
         " wurde nicht gefunden und ist neu angelegt worden.";
}

QImage screen() { return platform::toQImage(platform::XScreenGrabber().grab()); }

// Answers box, a message box of the program, with Return once it was read from the screen:
// whether it showed text with the information icon, as a box of the test's own with them
// shows both.
::testing::AssertionResult answeredShowing(ProgramDriver& program, WindowId box, const std::string& text) {
  program.raiseWindow(box);
  const ProgramDriver::Point at = program.place(box);
  const ProgramDriver::Point size = program.size(box);
  const QImage shown = screen().copy(at.x, at.y, size.x, size.y);
  if (!program.answer(box, XK_Return)) return ::testing::AssertionFailure() << "the box did not go";
  testApplication();
  QMessageBox reference(QMessageBox::Information, platform::kProgramTitle, QString::fromStdString(text),
                        QMessageBox::Ok);
  reference.show();
  if (reference.size() != QSize(size.x, size.y))
    return ::testing::AssertionFailure() << "a box of " << size.x << "x" << size.y << " in place of "
                                         << reference.width() << "x" << reference.height();
  QRect face;
  for (const char* part : {"qt_msgboxex_icon_label", "qt_msgbox_label"})
    face |= reference.findChild<QWidget*>(part)->geometry();
  const QImage expected = shown.copy(face);
  if (!waitUntil([&] { return screen().copy(face.translated(reference.mapToGlobal(QPoint()))) == expected; }))
    return ::testing::AssertionFailure() << "the box shows another icon or text than \"" << text << "\"";
  return ::testing::AssertionSuccess();
}

class OnePerDisplay : public ProgramEndToEnd {
 protected:
  // A second start in the running program's folder, while window is the program's window in
  // front and a window of another program covers the screen: it brings window to the front,
  // says in its box that Tolvani runs already, starts no guardian, writes nothing and ends.
  void secondStartBringsForward(WindowId window) {
    const ColouredWindow cover(0, 0, static_cast<unsigned>(client.screenWidth()),
                               static_cast<unsigned>(client.screenHeight()), 0, 0xffff, 0);
    ASSERT_FALSE(program->onTop(window));
    Snapshot before;
    ProgramDriver second([&](const fs::path& folder) { before = snapshot(folder); }, {}, program->programFolder());
    const WindowId box = second.message();
    ASSERT_NE(box, 0u) << second.log();
    EXPECT_TRUE(wait([&] { return program->onTop(window); }));
    EXPECT_EQ(second.guardian(), -1);
    EXPECT_TRUE(answeredShowing(second, box, platform::kAlreadyRunning));
    EXPECT_EQ(second.end(), 0) << second.log();
    EXPECT_EQ(snapshot(program->programFolder()), before);
    EXPECT_TRUE(program->messageBoxes().empty());
  }
};

// At rest the main window comes forward; while a scheme runs, the run window, and the main
// window stays hidden.
TEST_F(OnePerDisplay, ASecondStartSaysSoBringsTheRunningOneForwardWritesNothingAndEnds) {
  ASSERT_NO_FATAL_FAILURE(secondStartBringsForward(mainWindow));
  ASSERT_TRUE(mainWindow::createScheme(*program, mainWindow, "Flug")) << program->log();
  ASSERT_NO_FATAL_FAILURE(startRun());
  ASSERT_NO_FATAL_FAILURE(secondStartBringsForward(runWindow));
  EXPECT_TRUE(program->gone(mainWindow, 0ms));
  program->closeWindow(runWindow);
  ASSERT_TRUE(program->gone(runWindow));
  quit();
}

// Ten pairs, each started together in a fresh folder: one program makes the scheme database,
// says so and runs; the other says that Tolvani runs and ends. Neither says anything else.
TEST(OnePerDisplayRace, OfTwoStartsAtTheSameMomentOneRunsAndNeitherShowsAnError) {
  for (int pair = 0; pair < 10; ++pair) {
    SCOPED_TRACE(pair);
    std::optional<ProgramDriver> other;
    ProgramDriver one([&](const fs::path& folder) { other.emplace(nullptr, std::vector<std::string>{}, folder); });
    // The program that runs has its guardian by the time its first box shows.
    ASSERT_NE(one.message(), 0u) << one.log();
    ASSERT_NE(other->message(), 0u) << other->log();
    const bool oneRuns = one.guardian() > 0;
    ProgramDriver& running = oneRuns ? one : *other;
    ProgramDriver& refused = oneRuns ? *other : one;
    ASSERT_EQ(refused.guardian(), -1) << "both run";
    EXPECT_TRUE(answeredShowing(refused, refused.message(), platform::kAlreadyRunning));
    EXPECT_EQ(refused.end(), 0) << refused.log();
    EXPECT_TRUE(
        answeredShowing(running, running.message(), newDatabaseText(running.programFolder())));
    const WindowId main = running.window("Tolvani");
    ASSERT_NE(main, 0u) << running.log();
    EXPECT_EQ(running.message(500ms), 0u);
    running.closeWindow(main);
    EXPECT_EQ(running.end(), 0) << running.log();
  }
}

// Tolvani on two displays, started together in one folder without a scheme database, ten
// times: one makes it and says so, the other goes on with it without a box.
TEST(OnePerDisplayRace, TwoDisplaysStartedTogetherInOneFolderMakeOneDatabaseWithoutAnError) {
  const OwnXServer server;
  for (int pair = 0; pair < 10; ++pair) {
    SCOPED_TRACE(pair);
    std::optional<ProgramDriver> there;
    ProgramDriver here([&](const fs::path& folder) {
      const ScopedEnv display("DISPLAY", server.name());
      there.emplace(nullptr, std::vector<std::string>{}, folder);
    });
    int boxes = 0;
    for (ProgramDriver* program : {&here, &*there}) {
      WindowId main = 0;
      ASSERT_TRUE(wait([&] {
        main = program->window("Tolvani", 0ms);
        return main != 0 || program->message(0ms) != 0;
      })) << program->log();
      if (main == 0) {
        ++boxes;
        ASSERT_TRUE(program->confirmMessage()) << program->log();
        main = program->window("Tolvani");
        ASSERT_NE(main, 0u) << program->log();
      }
      EXPECT_EQ(program->message(500ms), 0u) << program->log();
      program->closeWindow(main);
      EXPECT_EQ(program->end(), 0) << program->log();
    }
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(platform::Database::openExisting((here.programFolder() / "Belegung.qmb").string())
                  .select("tblKeyCode")
                  .count(),
              platform::virtualKeys().size());
  }
}

}  // namespace
}  // namespace tolvani::e2e
