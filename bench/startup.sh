#!/usr/bin/env bash
# Start-up of the game window: milliseconds from the start of main() to the first paint of the dealt
# game, and the peak memory of the process, over several runs. The first run is a first start (no
# settings, no data folder yet); the others start with the settings it left.
#
#   bench/startup.sh [path/to/cardwise] [runs]
#
# Runs on an off-screen 1600 x 1000 screen unless QT_QPA_PLATFORM says otherwise. Goals: below
# 150 ms and below 80 MB.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
binary=${1:-$root/build/bin/cardwise}
runs=${2:-10}
((runs >= 2)) || runs=2
[[ -x "$binary" ]] || { echo "no game binary at $binary (build it first)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# A screen wide enough that no game kind needs smaller cards (which would stop for its advice box).
cat >"$work/screen.json" <<'SCREEN'
{ "screens": [ { "name": "bench", "x": 0, "y": 0, "width": 1600, "height": 1000, "logicalDpi": 96, "dpr": 1 } ] }
SCREEN
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen:configfile=$work/screen.json}
export CARDWISE_MEASURE_START=1

times=()
peaks=()
for ((i = 1; i <= runs; i++)); do
  /usr/bin/time -f "%M" -o "$work/peak" "$binary" >"$work/out" 2>"$work/err" || {
    cat "$work/err" >&2
    exit 1
  }
  ms=$(awk '/^first-table-ms/ {print $2}' "$work/out")
  [[ -n "$ms" ]] || { echo "the game did not report its first table" >&2; cat "$work/err" >&2; exit 1; }
  times+=("$ms")
  peaks+=("$(tail -1 "$work/peak")")
  [[ $i -eq 1 ]] && first=$ms
done

sorted=$(printf '%s\n' "${times[@]:1}" | sort -n)
count=$(printf '%s\n' "$sorted" | grep -c .)
median=$(printf '%s\n' "$sorted" | sed -n "$(((count + 1) / 2))p")
best=$(printf '%s\n' "$sorted" | head -1)
peak_kb=$(printf '%s\n' "${peaks[@]}" | sort -n | tail -1)
printf 'first start:          %s ms\n' "$first"
printf 'later starts:         median %s ms, best %s ms (%d runs)\n' "$median" "$best" "$count"
printf 'peak memory:          %s MB\n' "$((peak_kb / 1024))"
