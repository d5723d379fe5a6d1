/*
 * Each call writes the raw position into the next ring slot and flags it when it equals what that
 * slot held a lap earlier. It then tallies the flagged values of slots 1..N into runs, picks the
 * run with the highest count as the mode, and puts out either the mode or the raw value.
 */
#include "engine/filters.h"

#include <algorithm>
#include <charconv>

namespace tolvani::engine {

namespace {

void append(std::string& text, std::int32_t number) {
  char buffer[16];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, number);
  text.append(buffer, end);
}

}  // namespace

void Dejitter::Entwackeln(std::int32_t raw, int N, int M, int T, std::string* report) {
  // The scroll bar keeps N in 1..30; the ring has no more slots than that.
  N = std::clamp(N, 1, kMaxWindow);

  // If ringPos_ is 10 and N is cut to 5, the ring restarts at slot 1.
  ringPos_ = ringPos_ < N ? static_cast<std::int16_t>(ringPos_ + 1) : std::int16_t{1};
  Slot& now = history_[static_cast<std::size_t>(ringPos_)];
  // A lap is N calls; untouched slots hold 0, so a first raw 0 is flagged.
  now = {raw, raw == now.value ? 1 : 0};

  // Runs of equal flagged values in slot order; a value that comes back after
  // another one opens a new row, and 0 never counts.
  struct Row {
    std::int32_t value = 0;
    std::int32_t count = 0;
  };
  std::array<Row, kMaxWindow + 1> frequency{};
  std::size_t r = 0;
  std::int32_t counted = 0;
  for (std::size_t s = 1; s <= static_cast<std::size_t>(N); ++s) {
    if (history_[s].repeated != 1) continue;
    const std::int32_t v = history_[s].value;
    // A new row starts at count 0: flagged values 5,5,5,7 give rows 5 with 2 and 7 with 0, and
    // counted 4.
    if (frequency[r].value == v && v != 0)
      ++frequency[r].count;
    else
      frequency[++r].value = v;
    ++counted;
  }

  std::int32_t best = 0;
  std::int32_t mode = 0;
  for (std::size_t i = 1; i <= static_cast<std::size_t>(N); ++i)
    if (frequency[i].count > best && frequency[i].value != 0) {
      best = frequency[i].count;
      mode = frequency[i].value;
    }

  if (report != nullptr) {
    std::string& text = *report;
    text.clear();
    append(text, counted);
    text += " --- ";
    append(text, N - counted);
    text += "\r\n";
    for (std::size_t i = 1; i <= static_cast<std::size_t>(N); ++i) {
      if (frequency[i].count == 0) continue;
      append(text, frequency[i].value);
      text += "  ---  ";
      append(text, frequency[i].count);
      text += "\r\n";
    }
    text += "\r\n";
    append(text, best);
    text += " --- ";
    append(text, mode);
  }

  // Widened so that mode ± T cannot overflow; mode 100, T 3, raw 102, best 4 and M 2 give 100,
  // while raw 104 passes through unchanged.
  const std::int64_t lo = std::int64_t{mode} - T;
  const std::int64_t hi = std::int64_t{mode} + T;
  if (raw < lo || raw > hi)
    filtered_ = raw;
  else
    filtered_ = best > M ? mode : raw;
}

}  // namespace tolvani::engine
