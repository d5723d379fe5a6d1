#pragma once
// The run-time zone tables: for one shift layer of a scheme, the zone actions, the line
// positions and the layer-off masks of both sticks.
// What a load read is kept for each layer while the database stays as it was, so
// a layer switch in the middle of a game takes what the file holds without
// reading it again; any change to the file by anyone else makes the next load read.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/dialogs.h"
#include "platform/record_set.h"
#include "store/database.h"
#include "store/stick_table.h"

namespace tolvani::store {

// One stick's tables of one layer: its zones and its layer-off mask.
struct StickLadung {
  StickZones zonen;
  std::int32_t maske = 0;
};

class ZoneTableLoader {
 public:
  explicit ZoneTableLoader(platform::DialogService& dialogs) : dialogs_(dialogs) {}

  // Loads layer (0..2) of ort's scheme for both sticks in the order of kSticks. A stick whose
  // tables cannot be read gets no zones and mask 0; the user is told once per load. The file is
  // opened by the first load and kept for the later ones until a load fails: the run has one
  // scheme database. What is given stays valid until the next load.
  std::array<const StickLadung*, 2> ZonenTabellenLaden(const SchemaOrt& ort, int layer);
  // Reads every layer of both sticks of ort's scheme ahead, so that no switch of the run has
  // to. A failure is said by the load that needs the layer.
  void vorladen(const SchemaOrt& ort);
  bool ZonenDatenbankOffen() const { return verbindung_.has_value(); }

 private:
  // Opened by the first load and kept with its selects, each prepared at its first
  // use; no read stays open between loads. The selects go before the connection.
  struct Verbindung {
    platform::Database db;
    // Per stick, left first: the actions of one layer, the line rows.
    std::array<std::optional<platform::PreparedSelect>, 2> aktionen;
    std::array<std::optional<platform::PreparedSelect>, 2> linien;
  };

  // Opens the file when no connection is kept and forgets what was kept when the file or the
  // scheme changed since it was read: once per load, for both sticks. Throws DbError.
  void bereitstellen(const SchemaOrt& ort);
  // One stick's tables of layer (kSticks[s]), read or kept, on the kept connection; throws DbError.
  const StickLadung& lesen(const SchemaOrt& ort, int layer, std::size_t s);
  // After a failure: the next load opens the file afresh and reads everything again.
  void vergessen();
  void melden(const platform::DbError& e);

  platform::DialogService& dialogs_;
  std::optional<Verbindung> verbindung_;
  // Per stick (left first) and layer; valid for the scheme and file version they were read at.
  std::array<std::array<std::optional<StickLadung>, 3>, 2> gelesen_;
  std::string gelesenSchema_;
  std::int64_t gelesenVersion_ = -1;
  // A failing load tells the user once, not once per stick.
  bool fehlerGemeldet_ = false;
};

}  // namespace tolvani::store
