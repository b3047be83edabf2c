// konwert przedmiot NUMER NAZWA POLA OPIS MODYFIKATORY
// konwert przedmioty [-o CEL] ZRODLO
// konwert rasa SLOWO...
// konwert cecha ZNAK...
//
// Turns the developers' text descriptions into the values of the data files.
//
// "przedmiot" converts one item from its five text fields: the item number,
// the name, the numeric fields "price;level;weight;wear slot;type", the
// description and the modifier text ("+5d-2a"); "przedmioty" converts a file
// of such items, one a line, the five fields separated by "|" (see
// tools/item_text.h). Both write the items as blocks of the item catalogue's
// source (content/dat/obj.dat.rec), on standard output or, with -o, into
// CEL, which is only written when no item was refused.
//
// "rasa" gives the race number of each race word, "cecha" the creature
// attribute code of each code text, one "text: number" a line.
//
// Sources and arguments are UTF-8. An item the catalogue would refuse (no
// number, no name, a type or wear slot out of range, an amount too large for
// the compiler) is reported as "source:line: message" and stops the run with
// exit status 1; what the conversion loses on the way (a field that is not a
// number, a text cut to its length, a pair without a code letter, pairs past
// the tenth) is reported as a warning. Exit status 1 also for an unknown race
// word or code text, 2 for wrong usage.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "codec/types.h"
#include "platform/files.h"
#include "text/utf8.h"
#include "tools/converters.h"
#include "tools/item_text.h"

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: konwert przedmiot NUMER NAZWA POLA OPIS MODYFIKATORY\n"
               "       konwert przedmioty [-o CEL] ZRODLO\n"
               "       konwert rasa SLOWO...\n"
               "       konwert cecha ZNAK...\n");
  return 2;
}

// Says what the conversion found; false when an item was refused.
bool report(const item_text::Result& r) {
  for (const item_text::Message& m : r.messages) std::fprintf(stderr, "%s\n", m.line().c_str());
  return r.errors == 0;
}

int one_item(const std::vector<std::string>& args) {
  if (args.size() != 5) return usage();
  item_text::Converter c;
  c.item_utf8("konwert", args);
  if (!report(c.result())) return 1;
  std::fputs(c.result().blocks.c_str(), stdout);
  return 0;
}

int item_file(std::vector<std::string> args) {
  std::string target;
  if (!args.empty() && args[0] == "-o") {
    // "-o" takes the next word as its value; without one it is wrong usage,
    // not a source file named "-o".
    if (args.size() < 2 || args[1].starts_with('-')) return usage();
    target = args[1];
    args.erase(args.begin(), args.begin() + 2);
  }
  // What is left is the source alone; an option there has no place.
  if (args.size() != 1 || args[0].starts_with('-')) return usage();
  const std::string& source = args[0];
  auto bytes = platform::files::read_all(source);
  if (!bytes) {
    std::fprintf(stderr, "%s: cannot read: %s\n", source.c_str(), std::strerror(errno));
    return 1;
  }
  item_text::Converter c;
  c.file(source, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
  if (!report(c.result())) return 1;
  const std::string& out = c.result().blocks;
  if (target.empty()) {
    std::fputs(out.c_str(), stdout);
    return 0;
  }
  std::string why;
  if (!platform::files::write_atomic(target, std::vector<Byte>(out.begin(), out.end()), &why)) {
    std::fprintf(stderr, "%s: %s\n", target.c_str(), why.c_str());
    return 1;
  }
  return 0;
}

int lookup(const std::vector<std::string>& args, Word (*convert)(const std::string&), const char* unknown) {
  if (args.empty()) return usage();
  int status = 0;
  for (const std::string& a : args) {
    std::string w;
    const Word n = textconv::utf8_to_w1250(a, w) ? convert(w) : 0;
    std::printf("%s: %u%s\n", a.c_str(), static_cast<unsigned>(n), n ? "" : unknown);
    if (n == 0) status = 1;
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  const std::string what = argv[1];
  std::vector<std::string> args(argv + 2, argv + argc);
  if (what == "przedmiot") return one_item(args);
  if (what == "przedmioty") return item_file(args);
  if (what == "rasa") return lookup(args, KONWERTY::GET_NUMER_RASY, " (no race of that word)");
  if (what == "cecha") return lookup(args, KONWERTY::GET_NUMER_PARAM_MOBA, " (no attribute of that code)");
  return usage();
}
