/*
 * Plays whole conversations against a temporary game directory and checks the captured text and
 * the flags left behind. A test writes a creature's dialogue file, hands talk() the target and the
 * typed lines, and looks for answers, option numbers or warnings in what comes back. The last
 * tests also question the file lookup directly: NEXTPLIK lists the files that may hold a key, and
 * resolved_file follows redirect stubs. Indentation carries the nesting in dialogue files, so one
 * space more or less changes what a line means.
 */
#include <gtest/gtest.h>

#include "character/effects.h"
#include "items/itemlist.h"
#include "platform/files.h"
#include "scripts/conditions.h"
#include "state/command.h"
#include "support/data_dir.h"
#include "talk_fixture.h"

namespace {

using talktest::has;

// The innkeeper's talk: three levels of options, a hidden one, and the ways
// back up the tree.
const std::vector<std::string> kInn = {
    "17;",
    "Karczmarz wyciera kufel.",
    "p)",
    "Zapytaj o plotki.",
    " o)",
    " \"Plotki? Mam ich pełną beczkę.\""_w,
    " p)",
    " O krypcie.",
    "  o)",
    "  \"W krypcie straszy.\"",
    "  p)",
    "  Kto widział ducha?"_w,
    "   o)",
    "   \"Grabarz, ale on pije.\"",
    "   --/",
    "  p)",
    "  Wystarczy.",
    "   o)",
    "   \"Jak chcesz.\"",
    "   -/",
    " p)",
    " O straży."_w,
    "  o)",
    "  \"Straż śpi.\""_w,
    "  -/",
    "p)",
    "!spr.B.100",
    "Ukryta opcja.",
    " o)",
    " \"Sekret.\"",
    " ---/",
    "p)",
    "Pożegnaj się."_w,
    " o)",
    " \"Bywaj.\"",
    " ---/",
    "/",
    "koniec pliku!",
};

struct Dialogue : talktest::TalkTest {
  Dialogue() {
    creatures({{17, "karczmarz", 1, {46}}, {18, "kot", 8, {45}}, {19, "pies", 8, {}}, {20, "kruk", 8, {46}},
               {21, "Pijak", 2, {46}}});
    dialogue(17, kInn);
  }
  static std::size_t count(const std::string& s, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
    return n;
  }
};

TEST_F(Dialogue, ThreeLevelsDownAndBackToTheTop) {
  // The keys pick the rumours, the crypt and the ghost; "--/" then returns to the top from three
  // levels down, so the final 2 is the farewell, whose "---/" ends the talk.
  const std::string out = talk("17", "1\n1\n1\n2\n");
  // The greeting once, each answer once, in the order the choices came.
  EXPECT_EQ(count(out, "Karczmarz wyciera kufel."), 1u);
  EXPECT_EQ(count(out, "Plotki? Mam ich pełną beczkę."), 1u);
  const std::size_t krypta = out.find("W krypcie straszy."), duch = out.find("Grabarz, ale on pije.");
  const std::size_t bywaj = out.find("Bywaj.");
  // Has to stop the test here: with the ghost's answer missing, duch would be npos and
  // out.substr(duch) below would throw.
  ASSERT_NE(duch, std::string::npos);
  EXPECT_LT(krypta, duch);
  EXPECT_LT(duch, bywaj);
  // The chosen option is echoed before its answer; the hidden option leaves
  // no gap in the numbers ("--/" brought the top level back).
  EXPECT_TRUE(has(out, "1) Kto widział ducha?"));
  EXPECT_LT(out.find("Kto widział ducha?", out.find("1) Kto")), duch);
  EXPECT_TRUE(has(out.substr(duch), "2) Pożegnaj się."));
  EXPECT_FALSE(has(out, "Ukryta opcja."));
  EXPECT_EQ(BOOLE[51], 0);
}

TEST_F(Dialogue, BackOneLevelShowsTheOptionsWithoutTheTextBeforeThem) {
  // Key 2 picks the guards, whose "-/" goes back to the menu they were chosen from, not to the
  // top. The output is cut at their answer because that menu and the rumours text were already
  // printed before it.
  const std::string out = talk("17", "1\n2\nqqw\n");
  const std::size_t straz = out.find("Straż śpi.");
  ASSERT_NE(straz, std::string::npos);
  const std::string after = out.substr(straz);
  EXPECT_TRUE(has(after, "1) O krypcie."));
  EXPECT_TRUE(has(after, "2) O straży."));
  EXPECT_FALSE(has(after, "Plotki? Mam ich"));
  EXPECT_EQ(BOOLE[51], 0);
}

TEST_F(Dialogue, AHiddenOptionKeepsItsPlaceOnThePath) {
  // Hidden: the farewell is 2; shown, the secret takes 2 and the farewell 3,
  // and either way choosing it answers that option.
  EXPECT_TRUE(has(talk("17", "2\n"), "Bywaj."));
  BOOLE[100] = 1;
  const std::string out = talk("17", "2\n");
  EXPECT_TRUE(has(out, "2) Ukryta opcja."));
  EXPECT_TRUE(has(out, "3) Pożegnaj się."));
  EXPECT_TRUE(has(out, "Sekret."));
  EXPECT_FALSE(has(out, "Bywaj."));
}

TEST_F(Dialogue, TheFinalPromptReadsAgainUntilANumberShownOrQqw) {
  // Two options are on offer, so the empty line, 0, 9 and abc are turned down one after another,
  // and the prompt reads on until qqw leaves.
  const std::string out = talk("17", "\n0\n9\nabc\nqqw\n");
  EXPECT_FALSE(has(out, "Plotki? Mam ich"));
  EXPECT_EQ(BOOLE[51], 0);
  // qqw at any depth.
  EXPECT_FALSE(has(talk("17", "1\n1\nqqw\n"), "Bywaj."));
}

// The codes choose the adjective's ending: 45 gives "rozmowna", 46 "rozmowny" and neither
// "rozmowne". Creature 21 has no dialogue file either, but with 2 instead of 8 before its codes it
// gets a different refusal.
TEST_F(Dialogue, WillingnessToTalk) {
  struct Case {
    const char* who;
    const char* said;
  } cases[] = {
      {"18", "Kot nie jest specjalnie rozmowna."},
      {"19", "Pies nie jest specjalnie rozmowne."},
      {"20", "Kruk nie jest specjalnie rozmowny."},
      {"21", "Pijak nie ma ci nic do powiedzenia."},
      {"0", "Nie ma tu nikogo takiego."},
      {"1501", "Nie ma tu nikogo takiego."},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so a 1 found afterwards can only have been left by this talk.
    BOOLE[51] = 0;
    EXPECT_TRUE(has(talk(c.who, ""), c.said)) << c.who;
    // A talk refused leaves no conversation running.
    EXPECT_EQ(BOOLE[51], 0) << c.who;
    EXPECT_EQ(BOOLE[52], 1) << c.who;
  }
  // An invisible player is not seen: one of three puzzled reactions.
  KAVPN2::ADDCZAR(100, -1);
  const std::string out = talk("17", "");
  EXPECT_TRUE(has(out, "Karczmarz rozgląda się zdziwiony dookoła.") || has(out, "Karczmarz dłubie chwilę w uchu.") ||
              has(out, "Karczmarz szepce \"Chyba słyszę głosy...\"."))
      << out;
}

TEST_F(Dialogue, ACreatureThatDislikesThePlayerRefusesUnlessItTalksAnyway) {
  MOBY[17].NIECHEC = -9000;
  const std::string out = talk("17", "");
  EXPECT_TRUE(has(out, "Karczmarz mówi:\" Spadaj.\"") || has(out, "Karczmarz mówi:\" Nie będę z tobą gadać.\"") ||
              has(out, "Karczmarz mówi:\" Odwal się.\"") || has(out, "Karczmarz mówi:\" Nie gadam z takimi jak ty.\""))
      << out;
  EXPECT_FALSE(has(out, "wyciera kufel"));
  // The same creature, now with code 69 as well. The dislike is set again after creatures(), so
  // that the code is what differs from the refused talk.
  creatures({{17, "karczmarz", 1, {46, 69}}});
  MOBY[17].NIECHEC = -9000;
  EXPECT_TRUE(has(talk("17", "qqw\n"), "Karczmarz wyciera kufel."));
}

TEST_F(Dialogue, NoTalkDuringAFightAndSneakingEnds) {
  // Sneaking is dropped even though the fight keeps the talk from starting: flag 32 goes from 1 to
  // 0 while nothing is printed.
  BOOLE[32] = 1;
  BOOLE[FLAG::WALKA] = 1;
  EXPECT_EQ(talk("17", ""), "");
  EXPECT_EQ(BOOLE[32], 0);
  EXPECT_EQ(BOOLE[51], 0);
}

TEST_F(Dialogue, AKeyTheFileLacksGetsTheBusyLine) {
  const std::string out = talk("17;praca", "");
  EXPECT_TRUE(has(out, "Karczmarz mówi: \"Nie mam czasu na pogaduszki, chyba że masz konkretne pytanie.")) << out;
  EXPECT_EQ(BOOLE[51], 0);
}

TEST_F(Dialogue, ActionsRunInTheAnswersColumnOnlyAndConditionsHideWhatFollows) {
  // The answer's column is one space in. " ~zrob.b.200" stands there and runs, setting flag 200; "
  // ~zrob.b.201" has a second space, so it is printed and its flag stays 0. "!spr.B.202" holds
  // back "widać" until flag 202 is set.
  dialogue(17, {"17;", "p)", "Daj coś.", " o)", " ~zrob.b.200", "  ~zrob.b.201", " !spr.B.202", " widać", " ---/", "/"});
  const std::string out = talk("17", "1\n");
  EXPECT_EQ(BOOLE[200], 1);
  EXPECT_EQ(BOOLE[201], 0);
  EXPECT_TRUE(has(out, "~zrob.b.201"));  // a line out of the answer's column is text
  EXPECT_FALSE(has(out, "widać"));
  BOOLE[202] = 1;
  EXPECT_TRUE(has(talk("17", "1\n"), "widać"));
}

TEST_F(Dialogue, GoingBackRunsNoActionTwice) {
  // The action hands over item 1, and the inner "-/" goes back to the options of that same answer.
  // Going back by replaying the answer would give a second item and print "Masz." again, so both
  // are counted.
  dialogue(17, {"17;", "p)", "Prezent.", " o)", " ~zrob.(.1;1", " Masz.", " p)", " Dziękuję.", "  o)", "  Proszę.",
                "  -/", "/"});
  const std::string out = talk("17", "1\n1\nqqw\n");
  EXPECT_EQ(KAVPN2::ILEPRZEDM(1, G1.PRZYSOBIE), 1);
  EXPECT_EQ(count(out, "Masz."), 1u);
  EXPECT_TRUE(has(out, "Proszę."));
}

TEST_F(Dialogue, AnActionThatStopsTheTalkEndsIt) {
  // The action on flag 52 ends the talk from inside the answer: the text after it is not told, and
  // flag 51 is clear although the only marker in the answer is "-/", which would go on.
  dialogue(17, {"17;", "p)", "Bij.", " o)", " ~zrob.B.52", " nie widać", " -/", "/"});
  const std::string out = talk("17", "1\n");
  EXPECT_FALSE(has(out, "nie widać"));
  EXPECT_EQ(BOOLE[51], 0);
}

TEST_F(Dialogue, AJumpGoesOnInAnotherCreaturesFileWithAFreshGreeting) {
  creatures({{17, "karczmarz", 1, {46}}, {22, "urzędnik"_w, 1, {46}}});
  dialogue(17, {"17;", "Karczmarz kiwa głową."_w, "p)", "Praca?", " o)", " \"Idź do urzędnika.\""_w, " =>22;biuro",
                "/"});
  dialogue(22, {"22;", "Urzędnik ziewa."_w, "p)", "Coś innego.", " o)", " Nie.", " ---/", "/", "22;biuro",
                "Urzędnik podnosi wzrok znad papierów."_w, "p)", "Wezmę zlecenie.", " o)", " \"Świetnie.\""_w, " ---/",
                "/"});
  // The jump names a section as well as a creature: "22;biuro" is the second one in that file, so
  // its greeting is told and the one under "22;" is not. The second 1 answers the new section's
  // menu.
  const std::string out = talk("17", "1\n1\n");
  const std::size_t jump = out.find("Idź do urzędnika.");
  ASSERT_NE(jump, std::string::npos);
  EXPECT_TRUE(has(out.substr(jump), "Urzędnik podnosi wzrok znad papierów."));
  EXPECT_TRUE(has(out.substr(jump), "1) Wezmę zlecenie."));
  EXPECT_TRUE(has(out, "Świetnie."));
  EXPECT_FALSE(has(out, "Urzędnik ziewa."));
}

TEST_F(Dialogue, MarkersThatGoRoundWithoutAChoiceStop) {
  // A way back at the top level goes back to where it stands, again and
  // again: cut short.
  dialogue(17, {"17;", "p)", "Opcja.", " o)", " Odpowiedź."_w, "-/", "/"});
  const std::string out = talk("17", "");
  EXPECT_TRUE(has(out, "krąży w kółko")) << out;
  EXPECT_EQ(BOOLE[51], 0);
}

TEST_F(Dialogue, HashShowsTheOptionsHereOnceAndQuestionAsksMidAnswer) {
  dialogue(17, {"17;", "p)", "Pytanie.", " o)", " Najpierw to.", " #", " Tego nie widać.", " p)", " Tak.", "  o)",
                "  Dobrze.", "  ---/", " p)", " Nie.", "  o)", "  Szkoda.", "  ---/", " ?", " Ani tego.", "/"});
  const std::string out = talk("17", "1\n2\n");
  EXPECT_EQ(count(out, "Najpierw to."), 1u);
  EXPECT_FALSE(has(out, "Tego nie widać."));
  EXPECT_FALSE(has(out, "Ani tego."));
  EXPECT_TRUE(has(out, "1) Tak."));
  EXPECT_TRUE(has(out, "Szkoda."));
  // Chosen at "?", the answer comes without the option's text again.
  EXPECT_EQ(count(out, "Nie."), 1u);
}

TEST_F(Dialogue, NothingToChooseEndsTheTalk) {
  dialogue(17, {"17;", "Karczmarz milczy.", "/"});
  EXPECT_TRUE(has(talk("17", ""), "Karczmarz milczy."));
  EXPECT_EQ(BOOLE[51], 0);
}

TEST_F(Dialogue, APathDeeperThanThirtyChoicesIsRefused) {
  std::vector<std::string> lines = {"17;"};
  // Each round nests an option inside the previous answer, one space further in. Round 0 gives
  // "Dalej 0" with the answer "Poziom 1", so n choices lead to "Poziom n". With 32 rounds and 32
  // keys, the thirty-first choice is the one refused.
  for (int d = 0; d < 32; ++d) {
    const std::string pad(static_cast<std::size_t>(d), ' ');
    lines.push_back(pad + "p)");
    lines.push_back(pad + "Dalej " + std::to_string(d));
    lines.push_back(pad + " o)");
    lines.push_back(pad + " Poziom " + std::to_string(d + 1));
  }
  lines.push_back("/");
  dialogue(17, lines);
  std::string keys;
  for (int d = 0; d < 32; ++d) keys += "1\n";
  const std::string out = talk("17", keys);
  EXPECT_TRUE(has(out, "Poziom 30"));
  EXPECT_FALSE(has(out, "Poziom 31"));
  EXPECT_TRUE(has(out, "głębiej niż 30"));
}

TEST_F(Dialogue, FortyOptionsALevelAndASectionThatNeverEnds) {
  std::vector<std::string> lines = {"17;"};
  for (int i = 1; i <= 45; ++i)
    for (const std::string& l : {std::string("p)"), "Opcja " + std::to_string(i), std::string(" o)"),
                                 " Odpowiedź "_w + std::to_string(i), std::string(" ---/")})
      lines.push_back(l);
  lines.push_back("/");
  dialogue(17, lines);
  // Of the 45 options the first 40 are shown and the excess is reported. Key 41 therefore matches
  // nothing, although the file has such an option, and the prompt goes on to read 40.
  std::string out = talk("17", "41\n40\n");
  EXPECT_TRUE(has(out, "40) Opcja 40"));
  EXPECT_FALSE(has(out, "41) Opcja 41"));
  EXPECT_TRUE(has(out, "więcej niż 40 opcji"));
  EXPECT_TRUE(has(out, "Odpowiedź 40"));
  // The file ends inside the section: told, and the walk stops there.
  dialogue(17, {"17;", "p)", "Opcja.", " o)", " Odpowiedź."_w});
  out = talk("17", "1\nqqw\n");
  EXPECT_TRUE(has(out, "Odpowiedź."));
  EXPECT_TRUE(has(out, "nie kończy się wierszem \"/\""));
}

TEST_F(Dialogue, AQuestHookAddsItsSectionAfterTheCreaturesOwn) {
  dir.write_btf("quest/q0062.qst",
                {"0062;pilnuj", "!spr.G.1;17;", "/", "!spr.G.2", "17;", "p)", "Fałszywy.", "/", "!spr.G.1", "17;",
                 "p)", "Zapytaj o dzika.", " o)", " \"Ryje mi grządki.\""_w, " -/", "/"});
  TQUEST& q = start("0062;pilnuj");
  // The condition is compiled straight into the quest's first slot, without a pass over its file.
  // Its number 1 ties it to the block headed "!spr.G.1"; the one under "!spr.G.2" is for the same
  // creature but must stay out.
  QUESTS::KONWERTUJSPR("!spr.G.1;17;", q.IFY[1]);
  const std::string out = talk("17", "3\nqqw\n");
  EXPECT_TRUE(has(out, "3) Zapytaj o dzika."));
  EXPECT_FALSE(has(out, "Fałszywy."));
  EXPECT_TRUE(has(out, "Ryje mi grządki."));
  // After "-/" all three are offered again.
  EXPECT_TRUE(has(out.substr(out.find("Ryje mi")), "3) Zapytaj o dzika."));
}

TEST_F(Dialogue, TheFileSequence) {
  Word qnum = 0;
  // NEXTPLIK remembers its place between calls: each call gives the next file for the key, and an
  // empty name marks the end. The reset has to come before a search for another key.
  NEWGAD::NEXTPLIK_RESET();
  EXPECT_EQ(NEWGAD::NEXTPLIK("17;", qnum), "gad/gad0017.gad");
  EXPECT_EQ(NEWGAD::NEXTPLIK("17;", qnum), "");
  // Quest creatures and names talk from dat/textsnew.dat, when it exists.
  NEWGAD::NEXTPLIK_RESET();
  EXPECT_EQ(NEWGAD::NEXTPLIK("ogrodnik Wit;", qnum), "");
  dir.write_btf("dat/textsnew.dat", {"ogrodnik Wit;", "/"});
  for (const char* key : {"ogrodnik Wit;", "240;", "0;x"}) {
    NEWGAD::NEXTPLIK_RESET();
    EXPECT_EQ(NEWGAD::NEXTPLIK(key, qnum), "dat/textsnew.dat") << key;
  }
  // Hooks of active quests, in list order, only where the file exists.
  dir.write_btf("quest/q0007.qst", {"/"});
  dir.write_btf("quest/q0009.qst", {"/"});
  for (const char* id : {"0007;a", "0008;a", "0000", "0009;b"}) {
    // For "0007;a", id[3] is '7', which gives the hook "!spr.G.7;17;". It goes into the second
    // slot behind an unrelated condition, so looking at the first slot alone would miss it. Quests
    // 0008 and 0000 have hooks but no file and are passed over.
    TQUEST& q = start(id);
    QUESTS::KONWERTUJSPR("!spr.b.5", q.IFY[1]);
    QUESTS::KONWERTUJSPR(std::string("!spr.G.") + id[3] + ";17;", q.IFY[2]);
  }
  NEWGAD::NEXTPLIK_RESET();
  NEWGAD::NEXTPLIK("17;", qnum);
  EXPECT_EQ(NEWGAD::NEXTPLIK("17;", qnum), "quest/q0007.qst");
  EXPECT_EQ(qnum, 7);
  EXPECT_EQ(NEWGAD::NEXTPLIK("17;", qnum), "quest/q0009.qst");
  EXPECT_EQ(qnum, 9);
  EXPECT_EQ(NEWGAD::NEXTPLIK("17;", qnum), "");
}

TEST_F(Dialogue, ARedirectStubIsFollowedOnce) {
  // Under 40 bytes a file is a stub; from 40 on it is the dialogue itself.
  stub(30, {"uwaga", "17"});
  EXPECT_LT(dir.read(dialogue::file_of(30)).size(), dialogue::kStubBelow);
  EXPECT_EQ(dialogue::resolved_file(30), "gad/gad0017.gad");
  dir.write(dialogue::file_of(31), std::string(39, 'x'));
  EXPECT_EQ(dialogue::resolved_file(31), "");  // no line names anyone
  dir.write(dialogue::file_of(32), std::string(40, 'x'));
  EXPECT_EQ(dialogue::resolved_file(32), "gad/gad0032.gad");
  stub(33, {"30"});  // a stub naming a stub names nothing
  EXPECT_EQ(dialogue::resolved_file(33), "");
  stub(34, {"9999"});
  EXPECT_EQ(dialogue::resolved_file(34), "");
  // A creature that talks through a stub: its own key in the file named.
  creatures({{17, "karczmarz", 1, {46}}, {30, "karczmarka", 1, {45}}});
  dialogue(17, {"17;", "Nie ten.", "/", "30;", "Karczmarka się uśmiecha."_w, "/"});
  EXPECT_TRUE(has(talk("30", ""), "Karczmarka się uśmiecha."));
}

TEST_F(Dialogue, AQuestCreatureTalksWithoutAFileOfItsOwn) {
  gardener();
  // Though addressed as 240, the creature is looked up under its name. "inny;" stands first, so
  // simply starting at the top of the file would not find the right section.
  dir.write_btf("dat/textsnew.dat", {"inny;", "/", "ogrodnik Wit;", "Ogrodnik unosi kapelusz.", "/"});
  EXPECT_TRUE(has(talk("240", ""), "Ogrodnik unosi kapelusz."));
}

}  // namespace
