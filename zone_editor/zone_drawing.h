#pragma once
// The zone drawing: one symbol for every zone of a layer that holds an action, read from the
// scheme database in three passes (zones left of the centre column, right of it, in it).

#include <vector>

#include "platform/dialogs.h"
#include "store/database.h"
#include "store/stick_table.h"
#include "zone_editor/zone_symbols.h"

namespace tolvani::zone_editor {

// Draws layer (0..2) of place's scheme on stick: clears drawing and fills it with the symbols,
// and deletes the layer's zone actions that hold the empty field ("3"), no text or none. When
// the database fails the user is told and drawing keeps the symbols drawn so far.
void BereicheZeichnen(platform::DialogService& dialogs, const store::SchemaOrt& place,
                      const store::StickTabelle& stick, int layer, std::vector<Symbol>& drawing);

}  // namespace tolvani::zone_editor
