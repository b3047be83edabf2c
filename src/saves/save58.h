// The file set of the oldest saves the game still takes, version 58: three
// files of the working directory's "zapisy/", named after the slot: ".mud"
// the game state, ".dat" the containers and ".swp" the ground piles, each
// list a plain run of records to the end of its file.
//
// The ".mud" file: the player record TGRACZ_V58, shops 1..70, wound records
// 1..10, creatures 1..1200, the quest-creature slots, the aliases, the flags,
// the command history, the count of active quests (a word) and the quests,
// then the 202-byte run-time record of that version, which nothing reads.
#pragma once

#include <string>

#include "codec/le.h"
#include "state/aliases.h"
#include "state/arealist.h"
#include "state/creatures.h"
#include "state/player.h"
#include "state/questmobs.h"
#include "state/quests.h"
#include "state/shops.h"

// The bureau job of version 58: the first fields of today's TQUESTBT.
struct TQUESTBT_V58 {
  Word ILECZASU = 0;
  bool CZYDOSTANIESZ = false;
  Byte RQ = 0;
  Word OBJSEEK = 0;
  TLOKWSP LOKACQ;
  friend constexpr bool operator==(const TQUESTBT_V58&, const TQUESTBT_V58&) = default;
};

template <class IO>
constexpr void transfer(IO& io, TQUESTBT_V58& v) {
  io.u16(v.ILECZASU);
  io.boolean(v.CZYDOSTANIESZ);
  io.u8(v.RQ);
  io.u16(v.OBJSEEK);
  transfer(io, v.LOKACQ);
}
static_assert(codec::size_of<TQUESTBT_V58>() == 12);

// The player record of version 58, 6636 bytes. Its first 1102 bytes are laid
// out as today's record's, except that the longint at 304, reserved today,
// held the weight carried.
struct TGRACZ_V58 {
  TGRACZ HEAD;  // only the fields of offsets 0..1101; HEAD.DUMMY_01 is the weight carried
  Arr<TUMI, 1, 80> UMI;
  Arr<TCZARSLOT, 1, 20> CZARKI;
  LongInt MINEXP = 0, EXPLIMIT = 0;
  PStr<5> PASKI;
  TQUESTBT_V58 QUESTBT;
  LongInt KOSZTMANY = 0, WSP_MAG_DAM = 0;
  Arr<bool, 1, 200> BOOLE_QUESTY_ZNALEZIONE;
  Arr<bool, 1, 200> BOOLE_QUESTY_WYKONANE;
  Arr<bool, 1, 1200> BOOLE_MOBY;
  Arr<bool, 1, 300> BOOLE_DRZWI;
  LongInt UDZWIG() const { return HEAD.DUMMY_01; }
};

template <class IO>
constexpr void transfer(IO& io, TGRACZ_V58& v) {
  transfer_head(io, v.HEAD);
  for (auto& u : v.UMI) transfer(io, u);
  for (auto& c : v.CZARKI) transfer(io, c);
  io.i32(v.MINEXP);
  io.i32(v.EXPLIMIT);
  io.str(v.PASKI);
  transfer(io, v.QUESTBT);
  io.i32(v.KOSZTMANY);
  io.i32(v.WSP_MAG_DAM);
  for (auto& b : v.BOOLE_QUESTY_ZNALEZIONE) io.boolean(b);
  for (auto& b : v.BOOLE_QUESTY_WYKONANE) io.boolean(b);
  for (auto& b : v.BOOLE_MOBY) io.boolean(b);
  for (auto& b : v.BOOLE_DRZWI) io.boolean(b);
}
static_assert(codec::size_of<TGRACZ_V58>() == 6636);
static_assert([] {
  codec::Counter c;
  TGRACZ v{};
  transfer_head(c, v);
  return c.n;
}() == TGRACZ_HEAD_SIZE);

namespace saves::v58 {

inline constexpr Word VERSION = 58;
inline constexpr int SHOPS = 70, WOUNDS = 10, CREATURES = 1200;

// Where each block of the ".mud" file begins.
inline constexpr std::size_t AT_SHOP = 6636;
inline constexpr std::size_t AT_MMM = 32396;
inline constexpr std::size_t AT_MOBY = 32636;
inline constexpr std::size_t AT_MOBQ = 54236;
inline constexpr std::size_t AT_ALIAS = 56396;
inline constexpr std::size_t AT_BOOLE = 60876;
inline constexpr std::size_t AT_ROZKHIST = 63876;
inline constexpr std::size_t AT_QUESTS = 64772;  // the quest count, then the quests
inline constexpr std::size_t ADD_SIZE = 202;     // the run-time record after the quests

static_assert(AT_MMM == AT_SHOP + SHOPS * codec::size_of<TSHOP>());
static_assert(AT_MOBY == AT_MMM + WOUNDS * codec::size_of<MOBIK2>());
static_assert(AT_MOBQ == AT_MOBY + CREATURES * codec::size_of<TMOBIK>());
static_assert(AT_ALIAS == AT_MOBQ + (MOBQ_LAST - MOBQ_FIRST + 1) * codec::size_of<RTYYT>());
static_assert(AT_BOOLE == AT_ALIAS + codec::size_of<TALIASY>());
static_assert(AT_ROZKHIST == AT_BOOLE + 3000);
static_assert(AT_QUESTS == AT_ROZKHIST + codec::size_of<TROZKHIST>());

// "zapisy/zapis" + slot + ext, relative to the working directory.
inline std::string path(int slot, const char* ext) { return "zapisy/zapis" + std::to_string(slot) + ext; }

}  // namespace saves::v58
