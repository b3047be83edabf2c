// The pair table of a fight: adding, removing and re-planning who strikes
// whom.
#include "creatures/draws.h"
#include "creatures/fight.h"
#include "creatures/wording.h"
#include "state/combat.h"

namespace MOBS {
namespace {

// A set of fighters to choose targets from (0 is the player).
struct TCELE {
  Arr<LongInt, 1, 10> MOBY;
  Byte LAST = 0;
};

void CLEANCEL(TCELE& cele) { cele = TCELE{}; }

void ADDCEL(LongInt nr, TCELE& cele) {
  for (Byte i = 1; i <= cele.LAST; ++i)
    if (cele.MOBY[i] == nr) return;
  if (cele.LAST >= 10) return;
  cele.MOBY[++cele.LAST] = nr;
}

bool is_free(const TWALKA& w) { return w.ACY == 0 && w.ANY == 0; }

Word first_free() {
  for (Word i = 1; i <= 20; ++i)
    if (is_free(WALKAA[i])) return i;
  return 0;
}

// The member at position pos (1-based) of a set that has at least one.
LongInt member(const TCELE& cele, Word pos) {
  if (pos < 1 || pos > cele.LAST) pos = cele.LAST;
  return cele.MOBY[pos];
}

}  // namespace

bool WALKA_WALCZY(LongInt mb) {
  if (mb <= 0) return false;
  for (const TWALKA& w : WALKAA)
    if (w.ACY == mb) return true;
  return false;
}

void WALKA_DODAJMOBA(LongInt mb, bool z) {
  if (mb <= 0) return;
  for (const TWALKA& w : WALKAA)
    if (w.ACY == mb || w.ANY == mb) return;
  for (Word i = 20; i >= 1; --i) {
    if (!is_free(WALKAA[i])) continue;
    WALKAA[i] = TWALKA{mb, -1, z};
    WALKA_USTAWMOBY();
    return;
  }
}

void WALKA_USUNMOBA(LongInt mb) {
  // The player (0) and the marks of departure (-1) are no creatures.
  if (mb <= 0) return;
  for (TWALKA& w : WALKAA)
    if (w.ANY == mb) w.ANY = -1;
  for (TWALKA& w : WALKAA)
    if (w.ACY == mb) w.ACY = -1;
}

bool WALKA_USTAWMOBY() {
  TCELE mcele, gcele;
  CLEANCEL(mcele);
  CLEANCEL(gcele);
  Word wolny = first_free();
  for (TWALKA& w : WALKAA)
    if (w.ACY == -1) w = TWALKA{};
  for (const TWALKA& w : WALKAA)
    if (w.ACY > 0 && w.ANY == 0) ADDCEL(w.ACY, gcele);
  for (const TWALKA& w : WALKAA)
    if (w.ACY > 0 && !w.ACYFRIEND) ADDCEL(w.ACY, gcele);
  ADDCEL(0, mcele);
  for (const TWALKA& w : WALKAA)
    if (w.ACY > 0 && w.ACYFRIEND) ADDCEL(w.ACY, mcele);
  bool cel = false;
  for (const TWALKA& w : WALKAA)
    if (w.ACY == 0 && w.ANY > 0) cel = true;
  for (TWALKA& w : WALKAA)
    if (w.ACY == 0 && w.ANY == -1) w = TWALKA{};

  bool new_pair = false;
  if (!cel && gcele.LAST > 0) {
    // With no slot free before this pass, the slots it has just released
    // serve: the player always gets his new target.
    if (wolny == 0) wolny = first_free();
    if (wolny != 0) {
      WALKAA[wolny] = TWALKA{0, member(gcele, fight::rand(gcele.LAST) + 1), true};
      MLANY = wolny;
      new_pair = true;
    }
  }
  for (TWALKA& w : WALKAA) {
    if (w.ACY <= 0 || w.ANY != -1) continue;
    if (w.ACYFRIEND) {
      if (gcele.LAST > 0) w.ANY = member(gcele, fight::rand(gcele.LAST - 1) + 1);
    } else {
      w.ANY = member(mcele, fight::rand(mcele.LAST - 1) + 1);
    }
  }
  if (new_pair) {
    const LongInt t = WALKAA[MLANY].ANY;
    if (t != QA && t != 0) MAIN::LOADMOB(t);
  }
  return gcele.LAST > 0;
}

}  // namespace MOBS
