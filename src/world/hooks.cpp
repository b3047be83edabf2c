/*
 * Picks, at each call, between a replacement function and the real procedure: an empty
 * std::function tests false, so setting or clearing a seam counts from the next call on.
 */
#include "world/hooks.h"

#include "character/skills.h"
#include "scripts/actions.h"
#include "scripts/conditions.h"
#include "scripts/events.h"

namespace world::hooks {

bool spr(const std::string& line) { return condition ? condition(line) : MAIN::SPR(line); }

void zrob(const std::string& line) {
  if (action) action(line);
  else MAIN::ZROB(line);
}

void run_script(Word nr, const std::string& label) {
  if (script) script(nr, label);
  else NEWGAD::RUN_SKRYPT(nr, "", label);
}

bool umi(const std::string& name) { return skill ? skill(name) : PROFF2::UMI(0, name); }

}  // namespace world::hooks
