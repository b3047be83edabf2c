#include "world/exits.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "character/effects.h"
#include "codec/cp1250.h"
#include "platform/keys.h"
#include "state/flags.h"
#include "state/location_state.h"
#include "state/player.h"
#include "state/reset.h"
#include "text/screen.h"
#include "text/strings.h"
#include "world/area_file.h"
#include "world/coords.h"
#include "world/hooks.h"

namespace {

constexpr char kKierunki[] = "ewnsud";
constexpr Word kBitGracz = 1u << 15, kBitMoby = 1u << 14, kBitPoscig = 1u << 12;
constexpr Word kDrzwiMaska = 0x3FF;
constexpr int kMaxDrzwi = 500;
// The line table: key, flags line and at most this many "%" lines.
constexpr std::size_t kProcentLinie = 10;

bool begins(const std::string& s, std::string_view p) { return s.compare(0, p.size(), p) == 0; }

bool key_line(const std::string& s) { return !s.empty() && s.front() == '(' && s.back() == ')'; }

// The line table of one block. When the block has more "%" lines than the
// table holds, door lines go first so that no door is lost to the limit;
// the others follow in file order while room is left.
TSTRTAB line_table(const std::string& key, const std::string& flags, const std::vector<std::string>& procent) {
  TSTRTAB t;
  t[1] = key;
  t[2] = flags;
  std::vector<const std::string*> chosen;
  if (procent.size() <= kProcentLinie) {
    for (const auto& l : procent) chosen.push_back(&l);
  } else {
    for (const auto& l : procent)
      if (begins(l, "%;9;") && chosen.size() < kProcentLinie) chosen.push_back(&l);
    for (const auto& l : procent)
      if (!begins(l, "%;9;") && chosen.size() < kProcentLinie) chosen.push_back(&l);
  }
  for (std::size_t i = 0; i < chosen.size(); ++i) t[static_cast<long long>(i) + 3] = *chosen[i];
  return t;
}

// The "%" lines of a block from position `at` up to and including its
// first empty line; `at` ends past them.
std::vector<std::string> procent_lines(const world::AreaFile& f, std::size_t& at) {
  std::vector<std::string> r;
  while (at < f.size()) {
    const std::string& l = f.line(at++);
    if (l.empty()) break;
    if (l[0] == '%') r.push_back(l);
  }
  return r;
}

// Square -> its first entry in the cache, kept by load (the only writer of
// the cache's entries), so a question costs the same in an area of 1200
// squares as in a small one.
std::uint64_t square_key(const TLOKWSP& l) {
  return (static_cast<std::uint64_t>(l.X) << 32) | (static_cast<std::uint64_t>(l.Y) << 16) | l.Z;
}
std::unordered_map<std::uint64_t, Word> g_entry_of;
Word g_indexed = 0;  // the entries the index covers
const state::OnReset forget_index{[] {
  g_entry_of.clear();
  g_indexed = 0;
}};

// The first entry of the square, as a walk through the cache finds it.
const TLOK* entry_of(const TLOKWSP& loc) {
  if (AREA.LAST == g_indexed) {
    auto it = g_entry_of.find(square_key(loc));
    return it == g_entry_of.end() ? nullptr : &AREA.LOK[it->second];
  }
  // A cache emptied since it was built: walk what is left.
  for (Word k = 1; k <= AREA.LAST; ++k)
    if (AREA.LOK[k].WSP == loc) return &AREA.LOK[k];
  return nullptr;
}

void load(const std::string& plik) {
  AREA.LAST = 0;
  AREA.PLIK = plik;
  g_entry_of.clear();
  g_indexed = 0;
  auto f = world::area_file(plik);
  std::size_t at = 0;
  while (at < f->size()) {
    const std::string& key = f->line(at++);
    if (!key_line(key)) continue;
    if (at >= f->size()) break;  // a key line that ends the file has no block
    const std::string& next = f->line(at++);
    TLOK e;
    if (begins(next, "!")) {
      e.CZYQ = true;  // its exits are read from the file on each question
    } else {
      std::vector<std::string> procent = procent_lines(*f, at);
      e = KAVPN2::ANALIZUJ_LOKACJE(line_table(key, next, procent));
    }
    e.WSP = COMMON::KONWSTRTOTLOKWSP(key);
    if (AREA.LAST >= TAREA::MAX) {
      // The squares the cache holds keep their exits; the rest have none.
      screen::writeln("Blad: (LL) za duzo lokacji w area/" + plik + " (ponad " + COMMON::SES(TAREA::MAX) + ")");
      return;
    }
    AREA.LAST = static_cast<Word>(AREA.LAST + 1);
    AREA.LOK[AREA.LAST] = e;
    g_entry_of.emplace(square_key(e.WSP), AREA.LAST);
    g_indexed = AREA.LAST;
  }
}

// The exits of a conditional square, from the first of its blocks that one
// of its condition lines (or none) lets through. False when none does.
bool read_conditional(const std::string& plik, const TLOKWSP& loc, TWYJSCIAW& words) {
  auto f = world::area_file(plik);
  const std::string key = COMMON::KONWTLOKWSPTOSTR(loc);
  std::size_t from = 0;
  for (;;) {
    std::size_t p = f->find(key, from);
    if (p == world::AreaFile::npos) break;
    std::size_t at = p + 1;
    if (at >= f->size()) break;
    bool had = false, held = false;
    while (at < f->size() && begins(f->line(at), "!")) {
      had = true;
      if (!held) held = world::hooks::spr(f->line(at));
      ++at;
    }
    from = at;
    if (had && !held) continue;
    if (at >= f->size()) break;
    const std::string& flags = f->line(at++);
    std::vector<std::string> procent = procent_lines(*f, at);
    words = KAVPN2::ANALIZUJ_LOKACJE(line_table(key, flags, procent)).WYJSCIA;
    return true;
  }
  screen::writeln("(SPW) brak wyjść w lokacji w "_w + plik);
  screen::writeln("Sprawdzana lokacja: " + key);
  platform::keys::discard_key();
  return false;
}

}  // namespace

namespace COMMON {

Word SPAKUJTLOKWYJSCIE(const std::string& text, Byte d, LongInt door) {
  Word w = 0;
  if (!text.empty() && text[0] == '1') w = static_cast<Word>(kBitGracz | kBitMoby | kBitPoscig);
  if (door != 0) {
    if (door >= 1 && door <= kMaxDrzwi)
      w = static_cast<Word>(w | static_cast<Word>(door));
    else
      screen::writeln("Blad: numer drzwi spoza 1..500: " + SES(door));
  }
  if (d < 1 || d > 6) return w;
  const std::string c(1, kKierunki[d - 1]);
  if (text.find("{" + c + ":g:f}") != std::string::npos) w = static_cast<Word>(w & ~kBitGracz);
  if (text.find("{" + c + ":m:f}") != std::string::npos) w = static_cast<Word>(w & ~kBitMoby);
  if (text.find("{" + c + ":s:f}") != std::string::npos) w = static_cast<Word>(w & ~kBitPoscig);
  return w;
}

void ROZPAKUJTLOKWYJSCIE(Word w, Word& door, bool& player, bool& creatures, bool& hunters) {
  door = static_cast<Word>(w & kDrzwiMaska);
  player = (w & kBitGracz) != 0;
  creatures = (w & kBitMoby) != 0;
  hunters = (w & kBitPoscig) != 0;
}

}  // namespace COMMON

namespace KAVPN2 {

void LOADLOK() { load(G1.PLIKAREA.str()); }

TLOK ANALIZUJ_LOKACJE(const TSTRTAB& t) {
  TLOK r;
  const std::string flags = t[2].str();
  const std::string rest = flags.size() > 6 ? flags.substr(6, 40) : std::string();
  for (Byte d = 1; d <= 6; ++d) {
    const char c = kKierunki[d - 1];
    LongInt door = 0;
    if (flags.find(std::string("{") + c + ":d}") != std::string::npos) {
      const std::string prefix = std::string("%;9;") + c + ";";
      for (int k = 3; k <= 12; ++k) {
        if (!begins(t[k].str(), prefix)) continue;
        TSTRTAB f;
        COMMON::PORZNIJ(t[k].str(), ";", f);
        door = COMMON::LICZB(f[6]);  // the third number after the direction
        break;
      }
    }
    const char exit = flags.size() >= static_cast<std::size_t>(d) ? flags[d - 1] : '0';
    r.WYJSCIA[d] = COMMON::SPAKUJTLOKWYJSCIE(std::string(1, exit) + rest, d, door);
  }
  return r;
}

bool SPRWYJ(LongInt mode, const TLOKWSP& loc, const std::string& plik, TWYJSCIAB& exits) {
  exits.fill(false);
  if (AREA.PLIK.view() != PStr<12>(plik).view()) load(plik);
  const TLOK* e = entry_of(loc);
  if (!e) return false;
  TWYJSCIAW words = e->WYJSCIA;
  if (e->CZYQ && !read_conditional(plik, loc, words)) return false;
  for (Byte d = 1; d <= 6; ++d) {
    Word door = 0;
    bool player = false, creatures = false, hunters = false;
    COMMON::ROZPAKUJTLOKWYJSCIE(words[d], door, player, creatures, hunters);
    // A door outside the door table (never packed) keeps the exit shut.
    const bool door_open = door == 0 || (door <= kMaxDrzwi && !G1.BOOLE_DRZWI[door]);
    if (mode == 0) exits[d] = player && door_open;
    else if (mode > 0) exits[d] = creatures && door_open;
    else if (mode == -1) exits[d] = hunters;
  }
  return true;
}

Word SPRWID() {
  CZYDZIEN = G1.CZAS >= 1080 && G1.CZAS <= 3600;
  SWIATLO = BOOLE[FLAG::OGNISKO] != 0 || (CZYDZIEN && BOOLE[FLAG::NIEBO] != 0);
  if (SWIATLO) return 1;
  Word r = 3;
  const Byte level = *POZIOM_SWIATLA;
  if (level == 2) r = 2;
  if (level == 3) r = 1;
  if (level == 1 && (G1.LIGHT > 0 || KAVPN2::CZYCZAR(0, CZAR::SWIATLO))) r = 2;
  if (BOOLE[FLAG::JASNO]) r = 1;
  return r;
}

}  // namespace KAVPN2
