/*
 * Tries a table of binary record files against their decoders and ends the program at the first
 * that fails. A row ties a file name to the record size and decoder of one type, so a single loop
 * serves them all. The tests go from coarse to fine, whole records, then their number, then a
 * trial decoding whose result is dropped. Damage reported by a decoder elsewhere gets the same
 * wording from its exception text.
 */
#include "commands/datacheck.h"

#include <functional>
#include <span>
#include <vector>

#include "character/skills.h"
#include "codec/cp1250.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/terminal.h"
#include "state/arealist.h"
#include "state/chatter.h"
#include "state/creatures.h"
#include "state/doors.h"
#include "state/effects.h"
#include "state/item.h"
#include "state/questmobs.h"
#include "state/shops.h"
#include "state/skills.h"
#include "state/tavern.h"
#include "state/world.h"
#include "text/screen.h"
#include "text/strings.h"

namespace {

// Drops control bytes from a name before it is shown. Without the cast, letters above 127 would be
// negative in a signed char and be lost too.
std::string printable(const std::string& s) {
  std::string r;
  for (char c : s)
    if (static_cast<Byte>(c) >= 32 && c != 127) r += c;
  return r;
}

struct RecordFile {
  std::string name;
  std::size_t size;  // bytes of one record
  std::size_t most;  // records a reader takes at most; 0: no bound
  bool needs_one;    // its reader refuses a file of no records
  std::function<void(std::span<const Byte>, const std::string&)> decode;
};

// Size and decoder come from the same T, so a row cannot pair one type's length with another's
// decoder.
template <class T>
RecordFile of(std::string name, std::size_t most = 0, bool needs_one = false) {
  return {std::move(name), codec::size_of<T>(), most, needs_one,
          [](std::span<const Byte> image, const std::string& what) { (void)codec::decode<T>(image, what); }};
}

std::vector<RecordFile> record_files() {
  std::vector<RecordFile> files = {
      of<TOBJ>("dat/obj.dat"),           of<TKARCZMA>("dat/karczmy.dat"),
      of<TSHOP>("dat/shopinit.dat", SHOP_MAX), of<TDRZWI>("dat/drzwi.dat"),
      of<TPOJEMNIK>("dat/lokobj.dat", 0, true), of<TLOKOBJLIST>("dat/objdown.dat", 0, true),
      of<TSMOB>("dat/mobyinit.dat"),     of<TMOBIK>("dat/mobydekl.dat"),
      of<TSMOBQ>("dat/mobyqdek.dat"),    of<TKRAINAMOBY>("dat/tkm.dat"),
      of<TCZAR>("dat/czary.dat"),        of<TGQ>("dat/gq.dat"),
  };
  for (Byte p = 1; p <= 9; ++p) files.push_back(of<TUMI>(PROFF2::PLIKUMI(p)));
  return files;
}

// Must not return: check_record_files goes on to use `bytes` after calling it, with no else
// branch.
[[noreturn]] void refuse(const std::string& line) {
  platform::term::set_color(7);
  screen::writeln("");
  screen::writeln(line);
  platform::quit(1);
}

std::string damaged(const std::string& name) { return "Błąd, plik "_w + printable(name) + " jest uszkodzony"; }

}  // namespace

namespace datacheck {

void check_record_files() {
  for (const RecordFile& f : record_files()) {
    const std::string path = platform::files::game_path(f.name);
    // A file the game does not ship is not this check's business: the list
    // of dat/tn.dat says which files must be there.
    if (!platform::files::exists(path)) continue;
    const auto bytes = platform::files::read_all(path);
    if (!bytes) refuse("Błąd, nie można odczytać pliku "_w + printable(f.name) + ".");
    // With 10-byte records, a file of 25 bytes leaves 5 over, and 25 / 10 + 1 names record 3.
    if (bytes->size() % f.size != 0)
      refuse(damaged(f.name) + ": rekord "_w + COMMON::SES(static_cast<LongInt>(bytes->size() / f.size + 1)) +
             " jest niepełny."_w);
    const std::size_t count = bytes->size() / f.size;
    // An empty file passes the test above, as 0 divides evenly.
    if (f.needs_one && count == 0) refuse(damaged(f.name) + ": nie ma w nim rekordów."_w);
    if (f.most != 0 && count > f.most)
      refuse(damaged(f.name) + ": " + COMMON::SES(static_cast<LongInt>(count)) + " rekordów, najwyżej "_w +
             COMMON::SES(static_cast<LongInt>(f.most)) + ".");
    for (std::size_t k = 0; k < count; ++k) {
      try {
        f.decode(std::span<const Byte>(bytes->data() + k * f.size, f.size), f.name);
      } catch (const codec::DamagedData&) {
        refuse(damaged(f.name) + " w rekordzie "_w + COMMON::SES(static_cast<LongInt>(k + 1)) + ".");
      }
    }
  }
}

// "dat/obj.dat record 7: short" is cut at ": ", then split at " record " (8 characters) into
// "dat/obj.dat" and "7". Without ": " the whole text is taken as the file part.
std::string damaged_line(const codec::DamagedData& e) {
  // The readers name the file first: "<file>[ record <k>]: <why>".
  const std::string what = e.what();
  std::string file = what.substr(0, what.find(": "));
  std::string record;
  const std::size_t r = file.find(" record ");
  if (r != std::string::npos) {
    record = file.substr(r + 8);
    file.resize(r);
  }
  std::string line = damaged(file);
  if (!record.empty()) line += " w rekordzie "_w + printable(record);
  return line + ".";
}

}  // namespace datacheck
