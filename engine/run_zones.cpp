#include "engine/run_zones.h"

#include <array>
#include <cstddef>
#include <utility>

#include "store/stick_table.h"

namespace tolvani::engine {

void RunZones::laden(int layer) {
  auto geladen = loader_.ZonenTabellenLaden(ort_, layer);
  // In the loader's order: left first.
  const std::array<const store::StickTabelle*, 2> sticks{&store::kLinkerStick,
                                                         &store::kRechterStick};
  for (std::size_t s = 0; s < sticks.size(); ++s) {
    state_.*sticks[s]->zonen = std::move(geladen[s].zonen);
    state_.*sticks[s]->aus = geladen[s].maske;
  }
}

}  // namespace tolvani::engine
