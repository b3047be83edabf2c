/*
 * Checks how effects on the player begin, run and end, from the stored catalogue record up to the
 * effect list. The fixture writes a small catalogue to disk, and the tests give an effect by
 * number, by name or through an item's modifiers, let time pass with CZARJ, then compare G1, its
 * slots and the printed text. G1, BOOLE and GLOB_CZAR are globals shared with the code under test,
 * so the fixture resets them before each test that uses it. Several tests copy G1 first, because
 * an effect that has ended must leave the whole record as it was.
 */
#include "character/effects.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "character/modifiers.h"
#include "character/skills.h"
#include "codec/cp1250.h"
#include "fixture.h"

namespace {

using chartest::CharacterTest;

TMODYF mods(const std::string& text) {
  TMODYF m;
  COMMON::CIAGTOTMODYF(text, m);
  return m;
}

TCZAR effect(LongInt numer, LongInt okres, const std::string& nazwa, const std::string& in,
             const std::string& out, const std::string& modyf) {
  TCZAR c{};
  c.NUMER = numer;
  c.OKRES = okres;
  c.NAZWA = nazwa;
  c.CZARIN = in;
  c.CZAROUT = out;
  c.MODYF = mods(modyf);
  return c;
}

TEST(EffectRecord, CodecScramblesTheTexts) {
  TCZAR c = effect(12, -2, "ognista tarcza", "Otacza cię ogień.", "Ogień gaśnie.", "+5a-1h");
  std::vector<Byte> image = effects::encode_record(c);
  // The layout is fixed: NUMER at 0, OKRES at 4, then three texts, each a length byte followed by
  // room for 30, 80 and 80 characters, at 8, 39 and 120. The modifiers follow at 202.
  ASSERT_EQ(image.size(), 262u);
  EXPECT_EQ(image[0], 12);
  EXPECT_EQ(image[4], 0xFE) << "OKRES -2, little-endian";
  EXPECT_EQ(image[8], c.NAZWA.size());
  const auto name_end = image.begin() + 9 + static_cast<std::ptrdiff_t>(c.NAZWA.size());
  EXPECT_NE(std::string(image.begin() + 9, name_end), c.NAZWA.str())
      << "the name is stored scrambled";
  EXPECT_EQ(image[39], c.CZARIN.size());
  EXPECT_EQ(image[120], c.CZAROUT.size());
  EXPECT_EQ(image[202], 5) << "the modifiers at 202";
  EXPECT_EQ(image[206], 5);
  EXPECT_EQ(effects::decode_record(image), c);
}

TEST(EffectRecord, DecoderRefusesWildValues) {
  auto image_of = [](LongInt numer, LongInt okres) {
    TCZAR c{};
    c.NUMER = numer;
    c.OKRES = okres;
    return effects::encode_record(c);
  };
  // NUMER must lie in 1..65535 and OKRES may not fall below -2. Both sides of the limits are
  // tried: 65536 and -3 are refused, while the last line accepts 65535 with -2.
  EXPECT_THROW(effects::decode_record(image_of(0, 1)), codec::DamagedData);
  EXPECT_THROW(effects::decode_record(image_of(65536, 1)), codec::DamagedData);
  EXPECT_THROW(effects::decode_record(image_of(3, -3)), codec::DamagedData);
  std::vector<Byte> bad = image_of(3, 1);
  // Byte 39 is the length of CZARIN, which has room for 80 characters, so 81 would run into the
  // next field.
  bad[39] = 81;
  EXPECT_THROW(effects::decode_record(bad), codec::DamagedData);
  EXPECT_NO_THROW(effects::decode_record(image_of(65535, -2)));
}

class Effects : public CharacterTest {
 protected:
  void SetUp() override {
    // The base SetUp clears G1 and enters the temporary directory, so it has to run before the
    // catalogue is written and the attributes are set.
    CharacterTest::SetUp();
    // The numbers do not match the positions of the records (effect 7 is the fourth), so a lookup
    // has to go by NUMER.
    write_file(
        effects::CATALOGUE,
        catalogue({
            effect(3, 5, "krótki"_w, "A.", "B.", "+1a"),
            effect(10, 10, "przyspieszenie", "Czujesz się szybszy."_w, "Zwalniasz."_w, "+5h-2a+1l"),
            effect(20, 0, "uzdrowienie", "Rany się zasklepiają."_w, "-", "+7H+2c"),
            effect(7, -1, "ochrona", "Chroni cię aura."_w, "Aura znika.", "+3a"),
            effect(40, -2, "klątwa"_w, "Ciąży na tobie klątwa."_w, "Klątwa mija."_w, "-1s"),
            effect(50, 10, "pętla"_w, "Pętla.", "Koniec pętli.", "+50B"),
        }));
    G1.HPS = 20;
    G1.AC = 0;
    G1.SILA = 18;
    G1.KONDYCJA = 15;
  }
  static int slots_used() {
    int n = 0;
    // A slot is free when its NUMER is 0, whatever its other fields still hold.
    for (const auto& s : G1.CZARKI) n += s.NUMER != 0;
    return n;
  }
};

TEST_F(Effects, TimedEffectEndsAfterItsDuration) {
  TGRACZ before = G1;
  EXPECT_TRUE(PROFF2::DOSTAJESZCZAR(true, 10, 1));
  EXPECT_EQ(output(), "Czujesz się szybszy.\n");
  EXPECT_EQ(G1.HPS, 25);
  EXPECT_EQ(G1.AC, -2);
  EXPECT_EQ(G1.LIGHT, 1);
  // The duration 10 comes from the catalogue, not from the 1 passed in. A negative argument is
  // stored as given, as later tests show.
  EXPECT_EQ(G1.CZARKI[1], (TCZARSLOT{10, 10, 1}));
  // Nine of the ten units pass, which leaves 1 and the effect still active. The next unit brings
  // it to 0, prints the end text and takes the modifiers back.
  PROFF2::CZARJ(9);
  EXPECT_TRUE(KAVPN2::CZYCZAR(0, 10));
  EXPECT_EQ(KAVPN2::OKRESCZAR(10), 1);
  EXPECT_EQ(output(), "");
  PROFF2::CZARJ(1);
  EXPECT_FALSE(KAVPN2::CZYCZAR(0, 10));
  EXPECT_EQ(output(), "Zwalniasz.\n");
  EXPECT_EQ(G1, before);
}

TEST_F(Effects, RenewalRestartsWithoutASecondText) {
  PROFF2::DOSTAJESZCZAR(true, 10, 1);
  PROFF2::CZARJ(4);
  output();
  // Six units are left at this point. Giving the effect again sets the full 10 instead of adding
  // to them, so it then lasts nine more units and ends on the tenth.
  PROFF2::DOSTAJESZCZAR(true, 10, 1);
  EXPECT_EQ(output(), "");
  EXPECT_EQ(KAVPN2::OKRESCZAR(10), 10);
  EXPECT_EQ(G1.HPS, 25) << "the modifiers are not applied twice";
  EXPECT_EQ(slots_used(), 1);
  PROFF2::CZARJ(9);
  EXPECT_TRUE(KAVPN2::CZYCZAR(0, 10));
  PROFF2::CZARJ(1);
  EXPECT_FALSE(KAVPN2::CZYCZAR(0, 10));
}

TEST_F(Effects, InstantEffectTakesNoSlot) {
  G1.HP = 3;
  PROFF2::DOSTAJESZCZAR(true, 20, 0);
  EXPECT_EQ(output(), "Rany się zasklepiają.\n");
  // HP goes from 3 to 10 and KONDYCJA from 15 to 17. With no slot taken, nothing will ever revert
  // these changes.
  EXPECT_EQ(G1.HP, 10);
  EXPECT_EQ(G1.KONDYCJA, 17);
  EXPECT_EQ(slots_used(), 0);
  PROFF2::LISTACZAR();
  EXPECT_EQ(output(), "Oddziałują na Ciebie następujące czynniki:\n");
}

// Two worn items, each carrying +7b: one beginning, a count of 2, and the end
// only when the second comes off.
TEST_F(Effects, EffectHeldByTwoSources) {
  TGRACZ before = G1;
  TMODYF item = mods("+7b");
  KAVPN2::CZYTMOD(true, item);
  KAVPN2::CZYTMOD(true, item);
  EXPECT_EQ(output(), "Chroni cię aura.\n");
  EXPECT_EQ(G1.AC, 3);
  EXPECT_EQ(G1.CZARKI[1], (TCZARSLOT{7, -1, 2}));
  // The count drops from 2 to 1, so the effect and its +3 to AC stay. Only the call that brings
  // the count to 0 prints the end text.
  KAVPN2::CZYTMOD(false, item);
  EXPECT_EQ(output(), "");
  EXPECT_TRUE(KAVPN2::CZYCZAR(0, 7));
  EXPECT_EQ(G1.AC, 3);
  KAVPN2::CZYTMOD(false, item);
  EXPECT_EQ(output(), "Aura znika.\n");
  EXPECT_EQ(G1.AC, 0);
  EXPECT_EQ(G1, before);
}

TEST_F(Effects, TimedEffectRenewedByALastingSource) {
  PROFF2::DOSTAJESZCZAR(true, 10, 1);
  PROFF2::DOSTAJESZCZAR(true, 10, -1);
  // The lasting source replaces the remaining time with -1 and raises the count to 2.
  EXPECT_EQ(G1.CZARKI[1], (TCZARSLOT{10, -1, 2}));
  PROFF2::CZARJ(50);
  EXPECT_TRUE(KAVPN2::CZYCZAR(0, 10)) << "no longer ends by time";
}

TEST_F(Effects, PermanentEffectNeverEndsByTime) {
  // The catalogue gives effect 3 a duration of 5, but the -2 passed in wins.
  PROFF2::DOSTAJESZCZAR(true, 3, -2);
  EXPECT_EQ(KAVPN2::OKRESCZAR(3), -2);
  PROFF2::CZARJ(255);
  EXPECT_TRUE(KAVPN2::CZYCZAR(0, 3));
}

TEST_F(Effects, AsleepEffectsBeginAndEndSilently) {
  // Sleep silences only the texts. The modifiers are still applied at the start and taken back at
  // the end.
  BOOLE[FLAG::SPI] = 1;
  PROFF2::DOSTAJESZCZAR(true, 10, 1);
  EXPECT_EQ(G1.HPS, 25);
  PROFF2::CZARJ(10);
  EXPECT_EQ(G1.HPS, 20);
  EXPECT_EQ(output(), "");
}

TEST_F(Effects, TakingAwayAndNegativeNumbers) {
  PROFF2::DOSTAJESZCZAR(true, 10, 1);
  output();
  EXPECT_TRUE(PROFF2::DOSTAJESZCZAR(true, -10, 1)) << "a negative number takes away";
  EXPECT_FALSE(KAVPN2::CZYCZAR(0, 10));
  EXPECT_EQ(output(), "Zwalniasz.\n");
  TGRACZ before = G1;
  EXPECT_TRUE(PROFF2::DOSTAJESZCZAR(false, 10, 1)) << "not active: nothing happens";
  EXPECT_EQ(G1, before);
  EXPECT_EQ(output(), "");
  // INT32_MIN has no positive counterpart in 32 bits, so it cannot be turned into the number of an
  // effect to take away, and the call must report failure.
  EXPECT_FALSE(PROFF2::DOSTAJESZCZAR(true, INT32_MIN, 1));
}

TEST_F(Effects, GivenByName) {
  // Number 0 means that the effect is looked up by the name in GLOB_CZAR.
  GLOB_CZAR = "klątwa"_w;
  EXPECT_TRUE(PROFF2::DOSTAJESZCZAR(true, 0, 0));
  EXPECT_EQ(KAVPN2::OKRESCZAR(40), -2);
  EXPECT_EQ(G1.SILA, 17);
  GLOB_CZAR = "nie ma takiego";
  EXPECT_FALSE(PROFF2::DOSTAJESZCZAR(true, 0, 0));
}

TEST_F(Effects, EffectMissingFromTheCatalogue) {
  TGRACZ before = G1;
  EXPECT_FALSE(PROFF2::DOSTAJESZCZAR(true, 99, 1));
  EXPECT_FALSE(PROFF2::DOSTAJESZCZAR(false, 99, 1));
  EXPECT_EQ(G1, before);
  EXPECT_EQ(output(), "");

  TCZAR c{};
  c.NUMER = 99;
  c.NAZWA = "bez zmian";
  // GETCZAR returns 1 on failure and 0 on success. On failure it reports the number and leaves the
  // record passed in untouched, while DOSTAJESZCZAR above fails silently.
  EXPECT_EQ(PROFF2::GETCZAR(c), 1);
  EXPECT_EQ(c.NAZWA, "bez zmian");
  EXPECT_EQ(output(), "Blad - zadanie nieistniejacego czaru: 99\n");
}

TEST_F(Effects, RecordFetchUnscramblesTheName) {
  TCZAR c{};
  c.NUMER = 40;
  EXPECT_EQ(PROFF2::GETCZAR(c), 0);
  EXPECT_EQ(c.NAZWA, "klątwa"_w);
  EXPECT_EQ(c.OKRES, -2);
  EXPECT_EQ(c.MODYF, mods("-1s"));
}

TEST_F(Effects, EffectListShowsEveryActiveEffect) {
  PROFF2::DOSTAJESZCZAR(true, 10, 1);
  PROFF2::DOSTAJESZCZAR(true, 40, -2);
  G1.CZARKI[5] = {99, 3, 1};  // an effect the catalogue no longer has
  output();
  PROFF2::LISTACZAR();
  EXPECT_EQ(output(),
            "Oddziałują na Ciebie następujące czynniki:\n"
            " - \"Przyspieszenie\"\n"
            " - \"Klątwa\" (stały)\n"
            "Blad - zadanie nieistniejacego czaru: 99\n");
  // This flag adds a line after each effect with its number, its count and its remaining time,
  // even for one the catalogue lacks.
  BOOLE[54] = 1;
  PROFF2::LISTACZAR();
  EXPECT_EQ(output(),
            "Oddziałują na Ciebie następujące czynniki:\n"
            " - \"Przyspieszenie\"\n"
            "10 razy: 1 trwanie:10\n"
            " - \"Klątwa\" (stały)\n"
            "40 razy: 1 trwanie:-2\n"
            "Blad - zadanie nieistniejacego czaru: 99\n"
            "99 razy: 1 trwanie:3\n");
}

// With every slot taken a new effect would never end nor be reverted: it is
// refused before its text or its modifiers.
TEST_F(Effects, FullSlotsRefuseANewEffect) {
  for (int k = 1; k <= 50; ++k) G1.CZARKI[k] = {1000 + k, 100, 1};
  TGRACZ before = G1;
  // The result is true although the effect was refused, so a caller cannot tell a refusal from the
  // return value.
  EXPECT_TRUE(PROFF2::DOSTAJESZCZAR(true, 10, 1));
  EXPECT_EQ(output(), "Zbyt wiele czynników już na Ciebie oddziałuje.\n");
  EXPECT_EQ(G1, before);

  // An item's lasting effect refused on wearing takes nothing away later.
  KAVPN2::CZYTMOD(true, mods("+7b"));
  // Effect 7 never got a slot, so removing the item must not subtract the 3 AC that were never
  // added.
  KAVPN2::CZYTMOD(false, mods("+7b"));
  output();
  EXPECT_EQ(G1, before);

  // An instantaneous effect needs no slot.
  PROFF2::DOSTAJESZCZAR(true, 20, 0);
  EXPECT_EQ(G1.KONDYCJA, 17);
}

TEST_F(Effects, FreedSlotStartsItsCountAtOne) {
  // If the new effect counted on from the old 3, it would stand at 4 and a single taking away
  // would not end it.
  G1.CZARKI[1] = {0, 0, 3};  // a count left behind in a free slot
  PROFF2::DOSTAJESZCZAR(true, 7, -1);
  EXPECT_EQ(G1.CZARKI[1], (TCZARSLOT{7, -1, 1}));
  PROFF2::DOSTAJESZCZAR(false, 7, -1);
  EXPECT_FALSE(KAVPN2::CZYCZAR(0, 7)) << "one giving, one taking away";
  EXPECT_EQ(G1.AC, 0);
}

TEST_F(Effects, SkillLoaderLeavesNoStaleCount) {
  write_file("dat/prof7.dat", skill_file({chartest::skill("walka", 0, 30)}));
  G1.PROFESJA = 7;
  G1.CZARKI[1] = {7, -1, 4};
  PROFF2::DEKLARUM();
  PROFF2::DOSTAJESZCZAR(true, 7, -1);
  PROFF2::DOSTAJESZCZAR(false, 7, -1);
  EXPECT_FALSE(KAVPN2::CZYCZAR(0, 7));
}

TEST_F(Effects, SlotOperations) {
  KAVPN2::ADDCZAR(4, 6);
  KAVPN2::ADDCZAR(5, -1);
  KAVPN2::ADDCZAR(5, -1);
  EXPECT_EQ(G1.CZARKI[1], (TCZARSLOT{4, 6, 1}));
  EXPECT_EQ(G1.CZARKI[2], (TCZARSLOT{5, -1, 2}));
  EXPECT_TRUE(KAVPN2::CZYCZAR(0, 5));
  EXPECT_FALSE(KAVPN2::CZYCZAR(3, 5)) << "creatures never";
  EXPECT_FALSE(KAVPN2::CZYCZAR(0, 0)) << "a free slot is no effect";
  EXPECT_EQ(KAVPN2::OKRESCZAR(4), 6);
  EXPECT_EQ(KAVPN2::OKRESCZAR(9), 0);
  // A return of 0 means that this call ended the effect. The first call only lowers the count from
  // 2 to 1 and returns 1, the same value as for an effect that is not active.
  EXPECT_EQ(KAVPN2::REMCZAR(5), 1);
  EXPECT_EQ(KAVPN2::REMCZAR(5), 0);
  EXPECT_EQ(G1.CZARKI[2], (TCZARSLOT{0, 0, 0}));
  EXPECT_EQ(KAVPN2::REMCZAR(5), 1) << "not active";
  KAVPN2::ADDCZAR(6, 3);
  EXPECT_EQ(G1.CZARKI[2].NUMER, 6) << "the lowest free slot";
  for (int k = 1; k <= 50; ++k) G1.CZARKI[k] = {100 + k, 1, 1};
  TGRACZ before = G1;
  KAVPN2::ADDCZAR(9, 3);
  EXPECT_EQ(G1, before);
}

TEST_F(Effects, EffectThatGivesItselfIsStopped) {
  // Effect 50 carries a modifier that gives effect 50 again. The nested giving is cut off with an
  // error line, while the outer one keeps its slot and runs its normal 10 units.
  EXPECT_TRUE(PROFF2::DOSTAJESZCZAR(true, 50, 1));
  EXPECT_EQ(output(), "Pętla.\nBlad - zapetlone czary: 50\n");
  EXPECT_EQ(slots_used(), 1);
  EXPECT_EQ(KAVPN2::OKRESCZAR(50), 10);
  PROFF2::CZARJ(10);
  EXPECT_EQ(slots_used(), 0);
}

TEST_F(Effects, UnreadableCatalogueEndsTheGame) {
  std::vector<Byte> bytes = catalogue({effect(3, 5, "a", "b", "c", "+1a")});
  // One missing byte leaves a partial record. That throws, as a missing file does, whereas a sound
  // catalogue that merely lacks the number makes the call return false.
  bytes.pop_back();
  write_file(effects::CATALOGUE, bytes);
  EXPECT_THROW(PROFF2::DOSTAJESZCZAR(true, 3, 1), codec::DamagedData);
  std::filesystem::remove(effects::CATALOGUE);
  EXPECT_THROW(PROFF2::DOSTAJESZCZAR(true, 3, 1), codec::DamagedData);
}

}  // namespace
