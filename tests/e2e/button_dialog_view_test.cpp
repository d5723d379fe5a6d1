// The button dialog on screen: the pad picture shows, a click on a label selects its
// button, and the dialog's marks and property frame appear.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <memory>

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

class ButtonDialogViewTest : public ui::testing::WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    testApplication();
    ASSERT_TRUE(store::SchemaSpeichern(store, "Probe", ""));
    state.AktuellesSchema = "Probe";
    store::TastenBelegung t;
    store::TastaturLesen(store, t, "Probe");
    t[2][0] = store::TastenEintragLesen("5,0,1-0-0");
    store::TastaturSpeichern(store, "Probe", t);
    view = std::make_unique<ui::ButtonDialogView>(dlg);
  }

  // The label at the place of pad button n.
  QLabel* label(int n) {
    const auto& platz = ui::kInfoPlaetze[static_cast<std::size_t>(n)];
    return qobject_cast<QLabel*>(view->childAt(ui::tw(platz.left, platz.top, ui::kInfoBreite, ui::kInfoHoehe).center()));
  }
  int marksShown() {
    int n = 0;
    for (auto* f : view->findChildren<QFrame*>(QString(), Qt::FindDirectChildrenOnly))
      if (f->metaObject() == &QFrame::staticMetaObject && f->isVisible()) ++n;
    return n;
  }
  QGroupBox* frame(const QString& title) {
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

  bool bildDa = false;
  for (auto* l : view->findChildren<QLabel*>()) bildDa |= l->pixmap().size() == QSize(720, 540);
  EXPECT_TRUE(bildDa);
  EXPECT_EQ(marksShown(), 0);
  ASSERT_NE(frame("Mausdruckeigenschaft"), nullptr);
  EXPECT_FALSE(frame("Mausdruckeigenschaft")->isVisible());

  QLabel* kreuz = label(2);
  ASSERT_NE(kreuz, nullptr);
  EXPECT_EQ(kreuz->text(), "Maus");
  EXPECT_EQ(label(1)->text(), "Kreis");
  const QPointF mitte(kreuz->width() / 2.0, kreuz->height() / 2.0);
  QMouseEvent press(QEvent::MouseButtonPress, mitte, kreuz->mapToGlobal(mitte), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(kreuz, &press);
  EXPECT_EQ(dlg.gewaehlteTaste(), 2);
  // On the pad and on the right arrow cross; the label tells the kind.
  EXPECT_TRUE(waitUntil([&] { return marksShown() == 2; }));
  EXPECT_TRUE(frame("Mausdruckeigenschaft")->isVisible());

  // Pressed on the pad, a button is marked the same way.
  pad.state.dwButtons = 1u << 9;
  clock.advance(ui::ButtonDialog::kTimer1Intervall);
  EXPECT_TRUE(waitUntil([&] { return marksShown() == 1; }));
  EXPECT_FALSE(frame("Mausdruckeigenschaft")->isVisible());
}

}  // namespace
}  // namespace tolvani::e2e
