#!/usr/bin/env bash
# A long run of simulated games, each under its own random rules (every rule
# and local yaku drawn from the game's seed), with the table invariants
# checked after every step. Not part of CI.
#   scripts/soak.sh [games, default 100000] [first seed, default 1]
# Runs one simulator (of one thread) per core on its share of the seeds. A violation or a
# game that does not end is printed with its seed: tsubakiya-sim --games 1
# --seed <seed> --random-rules replays it.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
games="${1:-100000}"
first="${2:-1}"
[[ "$games" =~ ^[0-9]+$ && "$first" =~ ^[0-9]+$ && "$games" -gt 0 ]] || { echo "usage: scripts/soak.sh [games] [first seed]" >&2; exit 2; }
"$top/scripts/setup.sh" >/dev/null
sim="$top/build/bin/tsubakiya-sim"
jobs="$(nproc 2>/dev/null || echo 2)"
batch=1000  # a stop ends only its own batch
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

start=$(date +%s)
seed=$first
end=$((first + games))
batches=()
while [ "$seed" -lt "$end" ]; do
  n=$((end - seed < batch ? end - seed : batch))
  batches+=("$seed:$n")
  seed=$((seed + n))
done
printf '%s\n' "${batches[@]}" | xargs -P "$jobs" -I{} sh -c '
  s=${1%%:*}; n=${1##*:}
  "$2" --games "$n" --seed "$s" --random-rules --jobs 1 >"$3/$s.json" 2>"$3/$s.err" || true
' _ {} "$sim" "$out"

played=0
violations=0
stops=0
for f in "$out"/*.json; do
  s="$(basename "$f" .json)"
  g="$(sed -n 's/.*"games":\([0-9]*\).*/\1/p' "$f")"
  played=$((played + ${g:-0}))
  if grep -q '"violation"' "$f"; then violations=$((violations + 1)); sed -n 's/.*"violation":"\([^"]*\)".*/violation: \1/p' "$f"; fi
  if grep -q '"stopped"' "$f"; then stops=$((stops + 1)); sed -n 's/.*"stopped":"\([^"]*\)".*/stopped: \1/p' "$f"; fi
  [ -s "$f" ] || { stops=$((stops + 1)); echo "batch from seed $s printed nothing:"; cat "$out/$s.err"; }
done
elapsed=$(( $(date +%s) - start ))
echo "soak: $played of $games games in ${elapsed} s, $violations invariant violations, $stops games that did not end"
[ "$violations" -eq 0 ] && [ "$stops" -eq 0 ] && [ "$played" -eq "$games" ]
