#!/usr/bin/env bash
# Recorded winning games (won/<code>-<number>.moves) still end "won" when played through play.
set -u
cli=$1
failures=0
for file in won/*.moves; do
  name=$(basename "$file" .moves)
  code=${name%-*}
  number=${name#*-}
  result=$("$cli" play "$code" "$number" "$file" | tail -n 1)
  if [[ "$result" != "won" ]]; then
    echo "FAIL: game $number of $code ends \"$result\""
    failures=$((failures + 1))
  fi
done
# Spider: a finished suit leaves the tableau in one move from its King, and no single card goes
# home. Just before the first suit leaves in the recorded game, that King is the only card with a
# foundation move.
file=won/129-1000.moves
first=$(grep -n ' Dest' "$file" | head -n 1 | cut -d: -f1)
king=$(sed -n "${first}p" "$file" | cut -d' ' -f1)
before=$(mktemp)
head -n $((first - 1)) "$file" >"$before"
home=$("$cli" moves 129 1000 "$before" | grep ' Dest' | cut -d' ' -f1 | sort -u)
rm -f "$before"
if [[ "$home" != "$king" || $((king % 13)) -ne 0 || $(grep -c ' Dest' "$file") -ne 8 ]]; then
  echo "FAIL: Spider's suits do not leave whole from their Kings (first $king, home moves: $home)"
  failures=$((failures + 1))
fi
[[ -z "$("$cli" moves 18 1 | grep ' Dest')" ]] ||
  { echo "FAIL: a card may go to a Spider foundation at the opening"; failures=$((failures + 1)); }
# Golf: nothing goes on a King, so with one dealt to the foundation only the stock may be pressed.
[[ "$("$cli" moves 207 5655366007)" == "0 Mazzo" ]] ||
  { echo "FAIL: a card may go on a King in Golf"; failures=$((failures + 1)); }
# A move the rules refuse stops play with the line's number.
err=$(printf '0 Mazzo\n40 Dest01\n' | "$cli" play 0 1 2>&1 >/dev/null)
if [[ $? -eq 0 || "$err" != *"line 2"* ]]; then
  echo "FAIL: an illegal move is not refused with its line number ($err)"
  failures=$((failures + 1))
fi
# Pairing: a covered card cannot be selected, and undo takes a discarded pair back to its piles.
err=$(printf '35 Select\n40 Select\n' | "$cli" play 8 1 2>&1 >/dev/null)
if [[ $? -eq 0 || "$err" != *"line 2"* ]]; then
  echo "FAIL: a covered card is selected in Fourteen Out ($err)"
  failures=$((failures + 1))
fi
[[ "$(printf '35 Select\n44 Select\nundo\n' | "$cli" play 8 1)" == "$("$cli" deal 8 1)"$'\nin progress' ]] ||
  { echo "FAIL: undo does not bring a discarded pair back"; failures=$((failures + 1)); }
# A selection begun in another order than the solver's own binds no one: the verdict stays the deal's.
[[ "$(printf '44 Select\n' | "$cli" solve 8 1 --seconds 20)" == "$("$cli" solve 8 1 --seconds 20)" ]] ||
  { echo "FAIL: a card selected first changes the solver's verdict"; failures=$((failures + 1)); }
# Undo and redo lines: playing a move, undoing it and redoing it ends where the move ended.
[[ "$(printf '1 Dest01\nundo\nredo\n' | "$cli" play 0 1)" == "$(printf '1 Dest01\n' | "$cli" play 0 1)" ]] ||
  { echo "FAIL: undo then redo does not return to the same table"; failures=$((failures + 1)); }
[[ "$(printf '1 Dest01\nundo\n' | "$cli" play 0 1)" == "$(printf '' | "$cli" play 0 1)" ]] ||
  { echo "FAIL: undo does not return to the opening"; failures=$((failures + 1)); }
[[ $failures -eq 0 ]]
