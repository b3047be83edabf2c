// Conversations with creatures: a walk through the tree of options written
// in the creature's dialogue file, read again from the section's key after
// every choice, replaying the path of choices made so far. Quests graft
// sections of their own onto a conversation through "!spr.G" hooks.
//
// A section of a dialogue file, its key line first ("17;" for creature 17's
// default section, "ogrodnik Wit;" in dat/textsnew.dat for a quest creature):
//
//   greeting lines, printed highlighted
//   p)              an option; its column gives its level
//   !spr...         the option's conditions (alternatives; none: shown)
//   option text     up to the line holding "o)"
//    o)             one column deeper: the creature's answer
//    answer lines   "!" conditions, "~" actions, sub-options one column in
//    -/ -2/ --/ ---/  back one level, two, to the top, end
//    =>key          on in the section of another key
//    #  ?           show the options here; ask for a choice here
//   /               end of the section in this file
#pragma once

#include <string>

#include "codec/types.h"

namespace NEWGAD {
// Runs a conversation with the creature s names (a number or a typed name,
// then optionally ";" and a section label). advance: one time unit passes
// first.
void ZAGADAJ2(const std::string& s, bool advance);
// Restarts the sequence of files a section is read from.
void NEXTPLIK_RESET();
// The next file of the sequence for a key: the creature's own file, then
// the quest files whose state hooks the key (qnum := the hook's number);
// "" when there is none.
std::string NEXTPLIK(const std::string& key, Word& qnum);
// Reads lines of the open dialogue file until one equals label; false when
// the file ends first (or none is open).
bool PRZEWIN_PLIK(const std::string& label);
}  // namespace NEWGAD

namespace TARVIK {
// Whether creature n is willing to talk; prints the reason when it is not.
bool CZYMOBGADA(Word n);
}  // namespace TARVIK

namespace dialogue {

// A dialogue file shorter than this is a redirect stub: a few plain lines,
// each scrambled, the first that reads as a whole number naming the
// creature whose file is used instead.
inline constexpr std::size_t kStubBelow = 40;

// Creature n's name as a sentence begins with it.
std::string display_name(Word n);

// "gad/gad" + n padded with zeros to four digits + ".gad".
std::string file_of(LongInt n);
// The dialogue file creature n talks from: its own, or the one its stub
// names (never a second stub); "" when there is none.
std::string resolved_file(LongInt n);

}  // namespace dialogue
