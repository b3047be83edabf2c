#include "saves/save.h"

#include <cerrno>
#include <memory>
#include <string>

#include "character/newgame.h"
#include "codec/cp1250.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "saves/save_file.h"
#include "state/journal_state.h"
#include "state/player.h"
#include "state/save_state.h"
#include "state/seams.h"
#include "text/screen.h"
#include "text/strings.h"

namespace MAIN {

namespace {

// The first slot with no file, claimed by creating its file empty, so that
// a game started at the same moment takes the next one; 0 when all are
// taken. `claimed` tells whether the empty file is this game's.
Byte free_slot(bool& claimed) {
  claimed = false;
  for (int n = 1; n <= saves::SLOT_MAX; ++n) {
    if (saves::present(n)) continue;
    if (platform::files::create_new(saves::path(n))) {
      claimed = true;
      return static_cast<Byte>(n);
    }
    // Taken since it was looked at: the next one. Any other failure leaves
    // the slot to the writer, which reports it.
    if (errno != EEXIST) return static_cast<Byte>(n);
  }
  return 0;
}

}  // namespace

bool SAVE() {
  // A game keeps its slot; a game without one takes the first free slot,
  // which becomes its own only once the file is written.
  const std::string dir = saves::directory();
  if (!platform::files::make_dirs(dir)) screen::writeln("Nie udało się założyć katalogu !"_w + saves::shown(dir));
  saves::remove_stale_temporaries();
  Byte slot = SLOT;
  bool claimed = false;
  if (slot == 0) slot = free_slot(claimed);
  // A slot claimed for a save that is not written is given back.
  auto give_back = [&] {
    if (claimed) platform::files::remove(saves::path(slot));
  };
  if (slot == 0) {
    screen::writeln("Wszystkie miejsca na zapisy (" + COMMON::SES(saves::SLOT_MAX) +
                    ") są zajęte: gra nie została zapisana."_w);
    return false;
  }

  G1.WERSJA = TARVIK::WERSJA;
  G1.NR_WERSJI = TARVIK::NR_WERSJI;

  auto image = std::make_unique<saves::Image>();
  saves::capture(*image);
  // A list's count would wrap: refused rather than written wrong.
  if (image->containers.size() > saves::LIST_MAX || image->piles.size() > saves::LIST_MAX) {
    screen::writeln("Za dużo pojemników lub stosów przedmiotów: gra nie została zapisana."_w);
    give_back();
    return false;
  }

  const std::string file = saves::path(slot);
  // Written whole through a temporary beside it: a failure leaves the
  // previous save as it was.
  if (!platform::files::write_atomic(file, saves::encode(*image))) {
    screen::writeln("Nie udało sie zapisać w "_w + saves::shown(file));
    give_back();
    platform::keys::discard_key();
    return false;
  }
  TARVIK::UPDATETGRACZ(G1);
  if (SLOT == 0) {
    SLOT = slot;
    FLOG = saves::journal(slot);
  }
  return true;
}

}  // namespace MAIN

namespace {
// A revival saves the game where the character came back.
const bool save_installed = (seams::save_game = MAIN::SAVE, true);
}  // namespace

