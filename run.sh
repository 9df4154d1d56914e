#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game; switches go to the game.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$top/scripts/setup.sh"
exec "$top/build/bin/tsubakiya" "$@"
