#!/usr/bin/env bash
# Builds Tolvani and runs every test; the end-to-end tests run on a private Xvfb display.
set -euo pipefail
cd "$(dirname "$0")"
scripts/build.sh
scripts/with-xvfb.sh ctest --test-dir build --output-on-failure --parallel "$(nproc)"
