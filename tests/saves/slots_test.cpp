// Slots, the chooser and the loader: which slot a game takes, how the saves
// are listed and picked, and what the loader refuses.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include <string>
#include <vector>

#include "codec/cp1250.h"
#include "saves/save_file.h"
#include "saves/save_fixture.h"
#include "state/brewing.h"
#include "state/quests.h"
#include "text/qlist.h"
#include "text/codepage.h"

namespace {

using savetest::SaveGame;
namespace fs = std::filesystem;

// Messages that name a path run past the 80 columns and wrap; they are
// compared without their blanks and line ends.
using savetest::squeezed;

TEST_F(SaveGame, TheFirstSaveTakesSlot1AndMovesTheJournalBesideIt) {
  ASSERT_TRUE(MAIN::SAVE());
  EXPECT_EQ(SLOT, 1);
  EXPECT_TRUE(exists(1));
  EXPECT_EQ(FLOG, save_dir() + "/zapis1.mgy");
  ASSERT_TRUE(MAIN::SAVE());  // the game keeps its slot
  EXPECT_EQ(SLOT, 1);
  EXPECT_FALSE(exists(2));
}

// A slot is free only when no file of that name exists, whatever it is.
// What a save killed halfway left behind goes with the next save; the
// temporary file of a game still running stays.
TEST_F(SaveGame, ASaveRemovesStaleTemporaryFiles) {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ASSERT_GT(child, 0);
  ::waitpid(child, nullptr, 0);  // a process that has ended
  const std::string dead = ".tmp" + std::to_string(child), alive = ".tmp" + std::to_string(::getppid());
  fs::create_directories(save_dir());
  for (const std::string& name : {"zapis1.mgz" + dead, "zapis7.mgy" + dead, "zapis2.mgz" + alive, std::string("inny.txt")})
    dir.write("config/Murgwal 1.3/zapisy/" + name, std::string(10, 'x'));
  ASSERT_TRUE(MAIN::SAVE());
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(save_dir())) left.push_back(e.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"inny.txt", "zapis1.mgz", "zapis2.mgz" + alive}));
}

TEST_F(SaveGame, ANewGameTakesTheFirstSlotWithNoFile) {
  struct Case {
    const char* what;
    std::function<void()> make;
    Byte slot;
  } cases[] = {
      {"files in 1, 2 and 4",
       [&] {
         for (int s : {1, 2, 4}) put(s, {1, 2, 3});
       },
       3},
      {"a directory and a dangling link",
       [&] {
         fs::create_directories(save_path(1));
         fs::create_symlink(dir.path() + "/nowhere", save_path(2));
       },
       3},
      {"an empty file", [&] { put(1, {}); }, 2},
  };
  for (const Case& c : cases) {
    fs::remove_all(dir.path() + "/config");
    c.make();
    SLOT = 0;
    ASSERT_TRUE(MAIN::SAVE()) << c.what;
    EXPECT_EQ(SLOT, c.slot) << c.what;
    EXPECT_EQ(FLOG, save_dir() + "/zapis" + std::to_string(c.slot) + ".mgy") << c.what;
  }
}

TEST_F(SaveGame, WithEverySlotTakenTheSaveIsRefused) {
  for (int s = 1; s <= 255; ++s) put(s, {});
  EXPECT_FALSE(MAIN::SAVE());
  EXPECT_EQ(SLOT, 0);
  EXPECT_EQ(FLOG, "dat/log.dat");
  EXPECT_EQ(text.take(), "Wszystkie miejsca na zapisy (255) są zajęte: gra nie została zapisana.\n"_w);
  EXPECT_EQ(fs::file_size(save_path(1)), 0u);
}

TEST_F(SaveGame, ALoadedGameSavesOverItsOwnSlot) {
  write_save(2, "Ala");
  G1.CZAS = 1000;
  write_save(7, "Bob");
  blank();
  bool failed = false;
  MAIN::LOAD(2, failed);
  ASSERT_FALSE(failed);
  EXPECT_EQ(SLOT, 7);
  EXPECT_EQ(G1.IMIE, "Bob");
  EXPECT_EQ(FLOG, save_dir() + "/zapis7.mgy");
  G1.CZAS = 2222;
  ASSERT_TRUE(MAIN::SAVE());
  EXPECT_EQ(file(7)[1050] | file(7)[1051] << 8, 2222);
  EXPECT_FALSE(exists(1));
  EXPECT_EQ(text.take(), "");
}

// A save written over during a run is loaded with what was written last.
TEST_F(SaveGame, ASaveWrittenAgainLoadsItsNewContent) {
  SLOT = 0;
  G1.IMIE = "Ala";
  G1.CZAS = 1000;
  ASSERT_TRUE(MAIN::SAVE());
  bool failed = false;
  MAIN::LOAD(1, failed);
  ASSERT_FALSE(failed);
  EXPECT_EQ(G1.CZAS, 1000);
  G1.CZAS = 3000;
  ASSERT_TRUE(MAIN::SAVE());
  blank();
  G1.CZAS = 0;
  MAIN::LOAD(1, failed);
  ASSERT_FALSE(failed);
  EXPECT_EQ(G1.CZAS, 3000);
  EXPECT_EQ(G1.IMIE, "Ala");
  text.take();
}

// The brewing mix travels with the game: the vial and the ingredients taken
// from the player come back with flag 10. A save with nothing in its spare
// fields (every earlier one) loads with an empty mix; a place a damaged file
// holds outside the item numbers is empty.
TEST_F(SaveGame, TheBrewingMixComesBackWithTheGame) {
  struct Reset {
    ~Reset() { ELIK = TELIK{}; }
  } reset;
  auto mix = [](Word vial, std::initializer_list<Word> places) {
    TELIK e;
    e.POJ = vial;
    int k = 1;
    for (Word w : places) e.MIKSTURA[k++] = w;
    return e;
  };
  const struct {
    const char* what;
    TELIK mix;
  } cases[] = {
      {"a vial and two herbs", mix(299, {300, 300})},
      {"every place filled", mix(65535, {1, 2, 3, 4, 5, 6, 7, 65535})},
      {"ingredients poured in before a vial", mix(0, {0, 0, 0, 0, 731})},
      {"nothing", mix(0, {})},
  };
  for (const auto& c : cases) {
    ELIK = c.mix;
    BOOLE[FLAG::WARZENIE] = 1;
    write_save(1, "Ala");
    ELIK = mix(5, {5});
    blank();
    bool failed = false;
    MAIN::LOAD(1, failed);
    ASSERT_FALSE(failed) << c.what;
    EXPECT_EQ(ELIK.POJ, c.mix.POJ) << c.what;
    EXPECT_EQ(ELIK.MIKSTURA, c.mix.MIKSTURA) << c.what;
    EXPECT_EQ(BOOLE[FLAG::WARZENIE], 1) << c.what;
  }
  // Where the mix lies: the vial at offset 7570, places 1..4 after it, places
  // 5..8 as 32-bit numbers from offset 7580.
  ELIK = mix(299, {300, 301, 302, 303, 304, 305});
  write_save(1, "Ala");
  auto f = file(1);
  EXPECT_EQ(f[7570] | f[7571] << 8, 299);
  EXPECT_EQ(f[7578] | f[7579] << 8, 303);
  EXPECT_EQ(f[7584] | f[7585] << 8, 305);
  for (std::size_t k = 7580; k < 7584; ++k) f[k] = 0xFF;  // place 5 holds -1
  put(1, f);
  blank();
  bool failed = false;
  MAIN::LOAD(1, failed);
  ASSERT_FALSE(failed);
  EXPECT_EQ(ELIK.POJ, 299);
  EXPECT_EQ(ELIK.MIKSTURA[4], 303);
  EXPECT_EQ(ELIK.MIKSTURA[5], 0);
  EXPECT_EQ(ELIK.MIKSTURA[6], 305);
  text.take();
}

TEST_F(SaveGame, ANumberWithoutASaveIsNotFound) {
  write_save(1, "Ala");
  const auto before = bytes_now();
  bool failed = false;
  MAIN::LOAD(2, failed);
  EXPECT_TRUE(failed);
  EXPECT_EQ(SLOT, 0);
  EXPECT_EQ(text.take(), "**Zapis nie znaleziony.** (2)\n");
  EXPECT_TRUE(bytes_now() == before);
}

// The chooser lists the saves by ordinal, two to a line, and the number
// typed picks the save: the second one here lies in slot 7.
TEST_F(SaveGame, TheChooserListsSavesInSlots2And7As1And2) {
  write_save(2, "Ala", 7, 3);
  write_save(7, "Bob", 4, 12);
  platform::keys::script("2\n");
  EXPECT_EQ(MURGINIT::WYBIERZ_ZAPIS(""), 2);
  EXPECT_EQ(text.take(),
            "\n"
            " 1.  Ala           Woj  Poz:3          2.  Bob           Mag  Poz:12\n"
            "\n"
            " 0.  Menu\n"
            "Wybierz numer zapisu: 2\n");
}

TEST_F(SaveGame, FiveSavesTakeThreeLines) {
  const char* names[] = {"Ala", "Bob", "Cyd", "Dan", "Ewa"};
  for (int i = 0; i < 5; ++i) write_save(i + 1, names[i], static_cast<Byte>(i + 1), static_cast<Byte>(i));
  platform::keys::script("0\n");
  EXPECT_EQ(MURGINIT::WYBIERZ_ZAPIS(""), 0);
  EXPECT_EQ(text.take(),
            "\n"
            " 1.  Ala           Ele  Poz:0          2.  Bob           Kle  Poz:1\n"
            " 3.  Cyd           Łow  Poz:2          4.  Dan           Mag  Poz:3\n"
            " 5.  Ewa           Nek  Poz:4\n"
            " 0.  Menu\n"
            "Wybierz numer zapisu: 0\n"_w);
}

TEST_F(SaveGame, AnswersToTheChooser) {
  write_save(1, "Ala");
  write_save(2, "Bob");
  struct Case {
    const char* typed;
    Byte result;
    int questions;
  } cases[] = {
      {"abc\n", 0, 1}, {"0\n", 0, 1}, {"\n", 0, 1}, {"2\n", 2, 1},
      {"-1\n3\n1\n", 1, 3},  // below 0 and above the count ask again
      {"99999999999\n", 0, 1},  // not a number at all: back to the menu
  };
  for (const Case& c : cases) {
    text.take();
    platform::keys::script(c.typed);
    EXPECT_EQ(MURGINIT::WYBIERZ_ZAPIS(""), c.result) << c.typed;
    const std::string out = text.take();
    int asked = 0;
    for (std::size_t at = 0; (at = out.find("Wybierz numer zapisu:", at)) != std::string::npos; ++at) ++asked;
    EXPECT_EQ(asked, c.questions) << c.typed << out;
  }
}

TEST_F(SaveGame, TheChooserWithNoSaves) {
  EXPECT_EQ(MURGINIT::WYBIERZ_ZAPIS(""), 0);
  EXPECT_EQ(text.take(), "\n\n 0.  Menu\nBrak zapisów.\n"_w);
}

// By name, letter case aside (Polish capitals too); the ordinal counts the
// saves before it.
TEST_F(SaveGame, FindingASaveByName) {
  write_save(1, "Ala");
  write_save(3, "Jan");
  write_save(4, "Łucja"_w);
  EXPECT_EQ(MURGINIT::WYBIERZ_ZAPIS("jan"), 2);
  EXPECT_EQ(MURGINIT::WYBIERZ_ZAPIS("JAN"), 2);
  EXPECT_EQ(MURGINIT::WYBIERZ_ZAPIS("łucja"_w), 3);
  EXPECT_EQ(MURGINIT::WYBIERZ_ZAPIS("Zenon"), 0);
  EXPECT_EQ(text.take(), "\n\n\n\n");
  bool failed = false;
  MAIN::LOAD(MURGINIT::WYBIERZ_ZAPIS("jan"), failed);
  EXPECT_FALSE(failed);
  EXPECT_EQ(SLOT, 3);
  EXPECT_EQ(G1.IMIE, "Jan");
}

TEST_F(SaveGame, NamesAreShownWithoutControlBytes) {
  write_save(1, "Ja\x1b[2J\x07n");
  platform::keys::script("0\n");
  MURGINIT::WYBIERZ_ZAPIS("");
  const std::string out = text.take();
  EXPECT_NE(out.find(" 1.  Ja[2Jn        Woj  Poz:0"), std::string::npos) << out;
  EXPECT_EQ(out.find('\x1b'), std::string::npos);
  EXPECT_EQ(out.find('\x07'), std::string::npos);
}

// Damaged saves are named and passed over: the chooser lists the good ones,
// their ordinals are the loader's, and nothing in memory changes.
TEST_F(SaveGame, DamagedSavesArePassedOver) {
  write_save(1, "Ala");
  write_save(2, "Bea");
  write_save(3, "Cyd");
  const auto good = file(2);
  const std::vector<Byte> truncated(good.begin(), good.end() - 1);
  auto bad_length = good;
  bad_length[75032] = 11;  // an alias name longer than its field
  auto many_quests = std::vector<Byte>(good.begin(), good.begin() + 83408);
  many_quests.push_back(41);
  many_quests.push_back(0);
  many_quests.resize(many_quests.size() + 41 * 582 + 4);
  // An active quest names its file by its number: quest/q0063.qst is not
  // there, quest/q0062.qst is.
  dir.write("quest/q0062.qst", std::string());
  auto with_quest = [&](const std::string& state) {
    TQUEST q;
    q.CIAG = state;
    QLISTTAB::INSERT_L(q, QLISTTAB::ENDL(QUESTT), QUESTT);
    write_save(9, "Bea");
    QLISTTAB::INIT_L(QUESTT);
    auto b = file(9);
    fs::remove(save_path(9));
    return b;
  };
  const auto lost_quest = with_quest("0063;start");
  const auto known_quest = with_quest("0062;start");
  // The area file a save names must be a file of area/, named plainly.
  auto area = [&good](const std::string& name) {
    auto b = good;
    b[1084] = static_cast<Byte>(name.size());
    for (std::size_t i = 0; i < 12; ++i) b[1085 + i] = i < name.size() ? static_cast<Byte>(name[i]) : 0;
    return b;
  };
  struct Case {
    const char* what;
    std::vector<Byte> bytes;
    bool named;  // the header still says whose save it is
    std::string why = "";  // the line that says why, after the note
  } cases[] = {
      {"truncated", truncated, true},
      {"a wrong length byte", bad_length, true},
      {"41 quests", many_quests, true},
      {"shorter than a player record", std::vector<Byte>(good.begin(), good.begin() + 8000), false},
      {"an area up two directories", area("../../etc/pa"), true, saves::missing_area_line("../../etc/pa")},
      {"an area in a directory", area("x/t.are"), true, saves::missing_area_line("x/t.are")},
      {"an area after a backslash", area("x\\t.are"), true, saves::missing_area_line("x\\t.are")},
      {"an area of two dots", area(".."), true, saves::missing_area_line("..")},
      {"an area with no file", area("brak.are"), true, saves::missing_area_line("brak.are")},
      {"no area", area(""), true, saves::missing_area_line("")},
      {"an area that is a directory", area("kat"), true, saves::missing_area_line("kat")},
      {"an area whose file is damaged", area("zle.are"), true, "Błąd, plik area/zle.are jest uszkodzony."_w},
  };
  std::filesystem::create_directories(dir.path() + "/area/kat");
  dir.write("area/zle.are", std::string(250, 'x'));
  for (const Case& c : cases) {
    // A save refused for its area says which file it waits for.
    const std::string note =
        squeezed("Pominięto uszkodzony zapis: "_w + save_path(2) + "\n" + (c.why.empty() ? "" : c.why + "\n"));
    put(2, c.bytes);
    blank();
    text.take();
    platform::keys::script("2\n");
    EXPECT_EQ(MURGINIT::WYBIERZ_ZAPIS(""), 2) << c.what;
    const std::string out = text.take();
    EXPECT_NE(out.find(" 1.  Ala"), std::string::npos) << c.what << out;
    EXPECT_NE(out.find(" 2.  Cyd"), std::string::npos) << c.what << out;
    EXPECT_EQ(out.find("Bea"), std::string::npos) << c.what << out;
    EXPECT_NE(squeezed(out).find(note + "0.Menu"), std::string::npos) << c.what << out;

    EXPECT_EQ(MURGINIT::WYBIERZ_ZAPIS("Bea"), 0) << c.what;
    EXPECT_EQ(squeezed(text.take()), c.named ? note : "") << c.what;

    const auto before = bytes_now();
    bool failed = false;
    MAIN::LOAD(3, failed);  // there are only two sound saves
    EXPECT_TRUE(failed) << c.what;
    EXPECT_TRUE(bytes_now() == before) << c.what;
    text.take();
    MAIN::LOAD(2, failed);
    EXPECT_FALSE(failed) << c.what;
    EXPECT_EQ(G1.IMIE, "Cyd") << c.what;
    EXPECT_EQ(SLOT, 3) << c.what;
    EXPECT_TRUE(file(2) == c.bytes) << c.what;  // nothing is ever written over it
  }
  // A quest whose file is there loads.
  put(2, known_quest);
  bool failed = true;
  MAIN::LOAD(2, failed);
  EXPECT_FALSE(failed);
  EXPECT_EQ(G1.IMIE, "Bea");
  // So does a quest whose file is gone: it is reported once, by its number
  // and file, and waits in the game (and in its next save) for the file.
  put(2, lost_quest);
  text.take();
  failed = true;
  MAIN::LOAD(2, failed);
  EXPECT_FALSE(failed);
  EXPECT_EQ(G1.IMIE, "Bea");
  const std::string out = text.take();
  EXPECT_NE(out.find("Zadanie 0063 wstrzymane do powrotu pliku: brak pliku quest/q0063.qst."_w), std::string::npos)
      << out;
  EXPECT_EQ(out.find("0062"), std::string::npos) << out;
  bool kept = false;
  for (Byte p = QLISTTAB::FIRST(); p != QLISTTAB::ENDL(QUESTT) && p <= LISTTQUEST::MAX; p = QLISTTAB::NEXT(p))
    if (QUESTT.ELEMENT[p] && QUESTT.ELEMENT[p]->CIAG == "0063;start") kept = true;
  EXPECT_TRUE(kept);
  EXPECT_TRUE(file(2) == lost_quest);
}

// Versions 59..75 are upgraded and 58 imported (both tested on their own);
// anything older or newer is refused at once, and a version-58 save whose
// file set is missing is refused after the import names what is missing.
// The game in memory, the save on disk and the slot stay as they were.
TEST_F(SaveGame, OtherVersionsAreRefused) {
  write_save(1, "Ala");
  const auto good = file(1);
  for (Word version : std::initializer_list<Word>{58, 57, 23, 77, 65535}) {
    auto old = good;
    old[0] = static_cast<Byte>(version);
    old[1] = static_cast<Byte>(version >> 8);
    put(1, old);
    blank();
    G1.IMIE = "nowy";
    const auto before = bytes_now();
    text.take();
    bool failed = false;
    MAIN::LOAD(1, failed);
    EXPECT_TRUE(failed) << version;
    EXPECT_EQ(SLOT, 0) << version;
    EXPECT_TRUE(bytes_now() == before) << version;
    EXPECT_TRUE(file(1) == old) << version;
    const std::string out = text.take();
    const std::string warning =
        "Zapis pochodzi z innej wersji (v" + std::to_string(version) + ") gry.** (" + save_path(1) + ")";
    EXPECT_EQ(squeezed(out).rfind(squeezed(warning), 0), 0u) << out;
    EXPECT_EQ(squeezed(out).find(squeezed("Nie można przenieść zapisu z wersji 58: brak pliku zapisy/zapis1.mud."_w)) !=
                  std::string::npos,
              version == 58)
        << out;
    // The import that said why it refused is the only line of the refusal.
    EXPECT_EQ(out.find("\nWersja zapisu nie wspierana.\n") != std::string::npos, version != 58) << out;
  }
}

// A save of an older version is listed like any other, and its layout is
// checked like this version's; a newer one's layout is not ours to check.
TEST_F(SaveGame, OlderAndNewerSavesAreListed) {
  auto stamped = [&](int slot, const char* name, Word version, std::size_t cut) {
    write_save(slot, name);
    auto f = file(slot);
    f[0] = static_cast<Byte>(version);
    if (cut) f.resize(f.size() - cut);
    put(slot, f);
  };
  stamped(1, "Ala", 60, 0);
  stamped(2, "Bob", 60, 1);
  stamped(3, "Cyd", 77, 70000);
  platform::keys::script("0\n");
  EXPECT_EQ(MURGINIT::WYBIERZ_ZAPIS(""), 0);
  const std::string out = text.take();
  EXPECT_NE(out.find(" 1.  Ala"), std::string::npos) << out;
  EXPECT_NE(out.find(" 2.  Cyd"), std::string::npos) << out;
  EXPECT_NE(squeezed(out).find(squeezed("Pominięto uszkodzony zapis: "_w + save_path(2))), std::string::npos) << out;
}

// A write that fails halfway (the file size limit stops it) leaves the
// previous save whole and loadable, and no temporary behind.
TEST_F(SaveGame, AWriteThatFailsHalfwayKeepsThePreviousSave) {
  G1.CZAS = 1111;
  write_save(1, "Ala");
  SLOT = 1;
  const auto previous = file(1);
  G1.CZAS = 3333;

  ::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  ::getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  small.rlim_cur = 40000;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  platform::keys::script("x");
  const bool saved = MAIN::SAVE();
  ::setrlimit(RLIMIT_FSIZE, &old);

  EXPECT_FALSE(saved);
  EXPECT_EQ(squeezed(text.take()), squeezed("Nie udało sie zapisać w "_w + save_path(1)));
  EXPECT_TRUE(file(1) == previous);
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(save_dir())) names.push_back(e.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"zapis1.mgz"});

  blank();
  bool failed = false;
  MAIN::LOAD(1, failed);
  EXPECT_FALSE(failed);
  EXPECT_EQ(G1.CZAS, 1111);
}

// Counts are 16-bit words: a list too long for one is refused, not wrapped.
TEST_F(SaveGame, AListTooLongForItsCountIsNotWritten) {
  write_save(1, "Ala");
  SLOT = 1;
  const auto previous = file(1);
  L_TLOKOBJ_POSITION p = QLIST::TLOKOBJ_FIRST(SWIAT.LOKOBJE);
  for (int i = 0; i <= 65535; ++i) QLIST::TLOKOBJ_INSERT_L(TLOKOBJLIST{}, p, SWIAT.LOKOBJE);
  EXPECT_FALSE(MAIN::SAVE());
  EXPECT_EQ(text.take(), "Za dużo pojemników lub stosów przedmiotów: gra nie została zapisana.\n"_w);
  EXPECT_TRUE(file(1) == previous);
}

// A file longer than any save could be is passed over unread.
TEST_F(SaveGame, AFileLongerThanAnySaveIsPassedOver) {
  write_save(1, "Ala");
  put(2, file(1));
  fs::resize_file(save_path(2), saves::MAX_SIZE + 1);
  platform::keys::script("0\n");
  EXPECT_EQ(MURGINIT::WYBIERZ_ZAPIS(""), 0);
  const std::string out = text.take();
  EXPECT_EQ(out.find(" 2."), std::string::npos) << out;
  EXPECT_NE(squeezed(out).find(squeezed("1.Ala") + "Woj"), std::string::npos) << out;
  EXPECT_NE(squeezed(out).find(squeezed("Pominięto uszkodzony zapis: "_w + save_path(2))), std::string::npos) << out;
}

TEST_F(SaveGame, ASaveDirectoryThatCannotBeMadeIsReported) {
  dir.write("config/Murgwal 1.3/zapisy", "");  // a file where the directory would be
  platform::keys::script("x");
  EXPECT_FALSE(MAIN::SAVE());
  EXPECT_EQ(SLOT, 0);
  EXPECT_EQ(FLOG, "dat/log.dat");
  EXPECT_EQ(squeezed(text.take()),
            squeezed("Nie udało się założyć katalogu !"_w + save_dir() + "Nie udało sie zapisać w "_w + save_path(1)));
}

}  // namespace
