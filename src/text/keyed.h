// Keyed texts of the text data files: one line of a keyed record,
// abbreviations resolved in the keyed sections of dat/tn.dat, and random
// alternative lines. (Printed blocks, whose lines hold conditions and
// actions, are scripts/blocks.h.)
//
// Every lookup reads its file from the start; a key or a section that the
// file does not hold is "not found", never a read past the end of the file.
#pragma once

#include <string>

#include "codec/types.h"

namespace KAVPN2 {

// Text files by number: 1 dat/tn.dat, 2 dat/book.dat, 3 dat/reszta.dat,
// 4 dat/texts2.dat, 5 dat/d.dat. "" outside 1..5.
const char* TEXT_FILE(int file);

// s := line n of the keyed record of key, or "" when there is none. Kinds:
// 1 the item catalogue (n = 1 the name, n = 3 the description), 2 the
// creature texts, 3 dat/tn.dat, 4 dat/reszta.dat, 5 dat/book.dat.
void DAWAJTXT(const std::string& key, LongInt n, Byte kind, std::string& s);

// Resolves the abbreviation s (compared in plain ASCII) in the section of
// dat/tn.dat between the lines start and stop: the first entry of which s
// is a prefix. found with full := the entry as written (cut to 30). An empty
// s is found with an empty full.
void OBCZAJSTRINGA(const std::string& start, const std::string& stop, std::string s, std::string& full,
                   bool& found);
// Resolves s in the section "rozkazy:" by exact bytes. On a match full := the
// entry; when nothing matches full := s, so a caller's word passed as full
// is left as it was typed.
void OBCZAJESA(std::string s, std::string& full, bool& found);

// n := the sum of the lengths of the lines of the plain text file name, up to
// and including the line "koniec pliku!" (to the end when there is none); 0
// when the file cannot be read.
void PLIKV(const std::string& name, LongInt& n);

}  // namespace KAVPN2

namespace TARVIK {
// One of n alternative lines of dat/book.dat: the line after the key line
// key + r (r drawn 1..n); "" when the key line is missing.
std::string LOSTXT(const std::string& key, LongInt n);
}  // namespace TARVIK
