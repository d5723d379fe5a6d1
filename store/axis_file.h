#pragma once
// The axis-assignment file Gamepad.xml: one record per scheme with the
// logical axis names of the six raw axes and the throttle configuration. Each operation
// is told its scheme, whose record it finds by the rule of store/scheme_name.h.

#include <array>
#include <string>
#include <utility>

#include "store/store.h"

namespace tolvani::store {

void ZuordnungLaden(Store& store, const std::string& scheme);
void ZuordnungAnlegen(Store& store, const std::string& scheme);
// An empty throttle text keeps the stored one.
void ZuordnungSpeichern(Store& store, const std::string& scheme,
                        const std::string& throttleText = {});
// The throttle dialog's write: its text into the scheme's record, whose axes stay as stored; a
// missing record is added with the default axes. The axes in memory may by now be those of
// another scheme the main window loaded since the dialog opened: they are neither written into
// this record nor replaced.
void saveThrottle(Store& store, const std::string& scheme, const std::string& throttleText);
void ZuordnungLoeschen(Store& store, const std::string& scheme);
// For raw axes X, Y, Z, R, U, V: the texts of the axis dialog's side box and direction box.
void AchsenZuordnen(Store& store, const std::string& scheme,
                    const std::array<std::pair<std::string, std::string>, 6>& choice);

}  // namespace tolvani::store
