#include "text/filecheck.h"

#include <cerrno>
#include <cstring>

#include "codec/cp1250.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/terminal.h"
#include "text/btf.h"
#include "text/random.h"
#include "text/screen.h"
#include "text/strings.h"

namespace {

[[noreturn]] void cannot_open(const std::string& path, int error) {
  platform::term::set_color(7);
  screen::writeln("Błąd wejścia/wyjścia "_w + COMMON::SES(error) + ": nie można otworzyć pliku "_w +
                  path + " (" + std::strerror(error) + ")");
  platform::quit(1);
}

void copy_failed(const std::string& what, const std::string& path, int error) {
  screen::writeln("Błąd "_w + what + " pliku " + path + " (" + std::strerror(error) + ")");
}

}  // namespace

namespace TARVIK {

bool CHECKFILES() {
  const int count = CHECKARE::KTORYRANDOM ? CHECKARE::ILE : 0;
  if (count <= 0) return true;
  bool same = true;
  BTFFILE f("dat/tn.dat");
  Byte slot = 0;
  COMMON::RESETBTF(f, slot, 2);
  // The list belongs to the released files: a list missing from the file, or
  // shorter than the table, is a read past its end and ends the program.
  std::string line;
  do {
    COMMON::READBTF(f, line, slot);
  } while (line != "pliki:");
  for (int i = 1; i <= count; ++i) {
    COMMON::WIATRAK();
    COMMON::READBTF(f, line, slot);
    const std::string name = platform::files::game_path(line);
    // A missing file ends the program here, before anything needs it; a
    // changed one is reported and the game goes on. After the first change
    // the sizes are no longer compared, but every file must still be there.
    // (An empty line names no file: the list is shorter than the table.)
    const bool present = platform::files::exists(name);
    if (!present && !name.empty()) {
      COMMON::CLOSEBTF(f, slot);
      screen::writeln("");
      screen::writeln("Błąd, brak pliku "_w + name + ".");
      platform::quit(1);
    }
    if (!same) continue;
    const Word actual = present ? static_cast<Word>(COMMON::LICZPLIK(name)) : 0;
    const Word expected = static_cast<Word>(CHECKARE::KTORYRANDOM[i - 1]);
    if (!present || expected != actual) {
      screen::writeln("");
      screen::writeln("Błąd, plik "_w + name + " jest zmieniony. " + COMMON::SES(expected) + ":" +
                      COMMON::SES(actual));
      same = false;
    }
  }
  COMMON::CLOSEBTF(f, slot);
  return same;
}

}  // namespace TARVIK

namespace COMMON {

LongInt LICZPLIK(const std::string& name) {
  const std::string path = platform::files::game_path(name);
  if (!platform::files::exists(path)) cannot_open(path, errno ? errno : ENOENT);
  auto size = platform::files::size(path);
  if (!size) cannot_open(path, errno ? errno : ENOENT);
  return static_cast<LongInt>(static_cast<LongWord>(*size));
}

bool FILEEXIST(const std::string& name) { return platform::files::exists(platform::files::game_path(name)); }

bool COPYFILES(const std::string& source, const std::string& target) {
  const std::string from = platform::files::game_path(source), to = platform::files::game_path(target);
  const platform::files::CopyResult r = platform::files::copy(from, to, 2048);
  switch (r.fault) {
    case platform::files::CopyResult::NONE: return true;
    case platform::files::CopyResult::OPEN_SOURCE: cannot_open(from, r.error);
    case platform::files::CopyResult::CREATE_TARGET: cannot_open(to, r.error);
    case platform::files::CopyResult::READ: copy_failed("odczytu", from, r.error); break;
    case platform::files::CopyResult::WRITE: copy_failed("zapisu", to, r.error); break;
  }
  return false;
}

}  // namespace COMMON
