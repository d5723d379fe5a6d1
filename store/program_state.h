#pragma once
// The program-wide values that the windows and the store hand to each other.
// One instance lives for the whole program; nothing is written to disk.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tolvani::store {

// One zone action of the loaded layer: its zone key (Links, Rechts, Oben, Unten)
// and its action text. Lookups compare all four numbers.
struct ZoneAction {
  std::array<std::int32_t, 4> key{};
  std::string action;
  bool operator==(const ZoneAction&) const = default;
};

// The run-time zone tables of one stick for the loaded layer.
struct StickZones {
  // Sorted by key[0] (Links) ascending.
  std::vector<ZoneAction> actions;
  // Line positions per direction (0 Links, 1 Rechts, 2 Oben, 3 Unten), innermost first.
  std::array<std::vector<std::int32_t>, 4> bounds;
  bool operator==(const StickZones&) const = default;

  // The first action whose key equals key exactly, or nullptr.
  const ZoneAction* find(const std::array<std::int32_t, 4>& key) const;
  // The zone table as one text: ";" key "+" action for every entry and a closing ";",
  // the four key numbers glued together; "" without entries. For display only.
  std::string asText() const;
};

struct ProgramState {
  std::string AktuellesSchema;
  std::string StickFensterName;
  std::string DatenbankPfad;
  std::string BilderPfad;
  std::string HilfePfad;
  std::uint8_t OffenerStickEditor = 0;
  std::array<std::int16_t, 2> UmschaltTasten{0, 0};
  std::int32_t StickAusLinks = 0;
  std::int32_t StickAusRechts = 0;
  std::array<std::string, 6> Zuordnung;
  std::string SchubreglerText;
  // Set once the user has been told that Gamepad.xml cannot be read; said once per run.
  bool gamepadXmlUnreadableTold = false;

  // Run-time zone tables of the loaded layer (filled by the zone table loader).
  StickZones leftZones;
  StickZones rightZones;
};

// Resolves the help page, the scheme database and the picture folder against
// the current directory.
void PfadeSetzen(ProgramState& state);
// Both entries of UmschaltTasten := 0.
void UmschaltTastenLoeschen(ProgramState& state);

}  // namespace tolvani::store
