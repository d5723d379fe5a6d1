// A zone editor on screen: real clicks from the X server reach the editor through its view,
// and the view paints what the editor holds.

#include "zone_editor/view/zone_editor_view.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWindow>

#include "platform/linux/xtest_injector.h"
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
  void klicken(QWidget& view, QPointF punkt, std::uint32_t knopf) {
    const QPoint global = view.mapToGlobal(punkt.toPoint());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const auto normiert = [](int pixel, int pixels) {
      return static_cast<std::int32_t>(std::lround(pixel * 65535.0 / (pixels - 1)));
    };
    xtest.mouse({m::Move | m::Absolute | knopf, normiert(global.x(), screen.width()),
                 normiert(global.y(), screen.height()), 0});
  }

  // The point of the view at window units (x, y).
  static QPointF bei(const QWidget& view, double x, double y) {
    return {x * view.width() / 65535.0, y * view.height() / 65535.0};
  }

  platform::XTestInjector xtest;
};

TEST_F(ZoneEditorViewTest, AClickOnAnArrowAddsALineThatTheViewPaints) {
  zone_editor::ZoneEditorView view(links);
  oeffnen(links);
  ASSERT_TRUE(waitUntil([&] { return view.isVisible() && view.windowHandle()->isExposed(); }));
  EXPECT_EQ(view.windowTitle(), "Flug");
  const QImage vorher = view.grab().toImage();
  const int x = static_cast<int>(bei(view, 39399, 0).x());
  const int y = view.height() / 2;
  EXPECT_EQ(vorher.pixelColor(x, y), QColor(Qt::white));

  // The arrow of the right centre line, at its middle.
  const auto& pfeil = links.c.RPfeil[0];
  const double seite = 210.0 / 15;
  klicken(view, bei(view, pfeil.left, pfeil.top) + QPointF(seite / 2, seite / 2), m::LeftDown | m::LeftUp);
  ASSERT_TRUE(waitUntil([&] { return links.c.LRechts[1].visible; }));
  EXPECT_EQ(links.linien()[0][2][zone_editor::Rechts], 39399);
  EXPECT_EQ(gespeichert(store::kLinkerStick, 0, 2, zone_editor::Rechts), 39399);
  // The new line is painted black across the square.
  const QImage nachher = view.grab().toImage();
  EXPECT_LT(nachher.pixelColor(x, y).lightness(), 60);
  EXPECT_LT(nachher.pixelColor(x, 5 * view.height() / 6).lightness(), 60);

  // A left press selects the zone under it, a right press opens the action frame there.
  klicken(view, bei(view, 30000, 30000), m::LeftDown | m::LeftUp);
  ASSERT_TRUE(waitUntil([&] { return links.c.RechteckB.visible; }));
  klicken(view, bei(view, 30000, 30000), m::RightDown | m::RightUp);
  QGroupBox* aktion = nullptr;
  for (auto* box : view.findChildren<QGroupBox*>())
    if (box->title() == "Aktion") aktion = box;
  ASSERT_NE(aktion, nullptr);
  ASSERT_TRUE(waitUntil([&] { return aktion->isVisible(); }));
  // Centred across the pointer, below it in the upper half of the square.
  EXPECT_LE((aktion->pos() - bei(view, 30000 - links.aktionBreite() / 2, 30000).toPoint()).manhattanLength(), 2);
  // A press on the frame stays there; one beside it closes the frame.
  klicken(view, aktion->geometry().bottomRight() - QPointF(5, 5), m::LeftDown | m::LeftUp);
  klicken(view, bei(view, 20000, 60000), m::LeftDown | m::LeftUp);
  ASSERT_TRUE(waitUntil([&] { return !aktion->isVisible(); }));
  EXPECT_FALSE(links.c.RechteckB.visible);

  view.close();
  EXPECT_FALSE(links.loaded());
}

}  // namespace
}  // namespace tolvani::e2e
