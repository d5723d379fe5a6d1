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
#include <utility>

#include "platform/dialogs.h"
#include "platform/record_set.h"
#include "store/database.h"
#include "store/stick_table.h"

namespace tolvani::store {

// One stick's tables of one layer: its zones and its layer-off mask.
struct StickLoad {
  StickZones zones;
  std::int32_t mask = 0;
};

// What a load does while another program holds the file for writing.
enum class BusyFile {
  // The run's start: waits as every store operation does, then fails and tells the user.
  Wait,
  // A switch in the tick: waits for nothing. While the file is held, it reads nothing and
  // tells nothing: each stick keeps the tables the run holds for the layer, and the next
  // load asks the file again.
  Keep,
};

class ZoneTableLoader {
 public:
  explicit ZoneTableLoader(platform::DialogService& dialogs) : dialogs_(dialogs) {}

  // Loads layer (0..2) of place's scheme for both sticks in the order of kSticks. A stick whose
  // tables cannot be read gets no zones and mask 0; the user is told once per load. The file is
  // opened by the first load and kept for the later ones until a load fails or another file
  // takes its name: the run has one scheme database, the one that carries the name. A load
  // only reads: a scheme without line rows has the lines a new scheme has. What is given
  // stays valid until the next load.
  std::array<const StickLoad*, 2> ZonenTabellenLaden(const SchemaOrt& place, int layer,
                                                     BusyFile busy);
  // Reads every layer of both sticks of place's scheme ahead, so that no switch of the run has
  // to, waiting for the file as the run's start may. A failure is said by the load that needs
  // the layer.
  void preload(const SchemaOrt& place);
  bool ZonenDatenbankOffen() const { return connection_.has_value(); }

 private:
  // Opened by the first load and kept with its selects, each prepared at its first
  // use; no read stays open between loads. The read and the selects go before the connection.
  struct Connection {
    explicit Connection(platform::Database d) : db(std::move(d)) {}
    platform::Database db;
    // Per stick, left first: the actions of one layer, the line rows.
    std::array<std::optional<platform::PreparedSelect>, 2> actions;
    std::array<std::optional<platform::PreparedSelect>, 2> lines;
    // Held through a load that must not wait.
    std::optional<platform::ReadLock> readLock;
  };

  // One stick's tables of one layer as the run holds them: fresh when read from the file as
  // it is now, otherwise kept only for a load that cannot ask the file.
  struct Held {
    StickLoad load;
    bool fresh = false;
  };

  // Forgets what is held when the run's scheme is another one.
  void chooseScheme(const std::string& scheme);
  // Makes the connection ready for a load: opens the file that carries the name when none
  // is kept or another file took the name, and marks what is held as stale when the file
  // changed since it was read. False, with nothing read, when busy is Keep and the file
  // cannot be asked now: another program holds it, or no file carries the name while it is
  // being replaced. Throws DbError.
  bool prepare(const SchemaOrt& place, BusyFile busy);
  // One stick's tables of layer (kSticks[s]), held or read, on the ready connection; throws DbError.
  const StickLoad& read(const SchemaOrt& place, int layer, std::size_t s);
  // What the run holds of one stick's layer, fresh or not; no zones when it holds nothing.
  const StickLoad* held(std::size_t s, int layer) const;
  // After a failure: the next load opens the file afresh and asks it again.
  void report(const platform::DbError& e);

  platform::DialogService& dialogs_;
  std::optional<Connection> connection_;
  // Per stick (left first) and layer, of the scheme heldScheme_.
  std::array<std::array<std::optional<Held>, 3>, 2> held_;
  std::string heldScheme_;
  // The file's version on the kept connection when what is fresh was read; none after an open.
  std::optional<std::int64_t> version_;
  // A failing load tells the user once, not once per stick.
  bool errorReported_ = false;
};

}  // namespace tolvani::store
