#!/usr/bin/env bash
# Builds Tolvani and runs every test side by side; each end-to-end test runs on a private
# Xvfb display of its own, and no test reaches the display this is started from. A run
# in which no test ran fails.
set -euo pipefail
cd "$(dirname "$0")"
scripts/build.sh
env -u DISPLAY ctest --test-dir build --output-on-failure --no-tests=error --parallel "$(nproc)"
