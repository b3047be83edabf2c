#!/usr/bin/env bash
# A player keeps a journal, asks the time and the help book, thinks better
# of quitting once and then quits: the notes land in the journal file, the
# listing numbers them, a deleted note is gone, "2" keeps the game going,
# "1" shows the farewell and the credits and ends the game with exit code 0.
# A second game whose input runs out at the prompt ends with exit code 0 too.
#
#   bash journal_quit.sh <murgwal> <game-dir> <tools-dir>
set -uo pipefail

murgwal=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
game=$2
fail=0
problem() {
  echo "FAIL: $*" >&2
  fail=1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for dir in dat area gad skr quest txt; do
  [ -d "$game/$dir" ] && cp -r "$game/$dir" "$work/"
done
mkdir -p "$work/config"

play() {
  (cd "$work" && printf "$1" | MURGWAL_VIRTUAL_TIME=1 XDG_CONFIG_HOME="$work/config" \
    timeout 60 "$murgwal" /cp3 2>&1)
}

# A new elf warrior; Esc cuts the opening narration short.
new_game='n\nAla\nelf\nwoj\nk\n\033'

out=$(play "${new_game}czas\ndziennik Kupic miecz\ndziennik + Spotkac kupca\ndziennik Trzecia notatka\ndziennik - 2\ndziennik\npomoc walka\nwyjdz\n2\nczas\nwyjdz\n1\n")
code=$?
echo "$out" >"$work/transcript"
[ $code -eq 0 ] || problem "quitting ended with exit code $code"
for want in "Jest w okolicach godziny" "Mamy dzien" "1: Kupic miecz" "2: Trzecia notatka" \
  "Magiczna ksiega otwiera sie nagle przed toba." "Czy na pewno chcesz wyjsc?" \
  "Do zobaczenia, wedrowcze!"; do
  grep -qF -- "$want" <<<"$out" || problem "the game does not show: $want"
done
grep -qF ": Spotkac kupca" <<<"$out" && problem "the deleted note is still listed"
[ "$(grep -c 'Czy na pewno chcesz wyjsc?' <<<"$out")" -eq 2 ] || problem "the quit question is not asked twice"
# The journal of a saved game stands beside its save.
journal=$(cat "$work/config/Murgwal 1.3/zapisy/zapis1.mgy" 2>/dev/null)
[ "$journal" = $'Kupic miecz\nTrzecia notatka' ] || problem "the journal holds: $journal"
# The credits stop at the first key (the end of piped input counts as one),
# and nothing of the game follows them: no prompt after the farewell.
after=$(sed -n '/Do zobaczenia, wedrowcze!/,$p' <<<"$out")
grep -qF "exp>" <<<"$after" && problem "the game went on after the farewell"

# Input that runs out at the prompt ends the game cleanly.
out=$(play "${new_game}czas\n")
code=$?
[ $code -eq 0 ] || problem "end of input ended with exit code $code"
grep -qF "Mamy dzien" <<<"$out" || problem "the second game does not reach the prompt"

if [ $fail -ne 0 ]; then
  echo "--- transcript of the first game:" >&2
  cat "$work/transcript" >&2
fi
exit $fail
