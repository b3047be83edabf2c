#include "support/text_state.h"

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "platform/terminal.h"
#include "state/flags.h"
#include "state/modes.h"
#include "state/player.h"
#include "text/writers.h"

namespace testsupport {

// The game's globals are put back before each test (state::reset); what the
// guard keeps is the platform's: the clock's mode.
struct TextState::Saved {
  bool virtual_time;
};

TextState::TextState(bool ansi) : saved_(new Saved{platform::clock::is_virtual()}), ansi_(ansi) {
  G1 = TGRACZ{};
  G1.TRYB = 2;
  G1.PLEC = 1;
  BOOLE.fill(0);
  BOOLE[FLAG::TEKST] = 1;
  LOKRELOADING = false;
  MOWA_ENABLED = true;
  LOG_ENABLED = false;
  KROPKA = 4;
  platform::keys::unscript();
  writers::reset();
  platform::term::capture(&out_, ansi_);
  platform::files::forget_held();  // the text files of another test's directory
}

TextState::~TextState() {
  platform::term::capture(nullptr);
  writers::reset();
  platform::keys::unscript();
  platform::clock::set_virtual(saved_->virtual_time);
  platform::files::forget_held();
}

std::string TextState::take() {
  platform::term::capture(nullptr);
  std::string r;
  r.swap(out_);
  platform::term::capture(&out_, ansi_);
  return r;
}

}  // namespace testsupport
