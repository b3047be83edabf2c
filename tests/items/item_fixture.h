// A small item catalogue written as dat/obj.dat into a fresh temporary
// directory that is the working directory while a test runs, with a clean
// player record (carried list CZYP 0, worn list CZYP 1), text output on in
// UTF-8 and the terminal captured.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "items/catalogue.h"
#include "platform/files.h"
#include "state/item.h"
#include "state/player.h"
#include "support/text_state.h"

namespace itemtest {

// Items of the fixture catalogue.
inline constexpr Word SWORD = 1;    // sword: damage +7, two mana modifiers (+5, +3)
inline constexpr Word AMULET = 2;   // cursed twice over
inline constexpr Word RING = 3;     // worn on a finger: damage +2
inline constexpr Word STONE = 7;
inline constexpr Word ROPE = 12;
inline constexpr Word LAST_ITEM = 1105;  // the catalogue's size (the hundred-piece is the last record)

inline TOBJ item(Word nr, const char* name, Byte typ, Byte il, Word waga, LongInt cena,
                 std::initializer_list<TMODYF_PAIR> mods = {}) {
  TOBJ o{};
  o.NUMER = nr;
  o.NAZWA = name;
  o.OPIS = "Opis: ";
  o.OPIS += name;
  o.TYP = typ;
  o.IL = il;
  o.WAGA = waga;
  o.CENA = cena;
  int k = 1;
  for (const auto& m : mods) o.MODYF[k++] = m;
  return o;
}

inline std::vector<TOBJ> catalogue() {
  std::vector<TOBJ> c(LAST_ITEM);
  for (std::size_t k = 0; k < c.size(); ++k) c[k].NUMER = static_cast<Word>(k + 1);
  auto put = [&](const TOBJ& o) { c[o.NUMER - 1] = o; };
  put(item(SWORD, "miecz", 11, 1, 1500, 120, {{5, 1}, {7, 4}, {3, 1}}));
  put(item(AMULET, "amulet", 9, 16, 50, 300, {{0, 24}, {1, 2}, {0, 24}}));
  put(item(RING, "pierscien", 9, 3, 20, 80, {{2, 4}}));
  put(item(STONE, "kamien", 32, 0, 200, 1));
  put(item(ROPE, "lina", 10, 0, 900, 5));
  put(item(500, "moneta", 39, 0, 10, 1));
  put(item(1105, "setka", 39, 0, 12, 100));
  const Word papers[] = {490, 491, 492, 493, 494, 495};
  for (Word p : papers) put(item(p, "papier", 39, 0, 1, 1000));
  return c;
}

inline void write_catalogue(const std::vector<TOBJ>& records) {
  std::filesystem::create_directories("dat");
  std::ofstream f(items::CATALOGUE, std::ios::binary | std::ios::trunc);
  for (const auto& r : records) {
    std::vector<Byte> image = items::encode_record(r);
    f.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
  }
  platform::files::forget(items::CATALOGUE);  // written behind the game's back
}

class Catalogue : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = std::filesystem::current_path();
    std::string tmpl = (std::filesystem::temp_directory_path() / "murgwal-items-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    std::filesystem::current_path(dir_);
    write_catalogue(catalogue());
    items::reset_cache();
    text_ = std::make_unique<testsupport::TextState>();
    G1.TRYB = 5;  // UTF-8, so that messages compare with the literals here
    G1.PRZYSOBIE.CZYP = 0;
    G1.NASOBIE.CZYP = 1;
  }
  void TearDown() override {
    text_.reset();
    items::reset_cache();
    std::filesystem::current_path(home_);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  std::string output() { return text_->take(); }

  // Count per item number, in list order.
  static std::vector<std::pair<Word, LongInt>> entries(const TOBJLIST& ol) {
    std::vector<std::pair<Word, LongInt>> v;
    for (int i = 1; i <= ol.LAST; ++i) v.emplace_back(ol.OBJ[i].NUMER, ol.OBJ[i].ILOSC);
    return v;
  }

  // The list's invariants: entries 1..LAST in use, the rest (0, 0), SUMA the sum.
  static void expect_consistent(const TOBJLIST& ol) {
    LongInt sum = 0;
    for (int i = 1; i <= TOBJLIST::MAX; ++i) {
      if (i <= ol.LAST) {
        EXPECT_NE(ol.OBJ[i].NUMER, 0) << "entry " << i;
        sum += ol.OBJ[i].ILOSC;
      } else {
        EXPECT_EQ(ol.OBJ[i], TOBJLIST_ENTRY{}) << "entry " << i;
      }
    }
    EXPECT_EQ(ol.SUMA, static_cast<Word>(sum));
  }

 private:
  std::filesystem::path home_, dir_;
  std::unique_ptr<testsupport::TextState> text_;
};

}  // namespace itemtest
