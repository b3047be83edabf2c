/*
 * Checks how a topic is looked up and answered. QUESTS::PYTINFO prints a definition from
 * dat/texts2.dat, and QUESTS::ZAPYTAJ takes a creature and a topic, looks for the topic among
 * those the creature declares, then prints the matching answer or a refusal. Declarations come
 * from the creature's dialogue file, from the groups of dat/pytdata.dat that it names, or, for a
 * quest creature, from its section of gad/texts3.gad. A topic needs both a declaration and an
 * answer.
 */
#include <gtest/gtest.h>

#include "scripts/topics.h"
#include "talk_fixture.h"

namespace {

using talktest::has;

struct Topics : talktest::TalkTest {
  Topics() {
    // %ukryte stands inside the definition of murgwal: it is not printed, and it does not end the
    // definition either. Only the empty line does that, which keeps "Pada." out.
    dir.write_btf("dat/texts2.dat", {"%def:murgwal", "Małe miasteczko."_w, "%ukryte", "!spr.B.7", "Tylko z flagą.",
                                     "", "%def:pogoda", "Pada.", "", "koniec pliku!"});
  }
  std::string info(const std::string& label) {
    output();
    QUESTS::PYTINFO(label);
    return output();
  }
};

TEST_F(Topics, ADefinitionRunsToItsFirstEmptyLine) {
  std::string out = info("%def:murgwal");
  EXPECT_TRUE(has(out, "Małe miasteczko."));
  EXPECT_FALSE(has(out, "%ukryte"));
  EXPECT_FALSE(has(out, "Tylko z flagą."));
  EXPECT_FALSE(has(out, "Pada."));
  // The condition line hides just the text after it, so with flag 7 set the same label shows one
  // line more.
  BOOLE[7] = 1;
  EXPECT_TRUE(has(info("%def:murgwal"), "Tylko z flagą."));
  EXPECT_EQ(info("%def:nic"), "");
  EXPECT_EQ(info("%def:Murgwal"), "");  // labels are compared exactly
}

}  // namespace

namespace {

struct Asking : talktest::TalkTest {
  Asking() {
    creatures({{23, "karczmarz", 1, {46}}, {24, "kot", 8, {45}}, {25, "karczmarka", 1, {45}}});
    // %dek: declares a topic, %grupa: brings in a group's topics, and %def: holds an answer up to
    // the slash. The unknown group is passed over, as the topics of miasto after it are still
    // found. The answer label swiatynia has no Polish letters although its declaration has them.
    dialogue(23, {"23;", "Witaj.", "/", "%pytania", "%dek:piwo", "%dek:", "%dek:świątynia"_w, "%dek:Duch",
                  "%dek:bez odpowiedzi", "%grupa:nieznana", "%grupa:miasto", "%dek:duch", "%def:piwo",
                  "Piwo mam z Hexen.", "/", "%def:", "Pytasz o nic?", "/", "%def:swiatynia", "Świątynia stoi na placu."_w,
                  "/", "%def:duch", "!spr.B.9", "Duch znowu straszy.", "/", "%def:duch", "Duch? Bajki.", "/", "",
                  "koniec pliku!"});
    // The text after the semicolon is not part of the topic, which is asked as murgwal. The group
    // stands in two blocks and both count. Biuro keeps its capital for the definition, since those
    // labels are compared exactly.
    dir.write_btf("dat/pytdata.dat", {"%grupa:miasto", "%dek:murgwal;nasze miasteczko", "%dek:Biuro", "/",
                                      "%grupa:miasto", "%dek:straz", "/", "koniec pliku!"});
    dir.write_btf("dat/texts2.dat", {"%def:murgwal", "Małe miasteczko."_w, "", "%def:Biuro", "Biuro przygód."_w, "",
                                     "%def:straz", "Straż pilnuje bram."_w, "", "koniec pliku!"});
  }
  // The first word names the creature and the rest is the topic, so "karczmarz " with its trailing
  // space asks about an empty topic.
  std::string ask(const std::string& s) {
    output();
    QUESTS::ZAPYTAJ(s);
    return output();
  }
};

const char* const kDunno = "Karczmarz mówi \"Nie wiem nic o tym.\"";

TEST_F(Asking, TopicsOfTheSection) {
  struct Case {
    const char* asked;
    const char* answer;
  } cases[] = {
      {"karczmarz piwo", "Piwo mam z Hexen."},
      {"karczmarz ", "Pytasz o nic?"},                       // only "%dek:" with nothing after it
      {"karczmarz swiatynia", "Świątynia stoi na placu."},   // typed without Polish letters
      {"karczmarz świątynia", "Świątynia stoi na placu."},   // and with them
      {"karczmarz duch", "Duch? Bajki."},                    // the first block says nothing
      {"karczmarz Piwo", kDunno},                            // letter case counts
      {"karczmarz bez odpowiedzi", kDunno},                  // declared, but no answer block
      {"karczmarz pogoda", kDunno},
      {"karczmarz murgwal", "Małe miasteczko."},             // a group's definition
      {"karczmarz straz", "Straż pilnuje bram."},            // the group's second block
      {"karczmarz biuro", "Biuro przygód."},                 // found in lower case, defined as written
      {"nikt piwo", "Nie ma tu nikogo takiego."},
      {"kot piwo", "Kot nie jest specjalnie rozmowna."},
  };
  for (const Case& c : cases) {
    const std::string out = ask(c.asked);
    EXPECT_TRUE(has(out, c.answer)) << c.asked << ": " << out;
    // Whatever else was said, the refusal must not come on top of a real answer.
    if (std::string(c.answer) != kDunno) {
      EXPECT_FALSE(has(out, "Nie wiem")) << c.asked;
    }
  }
  // Both blocks for duch carry the same label. With flag 9 set the first one has something to say
  // and is used instead of the second.
  BOOLE[9] = 1;
  EXPECT_TRUE(has(ask("karczmarz duch"), "Duch znowu straszy."));
}

TEST_F(Asking, NoQuestionsOrNoFileMeansNothingKnown) {
  dialogue(23, {"23;", "Witaj.", "/", "koniec pliku!"});
  EXPECT_TRUE(has(ask("karczmarz piwo"), kDunno));
  // A creature talking through a redirect stub is asked in the file it names.
  stub(25, {"23"});
  // Replaces the file that had no questions. Creature 25 has only the stub, so this answer shows
  // that the redirect was followed.
  dialogue(23, {"%pytania", "%dek:piwo", "%def:piwo", "Piwo mam z Hexen.", "/", "", "koniec pliku!"});
  EXPECT_TRUE(has(ask("karczmarka piwo"), "Piwo mam z Hexen."));
}

TEST_F(Asking, QuestCreaturesAskedInTheirOwnSection) {
  gardener();
  // The sections are told apart by the full name after %pytania:, while the player types only
  // ogrodnik. The smith's section also answers dzik and stands first, so a search that ignored the
  // names would give his answer.
  dir.write_btf("gad/texts3.gad", {"%pytania:kowal", "%dek:dzik", "%def:dzik", "Kowal: nie wiem.", "/", "",
                                   "%pytania:ogrodnik Wit", "%dek:dzik", "%dek:róże"_w, "%def:dzik", "Stary odyniec.",
                                   "/", "", "%pytania:zielarka", "%def:roze", "Piękne róże.", "/", "",
                                   "koniec pliku!"});
  EXPECT_TRUE(has(ask("ogrodnik dzik"), "Stary odyniec."));
  // Declared but not answered in his section: another's answer is not his.
  const std::string out = ask("ogrodnik roze");
  // Typed roze matches the declared róże, so the refusal comes from the missing answer in his
  // section, which ends at the empty line.
  EXPECT_TRUE(has(out, "Ogrodnik Wit mówi \"Nie wiem nic o tym.\"")) << out;
  EXPECT_FALSE(has(out, "Piękne róże."));
}

}  // namespace
