#!/usr/bin/env bash
# Configures and builds into build/ (Ninja, release with debug info), the tests and the
# benchmarks with the program, also where build/ was configured without them. Arguments
# name the targets to build; without any, everything is built.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVANI_BUILD_TESTS=ON \
  -DTOLVANI_BUILD_BENCHMARKS=ON
cmake --build build --parallel ${1:+--target "$@"}
