/*
 * Finds the block of a square in the current area file, prints it and carries out the objects,
 * scripts and modifiers it contains. OPISD picks the block and walks through its lines, helpers
 * handle the flags, name and exits, and LOKACJA then adds what else is present. Results travel
 * through shared globals such as LOKFLAGS, BOOLE, the colours, OBIEKTY and LOKMODYF. The flags
 * line has to come before the name and exits, because it decides the colours and whether they are
 * shown.
 */
#include "world/location.h"

#include <string>

#include "character/effects.h"
#include "character/modifiers.h"
#include "codec/cp1250.h"
#include "creatures/arealist.h"
#include "creatures/seeing.h"
#include "platform/terminal.h"
#include "scripts/blocks.h"
#include "state/flags.h"
#include "state/location_state.h"
#include "state/modes.h"
#include "state/objects_state.h"
#include "state/player.h"
#include "state/world.h"
#include "text/keyed.h"
#include "text/random.h"
#include "text/screen.h"
#include "text/strings.h"
#include "text/writers.h"
#include "world/area_file.h"
#include "world/coords.h"
#include "world/exits.h"
#include "world/ground.h"
#include "world/hooks.h"
#include "world/objects.h"

namespace {

constexpr int kBooleMax = 3000;

// Letter flags that are set when present and cleared when absent.
struct LetterFlag {
  char letter;
  int flag;
};
constexpr LetterFlag kLetterFlags[] = {
    {'j', FLAG::JASNO},        {'k', FLAG::BEZ_KOLOROW_KRAINY}, {'J', FLAG::REGENERACJA}, {'w', FLAG::ZRODLO},
    {'b', FLAG::BANK},         {'i', FLAG::BEZ_IDENTYFIKACJI},  {'o', FLAG::OGNISKO},     {'p', FLAG::TRWALE},
    {'S', FLAG::PLYWA},        {'W', FLAG::POD_WODA}};

bool begins(const std::string& s, std::string_view p) { return s.compare(0, p.size(), p) == 0; }

// A flag written in the flags line counts only where its first occurrence
// lies past the six exit characters, so an exit letter hides the flag.
bool has_flag(const std::string& flags, std::string_view f) {
  // In "ewnsud1" the text "d1" starts at index 5, on the down exit, so it sets no light level; in
  // "ewnsudd1" it starts at 6 and does.
  std::size_t at = flags.find(f);
  return at != std::string::npos && at >= 6;
}

void set_flag(int n, bool on) { BOOLE[n] = on ? 1 : 0; }

// A line shorter than six characters has no exit in the missing directions. Any character but '0'
// opens one, and that includes the '^' of a climb.
bool exit_char(const std::string& flags, std::size_t i) { return i < flags.size() && flags[i] != '0'; }

// The flags line: exits, letter flags, light and colours. True when the
// square is dark (the rest of the block is then not shown).
bool flags_line(const std::string& line) {
  LOKFLAGS = line;
  const std::string fl = LOKFLAGS.str();
  CZYE = exit_char(fl, 0);
  CZYWE = exit_char(fl, 1);
  CZYN = exit_char(fl, 2);
  CZYS = exit_char(fl, 3);
  CZYU = exit_char(fl, 4);
  CZYD = exit_char(fl, 5);

  // 'R' counts at any position, unlike the letters that go through has_flag.
  set_flag(FLAG::BEZ_ROZGLADANIA, fl.find('R') != std::string::npos);
  for (const LetterFlag& l : kLetterFlags) set_flag(l.flag, has_flag(fl, std::string_view(&l.letter, 1)));
  // NIEBO and the light level keep their earlier value when the line names none. If it names
  // several, the last matching test wins: "l" over "L", "d3" over "d1".
  if (has_flag(fl, "L")) set_flag(FLAG::NIEBO, false);
  if (has_flag(fl, "l")) set_flag(FLAG::NIEBO, true);
  if (has_flag(fl, "d1")) *POZIOM_SWIATLA = 1;
  if (has_flag(fl, "d2")) *POZIOM_SWIATLA = 2;
  if (has_flag(fl, "d3")) *POZIOM_SWIATLA = 3;
  if (OGNISKO == G1.LOKAC) set_flag(FLAG::OGNISKO, true);

  const Word vis = KAVPN2::SPRWID();
  if (vis == 1) {
    Byte n = 10, e = 13, t = 7;
    if (!BOOLE[FLAG::BEZ_KOLOROW_KRAINY]) {
      const std::string area = G1.PLIKAREA.str();
      if (area == "ogrj.are") n = 9, e = 11, t = 15;
      if (area == "pustynia.are") n = 6, e = 14, t = 7;
      if (area == "bagnams.are" || area == "bagnamse.are" || area == "bagnamsk.are") n = 6, e = 10, t = 2;
      if (area == "czerpust.are" && G1.LOKAC.Z > 19) n = 12, e = 4, t = 12;
      if (BOOLE[FLAG::POD_WODA]) n = 11, e = 11, t = 9;
    }
    KAVPN2::SETKOLOR(n, e, t);
  } else if (vis == 2) {
    KAVPN2::SETKOLOR(8, 8, 8);
  } else {
    platform::term::set_color(8);
    KAVPN2::OPISTN("ciemno", 1);
    return true;
  }
  return false;
}

void name_line(const std::string& line) {
  platform::term::set_color(KNAZWA);
  if (BOOLE[FLAG::WSPOLRZEDNE])
    TARVIK::PISZLN(line + " = " + COMMON::KONWTLOKWSPTOSTR(G1.LOKAC) + " w " + G1.PLIKAREA.str());
  else
    TARVIK::PISZLN(line);
}

// The exits as the player reads them: "{...}" a side exit, in colour 8 with
// the side exits option; "[...]" a hidden exit, shown in colour 3 only while
// hidden exits are shown.
void exits_line(const std::string& line) {
  platform::term::set_color(KWYJSCIA);
  bool printing = true, after_close = false;
  for (char ch : line) {
    // The reset waits for the character after ']', so the bracket itself still belongs to the
    // hidden part. With hidden exits off, "n[d]s" prints as "ns".
    if (after_close) {
      platform::term::set_color(KWYJSCIA);
      printing = true;
      after_close = false;
    }
    if (ch == '{' && BOOLE[FLAG::BOCZNE]) platform::term::set_color(8);
    if (ch == '[') {
      platform::term::set_color(3);
      if (!BOOLE[FLAG::UKRYTE]) printing = false;
    }
    if (printing) TARVIK::PISZ(std::string(1, ch));
    if (ch == '}') platform::term::set_color(KWYJSCIA);
    if (ch == ']') after_close = true;
  }
  TARVIK::PISZLN("");
}

// What the object registered last does when the block is read: a script
// runs, an armed trap goes off.
void object_read(Byte slot) {
  const std::optional<TOBIEKT>& o = OBIEKTY.OBI[slot];
  if (!o) return;
  if (o->TYP == OBIEKT::SKRYPT) {
    // Checked before the cast to Word, which would otherwise turn 65537 into script 1.
    if (o->PARAM[1] < 1 || o->PARAM[1] > 65535) {
      screen::writeln("Blad - zadanie nieistniejacego skryptu: " + COMMON::SES(o->PARAM[1]));
      return;
    }
    world::hooks::run_script(static_cast<Word>(o->PARAM[1]), "");
  } else if (o->TYP == OBIEKT::PULAPKA) {
    // Flag and label are copied out before the script runs, because a script that describes
    // another square empties the slot that o refers to.
    const LongInt flag = o->PARAM[3];
    if (flag < 1 || flag > kBooleMax) {
      screen::writeln("Blad: (OPD) pulapka z flaga spoza 1..3000: " + COMMON::SES(flag));
      return;
    }
    if (!BOOLE[flag]) return;
    const std::string label = COMMON::SES(o->PARAM[1]);
    const bool found = world::hooks::umi("wykrycie pułapek"_w);
    // With PARAM[1] = 7 the label is "7detect" or "7blow". Either way the flag is cleared
    // afterwards, so the trap stays quiet until something sets it again.
    world::hooks::run_script(4, label + (found ? "detect" : "blow"));
    BOOLE[flag] = 0;
  }
}

int nesting = 0;

struct Nest {
  Nest() { ++nesting; }
  ~Nest() { --nesting; }
};

}  // namespace

namespace KAVPN2 {

void SETKOLOR(Byte name, Byte exits, Byte text) {
  KNAZWA = name;
  KWYJSCIA = exits;
  KTEXT = text;
}

TLOKWSP OPISD(const TLOKWSP& loc) {
  BOOLE[FLAG::OPISANO] = 1;
  std::string key = COMMON::KONWTLOKWSPTOSTR(loc);
  // Tested before Nest is created, so a refused call leaves the count alone. With sixteen
  // descriptions open, the seventeenth returns loc without reading a block.
  if (nesting >= world::kMaxNesting) {
    screen::writeln("Blad: (OPD) za gleboko zagniezdzone opisy lokacji: " + key);
    NOEXIT = true;
    return loc;
  }
  Nest nest;
  CZYTMOD(false, G1.LOKMODYF);
  COMMON::CIAGTOTMODYF("+0h", G1.LOKMODYF);

  for (int gotos = 0;; ++gotos) {
    // One pass over the block of `key`; a "%goto" starts another.
    NEWGAD::CLEANOBIEKTS();
    LOKQ = false;
    NOEXIT = false;
    if (gotos > world::kMaxGoto) {
      screen::writeln("Blad: (OPD) zapetlone %goto przy lokacji: " + key);
      NOEXIT = true;
      return COMMON::KONWSTRTOTLOKWSP(key);
    }
    int counter = 0;
    // While this is set, the name, exits and description are not printed, but "~" and "%" lines
    // still take effect. A dark square sets it too.
    bool suppressed = LOKRELOADING;
    auto f = world::area_file(G1.PLIKAREA.str());
    const std::size_t size = f->size();
    SWQP = key;

    // The first block of the key whose condition lines all hold.
    std::size_t at = 0;
    // After a failed condition the search goes on from the line behind it. The remaining
    // conditions of that block are not evaluated, and LOKQ stays true even if the block finally
    // chosen has none.
    for (;;) {
      std::size_t p = f->find(SWQP.view(), at);
      if (p == world::AreaFile::npos || p + 1 >= size) {
        screen::writeln("Blad: (OPD) nie ma lokacji: " + key);
        NOEXIT = true;
        return COMMON::KONWSTRTOTLOKWSP(key);
      }
      at = p + 1;
      bool holds = true;
      while (at < size && begins(f->line(at), "!")) {
        LOKQ = true;
        holds = world::hooks::spr(f->line(at++));
        if (!holds) break;
      }
      if (holds) break;
    }

    bool next_pass = false;
    std::string line = at < size ? f->line(at++) : std::string();
    while (!line.empty()) {
      if (line[0] == '%') {
        // Has to be tested before the "%c" branch, which would match "%call" as well. There is no
        // return to the calling block: the description ends with the called one. The counter is
        // kept, so a call placed after the name goes on with the exits text.
        if (begins(line, "%call")) {
          // Go on with the block of the called key further down the file.
          const std::string called = line.size() > 6 ? line.substr(6, 80) : std::string();
          SWQP = called;
          std::size_t p = f->find(called, at);
          if (p == world::AreaFile::npos) {
            screen::writeln("Blad: (OPD) %call do lokacji, ktorej nie ma dalej w pliku: " + called);
            break;
          }
          at = p + 1;
          line = at < size ? f->line(at++) : std::string();
          continue;
        }
        // The next pass starts with empty object slots and counter 0, while modifiers already
        // applied stay in force until a "%c" line replaces them.
        if (begins(line, "%goto")) {
          key = line.size() > 6 ? line.substr(6, 20) : std::string();
          next_pass = true;
          break;
        }
        if (line.size() > 1 && line[1] == 'c') {
          // A later list replaces an earlier one of the same description,
          // so the earlier one is taken back first.
          CZYTMOD(false, G1.LOKMODYF);
          COMMON::CIAGTOTMODYF(line.substr(2), G1.LOKMODYF);
          CZYTMOD(true, G1.LOKMODYF);
        } else {
          // A refused door gives 0 and must not reach object_read, since LAST would not name a
          // newly registered object.
          const Byte slot = NEWGAD::ADDOBIEKT(line.size() > 2 ? line.substr(2, 50) : std::string());
          if (slot != 0) object_read(OBIEKTY.LAST);
        }
      } else if (line[0] == '~') {
        world::hooks::zrob(line);
      } else if (counter == 0) {
        if (flags_line(line)) suppressed = true;
        counter = 1;
      } else if (!suppressed) {
        if (counter == 1) {
          name_line(line);
        } else if (counter == 2) {
          exits_line(line);
        } else {
          platform::term::set_color(KTEXT);
          TARVIK::PISZLN2(line);
        }
        ++counter;
      }
      if (at >= size) break;
      line = f->line(at++);
    }
    if (!next_pass) return COMMON::KONWSTRTOTLOKWSP(key);
  }
}

}  // namespace KAVPN2

namespace MAIN {

void LOKACJA() {
  G1.LOKAC = KAVPN2::OPISD(G1.LOKAC);
  const Word vis = KAVPN2::SPRWID();
  if (BOOLE[FLAG::OGNISKO]) TARVIK::PISZLN("Buzuje się tutaj ognisko."_w);
  if (DAWAJLOKACJE) TARVIK::PISZLN(COMMON::KONWTLOKWSPTOSTR(G1.LOKAC));
  MOBS::CLEARMOBLOK(MOBLOK);
  MOBS::CHECKMOB();
  LOKOBJ.WSP = G1.LOKAC;
  if ((vis == 1 || vis == 2) && !LOKRELOADING) KAVPN2::SPROBJ();
  // One roll, true four times in nine, serves all three ailments, so a player with several shows
  // them together.
  if (Random(9) < 4) {
    if (KAVPN2::CZYCZAR(0, CZAR::KATAR)) TARVIK::PISZLN("Aaaaa... psik");
    if (KAVPN2::CZYCZAR(0, CZAR::SUCHOTY)) TARVIK::PISZLN("Ekhu, hark.. tfu.");
    if (KAVPN2::CZYCZAR(0, CZAR::KASZEL)) TARVIK::PISZLN("Ekhu, ekhem.. hrrr... hrrr...");
  }
}

}  // namespace MAIN
