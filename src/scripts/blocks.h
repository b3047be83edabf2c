// Printed blocks of the text data files: the keyed block of a file with its
// condition lines ("!"), which switch the lines after them on or off, its
// action lines ("~"), run while on, and paging. The lines are the script
// languages', so the printer stands with the scripts.
#pragma once

#include <string>

namespace KAVPN2 {

// Prints the keyed text block of key (compared without diacritics) in text
// file number file (see TEXT_FILE): "pomoc:" lines skipped, "!" lines switch
// the lines after them on or off, "~" lines run while on, the rest printed
// with colour markup; ends at an empty line (not shown) or at "@" (shown).
// Pages with "Dalej..." and a key press. True when a line of the block was
// taken.
bool OPISTN(const std::string& key, int file);
// The older variant of a developer word: a false condition ends the block,
// plain writer, no "pomoc:" skipping; the search ends at "koniec pliku!".
bool OPISTN_BIN(const std::string& key, int file);
// The general help page.
void HELP();

}  // namespace KAVPN2
