#!/usr/bin/env bash
# Every winning line the solver prints is accepted by play and ends "won", for a table of games.
set -u
cli=$1
failures=0
while read -r code number nodes; do
  solved=$("$cli" solve "$code" "$number" --line --seconds 20 ${nodes:+--nodes "$nodes"})
  verdict=$(echo "$solved" | head -n 1)
  if [[ "$verdict" != "winnable" ]]; then
    echo "FAIL: game $number of $code is \"$verdict\", expected winnable"
    failures=$((failures + 1))
    continue
  fi
  result=$(echo "$solved" | tail -n +2 | "$cli" play "$code" "$number" | tail -n 1)
  [[ "$result" == "won" ]] || { echo "FAIL: the line for game $number of $code ends \"$result\""; failures=$((failures + 1)); }
done <<'GAMES'
0 3
1 1
1 4
11 3
30 4
285 3
14 1307
0 25 30000
129 1000
GAMES
# A range of deals: a line per deal, then the counts; with --stats the positions of each deal and
# their total, which must agree.
range=$("$cli" solve 1 --deals 1-3 --stats --nodes 50000)
per_deal=$(echo "$range" | head -n 3 | awk '{ sum += $NF } END { print sum }')
total=$(echo "$range" | tail -n 1 | sed -E 's/.*ms, ([0-9]+) positions$/\1/')
[[ $(echo "$range" | wc -l) -eq 4 && "$per_deal" == "$total" && "$total" -gt 0 ]] ||
  { echo "FAIL: solve --deals --stats printed:"; echo "$range"; failures=$((failures + 1)); }
echo "$range" | tail -n 1 | grep -q '^winnable 3, not winnable 0, unknown 0, total' ||
  { echo "FAIL: FreeCell deals 1-3 are not all winnable"; failures=$((failures + 1)); }
# Deals solved at once come out as one at a time would give them, in deal order.
without_times() { sed -E 's/ [0-9]+ ([0-9]+)$/ \1/; s/, total [0-9]+ ms//'; }
one=$("$cli" solve 1 --deals 1-6 --stats --nodes 50000 --jobs 1 | without_times)
three=$("$cli" solve 1 --deals 1-6 --stats --nodes 50000 --seconds 20 --jobs 3 | without_times)
[[ "$one" == "$three" && $(echo "$three" | wc -l) -eq 7 ]] ||
  { echo "FAIL: --jobs 3 gave:"; echo "$three"; echo "one at a time:"; echo "$one"; failures=$((failures + 1)); }
# A game whose columns never build may not send its Aces and Twos home at once: All in a Row's
# first deals each have a winning line, so none may be called lost.
rows=$("$cli" solve 124 --deals 1-3 --nodes 20000 | tail -n 1)
echo "$rows" | grep -q 'not winnable 0,' || { echo "FAIL: All in a Row deals 1-3: $rows"; failures=$((failures + 1)); }
# The help says what the solver knows that a player does not.
"$cli" help | grep -q 'face-down cards' || { echo "FAIL: help does not say the solver sees face-down cards"; failures=$((failures + 1)); }
[[ $failures -eq 0 ]]
