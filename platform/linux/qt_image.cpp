#include "platform/linux/qt_image.h"

#include <cstring>

namespace tolvani::platform {

QImage toQImage(const Image& picture) {
  if (picture.empty()) return {};
  QImage out(picture.width, picture.height, QImage::Format_RGB32);
  if (out.isNull()) return {};
  const auto rowBytes = static_cast<std::size_t>(picture.width) * sizeof(std::uint32_t);
  for (int y = 0; y < picture.height; ++y)
    std::memcpy(out.scanLine(y), &picture.pixels[static_cast<std::size_t>(y) * picture.width],
                rowBytes);
  return out;
}

Image fromQImage(const QImage& image) {
  if (image.isNull()) return {};
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  Image out{rgb.width(), rgb.height(), {}};
  out.pixels.reserve(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x) out.pixels.push_back(0xff000000u | row[x]);
  }
  return out;
}

}  // namespace tolvani::platform
