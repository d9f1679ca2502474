#!/usr/bin/env bash
# Installs the Debian packages Quorvel builds and tests with, when any is
# missing. Quiet when everything is there already.
set -euo pipefail

# desktop-file-utils, appstream and groff-base hold the validators the install
# test runs on the installed desktop entry, metainfo and manual page; xvfb,
# openbox and wmctrl the X server, window manager and its remote control the
# restored-window test runs the real window under; dbus, at-spi2-core,
# python3-pyatspi and xdotool the session bus, the accessibility bus, the
# listener and the key presses of the screen-reader test.
packages=(g++ make cmake ninja-build qt6-base-dev libx11-dev libgtest-dev fonts-dejavu-core
          desktop-file-utils appstream groff-base xvfb openbox wmctrl
          dbus at-spi2-core python3-pyatspi xdotool "$@")

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
