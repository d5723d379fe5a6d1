#!/usr/bin/env bash
# Installs what building, testing and running Tolvani needs (Debian 12 packages).
set -euo pipefail
SUDO=""
if [ "$(id -u)" != 0 ]; then SUDO=sudo; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
# xdg-utils opens the help page; desktop-file-utils and libglib2.0-bin let the tests check
# the application menu's entry and launch it as a desktop does; xset and xdotool are the
# desktop and another program changing and using the key repeat in the tests; exfatprogs and
# exfat-fuse give the tests a folder on exFAT, where hard links are refused.
$SUDO apt-get install -y --no-install-recommends \
  cmake ninja-build g++ pkg-config \
  qt6-base-dev qt6-translations-l10n libsdl2-dev libpugixml-dev libsqlite3-dev libxtst-dev \
  libx11-dev libxrandr-dev libxi-dev xdg-utils \
  libgtest-dev libgmock-dev libbenchmark-dev \
  xvfb xauth x11-xkb-utils x11-xserver-utils xdotool desktop-file-utils libglib2.0-bin \
  exfatprogs exfat-fuse
