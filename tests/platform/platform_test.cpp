#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "platform/process.h"
#include "platform/terminal.h"

namespace term = platform::term;
namespace keys = platform::keys;

namespace {

std::vector<int> read_all_keys(const std::string& input) {
  keys::script(input);
  std::vector<int> got;
  try {
    for (;;) got.push_back(keys::readkey());
  } catch (const platform::Quit& q) {
    EXPECT_EQ(q.code, 0);  // end of input ends the game cleanly
  }
  keys::unscript();
  return got;
}

TEST(Keys, PipedInputArrivesAsTheGameExpectsIt) {
  struct Case {
    std::string input;
    std::vector<int> keys;
  } cases[] = {
      {"ab\n", {'a', 'b', 13}},
      {"a\r\nb\r", {'a', 13, 'b', 13}},
      {"\n\n", {13, 13}},
      {"x\x7f\x08", {'x', 8, 8}},
      {"\x1b[A\x1b[B\x1b[C\x1b[D", {0, 72, 0, 80, 0, 77, 0, 75}},
      {"\x1b[H\x1b[F\x1b[3~\x1b[1~\x1b[4~", {0, 71, 0, 79, 0, 83, 0, 71, 0, 79}},
      {"\x1bOP\x1b[15~\x1b[24~", {0, 59, 0, 63, 0, 134}},
      {"\x1b", {27}},
      {"\x1bn", {27, 'n'}},
      {std::string("\0H", 2), {0, 'H'}},
      {"\t\xc4\x85", {9, 0xC4, 0x85}},
      {"\x1b[99~z", {'z'}},
  };
  for (const Case& c : cases) EXPECT_EQ(read_all_keys(c.input), c.keys) << c.input;
}

TEST(Keys, KeyReadyWhileBytesRemainAndAtTheEnd) {
  keys::script("a");
  EXPECT_TRUE(keys::keypressed());
  EXPECT_EQ(keys::readkey(), 'a');
  EXPECT_TRUE(keys::keypressed());  // the end of input never leaves a loop waiting
  keys::flush_pending();            // discards nothing from piped input
  EXPECT_THROW(keys::readkey(), platform::Quit);
  keys::unscript();
}

// Standard input that is not a terminal is taken a block at a time; what the
// block holds is type-ahead, so a key is ready while any of it is left.
TEST(Keys, PipedInputIsReadInBlocks) {
  int pipe_fds[2];
  ASSERT_EQ(::pipe(pipe_fds), 0);
  const int saved = ::dup(0);
  ASSERT_EQ(::dup2(pipe_fds[0], 0), 0);
  ::close(pipe_fds[0]);
  keys::unscript();
  auto put = [&](const char* s) { ASSERT_EQ(::write(pipe_fds[1], s, std::strlen(s)), static_cast<ssize_t>(std::strlen(s))); };
  auto unread_in_pipe = [] {
    int n = -1;
    ::ioctl(0, FIONREAD, &n);
    return n;
  };
  put("ab\n");
  EXPECT_EQ(keys::readkey(), 'a');
  EXPECT_EQ(unread_in_pipe(), 0);  // one read took the whole line
  EXPECT_TRUE(keys::keypressed());
  EXPECT_EQ(keys::readkey(), 'b');
  EXPECT_EQ(keys::readkey(), 13);
  EXPECT_FALSE(keys::keypressed());  // nothing typed ahead: no key waits
  put("c");
  EXPECT_TRUE(keys::keypressed());
  EXPECT_EQ(keys::readkey(), 'c');
  ::close(pipe_fds[1]);
  EXPECT_TRUE(keys::keypressed());  // the end of input never leaves a loop waiting
  EXPECT_THROW(keys::readkey(), platform::Quit);
  ::dup2(saved, 0);
  ::close(saved);
  keys::unscript();
}

TEST(Terminal, PlainTranscriptShowsRowsAsOnScreen) {
  std::string out;
  term::capture(&out);
  term::write("prompt> ");
  term::write("pn");
  term::gotoxy(9, term::wherey());
  term::write("pd ");  // the line editor redraws the field in place
  term::write("\n");
  term::set_color(14);
  term::write("kolor\n");
  EXPECT_EQ(term::wherex(), 1);
  term::write(std::string(85, 'x'));  // a row wraps after column 80
  EXPECT_EQ(term::wherex(), 6);
  term::newline();
  term::capture(nullptr);
  EXPECT_EQ(out, "prompt> pd\nkolor\n" + std::string(80, 'x') + "\nxxxxx\n");
}

TEST(Terminal, Utf8ContinuationBytesTakeNoColumn) {
  std::string out;
  term::capture(&out);
  term::set_utf8(true);
  term::write("\xc5\xbc\xc3\xb3\xc5\x82w");
  EXPECT_EQ(term::wherex(), 5);
  term::set_utf8(false);
  term::write("\xb9");
  EXPECT_EQ(term::wherex(), 6);
  term::set_utf8(true);
  term::newline();
  term::capture(nullptr);
  EXPECT_EQ(out, "\xc5\xbc\xc3\xb3\xc5\x82w\xb9\n");
}

TEST(Terminal, AnsiColoursUsePcNumbering) {
  std::string out;
  term::capture(&out, true);
  term::set_color(4);  // PC red
  term::write("a");
  term::set_color(14);  // PC yellow, bright
  term::write("b");
  term::set_color(16 + 9);  // only the low four bits count
  term::write("c");
  term::gotoxy(3, 2);
  term::capture(nullptr);
  EXPECT_EQ(out, "\x1b[0;31;40ma\x1b[0;93;40mb\x1b[0;94;40mc\x1b[2;3H");
}

// Written text never carries a control byte to the terminal: an escape, a
// Shift Out, a carriage return, a tab or a zero in it is a blank; the bell
// is a call of its own.
TEST(Terminal, ControlBytesInTextAreBlanks) {
  std::string text = "a\x1b[31mb\x0e" "c\rd\x7f" "e\x01\x1a\tf";
  text += '\0';
  text += 'g';
  const std::string shown = "a [31mb c d e   f g";
  for (bool ansi : {false, true}) {
    std::string out;
    term::capture(&out, ansi);
    term::write(text);
    EXPECT_EQ(term::wherex(), 1 + static_cast<int>(shown.size()));
    term::bell();
    term::capture(nullptr);
    EXPECT_EQ(out, ansi ? "\x1b[0;37;40m" + shown + "\a" : shown) << ansi;
  }
}

TEST(Clock, VirtualTimeAdvancesOnlyByDelays) {
  platform::clock::set_virtual(true, {7, 5, 3, 4});
  auto t = platform::clock::now();
  EXPECT_EQ(t.hour, 7);
  EXPECT_EQ(t.hundredths, 4);
  std::uint64_t m = platform::clock::monotonic_ms();
  platform::clock::delay(60'000);
  EXPECT_EQ(platform::clock::monotonic_ms(), m + 60'000);
  t = platform::clock::now();
  EXPECT_EQ(t.minute, 6);
  EXPECT_EQ(t.second, 3);
  platform::clock::set_virtual(false);
}

TEST(Files, AtomicWriteReplacesOrKeepsTheOldFile) {
  std::string dir = ::testing::TempDir() + "murgwal_files_" + std::to_string(::getpid());
  ASSERT_TRUE(platform::files::make_dirs(dir + "/a/b"));
  std::string path = dir + "/a/b/f.bin";
  ASSERT_TRUE(platform::files::write_atomic(path, {1, 2, 3}));
  EXPECT_EQ(*platform::files::size(path), 3u);
  ASSERT_TRUE(platform::files::write_atomic(path, {9}));
  EXPECT_EQ(*platform::files::read_all(path), std::vector<std::uint8_t>{9});
  std::string err;
  EXPECT_FALSE(platform::files::write_atomic(dir + "/missing/f.bin", {1}, &err));
  EXPECT_FALSE(err.empty());
  EXPECT_EQ(*platform::files::read_all(path), std::vector<std::uint8_t>{9});
  EXPECT_EQ(platform::files::game_path("dat\\x.dat"), "dat/x.dat");
  EXPECT_FALSE(platform::files::exists(dir));  // a directory is no file
}

// Only regular files within the bound are read: a pipe is not waited on, an
// endless device is not read, a directory is refused.
TEST(Files, ReadRegularRefusesWhatIsNoFile) {
  std::string dir = ::testing::TempDir() + "murgwal_regular_" + std::to_string(::getpid());
  ASSERT_TRUE(platform::files::make_dirs(dir));
  const std::string f = dir + "/f", fifo = dir + "/fifo", zero = dir + "/zero";
  ASSERT_TRUE(platform::files::write_atomic(f, {1, 2, 3}));
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  ASSERT_EQ(::symlink("/dev/zero", zero.c_str()), 0);
  EXPECT_EQ(*platform::files::read_regular(f, 3), (std::vector<std::uint8_t>{1, 2, 3}));
  EXPECT_FALSE(platform::files::read_regular(f, 2));
  EXPECT_FALSE(platform::files::read_regular(fifo, 1000));
  EXPECT_FALSE(platform::files::read_regular(zero, 1000));
  EXPECT_FALSE(platform::files::read_regular(dir, 1000));
  EXPECT_FALSE(platform::files::read_regular(dir + "/missing", 1000));
  for (const std::string& p : {f, fifo, zero}) ::unlink(p.c_str());
  ::rmdir(dir.c_str());
}

// A held file is read once and served from memory; every change through the
// files module drops it, whatever spelling of its path the change uses.
TEST(Files, HeldFilesAreNeverServedStale) {
  namespace files = platform::files;
  using Bytes = std::vector<std::uint8_t>;
  std::string dir = ::testing::TempDir() + "murgwal_held_" + std::to_string(::getpid());
  ASSERT_TRUE(files::make_dirs(dir + "/d"));
  const std::string path = dir + "/d/f.dat", other = dir + "/d/g.dat";
  files::forget_held();
  ASSERT_TRUE(files::write_atomic(path, {1}));
  files::Held first = files::held(path);
  ASSERT_TRUE(first);
  EXPECT_EQ(files::held(path), first);  // the same bytes, not read again

  struct Change {
    const char* what;
    std::function<void()> make;
    Bytes now;
  } changes[] = {
      {"written whole", [&] { ASSERT_TRUE(files::write_atomic(path, {2})); }, {2}},
      {"appended to", [&] { ASSERT_TRUE(files::append(path, {3})); }, {2, 3}},
      {"copied over", [&] {
         ASSERT_TRUE(files::write_atomic(other, {4}));
         EXPECT_EQ(files::copy(other, path).fault, files::CopyResult::NONE);
       }, {4}},
      {"renamed over", [&] {
         ASSERT_TRUE(files::write_atomic(other, {5}));
         ASSERT_TRUE(files::rename(other, path));
       }, {5}},
      {"written by its absolute name with ./", [&] {
         ASSERT_TRUE(files::write_atomic(dir + "/./d/f.dat", {6}));
       }, {6}},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(files::held(path));  // held before the change
    c.make();
    ASSERT_TRUE(files::held(path));
    EXPECT_EQ(*files::held(path), c.now);
  }
  // A file removed is no longer there to be held; one changed by another
  // program is seen after forget.
  ASSERT_TRUE(files::remove(path));
  EXPECT_FALSE(files::held(path));
  ASSERT_TRUE(files::write_atomic(path, {7}));
  ASSERT_TRUE(files::held(path));
  {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputc(8, f);
    std::fclose(f);
  }
  EXPECT_EQ(*files::held(path), Bytes{7});
  files::forget("elsewhere/f.dat");  // known by its name
  EXPECT_EQ(*files::held(path), Bytes{8});
  files::forget_held();
  ASSERT_TRUE(files::remove(path));
}

TEST(Files, CopyReportsWhichSideFailed) {
  namespace files = platform::files;
  std::string dir = ::testing::TempDir() + "murgwal_copy_" + std::to_string(::getpid());
  ASSERT_TRUE(files::make_dirs(dir));
  EXPECT_EQ(files::copy(dir + "/none", dir + "/t").fault, files::CopyResult::OPEN_SOURCE);
  ASSERT_TRUE(files::write_atomic(dir + "/s", std::vector<std::uint8_t>(5000, 'x')));
  EXPECT_EQ(files::copy(dir + "/s", dir + "/no/t").fault, files::CopyResult::CREATE_TARGET);
  EXPECT_EQ(files::copy(dir + "/s", dir + "/t", 2048).fault, files::CopyResult::NONE);
  EXPECT_EQ(*files::read_all(dir + "/t"), std::vector<std::uint8_t>(5000, 'x'));
  if (files::exists("/dev/full")) {
    EXPECT_EQ(files::copy(dir + "/s", "/dev/full").fault, files::CopyResult::WRITE);
  }
}

TEST(Files, ConfigDirectoryFollowsXdg) {
  ::setenv("XDG_CONFIG_HOME", "/tmp/xdg", 1);
  EXPECT_EQ(platform::files::config_dir(), "/tmp/xdg/Murgwal 1.3");
  ::setenv("XDG_CONFIG_HOME", "relative", 1);
  ::setenv("HOME", "/home/gracz", 1);
  EXPECT_EQ(platform::files::config_dir(), "/home/gracz/.config/Murgwal 1.3");
  ::unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
