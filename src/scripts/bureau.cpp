/*
 * Sets up, tests and removes one bureau job at a time, with its state in G1.QUESTBT: the kind RQ,
 * the target square LOKACQ, the item OBJSEEK and the time left ILECZASU. QUESTINIT clears the
 * former job through QUESTTERMINATE, has LOSUJKRAINE draw a target, builds the kind drawn and
 * prints the briefing. QUESTCOMPLETE and QUESTTERMINATE later find the job's creatures by the ids
 * "bt:p1" to "bt:p5", so kinds, ids and items must agree across these functions.
 */
#include "scripts/bureau.h"

#include "codec/cp1250.h"
#include "codec/pstr.h"
#include "creatures/questslots.h"
#include "items/itemlist.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/terminal.h"
#include "scripts/blocks.h"
#include "scripts/narration.h"
#include "state/creatures.h"
#include "state/flags.h"
#include "state/player.h"
#include "text/keyed.h"
#include "text/random.h"
#include "text/strings.h"
#include "text/writers.h"
#include "world/area_file.h"
#include "world/coords.h"
#include "world/ground.h"

namespace {

constexpr LongInt kLevelTwoCriminals = 50;

// The criminal count kept in the reserve of the job record, so that a job
// stays the job it was when the player gains levels.
constexpr long long kCriminalsByte = 1;

const char* const kList = "[qlok]";

// Entry 0 is a filler, so draws start from 1. The last name stands twice, which doubles its chance
// in a draw that covers both entries.
const std::string kTownTable[] = {"", "arena.are", "miasto.are", "szkola.are", "cmentarz.are", "gnomwio.are",
                                  "kopalnia.are", "ogrod.are", "dominion.are", "skulcity.are", "podzskul.are",
                                  "podzskul.are"};
// The four areas of the bureau in Hexen, two for each tier.
const std::string kHexenTable[] = {"", "arenax.are", "hexen.are", "gobliny.are", "kanion.are"};

void colour(int c) { platform::term::set_color(c); }

Word slot_of(const char* id) { return MOBS::DAJNUMERMOBQ(id); }

bool exists(const char* id) { return slot_of(id) > 0; }

// An absent creature stands nowhere: its slot number is tested before MOBY is indexed with it.
bool stands_on(const char* id, const TLOKWSP& at) {
  const Word n = slot_of(id);
  return n > 0 && MOBY[n].LOKACMOB == at;
}

LongInt carried(Word item) { return KAVPN2::ILEPRZEDM(item, G1.PRZYSOBIE); }

void take_carried(Word item) {
  if (carried(item) > 0) KAVPN2::TRACISZPRZEDMIOT(item, 1, G1.PRZYSOBIE);
}

// The square's name: the second line after its key line in the area file.
std::string square_name(const std::string& area, const TLOKWSP& loc) {
  std::shared_ptr<const world::AreaFile> f = world::area_file(area);
  const std::size_t at = f->find(COMMON::KONWTLOKWSPTOSTR(loc));
  // A key line that is missing, or has fewer than two lines after it, gives an empty name.
  return at == btf::Lines::npos || at + 2 >= f->size() ? std::string() : f->line(at + 2);
}

}  // namespace

namespace bureau {

Byte criminals() {
  const Byte n = G1.QUESTBT.DUMMYBAR[kCriminalsByte];
  // A job of a save that did not keep the count: as the level says.
  if (n == 1 || n == 2) return n;
  return G1.LEVEL > kLevelTwoCriminals ? 2 : 1;
}

}  // namespace bureau

namespace KAVPN2 {

// On false, loc, area and tier may already have been overwritten, so they mean something only
// after true.
bool LOSUJKRAINE(TLOKWSP& loc, std::string& area, Byte& tier) {
  if (G1.PLIKAREA == "miasto.are") {
    tier = G1.LEVEL > 20 ? 4 : G1.LEVEL > 16 ? 3 : G1.LEVEL > 7 ? 2 : 1;
    // First and last entry of kTownTable for each tier, both included; index 0 is unused. Level 17
    // gives tier 3, so the draw is 4 + RAND(8), entries 4 to 11.
    static const Word lo[] = {0, 1, 1, 4, 8}, hi[] = {0, 4, 7, 11, 11};
    area = kTownTable[lo[tier] + COMMON::RAND(static_cast<Word>(hi[tier] - lo[tier] + 1))];
  } else if (G1.PLIKAREA == "hexen.are") {
    tier = G1.LEVEL > 7 ? 2 : 1;
    // Tier 1 draws entry 1 or 2, tier 2 entry 3 or 4.
    area = kHexenTable[2 * tier - 1 + COMMON::RAND(2)];
  } else {
    return false;
  }
  const std::string file = "area/" + area;
  if (!platform::files::exists(platform::files::game_path(file))) {
    scripts::report(file, "plik nie istnieje; biuro nie ma stąd celu."_w);
    return false;
  }
  std::shared_ptr<const world::AreaFile> f = world::area_file(area);
  const std::size_t first = f->find(kList);
  // The second search needs a first hit: npos + 1 would wrap to 0 and search from the top. A lone
  // marker also leaves last at npos.
  const std::size_t last = first == btf::Lines::npos ? first : f->find(kList, first + 1);
  if (last == btf::Lines::npos) {
    scripts::report(file, "brak listy celów między dwoma wierszami \"[qlok]\"."_w);
    return false;
  }
  // Only the lines between the markers count: markers at 10 and 14 leave 3 lines, 11 to 13.
  const std::size_t count = last - first - 1;
  if (count == 0) return false;  // an empty list offers no job
  // The count is capped before the cast to Word; 65536 would otherwise become 0.
  const std::string& line = f->line(first + 1 + COMMON::RAND(static_cast<Word>(std::min<std::size_t>(count, 65535))));
  const std::string text = line.size() > 5 ? cut(line.substr(5), 26) : std::string();
  loc = COMMON::KONWSTRTOTLOKWSP(text);
  // The square must convert back to exactly the text it was read from, which catches text that the
  // conversion took for some other square.
  if (text.empty() || text.front() != '(' || text.back() != ')' || COMMON::KONWTLOKWSPTOSTR(loc) != text) {
    scripts::report(file, "cel \""_w + line + "\" nie jest polem (x,y,z)."_w);
    return false;
  }
  G1.QUESTBT.OBJSEEK = static_cast<Word>(bureau::HIDDEN_FIRST + COMMON::RAND(7));
  return true;
}

void QUESTINIT() {
  TQUESTBT& q = G1.QUESTBT;
  // Must come before the draw: the removal needs the old RQ, OBJSEEK and LOKACQ, and the draw
  // writes over the last two.
  QUESTTERMINATE();
  std::string area;
  Byte tier = 1;
  if (!LOSUJKRAINE(q.LOKACQ, area, tier)) {
    // The job before is gone; no other takes its place.
    q.RQ = 0;
    BOOLE[FLAG::ZADANIE] = 0;
    OPISTN("zadnext", 1);
    return;
  }
  platform::clock::delay(100);
  // Kinds 1 to 5; the switch below sets up kind 5 in its default branch.
  q.RQ = static_cast<Byte>(COMMON::RAND2R(5) + 1);
  // Cleared for each kind, so that a count from an earlier job cannot pass for this one's; only
  // kind 2 sets it again.
  q.DUMMYBAR[kCriminalsByte] = 0;
  BOOLE[FLAG::ZADANIE] = 1;
  BOOLE[FLAG::ZADANIE_DZIS] = 1;
  const std::string place = square_name(area, q.LOKACQ);
  std::string area_name;
  DAWAJTXT(area, 1, 3, area_name);
  colour(15);
  const std::string target = COMMON::KONWTLOKWSPTOSTR(q.LOKACQ);
  std::string opening, extra;
  int variants = 1;
  switch (q.RQ) {
    case 1: {
      q.OBJSEEK = static_cast<Word>(bureau::HIDDEN_FIRST + COMMON::RAND(7));
      // TRWALE is raised just for this EARTH call and then gets its former value back.
      const Byte kept = BOOLE[FLAG::TRWALE];
      BOOLE[FLAG::TRWALE] = 1;
      EARTH(q.OBJSEEK, 1, q.LOKACQ, false);
      BOOLE[FLAG::TRWALE] = kept;
      std::string item;
      DAWAJTXT(COMMON::SES(q.OBJSEEK), 1, 1, item);
      extra = "\"Masz znaleźć przedmiot o nazwie \"{k:12}"_w + item + "{k:15}.\"";
      opening = "\"Podobno ukryty został "_w;
      variants = 6;
      break;
    }
    case 2:
      // QUESTTERMINATE removes this creature only if RQ was 2, so one left behind under another RQ
      // is removed here.
      MOBS::KILLMOBQ("bt:p2");
      MOBS::INITMOBQ("bt:p2;przestępca;"_w + target + ";+1");
      // Level 50 gives one criminal, level 51 two. Stored now because completion and cancellation
      // must count the same number later.
      q.DUMMYBAR[kCriminalsByte] = G1.LEVEL > kLevelTwoCriminals ? 2 : 1;
      if (q.DUMMYBAR[kCriminalsByte] == 2) MOBS::INITMOBQ("bt:p3;przestępca;"_w + target + ";+1");
      opening = "\"Ukrywa się "_w;
      variants = 3;
      break;
    case 3:
      BOOLE[FLAG::PACZKA] = BOOLE[FLAG::OGLOSZONE] = 0;
      TARVIK::PISZLN("Podróżnik wchodzi do biura."_w);
      // The escorted traveller starts on the player's square and must reach the target; kind 4 is
      // the reverse, starting at the target and ending at a counter.
      MOBS::INITMOBQ("bt:p1;podróżnik;"_w + COMMON::KONWTLOKWSPTOSTR(G1.LOKAC) + ";7");
      opening = "\"Eskortuj go do miejsca zwanego "_w;
      variants = 3;
      break;
    case 4:
      BOOLE[FLAG::PACZKA] = BOOLE[FLAG::OGLOSZONE] = 0;
      MOBS::INITMOBQ("bt:p4;podróżnik;"_w + target + ";7");
      opening = "\"Znajdziesz go ";
      break;
    default:
      BOOLE[FLAG::PACZKA] = BOOLE[FLAG::OGLOSZONE] = 0;
      MOBS::KILLMOBQ("bt:p5");
      MOBS::INITMOBQ("bt:p5;kurier;" + target + ";12");
      DOSTAJESZPRZEDMIOT(bureau::PARCEL, 1, G1.PRZYSOBIE);
      opening = "\"Spotkasz go ";
      break;
  }
  TARVIK::PISZLN("Szef mówi:"_w);
  // Picks one of the variants of the kind's text: kind 3 uses "bt.wstep.rq3.1" to
  // "bt.wstep.rq3.3". Kinds 4 and 5 keep variants at 1 and so have a single text.
  OPISTN("bt.wstep.rq" + COMMON::SES(q.RQ) + "." + COMMON::SES(COMMON::RAND(static_cast<Word>(variants)) + 1), 1);
  if (!extra.empty()) TARVIK::PISZLN2(extra);
  TARVIK::PISZ2(opening + "{k:12}" + area_name + "{k:15}");
  // Above level 50 only the area is named, except for an escort, whose goal is the square itself.
  if (G1.LEVEL <= kLevelTwoCriminals || q.RQ == 3)
    TARVIK::PISZLN2(", w miejscu zwanym {k:12}" + place + "{k:15}.\"");
  else
    TARVIK::PISZLN2(", ale niestety nie wiemy gdzie dokładnie."_w);
  static const int extra_hours[] = {0, 0, 12, 30, 60};
  // Tier 1 gives 20 to 24 hours, tier 4 gives 80 to 84.
  const int hours = 20 + COMMON::RAND(5) + extra_hours[tier];
  TARVIK::PISZLN("Masz " + COMMON::SES(hours) + " godzin na wykonanie zadania.");
  // An hour is 180 units of ILECZASU; the longest job, 84 hours, makes 15120 and fits a Word.
  q.ILECZASU = static_cast<Word>(hours * 180);
  if (BOOLE[FLAG::DEV_ZADANIA]) TARVIK::PISZLN(target);
  colour(7);
}

bool QUESTCOMPLETE() {
  const TQUESTBT& q = G1.QUESTBT;
  switch (q.RQ) {
    case 1: {
      bool mam = false;
      CZYMASZCOS(false, false, q.OBJSEEK, mam);
      return mam;
    }
    case 2:
      // Both criminals must be gone and a signet carried for each; killing them without taking the
      // signets is not enough.
      if (bureau::criminals() == 2) return !exists("bt:p2") && !exists("bt:p3") && carried(bureau::SIGNET) >= 2;
      return !exists("bt:p2") && carried(bureau::SIGNET) >= 1;
    case 3: return stands_on("bt:p1", q.LOKACQ);
    case 4: return stands_on("bt:p4", bureau::COUNTER_1) || stands_on("bt:p4", bureau::COUNTER_2);
    // Getting rid of the parcel does not finish the job by itself: the PACZKA flag must be set
    // too, and it is cleared when the job is given.
    case 5: return !exists("bt:p5") && carried(bureau::PARCEL) == 0 && BOOLE[FLAG::PACZKA];
    default: return false;
  }
}

// Touches the time alone; the job's creatures and items stay until QUESTTERMINATE.
void QUESTSTOP() { G1.QUESTBT.ILECZASU = 0; }

// Works from RQ, which it does not reset: called again with the same RQ, it would take another
// signet or parcel if the player carries one.
void QUESTTERMINATE() {
  TQUESTBT& q = G1.QUESTBT;
  switch (q.RQ) {
    case 1:
      take_carried(q.OBJSEEK);
      if (ILEPRZEDM(q.OBJSEEK, G1.NASOBIE) > 0) TRACISZPRZEDMIOT(q.OBJSEEK, 1, G1.NASOBIE);
      // The item may still lie where it was hidden, so it is removed from the target square as
      // well; an all-zero square means that no target was set.
      if (!(q.LOKACQ == TLOKWSP{})) EARTH(q.OBJSEEK, 1, q.LOKACQ, true);
      break;
    case 2:
      take_carried(bureau::SIGNET);
      if (bureau::criminals() == 2) take_carried(bureau::SIGNET);
      MOBS::KILLMOBQ("bt:p2");
      MOBS::KILLMOBQ("bt:p3");
      break;
    case 3: MOBS::KILLMOBQ("bt:p1"); break;
    case 4: MOBS::KILLMOBQ("bt:p4"); break;
    case 5:
      // A parcel never delivered goes back to the bureau with its addressee.
      MOBS::KILLMOBQ("bt:p5");
      take_carried(bureau::PARCEL);
      break;
    default: break;
  }
  q.ILECZASU = 0;
  q.CZYDOSTANIESZ = false;
  BOOLE[FLAG::PACZKA] = BOOLE[FLAG::OGLOSZONE] = 0;
}

}  // namespace KAVPN2
