#pragma once
// One layer of lines built from the positions per direction, innermost first.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "zone_editor/square.h"

namespace tolvani::zone_editor::testing {

using List = std::vector<std::int32_t>;

inline EbenenLinien layer(const List& left, const List& right, const List& top,
                          const List& bottom) {
  EbenenLinien e{};
  const List* sides[] = {&left, &right, &top, &bottom};
  for (std::size_t d = 0; d < 4; ++d)
    for (std::size_t i = 0; i < sides[d]->size(); ++i) e[i + 1][d] = (*sides[d])[i];
  return e;
}

// Line 1 of every direction at the default centre field and no further lines.
inline EbenenLinien standard() { return layer({27072}, {38399}, {25941}, {39679}); }

}  // namespace tolvani::zone_editor::testing
