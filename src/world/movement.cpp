/*
 * Moves the player one step at a time and looks along the four level directions. IDZIEM runs the
 * checks that can stop a step (door, climb, movement points, unusable area), then changes G1.LOKAC
 * and lets LOKACJA describe the new square before the cost is taken and followers and quests are
 * dealt with. The checks read LOKFLAGS and OBIEKTY as the last description left them, so they have
 * to run before LOKACJA replaces both. SCAN uses the same step function but leaves the player
 * where he is.
 */
#include "world/movement.h"

#include <cstdint>
#include <string>
#include <vector>

#include "character/effects.h"
#include "character/skills.h"
#include "codec/cp1250.h"
#include "creatures/arealist.h"
#include "creatures/movement.h"
#include "creatures/questslots.h"
#include "creatures/registry.h"
#include "creatures/seeing.h"
#include "items/itemlist.h"
#include "platform/terminal.h"
#include "scripts/blocks.h"
#include "scripts/bureau.h"
#include "state/arealist.h"
#include "state/creatures.h"
#include "state/flags.h"
#include "state/location_state.h"
#include "state/objects_state.h"
#include "state/player.h"
#include "state/seams.h"
#include "text/codepage.h"
#include "text/keyed.h"
#include "text/random.h"
#include "text/strings.h"
#include "text/writers.h"
#include "world/area_file.h"
#include "world/doors.h"
#include "world/exits.h"
#include "world/hooks.h"
#include "world/location.h"

namespace {

constexpr int kMaxDrzwi = 500;
constexpr Word kPaczka = 1136;      // the courier's parcel
constexpr Extended kWspinaczka = 15.0L;

void color(int c) { platform::term::set_color(c); }

// A closed door in direction d stops the step with the door's text.
bool closed_door(char d) {
  // Two things must agree: a marker such as "{e:d}" in the flags line and a door object in that
  // direction. A door number outside 1..500 never blocks the step.
  if (LOKFLAGS.str().find(std::string("{") + d + ":d}") == std::string::npos) return false;
  const TOBIEKT* door = world::doors::towards(d);
  if (!door) return false;
  const LongInt nr = door->PARAM[3];
  if (nr < 1 || nr > kMaxDrzwi || !G1.BOOLE_DRZWI[nr]) return false;
  if (auto texts = world::doors::read_record(door->PARAM[4])) TARVIK::PISZLN(texts->TXTCLOSED.str());
  return true;
}

bool climbing(char d) {
  const std::string f = LOKFLAGS.str();
  // Indexes 4 and 5 are the up and down exits of the flags line; a '^' there is an exit that has
  // to be climbed.
  return (d == 'u' && f.size() >= 5 && f[4] == '^') || (d == 'd' && f.size() >= 6 && f[5] == '^');
}

void lose_hp(Extended share, LongWord random_range) {
  const Extended hps = static_cast<Extended>(G1.HPS);
  G1.HP = static_cast<Real>(static_cast<Extended>(G1.HP) - share * hps -
                            0.01L * static_cast<Extended>(Random(random_range)) * hps);
}

// A climb that fails upward keeps the player below: false. One that fails
// downward lets him fall the rest of the way: the step goes on.
bool climb(char d) {
  if (!PROFF2::CZYMASZUMI("wspinaczka")) {
    TARVIK::PISZLN("Nie umiesz się wspinać."_w);
    return false;
  }
  if (world::hooks::umi("wspinaczka")) return true;
  const Extended hp = static_cast<Extended>(G1.HP), hps = static_cast<Extended>(G1.HPS);
  if (d == 'u') {
    TARVIK::PISZLN("Próbujesz się wspiąć, ale po paru próbach zsuwasz się z powrotem kalecząc dłonie."_w);
    // The threshold exceeds the largest loss, 4 percent against 5 here and 9 against 10 below, so
    // a failed climb alone does not bring HP to zero. A player at or under it loses nothing.
    if (hp > 0.05L * hps) lose_hp(0.02L, 3);
    return false;
  }
  TARVIK::PISZLN("Próbujesz się pomału opuścić, ale niechcący gubisz chwyt i zsuwasz się kalecząc dłonie."_w);
  if (hp > 0.1L * hps) lose_hp(0.06L, 4);
  return true;
}

void enter_area(const std::string& section) {
  TARVIK::SETRANGE();
  seams::music(section);
}

bool follower(Word n, const TLOKWSP& at) {
  if (n < 1 || n > MOBY_MAX || !G1.BOOLE_MOBY[n] || !(MOBY[n].LOKACMOB == at)) return false;
  return PROFF2::CZY(MOBCODE::TOWARZYSZ, n) || PROFF2::CZY(MOBCODE::PRZYZWANY, n) ||
         PROFF2::CZY(MOBCODE::PODAZA, n);
}

void keyed(const char* key) {
  color(15);
  KAVPN2::OPISTN(key, 1);
  color(7);
}

// Escorting a traveller (kinds 3 and 4): the end of the job is announced
// once, on the first step after it came.
void escort(const std::string& action, const char* done, const char* failed) {
  TQUESTBT& q = G1.QUESTBT;
  if (!BOOLE[FLAG::OGLOSZONE] && q.ILECZASU > 0 && KAVPN2::QUESTCOMPLETE()) {
    world::hooks::zrob(action);
    keyed(done);
    q.ILECZASU = 0;
    // Also keeps the next test from announcing a failure, since ILECZASU has just become 0.
    BOOLE[FLAG::OGLOSZONE] = 1;
  }
  if (!BOOLE[FLAG::OGLOSZONE] && q.ILECZASU == 0 && !BOOLE[FLAG::PACZKA]) {
    world::hooks::zrob(action);
    keyed(failed);
    BOOLE[FLAG::OGLOSZONE] = 1;
  }
}

// Meeting the courier (kind 5): he takes the parcel, in time or late, and
// leaves.
void courier() {
  TQUESTBT& q = G1.QUESTBT;
  if (BOOLE[FLAG::OGLOSZONE]) return;
  const Word n = MOBS::DAJNUMERMOBQ("bt:p5");
  if (n < 1 || n > MOBY_MAX || !(MOBY[n].LOKACMOB == G1.LOKAC)) return;
  const bool in_time = q.ILECZASU > 0;
  // A late meeting with PACZKA set changes nothing. Otherwise PACZKA records at the end whether
  // the meeting was in time.
  if (!in_time && BOOLE[FLAG::PACZKA]) return;
  keyed(in_time ? "konkur1" : "konkur2");
  MOBS::SUNMOBA2(n, '0');
  MOBS::KILLMOBQ("bt:p5");
  q.ILECZASU = 0;
  KAVPN2::TRACISZPRZEDMIOT(kPaczka, 1, G1.PRZYSOBIE);
  BOOLE[FLAG::PACZKA] = in_time ? 1 : 0;
  BOOLE[FLAG::OGLOSZONE] = 1;
}

}  // namespace

namespace world {

std::vector<Word> followers(const TLOKWSP& at) {
  std::vector<Word> r;
  for (Word i = 1; i < MOBYWK.LAST && i <= TKRAINAMOBY::MAX; ++i)
    if (follower(MOBYWK.MOBY[i], at)) r.push_back(MOBYWK.MOBY[i]);
  return r;
}

void bring_follower(Word n) {
  MOBY[n].LOKACMOB = G1.LOKAC;
  std::string name;
  KAVPN2::DAWAJTXT(COMMON::SES(n), 1, 2, name);
  color(5);
  // Each arrival is a line of its own: the next one, or the prompt, does
  // not run into it.
  TARVIK::PISZLN(COMMON::ZDUZEJ(name) + " pojawia się obok."_w);
  color(7);
}

TLOKWSP step(const TLOKWSP& loc, char kierunek) {
  TLOKWSP l = loc;
  switch (kierunek) {
    case 'e': l.X = static_cast<Word>(l.X + 1); break;
    case 'w': l.X = static_cast<Word>(l.X - 1); break;
    case 'n': l.Y = static_cast<Word>(l.Y - 1); break;
    case 's': l.Y = static_cast<Word>(l.Y + 1); break;
    case 'u': l.Z = static_cast<Word>(l.Z + 1); break;
    case 'd': l.Z = static_cast<Word>(l.Z - 1); break;
    default: break;
  }
  return l;
}

}  // namespace world

namespace MAIN {

Extended WSP_PORUSZANIA() {
  // A capacity or a constitution brought to nothing by modifiers counts as
  // the least there is, so the cost stays a number.
  const Extended capacity = G1.UDZWIGS >= 1 ? static_cast<Extended>(G1.UDZWIGS) : 1.0L;
  const Extended constitution = G1.KONDYCJA >= 1 ? static_cast<Extended>(G1.KONDYCJA) : 1.0L;
  const Extended r = static_cast<Extended>(G1.UDZWIG) / capacity;
  const std::int64_t t = G1.TERMOD;
  // With half the capacity carried, constitution 25 and TERMOD 0 the cost is 4.537 + 0.1 = 4.637;
  // at full load it is 19.637. The load term is divided by constitution, the TERMOD part is not.
  Extended cost = (21.0L * r * r - 1.5L * r + 0.037L) * 25.0L / constitution + 0.3L * static_cast<Extended>(t) +
                  0.03L * static_cast<Extended>(t * t) + 0.1L;
  if (KAVPN2::CZYCZAR(0, CZAR::LEKKI_KROK)) cost /= 3.0L;
  return cost;
}

bool IDZIEM(char d) {
  if (closed_door(d)) return false;
  const bool up_or_down_climb = climbing(d);
  Extended cost = WSP_PORUSZANIA();
  if (up_or_down_climb) {
    // The surcharge raises the points needed to start: at a cost of 4.637, MV must exceed 19.637.
    cost += kWspinaczka;
    if (!climb(d)) return true;
  }
  if (static_cast<Extended>(G1.MV) - cost <= 0.0L) {
    color(7);
    KAVPN2::OPISTN("nomv", 1);
    return true;
  }

  const TLOKWSP old = G1.LOKAC;
  const TOBIEKTY objects = OBIEKTY;  // the square left; the description replaces them
  // An exit into an area whose file cannot be read is refused before the
  // step: the player stays where he is.
  for (const auto& o : objects.OBI) {
    if (!o || o->TYP != OBIEKT::WYJSCIE || o->PARAM[1] != static_cast<unsigned char>(d)) continue;
    if (!world::area_usable(o->NAZWA.str() + ".are")) return true;
  }
  G1.LOKAC = world::step(G1.LOKAC, d);
  // The coordinates carry on into the new area: leaving east from X = 9 enters the other file at X
  // = 10.
  for (const auto& o : objects.OBI) {
    if (!o || o->TYP != OBIEKT::WYJSCIE || o->PARAM[1] != static_cast<unsigned char>(d)) continue;
    G1.PLIKAREA = o->NAZWA.str() + ".are";
    enter_area("[" + G1.PLIKAREA.str() + "]");
  }
  bool teleported = false;
  for (const auto& o : objects.OBI) {
    if (!o || o->TYP != OBIEKT::TELEPORT || o->NAZWA.empty() || o->NAZWA.view()[0] != d) continue;
    // Replaces the result of the step, so this loop runs after the move. The area file stays as
    // the exit loop left it.
    G1.LOKAC = TLOKWSP{static_cast<Word>(o->PARAM[1]), static_cast<Word>(o->PARAM[2]),
                       static_cast<Word>(o->PARAM[3])};
    enter_area("[" + G1.PLIKAREA.str() + "]");
    teleported = true;
  }

  LOKACJA();
  // Worked out again after LOKACJA, so that changes the new square made to load, constitution or
  // TERMOD count in what is paid.
  G1.MV = static_cast<Real>(static_cast<Extended>(G1.MV) - WSP_PORUSZANIA());

  if (teleported) {
    // Those brought along now stand on G1.LOKAC, so unless that equals old, the search below does
    // not find them and move them a second time.
    for (Word n : world::followers(old)) world::bring_follower(n);
  }
  // POD_WODA now describes the square just entered: a step into water leaves the followers behind,
  // unless a teleport has already brought them.
  if (!BOOLE[FLAG::POD_WODA])
    for (Word n : world::followers(old)) MOBS::SUNMOBA2(n, d);

  switch (G1.QUESTBT.RQ) {
    case 3: escort("~zrob.F.bt:p1;20", "konpodr", "konpodr_fail"); break;
    case 4: escort("~zrob.F.bt:p4;20", "konpodr2", "konpodr2_fail"); break;
    case 5: courier(); break;
    default: break;
  }
  return true;
}

void SCAN() {
  Word range = 4;
  if (world::hooks::umi("sokoli wzrok")) range = 5;
  if (KAVPN2::SPRWID() == 3) {
    TARVIK::PISZLN("Jest zupełnie ciemno, więc niczego dookoła nie widzisz."_w);
    return;
  }
  if (BOOLE[FLAG::BEZ_ROZGLADANIA]) {
    TARVIK::PISZLN("Nie potrafisz niczego dostrzec dookoła."_w);
    return;
  }
  struct Look {
    char letter;
    Byte exit;
    const std::string& text;
  };
  const Look looks[] = {{'e', 1, "Patrzysz na wschód."_w},
                        {'w', 2, "Patrzysz na zachód."_w},
                        {'n', 3, "Patrzysz na północ."_w},
                        {'s', 4, "Patrzysz na południe."_w}};
  const std::string plik = G1.PLIKAREA.str();
  TWYJSCIAB here;
  KAVPN2::SPRWYJ(0, G1.LOKAC, plik, here);
  for (const Look& l : looks) {
    if (!here[l.exit]) continue;
    TARVIK::PISZLN(l.text);
    TLOKWSP at = G1.LOKAC;
    bool open = true;
    // A square is shown before its own exit is tested, so the first one without a way on is still
    // seen. If the exits are open at distances 1 and 2 and closed at 3, all three squares are
    // listed.
    for (Word dist = 1; dist <= range && open; ++dist) {
      // Follows bare coordinates; the area exits and teleports that IDZIEM obeys are not applied
      // here.
      at = world::step(at, l.letter);
      MOBS::SCTXT(dist, at);
      TWYJSCIAB next;
      KAVPN2::SPRWYJ(0, at, plik, next);
      open = next[l.exit];
    }
  }
}

}  // namespace MAIN
