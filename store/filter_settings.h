#pragma once
// The scheme's filter settings and key-repeat interval, moved between the
// tables Sensible / SensibleR and the run window's scroll bars.

#include "store/store.h"
#include "store/window_links.h"

namespace tolvani::store {

// mode 0 loads the row of AktuellesSchema into the bars, any other mode stores the bars.
void SensibleLesenSchreiben(Store& store, FilterBars& bars, int mode);
void SensibleRLesenSchreiben(Store& store, FilterBars& bars, int mode);

}  // namespace tolvani::store
