// A clean text state for one test: the player record and the flags reset
// (text output on, code page 2, a man), the narration settings at their
// start-up values, the terminal captured into a string, no scripted keys,
// no data file held from before (see platform::files::held); the terminal,
// the keys and the clock's mode are put back as they were when the guard
// goes out of scope (the game's globals are put back before each test, by
// state::reset).
#pragma once

#include <memory>
#include <string>

namespace testsupport {

class TextState {
 public:
  // ansi: capture the escape sequences a terminal would get (colours);
  // otherwise the plain transcript, one row per line.
  explicit TextState(bool ansi = false);
  ~TextState();
  TextState(const TextState&) = delete;
  TextState& operator=(const TextState&) = delete;

  // Everything written since the guard was made or since the last take(),
  // including a row in progress; the capture then starts afresh (cursor at
  // column 1, colour 7 not yet sent).
  std::string take();

 private:
  struct Saved;
  std::unique_ptr<Saved> saved_;
  bool ansi_;
  std::string out_;
};

}  // namespace testsupport
