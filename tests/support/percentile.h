#pragma once
// The p-th percentile (0..1) of sorted figures, the nearest rank.

#include <algorithm>
#include <vector>

namespace tolvani::tests {

inline double percentile(const std::vector<double>& sorted, double p) {
  const auto i = static_cast<std::size_t>(p * static_cast<double>(sorted.size() - 1) + 0.5);
  return sorted[std::min(i, sorted.size() - 1)];
}

}  // namespace tolvani::tests
