// The demo world's item catalogue, skill lists and effect catalogue as the
// engine reads them: every item, effect and skill the game names by number
// or by name is there and fit for the use the game makes of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "character/effects.h"
#include "character/modifiers.h"
#include "character/skills.h"
#include "codec/cp1250.h"
#include "items/catalogue.h"
#include "platform/files.h"
#include "scripts/blocks.h"
#include "state/player.h"
#include "support/data_dir.h"
#include "support/text_state.h"
#include "text/btf.h"
#include "text/keyed.h"

namespace fs = std::filesystem;

namespace {

using Names = std::vector<std::string>;

// Types the rules give a role.
constexpr Byte kDrink = 5, kFood = 6, kPotion = 7, kIngredient = 8, kBook = 16, kFoodDrink = 18,
               kQuest = 21, kKey = 22, kVial = 24, kTrophy = 35, kLockpick = 37, kMoney = 39;

// The kits of Part "character creation": worn, per profession 1..9.
const std::map<int, std::vector<Word>>& kits() {
  // Professions 1..9 each need an entry, because a later test looks them up with at(), which
  // throws for an absent key. An item may belong to several kits, as 32 does for 7 and 8.
  static const std::map<int, std::vector<Word>> k = {
      {1, {558, 559}},      {2, {554, 566, 565}}, {3, {554, 560, 561}},
      {4, {152, 155}},      {5, {562, 563, 564}}, {6, {554, 555}},
      {7, {553, 31, 32}},   {8, {32, 553}},       {9, {555, 556}},
  };
  return k;
}

// Every item number the engine names, with the type it relies on (0: any).
struct Named {
  // The range includes both ends; a single item has first equal to last.
  Word first, last;
  Byte typ;
  const char* why;
};
// Ranges may overlap, and each is checked on its own: 739 must be a potion as a failed brew, while
// its loot range asks for no particular type. A number that is given a new role needs a row here.
const std::vector<Named>& named_items() {
  static const std::vector<Named> n = {
      {500, 500, kMoney, "coin"},
      {1105, 1105, kMoney, "hundred-piece"},
      {490, 495, kMoney, "letters of credit"},
      {335, 338, 0, "purses counted out when picked up"},
      {1169, 1173, 0, "bundles of letters counted out when picked up"},
      {380, 384, kDrink, "waterskin"},
      {30, 30, kDrink, "conjured water, new characters' kit, loot"},
      {7, 7, kFood, "conjured bread, new characters' kit"},
      {29, 29, kFoodDrink, "conjured fruit"},
      {14, 14, kFood, "game from snares"},
      {149, 149, kBook, "the guide every new character carries"},
      {88, 88, 0, "the cleric's carried kit"},
      {312, 313, 0, "corpses"},
      {700, 700, 0, "dust of a drained corpse"},
      {731, 739, kPotion, "failed brews"},
      {707, 718, 0, "humanoid loot"},
      {739, 763, 0, "humanoid loot"},
      {1141, 1141, 0, "humanoid loot"},
      {1145, 1149, 0, "provisions loot"},
      {183, 184, 0, "provisions loot"},
      {1142, 1144, 0, "rare loot"},
      {1150, 1150, 0, "rare loot"},
      {1152, 1152, 0, "rare loot"},
      {80, 86, 0, "the bureau's hidden items"},
      {388, 388, 0, "proof of a caught criminal"},
      {1136, 1136, 0, "the bureau's parcel"},
      {1049, 1049, 0, "the bureau's rare reward"},
      {1, 1, 11, "the warrior's weapon of the balance tests"},
      {16, 16, 12, "the assassin's throwing knives of the balance tests"},
      {41, 41, 0, "the mage's item of the balance tests"},
      {409, 409, 0, "the warrior's late item of the balance tests"},
      {1001, 1002, kKey, "keys of the area doors"},
      {1003, 1003, kLockpick, "lockpick of the area doors"},
      {1217, 1218, 0, "items an old save gets on the ground"},
      {1221, 1221, 0, "item an old save gets in shop 1"},
      {716, 716, 0, "item in the desk an old save gets"},
      {1211, 1212, 0, "items in the desks an old save gets"},
      {1220, 1220, 0, "item in the desk an old save gets"},
      {832, 832, 0, "the amulet an old save's dexterity is cut for"},
  };
  return n;
}

// The value is what the item's price must be. The numbers do not follow the values: 1105 is worth
// 100, while 490 is worth 1000.
const std::map<Word, LongInt>& coin_values() {
  static const std::map<Word, LongInt> v = {{500, 1},      {1105, 100},    {490, 1000},
                                            {491, 2000},   {492, 5000},    {493, 10000},
                                            {494, 20000},  {495, 50000}};
  return v;
}

// Effects the engine gives, takes or tests by number.
const std::vector<LongInt>& named_effects() {
  // Each number here must be found by the engine's own lookup. The list has gaps, so it names
  // single effects and is not a range.
  static const std::vector<LongInt> e = {
      100, 101, 102, 103, 105, 114, 115, 116, 117, 119, 123, 125, 126, 127, 128, 129, 130, 131,
      135, 137, 140, 146, 151, 152, 154, 155, 156, 157, 158, 159, 160, 161, 162, 163, 164, 165,
      166, 167, 170, 171, 172, 173, 174, 175, 177, 178,
  };
  return e;
}

// The spells whose action is built into the caster.
const Names& spell_actions() {
  // Names are compared byte for byte with those in the game's records. A name with Polish letters
  // therefore needs the _w suffix, while a plain ASCII name is the same with or without it.
  static const Names n = {
      "wezwanie śmiercioniosa"_w, "wezwanie upiora", "wezwanie szkieletu", "wezwanie zombiaka",
      "wezwanie sokoła"_w, "wezwanie niedźwiedzia"_w, "wezwanie demona", "wezwanie gryfa",
      "wezwanie elementala", "wezwanie e. wody", "wezwanie e. ziemi", "wezwanie e. ognia",
      "wezwanie e. powietrza", "magiczne otwarcie", "wessanie", "uzdrowienie",
      "wyczarowanie owoców raju"_w, "wyczarowanie wody", "wyczarowanie strawy",
      "strumień życia"_w, "dom", "świt"_w, "mobilność"_w, "bezszelestność"_w, "identyfikacja",
      "kupiec", "wicher",
  };
  return n;
}

// The combat actions that cost mana and those that cost none.
const Names& combat_spells() {
  // A skill found here must have a mana cost above 0. Several names, such as "wicher" and
  // "uzdrowienie", also stand in spell_actions(); both lists ask for the same, so the overlap does
  // no harm.
  static const Names n = {
      "armageddon", "błyskawica"_w, "chmura pyłu"_w, "wezwanie demona", "wezwanie elementala",
      "kula ognia", "wezwanie gryfa", "uzdrowienie", "wezwanie śmiercioniosa"_w,
      "wezwanie niedźwiedzia"_w, "wezwanie e. ognia", "wezwanie e. powietrza",
      "pierścień ości"_w, "kula lodu", "ryzyko", "wezwanie szkieletu", "trzęsienie ziemi"_w,
      "tchnienie moru", "wezwanie upiora", "strumień życia"_w, "wezwanie zombiaka",
      "wezwanie e. ziemi", "fala soniczna", "wezwanie e. wody", "wicher", "mroźny dotyk"_w,
      "ognisty dotyk", "magiczny pocisk", "sztorm lodu", "uderzenie z zaświatów"_w,
      "martwy dotyk", "deszcz meteorów"_w, "sztorm ognia", "wezwanie sokoła"_w,
  };
  return n;
}
const Names& combat_blows() {
  // A skill found here must cost no mana, so no name may stand both here and in combat_spells().
  static const Names n = {
      "dobicie", "kopnięcie"_w, "lewy sierpowy", "litość"_w, "rzut mieczem", "ogłuszenie"_w,
      "pchnięcie"_w, "szał bitewny"_w, "poświęcenie życia"_w, "rzut sztyletem",
      "ucieczka", "rzut dzidą"_w, "rzut toporem", "rozbrojenie", "natarcie",
      "uderzenie tarczą"_w,
  };
  return n;
}

// The skills other commands and the fight roll by name.
const Names& rolled_skills() {
  // The spelling has to be that of the profession files, as in "toporow", or the skill counts as
  // having no use. "magiczne otwarcie" is also a spell action, and the skill test makes an
  // exception for it.
  static const Names n = {
      "wykrycie ukrytych", "skradanie", "wykrycie pułapek"_w, "wytrychy", "wyważanie"_w,
      "magiczne otwarcie", "wspinaczka", "sokoli wzrok", "orientacja", "wycena", "medytacja",
      "sidła"_w, "opatrywanie ran", "ognisko", "parowanie", "rekompensata", "podw. atak",
      "potr. atak", "szybkostrzelność"_w, "celność"_w, "znajomość anatomii"_w, "uświęcenie"_w,
      "szermierka", "uniki", "zwiększona odporność"_w, "zwiększone obrażenia"_w,
      "rzeźnickie obrażenia"_w, "poderżnięcie"_w, "ucieczka", "oprawianie", "targowanie",
      "eliksiry", "znajomość pancerzy"_w, "znajomość składników"_w, "znajomość mieczy"_w,
      "znajomość sztyletów"_w, "znajomość toporow"_w, "znajomość dzid"_w, "znajomość maczug"_w,
      "znajomość biczy"_w, "miecze", "sztylety", "topory", "dzidy", "maczugi", "bicze", "łuki"_w,
      "kusze", "proce", "laski",
  };
  return n;
}

// The weapon skill of a weapon type.
const std::map<Byte, std::string>& weapon_skills() {
  // A type without an entry has no weapon skill; the kit check then passes over the item.
  static const std::map<Byte, std::string> w = {
      {11, "miecze"}, {12, "sztylety"}, {13, "topory"}, {20, "dzidy"},   {23, "maczugi"},
      {25, "bicze"},  {27, "łuki"_w},   {28, "kusze"},  {29, "proce"},   {33, "laski"},
  };
  return w;
}

// Only an exact match counts, with the same case, blanks and encoding.
bool contains(const Names& names, const std::string& s) {
  return std::find(names.begin(), names.end(), s) != names.end();
}

// Each test works on its own copy of the demo world's dat directory and reads it in two ways:
// item() and profession() go through the engine, while catalogue() and effect_catalogue() decode
// the files record by record. The captured text shows whether the engine printed anything on the
// way.
class ItemContent : public ::testing::Test {
 protected:
  // Runs once before the tests, so that a world nobody has built is reported with its directory
  // and not only through failed lookups.
  static void SetUpTestSuite() {
    ASSERT_TRUE(fs::exists(fs::path(MURGWAL_GAME_DIR) / "dat" / "obj.dat"))
        << "the demo world is not built in " << MURGWAL_GAME_DIR;
  }
  void SetUp() override {
    // The copy comes before the reset, so that items cached from an earlier test's directory are
    // dropped and the next lookup reads this one. TearDown resets again to keep these items from
    // the tests that follow.
    dir.copy_demo_world({"dat"});
    items::reset_cache();
  }
  void TearDown() override { items::reset_cache(); }

  // A file that cannot be read fails the test but does not stop it; the caller goes on with an
  // empty vector. The size checks accept that, as 0 is a multiple of any record size.
  static std::vector<Byte> file(const std::string& name) {
    auto bytes = platform::files::read_all(name);
    EXPECT_TRUE(bytes) << name;
    return bytes ? *bytes : std::vector<Byte>();
  }

  // The whole catalogue, record k holding item k+1.
  static std::vector<TOBJ> catalogue() {
    std::vector<Byte> all = file(items::CATALOGUE);
    EXPECT_EQ(all.size() % items::RECORD_SIZE, 0u);
    std::vector<TOBJ> r;
    // The bound lets only whole records through. A cut last record is left out here and reported
    // by the size check above.
    for (std::size_t at = 0; at + items::RECORD_SIZE <= all.size(); at += items::RECORD_SIZE)
      r.push_back(items::decode_record(std::span<const Byte>(all).subspan(at, items::RECORD_SIZE)));
    return r;
  }

  // Effects are keyed by the number inside the record, not by position as items are, so gaps and
  // any order are allowed. A repeated number fails the test and the first record is kept.
  static std::map<LongInt, TCZAR> effect_catalogue() {
    std::vector<Byte> all = file(effects::CATALOGUE);
    EXPECT_EQ(all.size() % effects::RECORD_SIZE, 0u);
    std::map<LongInt, TCZAR> r;
    for (std::size_t at = 0; at + effects::RECORD_SIZE <= all.size(); at += effects::RECORD_SIZE) {
      TCZAR c = effects::decode_record(std::span<const Byte>(all).subspan(at, effects::RECORD_SIZE));
      EXPECT_TRUE(r.emplace(c.NUMER, c).second) << "effect " << c.NUMER << " is given twice";
    }
    return r;
  }

  // The skill list of a profession as character creation loads it.
  static std::vector<TUMI> profession(Byte prof) {
    // DEKLARUM takes the profession from G1 and fills G1.UMI. The slots are cleared first, since
    // otherwise one it left unfilled would still show a skill of the profession loaded before.
    G1.PROFESJA = prof;
    for (auto& u : G1.UMI) u = TUMI{};
    EXPECT_NO_THROW(PROFF2::DEKLARUM()) << "profession " << int(prof);
    // The file size tells how many slots were meant to be filled. Slots count from 1 and the
    // returned vector from 0, so slot k is element k - 1.
    const std::size_t records = file(PROFF2::PLIKUMI(prof)).size() / skills::RECORD_SIZE;
    std::vector<TUMI> r;
    for (std::size_t k = 1; k <= records && k <= 80; ++k) r.push_back(G1.UMI[static_cast<long long>(k)]);
    return r;
  }

  // Asks the engine's lookup, cache included, and not the raw file. A failed lookup is recorded as
  // a failure, and the test goes on with whatever is in o.
  static TOBJ item(Word n) {
    TOBJ o{};
    EXPECT_TRUE(KAVPN2::DAWAJOBJ(n, o)) << n;
    return o;
  }

  testsupport::TextState text;
  testsupport::DataDir dir;
};

TEST_F(ItemContent, EveryItemTheEngineNamesIsThereWithItsType) {
  // An unused number still has a record that carries its number, so the number alone proves
  // little. The name and a type other than 0 show that the item is really there.
  for (const Named& n : named_items()) {
    for (Word k = n.first; k <= n.last; ++k) {
      TOBJ o = item(k);
      EXPECT_EQ(o.NUMER, k) << n.why;
      EXPECT_FALSE(o.NAZWA.empty()) << k << ": " << n.why;
      EXPECT_NE(o.TYP, 0) << k << ": " << n.why;
      if (n.typ != 0) {
        EXPECT_EQ(o.TYP, n.typ) << k << ": " << n.why;
      }
    }
  }
  // The engine prints a message when it is asked for an item outside the catalogue, so silence
  // confirms that each number above lies within it.
  EXPECT_EQ(text.take(), "") << "no item was asked for outside the catalogue";
}

TEST_F(ItemContent, CoinsAreMoneyWorthTheirValue) {
  for (const auto& [k, value] : coin_values()) {
    TOBJ o = item(k);
    EXPECT_EQ(o.TYP, kMoney) << k;
    EXPECT_EQ(o.CENA, value) << k;
    // Money goes in no wear slot and carries no modifiers.
    EXPECT_EQ(o.IL, 0) << k;
    EXPECT_EQ(o.MODYF, TMODYF{}) << k;
  }
  // A new character's 90 coins are the 900 grams of weight he starts with.
  EXPECT_EQ(item(500).WAGA, 10);
}

TEST_F(ItemContent, TheWaterskinWeighsTheSameAtEveryFillLevel) {
  // Drinking swaps one fill level for the next without touching the weight.
  const Word weight = item(380).WAGA;
  // 380 is the measure for the other four. One that weighed more or less would leave the carried
  // weight wrong after a drink.
  for (Word k = 381; k <= 384; ++k) EXPECT_EQ(item(k).WAGA, weight) << k;
  for (Word k = 380; k <= 384; ++k) EXPECT_EQ(item(k).MODYF, TMODYF{}) << k;
}

TEST_F(ItemContent, KitsAreWornInSlotsThatHoldThemFromTheFirstDay) {
  // The weakest new character: a hobbit of strength 14 at level 0.
  constexpr int kWeakest = 14;
  for (const auto& [prof, kit] : kits()) {
    // Counts the kit's items per wear slot, for the check against what a slot can hold.
    std::map<Byte, int> in_slot;
    for (Word k : kit) {
      TOBJ o = item(k);
      EXPECT_FALSE(o.NAZWA.empty()) << k;
      EXPECT_NE(o.IL, 0) << k << " of profession " << prof << " has no wear slot";
      // A new character is at level 0, so an item with a higher level could not be worn.
      EXPECT_EQ(o.LEVEL, 0) << k;
      // The division drops the part below 1000 before multiplying: 4999 gives 4 * 3 = 12 and
      // passes, 5000 gives 15 and is too heavy for strength 14.
      EXPECT_LE(o.WAGA / 1000 * 3, kWeakest) << k << " is too heavy to wear";
      ++in_slot[o.IL];
    }
    for (const auto& [slot, count] : in_slot)
      EXPECT_LE(count, items::slot_holds(slot)) << "profession " << prof << ", slot " << int(slot);
    // Slot 23 takes both hands, so nothing in the same kit may use the right hand (1) or the left
    // (2).
    if (in_slot.count(23)) {
      EXPECT_EQ(in_slot.count(1) + in_slot.count(2), 0u) << prof;
    }
  }
  // The cleric's carried item and what every new character carries.
  for (Word k : std::initializer_list<Word>{88, 30, 7, 149}) EXPECT_FALSE(item(k).NAZWA.empty()) << k;
  EXPECT_EQ(text.take(), "");
}

TEST_F(ItemContent, EveryRecordCarriesItsNumberAndItsEffectsExist) {
  std::vector<TOBJ> all = catalogue();
  // 1221 is the highest number in named_items(); a shorter catalogue could not hold all the items
  // the engine names.
  ASSERT_GE(all.size(), 1221u);
  std::map<LongInt, TCZAR> effects = effect_catalogue();
  // These are the weapon types of weapon_skills() without 27 to 29, which are checked separately
  // because they must be in the right hand.
  std::set<Byte> melee = {11, 12, 13, 20, 23, 25, 33};
  std::set<Byte> consumed = {kDrink, kFood, kPotion, kFoodDrink};
  for (std::size_t i = 0; i < all.size(); ++i) {
    const TOBJ& o = all[i];
    const std::string at = std::to_string(i + 1);
    // The cache is keyed by this number: a record under another number
    // would answer for an item it is not.
    ASSERT_EQ(o.NUMER, i + 1) << at;
    if (o.NAZWA.empty()) {
      // The blank record differs from a default one only in its number. Comparing whole records
      // finds a price, type or modifier left behind under an empty name.
      TOBJ gap{};
      gap.NUMER = o.NUMER;
      EXPECT_EQ(o, gap) << at << ": a record without a name is an unused number";
      continue;
    }
    EXPECT_NE(o.TYP, 0) << at;
    // "strzel" looks for the bow in the right hand; the fight for the weapon
    // in the right hand or both hands; the shot for the ammunition in its slot.
    if (o.TYP >= 27 && o.TYP <= 29) {
      EXPECT_EQ(o.IL, 1) << at;
    }
    if (melee.count(o.TYP)) {
      EXPECT_TRUE(o.IL == 1 || o.IL == 23) << at;
    }
    if (o.TYP >= 30 && o.TYP <= 32) {
      EXPECT_EQ(o.IL, 10) << at;
    }
    for (const auto& p : o.MODYF) {
      EXPECT_TRUE(p.PARAM == 0 || p.PARAM <= 31) << at;
      // With codes 9, 20 and 29 the amount is the number of an effect. It may be negative, so the
      // sign is dropped for the search: -171 looks for effect 171.
      if (p.PARAM == 9 || p.PARAM == 20 || p.PARAM == 29) {
        auto e = effects.find(p.OILE < 0 ? -p.OILE : p.OILE);
        // This check does not end the test, so e may still be end() afterwards; the condition that
        // follows has to test for it before reading the effect.
        EXPECT_NE(e, effects.end()) << at << " names effect " << p.OILE << ", which is not in the catalogue";
        // What is eaten, drunk or taken is never taken off again: an effect
        // it gives must end by itself.
        if (e != effects.end() && p.PARAM == 9 && p.OILE > 0 && consumed.count(o.TYP)) {
          // 0 and -1 both fail here; -1 is the duration of effects that no timer ends.
          EXPECT_GT(e->second.OKRES, 0) << at << " gives effect " << p.OILE;
        }
      }
    }
  }
}

// Guards the variety of the catalogue: if the last cursed item or the last ring were removed, a
// branch of the item commands would have nothing in the demo world to act on.
TEST_F(ItemContent, EveryKindOfItemTheItemCommandsTreatApartIsThere) {
  // Looks through all the pairs of an item, since a modifier may stand in any slot.
  auto has = [](const TOBJ& o, Byte code) {
    return std::any_of(o.MODYF.begin(), o.MODYF.end(), [code](const TMODYF_PAIR& p) { return p.PARAM == code; });
  };
  const std::set<Byte> melee = {11, 12, 13, 20, 23, 25, 33};
  const std::set<Byte> consumed = {kDrink, kFood, kPotion, kFoodDrink};
  // Each kind is a label for the failure message and a test on one item. "Too heavy for a novice"
  // uses the weight rule of the kits with 30: 10999 gives 10 * 3 = 30 and does not count, 11000
  // gives 33 and does. "Worn in no slot" looks only at the first modifier pair, so such an item
  // must have its modifier there.
  const std::vector<std::pair<const char*, std::function<bool(const TOBJ&)>>> kinds = {
      {"food", [](const TOBJ& o) { return o.TYP == kFood; }},
      {"drink", [](const TOBJ& o) { return o.TYP == kDrink; }},
      {"food and drink", [](const TOBJ& o) { return o.TYP == kFoodDrink; }},
      {"potion", [](const TOBJ& o) { return o.TYP == kPotion; }},
      {"book", [](const TOBJ& o) { return o.TYP == kBook; }},
      {"one-handed weapon", [&](const TOBJ& o) { return melee.count(o.TYP) && o.IL == 1; }},
      {"two-handed weapon", [&](const TOBJ& o) { return melee.count(o.TYP) && o.IL == 23; }},
      {"shield", [](const TOBJ& o) { return o.IL == 17; }},
      {"ring", [](const TOBJ& o) { return o.IL == 3; }},
      {"helmet", [](const TOBJ& o) { return o.IL == 12; }},
      {"ammunition", [](const TOBJ& o) { return o.IL == 10; }},
      {"left hand", [](const TOBJ& o) { return o.IL == 2; }},
      {"worn in no slot", [&](const TOBJ& o) { return o.IL == 0 && !consumed.count(o.TYP) && o.MODYF[1].PARAM != 0; }},
      {"too heavy for a novice", [](const TOBJ& o) { return o.IL != 0 && o.WAGA / 1000 * 3 > 30; }},
      {"above level 0", [](const TOBJ& o) { return o.IL != 0 && o.LEVEL > 0; }},
      {"cursed", [&](const TOBJ& o) { return has(o, 24); }},
      {"for the good", [&](const TOBJ& o) { return has(o, 22); }},
      {"for the wicked", [&](const TOBJ& o) { return has(o, 23); }},
      {"an effect while worn", [&](const TOBJ& o) { return has(o, 20); }},
      {"light", [&](const TOBJ& o) { return has(o, 21); }},
      {"a dot in its name", [](const TOBJ& o) { return o.NAZWA.str().find('.') != std::string::npos; }},
      {"quotes in its name", [](const TOBJ& o) { return o.NAZWA.str().find('"') != std::string::npos; }},
      {"trophy", [](const TOBJ& o) { return o.TYP == kTrophy; }},
  };
  const std::vector<TOBJ> all = catalogue();
  for (const auto& [kind, is] : kinds) {
    // One named item is enough for a kind, and one item may serve for several.
    EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const TOBJ& o) { return !o.NAZWA.empty() && is(o); }))
        << "no item: " << kind;
  }
  // Every book has its text, and "czytaj" prints it.
  for (const TOBJ& o : all) {
    if (o.TYP != kBook) continue;
    // The text is found under a key made of the item number, for example "czyt:149" for the guide.
    EXPECT_TRUE(KAVPN2::OPISTN("czyt:" + std::to_string(o.NUMER), 2)) << o.NUMER;
  }
  // The books have just been printed into the captured text; taking it throws it away, as its
  // content is not checked here.
  text.take();
}

TEST_F(ItemContent, RecipesBrewPotionsFromIngredientsAndEachCanBeFound) {
  // Recipes stand before the line "przepisy::". A recipe has three digits for the potion, a
  // semicolon, then the ingredient numbers with a semicolon after each. Other lines in that part
  // are passed over because their fourth character is no semicolon or they are too short.
  std::vector<std::string> book = btf::read_all_lines("dat/book.dat");
  auto end = std::find(book.begin(), book.end(), "przepisy::");
  ASSERT_NE(end, book.end());
  std::vector<std::string> recipes;
  for (auto it = book.begin(); it != end; ++it)
    if (it->size() > 4 && (*it)[3] == ';') recipes.push_back(*it);
  ASSERT_FALSE(recipes.empty());
  for (std::size_t j = 0; j < recipes.size(); ++j) {
    const std::string& line = recipes[j];
    EXPECT_EQ(item(static_cast<Word>(std::stoi(line.substr(0, 3)))).TYP, kPotion) << line;
    std::vector<int> parts;
    // Reads one number per round. For a list "12;45;" behind the potion number, the first round
    // takes 12 and moves past its semicolon, the second takes 45 and reaches the end of the line.
    for (std::size_t at = 4; at < line.size();) {
      std::size_t semi = line.find(';', at);
      // The last ingredient needs its semicolon too. Without it the rest of the line could not be
      // cut into numbers, so the test stops here.
      ASSERT_NE(semi, std::string::npos) << line;
      parts.push_back(std::stoi(line.substr(at, semi - at)));
      at = semi + 1;
    }
    // Ascending order with repeats allowed. The lists are compared as text, so the same
    // ingredients in another order would be another recipe.
    EXPECT_TRUE(std::is_sorted(parts.begin(), parts.end())) << line;
    for (int k : parts) EXPECT_EQ(item(static_cast<Word>(k)).TYP, kIngredient) << line << ": " << k;
    // The mix looks for the first line whose list begins with its own.
    const std::string key = line.substr(4);
    // An earlier line hides a later one when it begins with the whole of the later list:
    // "12;45;60;" placed before "12;45;" would take its mix. The other way round is fine, so the
    // shorter list must come first. The closing semicolon keeps 4 from matching the start of 45.
    for (std::size_t i = 0; i < j; ++i)
      EXPECT_NE(recipes[i].compare(4, key.size(), key), 0) << recipes[i] << " takes the mix of " << line;
  }
  // A vial to brew in.
  bool vial = false;
  for (const TOBJ& o : catalogue()) vial = vial || (o.TYP == kVial && !o.NAZWA.empty());
  EXPECT_TRUE(vial);
}

TEST_F(ItemContent, EveryEffectTheEngineNamesIsInTheCatalogue) {
  for (LongInt n : named_effects()) {
    TCZAR c{};
    // GETCZAR takes the wanted number from the record it is given, fills in the rest and returns 0
    // when it has found the effect.
    c.NUMER = n;
    EXPECT_EQ(PROFF2::GETCZAR(c), 0) << n;
    EXPECT_FALSE(c.NAZWA.empty()) << n;
  }
  std::map<LongInt, TCZAR> all = effect_catalogue();
  std::set<std::string> names;
  for (const auto& [n, c] : all) {
    // Spells look effects up by name, so a second effect of the same name could not be reached
    // that way.
    EXPECT_TRUE(names.insert(c.NAZWA.str()).second) << n << ": a spell finds only the first of a name";
    EXPECT_FALSE(c.CZARIN.empty()) << n;
    // An effect of a spell action's name would be given instead of the action.
    EXPECT_FALSE(contains(spell_actions(), c.NAZWA.str())) << n;
    // The combat spells have names the other list lacks, such as "kula ognia", so both lists must
    // be checked.
    EXPECT_FALSE(contains(combat_spells(), c.NAZWA.str())) << n;
  }
  // A summoned creature's effect lasts exactly as long as the creature: its
  // removal takes it away, and no timer may end it first.
  for (LongInt n = 156; n <= 167; ++n) EXPECT_EQ(all.at(n).OKRES, -1) << n;
}

TEST_F(ItemContent, EveryProfessionLoadsItsSkillsAndTheyAreSkillsTheGameKnows) {
  // Keeps only the duration under each name: the name tells whether a skill is an effect spell,
  // the duration whether it ends by itself.
  std::map<std::string, LongInt> effect_names;  // name -> duration
  for (const auto& [n, c] : effect_catalogue()) effect_names[c.NAZWA.str()] = c.OKRES;
  for (Byte prof = 1; prof <= 9; ++prof) {
    std::vector<TUMI> list = profession(prof);
    // The checks that follow need at least one skill, so an empty list ends the test at this
    // profession.
    ASSERT_FALSE(list.empty()) << int(prof);
    // Slots past 60 would never roll nor unlock.
    EXPECT_LE(list.size(), static_cast<std::size_t>(PROFF2::UMI_ROLLED)) << int(prof);
    std::set<std::string> names;
    std::set<char> keys;
    bool known_at_start = false;
    for (std::size_t k = 0; k < list.size(); ++k) {
      const TUMI& u = list[k];
      const std::string name = u.NAZWA.str();
      const std::string where = "profession " + std::to_string(prof) + " slot " + std::to_string(k + 1);
      ASSERT_FALSE(name.empty()) << where;
      EXPECT_TRUE(names.insert(name).second) << where << ": " << name << " twice";
      // A skill is known from the start exactly when its level is 0. A flag that disagreed with
      // the level would give it too early or hold it back.
      EXPECT_EQ(u.CZY, u.LEV == 0) << where;
      // The spell flag and the mana cost must agree in both directions.
      EXPECT_EQ(u.CZAR, u.MANAREQ > 0) << where;
      EXPECT_LE(u.PROC, 95) << where;
      known_at_start = known_at_start || u.CZY;
      // 0 means no key, and any number of skills may have none. A real key may occur once per
      // profession, or a key press would not tell which skill is meant.
      if (u.KEY != 0) {
        EXPECT_TRUE(keys.insert(u.KEY).second) << where << ": key " << u.KEY << " twice";
      }

      const bool rolled = contains(rolled_skills(), name);
      const bool action = contains(spell_actions(), name);
      const bool spell = contains(combat_spells(), name);
      const bool blow = contains(combat_blows(), name);
      const bool effect = effect_names.count(name) > 0;
      // A skill needs at least one of five uses: rolled by name, a spell action, a combat spell, a
      // blow or an effect. A misspelt name falls through all five and is reported here.
      EXPECT_TRUE(rolled || action || spell || blow || effect) << where << ": no use for " << name;
      // Whatever is cast must cost mana. "magiczne otwarcie" is both rolled and a spell action, so
      // it is checked here and left out of the zero-cost rule further down.
      if (spell || action || effect) {
        EXPECT_GT(u.MANAREQ, 0) << where << ": " << name << " is cast";
      }
      // Nothing takes a cast effect away: it must end by itself.
      if (effect) {
        EXPECT_GT(effect_names.at(name), 0) << where << ": " << name;
      }
      // Blows and plain rolled skills cost nothing. Without the exception for actions, "magiczne
      // otwarcie" would have to cost mana and cost none at the same time.
      if (blow || (rolled && !action)) {
        EXPECT_EQ(u.MANAREQ, 0) << where << ": " << name;
      }
    }
    // With no skill of level 0 a new character would have nothing to use.
    EXPECT_TRUE(known_at_start) << int(prof);
    // The kit's weapon is one the character can use from the first day.
    for (Word k : kits().at(prof)) {
      TOBJ o = item(k);
      auto skill = weapon_skills().find(o.TYP);
      // Armour and other items without a weapon skill end here; only weapons are looked up in the
      // profession's list.
      if (skill == weapon_skills().end()) continue;
      auto slot = std::find_if(list.begin(), list.end(),
                               [&](const TUMI& u) { return u.NAZWA.str() == skill->second; });
      // Fatal, because the next line reads the slot that was found.
      ASSERT_NE(slot, list.end()) << "profession " << int(prof) << " lacks " << skill->second;
      EXPECT_TRUE(slot->CZY) << "profession " << int(prof) << ": " << skill->second;
    }
  }
  EXPECT_EQ(text.take(), "");
}

TEST_F(ItemContent, SkillsRolledByNameBelongToTheirProfessions) {
  // Each row gives professions that must have the skill. It is a lower bound: another profession
  // may have it as well without failing, except for throat cutting, which is checked at the end.
  const std::vector<std::pair<std::string, std::vector<Byte>>> cases = {
      {"wykrycie ukrytych", {3, 8, 9}},   {"skradanie", {3, 8, 9}},
      {"wykrycie pułapek"_w, {3, 8, 9}},  {"wytrychy", {8, 9}},
      {"wyważanie"_w, {6, 7, 8}},         {"poderżnięcie"_w, {9}},
      {"sidła"_w, {3, 6}},                {"oprawianie", {3, 6}},
      {"ognisko", {1, 2, 3, 6, 7}},       {"uświęcenie"_w, {2}},
      {"medytacja", {1, 2, 3, 4, 5}},     {"eliksiry", {1, 2, 3, 4, 5, 8, 9}},
      {"targowanie", {2, 3, 6, 7, 8}},    {"wycena", {1, 2, 3, 4, 5, 8, 9}},
      {"wspinaczka", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"ucieczka", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"orientacja", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"opatrywanie ran", {1, 2, 3, 6, 7, 8, 9}},
      {"magiczne otwarcie", {4, 5}},      {"sokoli wzrok", {3, 8, 9}},
      {"celność"_w, {3, 9}},              {"szybkostrzelność"_w, {3, 9}},
      {"parowanie", {2, 3, 6, 7}},        {"znajomość anatomii"_w, {3, 5, 6, 7, 8, 9}},
      {"szermierka", {7, 8, 9}},          {"uniki", {3, 7, 8, 9}},
      {"rekompensata", {2, 5, 6, 7}},     {"podw. atak", {6, 7, 9}},
      {"potr. atak", {7, 9}},             {"zwiększona odporność"_w, {2, 6, 7}},
      {"zwiększone obrażenia"_w, {6, 7, 9}}, {"rzeźnickie obrażenia"_w, {6}},
      {"znajomość pancerzy"_w, {2, 6, 7, 8}}, {"znajomość składników"_w, {1, 2, 3, 4, 5, 8, 9}},
      // "zbadaj" of a whip.
      {"znajomość biczy"_w, {7}},
      {"uzdrowienie", {2}},               {"dom", {2, 4, 5}},
      {"wessanie", {5}},                  {"litość"_w, {2}},
      // The weapons of the balance tests' typical characters.
      {"sztylety", {1, 2, 5, 8, 9}},      {"miecze", {3, 7, 8, 9}},
      {"laski", {4, 5}},                  {"topory", {6, 7}},
  };
  // Each profession is loaded once and its names are kept in a set, because every load overwrites
  // the skills in G1.
  std::map<Byte, std::set<std::string>> by_profession;
  for (Byte prof = 1; prof <= 9; ++prof)
    for (const TUMI& u : profession(prof)) by_profession[prof].insert(u.NAZWA.str());
  for (const auto& [name, professions] : cases)
    for (Byte prof : professions)
      EXPECT_TRUE(by_profession[prof].count(name)) << "profession " << int(prof) << " lacks " << name;
  // Throat cutting is the assassin's alone.
  for (Byte prof = 1; prof <= 8; ++prof) EXPECT_FALSE(by_profession[prof].count("poderżnięcie"_w)) << int(prof);
}

TEST_F(ItemContent, TheElementalistsRenamedSpellsStandInTheirSlots) {
  // An old save of a young elementalist gets these two names in slots 5 and
  // 32; the profession file has them there too.
  std::vector<TUMI> list = profession(1);
  // Fatal, since element 31 is read below. Slots count from 1 and the vector from 0, so slot 5 is
  // element 4 and slot 32 is element 31.
  ASSERT_GE(list.size(), 32u);
  EXPECT_EQ(list[4].NAZWA.str(), "płonący bicz"_w);
  EXPECT_EQ(list[31].NAZWA.str(), "sztylet mrozu");
  std::map<LongInt, TCZAR> effects = effect_catalogue();
  // The skill and the effect are tied together by name only, so renaming one without the other
  // would leave the spell without its effect.
  EXPECT_EQ(effects.at(171).NAZWA.str(), "płonący bicz"_w) << "the whip's blows are stronger under it";
  EXPECT_EQ(effects.at(170).NAZWA.str(), "sztylet mrozu") << "the dagger's blows are stronger under it";
}

}  // namespace
