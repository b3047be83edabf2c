/*
 * Drives the game clock through KAVPN2::CZASJ(n), which advances the world by n units, and checks
 * the globals and the text left behind. Each test puts G1, BOOLE and sometimes QUESTT into a state
 * just short of an event, steps the clock, then compares. Output collects until text.take() drains
 * it, so a check sees whatever was printed since the previous take. CZAS runs from 0 to 4320, and
 * the step after 4320 starts a new day.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "codec/cp1250.h"
#include "state/command.h"
#include "state/flags.h"
#include "state/player.h"
#include "state/quests.h"
#include "support/creature_files.h"
#include "support/data_dir.h"
#include "support/script_files.h"
#include "support/text_state.h"
#include "text/qlist.h"
#include "world/clock.h"

namespace {

struct Clock : ::testing::Test {
  testsupport::TextState text;
  testsupport::DataDir dir;
  Clock() {
    testsupport::write_unplaced_creatures(dir);
    testsupport::write_clock_scripts(dir);
    QLISTTAB::INIT_L(QUESTT);
    CJ = true;
    G1.TRYB = 2;
    G1.DZIEN = 1;
    // Far beyond day 1, so ageing stays out of the tests that do not set their own value.
    G1.DZIENSMIERCI = 100000;
    // NeedsAndCaps depends on these numbers: KONDYCJA 12 gives the LICZT limit of 36, and HPS 20
    // is what an HP of 30 falls back to.
    G1.KONDYCJA = 12;
    G1.SILA = 12;
    G1.HP = G1.HPS = 20;
    G1.MANA = G1.MANAS = 10;
    G1.MV = G1.MVS = 50;
    BOOLE[7] = 1;  // open sky
  }
  // QUESTT and CJ are globals that outlive the fixture; a quest left in the list would still be
  // there for the next test.
  ~Clock() override {
    QLISTTAB::INIT_L(QUESTT);
    CJ = true;
  }
};

TEST_F(Clock, NewDayComesAfterTheLastUnitOfTheDay) {
  G1.CZAS = 4318;
  KAVPN2::CZASJ(2);
  EXPECT_EQ(G1.CZAS, 4320);
  EXPECT_EQ(G1.DZIEN, 1);
  KAVPN2::CZASJ(1);
  EXPECT_EQ(G1.CZAS, 0);
  EXPECT_EQ(G1.DZIEN, 2);
  EXPECT_EQ(G1.WIEK, 1);
  EXPECT_EQ(text.take(), "Nastała północ.\n"_w);
  KAVPN2::CZASJ(1);
  EXPECT_EQ(G1.CZAS, 1);
}

TEST_F(Clock, HourMessagesOnlyAwakeUnderOpenSky) {
  struct Case {
    Word at;
    // Brace initialisation of the aggregate keeps a temporary bound to this reference alive as
    // long as the array.
    const std::string& message;
  } cases[] = {
      {1080, "Powoli się rozjaśnia.\n"_w}, {1440, "Zaczyna świtać.\n"_w},
      {2160, "Nastało południe.\n"_w},     {2880, "Słońce jest coraz niżej.\n"_w},
      {3240, "Zaczyna zmierzchać.\n"_w},   {3600, "Nastaje noc.\n"_w},
  };
  for (const Case& c : cases) {
    G1.CZAS = static_cast<Word>(c.at - 1);
    // Drops earlier output so that the comparison sees this one unit only.
    text.take();
    KAVPN2::CZASJ(1);
    EXPECT_EQ(text.take(), c.message) << c.at;
    // The same hour is passed twice more, once asleep and once without open sky; the single take
    // at the end proves both silent.
    G1.CZAS = static_cast<Word>(c.at - 1);
    BOOLE[FLAG::SPI] = 1;
    KAVPN2::CZASJ(1);
    BOOLE[FLAG::SPI] = 0;
    BOOLE[7] = 0;
    G1.CZAS = static_cast<Word>(c.at - 1);
    KAVPN2::CZASJ(1);
    BOOLE[7] = 1;
    EXPECT_EQ(text.take(), "") << c.at;
  }
  G1.CZAS = 1000;
  KAVPN2::CZASJ(4);
  EXPECT_EQ(text.take(), "");
}

TEST_F(Clock, InformationCommandsLeaveTheWorldStill) {
  G1.CZAS = 100;
  G1.LICZG = G1.LICZS = 10;
  G1.LICZP = 10;
  dir.write_btf("quest/q0001.qst", {"0001;a", "!spr.B.2999", "/"});  // waits for a flag never set
  TQUEST q;
  q.CIAG = "0001;a";
  q.CZYC = true;
  q.KIERLICZ = true;
  QLISTTAB::INSERT_L(q, QLISTTAB::ENDL(QUESTT), QUESTT);
  // With CJ false the four units leave CZAS, the counters and the quest's COUNT alone.
  CJ = false;
  KAVPN2::CZASJ(4);
  EXPECT_EQ(G1.CZAS, 100);
  EXPECT_EQ(G1.LICZG, 10);
  EXPECT_EQ(G1.LICZP, 10);
  EXPECT_EQ(QUESTT.ELEMENT[1]->COUNT, 0);
  // Only the quests are evaluated per unit.
  EXPECT_EQ(QUESTT.ELEMENT[1]->IFY[1].NUMER, 21);  // the quest was evaluated and its state compiled
  CJ = true;
  KAVPN2::CZASJ(4);
  EXPECT_EQ(G1.CZAS, 104);
  EXPECT_EQ(G1.LICZG, 14);
  EXPECT_EQ(G1.LICZS, 14);
  EXPECT_EQ(G1.LICZP, 6);
  EXPECT_EQ(QUESTT.ELEMENT[1]->COUNT, 4);
}

TEST_F(Clock, OldAgeOnItsDaysAndNeverBelowOne) {
  G1.DZIENSMIERCI = 100;
  G1.KONDYCJA = 20;
  G1.SILA = 20;
  std::vector<int> ageing_days;
  // Every step crosses midnight, so DZIEN is already day + 1 when recorded: day 94 yields the
  // first entry, 95, and days 91 to 101 are covered.
  for (int day = 90; day <= 100; ++day) {
    G1.DZIEN = day;
    G1.CZAS = 4320;
    Byte k = G1.KONDYCJA;
    KAVPN2::CZASJ(1);
    if (G1.KONDYCJA != k) ageing_days.push_back(G1.DZIEN);
  }
  EXPECT_EQ(ageing_days, (std::vector<int>{95, 96, 97, 98, 99}));
  // Day 94 steps into 95, an ageing day: SILA drops from 2 to 1, while KONDYCJA is already at the
  // floor and stays.
  G1.KONDYCJA = 1;
  G1.SILA = 2;
  G1.DZIEN = 94;
  G1.CZAS = 4320;
  KAVPN2::CZASJ(1);
  EXPECT_EQ(G1.KONDYCJA, 1);
  EXPECT_EQ(G1.SILA, 1);
}

TEST_F(Clock, JailEndsAtMidnight) {
  dir.write_btf("dat/tn.dat", {"coff", "Strażnik otwiera celę."_w, ""});
  G1.ODSIADKA = 1;
  BOOLE[795] = 1;
  G1.REPUT = 110;
  G1.CZAS = 4320;
  KAVPN2::CZASJ(1);
  EXPECT_EQ(G1.ODSIADKA, 0);
  EXPECT_EQ(BOOLE[795], 0);
  EXPECT_EQ(G1.REPUT, 125);
  // Searched for rather than compared whole, since midnight can print its own message into the
  // same output.
  EXPECT_NE(text.take().find("Strażnik otwiera celę."_w), std::string::npos);
}

TEST_F(Clock, NeedsAndCaps) {
  G1.CZAS = 10;
  G1.LICZT = 100;
  G1.HP = 30;
  G1.MV = -5;
  BOOLE[18] = 1;
  KAVPN2::CZASJ(1);
  EXPECT_EQ(G1.LICZT, 36);  // at most 3 x KONDYCJA
  EXPECT_EQ(G1.HP, 20);
  EXPECT_EQ(G1.MV, 0);
  EXPECT_EQ(BOOLE[18], 0);
  BOOLE[119] = 1;  // bleeding
  KAVPN2::CZASJ(1);
  EXPECT_NEAR(G1.HP, 19, 0.02) << "one hit point bled, a few hundredths regained";
}

}  // namespace

// Counters of a loaded game may stand anywhere in their range: a unit that
// steps past the end holds them there instead of overflowing.
TEST(ClockCounters, HeldAtTheEndsOfTheirRange) {
  testsupport::TextState text;
  testsupport::DataDir dir;
  testsupport::write_unplaced_creatures(dir);
  // No fixture here, so the shared quest list and CJ are reset by hand.
  QLISTTAB::INIT_L(QUESTT);
  CJ = true;
  G1.TRYB = 2;
  G1.KONDYCJA = 12;
  G1.HP = G1.HPS = 20;
  G1.DZIENSMIERCI = 0x7FFFFFFF;
  constexpr LongInt kMax = 0x7FFFFFFF;
  G1.LICZG = G1.LICZS = G1.LICZT = kMax;
  G1.CZAS = 4320;  // and a new day at the last day there is
  G1.DZIEN = G1.WIEK = kMax;
  G1.ILOSC_ZYC = 3;
  BOOLE[FLAG::SPI] = 1;  // asleep: no hunger report, which would starve him to death
  // The first unit crosses midnight with DZIEN at its maximum, the second steps the counters once
  // more from their limit.
  KAVPN2::CZASJ(2);
  BOOLE[FLAG::SPI] = 0;
  EXPECT_EQ(G1.LICZG, kMax);
  EXPECT_EQ(G1.LICZS, kMax);
  EXPECT_EQ(G1.LICZT, 3 * 12);  // capped by the condition, no death by air
  EXPECT_EQ(G1.DZIEN, kMax);
  EXPECT_EQ(G1.WIEK, kMax);
  EXPECT_EQ(G1.ILOSC_ZYC, 3) << "no death";
}
