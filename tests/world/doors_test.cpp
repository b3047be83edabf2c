#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "codec/cp1250.h"
#include "codec/le.h"
#include "items/commands.h"
#include "state/doors.h"
#include "state/objects_state.h"
#include "text/random.h"
#include "world/doors.h"
#include "world/movement.h"
#include "world/movement_fixture.h"

namespace {

using movetest::KEY;
using movetest::LOCKPICK;

const TLOKWSP kHall{5, 5, 0}, kRoom{6, 5, 0};

// Door 7 between the hall and the room: difficulty 10, key item 12, its
// texts in record 1 on the hall's side and record 2 on the room's.
class Doors : public movetest::MoveTest {
 protected:
  void SetUp() override {
    MoveTest::SetUp();
    area({"(5,5,0)", "101000{e:d}", "Sień"_w, "-", "%;9;e;10;12;7;1", "",
          "(6,5,0)", "010000{w:d}", "Komnata", "-", "%;9;w;10;12;7;2", "",
          "(5,4,0)", "000100", "Podwórze"_w, "-", ""});
    doors_file({movetest::door_texts("A"), movetest::door_texts("B")});
    G1.BOOLE_DRZWI[7] = true;
    stand(kHall);
  }
  bool closed() const { return G1.BOOLE_DRZWI[7]; }
  TOBIEKT& door() { return *OBIEKTY.OBI[1]; }
  void open(const std::string& w, bool txt = true) { MAIN::OZ_DOOR(w, true, false, txt, false); }
  void close(const std::string& w) { MAIN::OZ_DOOR(w, false, false, true, false); }
  void force(const std::string& w) { MAIN::OZ_DOOR(w, true, true, true, false); }
  void spell(const std::string& w) { MAIN::OZ_DOOR(w, true, false, false, true); }
};

TEST_F(Doors, RecordImageScramblesItsTexts) {
  TDRZWI d = movetest::door_texts("X");
  d.ID = 42;
  std::vector<Byte> image = world::doors::encode_record(d);
  ASSERT_EQ(image.size(), world::doors::RECORD_SIZE);
  const std::string bytes(image.begin(), image.end());
  EXPECT_EQ(bytes.find("otwierasz"), std::string::npos);
  EXPECT_EQ(image[4], d.TXTCLOSED.size());  // the length byte of the first text
  EXPECT_EQ(world::doors::decode_record(image), d);
  EXPECT_EQ(world::doors::read_record(2)->TXTWYW, "B: wyważone"_w);
}

// A record number the file does not reach is refused with a message, in
// the door action and in a step alike; the door keeps its state.
TEST_F(Doors, RecordPastTheEndIsRefused) {
  for (LongInt nr : {3, 0, -1}) {
    EXPECT_FALSE(world::doors::read_record(nr).has_value());
    EXPECT_EQ(output(), "Blad: (DRZ) nie ma drzwi numer " + std::to_string(nr) + " w pliku dat/drzwi.dat.\n");
  }
  door().PARAM[4] = 3;
  give(G1.PRZYSOBIE, KEY);
  open("east");
  EXPECT_EQ(output(), "Blad: (DRZ) nie ma drzwi numer 3 w pliku dat/drzwi.dat.\n");
  EXPECT_TRUE(closed());
  EXPECT_FALSE(MAIN::IDZIEM('e'));
  EXPECT_EQ(output(), "Blad: (DRZ) nie ma drzwi numer 3 w pliku dat/drzwi.dat.\n");
  EXPECT_EQ(G1.LOKAC, kHall);
}

TEST_F(Doors, DamagedFileEndsTheGame) {
  write(world::doors::FILE, std::vector<Byte>(409, 0));
  EXPECT_THROW(world::doors::read_record(1), codec::DamagedData);
  write(world::doors::FILE, std::vector<Byte>(410, 0xFF));  // a length byte past its field
  EXPECT_THROW(world::doors::read_record(1), codec::DamagedData);
}

// A word that names no direction stops at the message: it does not go on
// to the door of its first letter ("ekwipunek" is no way east).
TEST_F(Doors, WordThatNamesNoDirection) {
  give(G1.PRZYSOBIE, KEY);
  for (const char* w : {"ekwipunek", "e", ""}) {
    open(w);
    EXPECT_EQ(output(), "Nie ma takiego kierunku.\n") << w;
    EXPECT_TRUE(closed()) << w;
  }
  force("spójrz"_w);
  EXPECT_EQ(output(), "Nie ma takiego kierunku.\n");
  EXPECT_TRUE(draws_asked.empty());
  EXPECT_EQ(G1.HP, 100);
}

TEST_F(Doors, NoDoorThatWay) {
  open("north");
  EXPECT_EQ(output(), "Tam nie ma drzwi.\n");
  open("south");
  EXPECT_EQ(output(), "Tam nie ma drzwi.\n");
}

TEST_F(Doors, KeyOpensAndCloses) {
  give(G1.PRZYSOBIE, KEY);
  open("east");
  EXPECT_EQ(output(), "A: otwierasz kluczem\n");
  EXPECT_FALSE(closed());
  open("east");
  EXPECT_EQ(output(), "To przejście stoi otworem.\n");
  close("east");
  EXPECT_EQ(output(), "A: zamykasz kluczem\n");
  EXPECT_TRUE(closed());
  close("east");
  EXPECT_EQ(output(), "To przejście jest już zamknięte.\n");
  open("east", false);  // the caller may keep the opening quiet
  EXPECT_EQ(output(), "");
  EXPECT_FALSE(closed());
  EXPECT_TRUE(draws_asked.empty());
  EXPECT_TRUE(skills.empty());
}

TEST_F(Doors, WithoutTheKey) {
  close("east");
  EXPECT_EQ(output(), "Nie możesz tego zamknąć bez klucza.\n");
  open("east");
  EXPECT_EQ(output(), "Nie możesz tego otworzyć bez klucza.\n");
  EXPECT_TRUE(closed());
  // An open door stands open to every try without the key, forcing too.
  G1.BOOLE_DRZWI[7] = false;
  close("east");
  EXPECT_EQ(output(), "To przejście stoi otworem.\n");
  force("east");
  EXPECT_EQ(output(), "To przejście stoi otworem.\n");
  EXPECT_FALSE(closed());
  EXPECT_TRUE(draws_asked.empty());
  EXPECT_EQ(G1.HP, 100);
}

// d = difficulty - strength div 3 (- percentage div 15 on a successful
// roll); a draw of 0..99 below 2 x (level - d) + 1 opens.
TEST_F(Doors, ForcingThreshold) {
  struct Case {
    Byte sila, level, proc;
    bool roll;
    LongInt difficulty;
    Word draw;
    bool opens;
  };
  const Case cases[] = {
      {30, 5, 0, false, 10, 10, true},    // d 0: threshold 11
      {30, 5, 0, false, 10, 11, false},
      {30, 5, 60, true, 10, 18, true},    // d -4: threshold 19
      {30, 5, 60, true, 10, 19, false},
      {30, 5, 60, false, 10, 11, false},  // a failed roll takes nothing off
      {31, 5, 0, false, 10, 10, true},    // 31 div 3 is still 10
      {12, 1, 0, false, 2000000000, 0, false},  // far out of reach, no overflow
  };
  for (const Case& c : cases) {
    G1.BOOLE_DRZWI[7] = true;
    G1.SILA = c.sila;
    G1.LEVEL = c.level;
    G1.HP = 100;
    for (auto& u : G1.UMI) u = TUMI{};
    if (c.proc) know("wyważanie"_w, c.proc);
    rolls["wyważanie"_w] = c.roll;
    door().PARAM[1] = c.difficulty;
    queue = {c.draw};
    draws_asked.clear();
    skills.clear();
    force("east");
    EXPECT_EQ(!closed(), c.opens) << c.draw << " " << +c.proc;
    EXPECT_EQ(output(), c.opens ? "A: wyważone\n" : "Poważnie się ranisz!\n");
    EXPECT_EQ(draws_asked, std::vector<Word>{100});
    EXPECT_EQ(skills, std::vector<std::string>{"wyważanie"_w});
  }
}

TEST_F(Doors, FailedForceHurtsButNeverBelowOne) {
  queue = {99};
  door().PARAM[1] = 5;
  G1.HP = 3;
  force("east");
  EXPECT_EQ(G1.HP, 1);
  EXPECT_EQ(output(), "Poważnie się ranisz!\n");

  // 2 x difficulty and at least 1 more, the whole number of what is left.
  // The extra is the game's next draw (the unscrambling of the door's texts
  // leaves the generator as it was).
  for (LongInt difficulty : {5, 0}) {
    door().PARAM[1] = difficulty;
    SetRandSeed(77);
    const LongWord extra = std::max<LongWord>(Random(static_cast<LongWord>(difficulty)), 1);
    SetRandSeed(77);
    G1.HP = 50.75;
    queue = {99};
    force("east");
    EXPECT_EQ(G1.HP, std::trunc(50.75 - 2.0 * std::max<LongInt>(difficulty, 1) - extra)) << difficulty;
  }
  EXPECT_TRUE(closed());
}

class Lockpick : public Doors {
 protected:
  void SetUp() override {
    Doors::SetUp();
    catalogue();
    give(G1.NASOBIE, LOCKPICK);
    bool found = false;
    LongInt which = 0;
    KAVPN2::CZYMASZGDZIESTYP(G1.NASOBIE, 37, found, which);
    if (!found) GTEST_SKIP() << "the worn-item lookup by type is not built yet";
    output();
    G1.ZRECZNOSC = 30;
  }
};

// d = difficulty - dexterity div 3 - the lockpick's level: 10 - 10 - 2,
// threshold 2 x (5 + 2) + 1 = 15.
TEST_F(Lockpick, OpensBelowTheThreshold) {
  queue = {14};
  open("east");
  EXPECT_EQ(output(), "A: otwarte wytrychem\n");
  EXPECT_FALSE(closed());
  EXPECT_EQ(skills, std::vector<std::string>{"wytrychy"});
}

TEST_F(Lockpick, FailsAndMayBreak) {
  queue = {15, 3};
  open("east");
  EXPECT_EQ(output(), "Przez jakiś czas grzebiesz wytrychem w zamku, ale nic to nie daje.\n");
  EXPECT_TRUE(closed());
  EXPECT_EQ(draws_asked, (std::vector<Word>{100, 10}));
  EXPECT_EQ(G1.NASOBIE.OBJ[1].NUMER, LOCKPICK);

  queue = {15, 2};
  open("east");
  EXPECT_EQ(output(), "Przez jakiś czas grzebiesz wytrychem w zamku, ale nic to nie daje.\n"
                      "Wytrych łamie ci się w ręku.\n");
  bool still = true;
  LongInt which = 0;
  KAVPN2::CZYMASZGDZIESTYP(G1.NASOBIE, 37, still, which);
  EXPECT_FALSE(still);
}

TEST_F(Lockpick, CannotLock) {
  G1.BOOLE_DRZWI[7] = false;
  close("east");
  EXPECT_EQ(output(), "To przejście stoi otworem.\n");
  G1.BOOLE_DRZWI[7] = true;
  close("east");
  EXPECT_EQ(output(), "Wytrychem tego nie zamkniesz.\n");
  EXPECT_TRUE(draws_asked.empty());
}

// The spell canonicalises the word itself; a successful roll of the spell
// takes its percentage div 15 off: 10 - 30 div 3 - 45 div 15 = -3, so the
// threshold is 17.
TEST_F(Doors, OpeningSpell) {
  G1.INTELIGENCJA = 30;
  know("magiczne otwarcie", 45);
  rolls["magiczne otwarcie"] = true;
  queue = {17};
  spell("e");
  EXPECT_EQ(output(), "Próba otwarcia spełzła na niczym.\n");
  EXPECT_TRUE(closed());
  queue = {16};
  spell("ea");
  EXPECT_EQ(output(), "Magicznie transformujesz rzeczywistość by droga stanęła otworem.\n");
  EXPECT_FALSE(closed());

  spell("x");
  EXPECT_EQ(output(), "Nie ma takiego kierunku.\n");

  // With the key the spell opens without a word and without a draw.
  G1.BOOLE_DRZWI[7] = true;
  give(G1.PRZYSOBIE, KEY);
  draws_asked.clear();
  spell("east");
  EXPECT_EQ(output(), "");
  EXPECT_FALSE(closed());
  EXPECT_TRUE(draws_asked.empty());
}

// Both sides of a door are objects naming the same door number: what one
// side does, the other side meets.
TEST_F(Doors, BothSidesShareTheDoor) {
  EXPECT_FALSE(MAIN::IDZIEM('e'));
  EXPECT_EQ(output(), "A: zamknięte\n");
  EXPECT_EQ(G1.LOKAC, kHall);

  give(G1.PRZYSOBIE, KEY);
  open("east");
  EXPECT_EQ(output(), "A: otwierasz kluczem\n");
  EXPECT_TRUE(MAIN::IDZIEM('e'));
  EXPECT_EQ(G1.LOKAC, kRoom);
  output();

  close("west");
  EXPECT_EQ(output(), "B: zamykasz kluczem\n");
  EXPECT_FALSE(MAIN::IDZIEM('w'));
  EXPECT_EQ(output(), "B: zamknięte\n");
  EXPECT_EQ(G1.LOKAC, kRoom);

  open("west");
  output();
  EXPECT_TRUE(MAIN::IDZIEM('w'));
  EXPECT_EQ(G1.LOKAC, kHall);
  EXPECT_FALSE(closed());
}

}  // namespace
