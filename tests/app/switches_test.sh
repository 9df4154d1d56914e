#!/usr/bin/env bash
# --help and --version answer without a display; unknown switches exit 2.
set -u
game=$1
fail() { echo "$*"; exit 1; }
env -u DISPLAY "$game" --help | grep -q -- '--watch' || fail "--help does not describe --watch"
env -u DISPLAY "$game" --version | grep -q '^tsubakiya Ver\.2\.03$' || fail "--version"
env -u DISPLAY "$game" --frobnicate >/dev/null 2>&1; [ $? -eq 2 ] || fail "an unknown switch must exit 2"
env -u DISPLAY "$game" --games 3 >/dev/null 2>&1; [ $? -eq 2 ] || fail "--games without --watch must exit 2"
env -u DISPLAY "$game" --watch --games x >/dev/null 2>&1; [ $? -eq 2 ] || fail "a malformed --games must exit 2"
echo ok
