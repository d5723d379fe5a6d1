#pragma once
// An injector whose events go nowhere: the benchmarks measure the engine, not a recorder.

#include "platform/injector.h"

namespace tolvani::bench {

class NullInjector : public platform::Injector {
 public:
  void key(const platform::KeyEvent&) override {}
  void mouse(const platform::MouseEvent&) override {}
  void repeat(std::uint16_t, int) override {}
  void settle() override {}
};

}  // namespace tolvani::bench
