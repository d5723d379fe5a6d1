#pragma once
// A fresh scheme database in a temporary folder, with the program-wide values,
// scripted message boxes and a Store pointing at them.

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "platform/fakes/scripted_dialogs.h"
#include "platform/record_set.h"
#include "store/database.h"
#include "store/program_state.h"
#include "store/store.h"

namespace tolvani::store {

class StoreFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device seed;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string base = std::string("tolvani-") + info->test_suite_name() + "-" + info->name();
    for (char& c : base)
      if (c == '/') c = '_';
    do {
      dir = std::filesystem::temp_directory_path() / (base + "-" + std::to_string(seed()));
    } while (!std::filesystem::create_directory(dir));
    state.DatenbankPfad = (dir / "Belegung.qmb").string();
    DatenbankAnlegen(state.DatenbankPfad);
    state.BilderPfad = (dir / "Bilder").generic_string() + "/";
    store.programFolder = dir;
  }

  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  platform::Database db() { return platform::Database::openExisting(state.DatenbankPfad); }

  std::filesystem::path dir;
  ProgramState state;
  platform::fakes::ScriptedDialogs dialogs;
  Store store{.state = state, .dialogs = dialogs, .programFolder = {}};
};

}  // namespace tolvani::store
