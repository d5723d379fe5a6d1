#!/usr/bin/env bash
# Puts Tolvani into the desktop's application menu: writes tolvani.desktop into the user's
# applications folder (${XDG_DATA_HOME:-~/.local/share}/applications), starting the program
# of the folder given as the one argument in that folder, where it keeps its schemes.
set -euo pipefail
ordner="$(realpath -m "$1")"
daten="${XDG_DATA_HOME:-}"
# The base directory spec ignores a relative path.
[[ "$daten" == /* ]] || daten="$HOME/.local/share"
anwendungen="$daten/applications"

# A value of type string: the backslash and the control characters escaped.
string_wert() {
  local v="${1//\\/\\\\}"
  v="${v//$'\n'/\\n}"
  v="${v//$'\t'/\\t}"
  v="${v//$'\r'/\\r}"
  printf '%s' "$v"
}

# One argument of Exec: in double quotes, with ", `, $ and \ escaped and % doubled, then
# written as a string value.
exec_argument() {
  local v="${1//\\/\\\\}"
  v="${v//\"/\\\"}"
  v="${v//\`/\\\`}"
  v="${v//\$/\\\$}"
  v="${v//%/%%}"
  string_wert "\"$v\""
}

vorlage="$(<"$(dirname "$0")/tolvani.desktop.in")"
eintrag="${vorlage//@EXEC@/"$(exec_argument "$ordner/tolvani")"}"
eintrag="${eintrag//@PATH@/"$(string_wert "$ordner")"}"

mkdir -p "$anwendungen"
# Written whole, then renamed: the desktop watches the folder and never reads half an entry.
neu="$(mktemp "$anwendungen/.tolvani.desktop.XXXXXX")"
printf '%s\n' "$eintrag" >"$neu"
chmod 644 "$neu"
mv -f "$neu" "$anwendungen/tolvani.desktop"
echo "Menüeintrag: $anwendungen/tolvani.desktop"
