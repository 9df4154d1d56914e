#!/usr/bin/env bash
# Without DISPLAY (and no platform chosen) the game prints one line saying how
# to get a display and exits 1, instead of Qt's abort.
set -u
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1" 2>&1)
status=$?
[ "$status" -eq 1 ] || { echo "exit status $status, expected 1"; exit 1; }
[ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || { echo "expected one line, got:"; echo "$out"; exit 1; }
case "$out" in *DISPLAY*) ;; *) echo "the line does not say how to set DISPLAY: $out"; exit 1 ;; esac
echo ok
