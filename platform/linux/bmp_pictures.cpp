#include "platform/linux/bmp_pictures.h"

#include <QSaveFile>
#include <QString>

#include "platform/files.h"
#include "platform/linux/qt_image.h"

namespace tolvani::platform {

namespace {

QString qtPath(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

}  // namespace

Image BmpPictureFiles::read(const std::filesystem::path& folder, const std::string& fileName) {
  if (!isSafePictureName(fileName)) return {};
  const auto file = findCaseInsensitive(folder, fileName);
  if (!file) return {};
  return fromQImage(QImage(qtPath(*file)));
}

bool BmpPictureFiles::write(const std::filesystem::path& folder, const std::string& fileName,
                            const Image& picture) {
  const QImage image = toQImage(picture);
  if (!isSafePictureName(fileName) || image.isNull()) return false;
  QSaveFile file(qtPath(folder / fileName));
  if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "BMP") || !file.commit()) return false;
  return removeCaseVariants(folder, fileName);
}

}  // namespace tolvani::platform
