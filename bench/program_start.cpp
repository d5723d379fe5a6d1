#include "bench/program_start.h"

#include <stdexcept>

#include "bench/typical_scheme.h"
#include "tests/support/program_steps.h"

namespace tolvani::bench {

void layScheme(const std::filesystem::path& folder) { const SchemeFolder scheme(folder); }

void startScheme(e2e::ProgramDriver& programm) {
  const e2e::WindowId haupt = programm.window("Tolvani");
  if (haupt == 0) throw std::runtime_error("no main window:\n" + programm.protokoll());
  programm.klicken(haupt, e2e::centre(e2e::haupt::schemaStarten()));
  if (programm.window("Schema gestartet") == 0)
    throw std::runtime_error("the scheme did not start:\n" + programm.protokoll());
}

}  // namespace tolvani::bench
