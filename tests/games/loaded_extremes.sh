#!/usr/bin/env bash
# A save whose counters stand at the end of their range (hand-edited, or
# damaged) loads and plays on without overflowing them: experience, hunger,
# thirst and air stay at the end after the developer word "br1" and after
# commands that let time pass, and the level climbs no further than its field
# holds.
source "$(dirname "$0")/lib.sh"
start_world
save="$config/Murgwal 1.3/zapisy/zapis1.mgz"

play < <(printf 'N\nJan\nczlowiek\nwojownik\nm\n\033zapisz\nqqw\n')
expect "Gra została zapisana."

long() { od -An -td4 -j"$1" -N4 "$save" | tr -d ' '; }
# EXPE, LICZG, LICZS and LICZT of the player record.
for at in 226 234 238 246; do
  printf '\xff\xff\xff\x7f' | dd of="$save" bs=1 seek="$at" conv=notrunc 2>/dev/null
done

play < <(printf 'Z1\nbr1\nczas\nn\ns\nzapisz\nqqw\n')
expect_status 0
expect "Gra została zapisana."
# So much experience takes the first command's level test up to the last
# level there is, 255, and no further. The prompt shows what is left to the
# next level (cut to its width): past the top, and the same ever after.
expect "Zdobywasz 255 poziom!"
expect_not "Zdobywasz 256 poziom!"
expect_not "Zdobywasz 0 poziom!"
[ "$(od -An -tu1 -j310 -N1 "$save" | tr -d ' ')" = 255 ] || check_fail "level not 255"
[ "$(grep -o -- ' -21233764exp>' <<<"$out" | wc -l)" -ge 5 ] || check_fail "experience left changed"
expect_not " 21233764exp>"
[ "$(long 226)" = 2147483647 ] || check_fail "experience $(long 226)"
[ "$(long 234)" = 2147483647 ] || check_fail "hunger $(long 234)"
[ "$(long 238)" = 2147483647 ] || check_fail "thirst $(long 238)"
[ "$(long 246)" -gt 0 ] || check_fail "air $(long 246)"
finish
