#!/usr/bin/env bash
# Compares what two builds write: the compiled demo world, and the saves a
# scripted game writes in virtual time (a new character saved, and that save
# loaded and saved again by each build). Used when a change must leave the
# game's files byte for byte as they were:
#
#   bash bench/same_output.sh OLD_BUILD NEW_BUILD
#
# Exit status 0 when everything is the same; the differing files otherwise.
set -u
old=$(cd "$1" && pwd)
new=$(cd "$2" && pwd)
tmp=$(mktemp -d)
[ -n "${KEEP:-}" ] && echo "kept in $tmp"
[ -n "${KEEP:-}" ] || trap 'rm -rf "$tmp"' EXIT
differ=0

for dir in dat area gad skr quest txt; do
  if ! diff -r "$old/game/$dir" "$new/game/$dir" >/dev/null; then
    echo "differ: game/$dir"
    differ=1
  fi
done

# play BUILD NAME [ARGS...] < keys: a game of BUILD in its own world and
# configuration; a save given in $tmp/seed.mgz is put in place first.
play() {
  local build=$1 name=$2
  shift 2
  local work="$tmp/$name/work" config="$tmp/$name/config"
  mkdir -p "$work" "$config/Murgwal 1.3/zapisy"
  for dir in dat area gad skr quest txt; do cp -r "$build/game/$dir" "$work/"; done
  if [ -f "$tmp/seed.mgz" ]; then
    cp "$tmp/seed.mgz" "$config/Murgwal 1.3/zapisy/zapis1.mgz"
    cp "$tmp/seed.mgy" "$config/Murgwal 1.3/zapisy/zapis1.mgy"
  fi
  (cd "$work" && MURGWAL_VIRTUAL_TIME=1 XDG_CONFIG_HOME="$config" timeout 60 "$build/game/murgwal" "$@") \
    >"$tmp/$name/transcript" 2>&1
}
save_of() { echo "$tmp/$1/config/Murgwal 1.3/zapisy/zapis1.mgz"; }
same() {
  if ! cmp -s "$(save_of "$1")" "$(save_of "$2")"; then
    echo "differ: the save of $3"
    differ=1
  fi
}

new_game=$'N\nJan\nczlowiek\nwojownik\nm\n\033'
keys="${new_game}dziennik Kupic miecz
n
w
czas
zapisz
qqw
"
play "$old" old-new /cp3 <<<"$keys"
play "$new" new-new /cp3 <<<"$keys"
same old-new new-new "a new character"

# The old build's save, loaded and saved again by each build.
cp "$(save_of old-new)" "$tmp/seed.mgz"
cp "$tmp/old-new/config/Murgwal 1.3/zapisy/zapis1.mgy" "$tmp/seed.mgy"
keys=$'e\nzapisz\nqqw\n'
play "$old" old-load /cp3 /zaladuj Jan <<<"$keys"
play "$new" new-load /cp3 /zaladuj Jan <<<"$keys"
same old-load new-load "the old save loaded"
cmp -s "$(save_of old-load)" "$tmp/seed.mgz" && { echo "the loaded game was not saved again"; differ=1; }

[ "$differ" -eq 0 ] && echo "the same world and saves"
exit "$differ"
