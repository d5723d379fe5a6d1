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
  static void whileOpen(const std::function<void()>& show,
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
      if (auto* open = QApplication::activeModalWidget()) {
        ADD_FAILURE() << "the dialog did not close";
        open->close();
      }
    });
    show();
  }
};

TEST_F(QtTranslations, QuestionsAnswerJaOrNeinAndTheFileDialogIsGerman) {
  ASSERT_TRUE(loadGermanQtTexts(e2e::testApplication()))
      << "Qt's German translations are missing (Debian: qt6-translations-l10n)";

  QString yes, no;
  QtDialogService dialogs;
  Answer answer = Answer::Yes;
  whileOpen<QMessageBox>(
      [&] {
        answer = dialogs.show("Möchten Sie das Schema wirklich löschen?", "Löschvorgang",
                              Buttons::YesNo, Icon::Question);
      },
      [&](QMessageBox& box) {
        yes = box.button(QMessageBox::Yes)->text();
        no = box.button(QMessageBox::No)->text();
        box.button(QMessageBox::No)->click();
      });
  EXPECT_EQ(yes, "&Ja");
  EXPECT_EQ(no, "&Nein");
  EXPECT_EQ(answer, Answer::No);

  QStringList buttons, captions;
  QtFileDialog files;
  const FileFilter filter[] = {{"Schemadatenbank", "*.qmb"}};
  whileOpen<QFileDialog>([&] { files.openFile("Datenbank wählen", filter); },
                         [&](QFileDialog& dialog) {
                               for (auto* b : dialog.findChildren<QAbstractButton*>())
                                 buttons << b->text();
                               for (auto* l : dialog.findChildren<QLabel*>())
                                 captions << l->text();
                               dialog.reject();
                         });
  EXPECT_TRUE(buttons.contains("&Öffnen")) << buttons.join(" | ").toStdString();
  EXPECT_TRUE(buttons.contains("Abbrechen")) << buttons.join(" | ").toStdString();
  EXPECT_TRUE(captions.contains("Datei&name:")) << captions.join(" | ").toStdString();
}

}  // namespace
}  // namespace tolvani::platform
