#pragma once
// What processes cost, from outside, by the scheduler's counts of all their threads:
// wake-ups a second (voluntary context switches) and CPU by the scheduler's clock, a share
// of one core, over rounds of a given length; and the spread of figures over rounds.

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace tolvani::bench {

struct Round {
  double wakeupsPerSecond = 0;
  double cpuShare = 0;  // of one core
};

// One round of each process, all over the same time: they settle, then are watched for
// length.
std::vector<Round> measure(const std::vector<pid_t>& processes, std::chrono::milliseconds length);

struct Spread {
  double min = 0;
  double median = 0;
  double max = 0;
};
Spread spread(std::vector<double> figures);

// One figure of each round.
std::vector<double> figures(const std::vector<Round>& rounds, double Round::*figure);

// /proc/loadavg and the number of cores.
std::string loadAverage();

}  // namespace tolvani::bench
