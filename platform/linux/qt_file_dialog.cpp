#include "platform/linux/qt_file_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QStringList>

namespace tolvani::platform {

std::optional<std::string> QtFileDialog::openFile(const std::string& title,
                                                  std::span<const FileFilter> filters) {
  QStringList liste;
  for (const FileFilter& f : filters)
    liste << QString::fromStdString(f.name + " (" + f.pattern + ")");
  const QString datei = QFileDialog::getOpenFileName(QApplication::activeWindow(),
                                                     QString::fromStdString(title), QString(),
                                                     liste.join(";;"));
  if (datei.isEmpty()) return std::nullopt;
  return datei.toStdString();
}

}  // namespace tolvani::platform
