// A zone editor on screen: real clicks from the X server reach the editor through its view,
// and the view paints what the editor holds.

#include "zone_editor/view/zone_editor_view.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>

#include "platform/linux/xtest_injector.h"
#include "tests/e2e/free_area.h"
#include "tests/e2e/qt_app.h"
#include "tests/zone_editor/editor_fixture.h"

namespace tolvani::e2e {
namespace {

namespace m = platform::mouse;

class ZoneEditorViewTest : public zone_editor::testing::EditorFixture {
 protected:
  void SetUp() override {
    testApplication();
    EditorFixture::SetUp();
  }

  // A press and release at a point of the view, sent through the X server.
  void click(QWidget& view, QPointF point, std::uint32_t button) {
    const QPoint global = view.mapToGlobal(point.toPoint());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const auto normalised = [](int pixel, int pixels) {
      return static_cast<std::int32_t>(std::lround(pixel * 65535.0 / (pixels - 1)));
    };
    xtest.mouse({m::Move | m::Absolute | button, normalised(global.x(), screen.width()),
                 normalised(global.y(), screen.height()), 0});
  }

  // The point of the view at window units (x, y).
  static QPointF at(const QWidget& view, double x, double y) {
    return {x * view.width() / 65535.0, y * view.height() / 65535.0};
  }

  platform::XTestInjector xtest;
};

TEST_F(ZoneEditorViewTest, AClickOnAnArrowAddsALineThatTheViewPaints) {
  zone_editor::ZoneEditorView view(left);
  open(left);
  ASSERT_TRUE(waitUntil([&] { return view.isVisible() && view.windowHandle()->isExposed(); }));
  EXPECT_EQ(view.windowTitle(), "Flug");
  const QImage before = view.grab().toImage();
  const int x = static_cast<int>(at(view, 39399, 0).x());
  const int y = view.height() / 2;
  EXPECT_EQ(before.pixelColor(x, y), QColor(Qt::white));

  // The arrow of the right centre line, at its middle.
  const auto& arrow = left.c.RPfeil[0];
  const double side = 210.0 / 15;
  click(view, at(view, arrow.left, arrow.top) + QPointF(side / 2, side / 2), m::LeftDown | m::LeftUp);
  ASSERT_TRUE(waitUntil([&] { return left.c.LRechts[1].visible; }));
  EXPECT_EQ(left.lines()[0][2][zone_editor::Rechts], 39399);
  EXPECT_EQ(saved(store::kLeftStick, 0, 2, zone_editor::Rechts), 39399);
  // The new line is painted black across the square.
  const QImage after = view.grab().toImage();
  EXPECT_LT(after.pixelColor(x, y).lightness(), 60);
  EXPECT_LT(after.pixelColor(x, 5 * view.height() / 6).lightness(), 60);

  // A left press selects the zone under it, a right press opens the action frame there.
  click(view, at(view, 30000, 30000), m::LeftDown | m::LeftUp);
  ASSERT_TRUE(waitUntil([&] { return left.c.RechteckB.visible; }));
  click(view, at(view, 30000, 30000), m::RightDown | m::RightUp);
  QGroupBox* action = nullptr;
  for (auto* box : view.findChildren<QGroupBox*>())
    if (box->title() == "Aktion") action = box;
  ASSERT_NE(action, nullptr);
  ASSERT_TRUE(waitUntil([&] { return action->isVisible(); }));
  // Centred across the pointer, below it in the upper half of the square.
  EXPECT_LE((action->pos() - at(view, 30000 - left.actionWidth() / 2, 30000).toPoint()).manhattanLength(), 2);
  // A press on the frame stays there; one beside it closes the frame.
  click(view, action->geometry().bottomRight() - QPointF(5, 5), m::LeftDown | m::LeftUp);
  click(view, at(view, 20000, 60000), m::LeftDown | m::LeftUp);
  ASSERT_TRUE(waitUntil([&] { return !action->isVisible(); }));
  EXPECT_FALSE(left.c.RechteckB.visible);

  view.close();
  EXPECT_FALSE(left.loaded());
}

// A desktop whose free area cannot hold the square: the editor scrolls in a window that fits
// the area, and every part of the square can be brought into sight. Where the area holds it,
// the view is the window, as designed.
TEST_F(ZoneEditorViewTest, OnADesktopTooSmallForTheSquareItScrollsInAWindowThatFits) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const QSize square(1016, 768);
  const struct {
    const char* desktop;
    QRect area;
    bool vertical, horizontal;
  } cases[] = {
      {"no panel", screen, false, false},
      {"panels at the top and the bottom", {0, 40, screen.width(), 700}, true, false},
      {"a small screen", {0, 0, 900, 600}, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.desktop);
    const FreeArea panels(c.area);
    zone_editor::ZoneEditorView view(left);
    open(left);
    ASSERT_TRUE(waitUntil([&] {
      return view.isVisible() && view.window()->windowHandle() != nullptr &&
             view.window()->windowHandle()->isExposed();
    }));
    QWidget* window = view.window();
    EXPECT_EQ(window->windowTitle(), "Flug");
    // The square keeps its design size, in the window or as the window.
    EXPECT_EQ(view.size(), square);
    // The window leaves room for a title bar within the area.
    EXPECT_TRUE(c.area.contains(window->geometry()));
    EXPECT_LT(window->height(), c.area.height());
    auto* scrolling = qobject_cast<QScrollArea*>(window);
    ASSERT_EQ(scrolling != nullptr, c.vertical) << "a window of its own";
    if (scrolling != nullptr) {
      EXPECT_TRUE(scrolling->verticalScrollBar()->isVisible());
      EXPECT_EQ(scrolling->horizontalScrollBar()->isVisible(), c.horizontal);
      // What of the square shows in the window.
      const auto inSight = [&](const QRect& r) {
        return scrolling->viewport()->rect().contains(r.translated(view.pos()));
      };
      // The wheel through the X server, over the square, scrolls it up until its bottom edge
      // shows, with the panels docked there whole.
      QScrollBar* bar = scrolling->verticalScrollBar();
      click(*window, window->rect().center(), 0);
      for (int turn = 0; turn < 50 && bar->value() < bar->maximum(); ++turn) {
        const int before = bar->value();
        xtest.mouse({m::Wheel, 0, 0, -m::WheelDelta});
        ASSERT_TRUE(waitUntil([&] { return bar->value() > before; }));
      }
      EXPECT_TRUE(inSight({0, square.height() - 1, 1, 1}));
      int docked = 0;
      for (auto* panel : view.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!panel->isVisible() || panel->y() < square.height() / 2) continue;
        ++docked;
        EXPECT_TRUE(inSight(panel->geometry()));
      }
      EXPECT_EQ(docked, 2);
      if (c.horizontal) {
        // The action frame, opened on a zone at the window's right edge, stands inside the
        // square beyond that edge: the square scrolls it whole into sight.
        QWidget* viewport = scrolling->viewport();
        const QPointF zone = view.mapFrom(viewport, QPointF(viewport->width() - 10, viewport->height() / 2));
        click(view, zone, m::LeftDown | m::LeftUp);
        ASSERT_TRUE(waitUntil([&] { return left.c.RechteckB.visible; }));
        click(view, zone, m::RightDown | m::RightUp);
        QGroupBox* action = nullptr;
        for (auto* box : view.findChildren<QGroupBox*>())
          if (box->title() == "Aktion") action = box;
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(waitUntil([&] { return action->isVisible(); }));
        EXPECT_GT(action->geometry().right(), zone.x());
        EXPECT_TRUE(inSight(action->geometry()));
        click(view, view.mapFrom(viewport, QPointF(10, 10)), m::LeftDown | m::LeftUp);
        ASSERT_TRUE(waitUntil([&] { return !action->isVisible(); }));
      }
      // And sideways to the right edge.
      scrolling->horizontalScrollBar()->setValue(scrolling->horizontalScrollBar()->maximum());
      EXPECT_TRUE(inSight({square.width() - 1, square.height() - 1, 1, 1}));
    }
    // The close box of the window unloads the editor, and the window goes.
    window->close();
    EXPECT_FALSE(left.loaded());
    EXPECT_FALSE(window->isVisible());
  }
}

}  // namespace
}  // namespace tolvani::e2e
