#!/usr/bin/env bash
# Runs a command on a private Xvfb display, so that tests which inject keys and
# mouse events never touch the desktop they are started from; ctest starts each
# end-to-end test through it, so each has a server of its own. The server picks a
# free display number itself and writes it to a pipe (-displayfd), so runs started
# together never share one. -noreset keeps the server up while the command runs
# (it would reset when its last client leaves).
set -euo pipefail
fifo="$(mktemp -u /tmp/tolvani-xvfb.XXXXXX)"
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; rm -f "$fifo"' EXIT
display=""
read -r -t 20 display <"$fifo" || true
[ -n "$display" ] || { echo "Xvfb did not start" >&2; exit 1; }
DISPLAY=":$display" "$@"
