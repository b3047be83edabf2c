/*
 * Settles one door action from the player's square. OZ_DOOR turns the direction word into a door
 * object through towards, loads that door's texts through read_record, then takes the first branch
 * that applies: key, already open, force, pick, spell, refusal. The branches share one flag in
 * G1.BOOLE_DRZWI, which the exit question also reads, so a change affects movement at once. Number
 * and file checks come first, so a door object that fails them leaves the flag untouched.
 */
#include "world/doors.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "character/skills.h"
#include "codec/cp1250.h"
#include "codec/le.h"
#include "items/catalogue.h"
#include "items/commands.h"
#include "items/itemlist.h"
#include "platform/files.h"
#include "state/objects_state.h"
#include "state/player.h"
#include "text/keyed.h"
#include "text/random.h"
#include "text/scrambler.h"
#include "text/screen.h"
#include "text/strings.h"
#include "text/writers.h"
#include "world/hooks.h"

namespace world::doors {

namespace {
// Both directions use this one list, so a text missing from it would be stored unscrambled.
void scramble(bool encode, TDRZWI& d) {
  for (PStr<80>* t : {&d.TXTCLOSED, &d.TXTO, &d.TXTC, &d.TXTWYW, &d.TXTWYTR}) *t = COMMON::ZAKOD(encode, t->str());
}
}  // namespace

std::vector<Byte> encode_record(const TDRZWI& d) {
  TDRZWI s = d;
  scramble(true, s);
  return codec::encode(s);
}

TDRZWI decode_record(std::span<const Byte> image) {
  TDRZWI d = codec::decode<TDRZWI>(image, FILE);
  scramble(false, d);
  return d;
}

const TOBIEKT* towards(char d) {
  // The whole name must equal the one letter; empty slots are passed over and the first match
  // wins. The result points into OBIEKTY.
  for (const auto& o : OBIEKTY.OBI)
    if (o && o->TYP == OBIEKT::DRZWI && o->NAZWA.view() == std::string_view(&d, 1)) return &*o;
  return nullptr;
}

std::optional<TDRZWI> read_record(LongInt nr) {
  const std::string name = FILE;
  auto bytes = platform::files::read_all(platform::files::game_path(name));
  if (!bytes) throw codec::DamagedData(name + ": the file cannot be read");
  if (bytes->size() % RECORD_SIZE != 0)
    throw codec::DamagedData(name + ": not a whole number of " + std::to_string(RECORD_SIZE) +
                             "-byte door records");
  const std::size_t count = bytes->size() / RECORD_SIZE;
  // Testing nr < 1 first keeps a negative number out of the unsigned cast. An empty file refuses
  // every number.
  if (nr < 1 || static_cast<std::size_t>(nr) > count) {
    screen::writeln("Blad: (DRZ) nie ma drzwi numer " + COMMON::SES(nr) + " w pliku " + name + ".");
    return std::nullopt;
  }
  // Records count from 1: record 3 starts at byte 2 x 410 = 820.
  const std::size_t at = (static_cast<std::size_t>(nr) - 1) * RECORD_SIZE;
  return decode_record(std::span<const Byte>(bytes->data() + at, RECORD_SIZE));
}

}  // namespace world::doors

namespace {

constexpr int kMaxDrzwi = 500;
constexpr Byte kTypWytrych = 37;

Word draw(Word n) { return world::doors::draw ? world::doors::draw(n) : COMMON::RAND2R(n); }

// Exact whole words only: "e" and an empty word fail, which also lets OZ_DOOR read word[0]
// afterwards.
bool is_direction(const std::string& w) {
  for (const char* d : {"east", "west", "north", "south", "up", "down"})
    if (w == d) return true;
  return false;
}

// The percentage of a skill the player knows, 0 otherwise; read before the
// roll that may improve it.
LongInt percent(const std::string& skill) {
  TUMI u;
  return PROFF2::GETUMI(skill, u) ? u.PROC : 0;
}

// A draw below 2 x (level - d) + 1 succeeds. Counted in floating point:
// a difficulty from the content may be any 32-bit number.
bool succeeds(Word r, Extended d) {
  // With level 10 and d 7 the bound is 2 x 3 + 1 = 7, so draws 0 to 6 succeed. With d one above
  // the level the bound is -1 and no draw can succeed.
  return static_cast<Extended>(r) < 2.0L * (static_cast<Extended>(G1.LEVEL) - d) + 1.0L;
}

}  // namespace

namespace MAIN {

void OZ_DOOR(const std::string& kierunek, bool otw, bool wyw, bool txt, bool mag) {
  std::string word = kierunek;
  if (mag) {
    bool found = false;
    KAVPN2::OBCZAJESA(kierunek, word, found);
  }
  // A word naming no direction would otherwise pick a door by its first
  // letter: "otwórz ekwipunek" must not open the east door.
  if (!is_direction(word)) {
    TARVIK::PISZLN("Nie ma takiego kierunku."_w);
    return;
  }
  const TOBIEKT* door = world::doors::towards(word[0]);
  if (!door) {
    TARVIK::PISZLN("Tam nie ma drzwi."_w);
    return;
  }
  const LongInt difficulty = door->PARAM[1];
  const LongInt key_item = door->PARAM[2];
  const LongInt nr = door->PARAM[3];
  // nr indexes G1.BOOLE_DRZWI below, so it is checked before the reference is taken.
  if (nr < 1 || nr > kMaxDrzwi) {
    screen::writeln("Blad: numer drzwi spoza 1..500: " + COMMON::SES(nr));
    return;
  }
  const std::optional<TDRZWI> texts = world::doors::read_record(door->PARAM[4]);
  if (!texts) return;
  bool& closed = G1.BOOLE_DRZWI[nr];

  bool key = false;
  // The range check keeps the cast from wrapping, as 65537 would become item 1. A key number of 0
  // leaves key false, so no key fits such a door.
  if (key_item >= 1 && key_item <= 65535) KAVPN2::CZYMASZCOS(true, false, static_cast<Word>(key_item), key);

  // Holding the key settles opening and closing without a draw, even for the spell; only forcing
  // passes it by. A false txt silences just the opening text.
  if (key && !wyw) {
    if (otw) {
      if (!closed) {
        TARVIK::PISZLN("To przejście stoi otworem."_w);
      } else {
        closed = false;
        if (txt) TARVIK::PISZLN(texts->TXTO.str());
      }
    } else if (closed) {
      TARVIK::PISZLN("To przejście jest już zamknięte."_w);
    } else {
      closed = true;
      TARVIK::PISZLN(texts->TXTC.str());
    }
    return;
  }

  if (!closed) {
    TARVIK::PISZLN("To przejście stoi otworem."_w);
    return;
  }

  if (wyw) {
    const LongInt p = percent("wyważanie"_w);
    // Difficulty 20 with SILA 30 gives d 10; when umi agrees, a skill of 45 percent takes off 3
    // more, leaving 7.
    Extended d = static_cast<Extended>(difficulty) - static_cast<Extended>(G1.SILA / 3);
    if (world::hooks::umi("wyważanie"_w)) d -= static_cast<Extended>(p / 15);
    const Word r = draw(100);
    if (succeeds(r, d)) {
      closed = false;
      TARVIK::PISZLN(texts->TXTWYW.str());
    } else {
      const LongInt hurt = std::max<LongInt>(difficulty, 1);
      const LongWord extra = std::max<LongWord>(Random(static_cast<LongWord>(std::max<LongInt>(difficulty, 0))), 1);
      // The loss is twice the difficulty plus the extra: HP 50, difficulty 10 and extra 4 leave
      // 26. HP 15 would give -9 and is held at 1, so a failed attempt does not kill.
      const Extended left = std::trunc(static_cast<Extended>(G1.HP) - 2.0L * static_cast<Extended>(hurt) -
                                       static_cast<Extended>(extra));
      G1.HP = static_cast<Real>(std::max(1.0L, left));
      TARVIK::PISZLN("Poważnie się ranisz!"_w);
    }
    return;
  }

  bool has_pick = false;
  LongInt pick = 0;
  // The spell skips this search, so has_pick stays false and a carried pick cannot take its turn.
  if (!mag) KAVPN2::CZYMASZGDZIESTYP(G1.NASOBIE, kTypWytrych, has_pick, pick);
  if (!mag && has_pick && pick >= 1 && pick <= 65535) {
    TOBJ o;
    if (!KAVPN2::DAWAJOBJ(static_cast<Word>(pick), o)) return;
    const LongInt p = percent("wytrychy");
    if (!otw) {
      TARVIK::PISZLN("Wytrychem tego nie zamkniesz.");
      return;
    }
    Extended d = static_cast<Extended>(difficulty) - static_cast<Extended>(G1.ZRECZNOSC / 3);
    if (world::hooks::umi("wytrychy")) d -= static_cast<Extended>(p / 15);
    // A higher-level pick lowers d; each of its levels raises the bound in succeeds by 2.
    d -= static_cast<Extended>(o.LEVEL);
    const Word r = draw(100);
    if (succeeds(r, d)) {
      closed = false;
      TARVIK::PISZLN(texts->TXTWYTR.str());
    } else {
      TARVIK::PISZLN("Przez jakiś czas grzebiesz wytrychem w zamku, ale nic to nie daje."_w);
      if (draw(10) < 3) {
        TARVIK::PISZLN("Wytrych łamie ci się w ręku."_w);
        KAVPN2::TRACISZPRZEDMIOT(pick, 1, G1.NASOBIE);
      }
    }
    return;
  }

  if (mag) {
    const LongInt p = percent("magiczne otwarcie");
    const Word r = draw(100);
    Extended d = static_cast<Extended>(difficulty) - static_cast<Extended>(G1.INTELIGENCJA / 3);
    if (world::hooks::umi("magiczne otwarcie")) d -= static_cast<Extended>(p / 15);
    if (succeeds(r, d)) {
      closed = false;
      TARVIK::PISZLN("Magicznie transformujesz rzeczywistość by droga stanęła otworem."_w);
    } else {
      TARVIK::PISZLN("Próba otwarcia spełzła na niczym."_w);
    }
    return;
  }

  TARVIK::PISZLN(otw ? "Nie możesz tego otworzyć bez klucza."_w : "Nie możesz tego zamknąć bez klucza."_w);
}

}  // namespace MAIN
