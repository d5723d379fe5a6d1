#include "platform/linux/qt_file_opener.h"

#include <QDesktopServices>
#include <QUrl>
#include <filesystem>
#include <system_error>

namespace tolvani::platform {

bool QtFileOpener::open(const std::string& path) {
  // A missing file would be handed over all the same, and its handler fail unseen.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

}  // namespace tolvani::platform
