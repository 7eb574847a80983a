#!/usr/bin/env bash
# The solver against KDE KPatience's on the same machine: FreeCell deals 1-100 and Klondike deals
# 1-30. Ours runs twice, one deal at a time and with a deal on every processor at once (`--jobs`);
# KPatience solves one deal at a time. Prints per game the verdict counts, the wall time and the
# deals per second (KPatience only when /usr/games/kpat is installed; its deal numbers shuffle
# other deals, so only the counts and rates compare).
#
#   bench/solver.sh [path/to/cardwise-cli] [FreeCell seconds per deal] [Klondike seconds per deal]
#
# Klondike's deals that are neither won nor proven lost quickly take whatever limit they are given:
# its default is about the least at which our unknown verdicts are no more than KPatience's here.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cli=${1:-$root/build/bin/cardwise-cli}
freecell_seconds=${2:-2}
klondike_seconds=${3:-0.4}
[[ -x "$cli" ]] || { echo "no cardwise-cli at $cli (build it first)" >&2; exit 1; }
kpat=/usr/games/kpat
processors=$(nproc)

rate() { awk -v deals="$1" -v ms="$2" 'BEGIN { printf "%.1f deals/s", deals * 1000 / (ms > 0 ? ms : 1) }'; }

now_ms() { date +%s%3N; }

ours() { # name, code, first, last, seconds, jobs
  local start summary elapsed
  start=$(now_ms)
  summary=$("$cli" solve "$2" --deals "$3-$4" --seconds "$5" --jobs "$6" | tail -n 1)
  elapsed=$(($(now_ms) - start))
  printf '%-9s cardwise  %2d job(s)  %s; %d ms, %s\n' "$1" "$6" "${summary%, total*}" "$elapsed" \
    "$(rate $(($4 - $3 + 1)) "$elapsed")"
}

run() { # name, our code, kpat's code, first, last, seconds
  local name=$1 first=$4 last=$5 deals=$(($5 - $4 + 1))
  ours "$name" "$2" "$first" "$last" "$6" 1
  [[ $processors -gt 1 ]] && ours "$name" "$2" "$first" "$last" "$6" "$processors"
  if [[ -x $kpat ]]; then
    local out start elapsed
    start=$(now_ms)
    out=$(QT_QPA_PLATFORM=offscreen "$kpat" --solve "$3" --start "$first" --end "$last" 2>/dev/null || true)
    elapsed=$(($(now_ms) - start))
    printf '%-9s KPatience  1 job     won %d, lost %d, unknown %d; %d ms, %s\n' "$name" \
      "$(grep -c ' won' <<<"$out")" "$(grep -c ' lost' <<<"$out")" "$(grep -c ' unknown' <<<"$out")" \
      "$elapsed" "$(rate "$deals" "$elapsed")"
  fi
}

run FreeCell 1 3 1 100 "$freecell_seconds"
run Klondike 0 0 1 30 "$klondike_seconds"
