// The main window on screen: it shows the main window's controls and hands the
// user's typing, picking and clicks back to it; a window that comes back while
// another closes keeps the program running.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <memory>

#include "tests/e2e/qt_app.h"
#include "tests/e2e/widget_lookup.h"
#include "tests/ui/main_window_fixture.h"
#include "ui/view/main_window_view.h"
#include "ui/view/run_window_view.h"
#include "ui/view/twips.h"

namespace tolvani::e2e {
namespace {

using ui::MainWindowControls;

class MainWindowViewTest : public ui::testing::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    testApplication();
    view = std::make_unique<ui::MainWindowView>(mw);
    combo = view->findChild<QComboBox*>();
  }
  void TearDown() override {
    view.reset();
    MainWindowFixture::TearDown();
  }

  QPushButton* button(const QString& caption) { return buttonWith(*view, caption); }
  void type(const QString& text) {
    for (const QChar ch : text) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(combo->lineEdit(), &press);
    }
  }
  static int height(int twips) { return ui::px(twips - ui::kFrameHeight); }

  std::unique_ptr<ui::MainWindowView> view;
  QComboBox* combo = nullptr;
};

TEST_F(MainWindowViewTest, ShowsTheMainWindowAndHandsTheUsersActionsToIt) {
  scheme("Rennen", "/spiele/rennen");
  scheme("Flug", "/spiele/flug");
  mw.Load();
  mw.Show();
  ASSERT_TRUE(waitUntil([&] { return view->isVisible(); }));
  EXPECT_EQ(view->windowTitle(), "Tolvani");
  EXPECT_EQ(view->height(), height(MainWindowControls::kHeightFull));
  EXPECT_TRUE(labelShows(*view, "Schema wählen:"));
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->count(), 2);
  EXPECT_EQ(combo->currentText(), "Rennen");
  // The hidden command has no widget.
  EXPECT_EQ(button("Datenbank"), nullptr);

  // Picking an entry and typing a name reach the box's handlers.
  emit combo->activated(1);
  EXPECT_EQ(mw.c.Text1[0].text, "/spiele/flug");
  // Help and the dialogs, on the picked scheme.
  button("Hilfe")->click();
  EXPECT_EQ(files.opened.size(), 1u);
  button("Achsen kalibrieren")->click();
  EXPECT_TRUE(AchzenKalib.visible());
  button("Schubregler")->click();
  EXPECT_TRUE(SchubreglerKonfic.visible());
  combo->lineEdit()->selectAll();
  type("Boot");
  EXPECT_EQ(state.AktuellesSchema, "Boot");
  EXPECT_EQ(combo->count(), 2) << "typing adds nothing to the list";

  // "Schema neu": the window shrinks and the emptied box takes the focus.
  ASSERT_NE(button("Schema neu"), nullptr);
  button("Schema neu")->click();
  EXPECT_EQ(mw.c.Command1[2].caption, "Schema Speichern");
  ASSERT_TRUE(waitUntil([&] { return view->height() == height(MainWindowControls::kHeightCompact); }));
  EXPECT_EQ(combo->currentText(), "");
  EXPECT_TRUE(view->focusWidget() == combo || view->focusWidget() == combo->lineEdit());
  EXPECT_FALSE(button("Schema löschen")->isEnabled());

  // The close box unloads the window.
  view->close();
  EXPECT_FALSE(mw.loaded());
}

// The run window closes while the main window is hidden: the main window comes back
// at once, so the run window is not the program's last window and the program goes on.
TEST_F(MainWindowViewTest, ClosingTheRunWindowBringsTheMainWindowBackAndTheProgramGoesOn) {
  scheme("Rennen");
  ui::RunWindowView runView(engine.runWindow);
  mw.Load();
  mw.Show();
  ASSERT_TRUE(waitUntil([&] { return view->isVisible(); }));
  mw.Command1_Click(5);
  ASSERT_TRUE(waitUntil([&] { return runView.isVisible() && !view->isVisible(); }));

  bool stillRunning = false;
  QTimer::singleShot(0, &runView, [&] { runView.close(); });
  QTimer::singleShot(500, view.get(), [&] {
    stillRunning = true;
    QCoreApplication::exit(0);
  });
  QApplication::exec();
  EXPECT_TRUE(stillRunning) << "the program ended with the run window";
  EXPECT_TRUE(view->isVisible());
  EXPECT_FALSE(engine.runWindow.loaded());
  EXPECT_EQ(mw.c.Command1[5].caption, "Schema starten");
}

}  // namespace
}  // namespace tolvani::e2e
