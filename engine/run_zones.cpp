#include "engine/run_zones.h"

#include <cstddef>
#include <utility>

#include "store/stick_table.h"

namespace tolvani::engine {

void RunZones::laden(int layer) {
  const auto busy = std::exchange(start_, false) ? store::BusyFile::Wait : store::BusyFile::Keep;
  const auto geladen = loader_.ZonenTabellenLaden(ort_, layer, busy);
  for (std::size_t s = 0; s < store::kSticks.size(); ++s) {
    // A copy into the tables the sticks read keeps their storage from switch to switch.
    state_.*store::kSticks[s]->zonen = geladen[s]->zonen;
    state_.*store::kSticks[s]->aus = geladen[s]->maske;
  }
}

}  // namespace tolvani::engine
