// The record kinds of the item catalogue, the skill lists and the effect
// catalogue: their text form compiled through the record compiler and read
// back by the engine's own record readers.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "character/effects.h"
#include "character/skills.h"
#include "codec/cp1250.h"
#include "items/catalogue.h"
#include "support/recc_compile.h"
#include "tools/recc_items.h"

namespace {

using testsupport::Compiled;
using testsupport::compile;
using testsupport::first_error;

// Returns the raw bytes of one record, by index from 0, and leaves the decoding to the caller.
// That lets a test read the same record with the engine's reader or with the plain codec.
std::span<const Byte> record(const Compiled& c, std::size_t i, std::size_t size) {
  return testsupport::record_image(c, i, size);
}

// Builds the expected modifier table. Slots count from 1 and are filled in the order given; those
// not reached keep their default, as in a record with fewer pairs than slots.
TMODYF pairs(std::initializer_list<TMODYF_PAIR> ps) {
  TMODYF m;
  int i = 1;
  for (const auto& p : ps) m[i++] = p;
  return m;
}

// Item 3 is written before item 1 to show that the number decides the place. The highest number,
// 3, sets the length, and item 2 in between is filled in by the compiler.
TEST(ReccItems, ItemsStandAtTheirNumbersAndGapsKeepTheirOwn) {
  Compiled c = compile(
      "numer: 3\nnazwa: krótki miecz\nopis: Prosta klinga.\ncena: 60\nlevel: 2\nwaga: 1200\n"
      "il: 1\ntyp: 11\nmodyf: +3d -1a\n\n"
      "numer: 1\nnazwa: chleb\ntyp: 6\n",
      recc::catalogues::catalogue_kind());
  ASSERT_EQ(first_error(c), "");
  ASSERT_EQ(c.image.size(), 3u * items::RECORD_SIZE);

  TOBJ sword = items::decode_record(record(c, 2, items::RECORD_SIZE));
  // Names and texts are held in CP1250, hence _w for the expected name with a Polish letter; the
  // description is ASCII and needs no conversion.
  EXPECT_EQ(sword.NAZWA.str(), "krótki miecz"_w);
  EXPECT_EQ(sword.OPIS.str(), "Prosta klinga.");
  EXPECT_EQ(sword.NUMER, 3);
  EXPECT_EQ(sword.CENA, 60);
  EXPECT_EQ(sword.LEVEL, 2);
  EXPECT_EQ(sword.WAGA, 1200);
  EXPECT_EQ(sword.IL, 1);
  EXPECT_EQ(sword.TYP, 11);
  // Each pair is stored as amount, then code: "+3d" becomes {3, 4} and "-1a" becomes {-1, 5}. The
  // codes do not follow the alphabet, since d is 4 and a is 5.
  EXPECT_EQ(sword.MODYF, pairs({{3, 4}, {-1, 5}}));

  // The name is stored scrambled, as the catalogue reader expects.
  EXPECT_NE(codec::decode<TOBJ>(record(c, 2, items::RECORD_SIZE)).NAZWA.str(), "krótki miecz"_w);

  // Item 2 has no block: an empty record that names its own number, so the
  // catalogue's cache, keyed by that number, answers for it and no other.
  TOBJ gap = items::decode_record(record(c, 1, items::RECORD_SIZE));
  // Everything but the number has to equal a default item, so a stray value in any other field of
  // the gap fails the comparison.
  TOBJ expected{};
  expected.NUMER = 2;
  EXPECT_EQ(gap, expected);
}

TEST(ReccItems, ItemFaultsAreRefusedAtTheirLines) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"numer: 1\nnazwa: x\n", "f.rec:1: missing field 'typ'"},
      {"numer: 1\nnazwa: x\ntyp: 40\n", "f.rec:3: 'typ': 40 outside 1..39"},
      {"numer: 1\nnazwa: x\ntyp: 4\nil: 29\n", "f.rec:4: 'il': 29 outside 0..28"},
      {"numer: 1\nnazwa:\ntyp: 4\n", "f.rec:2: 'nazwa': the name is empty"},
      {"numer: 1\nnazwa: x\ntyp: 4\ncena: -5\n", "f.rec:4: 'cena': -5 outside 0..2147483647"},
      {"numer: 1\nnazwa: x\ntyp: 4\nwaga: 70000\n", "f.rec:4: 'waga': 70000 outside 0..65535"},
      {"numer: 0\nnazwa: x\ntyp: 4\n", "f.rec:1: 'numer': 0 outside 1..65535"},
      {"numer: 1\nnazwa: x\ntyp: 4\n\nnumer: 1\nnazwa: y\ntyp: 4\n",
       "f.rec:5: 'numer': record 1 is already given at line 1"},
      // A slip in a modifier list is not a silent pair without effect.
      {"numer: 1\nnazwa: x\ntyp: 4\nmodyf: +3q\n",
       "f.rec:4: 'modyf': pair 1 of '+3q': 'q' is no modifier code"},
      {"numer: 1\nnazwa: x\ntyp: 4\nmodyf: +3d2a\n",
       "f.rec:4: 'modyf': pair 2 of '+3d2a' does not begin with + or -"},
      {"numer: 1\nnazwa: x\ntyp: 4\nmodyf: +d\n", "f.rec:4: 'modyf': pair 1 of '+d' has no amount"},
      {"numer: 1\nnazwa: x\ntyp: 4\nmodyf: +3\n", "f.rec:4: 'modyf': pair 1 of '+3' has no code letter"},
      {"numer: 1\nnazwa: x\ntyp: 4\nmodyf: +123456789s\n",
       "f.rec:4: 'modyf': pair 1 of '+123456789s' has more than 8 digits"},
      {"numer: 1\nnazwa: x\ntyp: 4\nmodyf: +1a+1a+1a+1a+1a+1a+1a+1a+1a+1a+1a\n",
       "f.rec:4: 'modyf': more than 10 pairs in '+1a+1a+1a+1a+1a+1a+1a+1a+1a+1a+1a'"},
  };
  // The source is printed on failure, since the loop gives all cases the same place in the test
  // output.
  for (const auto& [source, message] : cases)
    EXPECT_EQ(first_error(compile(source, recc::catalogues::catalogue_kind())), message) << source;
}

// CZAR and CZY have no field of their own in these sources. Mana of 15 makes the second skill a
// spell, and a poziom above 0 leaves it locked; the first skill gives neither and comes out
// unlocked and not a spell.
TEST(ReccItems, SkillsTakeTheirSlotAndASpellIsWhatCostsMana) {
  Compiled c = compile(
      "nr: 1\nnazwa: miecze\nproc: 40\n\n"
      "nr: 3\nnazwa: kula ognia\npoziom: 5\nproc: 20\nmana: 15\nklawisz: o\n",
      recc::catalogues::skill_kind());
  ASSERT_EQ(first_error(c), "");
  // The skill image also ends at the highest number used: slots 1 to 3, although up to 80 are
  // allowed.
  ASSERT_EQ(c.image.size(), 3u * skills::RECORD_SIZE);

  TUMI sword = skills::decode_record(record(c, 0, skills::RECORD_SIZE));
  EXPECT_EQ(sword.NAZWA.str(), "miecze");
  EXPECT_EQ(sword.PROC, 40);
  EXPECT_TRUE(sword.CZY) << "unlocked at level 0";
  EXPECT_FALSE(sword.CZAR);
  EXPECT_EQ(sword.MANAREQ, 0);
  // Without klawisz the key is 0, meaning no key is assigned; with it, the character itself is
  // stored, as for 'o' below.
  EXPECT_EQ(sword.KEY, 0);

  TUMI ball = skills::decode_record(record(c, 2, skills::RECORD_SIZE));
  EXPECT_EQ(ball.NAZWA.str(), "kula ognia");
  EXPECT_EQ(ball.LEV, 5);
  EXPECT_FALSE(ball.CZY) << "locked until level 5";
  EXPECT_TRUE(ball.CZAR);
  EXPECT_EQ(ball.MANAREQ, 15);
  EXPECT_EQ(ball.KEY, 'o');

  // Slot 2 has no block: a free slot.
  EXPECT_EQ(skills::decode_record(record(c, 1, skills::RECORD_SIZE)), TUMI{});
}

// The name in the third case has 31 characters, one over the limit. The key cases cover both ways
// to fail: more than one character, and a single character that is reserved.
TEST(ReccItems, SkillFaultsAreRefused) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"nr: 81\nnazwa: x\n", "f.rec:1: 'nr': 81 outside 1..80"},
      {"nr: 1\nnazwa: x\nproc: 101\n", "f.rec:3: 'proc': 101 outside 0..100"},
      {"nr: 1\nnazwa: abcdefghijabcdefghijabcdefghijk\n",
       "f.rec:2: 'nazwa': text of 31 characters, at most 30"},
      {"nr: 1\nnazwa: x\nklawisz: ab\n",
       "f.rec:3: 'klawisz': 'ab' is not one printable character other than + - `"},
      // The fight itself reads these keys.
      {"nr: 1\nnazwa: x\nklawisz: +\n",
       "f.rec:3: 'klawisz': '+' is not one printable character other than + - `"},
      {"nr: 1\nnazwa: x\nklawisz: `\n",
       "f.rec:3: 'klawisz': '`' is not one printable character other than + - `"},
  };
  for (const auto& [source, message] : cases)
    EXPECT_EQ(first_error(compile(source, recc::catalogues::skill_kind())), message) << source;
}

// Effect 154 is written first but has to come out second, because records are sorted by number.
// Two blocks give exactly two records, whatever lies between 3 and 154.
TEST(ReccItems, EffectsStandInNumberOrderWithoutGaps) {
  Compiled c = compile(
      "numer: 154\nnazwa: światło\nokres: 400\npoczatek: Zapala się kula światła.\n"
      "koniec: Kula gaśnie.\n\n"
      "numer: 3\nnazwa: żelazna skóra\nokres: -2\nmodyf: +5a\n",
      recc::catalogues::effect_kind());
  ASSERT_EQ(first_error(c), "");
  // No empty record stands for the numbers between: an effect record must
  // carry a number, and the catalogue is searched by it.
  ASSERT_EQ(c.image.size(), 2u * effects::RECORD_SIZE);

  // The index here is a position in the sorted order, not number - 1 as for items and skills:
  // effect 3 is at index 0 and effect 154 at index 1.
  TCZAR skin = effects::decode_record(record(c, 0, effects::RECORD_SIZE));
  EXPECT_EQ(skin.NUMER, 3);
  EXPECT_EQ(skin.NAZWA.str(), "żelazna skóra"_w);
  // -2 is the lowest period accepted, so this also checks the edge of the range; -3 is refused at
  // the end of the test.
  EXPECT_EQ(skin.OKRES, -2);
  EXPECT_EQ(skin.MODYF, pairs({{5, 5}}));

  TCZAR light = effects::decode_record(record(c, 1, effects::RECORD_SIZE));
  EXPECT_EQ(light.NUMER, 154);
  EXPECT_EQ(light.NAZWA.str(), "światło"_w);
  EXPECT_EQ(light.OKRES, 400);
  EXPECT_EQ(light.CZARIN.str(), "Zapala się kula światła."_w);
  EXPECT_EQ(light.CZAROUT.str(), "Kula gaśnie."_w);
  // An effect without a modyf field keeps a table in which no pair is set.
  EXPECT_EQ(light.MODYF, TMODYF{});

  // The period must be given, and within its range: a value too low is reported at its own line, a
  // missing one at the first line of the block.
  EXPECT_EQ(first_error(compile("numer: 1\nnazwa: x\nokres: -3\n", recc::catalogues::effect_kind())),
            "f.rec:3: 'okres': -3 outside -2..2147483647");
  EXPECT_EQ(first_error(compile("numer: 1\nnazwa: x\n", recc::catalogues::effect_kind())),
            "f.rec:1: missing field 'okres'");
}

}  // namespace
