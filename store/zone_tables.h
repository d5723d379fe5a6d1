#pragma once
// The run-time zone tables: for one shift layer, the zone actions, the line
// positions and the layer-off masks of both sticks, loaded into ProgramState.
// What a load read is kept for each layer while the database stays as it was, so
// a layer switch in the middle of a game takes what the file holds without
// reading it again; any change to the file by anyone else makes the next load read.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/record_set.h"
#include "store/stick_table.h"
#include "store/store.h"

namespace tolvani::store {

class ZoneTableLoader {
 public:
  explicit ZoneTableLoader(Store& store) : store_(store) {}

  // Loads layer (0..2) of the left stick, then of the right stick.
  void ZonenTabellenLadenLinks(int layer);
  // Reads every layer of both sticks ahead, so that no switch of the run has to; the
  // tables in ProgramState stay as they are. A failure is said by the load that
  // needs the layer.
  void vorladen();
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

  // One stick's tables of one layer as the file held them.
  struct Geladen {
    StickZones zonen;
    std::int32_t maske = 0;
  };

  void ZonenTabellenLadenRechts(int layer);
  // Loads one stick's tables; a failure leaves that stick without zones and mask 0.
  void StickLaden(int layer, const StickTabelle& stick);
  // One stick's tables of layer, read or kept; throws DbError.
  const Geladen& lesen(int layer, const StickTabelle& stick);
  // Forgets what was kept when the file or the scheme changed since it was read.
  void pruefen();
  void melden(const platform::DbError& e);

  Store& store_;
  std::optional<Verbindung> verbindung_;
  // Per stick (left first) and layer; valid for the scheme and file version they were read at.
  std::array<std::array<std::optional<Geladen>, 3>, 2> gelesen_;
  std::string gelesenSchema_;
  std::int64_t gelesenVersion_ = -1;
  // A failing load tells the user once, not once per stick.
  bool fehlerGemeldet_ = false;
};

}  // namespace tolvani::store
