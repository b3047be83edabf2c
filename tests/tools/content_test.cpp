// The compiled demo world read back through the game's own lookups: every
// list, key and block the engine asks the text files for is there, the
// abbreviations mean what the lists intend, and the texts fit the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "codec/cp1250.h"
#include "platform/files.h"
#include "scripts/blocks.h"
#include "support/data_dir.h"
#include "support/text_state.h"
#include "text/btf.h"
#include "text/codepage.h"
#include "text/filecheck.h"
#include "text/keyed.h"
#include "text/utf8.h"

namespace fs = std::filesystem;
using V = std::vector<std::string>;

namespace {

// The words of the command chain, as the chain compares them.
const V& chain_words() {
  // Compared with the list "rozkazy" as a set, so the order here has no weight, but a word added
  // to or taken from the command chain must change in both places. The _w words are in
  // Windows-1250, as in the compiled files.
  static const V w = {
      "north"_w, "south"_w, "east"_w, "west"_w, "up"_w, "down"_w, "skradaj"_w,
      "przełóż"_w, "przesuń"_w, "pociągnij"_w, "pchnij"_w, "wciśnij"_w, "obróć"_w,
      "przekręć"_w, "wejdź"_w, "spójrz"_w, "obejrzyj"_w, "zamów"_w, "wyjdź"_w, "czas"_w,
      "przeszukaj"_w, "lokum"_w, "działanie"_w, "przyjmij"_w, "anuluj"_w, "zdaj"_w,
      "wypłać"_w, "wpłać"_w, "wymień"_w, "zagraj"_w, "lista"_w, "przygody"_w, "czaruj"_w,
      "poświęć"_w, "dane"_w, "help"_w, "zagadaj"_w, "zapytaj"_w, "weź"_w, "załóż"_w,
      "dobądź"_w, "zostaw"_w, "zdejmij"_w, "opuść"_w, "schowaj"_w, "zażyj"_w, "zjedz"_w,
      "wypij"_w, "kup"_w, "sprzedaj"_w, "wyceń"_w, "czytaj"_w, "poderżnij"_w, "powiedz"_w,
      "ekwipunek"_w, "umiejętności"_w, "odpoczywaj"_w, "śpij"_w, "zapisz"_w, "zabij"_w,
      "strzel"_w, "dziennik"_w, "pomoc"_w, "warz"_w, "dodaj"_w, "mieszaj"_w, "wylej"_w,
      "trenuj"_w, "medytuj"_w, "ćwicz"_w, "pij"_w, "rozejrzyj"_w, "uzbrojenie"_w,
      "napełnij"_w, "odegnaj"_w, "identyfikuj"_w, "zbadaj"_w, "kontra"_w, "sidła"_w,
      "opatrz"_w, "ognisko"_w, "otwórz"_w, "zamknij"_w, "wyważ"_w, "alias"_w, "unalias"_w,
  };
  return w;
}

const V& option_words() {
  // The same holds for the options and the list "konfig".
  static const V w = {
      "przyporządkuj"_w, "wczas"_w, "grupowanie"_w, "monohistoria"_w, "autobranie"_w,
      "kolor"_w, "wyjścia"_w, "text"_w, "text1"_w, "text2"_w, "dv"_w, "qbzz"_w, "hpasek"_w,
      "mpasek"_w, "vpasek"_w, "epasek"_w, "stoplin"_w, "prompt"_w, "exp"_w, "qczas"_w,
      "cp"_w, "cp1"_w, "cp2"_w, "cp3"_w, "cp4"_w, "cp5"_w, "walka_chybia"_w, "walka_ciosy"_w,
  };
  return w;
}

// Drops order and repeats, so a comparison of two sets cannot show an entry listed twice; where
// that matters the sizes are compared as well.
std::set<std::string> as_set(const V& v) { return std::set<std::string>(v.begin(), v.end()); }

class DemoWorld : public ::testing::Test {
 protected:
  // Runs once before the first test, so a world that was not built is reported with its directory
  // and not only as failed lookups.
  static void SetUpTestSuite() {
    ASSERT_TRUE(fs::exists(fs::path(MURGWAL_GAME_DIR) / "dat" / "tn.dat"))
        << "the demo world is not built in " << MURGWAL_GAME_DIR;
  }
  void SetUp() override {
    // The game reads its files relative to the working directory: a copy of
    // the compiled world, so that nothing the test does reaches the build.
    dir.copy_demo_world();
    // Comes after the copy, because the game's files are found relative to the working directory.
    COMMON::INITPLIKBTF();
  }
  // gtest calls this before the fixture's members are destroyed, so the copied directory still
  // exists here.
  void TearDown() override { COMMON::INITPLIKBTF(); }

  static V lines(const std::string& file) { return btf::read_all_lines(file); }

  // The entries of the list section name: .. name::.
  static V section(const std::string& name) {
    // A missing start line is recorded as a failure and gives an empty list; a missing end line is
    // recorded too, and the rest of the file is returned. EXPECT is used because ASSERT cannot
    // stand in a function that returns a value.
    V all = lines("dat/tn.dat");
    V entries;
    auto at = std::find(all.begin(), all.end(), name + ":");
    EXPECT_NE(at, all.end()) << name;
    if (at == all.end()) return entries;
    for (++at; at != all.end() && *at != name + "::"; ++at) entries.push_back(*at);
    EXPECT_NE(at, all.end()) << name << ": no end line";
    return entries;
  }

  // Sends a typed word through the game's own lookup between "list:" and "list::". A word that
  // matches nothing gives "(none)", which no list entry can be mistaken for.
  static std::string resolve(const std::string& list, const std::string& typed) {
    std::string full;
    bool found = false;
    KAVPN2::OBCZAJSTRINGA(list + ":", list + "::", typed, full, found);
    return found ? full : "(none)";
  }

  // The lines of the keyed block of key in file, up to the empty line.
  static V block(const std::string& file, const std::string& key) {
    // A missing key and a key with no lines under it both give an empty vector, so a caller that
    // needs the key to exist must check for that itself.
    V all = lines(file), b;
    auto at = std::find(all.begin(), all.end(), key);
    if (at == all.end()) return b;
    for (++at; at != all.end() && !at->empty(); ++at) b.push_back(*at);
    return b;
  }

  testsupport::TextState text;
  testsupport::DataDir dir;
};

TEST_F(DemoWorld, CommandListHoldsExactlyTheChainsWords) {
  V entries = section("rozkazy");
  // Has to be checked apart from the next line, where a repeated entry would vanish in the set.
  EXPECT_EQ(entries.size(), as_set(entries).size()) << "an entry is listed twice";
  EXPECT_EQ(as_set(entries), as_set(chain_words()));
}

TEST_F(DemoWorld, AbbreviationsMeanWhatTheListIntends) {
  const std::map<std::string, std::string> cases = {
      {"n", "north"}, {"s", "south"}, {"e", "east"}, {"w", "west"}, {"u", "up"}, {"d", "down"},
      {"sp", "spójrz"_w}, {"spi", "śpij"_w}, {"spr", "sprzedaj"}, {"we", "west"}, {"wez", "weź"_w},
      {"wej", "wejdź"_w}, {"wy", "wypij"}, {"wyj", "wyjdź"_w}, {"wypl", "wypłać"_w},
      {"za", "zabij"}, {"zag", "zagadaj"}, {"zagr", "zagraj"}, {"zap", "zapytaj"},
      {"zapi", "zapisz"}, {"zal", "załóż"_w}, {"zda", "zdaj"}, {"o", "otwórz"_w},
      {"ob", "obejrzyj"}, {"ek", "ekwipunek"}, {"um", "umiejętności"_w}, {"dz", "dziennik"},
      {"dzia", "działanie"_w}, {"c", "czaruj"}, {"czas", "czas"}, {"cw", "ćwicz"_w},
      {"k", "kup"}, {"do", "down"}, {"dob", "dobądź"_w}, {"po", "pomoc"}, {"pow", "powiedz"}, {"pr", "przeszukaj"},
      {"przy", "przyjmij"}, {"przyg", "przygody"}, {"przesu", "przesuń"_w}, {"h", "help"},
      {"a", "alias"}, {"an", "anuluj"}, {"x", "(none)"}, {"spojrzmy", "(none)"},
  };
  // The typed side is plain ASCII and the answer has its Polish letters: "wez" must give "weź".
  // Several words share a beginning, as "wypij" and "wyjdź" do with "wy", so these cases pin down
  // which one wins. A word typed too long, such as "spojrzmy", must match nothing.
  for (const auto& [typed, expected] : cases) EXPECT_EQ(resolve("rozkazy", typed), expected) << typed;
  // Door directions are resolved by exact bytes in the same list.
  std::string full;
  bool found = false;
  KAVPN2::OBCZAJESA("n", full, found);
  EXPECT_TRUE(found);
  EXPECT_EQ(full, "north");
}

TEST_F(DemoWorld, EveryListEntryIsReachableByItsOwnWord) {
  // Matters where one entry is the beginning of another: "text" also begins "text1" and "text2",
  // yet typed in full it must give "text" itself.
  for (const char* list : {"rozkazy", "konfig", "pomoc", "rasy", "prof", "wsp"})
    for (const std::string& entry : section(list)) {
      ASSERT_FALSE(entry.empty()) << list;
      EXPECT_EQ(resolve(list, entry), entry) << list << ": " << textconv::w1250_to_utf8(entry);
    }
}

TEST_F(DemoWorld, OptionsTrainerWordsRacesAndProfessions) {
  EXPECT_EQ(as_set(section("konfig")), as_set(option_words()));
  EXPECT_EQ(resolve("konfig", "kol"), "kolor");
  EXPECT_EQ(resolve("konfig", "cp"), "cp");
  // "wczas" and the two "walka_" options begin with the same letter, so this fixes which of them
  // the single letter means.
  EXPECT_EQ(resolve("konfig", "w"), "wyjścia"_w);
  EXPECT_EQ(resolve("konfig", "prz"), "przyporządkuj"_w);

  EXPECT_EQ(as_set(section("wsp")), as_set({"hp", "mana", "mv", "siła"_w, "zręczność"_w, "kondycja",
                                            "mądrość"_w, "inteligencja", "charyzma"}));
  EXPECT_EQ(resolve("wsp", "m"), "mana");
  EXPECT_EQ(resolve("wsp", "mad"), "mądrość"_w);
  EXPECT_EQ(resolve("wsp", "s"), "siła"_w);

  EXPECT_EQ(as_set(section("rasy")), as_set({"ELF", "HOBBIT", "CZŁOWIEK"_w, "KRASNOLUD"}));
  EXPECT_EQ(resolve("rasy", "CZL"), "CZŁOWIEK"_w);
  // The first letter of a profession entry picks the profession; the menu
  // looks up the first three letters of the answer, folded to plain ones.
  std::set<char> letters;
  // Each set's insert reports false for a value already present, so two professions with the same
  // first letter, or the same three folded letters, fail at the second one.
  std::set<std::string> prefixes;
  for (const std::string& p : section("prof")) {
    EXPECT_TRUE(letters.insert(p[0]).second) << p;
    // One byte is one letter in Windows-1250, so substr takes three whole letters even with "Ł" in
    // front; "ŁOW" is folded to "LOW", which is what the last lookup of this test types.
    EXPECT_TRUE(prefixes.insert(COMMON::KONWERT_F(p.substr(0, 3), 3)).second) << p;
  }
  // The letter is compared as a raw byte and not folded, so "Ł" is a letter of its own here and
  // "L" would not do.
  EXPECT_EQ(letters, (std::set<char>{'E', 'K', "Ł"_w[0], 'M', 'N', 'W', 'Z', 'S'}));
  EXPECT_EQ(resolve("prof", "WOJ"), "WOJOWNIK");
  EXPECT_EQ(resolve("prof", "LOW"), "ŁOWCA"_w);
}

TEST_F(DemoWorld, EveryHelpTopicHasItsPage) {
  for (const std::string& topic : section("pomoc")) {
    // The number 3 means dat/reszta.dat for OPISTN, whereas the 3 given to DAWAJTXT in the tests
    // below means dat/tn.dat.
    EXPECT_TRUE(KAVPN2::OPISTN("pomoc:" + topic, 3)) << textconv::w1250_to_utf8(topic);
  }
  EXPECT_TRUE(KAVPN2::OPISTN("pomoc", 3));
  EXPECT_TRUE(KAVPN2::OPISTN("pomoc:pomoc_menu", 3));
  EXPECT_EQ(resolve("pomoc", "walk"), "walka");
  EXPECT_EQ(resolve("pomoc", "umie"), "umiejętności"_w);
}

TEST_F(DemoWorld, EveryCommandHasAHint) {
  for (const std::string& word : section("rozkazy")) {
    std::string hint;
    // The hint is the first line under the command's word with a question mark added, such as
    // "kup?".
    KAVPN2::DAWAJTXT(word + "?", 1, 3, hint);
    EXPECT_FALSE(hint.empty()) << textconv::w1250_to_utf8(word);
  }
}

TEST_F(DemoWorld, CalendarNamesEveryDayAndMonth) {
  std::string first;
  KAVPN2::DAWAJTXT("d0", 1, 3, first);
  // The year has 15 months of 20 days, numbered from 0 to 299 without a break, and a day's name
  // repeats every 20 keys: d25 must read the same as d5, the sixth day. Below 20 the comparison is
  // of a key with itself, and only the check for an empty name tells anything.
  for (int d = 0; d < 300; ++d) {
    std::string name, same;
    KAVPN2::DAWAJTXT("d" + std::to_string(d), 1, 3, name);
    KAVPN2::DAWAJTXT("d" + std::to_string(d % 20), 1, 3, same);
    EXPECT_FALSE(name.empty()) << d;
    EXPECT_EQ(name, same) << "day " << d << " is day " << d % 20 + 1 << " of its month";
  }
  EXPECT_EQ(first, "pierwszy");
  std::set<std::string> months;
  for (int m = 1; m <= 15; ++m) {
    std::string name;
    KAVPN2::DAWAJTXT("m" + std::to_string(m), 1, 3, name);
    EXPECT_FALSE(name.empty()) << m;
    months.insert(name);
  }
  // Equal names would merge in the set, so a size of 15 means that all months differ.
  EXPECT_EQ(months.size(), 15u);
}

TEST_F(DemoWorld, BlocksTheGameAsksFor) {
  // The number beside each key is the text file OPISTN searches: 1 is dat/tn.dat, 2 dat/book.dat,
  // 3 dat/reszta.dat and 5 dat/d.dat.
  const std::vector<std::pair<std::string, int>> keys = {
      {"logo", 1}, {"noway", 1}, {"nomv", 1}, {"zadnext", 1}, {"gaintre", 1}, {"gaincwi", 1},
      {"gainrep", 1}, {"gaintelix", 1}, {"notren", 1}, {"cotren", 1}, {"hpup", 1}, {"mup", 1},
      {"mvup", 1}, {"strup", 1}, {"dexup", 1}, {"conup", 1}, {"wisup", 1}, {"intup", 1},
      {"charup", 1}, {"hazbeg", 2}, {"czyt:149", 2}, {"parametry", 3}, {"koniec", 3},
      {"poczp1", 3}, {"poczp2", 3}, {"poczp3", 3}, {"poczp4", 3}, {"obj380", 5}, {"obj381", 5},
      {"obj382", 5}, {"obj383", 5}, {"obj384", 5}, {"obj1136", 5},
  };
  for (const auto& [key, file] : keys) EXPECT_TRUE(KAVPN2::OPISTN(key, file)) << key;
  for (int rq = 1; rq <= 5; ++rq)
    for (const char* end : {"ok", "non"})
      EXPECT_TRUE(KAVPN2::OPISTN("rq" + std::to_string(rq) + end, 1)) << rq << end;
  // The master's words during practice: three below 60 %, two above.
  for (const char* key : {"tu1", "tu2", "tu3", "tua1", "tua2"}) EXPECT_FALSE(block("dat/book.dat", key).empty()) << key;
  // The recipes end at this line, which the brewing needs.
  V book = lines("dat/book.dat");
  EXPECT_NE(std::find(book.begin(), book.end(), "przepisy::"), book.end());
  // The farewell is paged at 25 lines.
  EXPECT_LE(block("dat/reszta.dat", "koniec").size(), 25u);
}

TEST_F(DemoWorld, LogoPiecesAndCredits) {
  V tn = lines("dat/tn.dat");
  auto at = std::find(tn.begin(), tn.end(), "logo:o");
  ASSERT_NE(at, tn.end());
  // The key line and the 27 lines after it, 9 + 10 + 8; without this check the loop could read
  // past the end of the file's lines.
  ASSERT_GE(tn.end() - at, 28);
  // Three columns: 9 lines of 11 characters, 10 of 7 and 8 of 50.
  for (int i = 1; i <= 27; ++i) {
    const std::string& l = at[i];
    EXPECT_FALSE(l.empty()) << i;
    EXPECT_LE(l.size(), i <= 9 ? 11u : i <= 19 ? 7u : 50u) << i << ": " << l;
  }
  EXPECT_GE(block("dat/tn.dat", "logo").size(), 10u);
  auto credits = std::find(tn.begin(), tn.end(), "credits2");
  ASSERT_NE(credits, tn.end());
  // Searched from the credits onwards, so an end line standing before them does not count.
  EXPECT_NE(std::find(credits, tn.end(), "endofcredits"), tn.end());
}

TEST_F(DemoWorld, TextFitsTheScreen) {
  // A colour mark takes no room on the screen, so it is cut out before measuring: a line of 82
  // bytes with one "{k:7}" shows 77 characters and passes. Bytes can be counted as characters
  // because the text is in Windows-1250.
  const std::regex colour("\\{k:[0-9]+\\}");
  for (const char* file : {"dat/tn.dat", "dat/reszta.dat", "dat/book.dat", "dat/texts2.dat", "dat/d.dat"})
    for (const std::string& l : lines(file)) {
      std::string shown = std::regex_replace(l, colour, "");
      EXPECT_LE(shown.size(), 79u) << file << ": " << textconv::w1250_to_utf8(l);
    }
}

TEST_F(DemoWorld, DataFileListNamesTheCompiledFiles) {
  V tn = lines("dat/tn.dat");
  auto at = std::find(tn.begin(), tn.end(), "pliki:");
  ASSERT_NE(at, tn.end());
  V listed;
  for (++at; at != tn.end() && !at->empty(); ++at) listed.push_back(*at);
  std::set<std::string> names;
  std::vector<LongInt> sizes;
  for (const std::string& entry : listed) {
    // Entries are written with a backslash between directory and file; game_path turns them into a
    // name the platform can open.
    ASSERT_EQ(std::count(entry.begin(), entry.end(), '\\'), 1) << entry;
    std::string name = platform::files::game_path(entry);
    ASSERT_TRUE(fs::exists(name)) << entry;
    names.insert(name);
    // Kept in the order of the list, since the game's check is given the sizes alone, without
    // names.
    sizes.push_back(static_cast<LongInt>(fs::file_size(name)));
  }
  EXPECT_EQ(names.size(), listed.size()) << "a file is listed twice";
  // (That the list names exactly what the sources produce is the build's own
  // check and the scripted test's.) The game's check accepts the world with
  // a table of these sizes, and refuses a changed file.
  CHECKARE::KTORYRANDOM = sizes.data();
  // The check now works on the vector's own storage, so sizes must not grow or go away until the
  // pointer is cleared again.
  CHECKARE::ILE = static_cast<int>(sizes.size());
  EXPECT_TRUE(TARVIK::CHECKFILES());
  // Changes the table in place instead of the file: one byte of difference in a single size must
  // be enough to refuse the world.
  sizes[0] += 1;
  EXPECT_FALSE(TARVIK::CHECKFILES());
  // The pointer leads into a local vector and would dangle after the test. The two checks above
  // use EXPECT, so these lines are reached even when one of them fails.
  CHECKARE::KTORYRANDOM = nullptr;
  CHECKARE::ILE = 0;
}

}  // namespace
