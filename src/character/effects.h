// Timed effects: the effect catalogue dat/czary.dat, the player's 50 effect
// slots G1.CZARKI, giving and taking effects away, the timer and the effect
// list command.
#pragma once

#include <span>
#include <vector>

#include "codec/types.h"
#include "state/effects.h"

namespace KAVPN2 {
// A -1 effect already held by a -1 slot counts one more source; otherwise
// the lowest free slot takes it with one source. No free slot: nothing.
void ADDCZAR(Word NUMER, LongInt OKRES);
// One source less in the first slot holding NUMER; 0 when that freed the
// slot, 1 when the effect remains or was not active.
Word REMCZAR(Word NUMER);
// Effect NUMER is active on KTO (0, the player; creatures never).
bool CZYCZAR(Word KTO, Word NUMER);
// Time left of effect NUMER (-1, -2 for the lasting kinds); 0 if not active.
LongInt OKRESCZAR(Word NUMER);
}  // namespace KAVPN2

namespace PROFF2 {
// Gives (TAK) or takes away effect CZAR; a negative CZAR takes away effect
// -CZAR; CZAR 0 names the effect GLOB_CZAR. SKAD -1 or -2 replaces the
// catalogue's duration. False when the catalogue has no such effect.
bool DOSTAJESZCZAR(bool TAK, LongInt CZAR, ShortInt SKAD);
// Fills the record numbered CZAR.NUMER, its name unscrambled (the two texts
// stay as stored). 0 when found; an effect missing from the catalogue is
// reported, leaves the record alone and gives 1.
Word GETCZAR(TCZAR& CZAR);
// The timer: TIK time units of every timed effect.
void CZARJ(Byte TIK);
// The effect list, command "działanie".
void LISTACZAR();
}  // namespace PROFF2

namespace effects {

inline constexpr const char* CATALOGUE = "dat/czary.dat";
inline constexpr std::size_t RECORD_SIZE = 262;
inline constexpr int SLOTS = 50;

// File image of one catalogue record, its three texts scrambled.
std::vector<Byte> encode_record(const TCZAR& czar);
// Reads a file image back, unscrambling the three texts; throws
// codec::DamagedData on a damaged image.
TCZAR decode_record(std::span<const Byte> image);

}  // namespace effects
