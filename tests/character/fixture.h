// Shared setup of the character tests: a fresh player record and flags, a
// temporary working directory holding dat/, captured output and the virtual
// clock.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "character/effects.h"
#include "character/skills.h"
#include "codec/le.h"
#include "platform/clock.h"
#include "platform/terminal.h"
#include "state/flags.h"
#include "state/player.h"
#include "text/random.h"
#include "text/scrambler.h"
#include "text/writers.h"

namespace chartest {

class CharacterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    G1 = TGRACZ{};
    G1.TRYB = 5;  // UTF-8 out, so captured text compares with plain literals
    BOOLE.fill(0);
    BOOLE[FLAG::TEKST] = 1;
    GLOB_CZAR.clear();
    platform::clock::set_virtual(true, {10, 0, 0, 0});

    old_dir_ = std::filesystem::current_path();
    char tmpl[] = "/tmp/murgwal-character-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    std::filesystem::create_directory(dir_ / "dat");
    std::filesystem::current_path(dir_);
    writers::reset();
    platform::term::capture(&out_);
  }

  void TearDown() override {
    platform::term::capture(nullptr);
    writers::reset();
    std::filesystem::current_path(old_dir_);
    std::filesystem::remove_all(dir_);
    platform::clock::set_virtual(false);
  }

  // What the game printed since the last call (a row not yet ended included).
  std::string output() {
    platform::term::capture(&out_);
    std::string s = out_;
    out_.clear();
    return s;
  }

  static void write_file(const std::string& name, const std::vector<Byte>& bytes) {
    std::ofstream f(name, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  }

  // A skill file as the game stores it: names scrambled.
  static std::vector<Byte> skill_file(const std::vector<TUMI>& records) {
    std::vector<Byte> bytes;
    for (const TUMI& u : records) {
      std::vector<Byte> r = skills::encode_record(u);
      bytes.insert(bytes.end(), r.begin(), r.end());
    }
    return bytes;
  }

  static std::vector<Byte> catalogue(const std::vector<TCZAR>& records) {
    std::vector<Byte> bytes;
    for (const TCZAR& c : records) {
      std::vector<Byte> r = effects::encode_record(c);
      bytes.insert(bytes.end(), r.begin(), r.end());
    }
    return bytes;
  }

  // Sets the virtual clock to `seconds` after midnight and returns the roll
  // (0..99) that the next skill roll will draw: the roll reseeds from the
  // time of day, and the generator restarts only on a changed seed.
  static LongWord next_roll_at(std::uint32_t seconds) {
    platform::clock::set_virtual(
        true, {static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60),
               static_cast<int>(seconds % 60), 0});
    RandSeed = seconds + 1;
    Random(1);
    std::mt19937 g(seconds);
    return static_cast<LongWord>((static_cast<std::uint64_t>(g()) * 100) >> 32);
  }

  std::filesystem::path old_dir_, dir_;
  std::string out_;
};

inline TUMI skill(const char* name, Byte lev, Byte proc, bool czar = false, LongInt mana = 0,
                  char key = 0) {
  TUMI u;
  u.LEV = lev;
  u.PROC = proc;
  u.NAZWA = name;
  u.CZAR = czar;
  u.MANAREQ = mana;
  u.KEY = key;
  return u;
}

}  // namespace chartest
