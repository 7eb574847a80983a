#!/usr/bin/env bash
# The scoring squares play by ordinary moves: each turned card goes to the next empty place. A full
# square ends the game, and below its score to win the game is lost.
set -u
cli=$1
failures=0
check() { # code, places
  local code=$1 places=$2 table waste stock moves result
  table=$("$cli" deal "$code" 1)
  waste=$(sed -n 's/^Mazzo_Vis \([0-9]\{3\}\).*/\1/p' <<<"$table")
  stock=$(sed -n 's/^Mazzo //p' <<<"$table" | tr ' ' '\n' | cut -c1-3 | tac)
  moves=$(printf '%s\n' "$waste" $stock | head -n "$places" | awk '{ printf "%d Fila%02d\n0 Mazzo\n", $1, NR }')
  result=$(head -n $((2 * places - 1)) <<<"$moves" | "$cli" play "$code" 1 | tail -n 1)
  if [[ "$result" != "lost" ]]; then
    echo "FAIL: game 1 of $code filled in turn ends \"$result\", not \"lost\""
    failures=$((failures + 1))
  fi
  result=$(head -n $((2 * places - 3)) <<<"$moves" | "$cli" play "$code" 1 | tail -n 1)
  if [[ "$result" != "in progress" ]]; then
    echo "FAIL: game 1 of $code with a place left ends \"$result\""
    failures=$((failures + 1))
  fi
}
check 263 25
check 264 16
exit $((failures > 0))
