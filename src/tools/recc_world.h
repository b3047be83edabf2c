// Record kinds of the world lists of a new game for the record compiler:
//
// dat/lokobj.dat, the containers the player can search, one block each:
//     nazwa: beczka              the word "przeszukaj" is followed by (at most
//                                30 characters; stored scrambled)
//     lokacja: (280,337,13)      its square
//     przedmioty: 1001;500:12;   what lies in it: item numbers, each with
//                                ":" and a count when more than one, each
//                                ended by ";"; "0;" an empty container
//
// dat/objdown.dat, the piles lying on the ground, one block each:
//     lokacja: (285,337,13)      its square
//     przedmioty: 1003;500:4;    the items, as above (a pile is never empty)
//     wygasa: tak                the pile disappears when its days run out
//     dni: 6                     days left (1 or more for a pile that
//                                expires; default 0)
//
// Both files are read record after record at the start of a new game and
// must hold at least one record each.
#pragma once

#include <string>

#include "state/world.h"
#include "tools/recc.h"
#include "tools/recc_creatures.h"

namespace recc::world {

inline constexpr long long items_max_pieces = 65000;  // the most pieces one list holds

// An item list in the game's text form, read strictly: every entry is an
// item number 1..65535, optionally ":" and a count min_count..65000, and ends
// with ";" (the last one may go without). "0;" alone is the empty list. At
// most 60 entries and 65000 pieces in all, as a list holds.
inline TOBJLIST item_list(const Block& b, Field& f, long long min_count = 1) {
  TOBJLIST l;
  std::string v;
  for (char c : f.value)
    if (c != ' ' && c != '\t') v += c;
  if (v == "0;" || v == "0") return l;
  if (v.empty()) b.fail(f, "no items (write 0; for none)");
  long long total = 0;
  std::size_t at = 0;
  while (at < v.size()) {
    std::size_t end = v.find(';', at);
    if (end == std::string::npos) end = v.size();
    const std::string entry = v.substr(at, end - at);
    at = end + 1;
    if (entry.empty()) b.fail(f, "an empty entry (two ';' in a row)");
    const std::size_t colon = entry.find(':');
    Field number = f;
    number.value = entry.substr(0, colon);
    long long count = 1;
    if (colon != std::string::npos) {
      Field c = f;
      c.value = entry.substr(colon + 1);
      count = b.integer<long long>(c, min_count, items_max_pieces);
    }
    const Word nr = b.integer<Word>(number, 1, 65535);
    if (l.LAST == TOBJLIST::MAX) b.fail(f, "more than 60 items");
    total += count;
    if (total > items_max_pieces) b.fail(f, std::to_string(total) + " pieces, at most 65000");
    l.LAST = static_cast<Byte>(l.LAST + 1);
    l.OBJ[l.LAST] = TOBJLIST_ENTRY{nr, static_cast<LongInt>(count)};
  }
  l.SUMA = static_cast<Word>(total);
  return l;
}

inline void fill_container(Block& b, TPOJEMNIK& c) {
  Field& name = *b.field("nazwa");
  if (name.value.empty()) b.fail(name, "a container needs a name to be searched by");
  c.NAZWA = b.text(name, 30, Text::kScrambled);
  c.WSP = creatures::square(b, *b.field("lokacja"));
  c.OL = item_list(b, *b.field("przedmioty"));
}

inline void fill_pile(Block& b, TLOKOBJLIST& p) {
  p.WSP = creatures::square(b, *b.field("lokacja"));
  Field& items = *b.field("przedmioty");
  p.OL = item_list(b, items);
  if (p.OL.LAST == 0) b.fail(items, "a pile on the ground holds at least one item");
  p.WOLNOKASOWAC = b.flag("wygasa");
  Field* days = b.field("dni", false);
  p.TIMER = days ? b.integer<LongInt>(*days, 0, 1000000) : 0;
  // The daily ageing only counts a timer down from 2 or more and deletes the
  // pile at 1: a pile that may expire with 0 days would lie for ever.
  if (p.WOLNOKASOWAC && p.TIMER < 1)
    b.fail(days ? *days : *b.field("wygasa"), "a pile that expires needs 'dni' of 1 or more");
}

inline Kind container_kind() {
  return make_kind<TPOJEMNIK>("lokobj", "containers of a new game (dat/lokobj.dat)", Placement::kInOrder, 1, 0,
                              fill_container);
}
inline Kind ground_kind() {
  return make_kind<TLOKOBJLIST>("objdown", "ground piles of a new game (dat/objdown.dat)", Placement::kInOrder, 1,
                                0, fill_pile);
}

}  // namespace recc::world
