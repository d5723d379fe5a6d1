/*
 * Measures processes from outside through /proc. threadCounts reads each thread's voluntary
 * context switches and scheduler CPU time. measure takes those counts once before and once after a
 * single shared sleep, then turns the differences into per-second figures. spread and figures
 * summarise rounds. All processes of one call share one settle pause and one start, so their
 * rounds cover the same span of time.
 */
#include "bench/process_load.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string_view>
#include <thread>

namespace tolvani::bench {

namespace {

using Clock = std::chrono::steady_clock;

// A process that just started or resumed settles this long before its round counts.
constexpr auto kSettle = std::chrono::milliseconds(500);

// What the scheduler counted for one thread so far.
struct ThreadCount {
  long wakeups = 0;  // voluntary context switches
  long long cpuNs = 0;
};

// The counts of every thread of process, by thread id. A thread that ends while it
// is read is left out.
std::map<pid_t, ThreadCount> threadCounts(pid_t process) {
  std::map<pid_t, ThreadCount> out;
  std::error_code ec;
  for (const auto& task :
       std::filesystem::directory_iterator("/proc/" + std::to_string(process) + "/task", ec)) {
    ThreadCount count;
    // read stays false when a thread ended between the listing and the read, leaving no status
    // field; such a thread is then left out rather than counted as zero.
    bool read = false;
    std::ifstream status(task.path() / "status");
    for (std::string line; std::getline(status, line);) {
      constexpr std::string_view kField = "voluntary_ctxt_switches:";
      if (line.starts_with(kField)) {
        count.wakeups = std::stol(line.substr(kField.size()));
        read = true;
      }
    }
    std::ifstream schedstat(task.path() / "schedstat");
    // The first number in a thread's schedstat is the time it ran on a CPU, in nanoseconds; a
    // thread is kept only when both files gave their number.
    if (read && schedstat >> count.cpuNs)
      out[static_cast<pid_t>(std::stol(task.path().filename().string()))] = count;
  }
  // An unreadable task folder, such as that of a process that is gone, throws instead of yielding
  // an empty round.
  if (ec || out.empty())
    throw std::runtime_error("cannot read the threads of process " + std::to_string(process));
  return out;
}

}  // namespace

std::vector<Round> measure(const std::vector<pid_t>& processes, std::chrono::milliseconds length) {
  std::this_thread::sleep_for(kSettle);
  std::vector<std::map<pid_t, ThreadCount>> before;
  // The before-counts are read one process after another, and the start is taken after the last of
  // them.
  for (const pid_t process : processes) before.push_back(threadCounts(process));
  const auto start = Clock::now();
  std::this_thread::sleep_for(length);
  std::vector<Round> out;
  for (std::size_t i = 0; i < processes.size(); ++i) {
    const auto after = threadCounts(processes[i]);
    // Each process's seconds run from the shared start to its own after-read, so the time spent
    // reading earlier processes is divided out: 4000 wake-ups over 4.002 s give about 999.5 a
    // second.
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    long wakeups = 0;
    long long cpuNs = 0;
    for (const auto& [tid, count] : after) {
      const auto old = before[i].find(tid);
      // A thread born during the round has no before-count and counts from zero; a thread that
      // ended is missing from after, and its work in the round is not counted.
      const ThreadCount base = old == before[i].end() ? ThreadCount{} : old->second;
      wakeups += count.wakeups - base.wakeups;
      cpuNs += count.cpuNs - base.cpuNs;
    }
    // Nanoseconds become seconds of CPU per second of wall time: 40 ms of CPU over 4 s gives 0.01,
    // one percent of a core.
    out.push_back({static_cast<double>(wakeups) / seconds, static_cast<double>(cpuNs) / 1e9 / seconds});
  }
  return out;
}

Spread spread(std::vector<double> figures) {
  std::sort(figures.begin(), figures.end());
  const std::size_t n = figures.size();
  // An odd count takes the middle figure; an even count averages the middle two, so {1, 3, 5, 7}
  // gives 4.
  return {figures.front(), n % 2 == 1 ? figures[n / 2] : (figures[n / 2 - 1] + figures[n / 2]) / 2,
          figures.back()};
}

std::vector<double> figures(const std::vector<Round>& rounds, double Round::*figure) {
  std::vector<double> out;
  for (const Round& r : rounds) out.push_back(r.*figure);
  return out;
}

std::string loadAverage() {
  std::ifstream in("/proc/loadavg");
  std::string line;
  std::getline(in, line);
  return line + " (" + std::to_string(std::thread::hardware_concurrency()) + " cores)";
}

}  // namespace tolvani::bench
