#pragma once
// The keys the engine holds down, with how many holders hold each. A key goes down
// at its first holder and up at its last; no key-up ever goes out for a key that is
// not down. The X server repeats held keys itself.

#include <cstdint>
#include <map>

#include "platform/injector.h"

namespace tolvani::engine {

class PressedKeys {
 public:
  explicit PressedKeys(platform::Injector& injector);

  // One more holder of key; the key-down goes out for the first.
  void press(std::int32_t key);
  // One holder fewer; the key-up goes out for the last. Nothing for a key that is up.
  void release(std::int32_t key);
  // Lets go of every key that is down, once each, and waits until that reached the server.
  void releaseAll();

  bool pressed(std::int32_t key) const { return holders_.contains(key); }

 private:
  platform::Injector& injector_;
  // Per key that is down: how many holders hold it.
  std::map<std::int32_t, int> holders_;
};

}  // namespace tolvani::engine
