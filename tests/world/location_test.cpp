#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codec/cp1250.h"
#include "platform/keys.h"
#include "platform/terminal.h"
#include "world/coords.h"
#include "world/location.h"
#include "world_fixture.h"

namespace {

using worldtest::WorldTest;

const TLOKWSP kA{5, 5, 0};

class WorldLocation : public WorldTest {};

TEST_F(WorldLocation, PlainBlockPrintsNameExitsAndDescription) {
  area({"(5,5,0)", "101000", "Rynek", "Wyjścia: wschód, północ"_w, "Gwarno tu.", "Stragany.", "",
        "(6,5,0)", "010000", "Zaułek"_w, "Wyjścia: zachód"_w, ""});
  G1.LOKAC = kA;
  EXPECT_EQ(KAVPN2::OPISD(kA), kA);
  EXPECT_EQ(output(), "Rynek\nWyjścia: wschód, północ\nGwarno tu.\nStragany.\n");
  EXPECT_TRUE(CZYE);
  EXPECT_FALSE(CZYWE);
  EXPECT_TRUE(CZYN);
  EXPECT_FALSE(CZYS || CZYU || CZYD);
  EXPECT_EQ(LOKFLAGS, "101000");
  EXPECT_FALSE(LOKQ);
  EXPECT_FALSE(NOEXIT);
  EXPECT_EQ(BOOLE[45], 1);  // a square was described during this command
}

// The first block whose condition lines all hold is described; the block
// had conditions either way, so the square is re-read before each command.
TEST_F(WorldLocation, AlternativeBlocksByCondition) {
  area({"(5,5,0)", "!f100", "100000", "Noc", "-", "Ciemna ulica.", "", "(5,5,0)", "010000", "Dzien", "-",
        "Jasna ulica.", ""});
  KAVPN2::OPISD(kA);
  EXPECT_EQ(output(), "Dzien\n-\nJasna ulica.\n");
  EXPECT_TRUE(LOKQ);
  EXPECT_TRUE(CZYWE);
  BOOLE[100] = 1;
  KAVPN2::OPISD(kA);
  EXPECT_EQ(output(), "Noc\n-\nCiemna ulica.\n");
  EXPECT_TRUE(LOKQ);
  EXPECT_TRUE(CZYE);
}

// Every condition line of a block must hold; the search for the next block
// goes on after the line that failed.
TEST_F(WorldLocation, AllConditionLinesMustHold) {
  area({"(5,5,0)", "!tak", "!nie", "!tak", "100000", "Pierwszy", "", "(5,5,0)", "!tak", "010000", "Drugi",
        ""});
  KAVPN2::OPISD(kA);
  EXPECT_EQ(output(), "Drugi\n");
  EXPECT_EQ(evaluated, (std::vector<std::string>{"!tak", "!nie", "!tak"}));
}

TEST_F(WorldLocation, MissingKeyIsReported) {
  // Written record by record, so that the key line is the file's last line.
  raw("area/t.are", testsupport::btf_image({"\x01(1,1,0)\x01" "110000\x01Pole\x01\x01(5,5,0)\xfe"}));
  KAVPN2::OPISD(TLOKWSP{1, 1, 0});
  output();
  for (const TLOKWSP& l : {TLOKWSP{7, 7, 7}, kA}) {  // absent; a key line that ends the file
    NEWGAD::ADDOBIEKT("6;;9");
    KAVPN2::OPISD(l);
    EXPECT_EQ(output(), "Blad: (OPD) nie ma lokacji: " + COMMON::KONWTLOKWSPTOSTR(l) + "\n");
    EXPECT_TRUE(NOEXIT);
    EXPECT_FALSE(OBIEKTY.OBI[1].has_value());  // the objects are cleared
    EXPECT_EQ(LOKFLAGS, "110000");             // the previous square's flags stay
    EXPECT_TRUE(CZYWE);
  }
  // Every alternative failing its conditions is the same as no block.
  area({"(5,5,0)", "!nie", "100000", "X", ""});
  KAVPN2::OPISD(kA);
  EXPECT_EQ(output(), "Blad: (OPD) nie ma lokacji: (5,5,0)\n");
  EXPECT_TRUE(NOEXIT);
  EXPECT_TRUE(LOKQ);
}

struct FlagCase {
  const char* flags;
  std::vector<int> set;
  std::vector<int> clear;
};

TEST_F(WorldLocation, LetterFlags) {
  const FlagCase cases[] = {
      // A letter used as an exit character hides the same letter flag.
      {"1w0000w", {}, {11}},
      {"110000w", {11}, {}},
      // An exit marker of the west exit carries a "w" too.
      {"110000{w:g:f}", {11}, {}},
      // "R" counts wherever it stands.
      {"R00000", {5}, {}},
      {"000000R", {5}, {}},
      {"000000jkJwbiopSW", {8, 64, 28, 11, 41, 13, 17, 19, 20, 33}, {5}},
      {"000000", {}, {5, 8, 64, 28, 11, 41, 13, 17, 19, 20, 33}},
      {"j00000", {}, {8}},
      {"000000L", {}, {7}},
      {"000000Ll", {7}, {}},
  };
  for (const FlagCase& c : cases) {
    SCOPED_TRACE(c.flags);
    for (int f : {5, 8, 64, 28, 11, 41, 13, 17, 19, 20, 33}) BOOLE[f] = 1;
    BOOLE[7] = 1;
    for (int f : c.clear) BOOLE[f] = 1;
    for (int f : c.set) BOOLE[f] = 0;
    area({"(5,5,0)", c.flags, "Nazwa", ""});
    KAVPN2::OPISD(kA);
    for (int f : c.set) EXPECT_EQ(BOOLE[f], 1) << "flag " << f;
    for (int f : c.clear) EXPECT_EQ(BOOLE[f], 0) << "flag " << f;
  }
}

// The light level and the open sky stay from the previous square unless the
// flags line names them; of "d1", "d2", "d3" the last one wins.
TEST_F(WorldLocation, LightLevelAndOpenSkyAreKept) {
  area({"(1,0,0)", "000000d2l", "A", "", "(2,0,0)", "000000", "B", "", "(3,0,0)", "000000d3d1L", "C", "",
        "(4,0,0)", "00000dd1", "D", ""});
  BOOLE[7] = 0;
  KAVPN2::OPISD(TLOKWSP{1, 0, 0});
  EXPECT_EQ(BOOLE[6], 2);
  EXPECT_EQ(BOOLE[7], 1);
  KAVPN2::OPISD(TLOKWSP{2, 0, 0});
  EXPECT_EQ(BOOLE[6], 2);
  EXPECT_EQ(BOOLE[7], 1);
  KAVPN2::OPISD(TLOKWSP{3, 0, 0});
  EXPECT_EQ(BOOLE[6], 3);
  EXPECT_EQ(BOOLE[7], 0);
  KAVPN2::OPISD(TLOKWSP{4, 0, 0});  // "d1" right after a "d" exit letter still counts
  EXPECT_EQ(BOOLE[6], 1);
}

TEST_F(WorldLocation, CampfireSquare) {
  area({"(5,5,0)", "000000", "Obozowisko", "-", ""});
  G1.LOKAC = kA;
  OGNISKO = kA;
  MAIN::LOKACJA();
  EXPECT_EQ(BOOLE[17], 1);
  EXPECT_EQ(output(), "Obozowisko\n-\nBuzuje się tutaj ognisko.\n");
  OGNISKO = TLOKWSP{1, 1, 1};
  MAIN::LOKACJA();
  EXPECT_EQ(BOOLE[17], 0);
  EXPECT_EQ(output(), "Obozowisko\n-\n");
  DAWAJLOKACJE = true;
  MAIN::LOKACJA();
  EXPECT_EQ(output(), "Obozowisko\n-\n(5,5,0)\n");
}

TEST_F(WorldLocation, CoordinatesDisplayOnTheNameLine) {
  area({"(5,5,0)", "000000", "Rynek", "-", ""});
  G1.LOKAC = kA;
  BOOLE[21] = 1;
  KAVPN2::OPISD(kA);
  EXPECT_EQ(output(), "Rynek = (5,5,0) w t.are\n-\n");
}

struct SchemeCase {
  const char* area;
  const char* flags;
  Word z;
  Word czas;
  Byte n, e, t;
};

TEST_F(WorldLocation, ColourSchemes) {
  const SchemeCase cases[] = {
      {"t.are", "000000", 0, 2000, 10, 13, 7},
      {"ogrj.are", "000000", 0, 2000, 9, 11, 15},
      {"ogrj.are", "000000k", 0, 2000, 10, 13, 7},
      {"pustynia.are", "000000", 0, 2000, 6, 14, 7},
      {"bagnams.are", "000000", 0, 2000, 6, 10, 2},
      {"bagnamse.are", "000000", 0, 2000, 6, 10, 2},
      {"bagnamsk.are", "000000", 0, 2000, 6, 10, 2},
      {"czerpust.are", "000000", 20, 2000, 12, 4, 12},
      {"czerpust.are", "000000", 19, 2000, 10, 13, 7},
      {"pustynia.are", "000000W", 0, 2000, 11, 11, 9},
      {"pustynia.are", "000000Wk", 0, 2000, 10, 13, 7},
      {"t.are", "000000d2", 0, 100, 8, 8, 8},      // night, dim
      {"t.are", "000000d1", 0, 100, 1, 2, 3},      // night, dark: unchanged
  };
  for (const SchemeCase& c : cases) {
    SCOPED_TRACE(std::string(c.area) + " " + c.flags);
    G1.PLIKAREA = c.area;
    G1.LOKAC = TLOKWSP{1, 1, c.z};
    G1.CZAS = c.czas;
    KAVPN2::SETKOLOR(1, 2, 3);
    const std::string key = COMMON::KONWTLOKWSPTOSTR(G1.LOKAC);
    area({key, c.flags, "N", ""}, c.area);
    KAVPN2::OPISD(G1.LOKAC);
    EXPECT_EQ(KNAZWA, c.n);
    EXPECT_EQ(KWYJSCIA, c.e);
    EXPECT_EQ(KTEXT, c.t);
  }
}

// A dark square prints the keyed text "ciemno", also while it is re-read
// silently, and nothing of the name, the exits or the description; its
// action and object lines still run.
TEST_F(WorldLocation, DarkSquare) {
  file("dat/tn.dat", {"ciemno", "Nic nie widać."_w, ""});
  area({"(5,5,0)", "000000d1", "~zrob.a", "Piwnica", "Wyjścia"_w, "Opis.", "%;6;;7", "~zrob.b", ""});
  G1.CZAS = 100;
  G1.LOKAC = kA;
  MAIN::LOKACJA();
  EXPECT_EQ(output(), "Nic nie widać.\n");
  EXPECT_EQ(actions, (std::vector<std::string>{"~zrob.a", "~zrob.b"}));
  EXPECT_EQ(scripts, (std::vector<std::string>{"7:"}));
  LOKRELOADING = true;
  MAIN::LOKACJA();
  LOKRELOADING = false;
  EXPECT_EQ(output(), "Nic nie widać.\n");
  EXPECT_EQ(actions.size(), 4u);
  // A torch makes it dim: the block is shown in grey.
  G1.LIGHT = 1;
  MAIN::LOKACJA();
  EXPECT_EQ(output(), "Piwnica\nWyjścia\nOpis.\n");
  EXPECT_EQ(KNAZWA, 8);
}

// The silent re-read before a command: flags, objects and actions follow the
// block, the texts are not shown.
TEST_F(WorldLocation, SilentReRead) {
  area({"(5,5,0)", "!tak", "100000w", "Rynek", "-", "Opis {k:4}kolor.", "~zrob.x", "%;7;witaj;3", ""});
  G1.LOKAC = kA;
  LOKRELOADING = true;
  MAIN::LOKACJA();
  LOKRELOADING = false;
  EXPECT_EQ(output(), "");
  EXPECT_EQ(BOOLE[11], 1);
  EXPECT_TRUE(CZYE);
  EXPECT_TRUE(LOKQ);
  EXPECT_EQ(actions, (std::vector<std::string>{"~zrob.x"}));
  ASSERT_TRUE(OBIEKTY.OBI[1].has_value());
  EXPECT_EQ(OBIEKTY.OBI[1]->NAZWA, "witaj");
}

class WorldLocationColours : public WorldTest {
 protected:
  WorldLocationColours() : WorldTest(true) {}
  // The captured escape sequences turned into "<n>" with the PC colour.
  std::string coloured() {
    static const int ansi_to_pc[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    std::string s = output(), r;
    for (std::size_t i = 0; i < s.size();) {
      if (s.compare(i, 4, "\x1b[0;") == 0) {
        std::size_t semi = s.find(';', i + 4), m = s.find('m', i);
        int code = std::stoi(s.substr(i + 4, semi - i - 4));
        int pc = code >= 90 ? 8 + ansi_to_pc[code - 90] : ansi_to_pc[code - 30];
        r += "<" + std::to_string(pc) + ">";
        i = m + 1;
      } else if (s.compare(i, 2, "\r\n") == 0) {
        r += "|";
        i += 2;
      } else {
        r += s[i++];
      }
    }
    return r;
  }
};

TEST_F(WorldLocationColours, ExitsTextWithSideAndHiddenExits) {
  area({"(5,5,0)", "000000", "Rynek", "Wyjscia: {boczne} wschod [ukryte] polnoc", "Opis.", ""});
  KAVPN2::OPISD(kA);
  EXPECT_EQ(coloured(), "<10>Rynek|<13>Wyjscia: {boczne} wschod  polnoc|<7>Opis.|");
  BOOLE[34] = 1;  // side exits in grey
  BOOLE[80] = 1;  // hidden exits shown
  KAVPN2::OPISD(kA);
  EXPECT_EQ(coloured(), "<10>Rynek|<13>Wyjscia: <8>{boczne}<13> wschod <3>[ukryte]<13> polnoc|<7>Opis.|");
}

TEST_F(WorldLocationColours, HiddenExitAtTheEnd) {
  area({"(5,5,0)", "000000", "Rynek", "Wyjscia: wschod[, tajne]", ""});
  KAVPN2::OPISD(kA);
  EXPECT_EQ(coloured(), "<10>Rynek|<13>Wyjscia: wschod<3>|");
  BOOLE[80] = 1;
  KAVPN2::OPISD(kA);
  EXPECT_EQ(coloured(), "<10>Rynek|<13>Wyjscia: wschod<3>[, tajne]|");
}

TEST_F(WorldLocationColours, DescriptionKeepsItsMarkup) {
  area({"(5,5,0)", "000000", "Rynek", "-", "Stoi tu {k:14}pomnik{k:7}.", ""});
  KAVPN2::OPISD(kA);
  EXPECT_EQ(coloured(), "<10>Rynek|<13>-|<7>Stoi tu <14>pomnik<7>.|");
}

TEST_F(WorldLocation, GotoDescribesTheOtherSquare) {
  area({"(1,1,0)", "100000", "%;3;dzwignia;5", "%goto (1,2,0)", "Nie to", "", "(1,2,0)", "010000", "Cel",
        "-", "%;4;guzik;6", ""});
  G1.LOKAC = TLOKWSP{1, 1, 0};
  MAIN::LOKACJA();
  EXPECT_EQ(G1.LOKAC, (TLOKWSP{1, 2, 0}));
  EXPECT_EQ(output(), "Cel\n-\n");
  ASSERT_TRUE(OBIEKTY.OBI[1].has_value());
  EXPECT_EQ(OBIEKTY.OBI[1]->NAZWA, "guzik");
  EXPECT_FALSE(OBIEKTY.OBI[2].has_value());
  EXPECT_TRUE(CZYWE);
  EXPECT_FALSE(CZYE);
}

TEST_F(WorldLocation, GotoLoopStops) {
  area({"(1,1,0)", "100000", "%goto (1,2,0)", "", "(1,2,0)", "010000", "%goto (1,1,0)", ""});
  const TLOKWSP r = KAVPN2::OPISD(TLOKWSP{1, 1, 0});
  std::string out = output();
  EXPECT_NE(out.find("Blad: (OPD) zapetlone %goto"), std::string::npos) << out;
  EXPECT_TRUE(NOEXIT);
  EXPECT_TRUE(r == (TLOKWSP{1, 1, 0}) || r == (TLOKWSP{1, 2, 0}));
  // A goto to a missing square is the missing square's report.
  area({"(1,1,0)", "100000", "%goto (9,9,9)", ""});
  EXPECT_EQ(KAVPN2::OPISD(TLOKWSP{1, 1, 0}), (TLOKWSP{9, 9, 9}));
  EXPECT_EQ(output(), "Blad: (OPD) nie ma lokacji: (9,9,9)\n");
}

// "%call" goes on with the lines after the called key further down; the rest
// of the calling block is left.
TEST_F(WorldLocation, CallContinuesFurtherDown) {
  area({"(1,1,0)", "100000", "Brama", "%call wspolne", "Nigdy", "", "(1,2,0)", "000000", "Inny", "",
        "wspolne", "Wyjscia wspolne", "Opis wspolny.", "%;7;haslo;2", ""});
  KAVPN2::OPISD(TLOKWSP{1, 1, 0});
  EXPECT_EQ(output(), "Brama\nWyjscia wspolne\nOpis wspolny.\n");
  ASSERT_TRUE(OBIEKTY.OBI[1].has_value());
  EXPECT_EQ(OBIEKTY.OBI[1]->NAZWA, "haslo");
  EXPECT_EQ(SWQP, "wspolne");
  EXPECT_FALSE(NOEXIT);
}

// A call to a key that stands only above the call (or nowhere) is reported
// and ends the block; nothing is read past the end of the file.
TEST_F(WorldLocation, CallToAKeyAboveIsReported) {
  area({"wspolne", "Stare", "", "(1,1,0)", "100000", "Brama", "%call wspolne", "Nigdy", ""});
  KAVPN2::OPISD(TLOKWSP{1, 1, 0});
  EXPECT_EQ(output(), "Brama\nBlad: (OPD) %call do lokacji, ktorej nie ma dalej w pliku: wspolne\n");
  EXPECT_FALSE(NOEXIT);
  EXPECT_TRUE(CZYE);
}

// A second "%c" line replaces the first list: the first is taken back before
// the second is applied; the next description takes back the second.
TEST_F(WorldLocation, ModifierLinesReplaceEachOther) {
  area({"(1,1,0)", "100000", "%c+5h", "A", "%c+3h", "", "(2,1,0)", "100000", "B", ""});
  G1.HPS = 100;
  KAVPN2::OPISD(TLOKWSP{1, 1, 0});
  EXPECT_EQ(G1.HPS, 103);
  KAVPN2::OPISD(TLOKWSP{1, 1, 0});
  EXPECT_EQ(G1.HPS, 103);
  KAVPN2::OPISD(TLOKWSP{2, 1, 0});
  EXPECT_EQ(G1.HPS, 100);
  EXPECT_EQ(G1.LOKMODYF[1].PARAM, MODYF::HPS);
  EXPECT_EQ(G1.LOKMODYF[1].OILE, 0);
}

// A script object runs once per description, also when modifier lines
// follow it.
TEST_F(WorldLocation, ScriptObjectRunsOncePerDescription) {
  area({"(1,1,0)", "100000", "%;6;;12", "%c+1h", "A", "%c+2a", "~zrob.z", "%;3;dzwignia;4", ""});
  KAVPN2::OPISD(TLOKWSP{1, 1, 0});
  EXPECT_EQ(scripts, (std::vector<std::string>{"12:"}));
  KAVPN2::OPISD(TLOKWSP{1, 1, 0});
  EXPECT_EQ(scripts, (std::vector<std::string>{"12:", "12:"}));
}

TEST_F(WorldLocation, ArmedTrapGoesOffOnce) {
  area({"(1,1,0)", "100000", "%;10;;12;0;300", "%c+1h", "A", ""});
  KAVPN2::OPISD(TLOKWSP{1, 1, 0});
  EXPECT_TRUE(scripts.empty());  // not armed
  BOOLE[300] = 1;
  KAVPN2::OPISD(TLOKWSP{1, 1, 0});
  EXPECT_EQ(scripts, (std::vector<std::string>{"4:12blow"}));
  EXPECT_EQ(skills, (std::vector<std::string>{"wykrycie pułapek"_w}));
  EXPECT_EQ(BOOLE[300], 0);
  BOOLE[300] = 1;
  skill_succeeds = true;
  KAVPN2::OPISD(TLOKWSP{1, 1, 0});
  EXPECT_EQ(scripts.back(), "4:12detect");
  EXPECT_EQ(scripts.size(), 2u);
}

// Numbers from the area file are checked before they index anything.
TEST_F(WorldLocation, WildNumbersInObjectsAreRefused) {
  area({"(1,1,0)", "100000", "%;10;;12;0;3001", "%;10;;12;0;-4", "%;6;;70000", "%;9;e;1;2;501;1", "A", ""});
  KAVPN2::OPISD(TLOKWSP{1, 1, 0});
  EXPECT_EQ(output(),
            "Blad: (OPD) pulapka z flaga spoza 1..3000: 3001\n"
            "Blad: (OPD) pulapka z flaga spoza 1..3000: -4\n"
            "Blad - zadanie nieistniejacego skryptu: 70000\n"
            "Blad: numer drzwi spoza 1..500: 501 (9;e;1;2;501;1)\n"
            "A\n");
  EXPECT_TRUE(scripts.empty());
  EXPECT_TRUE(OBIEKTY.OBI[3].has_value());
  EXPECT_FALSE(OBIEKTY.OBI[4].has_value());  // the door is not registered
}

// A square whose script describes the square again does not recurse
// without end.
TEST_F(WorldLocation, NestedDescriptionsAreBounded) {
  area({"(1,1,0)", "100000", "%;6;;5", "A", ""});
  world::hooks::script = [this](Word nr, const std::string&) {
    scripts.push_back(std::to_string(nr));
    KAVPN2::OPISD(TLOKWSP{1, 1, 0});
  };
  KAVPN2::OPISD(TLOKWSP{1, 1, 0});
  EXPECT_EQ(scripts.size(), static_cast<std::size_t>(world::kMaxNesting));
  std::string out = output();
  EXPECT_EQ(out.find("Blad: (OPD) za gleboko zagniezdzone opisy lokacji: (1,1,0)\n"), 0u) << out;
  EXPECT_EQ(out.find("Blad", 1), std::string::npos);
}

// Sneezes and coughs of the effects 115..117 come with a chance of 4 in 9.
TEST_F(WorldLocation, SneezeAndCough) {
  area({"(5,5,0)", "000000", "Rynek", ""});
  G1.LOKAC = kA;
  G1.CZARKI[1].NUMER = 115;
  G1.CZARKI[2].NUMER = 117;
  int sneezes = 0;
  for (int i = 0; i < 90; ++i) {
    MAIN::LOKACJA();
    std::string out = output();
    if (out == "Rynek\nAaaaa... psik\nEkhu, ekhem.. hrrr... hrrr...\n") ++sneezes;
    else EXPECT_EQ(out, "Rynek\n");
  }
  EXPECT_GT(sneezes, 15);
  EXPECT_LT(sneezes, 65);
}

// The area file is read once; a description of the last of 1200 squares
// finds its block through the index.
TEST_F(WorldLocation, LargeAreaIsIndexed) {
  std::vector<std::string> lines;
  for (int i = 1; i <= 1200; ++i) {
    lines.push_back("(" + std::to_string(i) + ",1,0)");
    lines.push_back("110000");
    lines.push_back("Pole " + std::to_string(i));
    lines.push_back("");
  }
  area(lines);
  KAVPN2::OPISD(TLOKWSP{1200, 1, 0});
  EXPECT_EQ(output(), "Pole 1200\n");
  auto f = world::area_file("t.are");
  EXPECT_EQ(f.get(), world::area_file("t.are").get());  // held, not read again
  EXPECT_EQ(f->find("(600,1,0)"), f->find("(600,1,0)", 3));
  EXPECT_EQ(f->find("(1,1,0)", 3), world::AreaFile::npos);
}

}  // namespace
