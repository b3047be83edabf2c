// The journal, the calendar and the help book.
#pragma once

namespace MAIN {
void kalendarz();  // "czas"
bool dziennik();  // false when there is no journal to list: the chain then goes to the movement block
void pomoc();  // the help book
}  // namespace MAIN
