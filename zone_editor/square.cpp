#include "zone_editor/square.h"

#include <cmath>
#include <limits>

namespace tolvani::zone_editor {

std::int32_t GanzeEinheit(double wert) {
  // A window with no size scales the pointer to NaN or infinity; casting those is undefined.
  if (std::isnan(wert)) return 0;
  constexpr double kMin = std::numeric_limits<std::int32_t>::min();
  constexpr double kMax = std::numeric_limits<std::int32_t>::max();
  // Rounds half to even under the default rounding mode, which nothing here changes.
  const double gerundet = std::nearbyint(wert);
  if (gerundet <= kMin) return std::numeric_limits<std::int32_t>::min();
  if (gerundet >= kMax) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(gerundet);
}

}  // namespace tolvani::zone_editor
