#pragma once
// The p-th percentile (0..1) of sorted figures, the nearest rank.

#include <algorithm>
#include <vector>

namespace tolvani::tests {

inline double perzentil(const std::vector<double>& sortiert, double p) {
  const auto i = static_cast<std::size_t>(p * static_cast<double>(sortiert.size() - 1) + 0.5);
  return sortiert[std::min(i, sortiert.size() - 1)];
}

}  // namespace tolvani::tests
