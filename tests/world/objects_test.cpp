#include <gtest/gtest.h>

#include <string>

#include "world/objects.h"
#include "world_fixture.h"

namespace {

using worldtest::WorldTest;

class WorldObjects : public WorldTest {};

TEST_F(WorldObjects, SevenObjectsFillSixSlots) {
  for (int i = 1; i <= 7; ++i) {
    Byte slot = NEWGAD::ADDOBIEKT("3;rzecz" + std::to_string(i) + ";" + std::to_string(i));
    EXPECT_EQ(slot, i < 6 ? i : 6);
  }
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(OBIEKTY.OBI[i]->NAZWA, "rzecz" + std::to_string(i));
  EXPECT_EQ(OBIEKTY.OBI[6]->NAZWA, "rzecz7");
  EXPECT_EQ(OBIEKTY.LAST, 6);
  NEWGAD::CLEANOBIEKTS();
  EXPECT_EQ(OBIEKTY.LAST, 1);
  for (const auto& o : OBIEKTY.OBI) EXPECT_FALSE(o.has_value());
}

TEST_F(WorldObjects, Fields) {
  // Only the type and the direction: a door with all four numbers 0.
  Byte s = NEWGAD::ADDOBIEKT("9;n");
  const TOBIEKT& door = *OBIEKTY.OBI[s];
  EXPECT_EQ(door.TYP, 9);
  EXPECT_EQ(door.NAZWA, "n");
  for (LongInt p : door.PARAM) EXPECT_EQ(p, 0);
  // An area exit keeps the code of its direction's first letter.
  s = NEWGAD::ADDOBIEKT("1;las;east;4;5;6");
  EXPECT_EQ(OBIEKTY.OBI[s]->PARAM[1], 101);
  EXPECT_EQ(OBIEKTY.OBI[s]->PARAM[2], 4);
  s = NEWGAD::ADDOBIEKT("1;miasto;0");
  EXPECT_EQ(OBIEKTY.OBI[s]->PARAM[1], 48);
  // Names are cut to 30; numbers that are no numbers read 0.
  s = NEWGAD::ADDOBIEKT("2;" + std::string(40, 'x') + ";12;abc;-7;9");
  EXPECT_EQ(OBIEKTY.OBI[s]->NAZWA, std::string(30, 'x'));
  EXPECT_EQ(OBIEKTY.OBI[s]->PARAM[1], 12);
  EXPECT_EQ(OBIEKTY.OBI[s]->PARAM[2], 0);
  EXPECT_EQ(OBIEKTY.OBI[s]->PARAM[3], -7);
  EXPECT_EQ(OBIEKTY.OBI[s]->PARAM[4], 9);
  // The type is a byte.
  s = NEWGAD::ADDOBIEKT("263;x");
  EXPECT_EQ(OBIEKTY.OBI[s]->TYP, 7);
}

TEST_F(WorldObjects, DoorNumberOutsideTheDoorTable) {
  NEWGAD::ADDOBIEKT("3;a");
  EXPECT_EQ(NEWGAD::ADDOBIEKT("9;e;1;2;501;1"), 0);
  EXPECT_EQ(NEWGAD::ADDOBIEKT("9;e;1;2;-1;1"), 0);
  EXPECT_EQ(output(),
            "Blad: numer drzwi spoza 1..500: 501 (9;e;1;2;501;1)\n"
            "Blad: numer drzwi spoza 1..500: -1 (9;e;1;2;-1;1)\n");
  EXPECT_EQ(OBIEKTY.LAST, 1);
  EXPECT_FALSE(OBIEKTY.OBI[2].has_value());
  EXPECT_EQ(NEWGAD::ADDOBIEKT("9;e;1;2;500;1"), 2);
}

}  // namespace
