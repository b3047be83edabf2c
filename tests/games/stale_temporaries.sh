#!/usr/bin/env bash
# Temporary files that a game killed while saving left in the save
# directory are removed when a game next starts (and when one saves, see
# the save tests); those of a game still running, and every other file, are
# left alone.
source "$(dirname "$0")/lib.sh"
start_world
saves="$config/Murgwal 1.3/zapisy"
mkdir -p "$saves"

gone() { sleep 0 & local p=$!; wait "$p"; echo "$p"; }  # a process that has ended
head -c 85000 /dev/zero >"$saves/zapis1.mgz.tmp$(gone)"
head -c 85000 /dev/zero >"$saves/zapis2.mgz.tmp$(gone)"
head -c 100 /dev/zero >"$saves/zapis1.mgy.tmp$(gone)"
sleep 30 & alive=$!
head -c 10 /dev/zero >"$saves/zapis3.mgz.tmp$alive"
echo notatka >"$saves/notatki.txt"
echo x >"$saves/zapis9.tmp"

play <<<"W"
expect_status 0
left=$(ls "$saves" | tr '\n' ' ')
[ "$left" = "notatki.txt zapis3.mgz.tmp$alive zapis9.tmp " ] || check_fail "after the start the directory holds: $left"

kill "$alive" 2>/dev/null
finish
