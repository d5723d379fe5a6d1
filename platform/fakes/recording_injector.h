#pragma once
// Keeps every injected event with the simulated time it was sent at.

#include <cstdint>
#include <variant>
#include <vector>

#include "platform/fakes/sim_clock.h"
#include "platform/injector.h"

namespace tolvani::platform::fakes {

// What the engine said of a key's repeat.
struct Repeat {
  std::uint16_t vk = 0;
  int ms = 0;
  bool operator==(const Repeat&) const = default;
};

class RecordingInjector : public Injector {
 public:
  struct Entry {
    std::int64_t timeMs;
    std::variant<KeyEvent, MouseEvent, Repeat> event;
  };

  explicit RecordingInjector(const SimClock* clock = nullptr) : clock_(clock) {}

  void key(const KeyEvent& event) override { entries.push_back({now(), event}); }
  void mouse(const MouseEvent& event) override { entries.push_back({now(), event}); }
  void repeat(std::uint16_t vk, int ms) override { entries.push_back({now(), Repeat{vk, ms}}); }
  void settle() override {}

  std::vector<KeyEvent> keys() const;
  std::vector<MouseEvent> mice() const;
  std::vector<Repeat> repeats() const;
  // Key events as short texts, "down 65" / "up 65", for compact expectations.
  std::vector<std::string> keyTexts() const;
  void clear() { entries.clear(); }

  std::vector<Entry> entries;

 private:
  std::int64_t now() const { return clock_ != nullptr ? clock_->nowMs() : 0; }
  const SimClock* clock_;
};

}  // namespace tolvani::platform::fakes
