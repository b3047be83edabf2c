/*
 * Runs one line of the content's script language, changing the player, creatures, quests, flags or
 * ground as the line asks. ZROB splits the line once into an Action, and the letter at index 6
 * selects the case; the helpers above it take that Action, check its numbers, ids and file names,
 * and print a message when they refuse one. Results go straight into shared game state such as G1,
 * MOBY, MOBQ, QUESTT and BOOLE. The running quest comes in as a pointer that may be null, and the
 * cases that need it then do nothing.
 */
#include "scripts/actions.h"

#include <cstdint>

#include "character/levels.h"
#include "character/modifiers.h"
#include "character/needs.h"
#include "character/skills.h"
#include "codec/cp1250.h"
#include "creatures/arealist.h"
#include "creatures/movement.h"
#include "creatures/questslots.h"
#include "items/itemlist.h"
#include "items/money.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "scripts/conditions.h"
#include "scripts/dialogue.h"
#include "scripts/events.h"
#include "scripts/quests.h"
#include "state/arealist.h"
#include "state/command.h"
#include "state/creatures.h"
#include "state/flags.h"
#include "state/modes.h"
#include "state/player.h"
#include "state/questmobs.h"
#include "state/script_state.h"
#include "state/seams.h"
#include "text/btf.h"
#include "text/qlist.h"
#include "text/random.h"
#include "text/screen.h"
#include "text/strings.h"
#include "text/writers.h"
#include "world/area_file.h"
#include "world/clock.h"
#include "world/coords.h"
#include "world/ground.h"
#include "world/location.h"

namespace {

// The most one action may ask for: dice of the damage action, time units of
// the clock action, levels and counts are content, and a slip of the pen
// must not stall or wreck the game.
constexpr LongInt kMaxDice = 1000;
constexpr LongInt kMaxUnits = 10 * 4321;  // ten days

// One action line being run: its text for the reports, its fields.
struct Action {
  // Held by reference, so an Action may not outlive the string given to ZROB.
  const std::string& line;
  std::string whole;  // the arguments from character 9
  TSTRTAB t;
  // Numeric readings of t[1], t[2] and t[3], filled in by ZROB; actions with text in those fields
  // read t or whole instead.
  LongInt a1 = 0, a2 = 0, a3 = 0;

  // Numbers from content are checked before they index anything.
  bool in_range(std::int64_t v, std::int64_t lo, std::int64_t hi, const std::string& what) const {
    // Both bounds are inclusive. The comparison is made in 64 bits, so a LongInt of any size
    // arrives unchanged.
    if (v >= lo && v <= hi) return true;
    screen::writeln("Błąd w akcji \""_w + line + "\": " + what + " " + std::to_string(v) + " poza zakresem " +
                    std::to_string(lo) + ".." + std::to_string(hi) + ".");
    return false;
  }
  void refuse(const std::string& why) const { screen::writeln("Błąd w akcji \""_w + line + "\": " + why); }
};

// The number of a quest for its flags: its first four characters.
LongInt quest_number(const TQUEST& q) { return COMMON::LICZB(q.CIAG.str().substr(0, 4)); }

// The first active quest whose id (first four characters) is id.
TQUEST* quest_by_id(const std::string& id) {
  // The bound on p keeps the index inside the table even if the links never lead to the end
  // marker; the null test skips a position without a quest.
  for (Byte p = QLISTTAB::FIRST(); p != QLISTTAB::ENDL(QUESTT) && p <= LISTTQUEST::MAX; p = QLISTTAB::NEXT(p)) {
    TQUEST* q = QUESTT.ELEMENT[p].get();
    if (q && q->CIAG.str().substr(0, 4) == id) return q;
  }
  return nullptr;
}

// A flag argument: "mob:" n, "drz:" n, or a game flag number.
void set_flag(const Action& a, bool on) {
  const std::string& arg = a.whole;
  // A search from position 0 matches only at the start, so this tests a prefix. Both prefixes are
  // four characters long, so the number starts at index 4 and takes at most four characters:
  // "mob:1081" gives 1081.
  if (arg.rfind("mob:", 0) == 0 || arg.rfind("drz:", 0) == 0) {
    const LongInt n = COMMON::LICZB(arg.substr(4, 4));
    if (arg[0] == 'm') {
      if (a.in_range(n, 1, MOBY_MAX, "stworzenie")) G1.BOOLE_MOBY[n] = on;
    } else if (a.in_range(n, 1, 500, "drzwi")) {
      G1.BOOLE_DRZWI[n] = on;
    }
    return;
  }
  if (a.in_range(a.a1, 1, 3000, "flaga")) BOOLE[a.a1] = on ? 1 : 0;
}

// The lower and upper bounds on the item make the callers' casts to Word lossless. A count of 0 is
// accepted.
bool item_and_count(const Action& a) {
  return a.in_range(a.a1, 1, 65535, "przedmiot") && a.in_range(a.a2, 0, items::MAX_PIECES, "liczba sztuk");
}

// Creature a1, or with a1 0 the quest creature whose id is field 1; 0 when none.
Word creature_of(const Action& a) {
  // By the time 0 comes back the reason has been printed, so callers simply skip their work.
  if (a.a1 != 0) return a.in_range(a.a1, 1, MOBY_MAX, "stworzenie") ? static_cast<Word>(a.a1) : Word{0};
  const Word n = MOBS::DAJNUMERMOBQ(a.t[1].str());
  if (n == 0) a.refuse("nie ma stworzenia zadania \""_w + a.t[1].str() + "\".");
  return n;
}

// Quest slot creature by id, for the attribute actions.
RTYYT* slot_by_id(const Action& a) {
  const Word n = MOBS::DAJNUMERMOBQ(a.t[1].str());
  if (n == 0) {
    a.refuse("nie ma stworzenia zadania \""_w + a.t[1].str() + "\".");
    return nullptr;
  }
  // Points into the global table, so the caller's changes take effect at once. The same number
  // also indexes MOBY.
  return &MOBQ[n];
}

// An area file name as the content gives it: a plain name of an existing
// file of area/, never a path.
bool area_file_ok(const Action& a, const std::string& name) {
  const bool plain = !name.empty() && name.find_first_of("/\\") == std::string::npos && name != "." && name != "..";
  // The file is looked at only when the name is plain. The second test merely picks the message:
  // damaged if the file exists, otherwise absent.
  if (plain && btf::sound("area/" + name)) return true;
  if (plain && platform::files::exists(platform::files::game_path("area/" + name)))
    a.refuse("plik krainy \""_w + name + "\" jest uszkodzony."_w);
  else
    a.refuse("nie ma pliku krainy \""_w + name + "\".");
  return false;
}

// Takes "start", "stop", "reset" or a number, optionally followed by ";" and a quest id. Without
// an id it works on the running quest; with one it works on the quest found, and an unknown id
// ends it silently rather than falling back to the running quest.
void counter(const Action& a, QPOINTER running) {
  std::string command = a.whole;
  TQUEST* target = running;
  const std::size_t semi = command.find(';');
  if (semi != std::string::npos) {
    target = quest_by_id(command.substr(semi + 1));
    command = command.substr(0, semi);
    if (target) QUESTS::REMALLIF(target->IFY);
  }
  if (!target) return;
  target->KIERLICZ = true;
  if (command == "start") {
    target->CZYC = true;
  } else if (command == "stop") {
    target->CZYC = false;
  } else if (command == "reset") {
    target->COUNT = 0;
  } else if (COMMON::CZYLICZB(command)) {
    const LongInt n = COMMON::LICZB(command);
    // A leading sign makes the number a change, no sign makes it the new value: from a count of
    // 10, "+5" gives 15 and "5" gives 5.
    target->COUNT = command[0] == '+' || command[0] == '-' ? add_sat(target->COUNT, n) : n;
  }
}

void take_worn_first(const Action& a) {
  if (!item_and_count(a)) return;
  const Word item = static_cast<Word>(a.a1);
  Word left = static_cast<Word>(a.a2);
  while (left > 0 && KAVPN2::ILEPRZEDM(item, G1.NASOBIE) > 0) {
    // If nothing was removed, the worn count would not fall and the loop would never end.
    if (KAVPN2::TRACISZPRZEDMIOT(item, 1, G1.NASOBIE) == 0) break;
    --left;
  }
  // Whatever the worn items did not cover comes from those carried: for 3 pieces with 1 worn, the
  // loop takes 1 and this call asks for 2.
  if (left > 0) KAVPN2::TRACISZPRZEDMIOT(item, left, G1.PRZYSOBIE);
}

// Reflects X and Y and leaves Z alone, so a second run undoes the first: (100,200) becomes
// (318,457) and then (100,200) again.
void mirror() {
  auto flip = [](TLOKWSP& l) {
    l.X = static_cast<Word>(418 - l.X);
    l.Y = static_cast<Word>(657 - l.Y);
  };
  // Creatures go before the player, because they are picked by standing on the player's square;
  // once G1.LOKAC had been flipped, the comparison would use the wrong square.
  for (Word n = MOBQ_FIRST; n <= MOBQ_LAST; ++n)
    if (MOBY[n].LOKACMOB == G1.LOKAC) flip(MOBY[n].LOKACMOB);
  flip(G1.LOKAC);
  MAIN::LOKACJA();
}

void damage(const Action& a) {
  if (!a.in_range(a.a1, 0, kMaxDice, "liczba kości"_w) || !a.in_range(a.a2, 1, INT32_MAX, "liczba ścianek"_w)) return;
  // 64 bits are needed: 1000 dice with sides near INT32_MAX can add up far beyond a LongInt.
  std::int64_t sum = 0;
  for (LongInt i = 0; i < a.a1; ++i) sum += Random(static_cast<LongWord>(a.a2));
  sum -= G1.AC / 2;
  // Armour may swallow the whole blow, but a negative rest must not heal. A sum of 12 against AC
  // 10 costs 7 HP; a sum of 4 costs none.
  if (sum > 0) G1.HP -= static_cast<Real>(sum);
}

void quest_flag(const Action& a, QPOINTER running, Arr<bool, 1, 200>& flags) {
  LongInt n = a.a1;
  // Zero stands for the running quest, so a quest can mark itself without naming its number.
  if (n == 0) {
    if (!running) return;
    n = quest_number(*running);
  }
  if (a.in_range(n, 1, 200, "przygoda")) flags[n] = true;
}

void attribute(const Action& a, bool add) {
  if (!a.in_range(a.a2, 1, 255, "cecha")) return;
  RTYYT* q = slot_by_id(a);
  if (!q) return;
  const Byte code = static_cast<Byte>(a.a2);
  // A 0 in PARAM marks a free place, which is why code 0 is refused above. Adding 7 to 5, 0, 0
  // gives 5, 7, 0, and adding it again changes nothing; removing 5 then leaves 0, 7, 0. A full row
  // without the code stays as it is, with no message.
  for (Byte& p : q->INF.PARAM) {
    if (add && (p == 0 || p == code)) {
      p = code;
      return;
    }
    if (!add && p == code) {
      p = 0;
      return;
    }
  }
}

// A square the area's file has a block for; another is refused.
bool square_held(const Action& a, const std::string& area, const TLOKWSP& to) {
  if (world::has_block(area, to)) return true;
  a.refuse("nie ma lokacji " + COMMON::KONWTLOKWSPTOSTR(to) + " w pliku krainy \"" + area + "\".");
  return false;
}

// The step of the action "G": through the square's real exit, into the
// next area when the exit leads there; never onto a square its area has no
// block for. A random step ("0") is the creature's own wandering.
void step_creature(const Action& a, Word n, char d) {
  if (d == '0') {
    MOBS::SUNMOBA2(n, d);
    return;
  }
  if (std::string("ewnsud").find(d) == std::string::npos) {
    a.refuse("nie ma kierunku \"" + std::string(1, d) + "\".");
    return;
  }
  // The exit is looked up in the player's current area file, whichever creature is being moved.
  const std::string area = G1.PLIKAREA.str();
  if (!area_file_ok(a, area)) return;
  const world::Way way = world::way_out(area, MOBY[n].LOKACMOB, d);
  // The order matters: the target area's file is checked before its blocks are searched.
  if (!area_file_ok(a, way.area) || !square_held(a, way.area, way.to)) return;
  MOBS::SUNMOBA2(n, d, &way.to);
}

void wait_for_key() {
  TARVIK::PISZLN2("[ Wciśnij cokolwiek by kontynuować ]"_w);
  // Keys pressed before the prompt are dropped, or the wait could end before the player has read
  // it.
  platform::keys::flush_pending();
  while (!platform::keys::keypressed()) platform::clock::delay(10);
}

}  // namespace

namespace MAIN {

Byte ZROB(const std::string& line, QPOINTER quest) {
  // Seven characters are the least that make line[6] readable. In "~zrob.d.33dzi;(397,184,13)" the
  // letter is "d", whole is "33dzi;(397,184,13)", t[1] is "33dzi" and t[2] the square.
  if (line.size() < 7 || line.compare(1, 5, "zrob.") != 0) return 0;
  Action a{line, line.size() > 8 ? line.substr(8) : std::string(), {}};
  MOBS::PORZNIJ(a.whole, ";", a.t);
  a.a1 = COMMON::LICZB(a.t[1].str());
  a.a2 = COMMON::LICZB(a.t[2].str());
  a.a3 = COMMON::LICZB(a.t[3].str());

  switch (line[6]) {
    case 'L': {
      const std::size_t semi = a.whole.find(';');
      const std::string area = semi == std::string::npos ? std::string() : a.whole.substr(semi + 1, 12);
      if (!area_file_ok(a, area)) break;
      const TLOKWSP to = COMMON::KONWSTRTOTLOKWSP(a.whole.substr(0, semi));
      if (!square_held(a, area, to)) break;
      // Square and area change together, after both checks, so a refused move leaves the player
      // where they were.
      G1.LOKAC = to;
      G1.PLIKAREA = area;
      TARVIK::SETRANGE();
      MOBS::CLEARMOBLOK(MOBLOK);
      break;
    }
    case '(':
      if (item_and_count(a)) KAVPN2::DOSTAJESZPRZEDMIOT(static_cast<Word>(a.a1), static_cast<Word>(a.a2), G1.PRZYSOBIE);
      break;
    case ')':
      take_worn_first(a);
      break;
    // Unlike ")", this takes from the carried items only and leaves worn ones alone.
    case '0':
      if (item_and_count(a)) KAVPN2::TRACISZPRZEDMIOT(a.a1, static_cast<Word>(a.a2), G1.PRZYSOBIE);
      break;
    case '{': {
      if (!item_and_count(a)) break;
      TLOKWSP where = COMMON::KONWSTRTOTLOKWSP(a.t[3].str());
      // A square equal to the default (0,0,0) means the player's own.
      if (where == TLOKWSP{}) where = G1.LOKAC;
      const Byte kept = BOOLE[FLAG::TRWALE];
      BOOLE[FLAG::TRWALE] = 1;  // a pile a script puts down never expires
      KAVPN2::EARTH(static_cast<Word>(a.a1), a.a2, where, false);
      BOOLE[FLAG::TRWALE] = kept;
      break;
    }
    case '}':
      if (item_and_count(a))
        KAVPN2::EARTH(static_cast<Word>(a.a1), a.a2, COMMON::KONWSTRTOTLOKWSP(a.t[3].str()), true);
      break;
    case '<':
      MOBS::INITMOBQ(a.whole);
      break;
    case '>':
      MOBS::KILLMOBQ(a.whole);
      break;
    case 'B':
      set_flag(a, false);
      break;
    case 'b':
      set_flag(a, true);
      break;
    case ']':
      KILLQUEST(a.whole);
      // The one action that returns 1, telling the caller that a quest kill was requested; `quest`
      // is not touched after it.
      return 1;
    case '[':
      QUESTS::INITQUEST(a.whole);
      break;
    case '!': {
      const bool kept = CHECKQUEST;
      CHECKQUEST = true;
      seams::command(a.whole, LineFrom::CONTENT);
      // The earlier value is put back rather than false, so an action run inside another command
      // does not clear the outer setting.
      CHECKQUEST = kept;
      break;
    }
    case 'm':
      if (a.a1 > 0) {
        items::gain_gold(a.a1);
      } else {
        // Negated in 64 bits, since the lowest LongInt has no positive counterpart. The loss is
        // capped at what is held: -50 with 30 in hand takes 30.
        const std::int64_t wanted = -std::int64_t{a.a1};
        const LongInt held = TARVIK::ILEG();
        TARVIK::REMGOLD(wanted > held ? held : static_cast<LongInt>(wanted));
      }
      break;
    case 'l':
      counter(a, quest);
      break;
    case 't':
      ZABITY("");
      break;
    case 'k':
      wait_for_key();
      break;
    case 'd':
      // Puts the creature straight on the square, without the exit and block checks that "G"
      // makes.
      if (Word n = creature_of(a)) MOBY[n].LOKACMOB = COMMON::KONWSTRTOTLOKWSP(a.t[2].str());
      break;
    case 'G': {
      if (a.t[2].empty()) {
        a.refuse("brak kierunku.");
        break;
      }
      if (Word n = creature_of(a)) step_creature(a, n, a.t[2].str()[0]);
      break;
    }
    case 'e':
      GAINEXP(a.a1);
      break;
    case 'g':
      if (a.in_range(a.a2, 0, 255, "procent") && a.in_range(a.a3, 0, 255, "koszt many"))
        PROFF2::GAINUM(a.t[1].str(), static_cast<Byte>(a.a2), static_cast<Byte>(a.a3));
      break;
    case 'c': {
      TMODYF m;
      COMMON::CIAGTOTMODYF(a.whole, m);
      KAVPN2::CZYTMOD(true, m);
      break;
    }
    case 'x':
      if (a.whole == "MH" || a.whole == "HM") mirror();
      break;
    case 'q': {
      const std::string id = a.whole.substr(0, 4);
      // Goes on after a match, unlike quest_by_id: "0033;w" becomes the new text of every active
      // quest whose id is 0033.
      for (Byte p = QLISTTAB::FIRST(); p != QLISTTAB::ENDL(QUESTT) && p <= LISTTQUEST::MAX; p = QLISTTAB::NEXT(p)) {
        TQUEST* q = QUESTT.ELEMENT[p].get();
        if (!q || q->CIAG.str().substr(0, 4) != id) continue;
        q->CIAG = a.whole;
        QUESTS::REMALLIF(q->IFY);
      }
      break;
    }
    case 'a':
      if (quest) quest->REJESTRED = true;
      break;
    case 'A':
      if (quest) quest->REJESTRED = false;
      break;
    case 'n':
      if (a.in_range(a.a1, 1, MOBY_MAX, "stworzenie")) MOBY[a.a1].NIECHEC = add_sat(MOBY[a.a1].NIECHEC, a.a2);
      break;
    case 'p':
      COMMON::MODSHORTINT(G1.REPUT, a.a1);
      break;
    case '@': {
      const LongInt n = COMMON::LICZB(a.whole);
      if (a.in_range(n, 1, 65535, "skrypt")) NEWGAD::RUN_SKRYPT(static_cast<Word>(n), "", "");
      break;
    }
    case 'h':
      if (a.in_range(a.a1, 1, 256, "zakres losowania")) SKRYPT_RANDOM = COMMON::RAND(static_cast<Word>(a.a1));
      break;
    case 'H':
      SKRYPT_RANDOM = 0;
      break;
    case '*':
      MOWA_ENABLED = !MOWA_ENABLED;
      break;
    case 'T':
      if (a.in_range(a.a1, 0, kMaxUnits, "jednostki czasu")) KAVPN2::CZASJ(a.a1);
      break;
    case 'f':
      attribute(a, true);
      break;
    case 'F':
      attribute(a, false);
      break;
    case '+':
      if (quest) quest->KIERLICZ = true;
      break;
    case '-':
      if (quest) quest->KIERLICZ = false;
      break;
    case '%':
      damage(a);
      break;
    case 'r':
      quest_flag(a, quest, G1.BOOLE_QUESTY_ZNALEZIONE);
      break;
    case 'R':
      quest_flag(a, quest, G1.BOOLE_QUESTY_WYKONANE);
      break;
    case 'z':
      NEWGAD::ZAGADAJ2(a.whole, false);
      break;
    // An unknown letter is passed over without a message.
    default:
      break;
  }
  return 0;
}

}  // namespace MAIN
