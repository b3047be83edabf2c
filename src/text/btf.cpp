/*
 * Decodes 251-byte record files into memory images, hands out their lines by two routes, and
 * encodes plain text into the same format. In the streaming route RESETBTF claims a slot and
 * attaches an image, EOFBTF and READBTF walk it, and CLOSEBTF releases it; a fault while reading
 * ends the program. The whole-file route, built on split_lines, walks an image with a private slot
 * and returns faults to its caller. Both share next_line and at_end, so they agree on where lines
 * end. The slot holds the current record and position, the caller's BTFFILE the record counter, so
 * the two must stay paired.
 */
#include "text/btf.h"

#include <cerrno>
#include <cstring>
#include <unordered_map>

#include "codec/cp1250.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/terminal.h"
#include "state/reset.h"
#include "text/random.h"
#include "text/screen.h"
#include "text/strings.h"

namespace {

Arr<PLIKBTF, 1, 7> PLIKIBTF;

// Code bytes shown as dots, so a damaged file cannot drive the terminal.
std::string printable(const std::string& s) {
  // Bytes from 128 up pass through, so Polish letters stay readable; tabs and line ends become
  // dots too.
  std::string r;
  for (char ch : s) {
    Byte c = static_cast<Byte>(ch);
    r += (c < 32 || c == 127) ? '.' : ch;
  }
  return r;
}

// Position is the count of records loaded so far, not a byte offset. The line shown is whatever
// the caller's string held before the failed read, since next_line leaves it alone on a fault. The
// dump, given when there is a buffer, is the unscrambled record in ten rows of 25 bytes.
[[noreturn]] void read_error(BTFFILE& f, int code, const std::string& line, const TLINIA* buf,
                             const std::string& why = "") {
  platform::term::set_color(7);
  screen::writeln("(BRBTF) Błąd w odczycie z pliku "_w + COMMON::SES(code & 0xFF) + " (" +
                  printable(f.name) + ")");
  if (!why.empty()) screen::writeln(why);
  std::size_t size = f.data ? f.data->size : 0;
  screen::writeln("Pozycja: " + COMMON::SES(static_cast<LongInt>(f.next_record)) + "  Rozmiar: " +
                  COMMON::SES(static_cast<LongInt>(size)));
  screen::writeln(printable(line));
  if (buf) {
    static const char hex[] = "0123456789ABCDEF";
    std::string h;
    for (std::size_t i = 0; i < 250; ++i) {
      Byte b = static_cast<Byte>(buf->data[i]);
      h += hex[b >> 4];
      h += hex[b & 15];
      h += (i % 25 == 24) ? '\n' : ' ';
    }
    screen::write_bytes(h);
  }
  platform::quit(1);
}

[[noreturn]] void io_error(BTFFILE& f) {
  platform::term::set_color(7);
  screen::writeln("Błąd wejścia/wyjścia 103: plik "_w + printable(f.name) + " nie jest otwarty.");
  platform::quit(1);
}

PLIKBTF* slot_of(Byte slot) { return PLIKIBTF.in_range(slot) ? &PLIKIBTF[slot] : nullptr; }

constexpr Byte kKey[6] = {6, kBtfKey[0], kBtfKey[1], kBtfKey[2], kBtfKey[3], kBtfKey[4]};

// What keeps READBTF from giving the next line.
enum class Fault { NONE, BAD_POSITION, PAST_END, NO_END_MARK };

Byte at(const PLIKBTF& p, int i) { return static_cast<Byte>(p.BUF.data[i - 1]); }

// One READBTF on a slot: the record is loaded when the position stands on an
// end mark, then the line is collected. The state is left as READBTF leaves
// it, a fault included (the report shows it).
Fault next_line(const btf::Image& im, std::size_t& next_record, PLIKBTF& p, std::string& line) {
  if (p.POS1 < 1 || p.POS1 > 250) return Fault::BAD_POSITION;
  // A fresh slot stands on an end mark at position 1, so its first read comes through here and
  // loads record 0.
  if (at(p, p.POS1) == kBtfEnd) {
    if (next_record >= im.records) return Fault::PAST_END;
    p.BUF.len = 250;
    std::memcpy(p.BUF.data, im.payload.data() + next_record * 250, 250);
    ++next_record;
    p.POS1 = 1;
  }
  int pos = p.POS1;
  // Two separators in a row are an empty line. The position stops on the second one, which then
  // opens the next line: 1, 1, 'a', 254 gives "" with POS1 = 2, then "a" with POS1 = 4. The test
  // pos < 250 keeps the look-ahead inside the record.
  if (at(p, pos) == kBtfSeparator && pos < 250 && at(p, pos + 1) == kBtfSeparator) {
    p.POS1 = static_cast<Byte>(pos + 1);
    line.clear();
    return Fault::NONE;
  }
  if (at(p, pos) == kBtfSeparator) ++pos;
  int stop = pos;
  while (stop <= 250 && at(p, stop) != kBtfSeparator && at(p, stop) != kBtfEnd) ++stop;
  // A line cannot run on into the next record, so reaching position 251 is a fault; POS1 stays
  // where the line began.
  if (stop > 250) return Fault::NO_END_MARK;
  p.POS1 = static_cast<Byte>(stop);
  line.assign(p.BUF.data + (pos - 1), static_cast<std::size_t>(stop - pos));
  return Fault::NONE;
}

// Both conditions are needed: after the last record is loaded its lines are still to be given, and
// an end mark in an earlier record just leads to the next one. A file of no records is at its end
// at once.
bool at_end(const btf::Image& im, std::size_t next_record, const PLIKBTF& p) {
  return next_record >= im.records && p.POS1 >= 1 && p.POS1 <= 250 && at(p, p.POS1) == kBtfEnd;
}

std::unordered_map<std::string, std::shared_ptr<const btf::Image>>& images() {
  static std::unordered_map<std::string, std::shared_ptr<const btf::Image>> m;
  return m;
}

}  // namespace

namespace btf {

std::shared_ptr<const Image> image(const std::string& path) {
  platform::files::Held raw = platform::files::held(path);
  if (!raw) return nullptr;
  auto& held = images()[path];
  // The image is reused only while it was made from this very byte buffer; a newly loaded buffer
  // causes a rebuild. A BTFFILE already open keeps the old image alive through its own pointer.
  if (held && held->from.lock() == raw) return held;
  auto im = std::make_shared<Image>();
  im->from = raw;
  im->size = raw->size();
  im->records = raw->size() / kBtfRecord;
  // A file of whole records only: a cut or padded file is damaged as a whole,
  // whatever part of it a caller would read.
  if (raw->size() % kBtfRecord != 0)
    im->damage = "Plik uszkodzony: rozmiar "_w + COMMON::SES(static_cast<LongInt>(raw->size())) +
                 " nie jest wielokrotnością 251 bajtów."_w;
  im->payload.resize(im->records * 250);
  for (std::size_t r = 0; r < im->records; ++r) {
    const Byte* from = raw->data() + r * kBtfRecord + 1;
    char* to = im->payload.data() + r * 250;
    // The key index counts payload bytes from 1, while i counts from 0: i = 0 uses kKey[1], i = 5
    // uses kKey[0]. ZAKODBIN must keep the same phase.
    for (std::size_t i = 0; i < 250; ++i) to[i] = static_cast<char>(from[i] ^ kKey[(i + 1) % 6]);
  }
  held = im;
  return held;
}

bool split_lines(const Image& im, std::vector<std::string>& lines) {
  lines.clear();
  if (!im.damage.empty()) return false;
  PLIKBTF p;
  // The same starting state as ADDPLIK gives a slot, so the first next_line loads record 0.
  p.BUF.len = 250;
  p.BUF.data[0] = static_cast<char>(kBtfEnd);
  p.POS1 = 1;
  std::size_t next_record = 0;
  std::string line;
  while (!at_end(im, next_record, p)) {
    if (next_line(im, next_record, p, line) != Fault::NONE) return false;
    lines.push_back(line);
  }
  return true;
}

}  // namespace btf

namespace COMMON {

void INITPLIKBTF() {
  for (auto& p : PLIKIBTF) {
    p = PLIKBTF{};
  }
}
// Resetting frees the slots but not the callers' BTFFILE variables; one still open then fails the
// WOLNY test at its next read, unless its slot has been claimed again.
const state::OnReset forget_open_files{INITPLIKBTF};

Byte ADDPLIK() {
  for (Byte i = 1; i <= 7; ++i) {
    PLIKBTF& p = PLIKIBTF[i];
    if (!p.WOLNY) continue;
    p.WOLNY = false;
    p.BUF.clear();
    p.BUF.len = 250;
    p.BUF.data[0] = static_cast<char>(kBtfEnd);
    p.POS1 = 1;
    return i;
  }
  return 0;
}

// A slot number outside 1..7 is ignored, so 0 from a failed ADDPLIK can be passed here.
void REMPLIK(Byte slot) {
  PLIKBTF* p = slot_of(slot);
  if (!p) return;
  p->WOLNY = true;
  p->POS1 = 0;
  p->BUF.clear();
}

// Callers must test f.open afterwards, because READBTF, EOFBTF and CLOSEBTF end the program on a
// file that is not open. If the file cannot be read, the slot claimed here stays taken.
void RESETBTF(BTFFILE& f, Byte& slot, int) {
  f.open = false;
  f.data.reset();
  f.next_record = 0;
  slot = ADDPLIK();
  if (slot == 0) {
    screen::writeln("Nie udalo sie otworzyc pliku...  Za dużo otwartych plików (najwyżej 7): "_w +
                    printable(f.name));
    return;
  }
  std::string path = platform::files::game_path(f.name);
  f.data = btf::image(path);
  if (!f.data) {
    // Kept before any output, which could change errno.
    int e = errno;
    screen::writeln("Nie udalo sie otworzyc pliku...  EInOutError: " + printable(path) + ": " +
                    std::strerror(e));
    return;
  }
  f.open = true;
}

void READBTF(BTFFILE& f, std::string& line, Byte& slot) {
  PLIKBTF* p = slot_of(slot);
  if (!f.open || !p || p->WOLNY) read_error(f, 103, line, nullptr);
  // Tested before any line is given, so a file of the wrong size yields nothing, even from its
  // whole records.
  if (!f.data->damage.empty()) read_error(f, 100, line, nullptr, f.data->damage);
  switch (next_line(*f.data, f.next_record, *p, line)) {
    case Fault::NONE: return;
    case Fault::BAD_POSITION: read_error(f, 100, line, &p->BUF);
    case Fault::PAST_END: read_error(f, 100, line, &p->BUF, "Odczyt za końcem pliku."_w);
    case Fault::NO_END_MARK: read_error(f, 100, line, &p->BUF, "Rekord bez znacznika końca."_w);
  }
}

// Ask this before each READBTF, since reading past the last line ends the program.
bool EOFBTF(BTFFILE& f, Byte& slot) {
  PLIKBTF* p = slot_of(slot);
  if (!f.open || !p || p->WOLNY) io_error(f);
  if (!f.data->damage.empty()) read_error(f, 100, "", nullptr, f.data->damage);
  return at_end(*f.data, f.next_record, *p);
}

void CLOSEBTF(BTFFILE& f, Byte& slot) {
  bool was_open = f.open;
  REMPLIK(slot);
  // With the caller's slot cleared, a second close cannot release a slot that another file has
  // taken meanwhile.
  slot = 0;
  f.open = false;
  f.data.reset();
  if (!was_open) io_error(f);
}

// XOR undoes itself, so the same call scrambles and unscrambles, and the flag is not used.
void ZAKODBIN(bool, TLINIA& rec) {
  for (int i = 1; i <= 250; ++i)
    rec.data[i - 1] = static_cast<char>(static_cast<Byte>(rec.data[i - 1]) ^ kKey[i % 6]);
}

std::vector<std::string> TEXT_LINES(const std::vector<Byte>& bytes) {
  std::vector<std::string> lines;
  std::string cur;
  bool any = false;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    Byte c = bytes[i];
    any = true;
    if (c == '\n' || c == '\r') {
      lines.push_back(cur);
      cur.clear();
      any = false;
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      continue;
    }
    cur += static_cast<char>(c);
  }
  // Keeps a last line that has no line end: "a\nb" gives two lines, while "a\n" gives one and an
  // empty file none.
  if (any) lines.push_back(cur);
  return lines;
}

bool ENCODE_LINES(const std::vector<std::string>& source_lines, std::vector<Byte>& out,
                  const std::string& source, std::string* error, OwnGenerator* fill) {
  // The lines as the encoder processes them: an empty file is one empty line,
  // and a file whose last line is not empty gets one more empty line.
  std::vector<std::string> lines = source_lines;
  if (lines.empty() || !lines.back().empty()) lines.emplace_back();
  for (std::size_t i = 0; i < source_lines.size(); ++i) {
    const std::string& l = source_lines[i];
    std::string why;
    // 248 is the 250 payload bytes less one separator and the end mark. Lines starting with '#'
    // are checked too, and a failure here leaves out untouched.
    if (l.size() > 248) why = "line longer than 248 characters";
    else if (l.find(static_cast<char>(kBtfSeparator)) != std::string::npos) why = "line holds byte 1";
    else if (l.find(static_cast<char>(kBtfEnd)) != std::string::npos) why = "line holds byte 254";
    if (!why.empty()) {
      if (error) *error = source + ":" + std::to_string(i + 1) + ": " + why;
      return false;
    }
  }
  out.clear();
  std::string r(1, static_cast<char>(kBtfSeparator));
  // Closes and scrambles the record in r, but leaves r for the caller to restart. The fill is
  // never read as text, because the reader moves to the next record at the end mark.
  auto finish = [&out, &r, fill]() {
    r += static_cast<char>(kBtfEnd);
    while (r.size() < 250) r += static_cast<char>(fill ? fill->random(128) : Random(128));
    TLINIA rec;
    rec.assign(r);
    ZAKODBIN(true, rec);
    out.push_back(250);
    for (std::size_t i = 0; i < 250; ++i) out.push_back(static_cast<Byte>(rec.data[i]));
  };
  bool prev_empty = false;
  for (const std::string& line : lines) {
    // Skipped without touching prev_empty, so empty lines on either side of a '#' line still merge
    // into one.
    if (!line.empty() && line[0] == '#') continue;
    if (line.empty()) {
      if (prev_empty) continue;
      prev_empty = true;
    } else {
      prev_empty = false;
    }
    std::size_t c = r.size() - 1;
    // With r at 201 bytes c is 200: a line of 47 fits, making 249 bytes plus the end mark, while
    // one of 48 starts a new record.
    if (line.size() + c < 248) {
      r += static_cast<char>(kBtfSeparator);
      r += line;
    } else {
      finish();
      r.assign(1, static_cast<char>(kBtfSeparator));
      r += line.empty() ? std::string(1, static_cast<char>(kBtfSeparator)) : line;
    }
  }
  finish();
  return true;
}

bool ZAKODUJPLIKV2(const std::string& source, const std::string& target, bool quiet,
                   std::string* error) {
  // Paths longer than 80 bytes are cut, so callers must keep within that length.
  std::string src = source.substr(0, 80), dst = target.substr(0, 80);
  platform::term::set_color(7);
  if (!quiet) screen::write("Kodowanie: " + dst + "...");
  // Ends the progress line left open above, so that later output starts on a new row.
  auto failed = [quiet]() {
    if (!quiet) screen::newline();
    return false;
  };
  auto bytes = platform::files::read_all(src);
  if (!bytes) {
    if (error) *error = src + ": " + std::strerror(errno);
    return failed();
  }
  std::vector<Byte> out;
  if (!ENCODE_LINES(TEXT_LINES(*bytes), out, src, error)) return failed();
  std::string why;
  if (!platform::files::write_atomic(dst, out, &why)) {
    if (error) *error = why;
    return failed();
  }
  if (!quiet) screen::writeln("gotowe.");
  return true;
}

}  // namespace COMMON

namespace btf {

// Splits the whole image as a trial, so it also finds a record without an end mark, which the size
// check alone would miss.
std::string fault_line(const std::string& name) {
  std::shared_ptr<const Image> im = image(platform::files::game_path(name));
  if (!im) return "Błąd, brak pliku "_w + printable(name) + ".";
  std::vector<std::string> lines;
  if (!split_lines(*im, lines)) return "Błąd, plik "_w + printable(name) + " jest uszkodzony."_w;
  return "";
}

bool sound(const std::string& name) { return fault_line(name).empty(); }

bool report_fault(const std::string& name) {
  const std::string line = fault_line(name);
  if (line.empty()) return false;
  platform::term::set_color(7);
  screen::writeln(line);
  return true;
}

std::vector<std::string> read_all_lines(const std::string& name, bool* ok, bool report) {
  std::vector<std::string> lines;
  std::shared_ptr<const Image> im = image(platform::files::game_path(name));
  const bool read = im && split_lines(*im, lines);
  if (ok) *ok = read;
  if (read) return lines;
  if (report) report_fault(name);
  // Lines collected before the fault are dropped, so a caller never works with part of a file.
  return {};
}

}  // namespace btf
