#include "creatures/questslots.h"

#include "character/effects.h"
#include "codec/cp1250.h"
#include "codec/le.h"
#include "creatures/arealist.h"
#include "creatures/fight.h"
#include "creatures/registry.h"
#include "platform/files.h"
#include "state/arealist.h"
#include "state/creatures.h"
#include "state/player.h"
#include "state/questmobs.h"
#include "text/keyed.h"
#include "text/scrambler.h"
#include "text/screen.h"
#include "text/strings.h"
#include "world/coords.h"

namespace {

constexpr LongInt kMaxLevel = 1000;  // the highest level a creation line may give

void refuse(const std::string& why) { screen::writeln("Błąd (stworzenie zadania): "_w + why); }

// The effect a summoned creature stands for: characters 3..5 of an
// identifier beginning with "mp"; 0 when the identifier names none.
LongInt summon_effect(const std::string& id) {
  if (id.rfind("mp", 0) != 0) return 0;
  const std::string digits = id.substr(2, 3);
  if (!COMMON::CZYLICZB(digits)) return 0;
  const LongInt n = COMMON::LICZB(digits);
  return n >= 1 ? n : 0;
}

// Field 4 of a creation line: "+n" and "-n" count from the player's level,
// anything else is the level itself; below 1 it is 1. None: 0.
LongInt level_of(const std::string& field) {
  const std::int64_t own = G1.LEVEL;
  std::int64_t n = COMMON::LICZB(field);
  if (!field.empty() && (field[0] == '+' || field[0] == '-')) n = own + n;
  if (n < 1) n = 1;
  if (n > kMaxLevel) return 0;
  return static_cast<LongInt>(n);
}

}  // namespace

namespace MOBS {

// A slot is in use while it has a name: creation takes the first slot whose
// name is empty, removal empties it.
bool CZYJEST(const std::string& name) {
  for (const auto& q : MOBQ)
    if (!q.IMIE.empty() && q.IMIE.str() == name) return true;
  return false;
}

Word DAJNUMERMOBQ(const std::string& id) {
  for (Word k = MOBQ_FIRST; k <= MOBQ_LAST; ++k)
    if (!MOBQ[k].IMIE.empty() && MOBQ[k].ID.str() == id) return k;
  return 0;
}

bool GETMOBQTSMOB(const std::string& name, TSMOB& m, TMOBIK& k) {
  const auto bytes = platform::files::read_all(platform::files::game_path(creatures::TEMPLATE_FILE));
  if (!bytes) throw codec::DamagedData(std::string(creatures::TEMPLATE_FILE) + ": the file cannot be read");
  constexpr std::size_t size = codec::size_of<TSMOBQ>();
  const std::size_t whole = bytes->size() - bytes->size() % size;
  for (std::size_t at = 0; at < whole; at += size) {
    const TSMOBQ r = codec::decode<TSMOBQ>(std::span<const Byte>(bytes->data() + at, size),
                                           creatures::TEMPLATE_FILE);
    if (COMMON::ZAKOD(false, r.NAZWA.str()) != name) continue;
    m = r.TTSMOB;
    k = r.TTMOBIK;
    return true;
  }
  return false;
}

void INITMOBQ(const std::string& s) {
  // identifier; template or name; square; level (the rest of the line)
  std::string field[4];
  std::size_t from = 0;
  for (int i = 0; i < 3; ++i) {
    const std::size_t semi = s.find(';', from);
    if (semi == std::string::npos) {
      field[i] = s.substr(from);
      from = s.size();
      break;
    }
    field[i] = s.substr(from, semi - from);
    from = semi + 1;
  }
  if (from < s.size()) field[3] = s.substr(from);
  const std::string id = field[0].substr(0, 5);

  Word k = 0;
  for (Word n = MOBQ_FIRST; n <= MOBQ_LAST && k == 0; ++n)
    if (MOBQ[n].IMIE.empty()) k = n;
  if (k == 0) {
    refuse("wszystkie miejsca są zajęte, \""_w + id + "\" nie powstaje."_w);
    return;
  }
  const LongInt level = level_of(field[3]);
  if (level == 0) {
    refuse("poziom \""_w + field[3] + "\" poza zakresem 1.."_w + COMMON::SES(kMaxLevel) + ".");
    return;
  }

  // Everything is looked up before the slot is touched, so a line naming
  // nothing leaves the slot empty.
  RTYYT slot;
  TMOBIK state = MOBY[k];
  LongInt effect = 0;
  if (COMMON::CZYLICZB(field[1])) {
    const LongInt t = COMMON::LICZB(field[1]);
    if (t < 1 || t > MOBY_MAX || (t >= MOBQ_FIRST && t <= MOBQ_LAST) || !DAWAJMOB(static_cast<Word>(t), slot.INF)) {
      refuse("nie ma wzoru stworzenia nr "_w + field[1] + ".");
      return;
    }
    std::string name;
    KAVPN2::DAWAJTXT(COMMON::SES(t), 1, 2, name);
    slot.IMIE = name;
    slot.ZMATRYCY = static_cast<Word>(t);
    state.COMA1 = MOBY[t].COMA1;
  } else {
    if (field[1].empty() || !GETMOBQTSMOB(field[1], slot.INF, state)) {
      refuse("nie ma stworzenia \""_w + field[1] + "\" w "_w + creatures::TEMPLATE_FILE + ".");
      return;
    }
    slot.IMIE = field[1];
    effect = summon_effect(id);
  }
  if (slot.IMIE.empty()) slot.IMIE = id.empty() ? std::string("?") : id;  // an unnamed slot would look free

  const TLOKWSP where = field[2] == "(0,0,0)" ? G1.LOKAC : COMMON::KONWSTRTOTLOKWSP(field[2]);
  state.LEVELM = level;
  state.LOKACMOB = where;
  state.NIECHEC = 0;
  slot.ID = id;
  slot.INF.NUMER = k;
  MOBQ[k] = slot;
  MOBY[k] = state;
  G1.BOOLE_MOBY[k] = true;
  if (effect > 0) PROFF2::DOSTAJESZCZAR(true, effect, 0);
  if (where == G1.LOKAC) ADDMOBLOK(MOBLOK, k, slot.INF);
  TARVIK::ADD_MOB_MOBYWK(k, MOBYWK);
}

void KILLMOBQ(const std::string& id) {
  Word k = 0;
  for (Word n = MOBQ_FIRST; n <= MOBQ_LAST && k == 0; ++n)
    if (!MOBQ[n].IMIE.empty() && MOBQ[n].ID.str() == id) k = n;
  if (k == 0) return;
  TARVIK::REM_MOB_MOBYWK(k, MOBYWK);
  RTYYT& q = MOBQ[k];
  if (PROFF2::CZY2(MOBCODE::PRZYZWANY, q.INF)) {
    const LongInt effect = summon_effect(q.ID.str());
    if (effect > 0) PROFF2::DOSTAJESZCZAR(false, effect, 0);
  }
  q.ID.clear();
  q.IMIE.clear();
  TMOBIK& m = MOBY[k];
  m.LEVELM = 0;
  m.COMA1 = 0;
  if (m.LOKACMOB == G1.LOKAC) REMMOBLOK(MOBLOK, k);
  m.LOKACMOB = TLOKWSP{};
  // A later creature in the slot starts unhurt.
  REMMOBA(k);
  q.INF.PARAM = {};
  q.INF.REPUT = 0;
  q.INF.RASA = 0;
  q.INF.MORALE = 0;
  G1.BOOLE_MOBY[k] = false;
  if (WALKA_WALCZY(k)) WALKA_USUNMOBA(k);
}

}  // namespace MOBS
