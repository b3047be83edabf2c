// Shared setup of the save tests: a temporary working directory with its own
// per-user configuration directory, every block of the game emptied, the
// terminal captured; the game in memory, the slot and the journal's name are
// put back afterwards.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/keys.h"
#include "saves/load.h"
#include "saves/save.h"
#include "saves/save_file.h"
#include "state/journal_state.h"
#include "state/save_state.h"
#include "support/data_dir.h"
#include "support/text_state.h"
#include "text/qlist.h"

namespace savetest {

namespace fs = std::filesystem;

// The text without blanks and line ends: long lines wrap on the screen.
inline std::string squeezed(const std::string& s) {
  std::string r;
  for (char c : s)
    if (c != ' ' && c != '\n') r += c;
  return r;
}

class SaveGame : public ::testing::Test {
 protected:
  SaveGame() {
    const char* home = std::getenv("XDG_CONFIG_HOME");
    home_ = home ? home : "";
    ::setenv("XDG_CONFIG_HOME", (dir.path() + "/config").c_str(), 1);
    blank();
    G1.TRYB = 2;
    // A save names the area its character stands in: a file of area/.
    G1.PLIKAREA = "t.are";
    for (const char* area : {"area/t.are", "area/miasto.are"}) dir.write(area, std::string());
    // And the quests of its states their files of quest/.
    for (const char* quest : {"quest/q0012.qst", "quest/q0036.qst", "quest/q0050.qst"})
      dir.write(quest, std::string());
    platform::clock::set_virtual(true);  // the loader's pauses
  }
  // The game's state is put back before the next test begins (state::reset);
  // the environment is the process's own.
  ~SaveGame() override {
    ::setenv("XDG_CONFIG_HOME", home_.c_str(), 1);
  }

  // The game as a fresh start leaves it: nothing in any block.
  static void blank() {
    SHOP = TSHOPY{};
    MMM = saves::TMMM{};
    MOBY = saves::TMOBY{};
    MOBQ = saves::TMOBQ{};
    ALIAS = TALIASY{};
    ROZKHIST = TROZKHIST{};
    QLISTTAB::INIT_L(QUESTT);
    QLIST::TPOJ_INIT_L(SWIAT.POJEMNIKI);
    QLIST::TLOKOBJ_INIT_L(SWIAT.LOKOBJE);
    SLOT = 0;
    ZAPISANA = false;
    FLOG = "dat/log.dat";
  }

  std::string save_dir() const { return dir.path() + "/config/Murgwal 1.3/zapisy"; }
  std::string save_path(int slot) const { return save_dir() + "/zapis" + std::to_string(slot) + ".mgz"; }
  std::vector<Byte> file(int slot) const { return dir.read(rel(slot)); }
  void put(int slot, const std::vector<Byte>& bytes) const { dir.write(rel(slot), bytes); }
  bool exists(int slot) const { return fs::exists(save_path(slot)); }

  // A save of a character in the slot, written by the writer itself.
  void write_save(int slot, const std::string& name, Byte profession = 7, Byte level = 0) {
    const Byte keep = SLOT;
    G1.IMIE = name;
    G1.PROFESJA = profession;
    G1.LEVEL = level;
    SLOT = static_cast<Byte>(slot);
    ASSERT_TRUE(MAIN::SAVE());
    SLOT = keep;
  }

  // The game in memory, for comparisons.
  static std::unique_ptr<saves::Image> now() {
    auto image = std::make_unique<saves::Image>();
    saves::capture(*image);
    return image;
  }
  static std::vector<Byte> bytes_now() { return saves::encode(*now()); }

  testsupport::TextState text;
  testsupport::DataDir dir;

 private:
  std::string rel(int slot) const { return "config/Murgwal 1.3/zapisy/zapis" + std::to_string(slot) + ".mgz"; }
  std::string home_;
};

}  // namespace savetest
