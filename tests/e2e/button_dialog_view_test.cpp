// The button dialog on screen: the pad picture shows, a click on a label selects its
// button, and the dialog's marks and property frame appear; the key box takes keys.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <memory>

#include "platform/linux/xtest_injector.h"
#include "platform/virtual_keys.h"
#include "store/button_entries.h"
#include "store/button_entry_text.h"
#include "store/scheme_db.h"
#include "tests/e2e/qt_app.h"
#include "tests/ui/window_fixture.h"
#include "ui/pad_picture.h"
#include "ui/view/button_dialog_view.h"
#include "ui/view/twips.h"

namespace tolvani::e2e {
namespace {

// Stores a scheme "Probe" with one changed button entry, then shows the button dialog's real Qt
// view over it and drives it with synthetic mouse events, a fake clock and pad, and key events
// sent through XTest. The dialog reads the stored table when shown, so SetUp must save the scheme
// before either test calls Show. Widgets are found by place, type, title or text, and each check
// waits for the view to catch up.
class ButtonDialogViewTest : public ui::testing::WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    testApplication();
    ASSERT_TRUE(store::SchemaSpeichern(dialogs, {state.DatenbankPfad, "Probe"}, ""));
    state.AktuellesSchema = "Probe";
    store::TastenBelegung t;
    store::TastaturLesen(dialogs, {state.DatenbankPfad, "Probe"}, t);
    // Only this entry changes: the first test expects label 2 to show "Maus" from it, while label
    // 1 keeps the "Kreis" of the fresh scheme.
    t[2][0] = store::readButtonEntry("5,0,1-0-0");
    store::TastaturSpeichern(dialogs, {state.DatenbankPfad, "Probe"}, t);
    view = std::make_unique<ui::ButtonDialogView>(dlg);
  }

  // The label at the place of pad button n.
  QLabel* label(int n) {
    const auto& place = ui::kInfoPlaces[static_cast<std::size_t>(n)];
    // tw turns the place into a rectangle of the view; the widget at its centre is cast to QLabel,
    // giving null when no label stands there.
    return qobject_cast<QLabel*>(view->childAt(ui::tw(place.left, place.top, ui::kInfoWidth, ui::kInfoHeight).center()));
  }
  int marksShown() {
    int n = 0;
    for (auto* f : view->findChildren<QFrame*>(QString(), Qt::FindDirectChildrenOnly))
      if (f->metaObject() == &QFrame::staticMetaObject && f->isVisible()) ++n;
    return n;
  }
  QGroupBox* frame(const QString& title) {
    // The first group box with that title, or null when none carries it.
    for (auto* g : view->findChildren<QGroupBox*>())
      if (g->title() == title) return g;
    return nullptr;
  }

  ui::ButtonDialog dlg{store, clock.makeHost(), pad};
  std::unique_ptr<ui::ButtonDialogView> view;
};

TEST_F(ButtonDialogViewTest, ClickingALabelSelectsItsButtonAndShowsItsMarksAndFrame) {
  dlg.Show();
  ASSERT_TRUE(waitUntil([&] { return view->isVisible(); }));
  EXPECT_EQ(view->windowTitle(), "Quorvel");

  bool pictureShown = false;
  for (auto* l : view->findChildren<QLabel*>())
    pictureShown |= l->pixmap().size() == QSize(720, 540);
  EXPECT_TRUE(pictureShown);
  EXPECT_EQ(marksShown(), 0);
  ASSERT_NE(frame("Mausdruckeigenschaft"), nullptr);
  EXPECT_FALSE(frame("Mausdruckeigenschaft")->isVisible());

  QLabel* dpad = label(2);
  ASSERT_NE(dpad, nullptr);
  EXPECT_EQ(dpad->text(), "Maus");
  EXPECT_EQ(label(1)->text(), "Kreis");
  const QPointF centre(dpad->width() / 2.0, dpad->height() / 2.0);
  QMouseEvent press(QEvent::MouseButtonPress, centre, dpad->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(dpad, &press);
  EXPECT_EQ(dlg.gewaehlteTaste(), 2);
  // On the pad and on the right arrow cross; the label tells the kind.
  EXPECT_TRUE(waitUntil([&] { return marksShown() == 2; }));
  EXPECT_TRUE(frame("Mausdruckeigenschaft")->isVisible());

  // Pressed on the pad, a button is marked the same way.
  pad.state.dwButtons = 1u << 9;
  clock.advance(ui::ButtonDialog::kTimer1Interval);
  EXPECT_TRUE(waitUntil([&] { return marksShown() == 1; }));
  EXPECT_FALSE(frame("Mausdruckeigenschaft")->isVisible());
}

TEST_F(ButtonDialogViewTest, TheKeyBoxTakesAReleasedKeyAndTabByDoubleClick) {
  dlg.Show();
  ASSERT_TRUE(waitUntil([&] { return view->isVisible(); }));
  // Choosing button 0 and option 1 directly shows the capture box with its "Hier Klicken" text.
  dlg.lblInfo_Click(0);
  dlg.selectOption1(1);
  QLineEdit* box = nullptr;
  ASSERT_TRUE(waitUntil([&] {
    for (auto* e : view->findChildren<QLineEdit*>())
      if (e->isVisible() && e->text() == "Hier Klicken") box = e;
    return box != nullptr;
  }));
  EXPECT_EQ(box->toolTip(), "Mit Doppelklick Tabtaste bestätigen");
  const QPointF centre(box->width() / 2.0, box->height() / 2.0);
  // The order a real double click sends; the release holds no button, and the double click gives
  // the entry code 9, shown as "Tab".
  for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick}) {
    QMouseEvent e(type, centre, box->mapToGlobal(centre), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &e);
  }
  EXPECT_EQ(dlg.tastenBelegung()[0][0][store::Code], "9");
  EXPECT_TRUE(waitUntil([&] { return box->text() == "Tab" && label(0)->text() == "Tabulator"; }));

  // A key pressed on the keyboard while the box has the focus.
  view->activateWindow();
  box->setFocus();
  ASSERT_TRUE(waitUntil([&] { return QGuiApplication::focusWindow() == view->windowHandle() && box->hasFocus(); }));
  platform::XTestInjector keyboard;
  const std::uint16_t scan = platform::findVirtualKey(65)->scan;
  // Sent down, then up: the box takes a key when it is released.
  keyboard.key(platform::KeyEvent{65, scan, false, false});
  keyboard.key(platform::KeyEvent{65, scan, true, false});
  EXPECT_TRUE(waitUntil([&] { return dlg.tastenBelegung()[0][0][store::Code] == "65"; }));
  EXPECT_TRUE(waitUntil([&] { return box->text() == "65" && label(0)->text() == "A"; }));
}

}  // namespace
}  // namespace tolvani::e2e
