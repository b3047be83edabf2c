/*
 * Decides who sees whom and turns creatures into text: the square's listing, the close look, the
 * search by typed name and the view of another square. player_sees and sees_player both reduce to
 * CZYWIDZ, one asking the player's skill and effects, the other the creature's codes. CHECKMOB
 * fills MOBLOK while it lists, and MOB_KONTAKTOWNY answers from that list, so a creature must have
 * been entered there before it can be contacted. Descriptions come from text records read line by
 * line, found by number or, for quest creatures without a template, by name.
 */
#include "creatures/seeing.h"

#include <algorithm>
#include <cmath>

#include "character/effects.h"
#include "character/skills.h"
#include "codec/cp1250.h"
#include "creatures/arealist.h"
#include "creatures/registry.h"
#include "items/equipment.h"
#include "items/itemlist.h"
#include "platform/terminal.h"
#include "state/arealist.h"
#include "state/combat.h"
#include "state/flags.h"
#include "state/player.h"
#include "state/questmobs.h"
#include "text/btf.h"
#include "text/codepage.h"
#include "text/grammar.h"
#include "text/keyed.h"
#include "text/strings.h"
#include "text/textfile.h"
#include "text/writers.h"

namespace {

constexpr const char* kTexts = "dat/moby.dat";
constexpr const char* kQuestTexts = "dat/mobyq.dat";

void colour(int c) { platform::term::set_color(c); }

bool in_registry(LongInt n) { return n >= 1 && n <= MOBY_MAX; }
bool quest_slot(LongInt n) { return n >= MOBQ_FIRST && n <= MOBQ_LAST; }

bool here(Word n) { return in_registry(n) && G1.BOOLE_MOBY[n] && MOBY[n].LOKACMOB == G1.LOKAC; }

// The creature whose text record describes n: a quest slot's template.
Word text_number(Word n) {
  // A slot made from a template has no text of its own. ZMATRYCY 0 marks one made from a named
  // record, whose text is looked up by name, so its own number is returned.
  if (quest_slot(n) && MOBQ[n].ZMATRYCY != 0) return MOBQ[n].ZMATRYCY;
  return n;
}

// One text file read from its start, line by line; a missing or damaged
// one is reported and reads as empty.
class TextFile {
 public:
  explicit TextFile(const std::string& name) : r_(name) {}
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;
  // The next line; false when none is left.
  bool next(std::string& line) { return r_.next(line); }

 private:
  btf::Reader r_;
};

// A number line between a record's key and its first field.
bool skipped_by_listing(const std::string& line) { return COMMON::LICZB(line) != 0; }
bool skipped_by_look(const std::string& line) { return COMMON::CZYLICZB(line); }

bool detects_hidden(creatures::Wykrycie w) {
  auto skill = [] { return PROFF2::UMI(0, "wykrycie ukrytych"_w); };
  auto effect = [] { return KAVPN2::CZYCZAR(0, CZAR::WIDZI_UKRYTYCH); };
  // The || stops at the first success, so the order decides whether the skill is rolled: with the
  // effect active, this branch makes no roll and the other still does.
  if (w == creatures::Wykrycie::CZAR_NAJPIERW) return effect() || skill();
  return skill() || effect();
}

Word static_record(Word n, TSMOB& m) {
  // DAWAJMOB leaves m alone when it fails; cleared first, an absent record reads as one without
  // codes instead of old data.
  m = TSMOB{};
  MOBS::DAWAJMOB(n, m);
  return n;
}

// The tags of one listing line, back to back.
void tags(const TSMOB& m) {
  if (KAVPN2::CZYCZAR(0, CZAR::WIDZI_CHARAKTER)) {
    if (m.MORALE < -15) {
      colour(8);
      TARVIK::PISZ("(ZŁY)"_w);
    } else if (m.MORALE <= 15) {
      colour(7);
      TARVIK::PISZ("(NEUTRALNY)");
    } else {
      colour(15);
      TARVIK::PISZ("(DOBRY)");
    }
  }
  struct Tag {
    Byte code;
    const std::string& text;
  };
  const Tag all[] = {{MOBCODE::NIEWIDZIALNY, "(NIEWIDZIALNY)"_w}, {MOBCODE::UKRYTY, "(UKRYTY)"_w},
                     {MOBCODE::PRZYZWANY, "(PRZYZWANY)"_w},     {MOBCODE::PODAZA, "(PODĄŻA)"_w},
                     {MOBCODE::CEL, "(CEL)"_w},                 {MOBCODE::TOWARZYSZ, "(TOWARZYSZ)"_w}};
  for (const Tag& t : all)
    if (PROFF2::CZY2(t.code, m)) TARVIK::PISZ(t.text);
}

// A guard on the square forgives the creatures it sees marked for resisting
// arrest, once the player is no longer a wanted criminal.
void forgive(Word n) {
  // Only the exact value -8000 is forgiven, and only at REPUT -114 or better; at -115 the grudge
  // stays.
  if (MOBY[n].NIECHEC == -8000 && G1.REPUT > -115) MOBY[n].NIECHEC = 0;
}

// The listing of one creature of the square.
void list_one(Word n, bool& guard_seen) {
  std::string file = kTexts, key = COMMON::SES(text_number(n));
  if (quest_slot(n) && MOBQ[n].ZMATRYCY == 0) {
    file = kQuestTexts;
    key = "*" + MOBQ[n].IMIE.str();
  }
  TextFile t(file);
  std::string line;
  bool found = false;
  while (!found && t.next(line)) found = line == key;
  if (!found) return;  // no text record: not listed, not here for the game
  bool have = t.next(line);
  while (have && skipped_by_listing(line)) have = t.next(line);
  // Fields 1..8; the eighth is the line shown on the square.
  std::string opislok;
  // line already holds field 1, hence the start at 2. A record cut short by the end of the file
  // leaves opislok empty.
  for (int field = 2; have && field <= 8; ++field) {
    if (field == 2) KAVPN2::MOBKOL();
    have = t.next(line);
    if (field == 8 && have) opislok = line;
  }

  TSMOB m;
  static_record(n, m);
  // Entered before the sight test: an unseen creature is here all the same, and MOB_KONTAKTOWNY
  // tests sight itself when asked.
  MOBS::ADDMOBLOK(MOBLOK, n, m);
  if (PROFF2::CZY2(MOBCODE::STRAZNIK, m)) guard_seen = true;
  // guard_seen belongs to the whole pass of CHECKMOB, so the guard and the creatures listed after
  // him are forgiven, those before him are not.
  if (guard_seen) forgive(n);

  if (!creatures::player_sees(m, creatures::Wykrycie::UKRYTY)) {
    KAVPN2::MOBKOL();
  } else {
    // A drunk player sees double, and worse; however drunk a save says he
    // is, a line is not seen more than fifty times.
    constexpr LongInt kMostTimes = 50;
    // LICZP 0..999 gives one line, 2500 gives 3, and from 49000 on the limit holds.
    const LongInt times = std::min<LongInt>(G1.LICZP / 1000 + 1, kMostTimes);
    for (LongInt i = 0; i < times; ++i) {
      colour(15);
      tags(m);
      KAVPN2::MOBKOL();
      TARVIK::PISZLN(opislok);
      if (BOOLE[FLAG::DEV_NUMERY_MOBOW])
        TARVIK::PISZLN("Nr:" + COMMON::SES(n) + " L:" + COMMON::SES(MOBY[n].LEVELM));
    }
  }
  KAVPN2::NORM();
}

std::string equipment_text(std::string s) {
  // A list text already ends with its ";": one more would be an empty entry.
  if (s.empty() || s.back() != ';') s += ';';
  return s;
}

void show_list(const std::string& text) {
  TOBJLIST l;
  COMMON::CIAGTOTOBJLIST(text, l);
  if (l.LAST > 0) KAVPN2::UZBROJENIE(l);
}

// Look-at of creature n from its text record; false when the record is not
// in its file.
bool show(Word n) {
  const Word k = text_number(n);
  // k is still a slot number only when the slot has no template, so this picks the quest file for
  // named creatures alone.
  const bool from_quest_file = quest_slot(k);
  const std::string quest_name = from_quest_file ? creatures::folded(MOBQ[n].IMIE.str()) : std::string();
  TextFile t(from_quest_file ? kQuestTexts : kTexts);
  std::string line;
  bool found = false;
  while (!found && t.next(line)) {
    // Either key will do: the number, or in the quest file the name after the line's first
    // character, with both sides folded.
    if (COMMON::CZYLICZB(line) && COMMON::LICZB(line) == k) found = true;
    else if (from_quest_file && !line.empty() && creatures::folded(line.substr(1)) == quest_name) found = true;
  }
  if (!found) return false;

  bool have = t.next(line);
  while (have && skipped_by_look(line)) have = t.next(line);
  if (!have) return false;
  PM = COMMON::ZDUZEJ(line);
  std::string nazwab, nasobie;
  for (int field = 2; have && field <= 8; ++field) {
    have = t.next(line);
    if (!have) break;
    if (field == 4) nazwab = line;
    if (field == 6) nasobie = line;
  }
  TARVIK::PISZLN("Patrzysz uważnie na "_w + nazwab);
  // The description follows field 8 and ends with the first empty line, which is printed too.
  while (have && t.next(line)) {
    TARVIK::PISZLN(line);
    if (line.empty()) break;
  }

  TSMOB m;
  static_record(n, m);
  TARVIK::PISZ(PM.str());
  TARVIK::PISZLN(creatures::health_phrase(n, m));

  // COMA1 is shown as a one-item list of its own, before the list from field 6.
  const LongInt weapon = MOBY[n].COMA1;
  if (nasobie != "0;" || weapon > 0) {
    TARVIK::PISZLN("  " + PM.str() + " posiada:");
    show_list(COMMON::SES(weapon) + ";");
    show_list(equipment_text(nasobie));
  }
  KAVPN2::NORM();
  return true;
}

}  // namespace

namespace creatures {

// A creature that is not hidden needs no detection, so in mode UKRYTY no roll is spent on it. In
// the other modes detection is tried whether it hides or not.
bool player_sees(const TSMOB& m, Wykrycie w) {
  const bool invisible = PROFF2::CZY2(MOBCODE::NIEWIDZIALNY, m);
  const bool hidden = PROFF2::CZY2(MOBCODE::UKRYTY, m);
  // The roll is made only where the rules make it: it may raise the skill.
  const bool detects = (w != Wykrycie::UKRYTY || hidden) && detects_hidden(w);
  return PROFF2::CZYWIDZ(KAVPN2::CZYCZAR(0, CZAR::WIDZI_NIEWIDZIALNYCH), detects, invisible, hidden);
}

// The mirror of player_sees, without a skill roll: the creature's own codes answer, and sneaking
// counts the same as the hiding effect.
bool sees_player(const TSMOB& m) {
  const bool hidden = BOOLE[FLAG::SKRADANIE] || KAVPN2::CZYCZAR(0, CZAR::UKRYTY);
  return PROFF2::CZYWIDZ(PROFF2::CZY2(MOBCODE::WIDZI_NIEWIDZIALNYCH, m),
                         PROFF2::CZY2(MOBCODE::WIDZI_UKRYTYCH, m), KAVPN2::CZYCZAR(0, CZAR::NIEWIDZIALNY),
                         hidden);
}

std::string name_of(Word n) {
  std::string s;
  KAVPN2::DAWAJTXT(COMMON::SES(text_number(n)), 1, 2, s);
  return s;
}

std::string folded(const std::string& s) { return COMMON::DOWNCASE(COMMON::OBETNIJ(s), G1.TRYB); }

std::string health_phrase(Word n, const TSMOB& m) {
  const Extended max = MOBS::DAJHAPMOBA_MAX(n);
  // A creature of level 0 has no health to tell.
  if (!(max > 0)) return {};
  const Extended hp = MOBS::DAJHAPMOBA(n);
  Byte plec = PROFF2::GET_PLEC(m);
  const std::string e = COMMON::GET_KONC_PRZYM(plec);
  if (PROFF2::CZY2(MOBCODE::POJAZD, m)) {
    // Fifths, truncated: 37 of 50 gives 3.7, so case 3. Anything below two fifths counts as nearly
    // destroyed.
    switch (static_cast<long long>(std::trunc(hp * 5 / max))) {
      case 0: case 1: return " jest prawie zniszczon"_w + e + "!!";
      case 2: return " jest mocno zdewastown"_w + e + "!!";
      case 3: return " ma sporo wgnieceń i pęknięć."_w;
      case 4: return " jest nieco uszkodzon"_w + e + "!!";
      case 5: return " jest w znakomitym stanie!"_w;
      default: return {};
    }
  }
  // Tenths, truncated: 37 of 50 gives 7.4, so case 7. Case 10 needs at least full health, and 11
  // tenths or more gives no text.
  switch (static_cast<long long>(std::trunc(hp * 10 / max))) {
    case 0: case 1: return " jest umierając"_w + e + "!!";
    case 2: return " chyba niedługo zejdzie z tego świata."_w;
    case 3: return " jest ciężko i głęboko poranion"_w + e + ".";
    case 4: return " ma mnóstwo małych ran."_w;
    case 5: return " ma sporo małych ran na ciele."_w;
    case 6: return " ma parę ran tu i ówdzie."_w;
    case 7: return " jest trochę podziaban"_w + e + ". ";
    case 8: return " jest lekko podrapan"_w + e + ".";
    case 9: return " jest zadraśnięt"_w + e + ".";
    case 10: return " jest w znakomitej kondycji!"_w;
    default: return {};
  }
}

}  // namespace creatures

namespace PROFF2 {

// Each concealment needs its own answer: against a target both invisible and hidden, WN alone is
// not enough.
bool CZYWIDZ(bool WN, bool WU, bool N, bool U) { return (!N || WN) && (!U || WU); }

}  // namespace PROFF2

namespace MOBS {

void CHECKMOB() {
  colour(4);
  bool guard_seen = false;
  const Word last = MOBYWK.LAST > TKRAINAMOBY::MAX + 1 ? static_cast<Word>(TKRAINAMOBY::MAX + 1) : MOBYWK.LAST;
  for (Word i = 1; i < last; ++i) {
    const Word n = MOBYWK.MOBY[i];
    if (here(n)) list_one(n, guard_seen);
  }
  KAVPN2::NORM();
}

// The lowest number that matches, is seen and has a text record is shown; a match failing either
// test lets the search go on.
bool SPMOB(const std::string& typed) {
  const std::string s = COMMON::OBETNIJ(typed);
  for (Word n = 1; n <= MOBY_MAX; ++n) {
    if (!here(n)) continue;
    bool match = false;
    KAVPN2::DETECTCIAG(s, creatures::folded(creatures::name_of(n)), match);
    if (!match) continue;
    TSMOB m;
    static_record(n, m);
    if (!creatures::player_sees(m, creatures::Wykrycie::UKRYTY)) continue;
    if (show(n)) return true;
  }
  return false;
}

// A number before a dot picks among equals: "2.wilk" asks for the second seen match of "wilk". A
// search that succeeds sets nr and the folded name; one that fails leaves nr 0 and name untouched.
bool SPRMOB(const std::string& typed, std::string& name, Word& nr, bool compareonly) {
  std::string wanted = typed;
  Byte k = 1;
  const std::size_t dot = typed.find('.');
  if (!typed.empty() && typed[0] >= '1' && typed[0] <= '9' && dot != std::string::npos) {
    k = static_cast<Byte>(COMMON::LICZB(typed.substr(0, dot)));
    wanted = typed.substr(dot + 1);
  }
  const std::string s = COMMON::OBETNIJ(wanted);
  nr = 0;
  // Only compares texts: name is folded in place, nr stays 0 and nobody on the square is looked
  // at.
  if (compareonly) {
    name = creatures::folded(name);
    return name.find(s) != std::string::npos;
  }
  const std::string typed_folded = creatures::folded(s);
  for (Word n = 1; n <= MOBY_MAX && nr == 0 && k > 0; ++n) {
    if (!here(n)) continue;
    // A quest creature's own name, compared on a copy: the slot keeps it as stored.
    const std::string candidate =
        creatures::folded(quest_slot(n) ? MOBQ[n].IMIE.str() : creatures::name_of(n));
    bool match = false;
    KAVPN2::DETECTCIAG(typed_folded, candidate, match);
    if (!match) continue;
    TSMOB m;
    static_record(n, m);
    if (!creatures::player_sees(m, creatures::Wykrycie::KAZDY)) continue;
    // Reached only for seen creatures, so an unseen one does not shift the numbering the player
    // goes by.
    if (--k == 0) {
      nr = n;
      name = candidate;
    }
  }
  if (nr == 0) {
    TARVIK::PISZLN("Nie ma tu nikogo takiego.");
    return false;
  }
  return true;
}

void SCTXT(Word dist, const TLOKWSP& loc) {
  const std::string* const phrases[] = {&"jest tuż-tuż."_w, &"jest nieopodal."_w, &"jest daleko."_w,
                                        &"jest kawał drogi stąd."_w, &"daje się dostrzec z daleka."_w};
  for (Word n = 1; n <= MOBY_MAX; ++n) {
    if (!G1.BOOLE_MOBY[n] || !(MOBY[n].LOKACMOB == loc)) continue;
    TSMOB m;
    static_record(n, m);
    if (!creatures::player_sees(m, creatures::Wykrycie::KAZDY)) continue;
    const bool invisible = PROFF2::CZY2(MOBCODE::NIEWIDZIALNY, m);
    std::string s = " ";
    if (invisible) s += "{k:15}N";
    if (PROFF2::CZY2(MOBCODE::UKRYTY, m)) s += "{k:15}U";
    s += "  {k:12}" + COMMON::ZDUZEJ(creatures::name_of(n)) + "{k:7} ";
    // dist picks the phrase, 1 the nearest and 5 the farthest; outside that range, or for an
    // invisible creature, the line has none.
    if (!invisible && dist >= 1 && dist <= 5) s += *phrases[dist - 1];
    if (s.size() > 100) s.resize(100);
    TARVIK::PISZLN2(s);
  }
}

bool MOB_KONTAKTOWNY(LongInt n) {
  if (!in_registry(n) || !G1.BOOLE_MOBY[n]) return false;
  // The record held in the list is used, so no lookup is needed, and a creature not in MOBLOK is
  // out of reach even on the player's square.
  for (const TMOBWLOK_SLOT& s : MOBLOK.MOBYTS)
    if (s.NUMER == n) return creatures::player_sees(s.TM, creatures::Wykrycie::KAZDY);
  return false;
}

}  // namespace MOBS
