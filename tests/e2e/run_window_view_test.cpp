// The run window on screen: it shows the engine's run window and hands the
// user's clicks, scroll-bar moves and the close box back to it.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <memory>

#include "tests/e2e/free_area.h"
#include "tests/e2e/qt_app.h"
#include "tests/e2e/widget_lookup.h"
#include "tests/e2e/x_test_client.h"
#include "tests/engine/engine_fixture.h"
#include "ui/view/run_window_view.h"

namespace tolvani::e2e {
namespace {

// The engine of the engine tests, with the Qt view over its run window.
class RunWindowViewTest : public engine::testing::EngineFixture {
 protected:
  RunWindowViewTest() {
    testApplication();
    view = std::make_unique<ui::RunWindowView>(engine->runWindow);
  }

  QPushButton* button(const QString& caption) { return buttonWith(*view, caption); }

  std::unique_ptr<ui::RunWindowView> view;
};

TEST_F(RunWindowViewTest, ShowsTheRunWindowAndHandsTheUsersActionsToIt) {
  auto& rw = engine->runWindow;
  EXPECT_FALSE(view->isVisible());
  rw.Load();
  rw.Show();
  ASSERT_TRUE(waitUntil([&] { return view->isVisible(); }));
  EXPECT_EQ(view->windowTitle(), "Schema gestartet");
  const int compact = view->height();

  // The test panel: the evaluation pauses and the window grows.
  ASSERT_NE(button("SensiTast"), nullptr);
  button("SensiTast")->click();
  EXPECT_FALSE(rw.tmrSpielActive());
  ASSERT_TRUE(waitUntil([&] { return button("Start") != nullptr; }));
  EXPECT_GT(view->height(), compact);
  EXPECT_NE(button("Stop"), nullptr);

  // A moved filter bar reaches the engine; its label follows.
  auto bars = view->findChildren<QScrollBar*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_EQ(bars.size(), 13);
  for (auto* bar : bars) {
    if (bar->maximum() != 1000) continue;
    bar->setValue(777);
    break;
  }
  EXPECT_TRUE(std::any_of(rw.c.HScroll1.begin(), rw.c.HScroll1.end(), [](const auto& bar) { return bar.value == 777; }));
  EXPECT_TRUE(waitUntil([&] { return labelShows(*view, "777"); }));

  // The caption follows the held-key list.
  rw.setCaption("3-65,");
  EXPECT_TRUE(waitUntil([&] { return view->windowTitle() == "3-65,"; }));
  EXPECT_EQ(textProperty(view->winId(), "_NET_WM_NAME"), "3-65,");
  // An empty list is an empty title bar, not the program's name.
  rw.setCaption("");
  EXPECT_TRUE(waitUntil([&] { return view->windowTitle().isEmpty(); }));
  for (const char* name : {"_NET_WM_NAME", "WM_NAME"}) EXPECT_EQ(textProperty(view->winId(), name), "") << name;

  // The close box stops the scheme.
  view->close();
  EXPECT_FALSE(rw.loaded());
  EXPECT_FALSE(view->isVisible());
}

// On a desktop with little free room the window shows whole while it is small; grown beyond
// the room by its test panel, it goes on in a window that fits the room and scrolls it, and
// small again, it shows whole in that window.
TEST_F(RunWindowViewTest, GrownBeyondTheFreeAreaItScrollsInAWindowThatFits) {
  const QRect area(0, 0, QGuiApplication::primaryScreen()->geometry().width(), 400);
  const FreeArea panel(area);
  auto& rw = engine->runWindow;
  rw.Load();
  rw.Show();
  ASSERT_TRUE(waitUntil([&] { return view->isVisible(); }));
  EXPECT_EQ(view->window(), view.get());
  const QSize compact = view->size();

  button("SensiTast")->click();
  ASSERT_TRUE(waitUntil([&] { return view->window() != view.get() && view->isVisible(); }));
  auto* scrolling = qobject_cast<QScrollArea*>(view->window());
  ASSERT_NE(scrolling, nullptr);
  EXPECT_EQ(scrolling->windowTitle(), view->windowTitle());
  EXPECT_TRUE(area.contains(scrolling->geometry()));
  EXPECT_LT(scrolling->height(), view->height());
  ASSERT_TRUE(scrolling->verticalScrollBar()->isVisible());
  EXPECT_FALSE(scrolling->horizontalScrollBar()->isVisible());
  // The test panel at the bottom comes into sight.
  scrolling->verticalScrollBar()->setValue(scrolling->verticalScrollBar()->maximum());
  EXPECT_EQ(view->visibleRegion().boundingRect().bottom(), view->height() - 1);
  EXPECT_NE(button("Start"), nullptr);

  button("Start")->click();
  ASSERT_TRUE(waitUntil([&] { return view->size() == compact && scrolling->size() == compact; }));
  EXPECT_FALSE(scrolling->verticalScrollBar()->isVisible());

  // Its close box stops the scheme.
  scrolling->close();
  EXPECT_FALSE(rw.loaded());
  EXPECT_FALSE(scrolling->isVisible());
}

}  // namespace
}  // namespace tolvani::e2e
