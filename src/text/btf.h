// Binary text files: fixed 251-byte records whose payload, scrambled with a
// short repeating XOR key, holds the lines of a plain text file. At most
// seven are open at once; the caller owns the file variable and a byte that
// holds its slot between calls.
//
// A file is read from disk and unscrambled once per run and then served from
// memory (see btf::image); opening it again costs no read.
//
//   record byte 0      250 (the image's length byte; not scrambled)
//   record bytes 1..250 payload: 1, the lines separated by 1, 254, fill
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "codec/pstr.h"
#include "codec/types.h"

class OwnGenerator;  // text/random.h

using TLINIA = PStr<250>;

inline constexpr std::size_t kBtfRecord = 251;
inline constexpr Byte kBtfSeparator = 1;
inline constexpr Byte kBtfEnd = 254;
// The six-letter key: payload byte i is XORed with key byte (i mod 6), where
// key byte 0 is the key's length and bytes 1..5 its first five letters.
inline constexpr char kBtfKey[] = "wichra";

namespace btf {
// A binary text file as held in memory: the payload of every whole record,
// unscrambled.
struct Image {
  std::size_t size = 0;       // bytes of the file
  std::size_t records = 0;    // whole records
  std::vector<char> payload;  // record r's payload bytes 1..250 at r * 250
  std::string damage;         // why the file cannot be read; empty when it is sound
  std::weak_ptr<const std::vector<Byte>> from;  // the held bytes it was made from
};
// The file at path (a game path), unscrambled once and kept while the file
// is held; nullptr, with errno set, when it cannot be read.
std::shared_ptr<const Image> image(const std::string& path);
}  // namespace btf

// A binary text file variable, assigned to its name before it is opened.
struct BTFFILE {
  std::string name;
  std::shared_ptr<const btf::Image> data;  // the whole file while open
  std::size_t next_record = 0;             // records read so far
  bool open = false;
  BTFFILE() = default;
  explicit BTFFILE(std::string n) : name(std::move(n)) {}
};

struct PLIKBTF {
  TLINIA BUF;    // the current record, unscrambled
  Byte POS1 = 0;  // read position 1..250
  bool WOLNY = true;
};

namespace COMMON {

void INITPLIKBTF();
Byte ADDPLIK();  // 0 when all seven slots are taken
void REMPLIK(Byte slot);

void RESETBTF(BTFFILE& f, Byte& slot, int site);
void READBTF(BTFFILE& f, std::string& line, Byte& slot);
bool EOFBTF(BTFFILE& f, Byte& slot);
void CLOSEBTF(BTFFILE& f, Byte& slot);

void ZAKODBIN(bool encode, TLINIA& rec);

// Encodes the plain text (Windows-1250) file source into the binary text file
// target. False, with the source line and the reason in *error, when a line
// cannot be encoded (over 248 characters, or holding byte 1 or 254) or a file
// cannot be read or written; the target is then not left half-written.
bool ZAKODUJPLIKV2(const std::string& source, const std::string& target, bool quiet,
                   std::string* error = nullptr);
// The same from lines in memory (used by the build tools). The fill bytes
// after each record's text come from `fill` when given (a build that must
// repeat itself byte for byte), otherwise from the game's generator.
bool ENCODE_LINES(const std::vector<std::string>& lines, std::vector<Byte>& out,
                  const std::string& source, std::string* error, OwnGenerator* fill = nullptr);
// Splits a text file into lines: LF, CR LF and CR end a line.
std::vector<std::string> TEXT_LINES(const std::vector<Byte>& bytes);

}  // namespace COMMON

// A whole binary text file read in one go, with the same format rules as
// READBTF. The files read this way are the ones the game opens during play
// (scripts, quests, areas, dialogues, topics, keyed texts), where a content
// slip must never end a running game: a missing or damaged file is reported
// in one line naming it, and reads as a file of no lines.
namespace btf {
// Every line of the file; a missing or damaged one gives no lines, with
// *sound (when given) false, and is reported (see report_fault) unless
// `report` is false.
std::vector<std::string> read_all_lines(const std::string& name, bool* sound = nullptr, bool report = true);
// True when the file (a game path relative to the game directory) can be
// read whole: present, of whole records, every line ending where it should.
bool sound(const std::string& name);
// Why the file cannot be read, in one line naming it ("Błąd, brak pliku
// ..." or "Błąd, plik ... jest uszkodzony."); empty when it is sound.
std::string fault_line(const std::string& name);
// Writes fault_line(name) on the terminal; true when there was one.
bool report_fault(const std::string& name);
// Every line of the image as READBTF would give them from the start to the
// end test; false (lines incomplete) where READBTF would report a fault.
bool split_lines(const Image& im, std::vector<std::string>& lines);
}  // namespace btf
