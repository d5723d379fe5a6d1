#pragma once
// A typical scheme for measuring the engine: both sticks with four lines per
// side and twenty zone actions in each of layers 0 and 1 (the centre's runs the
// Egoshooter, which steps every 4 ms while the stick rests), twelve button
// entries and a throttle of twenty fields. A heavier scheme has more zone actions and as
// many lines per side as they need.

#include <filesystem>

#include "platform/fakes/scripted_dialogs.h"
#include "store/program_state.h"
#include "store/store.h"

namespace tolvani::bench {

inline constexpr int kTypicalZoneActions = 20;
inline constexpr const char* kScheme = "Bench";
// Pad button n (0..11) holds the key of virtual-key code kFirstButtonKey + n ("A" onwards).
inline constexpr int kFirstButtonKey = 65;

// The typical scheme kScheme laid into folder as the program finds it in its own
// folder (Belegung.qmb, Gamepad.xml; pictures under Bilder), and a store over it.
// zoneActions (at most 1521, what 19 lines per side allow) is per stick and layer.
class SchemeFolder {
 public:
  explicit SchemeFolder(const std::filesystem::path& folder,
                        int zoneActions = kTypicalZoneActions);
  SchemeFolder(const SchemeFolder&) = delete;
  SchemeFolder& operator=(const SchemeFolder&) = delete;

  store::Store& store() { return store_; }

 private:
  store::ProgramState state_;
  platform::fakes::ScriptedDialogs dialogs_;
  store::Store store_{.state = state_, .dialogs = dialogs_, .programFolder = {}};
};

}  // namespace tolvani::bench
