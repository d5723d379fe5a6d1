#include "platform/linux/qt_dialogs.h"

#include <QApplication>
#include <QMessageBox>

namespace tolvani::platform {

namespace {

QMessageBox::Icon toQt(Icon icon) {
  switch (icon) {
    case Icon::Information:
      return QMessageBox::Information;
    case Icon::Question:
      return QMessageBox::Question;
    case Icon::Warning:
      return QMessageBox::Warning;
    case Icon::Critical:
      return QMessageBox::Critical;
    case Icon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

Answer QtDialogService::show(const std::string& text, const std::string& title, Buttons buttons,
                             Icon icon) {
  const bool yesNo = buttons == Buttons::YesNo;
  QMessageBox box(toQt(icon), QString::fromStdString(title.empty() ? kProgramTitle : title),
                  QString::fromStdString(text),
                  yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                  QApplication::activeWindow());
  const int result = box.exec();
  if (!yesNo) return Answer::Ok;
  // Escape and the close button count as No.
  return result == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

}  // namespace tolvani::platform
