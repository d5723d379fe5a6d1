#pragma once
// Our pictures and Qt's, one into the other: for the views that show pictures
// and the backend that reads and writes their files.

#include <QImage>

#include "platform/image.h"

namespace tolvani::platform {

// A null QImage for an empty picture.
QImage toQImage(const Image& picture);
// An empty picture for a null QImage; transparency is dropped.
Image fromQImage(const QImage& image);

}  // namespace tolvani::platform
