#include "platform/linux/qt_file_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QStringList>

namespace tolvani::platform {

std::optional<std::string> QtFileDialog::openFile(const std::string& title,
                                                  std::span<const FileFilter> filters) {
  QStringList patterns;
  for (const FileFilter& f : filters)
    patterns << QString::fromStdString(f.name + " (" + f.pattern + ")");
  const QString file = QFileDialog::getOpenFileName(QApplication::activeWindow(),
                                                    QString::fromStdString(title), QString(),
                                                    patterns.join(";;"));
  if (file.isEmpty()) return std::nullopt;
  return file.toStdString();
}

}  // namespace tolvani::platform
