// Items in the player's hands: a catalogue of items of every kind the item
// commands treat differently, an effect catalogue, the world's ground lists
// empty, a player standing on a square with a clean record (carried list
// CZYP 0, worn list CZYP 1, strength 30, level 1), output captured in UTF-8
// and the virtual clock.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/effects.h"
#include "codec/cp1250.h"
#include "creatures/registry.h"
#include "items/catalogue.h"
#include "items/item_fixture.h"
#include "items/itemlist.h"
#include "platform/clock.h"
#include "state/command.h"
#include "state/creatures.h"
#include "state/player.h"
#include "state/world.h"
#include "support/data_dir.h"
#include "support/text_state.h"
#include "text/qlist.h"
#include "world/ground.h"

namespace handtest {

// Items of the test catalogue.
inline constexpr Word SWORD = 1, TWO_HANDED = 2, RING = 3, HELMET = 4, QUOTED_HELMET = 5,
                      TORCH = 6, BREAD = 7, WATER = 8, APPLE = 9, POTION = 10, BOOK = 11,
                      ARROWS = 12, HEAVY = 13, ALMOST_HEAVY = 14, CURSED_RING = 15, HOLY = 16,
                      UNHOLY = 17, CLOVER = 18, MEDAL = 19, AXE = 20, DAGGER = 21, ROBE = 22,
                      SHORT_SWORD = 23, PELT = 35, PURSE = 336, FULL_SKIN = 380, EMPTY_SKIN = 384,
                      COIN = 500, HUNDRED = 1105, BUNDLE = 1172;
inline constexpr LongInt EFFECT = 7;  // "ochrona", given while the robe is worn

// Pairs an amount with the number of the value it changes. In the tests 2 shows as maximum hp, 3
// as MVS, 4 as MODDAM, 5 as AC, 7 as HP, 10 and 11 as the hunger and thirst counters and 21 as
// LIGHT; 22 and 23 set the least and greatest morale for the wearer, and 24 marks a curse.
inline TMODYF_PAIR mod(LongInt oile, Byte param) { return {oile, param}; }

inline std::vector<TOBJ> catalogue() {
  using itemtest::item;
  // Record NUMER sits at index NUMER - 1, and blank records get their number too. Tests use such
  // blanks, for example 100 to 159, to fill up a list.
  std::vector<TOBJ> c(1173);
  for (std::size_t k = 0; k < c.size(); ++k) c[k].NUMER = static_cast<Word>(k + 1);
  auto put = [&](const TOBJ& o) { c[o.NUMER - 1] = o; };
  // The arguments after the name are type, wear slot, weight in grams, price and modifiers. Tests
  // compute with these numbers, so changing one here changes expected weights and values
  // elsewhere.
  put(item(SWORD, "miecz", 11, 1, 1500, 120, {mod(7, 4)}));
  put(item(TWO_HANDED, "miecz dwuręczny"_w.c_str(), 11, 23, 3000, 300, {mod(10, 4)}));
  put(item(RING, "pierścień"_w.c_str(), 9, 3, 20, 80, {mod(2, 4)}));
  put(item(HELMET, "hełm"_w.c_str(), 4, 12, 900, 40, {mod(1, 5)}));
  put(item(QUOTED_HELMET, "hełm \"Grom\""_w.c_str(), 4, 12, 900, 400, {mod(3, 5)}));
  put(item(TORCH, "pochodnia", 15, 2, 800, 2, {mod(1, 21)}));
  put(item(BREAD, "chleb", 6, 0, 400, 5, {mod(-2500, 10)}));
  put(item(WATER, "woda", 5, 0, 600, 2, {mod(-2500, 11)}));
  put(item(APPLE, "jabłko"_w.c_str(), 18, 0, 150, 1, {mod(-400, 10), mod(-300, 11)}));
  put(item(POTION, "mikstura", 7, 0, 150, 50, {mod(30, 7)}));
  put(item(BOOK, "księga"_w.c_str(), 16, 0, 1000, 100));
  put(item(ARROWS, "strzały"_w.c_str(), 30, 10, 50, 1, {mod(3, 25)}));
  put(item(HEAVY, "głaz"_w.c_str(), 10, 15, 4000, 1, {mod(1, 5)}));
  put(item(ALMOST_HEAVY, "kamień"_w.c_str(), 10, 15, 3999, 1, {mod(1, 5)}));
  put(item(CURSED_RING, "czarny pierścień"_w.c_str(), 9, 3, 10, 60, {mod(-2, 5), mod(1, 24)}));
  put(item(HOLY, "relikwia", 9, 16, 60, 500, {mod(300, 22)}));
  put(item(UNHOLY, "amulet zła"_w.c_str(), 9, 16, 80, 400, {mod(-100, 23)}));
  put(item(CLOVER, "koniczyna", 10, 0, 5, 25, {mod(5, 3)}));
  put(item(MEDAL, "medalion św. Jana"_w.c_str(), 9, 16, 40, 150, {mod(5, 2)}));
  TOBJ axe = item(AXE, "topór"_w.c_str(), 13, 1, 2500, 500, {mod(5, 2), mod(1, 18)});
  axe.LEVEL = 10;
  put(axe);
  put(item(DAGGER, "sztylet", 12, 1, 400, 30, {mod(2, 4)}));
  // These modifiers name effects instead of amounts: 7 with parameter 20 is the effect given, and
  // -3 with parameter 9 removes effect 3, the blindness that InHand writes.
  put(item(ROBE, "szata", 19, 5, 1200, 90, {mod(EFFECT, 20), mod(-3, 9)}));
  put(item(SHORT_SWORD, "mieczyk", 11, 1, 900, 60, {mod(3, 4)}));
  put(item(PELT, "wilcza skóra"_w.c_str(), 35, 0, 1500, 40));
  put(item(PURSE, "sakiewka", 1, 0, 300, 0));
  for (Word k = FULL_SKIN; k <= EMPTY_SKIN; ++k) put(item(k, ("bukłak "_w + std::to_string(k)).c_str(), 5, 0, 1000, 3));
  put(item(COIN, "moneta", 39, 0, 10, 1));
  put(item(HUNDRED, "talar", 39, 0, 20, 100));
  for (Word p : std::initializer_list<Word>{490, 491, 492, 493, 494, 495})
    put(item(p, "list kredytowy", 39, 0, 2, 1000));
  put(item(BUNDLE, "koperta", 1, 0, 20, 0));
  return c;
}

// Base of the item tests. The members text and dir are built before the constructor body runs, so
// the body can already write the catalogues. A test then arranges things with carry, wear and lay,
// runs a command and compares output() and entries().
class InHand : public ::testing::Test {
 protected:
  InHand() {
    platform::clock::set_virtual(true);
    itemtest::write_catalogue(catalogue());
    TCZAR robe{};
    robe.NUMER = EFFECT;
    robe.OKRES = -1;
    robe.NAZWA = "ochrona";
    robe.CZARIN = "Czujesz się bezpieczniej."_w;
    robe.CZAROUT = "Przestajesz czuć się bezpiecznie."_w;
    robe.MODYF[1] = mod(2, 5);
    TCZAR blind{};
    blind.NUMER = 3;
    blind.NAZWA = "ślepota"_w;
    std::vector<Byte> czary = effects::encode_record(robe);
    std::vector<Byte> b = effects::encode_record(blind);
    // The effect file is one record after another, here 7 followed by 3, so an effect has to be
    // found by its NUMER and not by its place.
    czary.insert(czary.end(), b.begin(), b.end());
    dir.write(effects::CATALOGUE, czary);
    items::reset_cache();
    QLIST::TPOJ_INIT_L(SWIAT.POJEMNIKI);
    QLIST::TLOKOBJ_INIT_L(SWIAT.LOKOBJE);
    G1.TRYB = 5;  // UTF-8, so that messages compare with the literals here
    G1.PRZYSOBIE.CZYP = 0;
    G1.NASOBIE.CZYP = 1;
    G1.SILA = 30;
    G1.LEVEL = 1;
    // A morale of 80 suits neither the relic, which wants 300, nor the amulet, which wants -100 or
    // less; tests that wear them in peace must change it.
    G1.MORALE = 80;
    G1.LOKAC = {5, 5, 1};
    LOKOBJ = TLOKOBJLIST{};
    LOKOBJ.WSP = G1.LOKAC;
    ROZKAZ = TSTRTAB{};
    ROZKAZ_OB = TSTRTAB{};
  }

  // The words of a command as the interpreter leaves them: the command word
  // (UTF-8 source, canonical Windows-1250) and the object as typed.
  static void typed(const std::string& word, const std::string& object) {
    ROZKAZ = TSTRTAB{};
    ROZKAZ_OB = TSTRTAB{};
    ROZKAZ[1] = word;
    ROZKAZ_OB[10] = object;
    ROZKAZ[10] = object;
    // Index 10 holds the whole object and index 2 its first word: "miecz dwu" leaves "miecz" in 2.
    // Without a blank, find gives npos and substr copies the whole text.
    const std::size_t blank = object.find(' ');
    ROZKAZ[2] = object.substr(0, blank);
    ROZKAZ_OB[2] = ROZKAZ[2];
  }

  static void carry(Word nr, Word n = 1) { KAVPN2::DOSTAJESZPRZEDMIOT(nr, n, G1.PRZYSOBIE); }
  // Goes straight into the worn list without a wear command, so its messages do not appear, but
  // the modifiers apply at once: a worn sword gives MODDAM 7.
  static void wear(Word nr, Word n = 1) { KAVPN2::DOSTAJESZPRZEDMIOT(nr, n, G1.NASOBIE); }
  static void lay(Word nr, LongInt n = 1) { KAVPN2::EARTH(nr, n, G1.LOKAC, false); }

  std::string output() { return text.take(); }

  static std::vector<std::pair<Word, LongInt>> entries(const TOBJLIST& ol) {
    std::vector<std::pair<Word, LongInt>> v;
    // Entries are counted from 1 to LAST and returned in list order, so comparisons check the
    // order as well as the pieces.
    for (int i = 1; i <= ol.LAST; ++i) v.emplace_back(ol.OBJ[i].NUMER, ol.OBJ[i].ILOSC);
    return v;
  }

  testsupport::TextState text;
  testsupport::DataDir dir;
};

}  // namespace handtest
