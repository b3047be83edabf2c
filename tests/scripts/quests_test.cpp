/*
 * Runs the quest engine on small quest files and checks what one pass leaves behind. A test writes
 * a file, puts a state such as 0005;a in the global list QUESTT, and calls MAIN::SPRQUEST, which
 * evaluates the listed quests, or KAVPN2::CZASJ, which does so for each unit of time. The results
 * are read from the quest's state text, its COUNT, its compiled conditions in IFY, the BOOLE flags
 * and the captured screen. Reading the screen empties it, so a stray output() call before a check
 * drops older text.
 */
#include <gtest/gtest.h>

#include "fixture.h"
#include "scripts/actions.h"
#include "scripts/quests.h"
#include "state/command.h"
#include "text/scrambler.h"
#include "world/clock.h"

namespace {

struct Quests : scripttest::ScriptTest {
  // The id has to be the digits the state begins with: 0062;start is looked up in quest/q0062.qst.
  void quest(const std::string& id, const std::vector<std::string>& lines) {
    dir.write_btf("quest/q" + id + ".qst", lines);
  }
  // Lists condition number and link for the used slots only. IFY is counted from 1, so a NEXT of 2
  // means the second pair of this vector, and a NEXT of 0 ends a chain.
  static std::vector<std::pair<ShortInt, Byte>> compiled(const TQUEST& q) {
    std::vector<std::pair<ShortInt, Byte>> v;
    for (const TQUESTSPR& c : q.IFY)
      if (c.NUMER != 0) v.emplace_back(c.NUMER, c.NEXT);
    return v;
  }
};

// INITQUEST adds nothing for 0063, which has no file, but it does not refuse a state that is
// already listed. The forty-first quest is turned away with a message and the list stays at 40.
TEST_F(Quests, StartedOnlyWithAFileAndNeverPastForty) {
  quest("0062", {"0062;start", "!spr.B.2999", "/"});
  QUESTS::INITQUEST("0062;start");
  QUESTS::INITQUEST("0063;start");
  QUESTS::INITQUEST("0062;start");  // the same quest twice
  EXPECT_EQ(states(), (std::vector<std::string>{"0062;start", "0062;start"}));
  const TQUEST& q = *QUESTT.ELEMENT[1];
  EXPECT_EQ(q.COUNT, 0);
  EXPECT_TRUE(q.KIERLICZ);
  EXPECT_FALSE(q.CZYC);
  EXPECT_FALSE(q.REJESTRED);
  output();
  QUESTS::INITQUEST("../x;start");
  EXPECT_NE(output().find("nie zaczyna się numerem"), std::string::npos);
  while (QUESTT.I_LAST < 40) QUESTS::INITQUEST("0062;start");
  QUESTS::INITQUEST("0062;start");
  EXPECT_NE(output().find("Za dużo aktywnych zadań"), std::string::npos);
  EXPECT_EQ(QUESTT.I_LAST, 40);
}

TEST_F(Quests, ConditionLinesAreAlternativesAndAmpersandsChains) {
  // Each condition line is one alternative, and the conditions joined by & must all hold. The
  // first line takes slots 1 and 2, with slot 1 linked to 2, and the second block's line takes
  // slot 3, hence {21, 2}, {21, 0}, {21, 0}.
  quest("0005", {"0005;a", "!spr.B.5&!spr.B.6", "jedno", "=b", "/", "", "0005;a", "!spr.B.7", "drugie", "=b", "/"});
  TQUEST& q = start("0005;a");
  MAIN::SPRQUEST();  // nothing compiled yet: it fires, nothing holds, the state compiles
  EXPECT_EQ(compiled(q), (std::vector<std::pair<ShortInt, Byte>>{{21, 2}, {21, 0}, {21, 0}}));
  struct Case {
    int f5, f6, f7;
    bool fires;
  } cases[] = {{1, 0, 0, false}, {0, 1, 0, false}, {1, 1, 0, true}, {0, 0, 1, true}, {1, 0, 1, true}};
  for (const Case& c : cases) {
    q.CIAG = "0005;a";
    // Emptying the table makes the next pass read the file whatever the flags are and compile the
    // state again. The flags are set only after that pass, so the pass at the end of the case is
    // decided by the compiled conditions.
    QUESTS::REMALLIF(q.IFY);
    MAIN::SPRQUEST();  // compiled afresh, with nothing set: nothing runs
    ASSERT_EQ(q.CIAG.str(), "0005;a");
    BOOLE[5] = static_cast<Byte>(c.f5), BOOLE[6] = static_cast<Byte>(c.f6), BOOLE[7] = static_cast<Byte>(c.f7);
    MAIN::SPRQUEST();
    EXPECT_EQ(q.CIAG.str() == "0005;b", c.fires) << c.f5 << c.f6 << c.f7;
    // Cleared so that the compiling pass of the next case finds nothing that holds.
    BOOLE[5] = BOOLE[6] = BOOLE[7] = 0;
  }
}

TEST_F(Quests, ASectionWaitsPastItsEndForAConditionThatHolds) {
  // Flag 9 is clear, so !spr.B.9 fails and the search for a condition runs on over the slash and
  // the second label. The text before !spr.b.9 is not told because nothing has held yet, and the
  // slash after "tak" ends the telling before "po".
  quest("0006", {"0006;a", "!spr.B.9", "nie", "/", "0006;a", "też nie"_w, "!spr.b.9", "tak", "/", "po"});
  start("0006;a");
  MAIN::SPRQUEST();
  const std::string out = output();
  EXPECT_EQ(out.find("nie"), std::string::npos);
  EXPECT_NE(out.find("tak"), std::string::npos);
  EXPECT_EQ(out.find("po"), std::string::npos);
  EXPECT_EQ(BOOLE[FLAG::DALEJ], 0);  // a quest told something: the command stops
  // An empty line while waiting goes back to the label search.
  quest("0007", {"0007;a", "!spr.B.9", "", "pusta", "!spr.!.", "nie", "/", "0007;a", "!spr.!.", "druga", "/"});
  // Drops quest 0006, which would otherwise be evaluated again and mix its text into the output.
  QLISTTAB::INIT_L(QUESTT);
  start("0007;a");
  MAIN::SPRQUEST();
  const std::string out2 = output();
  EXPECT_EQ(out2.find("nie"), std::string::npos);
  EXPECT_NE(out2.find("druga"), std::string::npos);
}

TEST_F(Quests, StateChangesTakeEffectLaterInTheFileOnly) {
  // The file is read forward once. The state goes from a to b, then bc, then d, and each later
  // block is matched against the state of that moment. The block for b stands above the change, so
  // it is not reached.
  quest("0008", {"0008;b", "!spr.!.", "wcześniej"_w, "/", "0008;a", "!spr.!.", "=b", "+c", "/",
                 "0008;bc", "!spr.!.", "~zrob.q.0008;d", "/", "0008;d", "!spr.!.", "później"_w, "/"});
  TQUEST& q = start("0008;a");
  MAIN::SPRQUEST();
  EXPECT_EQ(q.CIAG.str(), "0008;d");
  const std::string out = output();
  EXPECT_EQ(out.find("wcześniej"), std::string::npos);
  EXPECT_NE(out.find("później"), std::string::npos);
  // The table is compiled for the state the pass ended in: d has a single condition, where
  // conditions of the earlier states would have added more.
  EXPECT_EQ(compiled(q), (std::vector<std::pair<ShortInt, Byte>>{{24, 0}}));
}

TEST_F(Quests, AStateWithNoConditionsFiresOnEveryUnit) {
  quest("0009", {"0009;a", "!spr.!.", "~zrob.l.+1", "/", "0009;nic", "!spr.!.", "~zrob.l.+1", "/"});
  // With no matching label nothing is compiled, and an empty table lets the quest fire on each
  // pass without doing anything. The final COUNT of 3 comes from the three passes in state a
  // alone, so the first three added nothing.
  TQUEST& q = start("0009;x");  // a label no line carries
  for (int i = 0; i < 3; ++i) MAIN::SPRQUEST();
  EXPECT_EQ(compiled(q).size(), 0u);
  q.CIAG = "0009;a";
  for (int i = 0; i < 3; ++i) MAIN::SPRQUEST();
  EXPECT_EQ(q.COUNT, 3);
}

TEST_F(Quests, MoreConditionsThanTheTableHoldsAreLeftOut) {
  std::vector<std::string> lines = {"0010;a"};
  // Twelve lines of two conditions fill 24 of the 25 slots, which leaves room for one condition
  // but not for a chain of two.
  for (int i = 1; i <= 12; ++i) lines.push_back("!spr.B." + std::to_string(100 + i) + "&!spr.B.9");
  lines.push_back("!spr.B.1&!spr.B.2");  // 26 and 27: does not fit whole
  lines.push_back("!spr.B.3");           // 25: fits
  lines.push_back("/");
  quest("0010", lines);
  TQUEST& q = start("0010;a");
  MAIN::SPRQUEST();
  EXPECT_NE(output().find("więcej niż 25 warunków"), std::string::npos);
  const auto c = compiled(q);
  ASSERT_EQ(c.size(), 25u);
  // The flag number 3 shows that the last line got the slot the refused chain could not use, and
  // no half of that chain was left in it.
  EXPECT_EQ(q.IFY[25].WARTOSC1, 3);
  EXPECT_EQ(q.IFY[25].NEXT, 0);
}

TEST_F(Quests, RemovalsDuringAPassSkipAndRepeatNothing) {
  // The first quest removes the second; the third then stands second, and
  // is still evaluated once. The fourth removes itself.
  quest("0011", {"0011;a", "!spr.!.", "~zrob.].0012", "~zrob.l.+1", "/"});
  quest("0012", {"0012;a", "!spr.!.", "~zrob.l.+1", "/"});
  quest("0013", {"0013;a", "!spr.!.", "~zrob.l.+1", "/"});
  // The second +1 comes after the quest has removed itself. It must not land on a neighbour, so
  // the counts of 0011 and 0013 are both expected to be 1.
  quest("0014", {"0014;a", "!spr.!.", "~zrob.l.+1", "~zrob.].0014", "~zrob.l.+1", "/"});
  for (const char* s : {"0011;a", "0012;a", "0013;a", "0014;a"}) start(s);
  MAIN::SPRQUEST();
  ASSERT_EQ(states(), (std::vector<std::string>{"0011;a", "0013;a"}));
  EXPECT_EQ(QUESTT.ELEMENT[1]->COUNT, 1);
  EXPECT_EQ(QUESTT.ELEMENT[2]->COUNT, 1);
  // A quest that removes and starts itself again does not go on for ever.
  quest("0015", {"0015;a", "!spr.!.", "~zrob.[.0015;a", "~zrob.].0015", "/"});
  QLISTTAB::INIT_L(QUESTT);
  start("0015;a");
  MAIN::SPRQUEST();
  // Each run adds one copy and removes one, so the list never runs empty and the pass has to be
  // cut. One copy is left at the end.
  EXPECT_NE(output().find("bez końca"), std::string::npos);
  EXPECT_EQ(states(), (std::vector<std::string>{"0015;a"}));
}

// Two quests that start each other for ever are cut at every unit, and
// said once: again only after a unit that ran without the loop.
TEST_F(Quests, ALoopOfQuestsIsReportedOnce) {
  quest("0018", {"0018;a", "!spr.!.", "~zrob.[.0019;a", "~zrob.].0018", "/"});
  quest("0019", {"0019;a", "!spr.!.", "~zrob.[.0018;a", "~zrob.].0019", "/"});
  // Counts the reports since the previous reading, because output() hands over the captured text
  // and empties it.
  auto said = [this] {
    const std::string out = output();
    int n = 0;
    for (std::size_t p = 0; (p = out.find("bez końca", p)) != std::string::npos; ++p) ++n;
    return n;
  };
  QLISTTAB::INIT_L(QUESTT);
  MAIN::SPRQUEST();  // whatever loop ran before has ended
  output();
  start("0018;a");
  for (int i = 0; i < 4; ++i) MAIN::SPRQUEST();
  KAVPN2::CZASJ(4);  // a command's end step: four units more
  EXPECT_EQ(said(), 1);
  QLISTTAB::INIT_L(QUESTT);
  MAIN::SPRQUEST();  // a unit without the loop
  EXPECT_EQ(said(), 0);
  start("0019;a");
  MAIN::SPRQUEST();
  MAIN::SPRQUEST();
  EXPECT_EQ(said(), 1);
  QLISTTAB::INIT_L(QUESTT);
  // Ends with a pass free of the loop, so that a later test is not denied its report.
  MAIN::SPRQUEST();
}

TEST_F(Quests, TimePassedByAQuestEvaluatesNoQuests) {
  dir.write_btf("skr/skr020.skr", {"020;", "!spr.!.", "~zrob.T.5", "/"});
  // The quest passes 3 units itself and 5 more through script 20, which makes the 8 expected
  // below. If those units evaluated quests, 0016 would run again from within itself and COUNT
  // would exceed 1.
  quest("0016", {"0016;a", "!spr.!.", "~zrob.l.+1", "~zrob.T.3", "~zrob.@.20", "/"});
  TQUEST& q = start("0016;a");
  const Word before = G1.CZAS;
  MAIN::SPRQUEST();
  EXPECT_EQ(q.COUNT, 1);
  EXPECT_EQ(G1.CZAS, before + 8);
  KAVPN2::CZASJ(1);  // one unit: one evaluation, and its own eight units
  EXPECT_EQ(q.COUNT, 2);
}

TEST_F(Quests, MenusAppendTheChosenOption) {
  quest("0017", {"0017;a", "!spr.!.", "^1)tak#2)nie#", "/", "0017;atak", "!spr.!.", "~zrob.b.40", "/",
                 "0017;anie", "!spr.!.", "~zrob.b.41", "/"});
  TQUEST& q = start("0017;a");
  // An empty line and 5 match no option, so the menu asks again. 2tak picks option 2 despite the
  // word after it, and "nie" is appended to give 0017;anie, whose block stands further down and
  // runs in the same pass.
  type("\r5\r2tak\r");  // only the first character counts
  MAIN::SPRQUEST();
  EXPECT_EQ(q.CIAG.str(), "0017;anie");
  EXPECT_EQ(BOOLE[41], 1);
  EXPECT_EQ(BOOLE[40], 0);
}

TEST_F(Quests, ABrokenStateIsRepairedOnlyWhenItCanBe) {
  quest("0018", {"0018;a", "!spr.!.", "~zrob.b.42", "/"});
  // Puts the state through ZAKOD so that it no longer begins with a digit. The pass restores the
  // text and still runs the quest, which flag 42 proves.
  TQUEST& q = start(COMMON::ZAKOD(false, "0018;a"));
  ASSERT_FALSE(q.CIAG.str()[0] >= '0' && q.CIAG.str()[0] <= '9');
  MAIN::SPRQUEST();
  EXPECT_NE(output().find("Błąd w queście 0018;a, naprawa...."), std::string::npos);
  EXPECT_EQ(q.CIAG.str(), "0018;a");
  EXPECT_EQ(BOOLE[42], 1);
  // This state cannot be restored to one that begins with a number, so it is skipped and left as
  // it was. Two passes show that the message is not repeated.
  TQUEST& bad = start("x;zepsuty");
  MAIN::SPRQUEST();
  MAIN::SPRQUEST();
  const std::string out = output();
  EXPECT_EQ(out.find("naprawa"), std::string::npos);
  EXPECT_NE(out.find("x;zepsuty: zadanie pominięte"), std::string::npos);
  EXPECT_EQ(out.find("pominięte"), out.rfind("pominięte"));  // reported once
  EXPECT_EQ(bad.CIAG.str(), "x;zepsuty");
}

TEST_F(Quests, TheLogOfActiveQuests) {
  start("0136;a").REJESTRED = true;
  // Not marked REJESTRED, so the plain log leaves it out. The title of 0062 appears once, from the
  // entry below.
  start("0062;b");
  start("0062;c").REJESTRED = true;
  ROZKAZ[2] = "";
  QUESTS::QINFO();
  EXPECT_EQ(output(), "Oto przygody, w których obecnie uczestniczysz:\nKontakt\nDrobne ogrodnictwo\n");
  BOOLE[57] = 1;
  BOOLE[1] = 1;
  G1.QUESTBT.ILECZASU = 400;
  QUESTT.ELEMENT[2]->COUNT = -4;
  QUESTT.ELEMENT[2]->CZYC = true;
  QUESTS::QINFO();
  const std::string out = output();
  // With the two flags set the log also prints the raw fields, even for this unregistered quest.
  EXPECT_NE(out.find("  Stan: 0062;b\n  Licznik: -4  (zlicza: T )\n  Rejestred: F\n"), std::string::npos);
  EXPECT_NE(out.find("Do końca zadania z biura pozostało 2 godzin."), std::string::npos);
}

TEST_F(Quests, TheLogOfQuestsMetInTwoColumns) {
  for (int n : {5, 16, 6, 62}) G1.BOOLE_QUESTY_ZNALEZIONE[n] = true;  // 16 has no title
  ROZKAZ[2] = "spotkane";
  QUESTS::QINFO();
  // Quest 16 is passed over without leaving a gap in the columns. The first cell is 39 characters
  // wide: 17 for " - Lekcje Lothara" and 22 spaces.
  EXPECT_EQ(output(), std::string("Oto przygody, które napotkałeś na swojej drodze:\n") +
                      " - Lekcje Lothara" + std::string(22, ' ') + " - Wyczyść arenę\n"
                      " - Drobne ogrodnictwo\n");
  EXPECT_EQ(QUESTS::QUEST_GET_NAZWA(65), "Warunek Cadogana");
  EXPECT_EQ(QUESTS::QUEST_GET_NAZWA(66), "");
  EXPECT_EQ(QUESTS::QUEST_GET_NAZWA(0), "");
}

}  // namespace
