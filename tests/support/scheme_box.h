#pragma once
// A main window that names a scheme in its box and does nothing else: the link that a
// run window or a dialog gets in a test without the program's main window.

#include <string>
#include <utility>

#include "engine/run_window.h"

namespace tolvani::tests {

class SchemeBox : public engine::MainWindowLink {
 public:
  explicit SchemeBox(std::string initial = {}) : text(std::move(initial)) {}
  std::string boxText() const override { return text; }

  std::string text;
};

}  // namespace tolvani::tests
