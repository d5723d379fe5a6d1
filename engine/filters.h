#pragma once
// The de-jitter filter of one stick axis: it keeps the last N raw positions and
// replaces a raw position by the value that has repeated most in them, as long
// as the raw position lies within the tolerance of that value.

#include <array>
#include <cstdint>
#include <string>

namespace tolvani::engine {

class Entwackler {
 public:
  struct Slot {
    std::int32_t wert = 0;
    std::int32_t wiederholt = 0;  // 1 when the value equals what the slot held before
  };
  static constexpr int MaxFenster = 30;

  // One run on a fresh raw position with window N, minimum count M and tolerance T.
  // Writes the tally report into bericht when one is given.
  void Entwackeln(std::int32_t raw, int N, int M, int T, std::string* bericht);

  std::int32_t Gefiltert() const { return gefiltert_; }
  std::int16_t RingPos() const { return ringPos_; }
  const Slot& slot(int i) const { return verlauf_[static_cast<std::size_t>(i)]; }

 private:
  // Slot 0 is never written; slots 1..N are in use.
  std::array<Slot, MaxFenster + 1> verlauf_{};
  std::int16_t ringPos_ = 0;
  std::int32_t gefiltert_ = 0;
};

}  // namespace tolvani::engine
