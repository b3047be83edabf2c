/*
 * Runs the journal, calendar and help commands directly, without the interpreter, and checks the
 * printed text, the files on disk and the globals they change. A journal or help test fills the
 * word table through words(), calls the MAIN function, then reads the transcript with state.take()
 * or the journal file through DataDir. The tests share the globals FLOG, ROZKAZ, CJ and G1, and
 * order matters inside a test: what one run writes is what the next run lists. Each take() also
 * empties the transcript, so output left untaken would show up in the next comparison.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "codec/cp1250.h"
#include "commands/journal.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "platform/terminal.h"
#include "state/command.h"
#include "state/journal_state.h"
#include "state/player.h"
#include "support/data_dir.h"
#include "support/text_state.h"
#include "text/codepage.h"
#include "text/strings.h"

namespace {

using testsupport::DataDir;
using testsupport::TextState;

// The word table as the interpreter leaves it for a journal command typed in
// full (the player's case kept).
void words(const std::string& line) {
  // Words 2 to 4 are joined again with single blanks into word 10, and an empty word 3 or 4 adds
  // no blank: "pomoc walka" leaves "walka" there, and "pomoc" alone leaves an empty string.
  MOBS::PORZNIJ(line, " ", ROZKAZ);
  std::string e10 = ROZKAZ[2];
  if (!ROZKAZ[3].empty()) e10 += " " + ROZKAZ[3].str();
  if (!ROZKAZ[4].empty()) e10 += " " + ROZKAZ[4].str();
  ROZKAZ[10] = e10;
  ROZKAZ_OB = ROZKAZ;  // the words as typed
  // Only the copy gets this fixed first word, and it does so for the help commands of HelpBook as
  // well.
  ROZKAZ_OB[1] = "dziennik";
  // Set before every command, so that a test can tell a command that cleared CJ from one that left
  // it alone.
  CJ = true;
}

// Compares as raw bytes, so line ends count, and expected texts with Polish letters need the _w
// suffix to be in the game's code page.
std::string text_of(const DataDir& dir, const std::string& name) {
  auto b = dir.read(name);
  return std::string(b.begin(), b.end());
}

// numbered(1, 2) gives "wpis 1\nwpis 2\n"; the text of each line tells its place in the file,
// apart from the number the listing prints.
std::string numbered(int from, int to) {
  std::string s;
  for (int i = from; i <= to; ++i) s += "wpis " + std::to_string(i) + "\n";
  return s;
}

struct Journal : ::testing::Test {
  TextState state;
  DataDir dir;
  // Taken when the fixture is built and put back in TearDown, because some tests point FLOG at
  // another file and the global outlives them.
  std::string saved_flog = FLOG;
  void SetUp() override { std::filesystem::create_directories("dat"); }
  void TearDown() override { FLOG = saved_flog; }
  bool run(const std::string& line) {
    words(line);
    return MAIN::dziennik();
  }
};

TEST_F(Journal, AddsNotes) {
  EXPECT_TRUE(run("dziennik Kupić miecz w sklepie"_w));  // creates the journal
  EXPECT_FALSE(CJ);
  EXPECT_TRUE(run("dziennik + Kupić miecz"_w));
  // A plus sign with nothing after it stores an empty note, which is the bare line end closing the
  // expected file.
  EXPECT_TRUE(run("dziennik +"));
  EXPECT_EQ(text_of(dir, "dat/log.dat"), "Kupić miecz w sklepie\nKupić miecz\n\n"_w);
  EXPECT_EQ(state.take(), "");
}

// The journal is a file the game writes while it runs: each listing shows it
// as the notes before it left it.
TEST_F(Journal, EachListingShowsTheNotesWrittenSinceTheLast) {
  run("dziennik pierwsza");
  run("dziennik");
  EXPECT_EQ(state.take(), "1: pierwsza\n");
  run("dziennik druga");
  run("dziennik");
  EXPECT_EQ(state.take(), "1: pierwsza\n2: druga\n");
  // Deleting moves the later notes up: "druga" was number 2 and is listed as 1 afterwards.
  run("dziennik - 1");
  run("dziennik");
  EXPECT_EQ(state.take(), "1: druga\n");
  run("dziennik -");  // cleared
  run("dziennik trzecia");
  run("dziennik");
  EXPECT_EQ(state.take(), "1: trzecia\n");
}

TEST_F(Journal, NotesAreCutTo80) {
  run("dziennik " + std::string(50, 'a') + " " + std::string(50, 'b'));
  // The cut counts the blank between the words: 50 + 1 + 29 = 80 characters, so 21 of the 50 b's
  // are lost.
  EXPECT_EQ(text_of(dir, "dat/log.dat"), std::string(50, 'a') + " " + std::string(29, 'b') + "\n");
}

// Typed in UTF-8, kept as game text, so that the listing shows the letters.
TEST_F(Journal, NotesTypedInUtf8) {
  G1.TRYB = 5;
  // This literal has no _w while the expected file text has one, so the test fails if the note is
  // stored as typed.
  run("dziennik Żółw");
  EXPECT_EQ(text_of(dir, "dat/log.dat"), "Żółw\n"_w);
  run("dziennik");
  EXPECT_EQ(state.take(), "1: Żółw\n");
}

TEST_F(Journal, FollowsItsFileName) {
  std::filesystem::create_directories("zapisy");
  // The name uses a backslash, yet the note must arrive in the zapisy subdirectory, so the
  // separator has to be translated before the file is opened.
  FLOG = "zapisy\\zapis3.mgy";
  run("dziennik notatka");
  EXPECT_EQ(text_of(dir, "zapisy/zapis3.mgy"), "notatka\n");
  EXPECT_FALSE(std::filesystem::exists("dat/log.dat"));
}

TEST_F(Journal, ListsWithOnePauseAfterLine23) {
  dir.write("dat/log.dat", numbered(1, 30));
  platform::keys::script("x");
  EXPECT_TRUE(run("dziennik"));
  EXPECT_FALSE(CJ);
  const std::string out = state.take();
  const std::string pause = "  Klepnij w jakiś klawisz...\n"_w;
  EXPECT_EQ(out, [&] {
    std::string s;
    for (int i = 1; i <= 30; ++i) {
      s += std::to_string(i) + ": wpis " + std::to_string(i) + "\n";
      if (i == 23) s += pause;
    }
    return s;
  }());
  EXPECT_EQ(ROZKAZ[2], " ");  // an empty second word becomes one blank
  // The last line listed stays behind in word 3.
  EXPECT_EQ(ROZKAZ[3], "wpis 30");
}

TEST_F(Journal, ListingCountsEmptyLinesAndColours) {
  dir.write("dat/log.dat", "pierwszy\n\n" + std::string(90, 'z') + "\n");
  std::string ansi;
  platform::term::capture(&ansi, true);
  run("dziennik");
  platform::term::capture(nullptr);
  EXPECT_NE(ansi.find("\x1b[0;97;40m1\x1b[0;37;40m: pierwszy"), std::string::npos) << ansi;
  // The empty second line is counted, so the long line gets number 3, but no number 2 is printed
  // for it, as the last check of this test shows.
  EXPECT_NE(ansi.find("3\x1b[0;37;40m: "), std::string::npos) << ansi;
  // The stored line has 90 letters; the listing shows 80 of them, and the file itself is not
  // touched by this check.
  EXPECT_NE(ansi.find(std::string(80, 'z') + "\r\n"), std::string::npos) << ansi;
  EXPECT_EQ(ansi.find(std::string(81, 'z')), std::string::npos) << ansi;
  EXPECT_EQ(ansi.find("2\x1b"), std::string::npos);
}

TEST_F(Journal, NumbersStartAgainAfter999) {
  dir.write("dat/log.dat", numbered(1, 1001));
  // Plenty of keys, so that no pause in this long listing runs out of input.
  platform::keys::script(std::string(50, 'x'));
  run("dziennik");
  const std::string out = state.take();
  // Entry 1000 is shown as 1 and entry 1001 as 2, so beyond 999 a printed number no longer equals
  // the position in the file.
  EXPECT_NE(out.find("999: wpis 999\n1: wpis 1000\n2: wpis 1001\n"), std::string::npos);
}

TEST_F(Journal, NoJournalToList) {
  // Listing without a file returns false and leaves CJ set, unlike a delete without a file, which
  // returns true and clears CJ. Neither creates the file.
  EXPECT_FALSE(run("dziennik"));
  EXPECT_TRUE(CJ);  // the command takes its time
  EXPECT_EQ(state.take(), "Nie prowadzisz dziennika\n");
  EXPECT_FALSE(std::filesystem::exists("dat/log.dat"));
}

TEST_F(Journal, DeletesOneLine) {
  dir.write("dat/log.dat", "jeden\ndwa\ntrzy\n");
  EXPECT_TRUE(run("dziennik - 2"));
  EXPECT_FALSE(CJ);
  EXPECT_EQ(text_of(dir, "dat/log.dat"), "jeden\ntrzy\n");
  // Nothing but the journal is left in its directory.
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator("dat")) names.push_back(e.path().filename());
  EXPECT_EQ(names, std::vector<std::string>{"log.dat"});
}

TEST_F(Journal, DeletesNothingForAWrongNumber) {
  const std::string long_line = std::string(85, 'q');
  // The file has three lines, so 0 and 4 lie just outside the valid range, while "2x" must not be
  // read as 2.
  for (const char* n : {"abc", "0", "4", "-1", "2x"}) {
    dir.write("dat/log.dat", "jeden\n\n" + long_line + "\r\n");
    run(std::string("dziennik - ") + n);
    // No line is removed, but the file is still written anew: the 85 letters are cut to 80 and
    // "\r\n" becomes "\n". That is why each round starts by restoring the file.
    EXPECT_EQ(text_of(dir, "dat/log.dat"), "jeden\n\n" + std::string(80, 'q') + "\n") << n;
  }
  EXPECT_EQ(state.take(), "");
}

TEST_F(Journal, DeletingWithoutAJournal) {
  EXPECT_TRUE(run("dziennik - 1"));
  EXPECT_FALSE(CJ);
  EXPECT_EQ(state.take(), "Nie prowadzisz dziennika\n");
  EXPECT_FALSE(std::filesystem::exists("dat/log.dat"));
}

// A journal that cannot be rewritten (its directory takes no new file) is
// left exactly as it was, and the player is told.
TEST_F(Journal, AFailedDeleteLeavesTheJournal) {
  // On Linux this file can be read but nothing can be created beside it; on a system without it
  // the test is skipped.
  const std::string ro = "/proc/version";
  auto before = platform::files::read_all(ro);
  if (!before) GTEST_SKIP() << "no readable file in a directory that takes no new file";
  FLOG = ro;
  run("dziennik - 1");
  EXPECT_EQ(platform::files::read_all(ro), before);
  EXPECT_EQ(state.take(), "Nie udało się zapisać dziennika.\n"_w);
}

TEST_F(Journal, Clears) {
  dir.write("dat/log.dat", "jeden\ndwa\n");
  EXPECT_TRUE(run("dziennik -"));
  EXPECT_FALSE(CJ);
  // Clearing leaves an empty file rather than none, so the listing that follows succeeds and
  // prints nothing instead of saying there is no journal.
  EXPECT_EQ(text_of(dir, "dat/log.dat"), "");
  EXPECT_TRUE(run("dziennik"));
  EXPECT_EQ(state.take(), "");
}

// The calendar: 180 units an hour, 20 days a month, 15 months a year; the
// day is named by the day of the year.
TEST(Calendar, ReferenceDates) {
  TextState state;
  DataDir dir;
  G1.TRYB = 3;
  dir.write_btf("dat/tn.dat", {"d0", "Zerowy", "d1", "Pierwszy", "d19", "Dziewiętnasty"_w, "m1", "Mroźny"_w,
                               "m2", "Wietrzny", "koniec pliku!"});
  // Hour: 4319 / 180 = 23 and 179 / 180 = 0, both truncated. A year has 15 x 20 = 300 days, so day
  // 300 is day 0 of month 1 in 1117, one year after 1116, and day 319 is day 19 of the same month.
  // Day 20 is the first of month 2.
  struct Case {
    Word czas;
    LongInt dzien;
    const char* first;
    const char* second;
    const char* day;
    const char* month;
  } cases[] = {
      {1080, 1, "Jest w okolicach godziny 6 i jest to 1 dzien twojej wyprawy.",
       "Mamy dzien Pierwszy miesiaca Mrozny 1116 roku.", "Pierwszy", "Mrozny"},
      {4319, 300, "Jest w okolicach godziny 23 i jest to 300 dzien twojej wyprawy.",
       "Mamy dzien Zerowy miesiaca Mrozny 1117 roku.", "Zerowy", "Mrozny"},
      {0, 319, "Jest w okolicach godziny 0 i jest to 319 dzien twojej wyprawy.",
       "Mamy dzien Dziewietnasty miesiaca Mrozny 1117 roku.", "Dziewietnasty", "Mrozny"},
      // No name for day 20: that part of the line stays empty.
      {179, 20, "Jest w okolicach godziny 0 i jest to 20 dzien twojej wyprawy.",
       "Mamy dzien  miesiaca Wietrzny 1116 roku.", "", "Wietrzny"},
  };
  for (const Case& c : cases) {
    G1.CZAS = c.czas;
    G1.DZIEN = c.dzien;
    CJ = true;
    MAIN::kalendarz();
    EXPECT_EQ(state.take(), std::string(c.first) + "\n" + c.second + "\n") << c.dzien;
    EXPECT_FALSE(CJ);
    // The names stay in words 3 and 2 in the game's code page; the copies are folded to plain
    // letters by mode 3 before the comparison.
    std::string day = ROZKAZ[3], month = ROZKAZ[2];
    COMMON::KONWERT(day, 3);
    COMMON::KONWERT(month, 3);
    EXPECT_EQ(day, c.day);
    EXPECT_EQ(month, c.month);
  }
}

struct HelpBook : ::testing::Test {
  TextState state;
  DataDir dir;
  void SetUp() override {
    G1.TRYB = 3;
    // The topic names stand between "pomoc:" and "pomoc::", and their texts are in the other file
    // under "pomoc:" plus the name. "walkman" comes before "walka" on purpose, because the order
    // decides which entry a short prefix finds.
    dir.write_btf("dat/tn.dat", {"pomoc:", "walkman", "walka", "zaklecia", "pomoc::", "koniec pliku!"});
    dir.write_btf("dat/reszta.dat", {"pomoc:pomoc_menu", "Spis tematow.", "", "pomoc:walka",
                                     "O walce.", "", "pomoc:walkman", "O muzyce.", "", "koniec"});
  }
  void run(const std::string& line) {
    words(line);
    MAIN::pomoc();
  }
};

TEST_F(HelpBook, FindsATopicByPrefix) {
  run("pomoc walka");
  EXPECT_EQ(state.take(),
            "Magiczna ksiega otwiera sie nagle przed toba.\nO walce.\n"
            "Magiczna ksiega zamyka sie z trzaskiem i znika.\n");
  // Word 10 ends up holding the full topic name, not the typed prefix: "walk" becomes "walkman".
  EXPECT_EQ(ROZKAZ[10], "walka");
  EXPECT_FALSE(CJ);
  run("pomoc walk");  // the first entry that begins so
  EXPECT_NE(state.take().find("O muzyce."), std::string::npos);
  EXPECT_EQ(ROZKAZ[10], "walkman");
}

TEST_F(HelpBook, UnknownTopicAndMenu) {
  run("pomoc xyz");
  EXPECT_EQ(state.take(),
            "Magiczna ksiega otwiera sie nagle przed toba.\nKartki sa puste.\n"
            "Magiczna ksiega zamyka sie z trzaskiem i znika.\n");
  EXPECT_FALSE(CJ);
  // Without a topic the menu text is printed alone, without the lines about the book opening and
  // closing that frame even an unknown topic.
  run("pomoc");
  EXPECT_EQ(state.take(), "Spis tematow.\n");
  EXPECT_FALSE(CJ);
}

}  // namespace
