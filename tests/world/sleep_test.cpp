/*
 * Runs the sleep and rest commands on a prepared player and checks two things: how far
 * KAVPN2::JEDNOSTKI moves and what text comes out. The fixture sets the shared globals and writes
 * the data files before each test. Text is collected with text.take(), which also empties the
 * buffer, so each check sees just the output since the last take. The unit counts rest on 180
 * units to the hour.
 */
#include <gtest/gtest.h>

#include "codec/cp1250.h"
#include "platform/clock.h"
#include "platform/keys.h"
#include "state/flags.h"
#include "state/player.h"
#include "support/creature_files.h"
#include "support/data_dir.h"
#include "support/script_files.h"
#include "support/text_state.h"
#include "world/clock.h"
#include "commands/rest.h"
#include "world/sleep.h"

namespace {

struct Sleep : ::testing::Test {
  testsupport::TextState text;
  testsupport::DataDir dir;
  Sleep() {
    platform::clock::set_virtual(true);
    testsupport::write_unplaced_creatures(dir);
    testsupport::write_clock_scripts(dir);
    G1.DZIEN = 1;
    G1.DZIENSMIERCI = 100000;
    G1.CZAS = 100;
    G1.HP = G1.HPS = 20;
    // Full movement is not tired: 20 is above 0.7 x 20 = 14. Tests that want sleep regardless call
    // MAIN::LULU directly instead of going through the check in MAIN::spij.
    G1.MV = G1.MVS = 20;
    G1.KONDYCJA = 10;
  }
};

// Counts overlapping matches too, since the search resumes one character after the last hit.
std::size_t count(const std::string& s, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
  return n;
}

TEST_F(Sleep, SixToNineHoursThenOneMoreUnit) {
  for (int round = 0; round < 4; ++round) {
    std::uint64_t before = KAVPN2::JEDNOSTKI;
    MAIN::LULU();
    std::uint64_t units = KAVPN2::JEDNOSTKI - before;
    // Whole hours plus one unit: 6 x 180 + 1 = 1081, up to 9 x 180 + 1 = 1621. The length varies
    // between runs, hence four rounds and four accepted values.
    EXPECT_TRUE(units == 1081 || units == 1261 || units == 1441 || units == 1621) << units;
    std::string out = text.take();
    const std::string hours = std::to_string((units - 1) / 180);
    EXPECT_NE(out.find("Budzisz się, spałeś "_w + hours + " godzin"), std::string::npos) << out;
    EXPECT_EQ(count(out, "Zzzzz....\n"), (units - 1) / 180);  // one snoring line an hour
    EXPECT_EQ(BOOLE[FLAG::SPI], 0);
    EXPECT_EQ(BOOLE[31], 1);
    // Hunger and thirst would otherwise carry over into the next round, and a high count cuts
    // sleep short, as the tests below show.
    G1.LICZG = G1.LICZS = 0;
  }
}

TEST_F(Sleep, HungerWakesWithoutTheHoursLine) {
  G1.LICZG = 8001;
  MAIN::LULU();
  std::string out = text.take();
  EXPECT_NE(out.find("Budzi Cię burczenie w żołądku."_w), std::string::npos);
  EXPECT_EQ(out.find("spałeś"_w), std::string::npos);
}

// What wakes the sleeper is said on a row of its own, not after the snore.
TEST_F(Sleep, WakingDoesNotJoinTheSnore) {
  G1.LICZS = 8001;
  MAIN::LULU();
  const std::string out = text.take();
  EXPECT_NE(out.find("\nZ\nBudzisz się z zaschniętym gardłem.\n"_w), std::string::npos) << out;
  EXPECT_EQ(out.find("ZBudzisz"), std::string::npos) << out;
}

TEST_F(Sleep, RestRoundIsHalfAnHourAndEndsOnAKey) {
  dir.write_btf("dat/reszta.dat", {"txrest0", "Odpoczywasz.", "", "txrest1", "Odpoczywasz.", "",
                                   "txrest2", "Odpoczywasz.", "", "txrest3", "Odpoczywasz.", "",
                                   "txrest4", "Odpoczywasz.", "", "txrest5", "Odpoczywasz.", "",
                                   "txrest6", "Odpoczywasz.", "", "txrest7", "Odpoczywasz.", "",
                                   "txrest8", "Odpoczywasz.", ""});
  platform::keys::script("x");  // a key waits: one round only
  std::uint64_t before = KAVPN2::JEDNOSTKI;
  MAIN::REST();
  // Half of 180 is 90, plus the one extra unit.
  EXPECT_EQ(KAVPN2::JEDNOSTKI - before, 91u);
  EXPECT_EQ(platform::keys::readkey(), 'x');  // the key stays unread
  EXPECT_EQ(BOOLE[27], 0);
  EXPECT_NE(text.take().find("Odpoczywasz."), std::string::npos);
}

}  // namespace

namespace {

TEST_F(Sleep, SleepingNeedsTiredness) {
  G1.MVS = 100;
  // Exactly 70 of 100 is still refused; 69.5 is the first value tried below the limit.
  G1.MV = 70;
  MAIN::spij();
  EXPECT_EQ(text.take(), "Nie jesteś jeszcze zmęczony\n"_w);
  G1.MV = 69.5;
  std::uint64_t before = KAVPN2::JEDNOSTKI;
  MAIN::spij();
  EXPECT_GT(KAVPN2::JEDNOSTKI - before, 1000u);
  G1.MVS = 15;  // the limit is 10: 0.7 x 15 cut to a whole number
  G1.MV = 10;
  text.take();
  MAIN::spij();
  EXPECT_EQ(text.take(), "Nie jesteś jeszcze zmęczony\n"_w);
  // Tired enough now, so the refusal that follows can come only from the negative HP.
  G1.MV = 5;
  G1.HP = -1;
  MAIN::spij();
  EXPECT_EQ(text.take(), "Jesteś za bardzo zmaltretowany by spać.\n"_w);
  MAIN::odpoczywaj();
  EXPECT_EQ(text.take(), "Jesteś za bardzo zmaltretowany by spać.\n"_w);
}

}  // namespace
