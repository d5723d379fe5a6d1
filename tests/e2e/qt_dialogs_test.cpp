/*
 * Tests the Qt message-box service against real QMessageBoxes. showAndAnswer starts a 5 ms poll
 * before calling show(); show() blocks in the box's modal loop, which keeps the poll firing. Once
 * a modal QMessageBox is up, the poll records what it shows into Seen and lets act answer it, so
 * the answer that show() returns can be checked. A 5 s guard closes any box still open and fails
 * the test. The unattended case opens no box and checks stderr instead.
 */
#include "platform/linux/qt_dialogs.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>

#include <functional>

#include "tests/e2e/qt_app.h"

namespace tolvani::platform {
namespace {

// What the box put on screen, filled by the poll for comparison with the case table.
struct Seen {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
};

// Shows a box through the service and, once it is up, notes what it shows and
// lets act answer it.
Answer showAndAnswer(const std::string& text, const std::string& title, Buttons buttons, Icon icon,
                     const std::function<void(QMessageBox&)>& act, Seen& seen) {
  e2e::testApplication();
  QTimer poll;
  // The poll stops before act runs, so a box is recorded and answered once even if it stays up a
  // moment longer.
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    poll.stop();
    seen = {box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
    act(*box);
  });
  poll.start(5);
  // The guard's context is poll, so once showAndAnswer returns and poll is destroyed, the pending
  // guard goes with it and cannot hit a later case's box.
  QTimer::singleShot(5000, &poll, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      ADD_FAILURE() << "the box did not close";
      box->done(0);
    }
  });
  return QtDialogService().show(text, title, buttons, icon);
}

// Returns an act that clicks the given standard button; it assumes the box has that button.
auto click(QMessageBox::StandardButton which) {
  return [which](QMessageBox& box) { box.button(which)->click(); };
}

void pressEscape(QMessageBox& box) {
  // Sent straight to the box, as a user's Escape would be, to test which answer the service gives
  // for a dismissed box.
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(&box, &escape);
}

TEST(QtDialogService, ShowsTextTitleIconAndButtonsAndReturnsTheAnswer) {
  const struct Case {
    const char* what;
    Buttons buttons;
    Icon icon;
    std::string title;
    std::function<void(QMessageBox&)> act;
    Answer answer;
    QString shownTitle;
    QMessageBox::StandardButtons shownButtons;
    // An empty title shows as "Tolvani". Escape yields Ok on an Ok box and No on a Yes/No box.
    QMessageBox::Icon shownIcon;
  } cases[] = {
      {"message", Buttons::Ok, Icon::None, "", click(QMessageBox::Ok), Answer::Ok, "Tolvani",
       QMessageBox::Ok, QMessageBox::NoIcon},
      {"warning with title", Buttons::Ok, Icon::Warning, "Schema löschen", pressEscape, Answer::Ok,
       "Schema löschen", QMessageBox::Ok, QMessageBox::Warning},
      {"yes", Buttons::YesNo, Icon::Question, "", click(QMessageBox::Yes), Answer::Yes, "Tolvani",
       QMessageBox::Yes | QMessageBox::No, QMessageBox::Question},
      {"no", Buttons::YesNo, Icon::Critical, "", click(QMessageBox::No), Answer::No, "Tolvani",
       QMessageBox::Yes | QMessageBox::No, QMessageBox::Critical},
      {"escape means no", Buttons::YesNo, Icon::Information, "", pressEscape, Answer::No, "Tolvani",
       QMessageBox::Yes | QMessageBox::No, QMessageBox::Information},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Seen seen;
    EXPECT_EQ(showAndAnswer("Größe übernehmen?", c.title, c.buttons, c.icon, c.act, seen),
              c.answer);
    EXPECT_EQ(seen.text, QString("Größe übernehmen?"));
    EXPECT_EQ(seen.title, c.shownTitle);
    EXPECT_EQ(seen.buttons, c.shownButtons);
    EXPECT_EQ(seen.icon, c.shownIcon);
  }
}

TEST(QtDialogService, UnattendedItOpensNoBoxSaysEachTextOnOneLineOfStderrAndAnswersNo) {
  e2e::testApplication();
  // A box would wait here until this closes it.
  QTimer watch;
  // Any box that opens would block show(), so the watch fails the test and closes the box.
  QObject::connect(&watch, &QTimer::timeout, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      ADD_FAILURE() << "a box opened: " << box->text().toStdString();
      box->done(0);
    }
  });
  watch.start(5);
  QtDialogService dialogs;
  dialogs.unattended();
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(
      dialogs.show("Die Filtereinstellungen konnten nicht gespeichert werden; es wurde nichts "
                   "geändert.\r\nattempt to write a readonly database",
                   "", Buttons::Ok, Icon::Critical),
      Answer::Ok);
  EXPECT_EQ(dialogs.show("Möchten Sie das Schema wirklich löschen?", "Löschvorgang", Buttons::YesNo,
                         Icon::Question),
            Answer::No);
  // Each line is "title: text", the empty title becoming "Tolvani" and the "\r\n" inside the text
  // becoming one space.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "Tolvani: Die Filtereinstellungen konnten nicht gespeichert werden; es wurde nichts "
            "geändert. attempt to write a readonly database\n"
            "Löschvorgang: Möchten Sie das Schema wirklich löschen?\n");
}

}  // namespace
}  // namespace tolvani::platform
