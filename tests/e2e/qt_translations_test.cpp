// Qt's own texts in German, in the message boxes and the file dialog that the program shows.

#include "platform/linux/qt_translations.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QTranslator>
#include <functional>

#include "platform/linux/qt_dialogs.h"
#include "platform/linux/qt_file_dialog.h"
#include "tests/e2e/qt_app.h"

namespace tolvani::platform {
namespace {

// The test's translations go with it, for the tests after it in the same process.
class QtTranslations : public ::testing::Test {
 protected:
  void TearDown() override {
    for (QTranslator* t : e2e::testApplication().findChildren<QTranslator*>()) {
      QCoreApplication::removeTranslator(t);
      delete t;
    }
  }

  // Runs show, which shows a modal dialog of type D, and once it is up lets act look at it
  // and close it.
  template <typename D>
  static void waehrendOffen(const std::function<void()>& show,
                            const std::function<void(D&)>& act) {
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      poll.stop();
      act(*dialog);
    });
    poll.start(5);
    QTimer::singleShot(5000, &poll, [] {
      if (auto* offen = QApplication::activeModalWidget()) {
        ADD_FAILURE() << "the dialog did not close";
        offen->close();
      }
    });
    show();
  }
};

TEST_F(QtTranslations, QuestionsAnswerJaOrNeinAndTheFileDialogIsGerman) {
  ASSERT_TRUE(loadGermanQtTexts(e2e::testApplication()))
      << "Qt's German translations are missing (Debian: qt6-translations-l10n)";

  QString ja, nein;
  QtDialogService dialogs;
  Answer antwort = Answer::Yes;
  waehrendOffen<QMessageBox>(
      [&] {
        antwort = dialogs.show("Möchten Sie das Schema wirklich löschen?", "Löschvorgang",
                               Buttons::YesNo, Icon::Question);
      },
      [&](QMessageBox& box) {
        ja = box.button(QMessageBox::Yes)->text();
        nein = box.button(QMessageBox::No)->text();
        box.button(QMessageBox::No)->click();
      });
  EXPECT_EQ(ja, "&Ja");
  EXPECT_EQ(nein, "&Nein");
  EXPECT_EQ(antwort, Answer::No);

  QStringList knoepfe, beschriftungen;
  QtFileDialog dateien;
  const FileFilter filter[] = {{"Schemadatenbank", "*.qmb"}};
  waehrendOffen<QFileDialog>([&] { dateien.openFile("Datenbank wählen", filter); },
                             [&](QFileDialog& dialog) {
                               for (auto* b : dialog.findChildren<QAbstractButton*>())
                                 knoepfe << b->text();
                               for (auto* l : dialog.findChildren<QLabel*>())
                                 beschriftungen << l->text();
                               dialog.reject();
                             });
  EXPECT_TRUE(knoepfe.contains("&Öffnen")) << knoepfe.join(" | ").toStdString();
  EXPECT_TRUE(knoepfe.contains("Abbrechen")) << knoepfe.join(" | ").toStdString();
  EXPECT_TRUE(beschriftungen.contains("Datei&name:")) << beschriftungen.join(" | ").toStdString();
}

}  // namespace
}  // namespace tolvani::platform
