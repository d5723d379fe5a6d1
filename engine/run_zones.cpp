#include "engine/run_zones.h"

#include <cstddef>
#include <utility>

#include "store/stick_table.h"

namespace tolvani::engine {

void RunZones::load(int layer) {
  const auto busy = std::exchange(start_, false) ? store::BusyFile::Wait : store::BusyFile::Keep;
  const auto loaded = loader_.ZonenTabellenLaden(place_, layer, busy);
  for (std::size_t s = 0; s < store::kSticks.size(); ++s) {
    // A copy into the tables the sticks read keeps their storage from switch to switch.
    state_.*store::kSticks[s]->zones = loaded[s]->zones;
    state_.*store::kSticks[s]->off = loaded[s]->mask;
  }
}

}  // namespace tolvani::engine
