#pragma once
// An engine on a fresh scheme database in a temporary folder, with a simulated
// clock, a scripted pad and a recording injector. The scheme "Test" exists with
// every button and d-pad entry empty; tests write what they need straight into
// the database before they load the run window.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "platform/fakes/recording_injector.h"
#include "platform/fakes/scripted_dialogs.h"
#include "platform/fakes/scripted_pad.h"
#include "platform/fakes/sim_clock.h"
#include "platform/record_set.h"
#include "store/database.h"
#include "store/database_schema.h"
#include "store/store.h"
#include "tests/support/temp_folder.h"

namespace tolvani::engine::testing {

class EngineFixture : public ::testing::Test {
 protected:
  static constexpr const char* kScheme = "Test";

  EngineFixture() {
    state.DatenbankPfad = (folder / "Belegung.qmb").string();
    state.BilderPfad = (folder / "Bilder").string() + "/";
    store::createDatabase(state.DatenbankPfad);
    auto d = db();
    for (const char* table : {"tblTastatur", "tblSteuerKreuz", "Sensible", "SensibleR"})
      d.insert(table, {{"Schemaname", kScheme}});
    engine = std::make_unique<Engine>(store, Platform{pad, injector, timers, windowTimers});
  }

  platform::Database db() { return platform::Database::openExisting(state.DatenbankPfad); }

  // The entry of a button (row 0..11) or d-pad row (12 up, 13 right, 14 down, 15 left).
  void setEntry(int layer, int row, const std::string& entry) {
    auto d = db();
    if (row < 12) {
      static constexpr int kOffset[3] = {0, 100, 1000};
      auto rs = d.select("tblTastatur", {{"Schemaname", kScheme}});
      rs.set("btn" + std::to_string(row + 1 + kOffset[layer]), entry);
      rs.update();
    } else {
      auto rs = d.select("tblSteuerKreuz", {{"Schemaname", kScheme}});
      rs.set(4 * layer + row - 11, entry);
      rs.update();
    }
  }

  // A column of the scheme's row in Sensible or SensibleR, e.g. ("Sensible", "Wiederholrate", 200).
  void setSetting(const std::string& table, const std::string& column, int value) {
    auto d = db();
    auto rs = d.select(table, {{"Schemaname", kScheme}});
    rs.set(column, value);
    rs.update();
  }

  RunWindow& rw() { return engine->runWindow; }

  // Loads the run window and clears what the load sent.
  void load() {
    rw().load(kScheme);
    injector.clear();
  }

  // Sets the pad and lets one tick run (the tick is due every 5 ms).
  void tick(std::uint32_t buttons = 0, std::uint32_t pov = 65535) {
    pad.state.dwButtons = buttons;
    pad.state.dwPOV = pov;
    clock.advance(5);
  }

  std::vector<std::string> keys() const { return injector.keyTexts(); }

  tests::TempFolder temp{"tolvani-engine"};
  const std::filesystem::path& folder = temp.path();
  store::ProgramState state;
  platform::fakes::ScriptedDialogs dialogs;
  store::Store store{.state = state, .dialogs = dialogs, .programFolder = folder};
  platform::fakes::SimClock clock;
  platform::TimerHost& timers = clock.makeHost();
  platform::TimerHost& windowTimers = clock.makeHost();
  platform::fakes::RecordingInjector injector{&clock};
  platform::fakes::ScriptedPad pad;
  std::unique_ptr<Engine> engine;
};

}  // namespace tolvani::engine::testing
