// Money: there is no money counter; the purse is the coin items of the
// carried list. Counting, the price test, paying with change, adding in the
// fewest pieces, and moving the coin entries to the end of a list.
#pragma once

#include <array>

#include "codec/types.h"
#include "state/itemlist.h"

namespace items {

struct Coin {
  Word item;
  LongInt value;
};

// Largest first: the order of adding, of the greedy split and of SORTGOLD.
inline constexpr std::array<Coin, 8> COINS = {{
    {495, 50000},
    {494, 20000},
    {493, 10000},
    {492, 5000},
    {491, 2000},
    {490, 1000},
    {1105, 100},
    {500, 1},
}};

// The value of one piece of a coin item; 0 for any other item.
LongInt coin_value(Word item);
// The gold the purse can still take before its value would pass the largest
// 32-bit amount (so that TARVIK::ILEG never has to hold it at its limit).
LongInt purse_room();
// Says that the purse can take no more than `room` gold; for a gain refused whole.
void say_purse_room(LongInt room);
// Adds GG gold, or as much of it as the purse can take, saying so when it
// stops short; returns what was added.
LongInt gain_gold(LongInt GG);

}  // namespace items

namespace TARVIK {
// The purse's value; it saturates at the largest 32-bit amount.
LongInt ILEG();
// The purse holds at least GG.
bool CZYG(LongInt GG);
// Pays |GG| out of the purse, giving change; with too little money the purse
// is emptied of what could be taken.
void REMGOLD(LongInt GG);
// Adds GG gold in the fewest pieces; what does not fit falls to the ground.
void ADDGOLD(LongInt GG);
// Moves the coin entries of OL to its end, largest first, small coins last.
void SORTGOLD(TOBJLIST& OL);
}  // namespace TARVIK
