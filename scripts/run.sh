#!/usr/bin/env bash
# Installs what Tolvani needs, builds it, installs it into one folder and starts it
# there. The folder holds the program, the help page and the default picture, and
# keeps the scheme database and Gamepad.xml, so schemes survive a rebuild.
# The folder: the first argument, else $TOLVANI_HOME, else ~/.local/share/tolvani.
# The program needs an X display: without one (a headless machine, SSH without X
# forwarding) the build and the install still happen, and one line says so.
set -euo pipefail
ordner="$(realpath -m "${1:-${TOLVANI_HOME:-$HOME/.local/share/tolvani}}")"
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh tolvani
cmake --install build --prefix "$ordner"
# $DISPLAY set and answering: setxkbmap, which install-deps.sh brings, is the smallest X
# client at hand, and fails when it cannot reach the display.
if [ -z "${DISPLAY:-}" ] || ! setxkbmap -query >/dev/null 2>&1; then
  echo "Keine X-Anzeige erreichbar (DISPLAY=\"${DISPLAY:-}\"): Tolvani ist in $ordner installiert;" \
    "starten Sie es in einer X11-Desktopsitzung mit: cd $ordner && ./tolvani"
  exit 0
fi
# The program keeps its database and pictures in the current directory.
cd "$ordner"
exec ./tolvani
