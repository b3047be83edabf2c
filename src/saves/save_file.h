// The save file: one image of the whole game. The fixed part holds the
// player record, the shops, the wound records, the creature table, the
// quest-creature slots, the aliases, the flags and the command history; then
// come the active quests, the containers and the ground piles, each list
// after its 16-bit count. The file ends with the last pile.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "codec/le.h"
#include "state/aliases.h"
#include "state/arealist.h"
#include "state/creatures.h"
#include "state/flags.h"
#include "state/player.h"
#include "state/questmobs.h"
#include "state/quests.h"
#include "state/shops.h"
#include "state/world.h"

namespace saves {

inline constexpr int SLOT_MAX = 255;  // slots 1..255
inline constexpr Word QUESTS_MAX = 40;

using TMMM = Arr<MOBIK2, 1, 40>;
using TMOBY = Arr<TMOBIK, 1, 1500>;
using TMOBQ = Arr<RTYYT, MOBQ_FIRST, MOBQ_LAST>;

// The blocks of the fixed part, in file order.
struct Fixed {
  TGRACZ G1;
  TSHOPY SHOP;
  TMMM MMM;
  TMOBY MOBY;
  TMOBQ MOBQ;
  TALIASY ALIAS;
  TBOOLE BOOLE;
  TROZKHIST ROZKHIST;
  friend constexpr bool operator==(const Fixed&, const Fixed&) = default;
};

template <class IO>
constexpr void transfer(IO& io, Fixed& v) {
  transfer(io, v.G1);
  for (auto& s : v.SHOP) transfer(io, s);
  for (auto& m : v.MMM) transfer(io, m);
  for (auto& m : v.MOBY) transfer(io, m);
  for (auto& q : v.MOBQ) transfer(io, q);
  transfer(io, v.ALIAS);
  for (auto& b : v.BOOLE) io.u8(b);
  transfer(io, v.ROZKHIST);
}

// Where each block begins.
inline constexpr std::size_t AT_SHOP = 8112;
inline constexpr std::size_t AT_MMM = 44912;
inline constexpr std::size_t AT_MOBY = 45872;
inline constexpr std::size_t AT_MOBQ = 72872;
inline constexpr std::size_t AT_ALIAS = 75032;
inline constexpr std::size_t AT_BOOLE = 79512;
inline constexpr std::size_t AT_ROZKHIST = 82512;
inline constexpr std::size_t FIXED_SIZE = 83408;

static_assert(AT_SHOP == codec::size_of<TGRACZ>());
static_assert(AT_MMM == AT_SHOP + TSHOPY::count * codec::size_of<TSHOP>());
static_assert(AT_MOBY == AT_MMM + TMMM::count * codec::size_of<MOBIK2>());
static_assert(AT_MOBQ == AT_MOBY + TMOBY::count * codec::size_of<TMOBIK>());
static_assert(AT_ALIAS == AT_MOBQ + TMOBQ::count * codec::size_of<RTYYT>());
static_assert(AT_BOOLE == AT_ALIAS + codec::size_of<TALIASY>());
static_assert(AT_ROZKHIST == AT_BOOLE + 3000);
static_assert(FIXED_SIZE == AT_ROZKHIST + codec::size_of<TROZKHIST>());
static_assert(codec::size_of<Fixed>() == FIXED_SIZE);
static_assert(codec::size_of<TQUEST>() == 582);

// The longest file the counts can describe.
inline constexpr std::size_t LIST_MAX = 65535;  // a list's count is a 16-bit word
inline constexpr std::size_t MAX_SIZE = FIXED_SIZE + 6 + QUESTS_MAX * codec::size_of<TQUEST>() +
                                        LIST_MAX * (codec::size_of<TPOJEMNIK>() + codec::size_of<TLOKOBJLIST>());

// The whole game as a save holds it. The lists are in the order of the file,
// which for a captured game is the order of its lists.
struct Image {
  Fixed fixed;
  std::vector<TQUEST> quests;
  std::vector<TPOJEMNIK> containers;
  std::vector<TLOKOBJLIST> piles;
};

std::vector<Byte> encode(const Image& image);
// The whole file, checked: every string and list within its capacity, at most
// 40 quests, and the size exactly what the counts declare. Throws
// codec::DamagedData.
void decode(std::span<const Byte> file, Image& image);

// The game in memory as an image, and back.
void capture(Image& image);
enum class Commit {
  FROM_FILE,  // as a load does: quests' conditions cleared, world lists reversed, shops merged
  RESTORE,    // exactly as captured
};
// `version` is the file's format version (it decides how the shops merge).
void commit(const Image& image, Commit how, Word version = TARVIK::NR_WERSJI);

// What the chooser and the loader read first: the player record's version,
// name, profession and level. Empty when the file is too short or the name
// is damaged.
struct Header {
  Word NR_WERSJI = 0;
  PStr<30> IMIE;
  Byte PROFESJA = 0;
  Byte LEVEL = 0;
};
std::optional<Header> header(std::span<const Byte> file);

// Paths of the save of a slot and of its journal, beside it.
std::string directory();
std::string path(int slot);
std::string journal(int slot);
// A file of the slot exists (readable or not).
bool present(int slot);
// Removes what saves (and journals) killed while being written left in the
// save directory.
void remove_stale_temporaries();

// A path as game text for the screen.
std::string shown(const std::string& path);

// The area a save's character stands in is opened as area/<name>: true when
// the name is plain (no directory, no way out of area/) and names a file
// there. A save whose area is not there, or cannot be read, is refused, by
// the loader and by the import of old saves alike, and stays as it is, to
// load once the area is back. Its quests are not checked: a quest whose file
// is missing waits in the game until the file is back.
bool area_present(const std::string& name);
// Why a save standing in the area cannot be loaded, in one line naming the
// file; empty when it can.
std::string area_refusal(const std::string& area);
// The line for an area that is not there.
std::string missing_area_line(const std::string& area);

}  // namespace saves
