// najlepsze [-w] [-S] [-M] [-D] [-Z] PROFESJA POZIOM [TYP_BRONI]
// najlepsze -n [-s SILA] PROFESJA POZIOM [TYP_BRONI]
//
// The best equipment the world offers a character of the profession (1..9)
// and level (0..255), found in the game directory (the working directory).
// The weapon type is the profession's own unless TYP_BRONI names one.
//
// The first form searches the first 800 items of the catalogue, among those
// that a shop stocks (dat/shopinit.dan) or a creature carries (dat/moby.dan
// and the creatures' weapons), and prints the best damage bonus of the
// weapon type, the best armour of every wear slot (the weapon hands aside)
// and their sum. -w makes every item available, -S leaves out what the shops
// stock, -M what the creatures carry, -D the items only good characters may
// use, -Z those only evil ones may.
//
// The second form, -n, puts real items on the character: the best armour of
// every wear slot from the shops' stock (dat/shopinit.dat) that it is strong
// enough to wear (strength SILA, else as rolled for the profession) and the
// best weapon of the type from the whole catalogue, and lists what it wears.
//
// Exit status 0; 1 when a data file cannot be read or is damaged; 2 for
// wrong usage.
#include <cstdio>
#include <string>
#include <vector>

#include "codec/cp1250.h"
#include "creatures/registry.h"
#include "items/catalogue.h"
#include "items/shops.h"
#include "state/player.h"
#include "text/strings.h"
#include "text/writers.h"
#include "tools/best_equipment.h"
#include "tools/devtool.h"

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: najlepsze [-w] [-S] [-M] [-D] [-Z] PROFESJA POZIOM [TYP_BRONI]\n"
               "       najlepsze -n [-s SILA] PROFESJA POZIOM [TYP_BRONI]\n");
  return 2;
}

std::string item(LongInt n) { return COMMON::SES(n) + " " + devtool::item_name(static_cast<Word>(n)); }

void worn() {
  TARVIK::PISZLN("Na sobie:");
  for (int e = 1; e <= G1.NASOBIE.LAST; ++e) TARVIK::PISZLN("  " + item(G1.NASOBIE.OBJ[e].NUMER));
}

int search(TESTY::Switches s, Word weapon) {
  MOBS::DEKLARMOBY(0, 0, true);
  TESTY::GET_BEST_LOADDATA();
  TESTY::GET_BEST_EQ(G1, s, false, static_cast<Byte>(weapon));
  TARVIK::PISZLN("Obrażenia: "_w + COMMON::SES(G1.MODDAM) + " (broń typu "_w + COMMON::SES(weapon) + ")");
  for (int slot = 1; slot <= TESTY::SLOTS; ++slot) {
    const TESTY::ILTAB_ENTRY& e = TESTY::ILTAB[slot];
    if (e.NUMER == 0) continue;
    TARVIK::PISZLN("  " + items::slot_label(static_cast<Byte>(slot)) + COMMON::SES(e.M) + "  " + item(e.NUMER));
  }
  TARVIK::PISZLN("Pancerz: " + COMMON::SES(G1.AC));
  worn();
  return 0;
}

int equip(Word weapon) {
  KAVPN2::SHOPDEKLAR(0, 0);
  NEWGAD::GET_BEST_EQ(G1);
  NEWGAD::GET_BEST_DAM(G1, weapon);
  worn();
  TARVIK::PISZLN("Obrażenia: "_w + COMMON::SES(G1.MODDAM) + ", pancerz: " + COMMON::SES(G1.AC) +
                 ", siła: "_w + COMMON::SES(G1.SILA));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  TESTY::Switches s{true, true, true, true, false};
  bool real_items = false;
  long strength = -1;
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "-w") s.ALL_OK = true;
    else if (a == "-S") s.SKLEP_OK = false;
    else if (a == "-M") s.MOBY_OK = false;
    else if (a == "-D") s.GOOD_OK = false;
    else if (a == "-Z") s.BAD_OK = false;
    else if (a == "-n") real_items = true;
    else if (a == "-s" && i + 1 < argc) {
      auto n = devtool::number(argv[++i], 0, 255);
      if (!n) return usage();
      strength = *n;
    } else if (!a.empty() && a[0] == '-') return usage();
    else args.push_back(a);
  }
  if (args.size() < 2 || args.size() > 3) return usage();
  auto profession = devtool::number(args[0], 1, 9);
  auto level = devtool::number(args[1], 0, 255);
  auto weapon = args.size() == 3 ? devtool::number(args[2], 1, TOBJ::MAX_TYP) : std::optional<long>(0);
  if (!profession || !level || !weapon) return usage();
  return devtool::run("najlepsze", [&] {
    devtool::new_character(static_cast<Byte>(*profession), static_cast<Byte>(*level));
    if (strength >= 0) G1.SILA = static_cast<Byte>(strength);
    const Word type = *weapon ? static_cast<Word>(*weapon) : TESTY::weapon_type(G1.PROFESJA);
    return real_items ? equip(type) : search(s, type);
  });
}
