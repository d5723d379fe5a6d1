#pragma once
// The de-jitter filter of one stick axis: it keeps the last N raw positions and
// replaces a raw position by the value that has repeated most in them, as long
// as the raw position lies within the tolerance of that value.

#include <array>
#include <cstdint>
#include <string>

namespace tolvani::engine {

class Dejitter {
 public:
  struct Slot {
    std::int32_t value = 0;
    std::int32_t repeated = 0;  // 1 when the value equals what the slot held before
  };
  static constexpr int kMaxWindow = 30;

  // One run on a fresh raw position with window N, minimum count M and tolerance T.
  // Writes the tally report into report when one is given.
  void Entwackeln(std::int32_t raw, int N, int M, int T, std::string* report);

  std::int32_t Gefiltert() const { return filtered_; }
  std::int16_t RingPos() const { return ringPos_; }
  const Slot& slot(int i) const { return history_[static_cast<std::size_t>(i)]; }

 private:
  // Slot 0 is never written; slots 1..N are in use.
  std::array<Slot, kMaxWindow + 1> history_{};
  std::int16_t ringPos_ = 0;
  std::int32_t filtered_ = 0;
};

}  // namespace tolvani::engine
