#pragma once
// The installed program running the typical scheme, for the benchmarks that measure
// it from outside.

#include <filesystem>

#include "tests/support/program_driver.h"

namespace tolvani::bench {

// Lays the typical scheme into the program's folder: what ProgramDriver prepares.
void layScheme(const std::filesystem::path& folder);

// Clicks "Schema starten" in the main window, which shows the typical scheme as its only
// one, and waits for the run window. Throws std::runtime_error with the program's output
// when a window does not show.
void startScheme(e2e::ProgramDriver& program);

}  // namespace tolvani::bench
