// Traders on the player's square: the item commands' catalogue with a few
// wares more, creature records that make traders of some creatures, their
// names, and the shops emptied before and after each test.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "creatures/fixture.h"
#include "items/hand_fixture.h"
#include "items/money.h"
#include "state/shops.h"

namespace tradetest {

using namespace handtest;

// Wares beyond the item commands' own.
inline constexpr Word ANVIL = 30;     // too heavy for strength 30
inline constexpr Word JEWEL = 31;     // a gem of type 34, price 100
inline constexpr Word CHEAP = 32;     // a sundry of price 7
inline constexpr Word DEAR = 33;      // a sundry of price 100000
inline constexpr Word BOWL = 34;      // a sundry of price 35
inline constexpr Word TREASURE = 35;  // type 1, price 1000

// Creatures: the first trader here (his shop buys nothing), the second (a
// weapon shop), a creature here with a shop but no trade, a dead trader here,
// and a trader elsewhere.
inline constexpr Word HERBS = 3, IRON = 4, IDLER = 2, DEAD = 1, AWAY = 5;

inline std::vector<TOBJ> catalogue() {
  using itemtest::item;
  std::vector<TOBJ> c = handtest::catalogue();
  auto put = [&](const TOBJ& o) { c[o.NUMER - 1] = o; };
  put(item(ANVIL, "kowadło"_w.c_str(), 10, 0, 12000, 80));
  put(item(JEWEL, "rubin", 34, 0, 10, 100));
  put(item(CHEAP, "garnek", 10, 0, 500, 7));
  put(item(DEAR, "złota waza"_w.c_str(), 10, 0, 2000, 100000));
  put(item(BOWL, "misa", 10, 0, 300, 35));
  put(item(TREASURE, "puchar", 1, 0, 900, 1000));
  return c;
}

class Traders : public InHand {
 protected:
  Traders() {
    itemtest::write_catalogue(catalogue());
    items::reset_cache();
    creaturetest::clear_tables();
    std::map<Word, TSMOB> mobs;
    for (Word n = 1; n <= MOBY_MAX; ++n) mobs[n] = creaturetest::mob(n);
    for (Word n : {HERBS, IRON, DEAD, AWAY}) mobs[n] = creaturetest::mob(n, {5, 14});
    dir.write(creatures::STATIC_FILE, creaturetest::image(mobs));
    std::vector<std::string> texts;
    const std::pair<Word, std::string> names[] = {{DEAD, "martwy kupiec"},
                                                  {IDLER, "próżniak"_w},
                                                  {HERBS, "zielarka"},
                                                  {IRON, "handlarz"},
                                                  {AWAY, "daleki kupiec"}};
    for (const auto& [n, name] : names) {
      texts.push_back(std::to_string(n));
      for (int k = 0; k < 5; ++k) texts.push_back(name);
      texts.insert(texts.end(), {"0;", "0;", "Stoi tu.", ""});
    }
    texts.push_back("koniec pliku!");
    dir.write_btf("dat/moby.dat", texts);
    for (Word n : {HERBS, IRON, IDLER, DEAD}) MOBY[n].LOKACMOB = G1.LOKAC;
    MOBY[AWAY].LOKACMOB = {9, 9, 1};
    for (Word n = 1; n <= 20; ++n) G1.BOOLE_MOBY[n] = true;
    G1.BOOLE_MOBY[DEAD] = false;
    SHOP = TSHOPY{};
    shop(1, DEAD, 3, {{SWORD, 5}});
    shop(2, IDLER, 3, {{SWORD, 5}});
    shop(3, HERBS, 0, {{SWORD, 4}, {BREAD, 9}, {ANVIL, 1}, {AXE, 1}});
    shop(4, IRON, 3, {{DAGGER, 2}});
    shop(5, AWAY, 10, {{HELMET, 1}});
  }

  static void shop(int j, Word mob, Byte typ, std::initializer_list<std::pair<Word, LongInt>> stock,
                   bool turnover = true) {
    SHOP[j] = TSHOP{};
    SHOP[j].MOBIK = mob;
    SHOP[j].TYP = typ;
    SHOP[j].CZYRES = turnover;
    for (auto [nr, n] : stock) COMMON::ADDOBJ(nr, static_cast<Word>(n), SHOP[j].LIST);
  }

  // The skill "targowanie" known at that percentage (100: every roll succeeds).
  static void haggler(Byte proc) {
    G1.UMI[1] = TUMI{};
    G1.UMI[1].NAZWA = "targowanie";
    G1.UMI[1].CZY = true;
    G1.UMI[1].PROC = proc;
  }

  static void pay(LongInt gold) {
    G1.PRZYSOBIE = TOBJLIST{};
    G1.UDZWIG = 0;
    TARVIK::ADDGOLD(gold);
  }
};

}  // namespace tradetest
