// Potion brewing and the dice game.
#pragma once

#include <string>

#include "codec/types.h"

namespace TARVIK {
// The brewing commands: co the command word ("warz", "dodaj", "mieszaj",
// "wylej"), czym its object word. The mix is looked up among the recipes of
// dat/book.dat that stand before the line "przepisy::".
void ELIKSIR(const std::string& co, const std::string& czym);
// The gaming table ("zagraj"): cards dealt unseen, or dice thrown on the screen.
void HAZARD();
}  // namespace TARVIK

namespace items {
inline constexpr Word FAILED_BREW = 731;  // 731..739: what a failed or unknown mix gives
// What a mix of ingredients with this sum of item numbers gives when it
// follows no recipe, or when the skill fails.
Word failed_brew(Word sum);
// The recipe key of a mix: the ingredients in ascending order, each followed
// by ";" (at most 30 characters).
std::string recipe_key(Arr<Word, 1, 8> mix);
}  // namespace items
