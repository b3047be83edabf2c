// Creature records shared by the registry, the area lists, the quest slots
// and the saves.
#pragma once

#include <limits>

#include "codec/le.h"
#include "state/itemlist.h"
#include "state/location.h"

inline constexpr Word MOBY_MAX = 1500;  // creatures are numbered 1..1500

// The static record of one creature (dat/mobyinit.dat, quest slots, the
// creature lists). Record n-1 of the file holds creature n and carries n in
// NUMER; an all-zero record is a number no creature uses.
struct TSMOB {
  Word NUMER = 0;        // creature number
  ShortInt REPUT = 0;    // reputation
  Byte RASA = 0;         // race 1..51
  ShortInt MORALE = 0;   // alignment
  Arr<Byte, 1, 10> PARAM;  // attribute codes, 0 = empty entry
  friend constexpr bool operator==(const TSMOB&, const TSMOB&) = default;
};

template <class IO>
constexpr void transfer(IO& io, TSMOB& v) {
  io.u16(v.NUMER);
  io.i8(v.REPUT);
  io.u8(v.RASA);
  io.i8(v.MORALE);
  for (auto& p : v.PARAM) io.u8(p);
  io.pad(1);
}
static_assert(codec::size_of<TSMOB>() == 16);

// The highest creature level the game's arithmetic holds: the hit points are
// 15 x the level, the experience for a kill up to 13 x, all in 32 bits. The
// record compiler refuses levels outside 0..LEVELM_MAX.
inline constexpr LongInt LEVELM_MAX = std::numeric_limits<LongInt>::max() / 15;

// The state record of one creature (dat/mobydekl.dat, the live table, saves).
struct TMOBIK {
  LongInt NIECHEC = 0;  // standing attitude toward the player
  LongInt LEVELM = 0;   // level; maximum hit points are 15 x LEVELM
  LongInt COMA1 = 0;    // weapon item, 0 = none
  TLOKWSP LOKACMOB;     // (0,0,0) = not placed in the world
  friend constexpr bool operator==(const TMOBIK&, const TMOBIK&) = default;
};

template <class IO>
constexpr void transfer(IO& io, TMOBIK& v) {
  io.i32(v.NIECHEC);
  io.i32(v.LEVELM);
  io.i32(v.COMA1);
  transfer(io, v.LOKACMOB);
}
static_assert(codec::size_of<TMOBIK>() == 18);

inline Arr<TMOBIK, 1, 1500> MOBY;

// The texts of one creature as the text record of dat/moby.dat holds them;
// the widths are the limits of the texts.
struct TMOBTEKSTY {
  Word NUMER = 0;
  PStr<40> NAZWAM, NAZWAD, NAZWAC, NAZWAB, NAZWAN;  // the five cases of the name
  TOBJLIST NASOBIE;    // items it wears
  TOBJLIST PRZYSOBIE;  // items it carries
  Arr<PStr<83>, 1, 6> OPIS;
  PStr<80> OPISLOK;  // the sentence shown when it is seen on the square
};

// Everything about one creature in one record.
struct TMOB {
  TMOBTEKSTY OPIS;
  TSMOB TS;
  TMOBIK TM;
};
