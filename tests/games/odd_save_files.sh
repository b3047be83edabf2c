#!/usr/bin/env bash
# Files of the save directory that are no saves: a named pipe and a link to
# an endless device are passed over by the chooser as damaged saves, never
# waited on or read without end; the real save beside them loads.
source "$(dirname "$0")/lib.sh"
start_world
saves="$config/Murgwal 1.3/zapisy"

play < <(printf 'N\nJan\nczlowiek\nwojownik\nm\n\033zapisz\nqqw\n')
expect "Gra została zapisana."
mv "$saves/zapis1.mgz" "$saves/zapis3.mgz"
mkfifo "$saves/zapis1.mgz"
ln -s /dev/zero "$saves/zapis2.mgz"

# Virtual memory is bounded in case the device is read after all (not under
# AddressSanitizer, which reserves more than any such bound).
libraries=$(ldd "$murgwal" 2>/dev/null)
limit() { if [[ "$libraries" != *libasan* ]]; then ulimit -v 2000000; fi; }
out=$(cd "$work" && limit && printf 'Z1\nczas\nqqw\n' |
  MURGWAL_VIRTUAL_TIME=1 XDG_CONFIG_HOME="$config" timeout 20 "$murgwal" 2>&1)
status=$?
expect_status 0
expect "Pominięto uszkodzony zapis:"
expect "zapis1.mgz"
expect "zapis2.mgz"
expect_order " 1.  Jan" "Wybierz numer zapisu:" "Jest w okolicach godziny"
[ -p "$saves/zapis1.mgz" ] || check_fail "the named pipe was replaced"
finish
