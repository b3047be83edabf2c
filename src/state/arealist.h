// The three small creature tables of the moment: the current area's creature
// list, the creatures on the player's square, and the wound table.
#pragma once

#include "codec/le.h"
#include "state/creatures.h"

// One record of dat/tkm.dat; also the type of the current area's list.
struct TKRAINAMOBY {
  static constexpr Word MAX = 100;
  PStr<8> KRAINA;  // area name without ".are" (scrambled in the file)
  Arr<Word, 1, 100> MOBY;  // creature numbers in entries 1 .. LAST-1
  Word LAST = 1;  // next free index; 1 = empty
  friend constexpr bool operator==(const TKRAINAMOBY&, const TKRAINAMOBY&) = default;
};

template <class IO>
constexpr void transfer(IO& io, TKRAINAMOBY& v) {
  io.str(v.KRAINA);
  io.pad(1);
  for (auto& m : v.MOBY) io.u16(m);
  io.u16(v.LAST);
  io.check(v.LAST >= 1 && v.LAST <= TKRAINAMOBY::MAX + 1, "area creature list count outside 0..100");
  if (v.LAST >= 1 && v.LAST <= TKRAINAMOBY::MAX + 1) {
    // Every user of the list indexes the creature tables by its entries.
    for (Word i = 1; i < v.LAST; ++i)
      io.check(v.MOBY[i] >= 1 && v.MOBY[i] <= MOBY_MAX, "area creature list entry outside 1..1500");
  }
}
static_assert(codec::size_of<TKRAINAMOBY>() == 212);

inline TKRAINAMOBY MOBYWK;

// The creatures on the player's square with their static records. A removal
// frees its slot in place, so occupied slots need not be contiguous: every
// scan visits all 15 slots and skips the free ones (number 0).
struct TMOBWLOK_SLOT {
  Word NUMER = 0;  // creature number, 0 = free slot
  TSMOB TM;        // its static record
};

struct TMOBWLOK {
  static constexpr int MAX = 15;
  Arr<TMOBWLOK_SLOT, 1, 15> MOBYTS;
  Byte ILE = 0;       // occupied slots
  bool PUSTA = true;  // true after clearing, false after any insertion
};

inline TMOBWLOK MOBLOK;

// One wound record: the current hit points of a hurt creature. A creature
// without a record is at its maximum, 15 x its level.
struct MOBIK2 {
  Real HAP = 0;
  Word DAMROLL = 0;
  Byte AC = 0;
  LongInt MOBNR = 0;  // 0 = free record
  bool REMOVAL = false;  // a record that heals to full health may be freed
  friend constexpr bool operator==(const MOBIK2&, const MOBIK2&) = default;
};

template <class IO>
constexpr void transfer(IO& io, MOBIK2& v) {
  io.f64(v.HAP);
  io.u16(v.DAMROLL);
  io.u8(v.AC);
  io.pad(1);
  io.i32(v.MOBNR);
  // The clock heals a record through its creature's level.
  io.check(v.MOBNR >= 0 && v.MOBNR <= MOBY_MAX, "wound record of a creature outside 1..1500");
  io.boolean(v.REMOVAL);
  io.pad(7);
}
static_assert(codec::size_of<MOBIK2>() == 24);

inline constexpr int MMM_MAX = 40;
inline Arr<MOBIK2, 1, 40> MMM;
inline Word TOTAL_HAPMOB = 0;  // a wound record's index, kept by MOBS::SETNRMOB
