// The bureau's target lists: the input is one byte (bit 0: the bureau in
// Hexen or the one in Murgwal; the rest: the player's level) and an area
// file as its source lines, which stands for every area the bureau's
// tables draw. Jobs are given, tested, handed in and cancelled at the
// counter; the job record stays within its kinds and times, and the slot
// creatures it makes stay consistent.
#include <string>

#include "commands/bureau.h"
#include "platform/terminal.h"
#include "scripts/bureau.h"
#include "state/creatures.h"
#include "state/player.h"
#include "state/questmobs.h"
#include "support/game.h"
#include "support/harness.h"

namespace {
const char* const kAreas[] = {"arena", "miasto", "szkola", "cmentarz", "gnomwio", "kopalnia", "ogrod",
                              "dominion", "skulcity", "podzskul", "arenax", "hexen", "gobliny", "kanion"};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  fuzz::setup(fuzz::World::kDemo);
  fuzz::fresh_state();
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  for (const char* a : kAreas) fuzz::put_text_file(std::string("area/") + a + ".are", text);
  const bool hexen = data[0] & 1;
  fuzz::player_at(hexen ? bureau::COUNTER_2 : bureau::COUNTER_1, hexen ? "hexen.are" : "miasto.are");
  G1.LEVEL = data[0] >> 1;
  G1.PRZYSOBIE.CZYP = 0;
  G1.NASOBIE.CZYP = 1;
  G1.UDZWIGS = 100000;
  G1.BOOLE_MOBY[bureau::CLERK_1] = G1.BOOLE_MOBY[bureau::CLERK_2] = true;
  const int code = fuzz::run([] {
    for (int round = 0; round < 3; ++round) {
      G1.QUESTBT.CZYDOSTANIESZ = true;
      MAIN::przyjmij_zadanie();
      KAVPN2::QUESTCOMPLETE();
      MAIN::zdaj_zadanie();
      G1.QUESTBT.ILECZASU = 0;
      MAIN::zdaj_zadanie();
      KAVPN2::QUESTINIT();
      MAIN::anuluj_zadanie();
    }
  });
  platform::term::flush();
  FUZZ_CHECK(code == -1 || code == 1);
  FUZZ_CHECK(G1.QUESTBT.RQ <= 5);
  FUZZ_CHECK(G1.QUESTBT.ILECZASU <= 84 * 180);
  for (Word k = MOBQ_FIRST; k <= MOBQ_LAST; ++k) FUZZ_CHECK(MOBQ[k].IMIE.empty() || MOBQ[k].INF.NUMER == k);
  FUZZ_CHECK(fuzz::output_is_harmless());
  fuzz::clear_output();
  return 0;
}
