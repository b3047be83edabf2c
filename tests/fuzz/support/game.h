// A fresh game for the harnesses that play: the shared state back at the
// values a new process starts with, and a new character made through the
// start menu as a player makes one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/location.h"

namespace fuzz {

// Every shared global of src/state back at its initial value, the random
// generator and the virtual clock restarted, no scripted keys.
void fresh_state();

// The player of the harnesses that run a piece of the game on its own: on
// square `at` of `area`, level 3 with 30 hit points and his death far off,
// output in code page 3, texts shown and the command free to go on. Called
// after fresh_state().
void player_at(const TLOKWSP& at, const char* area = "miasto.are");

// What the game is started with, picked by one byte of the input: the code
// page (1..5) and which of a few characters is made.
struct Start {
  int code_page = 5;
  std::string keys;  // the start menu's keys up to the first prompt
};
Start start_for(std::uint8_t choice);

// Runs the game from its start (start-up, menu, the new character, the main
// loop) on the keys `typed` after those of the start; returns the exit code.
// The saves and journal it wrote are removed afterwards. With a budget, the
// keys run out once that many clock units have passed: a line already typed
// still runs to its end, but no more lines follow.
int play(const Start& start, const std::string& typed, std::uint64_t budget = 0);

}  // namespace fuzz
