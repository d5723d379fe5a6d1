#!/usr/bin/env bash
# Installs what Tolvani needs, builds it, installs it into one folder and starts it
# there. The folder holds the program, the help page and the default picture, and
# keeps the scheme database and Gamepad.xml, so schemes survive a rebuild.
# The folder: the first argument, else $TOLVANI_HOME, else ~/.local/share/tolvani.
set -euo pipefail
ordner="$(realpath -m "${1:-${TOLVANI_HOME:-$HOME/.local/share/tolvani}}")"
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh tolvani
cmake --install build --prefix "$ordner"
# The program keeps its database and pictures in the current directory.
cd "$ordner"
exec ./tolvani
