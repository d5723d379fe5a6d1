#!/usr/bin/env bash
# Takes a picture of each of Tolvani's windows: builds the program and the picture taker,
# which installs the program into a fresh folder, starts it with a test pad on a private
# Xvfb display and works through its windows. The PNGs go into the folder given as the
# first argument, else build/screenshots.
set -euo pipefail
folder="$(realpath -m "${1:-$(dirname "$0")/../build/screenshots}")"
cd "$(dirname "$0")/.."
scripts/build.sh tolvani_screenshots e2e_tests
scripts/with-xvfb.sh build/tests/tolvani_screenshots "$folder"
# No window opens the scheme database dialog: its view test pictures it. The boxes about a file
# that cannot be written come from their tests, which make it so (a full disk needs root).
TOLVANI_PICTURES="$folder" scripts/with-xvfb.sh build/tests/e2e_tests \
  --gtest_filter='SchemeDatabaseDialogViewTest.ClicksTicksAndPicksReachTheFormAndTheViewShowsItsMode:FileFault*' \
  >/dev/null
for picture in scheme_database_dialog read_only_database full_disk_axis_file full_disk_database; do
  [ ! -e "$folder/$picture.png" ] || echo "$folder/$picture.png"
done
