#pragma once
// The scheme's filter settings and key-repeat interval, moved between the
// tables Sensible / SensibleR and the run window's scroll bars.

#include "platform/dialogs.h"
#include "store/database.h"
#include "store/window_links.h"

namespace tolvani::store {

// mode 0 loads the row of ort's scheme into the bars, any other mode stores the bars.
void SensibleLesenSchreiben(platform::DialogService& dialogs, const SchemaOrt& ort,
                            FilterBars& bars, int mode);
void SensibleRLesenSchreiben(platform::DialogService& dialogs, const SchemaOrt& ort,
                             FilterBars& bars, int mode);

}  // namespace tolvani::store
