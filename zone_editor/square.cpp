#include "zone_editor/square.h"

#include <cmath>
#include <limits>

namespace tolvani::zone_editor {

std::int32_t wholeUnit(double value) {
  // A window with no size scales the pointer to NaN or infinity; casting those is undefined.
  if (std::isnan(value)) return 0;
  constexpr double kMin = std::numeric_limits<std::int32_t>::min();
  constexpr double kMax = std::numeric_limits<std::int32_t>::max();
  // Rounds half to even under the default rounding mode, which nothing here changes.
  const double rounded = std::nearbyint(value);
  if (rounded <= kMin) return std::numeric_limits<std::int32_t>::min();
  if (rounded >= kMax) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(rounded);
}

}  // namespace tolvani::zone_editor
