// The scheme database dialog on screen: clicks, ticks and picks reach the form and the view
// shows the mode it holds; and the open-file dialog behind "..." on Qt.

#include "ui/view/scheme_database_dialog_view.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/fakes/scripted_file_dialog.h"
#include "platform/linux/qt_file_dialog.h"
#include "tests/e2e/qt_app.h"
#include "tests/e2e/widget_lookup.h"
#include "tests/zone_editor/editor_fixture.h"

namespace tolvani::e2e {
namespace {

using C = ui::SchemeDatabaseDialogControls;

class SchemeDatabaseDialogViewTest : public zone_editor::testing::EditorFixture {
 protected:
  void SetUp() override {
    testApplication();
    EditorFixture::SetUp();
    dialogView = std::make_unique<ui::SchemeDatabaseDialogView>(dlg);
  }

  // The widget of that caption and type in the source rows, or in the target rows below them.
  template <typename W>
  W* with(const QString& text, bool target) {
    W* found = nullptr;
    for (auto* w : view().findChildren<W*>()) {
      QString t;
      if constexpr (std::is_same_v<W, QGroupBox>)
        t = w->title();
      else
        t = w->text();
      if (t != text) continue;
      const bool further = found == nullptr || (w->mapTo(&view(), QPoint()).y() >
                                                found->mapTo(&view(), QPoint()).y()) == target;
      if (further) found = w;
    }
    return found;
  }

  ui::ButtonDialog frmJoyKonfic{store, clock.makeHost(), pad};
  platform::fakes::ScriptedFileDialog files;
  ui::SchemeDatabaseDialog dlg{store, files, left, right, frmJoyKonfic};
  // Made once the test's application exists.
  std::unique_ptr<ui::SchemeDatabaseDialogView> dialogView;
  QWidget& view() { return *dialogView; }
};

TEST_F(SchemeDatabaseDialogViewTest, ClicksTicksAndPicksReachTheFormAndTheViewShowsItsMode) {
  dlg.Show();
  ASSERT_TRUE(waitUntil([&] { return view().isVisible(); }));
  EXPECT_EQ(view().windowTitle(), "Ubersicht für SchemaDatenbank");
  QPushButton* ok = buttonWith(view(), "OK");
  ASSERT_NE(ok, nullptr);
  EXPECT_FALSE(ok->isEnabled());
  const auto boxes = view().findChildren<QComboBox*>();
  ASSERT_EQ(boxes.size(), 2);
  EXPECT_EQ(boxes[0]->currentText(), "Flug");

  // A right-stick source, "Wechsel": the stick targets open, one box ticked enables "OK".
  QRadioButton* source = with<QGroupBox>("Rechter Stick", false)->findChildren<QRadioButton*>()[2];
  EXPECT_EQ(source->text(), "Umschalt 2");
  source->click();
  EXPECT_EQ(platform::selectedOption(dlg.c.Option1), 8);
  with<QPushButton>("Wechsel", false)->click();
  QGroupBox* leftTarget = with<QGroupBox>("Linker Stick", true);
  QGroupBox* buttonTarget = with<QGroupBox>("Buttons und Steuerkreuz", true);
  ASSERT_TRUE(waitUntil([&] { return leftTarget->isEnabled() && !buttonTarget->isEnabled(); }));
  leftTarget->findChildren<QCheckBox*>()[1]->click();
  EXPECT_EQ(dlg.c.Check1[1].value, 1);
  QCheckBox* rightDefault = with<QGroupBox>("Rechter Stick", true)->findChildren<QCheckBox*>()[0];
  EXPECT_TRUE(waitUntil([&] { return ok->isEnabled() && !rightDefault->isEnabled(); }));
  // No window of the program opens this dialog, so scripts/screenshots.sh pictures it here.
  if (const char* pictureFolder = std::getenv("TOLVANI_PICTURES")) {
    EXPECT_TRUE(view().grab().save(QString(pictureFolder) + "/scheme_database_dialog.png"));
  }

  // Picking the target scheme resets; the target's "..." fills its path box.
  emit boxes[1]->activated(1);
  EXPECT_EQ(dlg.c.Combo1[1].text, "Auto");
  EXPECT_FALSE(dlg.c.Command1[C::kOK].enabled);
  files.answers.push_back("/tmp/Zweite.qmb");
  with<QPushButton>("...", true)->click();
  EXPECT_EQ(dlg.c.Text1[1].text, "/tmp/Zweite.qmb");
  EXPECT_TRUE(waitUntil([&] { return with<QLineEdit>("/tmp/Zweite.qmb", true) != nullptr; }));

  dlg.Unload();
  EXPECT_TRUE(waitUntil([&] { return !view().isVisible(); }));
}

// Shows the dialog through the backend and, once it is up, notes its title and filters and
// lets act close it.
std::optional<std::string> openThen(const std::function<void(QFileDialog&)>& act, QString& title,
                                    QStringList& filter) {
  testApplication();
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (d == nullptr || !d->isVisible()) return;
    poll.stop();
    title = d->windowTitle();
    filter = d->nameFilters();
    act(*d);
  });
  poll.start(5);
  QTimer::singleShot(5000, &poll, [] {
    if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
      ADD_FAILURE() << "the dialog did not close";
      d->reject();
    }
  });
  const std::array<platform::FileFilter, 2> filters{
      {{"Datenbank", "*.qmb"}, {"Alle Dateien", "*"}}};
  return platform::QtFileDialog().openFile("Datenbank öffnen", filters);
}

TEST(QtFileDialog, OffersTheFiltersAndGivesTheChosenFileOrNothingWhenCancelled) {
  const QString file = QDir::temp().filePath("tolvani-dateiwahl.qmb");
  {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  QString title;
  QStringList filter;
  const auto chosen = openThen(
      [&](QFileDialog& d) {
        d.selectFile(file);
        static_cast<QDialog&>(d).accept();
      },
      title, filter);
  EXPECT_EQ(chosen, file.toStdString());
  EXPECT_EQ(title, "Datenbank öffnen");
  EXPECT_EQ(filter, (QStringList{"Datenbank (*.qmb)", "Alle Dateien (*)"}));

  EXPECT_EQ(openThen([](QFileDialog& d) { d.reject(); }, title, filter), std::nullopt);
  QFile::remove(file);
}

}  // namespace
}  // namespace tolvani::e2e
