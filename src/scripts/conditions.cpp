/*
 * Turns condition text into a TQUESTSPR record and tests it against the player, the creatures, the
 * quests and the typed command. KONWERTUJSPR takes the letter's position in kLetters as the code
 * and fills the fields that form_of assigns to it; NEWSPR rejects bad codes and ranges, gets the
 * affirmative answer from plain and flips it when NUMER is negative. MAIN::SPR does both steps for
 * each part of a line joined by "&" and "|". A code's letter, form, range check and case in plain
 * depend on one another and must change together.
 */
#include "scripts/conditions.h"

#include <string_view>

#include "character/effects.h"
#include "character/skills.h"
#include "creatures/questslots.h"
#include "creatures/registry.h"
#include "creatures/seeing.h"
#include "items/itemlist.h"
#include "items/money.h"
#include "state/command.h"
#include "state/creatures.h"
#include "state/flags.h"
#include "state/player.h"
#include "state/questmobs.h"
#include "state/script_state.h"
#include "state/world.h"
#include "text/codepage.h"
#include "text/qlist.h"
#include "text/random.h"
#include "text/strings.h"
#include "world/coords.h"

namespace {

// The letters in code order: code n is kLetters[n - 1].
constexpr std::string_view kLetters = "<>LOKtNn%PMmp$SsRcCxBbl!qQr{hGov=XaAWz";

// How the argument after the letter is read, and so which of WARTOSC1 to WARTOSC3 and STRIN the
// record uses.
enum Form { NUMBER, TWO_NUMBERS, COUNTER, TEXT, SQUARE, FLAG_FORM, PROFESSION, SEX, NONE };

// Codes not listed fall to NUMBER, so a new letter with a text argument must be added here or its
// text is lost.
Form form_of(int code) {
  switch (code) {
    // A dialogue hook "G" names a number and the conversation key it adds
    // to, as a counter names a number and a quest.
    case 1: case 2: case 30: case 33: return COUNTER;
    case 3: case 4: return SQUARE;
    case 5: case 11: case 12: case 15: case 16: case 17: case 23: case 25: case 26: case 35: return TEXT;
    case 7: case 8: case 9: case 10: case 28: return TWO_NUMBERS;
    case 18: return PROFESSION;
    case 20: return SEX;
    case 21: case 22: return FLAG_FORM;
    case 24: case 32: return NONE;
    default: return NUMBER;
  }
}

void set_text(TQUESTSPR& rec, const std::string& s) { rec.STRIN = PStr<50>(s); }
std::string text_of(const TQUESTSPR& rec) { return rec.STRIN ? rec.STRIN->str() : std::string(); }

// The first active quest whose id (first four characters) equals id; with
// an empty id the running quest.
const TQUEST* counter_quest(QPOINTER running, const TQUESTSPR& rec) {
  // Only four characters of CIAG are compared, so a longer id never matches.
  std::string id = text_of(rec);
  if (id.empty()) return running;
  for (Byte p = QLISTTAB::FIRST(); p != QLISTTAB::ENDL(QUESTT); p = QLISTTAB::NEXT(p)) {
    const TQUEST* q = QUESTT.ELEMENT[p].get();
    if (q && q->CIAG.view().substr(0, 4) == id) return q;
  }
  return nullptr;
}

// The match is a plain function pointer, so the lambdas passed in cannot capture; the text reaches
// them as the second argument.
bool any_quest(bool (*match)(const std::string&, const std::string&), const std::string& text) {
  for (Byte p = QLISTTAB::FIRST(); p != QLISTTAB::ENDL(QUESTT); p = QLISTTAB::NEXT(p)) {
    const TQUEST* q = QUESTT.ELEMENT[p].get();
    if (q && match(q->CIAG.str(), text)) return true;
  }
  return false;
}

// Lower case first, then diacritics removed; both sides of a comparison must go through it.
std::string folded(const std::string& s) { return COMMON::OBETNIJ(COMMON::DOWNCASE(s, G1.TRYB)); }

bool creature_in_range(LongInt n) { return n >= 1 && n <= 1500; }

// The creatures a "creature;..." argument names: one number, or every alive
// quest creature with that id.
template <class F>
bool any_creature(const std::string& who, F&& test) {
  // The second argument of test tells how the creature was found: false for a number, true for an
  // id. Several quest creatures may share an id, and one that passes is enough.
  if (COMMON::CZYLICZB(who)) {
    LongInt n = COMMON::LICZB(who);
    return creature_in_range(n) && test(static_cast<Word>(n), false);
  }
  for (Word n = MOBQ_FIRST; n <= MOBQ_LAST; ++n)
    if (!MOBQ[n].ID.empty() && MOBQ[n].ID.view() == who && test(n, true)) return true;
  return false;
}

bool player_sees(Word n) {
  TSMOB m;
  MOBS::DAWAJMOB(n, m);
  bool invisible = PROFF2::CZY2(8, m), hidden = PROFF2::CZY2(7, m);
  // The skill or the spell counts only against a hidden creature; for one not hidden, sees_hidden
  // stays false.
  bool sees_hidden = hidden && (PROFF2::UMI(0, "wykrycie ukrytych") || KAVPN2::CZYCZAR(0, CZAR::WIDZI_UKRYTYCH));
  return PROFF2::CZYWIDZ(KAVPN2::CZYCZAR(0, CZAR::WIDZI_NIEWIDZIALNYCH), sees_hidden, invisible, hidden);
}

// Gives the answer of the affirmative form only. Whatever returns false here, such as a counter
// whose quest is not found, makes the negated form true, unless out_of_range has already stopped
// it.
bool plain(QPOINTER quest, const TQUESTSPR& rec, int code) {
  const LongInt w1 = rec.WARTOSC1, w2 = rec.WARTOSC2, w3 = rec.WARTOSC3;
  const std::string t = text_of(rec);
  // A count of items w1, at least as KAVPN2::CZYMASZ judges w2; a number that does not fit a Word
  // is refused before the cast could turn it into another item.
  auto item = [&](bool worn_only) {
    return w1 >= 1 && w1 <= 65535 && KAVPN2::CZYMASZ(static_cast<Word>(w1), w2, worn_only);
  };
  switch (code) {
    case 1: case 2: case 33: {
      const TQUEST* q = counter_quest(quest, rec);
      if (!q) return false;
      return code == 1 ? q->COUNT < w1 : code == 2 ? q->COUNT > w1 : q->COUNT == w1;
    }
    case 3: return COMMON::CZYLOKROWNE(static_cast<Word>(w1), static_cast<Word>(w2), static_cast<Word>(w3), G1.LOKAC);
    case 4: return !COMMON::CZYLOKROWNE(static_cast<Word>(w1), static_cast<Word>(w2), static_cast<Word>(w3), G1.LOKAC);
    case 5: return G1.PLIKAREA.view() == t;
    case 6: return G1.CZAS == w1;
    // Codes 7 and 9 are the opposites of 8 and 10. A bad item number would make them true here,
    // which is why out_of_range tests it first.
    case 7: return !item(true);
    case 8: return item(true);
    case 9: return !item(false);
    case 10: return item(false);
    case 11: return MOBS::CZYJEST(t);
    case 12: return MOBS::DAJNUMERMOBQ(t) > 0;
    case 13: return G1.LEVEL >= w1;
    case 14: return TARVIK::ILEG() >= w1;
    // The typed words are compared folded, whereas code 17 compares S exactly.
    case 15: return folded(ROZKAZ[1].str()) == folded(t);
    case 16: return folded(ROZKAZ[2].str()) == folded(t);
    case 17: return S.view() == t;
    case 18: return G1.PROFESJA == w1;
    case 19: return w1 >= 1 && w1 <= 65535 && KAVPN2::CZYCZAR(0, static_cast<Word>(w1));
    case 20: return G1.PLEC == w1;
    // WARTOSC2 picks the table: 1 creatures, 2 doors, otherwise the general flags. Code 22 is the
    // opposite of 21.
    case 21: case 22: {
      bool set;
      if (w2 == 1) {
        if (!creature_in_range(w1)) return false;
        set = G1.BOOLE_MOBY[w1];
      } else if (w2 == 2) {
        if (w1 < 1 || w1 > 500) return false;
        set = G1.BOOLE_DRZWI[w1];
      } else {
        if (!TBOOLE::in_range(w1)) return false;
        set = BOOLE[w1] != 0;
      }
      return code == 21 ? set : !set;
    }
    case 23: {
      std::size_t semi = t.find(';');
      if (semi == std::string::npos) return false;
      TLOKWSP where = COMMON::KONWSTRTOTLOKWSP(t.substr(semi + 1));
      // The square (0,0,0) stands for the player's own square.
      if (where == TLOKWSP{0, 0, 0}) where = G1.LOKAC;
      return any_creature(t.substr(0, semi), [&](Word n, bool quest_creature) {
        // Only creatures found by id must also have BOOLE_MOBY set; one given by number is judged
        // by its place alone.
        if (quest_creature && !G1.BOOLE_MOBY[n]) return false;
        return MOBY[n].LOKACMOB == where;
      });
    }
    case 24: return true;
    case 25: return any_quest([](const std::string& c, const std::string& x) { return c == x; }, t);
    // True when some active quest's CIAG starts with the text; an empty text thus matches any
    // active quest.
    case 26: return any_quest([](const std::string& c, const std::string& x) { return c.rfind(x, 0) == 0; }, t);
    case 27: {
      Byte attr;
      switch (w1) {
        case 1: attr = G1.SILA; break;
        case 2: attr = G1.ZRECZNOSC; break;
        case 3: attr = G1.MADROSC; break;
        case 4: attr = G1.INTELIGENCJA; break;
        case 5: attr = G1.KONDYCJA; break;
        case 6: attr = G1.CHARYZMA; break;
        default: return false;
      }
      // The chance in percent is twice the attribute: 18 passes for draws 0 to 35. Each evaluation
      // draws anew, while code 29 compares the stored SKRYPT_RANDOM.
      return COMMON::RAND2R(100) < 2 * attr;
    }
    case 28: return w1 >= 1 && w1 <= 65535 && KAVPN2::ILEPRZEDM(static_cast<Word>(w1), LOKOBJ.OL) >= w2;
    case 29: return SKRYPT_RANDOM <= w1;
    case 30: return false;
    case 31: return G1.LEVEL == w1;
    case 32: return BOOLE[FLAG::OPISANO] != 0;
    case 34: return G1.HP < w1;
    case 35: {
      std::size_t semi = t.find(';');
      // Without a semicolon the whole text names the creature; anything after one is ignored.
      return any_creature(t.substr(0, semi), [](Word n, bool) {
        return G1.BOOLE_MOBY[n] && MOBY[n].LOKACMOB == G1.LOKAC && player_sees(n);
      });
    }
    case 36: return w1 >= 1 && w1 <= 200 && G1.BOOLE_QUESTY_ZNALEZIONE[w1];
    case 37: return w1 >= 1 && w1 <= 200 && G1.BOOLE_QUESTY_WYKONANE[w1];
    case 38: return G1.ILOSC_ZYC == w1;
    default: return false;
  }
}

// Numbers whose range the content could get wrong make the condition fail
// in either form, like an unknown letter.
bool out_of_range(const TQUESTSPR& rec, int code) {
  const LongInt w1 = rec.WARTOSC1, w2 = rec.WARTOSC2;
  switch (code) {
    case 21: case 22:
      if (w2 == 1) return !creature_in_range(w1);
      if (w2 == 2) return w1 < 1 || w1 > 500;
      return !TBOOLE::in_range(w1);
    case 36: case 37: return w1 < 1 || w1 > 200;
    case 7: case 8: case 9: case 10: case 28: return w1 < 1 || w1 > 65535;
    default: return false;
  }
}

}  // namespace

namespace QUESTS {

// The letter is the sixth character, the seventh is "." for the affirmative form and anything else
// for the negated one, and the argument follows. With "p", "." and "20" the code is 13 and the
// test is LEVEL >= 20; with another seventh character NUMER is -13 and the test is LEVEL < 20.
void KONWERTUJSPR(const std::string& text, TQUESTSPR& rec) {
  INITTQUESTSPR(rec);
  // Text too short or with an unknown letter leaves the record blank, and NEWSPR answers false to
  // it.
  if (text.size() < 6) return;
  std::size_t at = kLetters.find(text[5]);
  if (at == std::string_view::npos) return;
  int code = static_cast<int>(at) + 1;
  bool negated = text.size() > 6 && text[6] != '.';
  // At most 40 characters, which fit the 50 of STRIN.
  std::string arg = text.size() > 7 ? text.substr(7, 40) : std::string();
  switch (form_of(code)) {
    case NUMBER:
      rec.WARTOSC1 = COMMON::LICZB(arg);
      break;
    case TWO_NUMBERS: {
      std::size_t semi = arg.find(';');
      rec.WARTOSC1 = COMMON::LICZB(arg.substr(0, semi));
      rec.WARTOSC2 = semi == std::string::npos ? 0 : COMMON::LICZB(arg.substr(semi + 1, 10));
      break;
    }
    case COUNTER: {
      std::size_t semi = arg.find(';');
      if (semi == std::string::npos) {
        rec.WARTOSC1 = COMMON::LICZB(arg);
      } else {
        // "5;abcd" compares with 5 the counter of the quest whose CIAG starts with "abcd"; without
        // the semicolon the id stays empty and the running quest is meant.
        rec.WARTOSC1 = COMMON::LICZB(arg.substr(0, semi));
        set_text(rec, arg.substr(semi + 1));
      }
      break;
    }
    case TEXT:
      set_text(rec, arg);
      break;
    case SQUARE: {
      TLOKWSP l = COMMON::KONWSTRTOTLOKWSP(arg);
      rec.WARTOSC1 = l.X;
      rec.WARTOSC2 = l.Y;
      rec.WARTOSC3 = l.Z;
      break;
    }
    case FLAG_FORM:
      if (COMMON::CZYLICZB(arg)) {
        rec.WARTOSC1 = COMMON::LICZB(arg);
        rec.WARTOSC2 = 0;
      } else if (arg.rfind("mob:", 0) == 0 || arg.rfind("drz:", 0) == 0) {
        // "mob:12" becomes WARTOSC2 = 1 and WARTOSC1 = 12, "drz:12" the same with 2; up to four
        // characters of the number are read.
        rec.WARTOSC2 = arg[0] == 'm' ? 1 : 2;
        rec.WARTOSC1 = COMMON::LICZB(arg.substr(4, 4));
      } else {
        rec.WARTOSC1 = 0;  // no flag: outside the range, so it never holds
      }
      break;
    case PROFESSION: {
      static const char* const names[] = {"ELE", "KLE", "LOW", "MAG", "NEK", "OPR", "WOJ", "ZLO", "SKR"};
      for (int i = 0; i < 9; ++i)
        if (arg == names[i]) rec.WARTOSC1 = i + 1;
      break;
    }
    case SEX:
      rec.WARTOSC1 = arg == "m" ? 1 : arg == "k" ? 2 : 0;
      break;
    case NONE:
      break;
  }
  // Set last, since a record counts as a condition only once NUMER is not 0.
  rec.NUMER = static_cast<ShortInt>(negated ? -code : code);
}

bool NEWSPR(QPOINTER quest, const TQUESTSPR& rec) {
  int code = rec.NUMER < 0 ? -rec.NUMER : rec.NUMER;
  if (code < 1 || code > 38) return false;
  // Must come before the negation below, or a bad number would make the negated form hold.
  if (out_of_range(rec, code)) return false;
  bool v = plain(quest, rec, code);
  return rec.NUMER < 0 ? !v : v;
}

// There is no running quest here, so a counter without a quest id finds none.
bool NEWSPR_STR(const std::string& text) {
  TQUESTSPR rec;
  KONWERTUJSPR(text, rec);
  return NEWSPR(nullptr, rec);
}

void INITTQUESTSPR(TQUESTSPR& rec) { rec = TQUESTSPR{}; }
void CLEANTQUESTSPR(TQUESTSPR& rec) { rec = TQUESTSPR{}; }

void COPYTQUESTSPR(TQUESTSPR& dst, const TQUESTSPR& src) {
  dst.NUMER = src.NUMER;
  dst.WARTOSC1 = src.WARTOSC1;
  dst.WARTOSC2 = src.WARTOSC2;
  dst.WARTOSC3 = src.WARTOSC3;
  dst.NEXT = src.NEXT;
  dst.STRIN = src.STRIN;
}

// Values and links are left as they are; NUMER 0 is enough for NEWSPR to answer false.
void REMALLIF(TQUESTSPRTAB& tab) {
  for (auto& r : tab) {
    r.NUMER = 0;
    r.STRIN.reset();
  }
}

}  // namespace QUESTS

namespace MAIN {
namespace {
bool evaluate(const std::string& part, QPOINTER quest) {
  TQUESTSPR rec;
  QUESTS::KONWERTUJSPR(part, rec);
  return QUESTS::NEWSPR(quest, rec);
}
}  // namespace

// Goes from left to right, yet "&" binds tighter than "|": in "a|b&c" a true a ends the line at
// "|", and a false a leaves b and c to decide together. Parts that cannot change the result are
// skipped, so they draw no random number either. An empty line is true.
bool SPR(const std::string& line, QPOINTER quest) {
  if (line.empty()) return true;
  bool value = false;
  char sep = 0;
  std::size_t start = 0;
  for (;;) {
    std::size_t end = line.find_first_of("&|", start);
    std::string part = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // Each part is cut to 40 characters and carries its own prefix, letter and sign. An empty
    // part, as after a trailing separator, is false.
    part = cut(part, 40);
    if (sep == 0) {
      value = evaluate(part, quest);
    } else if (sep == '&') {
      // A false value skips this part but not the line: a later "|" can still make it true.
      if (value) value = evaluate(part, quest);
    } else if (value) {
      return true;
    } else {
      value = evaluate(part, quest);
    }
    if (end == std::string::npos) break;
    sep = line[end];
    start = end + 1;
  }
  return value;
}

}  // namespace MAIN
