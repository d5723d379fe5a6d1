#!/usr/bin/env bash
# Installs what Tolvani needs, builds it, installs it into one folder, puts it into the
# desktop's application menu and starts it there. The folder holds the program, the help
# page and the default picture, and keeps the scheme database, the pictures and
# Gamepad.xml, so schemes survive a rebuild; the menu entry starts the program in it.
# The folder: the first argument, else $TOLVANI_HOME, else ~/.local/share/tolvani.
# The program needs an X display: without one (a headless machine, SSH without X
# forwarding) the build and the install still happen, and one line says so.
set -euo pipefail
folder="$(realpath -m "${1:-${TOLVANI_HOME:-$HOME/.local/share/tolvani}}")"
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh tolvani
cmake --install build --prefix "$folder"
# A folder whose name no menu entry can hold gets none, and the script says why; the program
# starts there all the same.
scripts/install-desktop-entry.sh "$folder" || true
# $DISPLAY set and answering: setxkbmap, which install-deps.sh brings, is the smallest X
# client at hand, and fails when it cannot reach the display.
if [ -z "${DISPLAY:-}" ] || ! setxkbmap -query >/dev/null 2>&1; then
  echo "Keine X-Anzeige erreichbar (DISPLAY=\"${DISPLAY:-}\"): Tolvani ist in $folder installiert;" \
    "starten Sie es in einer X11-Desktopsitzung aus dem Anwendungsmenü (Tolvani) oder mit:" \
    "cd $(printf '%q' "$folder") && ./tolvani"
  exit 0
fi
# The program keeps its database and pictures in the folder it is started in.
cd "$folder"
exec ./tolvani
