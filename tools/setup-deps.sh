#!/usr/bin/env bash
# Installs the Debian packages Quorvel builds and tests with, when any is
# missing. Quiet when everything is there already.
set -euo pipefail

# desktop-file-utils, appstream and groff-base hold the validators the install
# test runs on the installed desktop entry, metainfo and manual page; xvfb,
# openbox and wmctrl the X server, window manager and its remote control the
# restored-window test runs the real window under; dbus, at-spi2-core,
# python3-pyatspi and xdotool the session bus, the accessibility bus, the
# listener and the key presses of the screen-reader test; orca and
# speech-dispatcher the screen reader itself and the speech server whose
# generic module writes down what it says.
packages=(g++ make cmake ninja-build qt6-base-dev libx11-dev libgtest-dev fonts-dejavu-core
          desktop-file-utils appstream groff-base xvfb openbox wmctrl
          dbus at-spi2-core python3-pyatspi xdotool orca speech-dispatcher "$@")

# A package whose triggers have yet to run (another install left them for
# later) is unpacked and configured: it is there to build with.
installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null |
        grep -Eq '^install ok (installed|triggers-pending|triggers-awaited)$'
}

missing=()
for p in "${packages[@]}"; do
    installed "$p" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)

# Another program (an unattended upgrade, a software centre) may hold the
# package manager's lock for a while: wait for it, saying so, rather than
# fail. A command refused for a lock (dpkg's, or the package lists') is
# tried again every few seconds.
lock_wait=300
apt() {
    local waited=0 said=false log
    log=$(mktemp)
    while true; do
        if "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "$@" 2>"$log"; then
            rm -f "$log"
            return 0
        fi
        if ! grep -q 'Could not get lock' "$log" || [ "$waited" -ge "$lock_wait" ]; then
            cat "$log" >&2
            rm -f "$log"
            return 1
        fi
        if ! $said; then
            echo "Waiting for another program to release the package manager's lock (up to $((lock_wait / 60)) minutes):" >&2
            grep -m1 'Could not get lock' "$log" | sed 's/^E: /  /' >&2
            said=true
        fi
        sleep 5
        waited=$((waited + 5))
    done
}

echo "Installing: ${missing[*]}"
apt update -qq
apt install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
