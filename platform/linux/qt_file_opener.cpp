#include "platform/linux/qt_file_opener.h"

#include <QDesktopServices>
#include <QUrl>

namespace tolvani::platform {

void QtFileOpener::open(const std::string& path) {
  QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

}  // namespace tolvani::platform
