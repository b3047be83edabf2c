// The record kind of the door texts: its text form compiled through the
// record compiler, and the compiled records read back by the engine.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "codec/cp1250.h"
#include "support/recc_compile.h"
#include "tools/recc_doors.h"
#include "world/doors.h"

namespace {

using testsupport::Compiled;

// Fixes the record kind and the source name, so the tests below pass only the text.
Compiled compile(const std::string& source) {
  return testsupport::compile(source, recc::doors::kind(), "drzwi.dat.rec");
}

// Cuts out one record by its index from 0 and decodes it with the engine's own reader. The block
// with number n is at index n - 1.
TDRZWI record(const Compiled& c, std::size_t i) {
  return world::doors::decode_record(testsupport::record_image(c, i, world::doors::RECORD_SIZE));
}

// Block 3 comes before block 1 in the source, yet each stands at its number. The image ends at the
// highest number used, so these two blocks give three records.
TEST(ReccDoors, RecordsStandAtTheirNumbersWithTheirTextsScrambled) {
  Compiled c = compile(
      "nr: 3\n"
      "zamkniete: Dębowe drzwi są zamknięte.\n"
      "otwarcie: Przekręcasz klucz w zamku.\n"
      "zamkniecie: Zamykasz drzwi na klucz.\n"
      "wywazenie: Drzwi wylatują z zawiasów.\n"
      "wytrych: Zamek ustępuje z cichym trzaskiem.\n"
      "\n"
      "nr: 1\n"
      "id: 77\n"
      "zamkniete: Krata.\n");
  // The message after << is evaluated only when the assertion fails, so front() is not called on
  // an empty list.
  ASSERT_TRUE(c.errors.empty()) << c.errors.front();
  ASSERT_EQ(c.image.size(), 3 * world::doors::RECORD_SIZE);
  const std::string bytes(c.image.begin(), c.image.end());
  // The word occurs in two of the texts and is plain ASCII, so a change of code page could not
  // hide it; only scrambling keeps it from being found.
  EXPECT_EQ(bytes.find("klucz"), std::string::npos);

  const TDRZWI third = record(c, 2);
  // Without an id field the record takes its block number as ID. Block 1 gives id 77, which
  // changes the ID but not the place of the record.
  EXPECT_EQ(third.ID, 3);
  // The source text is UTF-8 and the record holds CP1250, so expected texts with Polish letters go
  // through _w. Pure ASCII texts compare as they are.
  EXPECT_EQ(third.TXTCLOSED, "Dębowe drzwi są zamknięte."_w);
  EXPECT_EQ(third.TXTO, "Przekręcasz klucz w zamku."_w);
  EXPECT_EQ(third.TXTC, "Zamykasz drzwi na klucz.");
  EXPECT_EQ(third.TXTWYW, "Drzwi wylatują z zawiasów."_w);
  EXPECT_EQ(third.TXTWYTR, "Zamek ustępuje z cichym trzaskiem."_w);
  const TDRZWI first = record(c, 0);
  EXPECT_EQ(first.ID, 77);
  EXPECT_EQ(first.TXTCLOSED, "Krata.");
  EXPECT_TRUE(first.TXTO.empty());
  EXPECT_EQ(record(c, 1), TDRZWI{}) << "a number without a block";
}

// Each message is only a fragment searched for in the first error, so these cases do not pin line
// numbers or full wording.
TEST(ReccDoors, Faults) {
  struct Case {
    const char* source;
    const char* message;
  };
  const Case cases[] = {
      {"nr: 1\notwarcie: Bez tekstu zamkniętych drzwi.\n", "missing field 'zamkniete'"},
      {"nr: 0\nzamkniete: X\n", "outside"},
      {"nr: 1\nzamkniete: X\nklucz: 5\n", "unknown field"},
      {"nr: 1\nzamkniete: "
       "Ten tekst ma o wiele za dużo znaków jak na jedno pole drzwi, bo pole mieści osiemdziesiąt.\n",
       "at most 80"},
  };
  for (const Case& k : cases) {
    Compiled c = compile(k.source);
    // Has to be an assertion that stops the test, because the next line takes front() of the error
    // list.
    ASSERT_FALSE(c.errors.empty()) << k.source;
    EXPECT_NE(c.errors.front().find(k.message), std::string::npos) << c.errors.front();
  }
}

}  // namespace
