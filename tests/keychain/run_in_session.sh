#!/usr/bin/env bash
# run_in_session.sh keyring|no-bus EXECUTABLE TESTCLASS
#   keyring: a private D-Bus session with gnome-keyring's secret service, unlocked with a
#            throw-away password, so the real keychain code runs without touching the user's own.
#   no-bus:  no session bus at all, as on a machine without a keychain.
set -euo pipefail
mode="$1" exe="$2" class="$3"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/run"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# The tests look through this folder for any copy of the secret outside the keychain.
export POS_KEYCHAIN_HOME="$HOME"

case "$mode" in
keyring)
    unset DBUS_SESSION_BUS_ADDRESS
    timeout --kill-after=10 120 dbus-run-session -- bash -c '
        set -euo pipefail
        eval "$(printf "%s" "throw-away-unlock" |
                gnome-keyring-daemon --unlock --components=secrets)"
        exec "$0" --class "$1"' "$exe" "$class"
    ;;
no-bus)
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$scratch/no-bus"
    timeout --kill-after=10 60 "$exe" --class "$class"
    ;;
*)
    echo "usage: $0 keyring|no-bus EXECUTABLE TESTCLASS" >&2
    exit 2
    ;;
esac
