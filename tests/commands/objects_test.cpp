/*
 * Types object commands as a player would and checks the printed text together with the flags,
 * position and script list that change behind it. Each test first calls square(), which writes two
 * area files, enters the first one and throws away its description. After that, type() sends a
 * line through the interpreter and returns what that line printed. The commands' vocabulary and
 * the texts for moved things come from data files written in SetUp, so verbs, object names and
 * texts have to agree across those tables. Scripts are recorded as strings in the fixture's list,
 * where the tests look for them.
 */
#include <gtest/gtest.h>

#include "commands/interpreter.h"
#include "creatures/alive_fixture.h"
#include "creatures/registry.h"
#include "state/command.h"
#include "state/flags.h"
#include "world/location.h"

namespace {

using namespace MOBCODE;

// Commands typed at the prompt (in UTF-8, as a terminal sends them) on a
// square with things to move, an entrance and a speech trigger.
class ObjectCommands : public alivetest::AliveTest {
 protected:
  void SetUp() override {
    AliveTest::SetUp();
    // The verbs sit between the two "rozkazy" marks. The entries after them are descriptions keyed
    // by square and name, each ended by an empty line.
    file("dat/tn.dat", {"rozkazy:", "north", "south", "east", "west", "up", "down", "pociągnij"_w, "przełóż"_w,
                        "pchnij", "przekręć"_w, "wejdź"_w, "powiedz", "spójrz"_w, "obejrzyj", "rozkazy::", "",
                        "(10,10,1)studnia", "Stara studnia bez wody.", "", "(10,10,1)skała"_w,
                        "Omszała skała."_w, "", "koniec pliku!"});
    // The key is square, flag state and name: "t" is the text for a flag that is set, "f" for one
    // that is clear.
    file("dat/d.dat", {"(10,10,1);f;dźwignia"_w, "Dźwignia idzie w dół."_w, "", "(10,10,1);t;dźwignia"_w,
                       "Dźwignia idzie w górę."_w, "", "(10,10,1);t;płyta"_w, "Płyta zapada się, drzwi się otwierają."_w,
                       "", "(10,10,1);f;płyta"_w, "Płyta wraca, drzwi się zamykają."_w, "", "koniec pliku!"});
    // CHECKS returns at once while this flag is clear, so without it no typed line would do
    // anything.
    BOOLE[FLAG::DALEJ] = 1;
    G1.HP = G1.HPS = 10;
  }
  // The strings in objects are raw "%" records and become part of square (10,10,1), the start.
  // Square (30,30,2) is written to both area files on purpose, so a test of changing areas has to
  // look at the file name as well as the position.
  void square(const std::vector<std::string>& objects) {
    std::vector<std::string> lines = {"(10,10,1)", "000000", "Komnata", "Wyjścia: brak."_w, "Kamienne ściany."_w};
    lines.insert(lines.end(), objects.begin(), objects.end());
    for (const char* l : {"", "(20,20,1)", "000000", "Krypta", "-", "", "(30,30,2)", "000000", "Las", "-", ""})
      lines.push_back(l);
    area(lines);
    area({"(30,30,2)", "000000", "Gęsty las"_w, "-", ""}, "las.are");
    commit();
    MAIN::LOKACJA();
    // Drains the description LOKACJA printed; otherwise it would lead the text of the first typed
    // command.
    output();
  }
  std::string type(const std::string& line) {
    MAIN::CHECKS(line);
    return output();
  }
};

// A record reads kind, name, flag number, flag table, script. Both levers share one name, so the
// printed text cannot tell which one moved; the flags can: 5 goes 0, 1, 0 while 6 stays 0.
TEST_F(ObjectCommands, MovingAThingTellsItsStateThenTurnsItsFlag) {
  square({"%;3;dźwignia;5;0;0"_w, "%;3;dźwignia;6;0;0"_w, "%;4;płyta;40;2;0"_w});
  EXPECT_EQ(type("pociągnij dzwignia"), "Dźwignia idzie w dół.\n");
  EXPECT_EQ(BOOLE[5], 1);
  EXPECT_EQ(type("przełóż dźwignia"), "Dźwignia idzie w dół.\n") << "the first of the two, found in its flag's state";
  EXPECT_EQ(BOOLE[5], 0);
  EXPECT_EQ(BOOLE[6], 0);

  // A plate that works door 40: the closed door's text, then it opens.
  G1.BOOLE_DRZWI[40] = true;
  // Table 2 is the doors. Door 40 starts as true, so the "t" text is printed and the value turns
  // to false; the next push finds false and prints the "f" text.
  EXPECT_EQ(type("pchnij płyta"), "Płyta zapada się, drzwi się otwierają.\n");
  EXPECT_FALSE(G1.BOOLE_DRZWI[40]);
  EXPECT_EQ(type("pchnij plyta"), "Płyta wraca, drzwi się zamykają.\n");
  EXPECT_TRUE(G1.BOOLE_DRZWI[40]);

  EXPECT_EQ(type("pchnij"), "Co chcesz poruszyć?\n");
  EXPECT_EQ(type("pchnij dźwignia"), "Nie ma tu niczego takiego.\n") << "a thing to pull is not pushed";
  EXPECT_EQ(type("przekręć koło"), "Nie ma tu niczego takiego.\n");
}

// The last field, 12, names a script. With it set, neither a text is printed nor flag 70 turned:
// the script replaces both.
TEST_F(ObjectCommands, AThingWithAScriptRunsItAlone) {
  square({"%;5;korba;70;0;12"});
  EXPECT_EQ(type("przekręć korba"), "");
  EXPECT_EQ(scripts, std::vector<std::string>{"12:"});
  EXPECT_EQ(BOOLE[70], 0);
}

// Selector 1 leads to BOOLE_MOBY. Records b, c and d carry numbers meant to lie past the end of
// their tables, such as 3001 for selector 0. Record e has a usable number, 9, but its selector 3
// belongs to none of the tables, so BOOLE[9] must keep its value.
TEST_F(ObjectCommands, FlagTablesAndNumbersOutsideThem) {
  square({"%;3;a;12;1;0", "%;3;b;3001;0;0", "%;3;c;1501;1;0", "%;3;d;501;2;0", "%;3;e;9;3;0"});
  type("pociągnij a");
  EXPECT_TRUE(G1.BOOLE_MOBY[12]);
  TBOOLE before = BOOLE;
  for (const char* line : {"pociągnij b", "pociągnij c", "pociągnij d", "pociągnij e"}) type(line);
  EXPECT_EQ(BOOLE[9], before[9]);
}

TEST_F(ObjectCommands, EnteringWithTheCompanions) {
  square({"%;2;krypta;20;20;1"});
  creature(5, "pies", {TOWARZYSZ}, kHere);
  creature(6, "kupiec", {}, kHere);
  // The creatures were added after square() had already entered the location, so they are
  // committed and the location is entered again before anything is typed.
  commit();
  MAIN::LOKACJA();
  output();
  EXPECT_EQ(type("wejdź krypta"), "Krypta\n-\nPies pojawia się obok.\n");
  EXPECT_EQ(G1.LOKAC, (TLOKWSP{20, 20, 1}));
  EXPECT_EQ(G1.PLIKAREA, "t.are");
  EXPECT_EQ(MOBY[5].LOKACMOB, (TLOKWSP{20, 20, 1}));
  EXPECT_EQ(MOBY[6].LOKACMOB, kHere);
  EXPECT_EQ(type("wejdź krypta"), "") << "no entrance of that name here";
}

// The kind 2 record gives the target square and the kind 1 record of the same name gives the area,
// to which ".are" is added.
TEST_F(ObjectCommands, EnteringAnotherArea) {
  square({"%;2;las;30;30;2", "%;1;las;0"});
  type("wejdź las");
  EXPECT_EQ(G1.PLIKAREA, "las.are");
  EXPECT_EQ(G1.LOKAC, (TLOKWSP{30, 30, 2}));
}

// An area name that would leave the area directory or lose its ".are" is
// refused, and the player stays where he is.
TEST_F(ObjectCommands, EnteringRefusesAreaNamesOutsideTheAreas) {
  for (const char* name : {"../las", "a/las", "..", "dlugi_las", ""}) {
    square({"%;2;las;30;30;2", std::string("%;1;") + name + ";0"});
    std::string message = std::string("Blad: niepoprawna nazwa obszaru: ") + name;
    // This applies to the empty name, whose message ends in a colon and a blank.
    if (message.back() == ' ') message.pop_back();  // the transcript drops trailing blanks
    EXPECT_EQ(type("wejdź las"), message + "\n") << name;
    EXPECT_EQ(G1.PLIKAREA, "t.are");
    EXPECT_EQ(G1.LOKAC, kHere);
  }
}

// The echo and the comparison use the folded, small-letter words. The whole phrase must match:
// "sezamie" alone is echoed but starts nothing, so the script list still holds one entry at the
// end.
TEST_F(ObjectCommands, SayingAPhrase) {
  square({"%;7;otworz sie sezamie;7"});
  EXPECT_EQ(type("powiedz Otwórz się sezamie"), "Mówisz: \"otworz sie sezamie\"\n");
  EXPECT_EQ(scripts, std::vector<std::string>{"7:"});
  EXPECT_EQ(type("powiedz sezamie"), "Mówisz: \"sezamie\"\n");
  EXPECT_EQ(type("powiedz"), "Mówisz: \"\"\n");
  EXPECT_EQ(scripts.size(), 1u);
}

// Without a word the location is printed again. With one, either a description stored for this
// square or a creature answers, and "kup" is enough to find "kupiec". A word that fits nothing
// prints nothing.
TEST_F(ObjectCommands, Looking) {
  square({});
  creature(5, "kupiec", {}, kHere);
  commit();
  EXPECT_EQ(type("spójrz"), "Komnata\nWyjścia: brak.\nKamienne ściany.\nTu stoi kupiec.\n");
  EXPECT_EQ(type("spójrz studnia"), "Stara studnia bez wody.\n");
  EXPECT_EQ(type("spójrz skała"), "Omszała skała.\n");
  EXPECT_EQ(type("spójrz skala"), "Omszała skała.\n");
  EXPECT_EQ(type("spójrz kup"), "Patrzysz uważnie na kupiec-b\nOpis: kupiec.\n\nKupiec jest w znakomitej kondycji!\n");
  EXPECT_EQ(type("spójrz smok"), "");
}

TEST_F(ObjectCommands, ExaminingACarriedItem) {
  square({});
  catalogue(400, {{380, {"bukłak"_w, 0}}, {8, {"miecz", 1}}});
  // Replaces the d.dat from SetUp. Item 380 has its text under "obj380"; item 8 has no entry and
  // gets the general answer.
  file("dat/d.dat", {"obj380", "Pełny bukłak."_w, "", "koniec pliku!"});
  EXPECT_EQ(type("obejrzyj"), "Co chcesz obejrzeć?\n");
  EXPECT_EQ(type("obejrzyj miecz"), "Nie masz takiego przedmiotu.\n");
  G1.PRZYSOBIE.OBJ[1] = TOBJLIST_ENTRY{380, 1};
  G1.PRZYSOBIE.OBJ[2] = TOBJLIST_ENTRY{8, 1};
  G1.PRZYSOBIE.LAST = 2;
  EXPECT_EQ(type("obejrzyj buk"), "Pełny bukłak.\n");
  EXPECT_EQ(type("obejrzyj miecz"), "Nie dostrzegasz nic szczególnego.\n");
}

}  // namespace
