#include "platform/linux/qt_dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <iostream>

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

// A box's text on one line: its line breaks become blanks.
std::string oneLine(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '\r') continue;
    out += c == '\n' ? ' ' : c;
  }
  return out;
}

}  // namespace

Answer QtDialogService::show(const std::string& text, const std::string& title, Buttons buttons,
                             Icon icon) {
  const bool yesNo = buttons == Buttons::YesNo;
  const std::string shownTitle = title.empty() ? kProgramTitle : title;
  if (unattended_) {
    std::cerr << shownTitle << ": " << oneLine(text) << std::endl;
    return yesNo ? Answer::No : Answer::Ok;
  }
  QMessageBox box(toQt(icon), QString::fromStdString(shownTitle), QString::fromStdString(text),
                  yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                  QApplication::activeWindow());
  const int result = box.exec();
  if (!yesNo) return Answer::Ok;
  // Escape and the close button count as No.
  return result == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

}  // namespace tolvani::platform
