/*
 * Takes the bureau's jobs through their whole life: drawing a target, the briefing, the test for
 * completion, cancelling, and handing in for a reward. KAVPN2::QUESTINIT draws a job and puts its
 * items and creatures into the world, QUESTCOMPLETE judges it from that world, and QUESTTERMINATE
 * clears it away. The player's commands in MAIN wrap these steps with checks of place, clerk and
 * time. The state they share is G1.QUESTBT, some BOOLE flags, the carried items, and quest
 * creatures under keys "bt:p1" to "bt:p5". Draws are random, so the tests repeat them and check
 * ranges and the set of values seen.
 */
#include <gtest/gtest.h>

#include <limits>

#include <map>
#include <regex>

#include "character/levels.h"
#include "commands/bureau.h"
#include "creatures/questslots.h"
#include "items/itemlist.h"
#include "items/money.h"
#include "scripts/bureau.h"
#include "talk_fixture.h"
#include "world/area_file.h"
#include "world/ground.h"

namespace {

using talktest::has;

const char* const kAreas[] = {"arena", "miasto", "szkola", "cmentarz", "gnomwio", "kopalnia", "ogrod",
                              "dominion", "skulcity", "podzskul", "arenax", "hexen", "gobliny", "kanion"};

// Builds a small world for each test: a catalogue, creatures, one area file for each possible
// target and all the texts the bureau prints. The player starts at level 4 at the first counter
// with the clerk beside him, free to be given a job.
struct Bureau : talktest::TalkTest {
  Bureau() {
    std::vector<TOBJ> c = itemtest::catalogue();
    c.resize(bureau::PARCEL);
    // Item n is stored at index n - 1, so the entries added by the resize need numbers to match
    // their places. Some of them are then overwritten with the items the jobs use.
    for (std::size_t k = itemtest::LAST_ITEM; k < c.size(); ++k) c[k].NUMER = static_cast<Word>(k + 1);
    for (Word n = 80; n <= 86; ++n) c[n - 1] = itemtest::item(n, ("zguba " + std::to_string(n)).c_str(), 21, 0, 10, 1);
    c[bureau::SIGNET - 1] = itemtest::item(bureau::SIGNET, "sygnet", 21, 0, 10, 1);
    c[bureau::ELIXIR - 1] = itemtest::item(bureau::ELIXIR, "eliksir", 7, 0, 10, 1);
    c[bureau::PARCEL - 1] = itemtest::item(bureau::PARCEL, "paczka", 21, 0, 100, 1);
    itemtest::write_catalogue(c);
    // Comes after the catalogue is written, so that items looked up from here on come from the new
    // file.
    items::reset_cache();
    named_creatures({{"przestępca"_w, 1, {14, 46}}, {"podróżnik"_w, 1, {14, 46, 20}}, {"kurier", 1, {14, 46}}});
    creatures({{bureau::CLERK_1, "urzędnik"_w, 1, {46}}, {bureau::CLERK_2, "urzędniczka"_w, 1, {45}}});
    // Every area the tables draw: one target each, (10,k,13) named "Pole k".
    std::vector<std::string> tn;
    Word k = 1;
    for (const char* a : kAreas) {
      // The position in kAreas ends up in both the square and its name: "szkola" is third, so its
      // target is (10,3,13), called "Pole 3". No two areas share a target.
      const std::string square = "(10," + std::to_string(k) + ",13)";
      area(a, {square, "000000 L d3", "Pole " + std::to_string(k), "Wyjścia: brak."_w, "", "[qlok]",
               "cel: " + square, "[qlok]"});
      tn.insert(tn.end(), {std::string(a) + ".are", std::string("w krainie ") + a, ""});
      ++k;
    }
    for (const char* key : {"zadnext", "rq1ok", "rq2ok", "rq3ok", "rq4ok", "rq5ok", "rq1non", "rq2non", "rq3non",
                            "rq4non", "rq5non", "gaintre", "gaincwi", "gainrep", "gaintelix"})
      tn.insert(tn.end(), {key, std::string("tekst ") + key, ""});
    // Number of introductions for each kind of job. Kinds count from 1, so the first entry is only
    // a filler.
    const int variants[] = {0, 6, 3, 3, 1, 1};
    for (int kind = 1; kind <= 5; ++kind)
      for (int v = 1; v <= variants[kind]; ++v)
        tn.insert(tn.end(), {"bt.wstep.rq" + std::to_string(kind) + "." + std::to_string(v),
                             "wstęp "_w + std::to_string(kind) + "." + std::to_string(v), ""});
    tn.push_back("koniec pliku!");
    dir.write_btf("dat/tn.dat", tn);
    G1.PLIKAREA = "miasto.are";
    G1.LOKAC = bureau::COUNTER_1;
    MOBY[bureau::CLERK_1].LOKACMOB = bureau::COUNTER_1;
    G1.LEVEL = 4;
    G1.QUESTBT = TQUESTBT{};
    // Without this the counter answers that there is no job for today.
    G1.QUESTBT.CZYDOSTANIESZ = true;
  }
  // Area files read by one test must not be remembered in the next, which writes its own under the
  // same names.
  ~Bureau() override { world::forget_area_files(); }

  void area(const std::string& name, const std::vector<std::string>& lines) {
    dir.write_btf("area/" + name + ".are", lines);
    // Some tests rewrite an area in the middle of a run, so what was read before has to be dropped
    // after every write.
    world::forget_area_files();
  }

  // A new job of the kind wanted (the kind is drawn: drawn again until it
  // comes); what the briefing said.
  std::string job(Byte kind) {
    for (int i = 0; i < 500; ++i) {
      // Empties the output before each draw, so that the text returned holds the briefing of the
      // last job alone and not of those drawn on the way.
      output();
      KAVPN2::QUESTINIT();
      std::string out = output();
      if (G1.QUESTBT.RQ == kind) return out;
    }
    ADD_FAILURE() << "no job of kind " << int(kind);
    return "";
  }
  // Gives -1 when the briefing names no hours, which then fails the caller's lower bound.
  static int hours(const std::string& briefing) {
    std::smatch m;
    std::regex re("Masz ([0-9]+) godzin na wykonanie zadania.");
    return std::regex_search(briefing, m, re) ? std::stoi(m[1]) : -1;
  }
  // Runs one command and returns only what that command printed.
  std::string command(void (*f)()) {
    output();
    f();
    return output();
  }
};

TEST_F(Bureau, TheTargetAreaByTheTierOfTheLevel) {
  struct Case {
    const char* area;
    Word level;
    Byte tier;
    std::vector<std::string> areas;
  } cases[] = {
      {"miasto.are", 7, 1, {"arena.are", "miasto.are", "szkola.are", "cmentarz.are"}},
      {"miasto.are", 8, 2,
       {"arena.are", "miasto.are", "szkola.are", "cmentarz.are", "gnomwio.are", "kopalnia.are", "ogrod.are"}},
      {"miasto.are", 17, 3,
       {"cmentarz.are", "gnomwio.are", "kopalnia.are", "ogrod.are", "dominion.are", "skulcity.are",
        "podzskul.are"}},
      {"miasto.are", 21, 4, {"dominion.are", "skulcity.are", "podzskul.are"}},
      {"hexen.are", 7, 1, {"arenax.are", "hexen.are"}},
      {"hexen.are", 8, 2, {"gobliny.are", "kanion.are"}},
  };
  // The pairs at levels 7 and 8 sit on both sides of a tier boundary. Areas fall into separate
  // groups with tables of their own: starting from hexen.are, tier 2 leads to gobliny.are and
  // kanion.are and never to the city's targets.
  for (const Case& c : cases) {
    G1.PLIKAREA = c.area;
    G1.LEVEL = static_cast<Byte>(c.level);
    std::map<std::string, int> seen;
    for (int i = 0; i < 600; ++i) {
      TLOKWSP loc;
      std::string a;
      Byte tier = 0;
      ASSERT_TRUE(KAVPN2::LOSUJKRAINE(loc, a, tier)) << a;
      EXPECT_EQ(tier, c.tier) << c.area << " " << c.level;
      ++seen[a];
      // The item to be found is drawn along with the area, from the seven lost items 80 to 86 in
      // the fixture's catalogue.
      EXPECT_GE(G1.QUESTBT.OBJSEEK, 80);
      EXPECT_LE(G1.QUESTBT.OBJSEEK, 86);
    }
    for (const std::string& a : c.areas) EXPECT_GT(seen[a], 0) << c.area << " " << c.level << " " << a;
    // Together with the line above this proves an exact match: every expected area came up, and no
    // other did.
    EXPECT_EQ(seen.size(), c.areas.size()) << c.area << " " << c.level;
    if (c.tier == 4) {
      // "podzskul.are" stands twice in the table.
      EXPECT_GT(seen["podzskul.are"], seen["dominion.are"] * 3 / 2);
      EXPECT_GT(seen["podzskul.are"], seen["skulcity.are"] * 3 / 2);
    }
  }
  G1.PLIKAREA = "ogrod.are";
  TLOKWSP loc;
  std::string a;
  Byte tier = 0;
  // An area may be a target without having a table of its own. Starting from ogrod.are there is
  // nothing to draw, and the call says so by returning false.
  EXPECT_FALSE(KAVPN2::LOSUJKRAINE(loc, a, tier));
}

TEST_F(Bureau, HoursByTier) {
  struct Case {
    Word level;
    int lo, hi;
  } cases[] = {{4, 20, 24}, {8, 32, 36}, {17, 50, 54}, {21, 80, 84}};
  for (const Case& c : cases) {
    G1.LEVEL = static_cast<Byte>(c.level);
    std::map<int, int> seen;
    for (int i = 0; i < 60; ++i) {
      const std::string out = command(KAVPN2::QUESTINIT);
      const int h = hours(out);
      ASSERT_GE(h, c.lo) << out;
      ASSERT_LE(h, c.hi) << out;
      // Time is kept in units of 180 to the hour, so 20 hours are stored as 3600.
      EXPECT_EQ(G1.QUESTBT.ILECZASU, h * 180);
      ++seen[h];
    }
    // Each tier allows five different numbers of hours, and 60 draws should show them all.
    EXPECT_EQ(seen.size(), 5u) << c.level;
  }
}

TEST_F(Bureau, EachKindOfJobIsSetUpAndTold) {
  std::string out = job(1);
  // A reference, not a copy, so it follows every later job in this test.
  const TQUESTBT& q = G1.QUESTBT;
  EXPECT_TRUE(BOOLE[1] && BOOLE[2]);
  EXPECT_TRUE(has(out, "Szef mówi:"));
  EXPECT_TRUE(has(out, "wstęp 1."));
  EXPECT_TRUE(has(out, "\"Masz znaleźć przedmiot o nazwie \"zguba " + std::to_string(q.OBJSEEK) + ".\""));
  EXPECT_TRUE(has(out, "\"Podobno ukryty został w krainie "));
  EXPECT_TRUE(has(out, ", w miejscu zwanym Pole "));
  EXPECT_TRUE(KAVPN2::EARTH(q.OBJSEEK, 1, q.LOKACQ, true));  // it lies there

  out = job(2);
  EXPECT_TRUE(has(out, "\"Ukrywa się w krainie "));
  ASSERT_GT(MOBS::DAJNUMERMOBQ("bt:p2"), 0);
  EXPECT_EQ(MOBY[MOBS::DAJNUMERMOBQ("bt:p2")].LOKACMOB, q.LOKACQ);
  // The criminal is one level above the player, who is at level 4. At level 51 below, the second
  // one has level 52.
  EXPECT_EQ(MOBY[MOBS::DAJNUMERMOBQ("bt:p2")].LEVELM, 5);
  EXPECT_EQ(MOBS::DAJNUMERMOBQ("bt:p3"), 0);

  out = job(3);
  EXPECT_TRUE(has(out, "Podróżnik wchodzi do biura."));
  EXPECT_TRUE(has(out, "\"Eskortuj go do miejsca zwanego w krainie "));
  ASSERT_GT(MOBS::DAJNUMERMOBQ("bt:p1"), 0);
  // The traveller starts beside the player and not at the target, since he still has to be led
  // there.
  EXPECT_EQ(MOBY[MOBS::DAJNUMERMOBQ("bt:p1")].LOKACMOB, G1.LOKAC);
  EXPECT_EQ(MOBS::DAJNUMERMOBQ("bt:p2"), 0);  // the job before was cancelled

  out = job(4);
  EXPECT_TRUE(has(out, "\"Znajdziesz go w krainie "));
  EXPECT_EQ(MOBY[MOBS::DAJNUMERMOBQ("bt:p4")].LOKACMOB, q.LOKACQ);
  EXPECT_EQ(MOBS::DAJNUMERMOBQ("bt:p1"), 0);

  out = job(5);
  EXPECT_TRUE(has(out, "\"Spotkasz go w krainie "));
  EXPECT_EQ(MOBY[MOBS::DAJNUMERMOBQ("bt:p5")].LOKACMOB, q.LOKACQ);
  EXPECT_EQ(MOBY[MOBS::DAJNUMERMOBQ("bt:p5")].LEVELM, 12);
  EXPECT_EQ(KAVPN2::ILEPRZEDM(bureau::PARCEL, G1.PRZYSOBIE), 1);
}

TEST_F(Bureau, AboveLevelFiftyTwoCriminalsSomewhereAndTheCountStaysWithTheJob) {
  G1.LEVEL = 51;
  EXPECT_TRUE(has(job(2), ", ale niestety nie wiemy gdzie dokładnie."));
  EXPECT_GT(MOBS::DAJNUMERMOBQ("bt:p3"), 0);
  EXPECT_EQ(MOBY[MOBS::DAJNUMERMOBQ("bt:p3")].LEVELM, 52);
  EXPECT_TRUE(has(job(3), ", w miejscu zwanym Pole "));  // an escort always names the place
  // A job of one criminal taken at level 50 is done with one signet, also
  // after the player has passed level 50.
  G1.LEVEL = 50;
  job(2);
  G1.LEVEL = 51;
  // Level 51 would call for two criminals in a new job. This one must still go by the single
  // criminal it was set up with.
  MOBS::KILLMOBQ("bt:p2");
  KAVPN2::DOSTAJESZPRZEDMIOT(bureau::SIGNET, 1, G1.PRZYSOBIE);
  EXPECT_TRUE(KAVPN2::QUESTCOMPLETE());
  KAVPN2::QUESTTERMINATE();
  EXPECT_EQ(KAVPN2::ILEPRZEDM(bureau::SIGNET, G1.PRZYSOBIE), 0);
  // Two criminals need both gone and two signets.
  job(2);
  KAVPN2::DOSTAJESZPRZEDMIOT(bureau::SIGNET, 2, G1.PRZYSOBIE);
  MOBS::KILLMOBQ("bt:p2");
  // Two signets are not enough while the second criminal is still in the world.
  EXPECT_FALSE(KAVPN2::QUESTCOMPLETE());
  MOBS::KILLMOBQ("bt:p3");
  EXPECT_TRUE(KAVPN2::QUESTCOMPLETE());
  KAVPN2::QUESTTERMINATE();
  EXPECT_EQ(KAVPN2::ILEPRZEDM(bureau::SIGNET, G1.PRZYSOBIE), 0);
}

TEST_F(Bureau, WhenEachKindIsDone) {
  TQUESTBT& q = G1.QUESTBT;
  job(1);
  EXPECT_FALSE(KAVPN2::QUESTCOMPLETE());
  KAVPN2::EARTH(q.OBJSEEK, 1, q.LOKACQ, true);
  // The item has to be carried. Lying at its target, as it does after the briefing, it does not
  // count.
  KAVPN2::DOSTAJESZPRZEDMIOT(q.OBJSEEK, 1, G1.PRZYSOBIE);
  EXPECT_TRUE(KAVPN2::QUESTCOMPLETE());
  // Cancelled after it was found, the item goes back with the job.
  KAVPN2::QUESTTERMINATE();
  EXPECT_EQ(KAVPN2::ILEPRZEDM(q.OBJSEEK, G1.PRZYSOBIE), 0);

  job(3);
  const Word p1 = MOBS::DAJNUMERMOBQ("bt:p1");
  EXPECT_FALSE(KAVPN2::QUESTCOMPLETE());
  // An escort is done once the traveller stands on the target square, and the player's own place
  // plays no part.
  MOBY[p1].LOKACMOB = q.LOKACQ;
  EXPECT_TRUE(KAVPN2::QUESTCOMPLETE());

  job(4);
  const Word p4 = MOBS::DAJNUMERMOBQ("bt:p4");
  EXPECT_FALSE(KAVPN2::QUESTCOMPLETE());
  // Either counter will do: the player took this job at the first one, and the creature is brought
  // to the second.
  MOBY[p4].LOKACMOB = bureau::COUNTER_2;
  EXPECT_TRUE(KAVPN2::QUESTCOMPLETE());

  job(5);
  EXPECT_FALSE(KAVPN2::QUESTCOMPLETE());
  MOBS::KILLMOBQ("bt:p5");
  KAVPN2::TRACISZPRZEDMIOT(bureau::PARCEL, 1, G1.PRZYSOBIE);
  // A missing addressee and a missing parcel are no proof of delivery. Only BOOLE[61] completes
  // the job.
  EXPECT_FALSE(KAVPN2::QUESTCOMPLETE());
  BOOLE[61] = 1;
  EXPECT_TRUE(KAVPN2::QUESTCOMPLETE());
  q.RQ = 0;
  EXPECT_FALSE(KAVPN2::QUESTCOMPLETE());
  // BOOLE[61] is still set here, yet without a valid kind there is nothing to complete.
  q.RQ = 9;
  EXPECT_FALSE(KAVPN2::QUESTCOMPLETE());
}

TEST_F(Bureau, CancellingACourierJobTakesBackTheParcelAndItsAddressee) {
  job(5);
  KAVPN2::QUESTTERMINATE();
  EXPECT_EQ(MOBS::DAJNUMERMOBQ("bt:p5"), 0);
  EXPECT_EQ(KAVPN2::ILEPRZEDM(bureau::PARCEL, G1.PRZYSOBIE), 0);
  EXPECT_EQ(G1.QUESTBT.ILECZASU, 0);
  EXPECT_FALSE(G1.QUESTBT.CZYDOSTANIESZ);
  // QUESTTERMINATE needs RQ to know what to clear away but does not reset it. The commands at the
  // counter set it to 0 themselves.
  EXPECT_EQ(G1.QUESTBT.RQ, 5);  // left to the caller
}

TEST_F(Bureau, AnEmptyListOffersNoJob) {
  // A player of level 4 in the city draws from just these four areas, so whichever one comes up
  // has an empty list.
  for (const char* a : {"arena", "miasto", "szkola", "cmentarz"}) area(a, {"[qlok]", "[qlok]"});
  const std::string out = command(KAVPN2::QUESTINIT);
  EXPECT_TRUE(has(out, "tekst zadnext"));
  EXPECT_EQ(G1.QUESTBT.RQ, 0);
  EXPECT_EQ(BOOLE[1], 0);
  EXPECT_EQ(G1.QUESTBT.ILECZASU, 0);
  // A list without its end, or a line that is no square, is reported.
  area("arena", {"[qlok]", "cel: (1,1,13)"});
  area("miasto", {"[qlok]", "cel: nigdzie", "[qlok]"});
  // All four files are faulty again, so the report comes whatever area is drawn.
  area("szkola", {"[qlok]", "cel: (1,1,13)"});
  area("cmentarz", {"[qlok]", "cel: (1,1,13)"});
  const std::string out2 = command(KAVPN2::QUESTINIT);
  EXPECT_TRUE(has(out2, "Błąd w pliku area/")) << out2;
  EXPECT_EQ(G1.QUESTBT.RQ, 0);
}

TEST_F(Bureau, TakingAJobAtTheCounter) {
  G1.LOKAC = TLOKWSP{1, 1, 1};
  EXPECT_EQ(command(MAIN::przyjmij_zadanie), "Nikt tu nie ma dla Ciebie zadania\n");
  EXPECT_EQ(command(MAIN::anuluj_zadanie), "Nikt tu nie ma dla Ciebie zadania\n");
  EXPECT_EQ(command(MAIN::zdaj_zadanie), "Nikt tu nie ma dla Ciebie zadania.\n");
  G1.LOKAC = bureau::COUNTER_1;
  EXPECT_TRUE(has(command(MAIN::przyjmij_zadanie), "Szef mówi:"));
  EXPECT_TRUE(BOOLE[1]);
  EXPECT_EQ(command(MAIN::przyjmij_zadanie), "\"Już masz zadanie, nie możesz się podjąć dwóch naraz.\"\n");
  EXPECT_EQ(command(MAIN::zdaj_zadanie), "\"Masz jeszcze czas na wykonanie zadania.\"\n");
  // Done: hand it in first. (The job taken above is of a drawn kind: a
  // courier's parcel it gave is gone with the delivery.)
  G1.QUESTBT.RQ = 5;
  MOBS::KILLMOBQ("bt:p5");
  KAVPN2::TRACISZPRZEDMIOT(bureau::PARCEL, static_cast<Word>(KAVPN2::ILEPRZEDM(bureau::PARCEL, G1.PRZYSOBIE)),
                           G1.PRZYSOBIE);
  BOOLE[61] = 1;
  // With the time used up, the answer can only come from the completed job that has not been
  // handed in.
  G1.QUESTBT.ILECZASU = 0;
  EXPECT_EQ(command(MAIN::przyjmij_zadanie), "\"Najpierw zdaj zadanie, którego się podjąłeś.\"\n");
  // No job for today.
  BOOLE[61] = 0;
  // The job is now neither running nor complete, so the command gets past both earlier refusals
  // and reaches this one.
  G1.QUESTBT.CZYDOSTANIESZ = false;
  EXPECT_EQ(command(MAIN::przyjmij_zadanie), "tekst zadnext\n");
}

TEST_F(Bureau, CancellingAtEitherCounter) {
  G1.LOKAC = bureau::COUNTER_2;
  EXPECT_EQ(command(MAIN::anuluj_zadanie), "Nie podejmowałeś się żadnego zadania...\n");
  job(4);
  BOOLE[4] = 1;
  EXPECT_EQ(command(MAIN::anuluj_zadanie), "tekst rq4non\n");
  EXPECT_EQ(G1.QUESTBT.RQ, 0);
  EXPECT_EQ(BOOLE[1], 0);
  EXPECT_EQ(BOOLE[4], 0);
  EXPECT_EQ(MOBS::DAJNUMERMOBQ("bt:p4"), 0);
}

TEST_F(Bureau, HandingInNeedsTheClerkAndEndsATimedOutJob) {
  job(4);
  // A clerk whose creature flag is off counts as absent, and the player hears the same answer as
  // where there is no counter.
  G1.BOOLE_MOBY[bureau::CLERK_1] = false;
  MOBY[MOBS::DAJNUMERMOBQ("bt:p4")].LOKACMOB = bureau::COUNTER_1;  // done, yet nobody takes it
  EXPECT_EQ(command(MAIN::zdaj_zadanie), "Nikt tu nie ma dla Ciebie zadania.\n");
  G1.BOOLE_MOBY[bureau::CLERK_1] = true;
  // Undoes the completion above. An unfinished job with no time left is closed as failed, and its
  // flags and kind are cleared.
  MOBS::KILLMOBQ("bt:p4");
  G1.QUESTBT.ILECZASU = 0;
  EXPECT_EQ(command(MAIN::zdaj_zadanie), "\"Czas na wykonanie zadania minął.\"\ntekst rq4non\n");
  EXPECT_EQ(G1.QUESTBT.RQ, 0);
  EXPECT_EQ(BOOLE[1], 0);
  EXPECT_EQ(command(MAIN::zdaj_zadanie), "Nie podejmowałeś się żadnego zadania...\n");
}

TEST_F(Bureau, TheRewardOfALevelFourCharacter) {
  std::map<LongInt, int> exp, gold;
  for (int i = 0; i < 120; ++i) {
    job(3);
    G1.QUESTBT.ILECZASU = 0;  // time is up, but the job was done
    // With this flag set the escort counts as done, although the traveller is never moved to the
    // target here.
    BOOLE[4] = 1;
    G1.LEVEL = 4;
    // Level and experience are put back in every round, so that rewards do not add up to a higher
    // level and change the range under test.
    G1.EXPE = TARVIK::EXPDOLEV(3);  // the floor of level 4, far below level 5
    const LongInt e0 = G1.EXPE, g0 = TARVIK::ILEG();
    const std::string out = command(MAIN::zdaj_zadanie);
    ASSERT_TRUE(has(out, "tekst rq3ok")) << out;
    const LongInt de = G1.EXPE - e0, dg = TARVIK::ILEG() - g0;
    EXPECT_GE(de, 35);
    EXPECT_LE(de, 85);
    EXPECT_EQ(de % 5, 0);
    EXPECT_GE(dg, 50);
    EXPECT_LE(dg, 84);
    EXPECT_TRUE(has(out, "Nagroda za wykonanie zadania: " + std::to_string(dg) + " złotych monet."));
    ++exp[de], ++gold[dg];
    EXPECT_EQ(G1.QUESTBT.RQ, 0);
    EXPECT_EQ(BOOLE[1], 0);
    EXPECT_EQ(BOOLE[4], 0);
    EXPECT_EQ(MOBS::DAJNUMERMOBQ("bt:p1"), 0);
    G1.QUESTBT.CZYDOSTANIESZ = true;
  }
  // Experience in steps of 5 from 35 to 85 has 11 possible values, and gold from 50 to 84 has 35.
  // Asking for about half of them shows that the amounts really vary.
  EXPECT_GT(exp.size(), 5u);
  EXPECT_GT(gold.size(), 15u);
}

// A reward the purse cannot hold whole stops at what fits, with a line.
TEST_F(Bureau, ARewardStopsAtWhatThePurseHolds) {
  constexpr LongInt MAX = std::numeric_limits<LongInt>::max();
  job(3);
  G1.QUESTBT.ILECZASU = 0;
  BOOLE[4] = 1;
  G1.LEVEL = 4;
  // The carried list is emptied first so that the gold added next is all there is.
  G1.PRZYSOBIE = TOBJLIST{};
  TARVIK::ADDGOLD(MAX - 10);  // every reward of level 4 is 50 or more
  ASSERT_EQ(TARVIK::ILEG(), MAX - 10);
  const std::string out = command(MAIN::zdaj_zadanie);
  EXPECT_TRUE(has(out, "Twoja sakiewka więcej nie pomieści: bierzesz tylko 10 złota.")) << out;
  // The reward line is still printed, although only 10 coins fitted.
  EXPECT_TRUE(has(out, "Nagroda za wykonanie zadania: ")) << out;
  EXPECT_EQ(TARVIK::ILEG(), MAX);
}

}  // namespace
