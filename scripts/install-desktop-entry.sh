#!/usr/bin/env bash
# Puts Tolvani into the desktop's application menu: writes tolvani.desktop into the user's
# applications folder (${XDG_DATA_HOME:-~/.local/share}/applications), starting the program
# of the folder given as the one argument in that folder, where it keeps its schemes.
#
# The folder is named once, as the entry's working directory (Path); Exec starts the program
# found there. So no folder name meets Exec's quoting and field codes: GIO looks for Exec's
# program before it turns %% into %, and refuses an entry whose program path holds a %.
set -euo pipefail
# The x keeps a newline that ends the folder name, which $(...) would drop.
folder="$(realpath -m -- "$1" && echo x)"
folder="${folder%$'\nx'}"
data_home="${XDG_DATA_HOME:-}"
# The base directory spec ignores a relative path.
[[ "$data_home" == /* ]] || data_home="$HOME/.local/share"
applications="$data_home/applications"

# An entry is UTF-8 text, and a string value holds no control character but the escaped tab,
# newline and carriage return: a folder name with another one cannot be written.
if ! iconv -f UTF-8 -t UTF-8 <<<"$folder" >/dev/null 2>&1 ||
  printf '%s' "${folder//[$'\t\n\r']/}" | LC_ALL=C grep -q '[[:cntrl:]]'; then
  echo "Kein Menüeintrag: Der Ordnername $(printf '%q' "$folder") ist kein UTF-8 oder enthält" \
    "ein Steuerzeichen, und kein Menüeintrag kann ihn nennen. Tolvani startet dort mit:" \
    "cd $(printf '%q' "$folder") && ./tolvani" >&2
  exit 1
fi

# A value of type string: the backslash and the control characters escaped, and a space at
# its end, which a reader that trims its lines would lose.
string_value() {
  local v="${1//\\/\\\\}"
  v="${v//$'\n'/\\n}"
  v="${v//$'\t'/\\t}"
  v="${v//$'\r'/\\r}"
  [[ "$v" != *' ' ]] || v="${v% }\\s"
  printf '%s' "$v"
}

template="$(<"$(dirname "$0")/tolvani.desktop.in")"
entry="${template//@PATH@/"$(string_value "$folder")"}"

mkdir -p "$applications"
# Written whole, then renamed: the desktop watches the folder and never reads half an entry.
temp="$(mktemp "$applications/.tolvani.desktop.XXXXXX")"
printf '%s\n' "$entry" >"$temp"
chmod 644 "$temp"
mv -f "$temp" "$applications/tolvani.desktop"
echo "Menüeintrag: $applications/tolvani.desktop"
