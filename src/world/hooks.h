// The script calls of the world module go through these seams, so that the
// block logic of area files can be exercised before (and apart from) the
// script languages. Each is empty in the game, which then calls the real
// procedure.
#pragma once

#include <functional>
#include <string>

#include "codec/types.h"

namespace world::hooks {

inline std::function<bool(const std::string& line)> condition;  // MAIN::SPR
inline std::function<void(const std::string& line)> action;     // MAIN::ZROB
inline std::function<void(Word nr, const std::string& label)> script;  // NEWGAD::RUN_SKRYPT
inline std::function<bool(const std::string& skill)> skill;     // PROFF2::UMI for the player

bool spr(const std::string& line);
void zrob(const std::string& line);
void run_script(Word nr, const std::string& label);
bool umi(const std::string& skill);

}  // namespace world::hooks
