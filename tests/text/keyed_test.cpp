#include "text/keyed.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "codec/cp1250.h"
#include "items/catalogue.h"
#include "platform/clock.h"
#include "platform/keys.h"
#include "platform/terminal.h"
#include "scripts/blocks.h"
#include "state/flags.h"
#include "state/location_state.h"
#include "state/player.h"
#include "state/questmobs.h"
#include "support/data_dir.h"
#include "support/text_state.h"
#include "text/btf.h"
#include "text/random.h"

using testsupport::DataDir;
using testsupport::TextState;
using V = std::vector<std::string>;

namespace {

// The keyed section of dat/tn.dat that the abbreviations are resolved in.
const V kTn = {
    "# the command words: the first entry that matches wins",
    "rozkazy:",
    "patrz",
    "północ"_w,
    "pomoc",
    "południe"_w,
    "zażółć"_w,
    "rozkazy::",
    "konfig:",
    "kolory",
    "kod",
    "konfig::",
    "prof:",
    "(1,1,0)",
    "wojownik",
    "prof::",
    "rasy:",
    "krasnolud-z-bardzo-dlugim-imieniem-klanu",
    "rasy::",
    "",
    "d1",
    "12",
    "345",
    "Poniedziałek"_w,
    "",
    "rec",
    "5",
    "alpha",
    "77",
    "beta",
    "",
    "pusty",
    "",
    "po-pustej",
    "",
    "blok",
    "Z pliku tn.",
    "",
};

class Keyed : public ::testing::Test {
 protected:
  void SetUp() override {
    COMMON::INITPLIKBTF();
    SWQP.clear();
    dir.write_btf("dat/tn.dat", kTn);
  }
  void TearDown() override {
    COMMON::INITPLIKBTF();
    SWQP.clear();
  }
  TextState text;
  DataDir dir;
};

// ---- sections ------------------------------------------------------------

struct Abbrev {
  const char* start;
  const char* stop;
  std::string typed;
  bool found;
  std::string full;
};

TEST_F(Keyed, AbbreviationsResolveInFileOrder) {
  const Abbrev cases[] = {
      {"rozkazy:", "rozkazy::", "p", true, "patrz"},
      // Typed without diacritics, found with them.
      {"rozkazy:", "rozkazy::", "po", true, "północ"_w},
      {"rozkazy:", "rozkazy::", "pol", true, "północ"_w},
      {"rozkazy:", "rozkazy::", "polu", true, "południe"_w},
      {"rozkazy:", "rozkazy::", "pom", true, "pomoc"},
      // Typed with diacritics: folded the same way.
      {"rozkazy:", "rozkazy::", "pó"_w, true, "północ"_w},
      {"rozkazy:", "rozkazy::", "zazolc", true, "zażółć"_w},
      {"rozkazy:", "rozkazy::", "patrzyyyy", false, ""},
      // Case-sensitive: callers lower-case the typed word.
      {"rozkazy:", "rozkazy::", "P", false, ""},
      {"rozkazy:", "rozkazy::", "kolory", false, ""},
      {"konfig:", "konfig::", "ko", true, "kolory"},
      {"konfig:", "konfig::", "kod", true, "kod"},
      // An empty word is a known word with an empty full form.
      {"rozkazy:", "rozkazy::", "", true, ""},
      {"konfig:", "konfig::", "", true, ""},
      // Entries are cut to 30 characters.
      {"rasy:", "rasy::", "kra", true, "krasnolud-z-bardzo-dlugim-imie"},
      // A section that is not there, or has no end line: not found.
      {"brak:", "brak::", "p", false, ""},
      {"rozkazy:", "brak::", "x", false, ""},
  };
  for (const Abbrev& c : cases) {
    SCOPED_TRACE(std::string(c.start) + " " + c.typed);
    G1.TRYB = 5;
    std::string full = "stale";
    bool found = !c.found;
    KAVPN2::OBCZAJSTRINGA(c.start, c.stop, c.typed, full, found);
    EXPECT_EQ(found, c.found);
    EXPECT_EQ(full, c.full);
    EXPECT_EQ(G1.TRYB, 5);  // the code page is put back
  }
  EXPECT_EQ(text.take(), "");
  // The file is closed every time.
  EXPECT_EQ(COMMON::ADDPLIK(), 1);
}

TEST_F(Keyed, SectionSearchEndsAtTheLocationKey) {
  std::string full;
  bool found = false;
  KAVPN2::OBCZAJSTRINGA("prof:", "prof::", "woj", full, found);
  EXPECT_TRUE(found);
  SWQP = "(1,1,0)";
  KAVPN2::OBCZAJSTRINGA("prof:", "prof::", "woj", full, found);
  EXPECT_FALSE(found);
  EXPECT_EQ(full, "");
}

TEST_F(Keyed, CommandWordsMatchExactBytes) {
  struct Case {
    std::string typed;
    bool found;
    std::string full;
  };
  const Case cases[] = {
      {"p", true, "patrz"},
      // No folding: "po" is not the start of "północ".
      {"po", true, "pomoc"},
      {"pó"_w, true, "północ"_w},
      {"zazolc", false, "zazolc"},
      {"patrzyyyy", false, "patrzyyyy"},
      {"", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Callers pass their word as both arguments: it is replaced in place on
    // a match and left as typed otherwise.
    std::string word = c.typed;
    bool found = !c.found;
    KAVPN2::OBCZAJESA(word, word, found);
    EXPECT_EQ(found, c.found);
    EXPECT_EQ(word, c.full);
  }
}

TEST_F(Keyed, CommandSectionMissing) {
  dir.write_btf("dat/tn.dat", {"inne:", "patrz", "inne::"});
  std::string word = "pa";
  bool found = true;
  KAVPN2::OBCZAJESA(word, word, found);
  EXPECT_FALSE(found);
  EXPECT_EQ(word, "pa");
  EXPECT_EQ(text.take(), "");
}

// ---- keyed records ---------------------------------------------------------

TEST_F(Keyed, RecordLines) {
  dir.write_btf("dat/reszta.dat", {"x", "", "rec", "z reszty"});
  dir.write_btf("dat/book.dat", {"rec", "1", "z ksiegi"});
  struct Case {
    std::string key;
    LongInt n;
    Byte kind;
    std::string line;
  };
  const Case cases[] = {
      {"d1", 1, 3, "Poniedziałek"_w},
      {"rec", 1, 3, "alpha"},
      // Line 2 follows the first text line whatever it holds.
      {"rec", 2, 3, "77"},
      {"rec", 3, 3, "beta"},
      // An empty line is not a number: it is text line 1.
      {"pusty", 1, 3, ""},
      {"pusty", 2, 3, "po-pustej"},
      // Keys compare exactly.
      {"D1", 1, 3, ""},
      {"zazolc", 1, 3, ""},
      {"brak", 1, 3, ""},
      // A record cut by the end of the file.
      {"blok", 1, 3, "Z pliku tn."},
      {"blok", 5, 3, ""},
      {"rec", 1, 4, "z reszty"},
      {"rec", 1, 5, "z ksiegi"},
      {"rec", 1, 7, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key + " " + std::to_string(c.n) + " kind " + std::to_string(c.kind));
    std::string s = "stale";
    KAVPN2::DAWAJTXT(c.key, c.n, c.kind, s);
    EXPECT_EQ(s, c.line);
  }
  EXPECT_EQ(text.take(), "");
  EXPECT_EQ(COMMON::ADDPLIK(), 1);
}

TEST_F(Keyed, RecordSearchStopsAtTheEndOfTheList) {
  dir.write_btf("dat/book.dat", {"a", "tekst a", "koniec pliku!", "b", "tekst b"});
  std::string s;
  KAVPN2::DAWAJTXT("a", 1, 5, s);
  EXPECT_EQ(s, "tekst a");
  KAVPN2::DAWAJTXT("b", 1, 5, s);
  EXPECT_EQ(s, "");
  // The last line of a file is never a key line (a file the encoder would
  // not write: no empty line at its end).
  dir.write("dat/book.dat", testsupport::btf_image({"\1\1x\1ostatni\xFE"}));
  KAVPN2::DAWAJTXT("ostatni", 1, 5, s);
  EXPECT_EQ(s, "");
  KAVPN2::DAWAJTXT("x", 1, 5, s);
  EXPECT_EQ(s, "ostatni");
}

TEST_F(Keyed, CreatureTexts) {
  dir.write_btf("dat/moby.dat", {"123", "7", "wilk", "wilka", "", "300", "niedźwiedź"_w});
  dir.write_btf("dat/mobyq.dat", {"*Burek", "pies Burek", "psa Burka"});
  const auto saved = MOBQ;
  MOBQ[250].IMIE = "Wilczek";
  MOBQ[250].ZMATRYCY = 123;
  MOBQ[251].IMIE = "Burek";
  MOBQ[251].ZMATRYCY = 0;
  std::string s;
  KAVPN2::DAWAJTXT("123", 2, 2, s);
  EXPECT_EQ(s, "wilka");
  // A slot with a template takes the template's record.
  KAVPN2::DAWAJTXT("250", 1, 2, s);
  EXPECT_EQ(s, "wilk");
  // A slot without one: "*" and its name in the quest creature texts.
  KAVPN2::DAWAJTXT("251", 2, 2, s);
  EXPECT_EQ(s, "psa Burka");
  KAVPN2::DAWAJTXT("300", 1, 2, s);
  EXPECT_EQ(s, "niedźwiedź"_w);
  MOBQ = saved;
}

TEST_F(Keyed, CatalogueNames) {
  TOBJ a{}, b{};
  a.NUMER = 1;
  a.NAZWA = "miecz";
  a.OPIS = "Krótki miecz."_w;
  b.NUMER = 2;
  b.NAZWA = "tarcza";
  b.OPIS = "Okrągła tarcza."_w;
  std::vector<Byte> file = items::encode_record(a);
  std::vector<Byte> second = items::encode_record(b);
  file.insert(file.end(), second.begin(), second.end());
  dir.write("dat/obj.dat", file);
  struct Case {
    std::string key;
    LongInt n;
    std::string s;
  };
  const Case cases[] = {
      {"1", 1, "miecz"}, {"2", 1, "tarcza"}, {"2", 3, "Okrągła tarcza."_w}, {"2", 2, ""}, {"1", 4, ""},
  };
  for (const Case& c : cases) {
    std::string s = "stale";
    KAVPN2::DAWAJTXT(c.key, c.n, 1, s);
    EXPECT_EQ(s, c.s) << c.key << " " << c.n;
  }
  EXPECT_EQ(text.take(), "");
  // A number outside the catalogue is refused with the catalogue's message.
  for (const char* key : {"0", "3", "x", "99999999999999"}) {
    std::string s = "stale";
    KAVPN2::DAWAJTXT(key, 1, 1, s);
    EXPECT_EQ(s, "") << key;
    EXPECT_NE(text.take().find("Blad - zadanie nieistniejacego przedmiotu: "), std::string::npos) << key;
  }
}

// ---- random lines ----------------------------------------------------------

TEST_F(Keyed, RandomLines) {
  platform::clock::set_virtual(true);
  dir.write_btf("dat/book.dat", {"trening1", "linia A", "trening2", "linia B", "ćwiczenie1"_w, "C",
                                 "abcdefghijklmnopqrst", "ucieta", "abcdefghijklmnopqrs1", "pelna"});
  std::set<std::string> seen;
  for (LongWord seed = 1; seed <= 40; ++seed) {
    SetRandSeed(seed);
    seen.insert(TARVIK::LOSTXT("trening", 2));
  }
  EXPECT_EQ(seen, (std::set<std::string>{"linia A", "linia B"}));
  EXPECT_EQ(TARVIK::LOSTXT("trening", 1), "linia A");
  EXPECT_EQ(TARVIK::LOSTXT("trening", 0), "linia A");
  // Exact keys; a key that is not there gives an empty line.
  EXPECT_EQ(TARVIK::LOSTXT("cwiczenie", 1), "");
  EXPECT_EQ(TARVIK::LOSTXT("ćwiczenie"_w, 1), "C");
  EXPECT_EQ(TARVIK::LOSTXT("brak", 1), "");
  // The key with its number is cut to 20 characters.
  EXPECT_EQ(TARVIK::LOSTXT("abcdefghijklmnopqrst", 1), "ucieta");
  EXPECT_EQ(TARVIK::LOSTXT("abcdefghijklmnopqrs", 1), "pelna");
  EXPECT_EQ(COMMON::ADDPLIK(), 1);
}

// ---- printed blocks -----------------------------------------------------------

TEST_F(Keyed, BlocksEndAtAnEmptyLineOrAt) {
  dir.write_btf("dat/reszta.dat", {
                                      "zamek",
                                      "pomoc:zamek",
                                      "Stary zamek.",
                                      "pomoc:ruiny",
                                      "Mury {k:12}kruszeją{k:7}."_w,
                                      "",
                                      "Tego nie widać."_w,
                                      "",
                                      "brama",
                                      "Brama.",
                                      "@",
                                      "Za bramą."_w,
                                      "",
                                      "zażółć"_w,
                                      "Znalezione.",
                                      "",
                                      "pomoc",
                                      "Pomoc ogólna."_w,
                                      "",
                                  });
  struct Case {
    std::string key;
    bool result;
    std::string out;
  };
  const Case cases[] = {
      {"zamek", true, "Stary zamek.\nMury kruszeją.\n"_w},
      {"brama", true, "Brama.\n@\n"},
      // Keys compare without diacritics, both ways.
      {"zazolc", true, "Znalezione.\n"},
      {"zażółć"_w, true, "Znalezione.\n"},
      {"zazółc"_w, true, "Znalezione.\n"},
      {"Zamek", false, ""},
      {"brak", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(KAVPN2::OPISTN(c.key, 3), c.result);
    EXPECT_EQ(text.take(), c.out);
  }
  KAVPN2::HELP();
  EXPECT_EQ(text.take(), "Pomoc ogólna.\n"_w);
  EXPECT_EQ(COMMON::ADDPLIK(), 1);
}

TEST_F(Keyed, BlocksOfEveryTextFile) {
  for (int file = 1; file <= 5; ++file) {
    if (file != 1)
      dir.write_btf(KAVPN2::TEXT_FILE(file), {"blok", "Z pliku " + std::to_string(file) + "."});
  }
  EXPECT_TRUE(KAVPN2::OPISTN("blok", 1));
  EXPECT_EQ(text.take(), "Z pliku tn.\n");
  for (int file = 2; file <= 5; ++file) {
    EXPECT_TRUE(KAVPN2::OPISTN("blok", file));
    EXPECT_EQ(text.take(), "Z pliku " + std::to_string(file) + ".\n");
  }
  EXPECT_FALSE(KAVPN2::OPISTN("blok", 0));
  EXPECT_FALSE(KAVPN2::OPISTN("blok", 6));
  EXPECT_EQ(text.take(), "");
}

TEST_F(Keyed, ConditionsAndActionsAreNeverPrinted) {
  BOOLE[100] = 0;
  dir.write_btf("dat/reszta.dat", {
                                      "warunek",
                                      "!spr.B.100",
                                      "Tylko z flagą.",
                                      "~zrob.b.5",
                                      "",
                                      "akcja",
                                      // An action line that does nothing.
                                      "~nic",
                                      "",
                                      "akcja2",
                                      "~nic",
                                      "Po akcji.",
                                      "",
                                  });
  // A block that starts with a false condition shows nothing and is not taken.
  EXPECT_FALSE(KAVPN2::OPISTN("warunek", 3));
  EXPECT_EQ(BOOLE[5], 0);
  // An action line is taken without being printed.
  EXPECT_TRUE(KAVPN2::OPISTN("akcja", 3));
  EXPECT_TRUE(KAVPN2::OPISTN("akcja2", 3));
  EXPECT_EQ(text.take(), "Po akcji.\n");
}

TEST_F(Keyed, BlocksAtTheEndOfTheFile) {
  // Files the encoder would not write: a block running into the end of the
  // file, and a key that is the file's last line.
  dir.write("dat/reszta.dat", testsupport::btf_image({"\1\1ostatni\1Linia.\1Druga.\xFE"}));
  EXPECT_TRUE(KAVPN2::OPISTN("ostatni", 3));
  EXPECT_EQ(text.take(), "Linia.\nDruga.\n");
  EXPECT_FALSE(KAVPN2::OPISTN("Druga.", 3));
  EXPECT_EQ(text.take(), "");
  EXPECT_EQ(COMMON::ADDPLIK(), 1);
}

V numbered(int n) {
  V v;
  for (int i = 1; i <= n; ++i) v.push_back("linia " + std::to_string(i));
  return v;
}

std::string joined(const V& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

V slice(const V& v, int from, int to) { return V(v.begin() + (from - 1), v.begin() + to); }

TEST_F(Keyed, LongBlocksArePaged) {
  const V lines = numbered(20);
  V source = {"dlugi"};
  source.insert(source.end(), lines.begin(), lines.end());
  source.push_back("");
  source.push_back("koniec");
  V end_lines = numbered(30);
  source.insert(source.end(), end_lines.begin(), end_lines.end());
  dir.write_btf("dat/reszta.dat", source);

  // A window of 10 rows: the page length is 9, so 7 lines come before the
  // first "Dalej..." and 8 between the next ones.
  std::string out;
  platform::term::capture(&out, false, 10);
  platform::keys::script("abZ");
  EXPECT_TRUE(KAVPN2::OPISTN("dlugi", 3));
  platform::term::capture(nullptr);
  EXPECT_EQ(out, joined(slice(lines, 1, 7)) + "Dalej...\n" + joined(slice(lines, 8, 15)) + "Dalej...\n" +
                     joined(slice(lines, 16, 20)));
  // Each page waited for one key.
  EXPECT_EQ(platform::keys::readkey(), 'Z');

  // The closing text pages at 26 whatever the window.
  out.clear();
  platform::term::capture(&out, false, 10);
  platform::keys::script("a");
  EXPECT_TRUE(KAVPN2::OPISTN("koniec", 3));
  platform::term::capture(nullptr);
  EXPECT_EQ(out, joined(slice(end_lines, 1, 24)) + "Dalej...\n" + joined(slice(end_lines, 25, 30)));
  platform::keys::unscript();
}

TEST_F(Keyed, ActionLinesCountTowardsThePage) {
  V source = {"akcje"};
  for (int i = 0; i < 7; ++i) source.push_back("~nic");
  source.push_back("widoczna");
  dir.write_btf("dat/reszta.dat", source);
  std::string out;
  platform::term::capture(&out, false, 10);
  platform::keys::script("a");
  EXPECT_TRUE(KAVPN2::OPISTN("akcje", 3));
  platform::term::capture(nullptr);
  platform::keys::unscript();
  // The page break came before the one printed line (the cursor then moves
  // to the last row of the page, which a transcript shows as blank rows).
  EXPECT_EQ(out.rfind("Dalej...\n", 0), 0u) << out;
  EXPECT_EQ(out.substr(out.size() - 10), "\nwidoczna\n") << out;
  EXPECT_EQ(out.find("nic"), std::string::npos) << out;
}

TEST_F(Keyed, OlderBlockVariant) {
  BOOLE[100] = 0;
  dir.write_btf("dat/d.dat", {
                                 "stary",
                                 "pomoc:widoczna",
                                 "x{k:12}y",
                                 "!spr.B.100",
                                 "Za warunkiem.",
                                 "",
                                 "koniec pliku!",
                                 "po-koncu",
                                 "Nie do znalezienia.",
                                 "",
                             });
  EXPECT_TRUE(KAVPN2::OPISTN_BIN("stary", 5));
  // Help keys are printed, plainly; a false condition ends the block.
  EXPECT_EQ(text.take(), "pomoc:widoczna\nx{k:12}y\n");
  EXPECT_TRUE(KAVPN2::OPISTN("stary", 5));
  EXPECT_EQ(text.take(), "xy\n");
  EXPECT_FALSE(KAVPN2::OPISTN_BIN("po-koncu", 5));
  EXPECT_TRUE(KAVPN2::OPISTN("po-koncu", 5));
  text.take();
  // Without the end-of-list line a missing key is not found either.
  EXPECT_FALSE(KAVPN2::OPISTN_BIN("brak", 1));
  EXPECT_EQ(text.take(), "");
  EXPECT_EQ(COMMON::ADDPLIK(), 1);
}

// ---- plain text length -------------------------------------------------------

TEST_F(Keyed, PlainTextLength) {
  dir.write("txt/a.txt", std::string("a\r\nbcd\nkoniec pliku!\nzzzz\n"));
  dir.write("txt/b.txt", std::string("a\nbcd"));
  LongInt n = -1;
  KAVPN2::PLIKV("txt\\a.txt", n);
  EXPECT_EQ(n, 1 + 3 + 13);
  KAVPN2::PLIKV("txt/b.txt", n);
  EXPECT_EQ(n, 4);
  KAVPN2::PLIKV("txt/brak.txt", n);
  EXPECT_EQ(n, 0);
}

}  // namespace
