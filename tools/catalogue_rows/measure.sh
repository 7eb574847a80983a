#!/usr/bin/env bash
# Measures each game kind's reference test with the solver and writes the counts into the
# catalogue source as TestGamesWon and TestGamesPlayed (rows 517 and 518).
#
#   tools/catalogue_rows/measure.sh [--deals A-B | --spread N] [--nodes N] [--seconds S] [CODE ...]
#
# Neighbouring game numbers give very similar decks, so --spread N takes N numbers at even steps
# over the whole thirteen-digit range instead of a run of neighbours.
# Only decided deals count as played: a deal the solver gave up on says nothing about the game.
# With --nodes the solver stops at a number of positions, which comes out the same on every
# machine; the time limit then only guards against a stuck search.
# Run from the project folder after a build; rebuild afterwards to compile the new figures.
set -euo pipefail
# A solver that refuses its arguments must stop the run, not count as an unknown deal.
shopt -s inherit_errexit
root=$(cd "$(dirname "$0")/../.." && pwd)
cli=${CARDWISE_CLI:-$root/build/bin/cardwise-cli}
deals=1-20
spread=0
seconds=1
nodes=100000000
codes=()
while [[ $# -gt 0 ]]; do
  case $1 in
    --deals) deals=$2; shift 2 ;;
    --spread) spread=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --nodes) nodes=$2; shift 2 ;;
    *) codes+=("$1"); shift ;;
  esac
done
[[ ${#codes[@]} -gt 0 ]] || mapfile -t codes < <("$cli" games | cut -f1)

# The same summary line as "solve --deals" gives, from single deals at even steps.
solve_spread() {
  local code=$1 won=0 lost=0 unknown=0 step=$((9999999999999 / spread)) i verdict
  for ((i = 1; i <= spread; i++)); do
    verdict=$("$cli" solve "$code" $((i * step)) --nodes "$nodes" --seconds "$seconds" | tail -n 1)
    case $verdict in
      winnable) won=$((won + 1)) ;;
      "not winnable") lost=$((lost + 1)) ;;
      *) unknown=$((unknown + 1)) ;;
    esac
  done
  echo "winnable $won, not winnable $lost, unknown $unknown"
}

for code in "${codes[@]}"; do
  if [[ $spread -gt 0 ]]; then
    summary=$(solve_spread "$code")
  else
    summary=$("$cli" solve "$code" --deals "$deals" --nodes "$nodes" --seconds "$seconds" | tail -n 1)
  fi
  won=$(sed -E 's/^winnable ([0-9]+),.*/\1/' <<<"$summary")
  lost=$(sed -E 's/.*not winnable ([0-9]+),.*/\1/' <<<"$summary")
  played=$((won + lost))
  "$root/tools/catalogue_rows/set_rows.sh" "$code" "TestGamesWon=$won" "TestGamesPlayed=$played"
  printf '%03d\t%s\t%s\t%s\n' "$((10#$code))" "$won" "$played" "$summary"
done
