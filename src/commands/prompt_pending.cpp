#include "commands/prompt.h"

#include "platform/terminal.h"
#include "state/command.h"
#include "state/pending.h"
#include "text/editor.h"

namespace MAIN {
std::string MAKEPROMPT(const TGRACZ&) { return PENDING("MAIN.MAKEPROMPT"); }
void PROMPT() {
  // Until the prompt is built the line is still read, so input is consumed
  // and the end of input ends the game.
  S = TARVIK::READLN2(static_cast<Word>(platform::term::wherex()), static_cast<Word>(platform::term::wherey()));
  PENDING("MAIN.PROMPT");
}
}  // namespace MAIN
