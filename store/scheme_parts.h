#pragma once
// Work on parts of schemes: deleting, copying and exchanging one stick layer or one
// button-and-d-pad layer of a scheme, also between two scheme database files.
//
// Each operation is all or nothing: it runs in one transaction (the exchange, which
// writes both files, attaches the target file to the source's connection so that one
// transaction holds both), and a failure leaves both files as they were; the user
// learns why through the dialog service. No operation creates a database file or writes
// into a scheme that its file does not hold.

#include <bitset>

#include "platform/dialogs.h"
#include "store/database.h"

namespace tolvani::store {

// TeilEbenenIndex, the code of a part and a shift layer: 0..2 the layers 0..2 of the
// left stick, 3..5 those of the buttons and d-pad, 6..8 those of the right stick.
inline constexpr int kPartLayers = 9;
// The ticked target boxes: bit k stands for TeilEbenenIndex k.
using TargetParts = std::bitset<kPartLayers>;

// Empties the part numbered part of source. A stick layer loses its zone actions; then the user is
// asked whether its lines go too, and on Yes the layer is back to the bare centre field
// (for layer 0 this also clears the stick's layer-off mask). A button layer gets the
// empty entry for every button and d-pad direction.
void SchemaTeilLoeschen(platform::DialogService& dialogs, const SchemaOrt& source, int part);

// Copies stick layer part of source, its lines and zone actions, into every ticked stick
// layer of target, either stick. A button part is not copied, ticked button boxes are no target.
void SchemaTeilKopieren(platform::DialogService& dialogs, const SchemaOrt& source, int part,
                        const SchemaOrt& target, const TargetParts& targets);

// Exchanges the part numbered part of source with the lowest ticked part of target: two stick
// layers of either stick, lines and zone actions, or two button layers; says so when done. Without
// a ticked target, or with one of the other kind, nothing happens.
void SchemaTeilTauschen(platform::DialogService& dialogs, const SchemaOrt& source, int part,
                        const SchemaOrt& target, const TargetParts& targets);

}  // namespace tolvani::store
