// One place that puts every mutable global of the game back to the value it
// has when the process starts: the shared state of state/ by value, and what
// other modules hold for themselves (a cache of a file they read, a guard
// against nesting) through the hooks they register here.
//
// A game is one process, so the game itself meets this only as it starts;
// the tests start a game for every case in one process and rely on it to
// begin each from the same state, in any order.
#pragma once

namespace state {

// Every global back to its new-process value, then every registered hook.
void reset();

// A module whose state lives outside state/ registers how to forget it, with
// one object at namespace scope in its own source file:
//   const state::OnReset forget_cache{[] { cache = {}; }};
struct OnReset {
  explicit OnReset(void (*forget)());
};

}  // namespace state
