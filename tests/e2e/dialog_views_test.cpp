// The axis and throttle dialogs on screen: each view shows its form and hands the
// user's picks, clicks, typing, captured keys and focus changes to it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <type_traits>

#include "store/axis_file.h"
#include "tests/e2e/qt_app.h"
#include "tests/ui/window_fixture.h"
#include "ui/view/axis_dialog_view.h"
#include "ui/view/key_capture.h"
#include "ui/view/throttle_dialog_view.h"

namespace tolvani::e2e {
namespace {

class DialogViewTest : public ui::testing::WindowFixture {
 protected:
  DialogViewTest() { testApplication(); }
  void SetUp() override {
    WindowFixture::SetUp();
    state.AktuellesSchema = "Flug";
  }

  template <typename W>
  static W* with(QWidget* view, const QString& text) {
    for (auto* w : view->findChildren<W*>()) {
      if constexpr (std::is_same_v<W, QGroupBox>) {
        if (w->title() == text) return w;
      } else if (w->text() == text) {
        return w;
      }
    }
    return nullptr;
  }
};

TEST_F(DialogViewTest, AxisDialogShowsItsBoxesAndBarsAndTakesPicksAndClicks) {
  ui::AxisDialog dlg{store, clock.makeHost(), pad};
  ui::AxisDialogView view(dlg);
  dlg.Show();
  ASSERT_TRUE(waitUntil([&] { return view.isVisible(); }));
  EXPECT_EQ(view.windowTitle(), "Achsen zuordnen");
  const auto boxes = view.findChildren<QComboBox*>();
  ASSERT_EQ(boxes.size(), 12);
  EXPECT_EQ(boxes[0]->currentText(), "Links");  // Auswahl(0)
  EXPECT_EQ(boxes[3]->currentText(), "Oben/Unten");  // Richtung(1)

  pad.state.dwXpos = 65535;
  clock.advance(200);
  QList<QScrollBar*> bars;
  for (auto* frame : view.findChildren<QGroupBox*>())
    bars += frame->findChildren<QScrollBar*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_EQ(bars.size(), 6);
  EXPECT_TRUE(waitUntil([&] { return bars[0]->value() == 32767; }));

  // Picking "Rechts" for X makes the assignment incomplete.
  emit boxes[0]->activated(1);
  EXPECT_EQ(dlg.c.Auswahl[0].text, "Rechts");
  with<QPushButton>(&view, "Übernehmen")->click();
  EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Falsche Eingabe"});
  with<QPushButton>(&view, "Abbrechen")->click();
  EXPECT_FALSE(dlg.loaded());
  EXPECT_TRUE(waitUntil([&] { return !view.isVisible(); }));
}

TEST_F(DialogViewTest, ThrottleDialogRoutesFieldsKindsKeysAndTheFocusBack) {
  ui::ThrottleDialog dlg{store, clock.makeHost(), engine.sampling};
  ui::ThrottleDialogView view(dlg);
  dlg.Show();
  ASSERT_TRUE(waitUntil([&] { return view.isVisible(); }));
  EXPECT_EQ(view.windowTitle(), "Schubregler konfigurieren");
  auto* list = view.findChild<QListWidget*>();
  ASSERT_EQ(list->count(), 20);
  EXPECT_EQ(list->item(0)->text(), "Feld:1");

  list->setCurrentRow(2);
  EXPECT_EQ(dlg.c.List1.listIndex, 2);
  with<QRadioButton>(&view, "Tastatur drücken")->click();
  auto* panel = with<QGroupBox>(&view, "Taste: 13 - Enter");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(waitUntil([&] { return panel->isVisible(); }));

  // A key released in the capture box reaches the form; the panel names it.
  auto* key = with<QLineEdit>(&view, "Hier Klicken");
  ASSERT_NE(key, nullptr);
  emit key->findChild<ui::KeyCapture*>()->released(65);
  EXPECT_TRUE(waitUntil([&] { return panel->title() == "Taste: 65 - A" && key->text() == "65"; }));

  // A value typed with a letter: "Aktion übernehmen" refuses and the box gets the focus.
  with<QRadioButton>(&view, "Taste bei Tastendruck drücken und loslassen")->click();
  auto* time = with<QLineEdit>(panel, "1");  // txtZeit(0), the only box on the panel reading "1"
  ASSERT_NE(time, nullptr);
  emit time->textEdited("1x");
  EXPECT_EQ(dlg.c.txtZeit[0].text, "1x");
  with<QPushButton>(&view, "Aktion übernehmen")->click();
  EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Sie müssen eine Zahl eingeben"});
  EXPECT_TRUE(waitUntil([&] { return view.focusWidget() == time; }));

  // Leaving a box without a number for another: one message, and the focus comes back;
  // the box it was taken from is not checked in turn, though it holds no number either.
  view.activateWindow();
  ASSERT_TRUE(waitUntil([&] { return view.isActiveWindow() && time->hasFocus(); }));
  auto* pause = with<QLineEdit>(panel, "0");  // txtZeit(1)
  ASSERT_NE(pause, nullptr);
  emit pause->textEdited("y");
  dialogs.shown.clear();
  pause->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(waitUntil([&] { return !dialogs.shown.empty() && time->hasFocus(); }));
  waitUntil([] { return false; }, std::chrono::milliseconds(200));
  EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Sie müssen eine Zahl eingeben"});
  EXPECT_TRUE(time->hasFocus());

  with<QPushButton>(&view, "Abbrechen")->click();
  EXPECT_TRUE(waitUntil([&] { return !view.isVisible(); }));
}

}  // namespace
}  // namespace tolvani::e2e
