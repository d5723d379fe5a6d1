#pragma once
// A picture in memory, free of any toolkit, so that window logic can hold,
// exchange and save pictures without a display.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tolvani::platform {

// width × height pixels, row by row from the top, each 0xffRRGGBB (pictures are
// opaque). An image whose pixels do not fill width × height, none at all
// included, stands for "no picture".
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  bool empty() const {
    return width <= 0 || height <= 0 ||
           pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  }
  std::uint32_t pixel(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
  bool operator==(const Image&) const = default;
};

}  // namespace tolvani::platform
