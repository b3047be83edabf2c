// The files the developer tools' item tables read: the input's first byte
// picks the file (modulo 3: dat/shopinit.dan, dat/moby.dan, the catalogue
// dat/obj.dat) and a profession (the byte divided by 3, modulo 9); the rest
// is the file as it lies on disk, put in place of the demo world's. The
// tables are loaded, the best equipment searched for a character of the
// profession, the copy sorted and the damage report written. A damaged file
// may be refused, never read past; a creature recorded for an item is a
// number of its 16-bit field, an item chosen for a slot one of the copy.
#include <string>
#include <string_view>

#include "creatures/registry.h"
#include "items/catalogue.h"
#include "items/shops.h"
#include "state/player.h"
#include "support/game.h"
#include "support/harness.h"
#include "tools/best_equipment.h"
#include "tools/reports.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::setup(fuzz::World::kDemo);
  if (size == 0) return 0;
  static const char* const files[] = {TESTY::SHOP_TEXT, TESTY::CREATURE_TEXT, items::CATALOGUE};
  const std::string name = files[data[0] % 3];
  const Byte p = static_cast<Byte>(1 + data[0] / 3 % 9);  // the profession searched for
  fuzz::put_file(name, std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
  fuzz::fresh_state();
  items::reset_cache();
  const int code = fuzz::run([&] {
    MOBS::DEKLARMOBY(0, 0, true);
    KAVPN2::SHOPDEKLAR(0, 0);
    TESTY::GET_BEST_LOADDATA();
    G1 = TGRACZ{};
    G1.NASOBIE.CZYP = 1;
    G1.PROFESJA = p;
    G1.LEVEL = static_cast<Byte>(p * 11);
    G1.SILA = 60;
    TESTY::GET_BEST_EQ(G1, {true, true, p % 2 == 0, p % 3 == 0, p == 9}, false,
                       static_cast<Byte>(TESTY::weapon_type(p)));
    NEWGAD::GET_BEST_EQ(G1);
    NEWGAD::GET_BEST_DAM(G1, TESTY::weapon_type(p));
    TESTY::SORTUJ();
    TESTY::FOUT = "raport.txt";
    FUZZ_CHECK(TESTY::RAPORT_DO_PLIKU());
  });
  FUZZ_CHECK(code == -1 || code == -2);
  for (int n = 1; n <= TESTY::MAX_OBJ; ++n) FUZZ_CHECK(TESTY::OBJ_MOBY[n] >= 0 && TESTY::OBJ_MOBY[n] <= 65535);
  for (int s = 1; s <= TESTY::SLOTS; ++s)
    FUZZ_CHECK(TESTY::ILTAB[s].NUMER >= 0 && TESTY::ILTAB[s].NUMER <= TESTY::MAX_OBJ);
  fuzz::restore_file(name);
  fuzz::clear_output();
  return 0;
}
