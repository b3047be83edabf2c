#include "platform/sound.h"

#include "platform/terminal.h"

namespace platform::sound {
namespace {
bool sounding = false;
}

// A tone that starts while another still sounds is heard as the same one, so
// a run of short tones rings the bell once.
void tone(unsigned) {
  if (sounding) return;
  sounding = true;
  term::bell();
}

void silence() { sounding = false; }

}  // namespace platform::sound
