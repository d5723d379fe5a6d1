#!/usr/bin/env bash
# Configures and builds into build/ (Ninja, release with debug info). Arguments name
# the targets to build; without any, everything is built.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel ${1:+--target "$@"}
