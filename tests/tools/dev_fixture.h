// A game directory for the item tables of the developer tools: a catalogue
// written record by record, the two developers' text files, the creature
// table and the tables of the tools cleared before and after each test.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "items/catalogue.h"
#include "state/creatures.h"
#include "state/item.h"
#include "state/player.h"
#include "state/shops.h"
#include "support/data_dir.h"
#include "support/text_state.h"
#include "tools/best_equipment.h"
#include "tools/reports.h"

namespace devtest {

inline TOBJ item(Word nr, const char* name, Byte typ, Byte il, Byte level,
                 std::initializer_list<TMODYF_PAIR> mods = {}, Word waga = 100) {
  TOBJ o{};
  o.NUMER = nr;
  o.NAZWA = name;
  o.TYP = typ;
  o.IL = il;
  o.LEVEL = level;
  o.WAGA = waga;
  o.CENA = 10;
  int k = 1;
  for (const auto& m : mods) o.MODYF[k++] = m;
  return o;
}

inline void clear_tables() {
  for (auto& v : TESTY::OBJ_SKLEPY) v = 0;
  for (auto& v : TESTY::OBJ_MOBY) v = 0;
  for (auto& p : TESTY::PRZEDMIOTY) p.reset();
  for (auto& e : TESTY::ILTAB) e = TESTY::ILTAB_ENTRY{};
  TESTY::R = 0;
  TESTY::POZIOM_WYBR = 0;
  TESTY::FOUT.clear();
  for (auto& m : MOBY) m = TMOBIK{};
  for (auto& s : SHOP) s = TSHOP{};
}

class Tables : public ::testing::Test {
 protected:
  void SetUp() override {
    clear_tables();
    items::reset_cache();
    text_ = std::make_unique<testsupport::TextState>();
    G1.NASOBIE.CZYP = 1;
  }
  void TearDown() override {
    text_.reset();
    clear_tables();
    items::reset_cache();
  }

  // The catalogue of `count` records: record k holds item k+1, empty but
  // for its number unless one of `items` is that item.
  void catalogue(const std::vector<TOBJ>& items, std::size_t count = 60) {
    std::vector<TOBJ> c(count);
    for (std::size_t k = 0; k < count; ++k) c[k].NUMER = static_cast<Word>(k + 1);
    for (const TOBJ& o : items) c.at(o.NUMER - 1) = o;
    write_records(c);
  }
  void write_records(const std::vector<TOBJ>& records) {
    std::vector<Byte> bytes;
    for (const TOBJ& o : records) {
      std::vector<Byte> image = items::encode_record(o);
      bytes.insert(bytes.end(), image.begin(), image.end());
    }
    dir.write(items::CATALOGUE, bytes);
    items::reset_cache();
  }
  void shops(const std::string& text) { dir.write(TESTY::SHOP_TEXT, text); }
  void creatures(const std::string& text) { dir.write(TESTY::CREATURE_TEXT, text); }

  // The compiled demo world's data directories, copied here over what the
  // test wrote.
  void demo_world() { dir.copy_demo_world(); }

  std::string output() { return text_->take(); }

  testsupport::DataDir dir;

 private:
  std::unique_ptr<testsupport::TextState> text_;
};

}  // namespace devtest
