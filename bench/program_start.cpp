/*
 * Lays the typical scheme into the program's folder and starts it in the installed program by
 * clicking in its main window, for benchmarks that measure from outside.
 */
#include "bench/program_start.h"

#include <stdexcept>

#include "bench/typical_scheme.h"
#include "tests/support/program_steps.h"

namespace tolvani::bench {

// The SchemeFolder is built only for what its constructor writes into folder, and it is dropped at
// once.
void layScheme(const std::filesystem::path& folder) { const SchemeFolder scheme(folder); }

void startScheme(e2e::ProgramDriver& program) {
  const e2e::WindowId mainWindow = program.window("Tolvani");
  if (mainWindow == 0) throw std::runtime_error("no main window:\n" + program.log());
  program.click(mainWindow, e2e::centre(e2e::mainWindow::startScheme()));
  if (program.window("Schema gestartet") == 0)
    throw std::runtime_error("the scheme did not start:\n" + program.log());
}

}  // namespace tolvani::bench
