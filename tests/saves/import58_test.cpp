// The import of version-58 saves: a file set written by the test writer from
// a game of known values, loaded through the loader as a player does, and
// the version-76 file it leaves where the loader looks.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "codec/cp1250.h"
#include "saves/import58.h"
#include "saves/save_fixture.h"
#include "support/save58_writer.h"
#include "text/utf8.h"

namespace {

namespace fs = std::filesystem;
using savetest::SaveGame;

constexpr std::size_t kQuest = 582, kContainer = 402, kPile = 376;

std::string w(const std::string& utf8) {
  std::string out;
  textconv::utf8_to_w1250(utf8, out);
  return out;
}

TPOJEMNIK container(Word x, const char* name) {
  TPOJEMNIK c;
  c.NAZWA = name;
  c.WSP = TLOKWSP{x, 2, 3};
  c.OL.OBJ[1] = {static_cast<Word>(700 + x), 1};
  c.OL.LAST = 1;
  c.OL.SUMA = 1;
  return c;
}

TLOKOBJLIST pile(Word x) {
  TLOKOBJLIST p;
  p.WSP = TLOKWSP{x, 5, 6};
  p.OL.OBJ[1] = {500, x};
  p.OL.LAST = 1;
  p.OL.SUMA = x;
  p.WOLNOKASOWAC = true;
  p.TIMER = x;
  return p;
}

TQUEST quest(const char* ciag, LongInt count) {
  TQUEST q;
  q.CIAG = ciag;
  q.COUNT = count;
  q.CZYC = true;
  return q;
}

class Import58 : public SaveGame {
 protected:
  Import58() {
    // What the start-up declared: marked so that what the old file lacks
    // shows as kept.
    for (int i = 1; i <= 100; ++i) SHOP[i].MOBIK = static_cast<Word>(1000 + i);
    for (int i = 1; i <= 40; ++i) MMM[i] = MOBIK2{i * 2.5, 0, 0, 500 + i, false};
    for (int n = 1; n <= 1500; ++n) MOBY[n] = TMOBIK{0, 7, 0, TLOKWSP{static_cast<Word>(n), 9, 9}};
    old.fixed = saves::Fixed{};
    fill_old_game();
  }

  // A game of version 58, every field it had set to something of its own,
  // and some it did not have set too (the writer leaves those out).
  void fill_old_game() {
    TGRACZ& g = old.fixed.G1;
    g.IMIE = "Jan";
    g.WERSJA = "1.2";
    g.PRSTR = "<#hhp>";
    g.UDZWIGS = 40000;
    g.HP = 12.5;
    g.LICZT = 77;
    g.PROFESJA = 4;
    g.BCHARYZMA = 9;
    g.LIGHT = 2;
    g.MODDAM = 3;
    g.PRAK = 5;
    g.TRENS = 2;
    g.LEVEL = 6;
    g.LOKAC = TLOKWSP{285, 338, 13};
    g.PRZYSOBIE.OBJ[1] = {500, 90};
    g.PRZYSOBIE.LAST = 1;
    g.NASOBIE.OBJ[1] = {32, 1};
    g.NASOBIE.LAST = 1;
    g.CWALKI = 120;
    g.PLIKAREA = "t.are";
    g.TRYB = 3;
    g.TRYBGRAF = 1;
    g.UMI[1].NAZWA = "walka mieczem";
    g.UMI[80].NAZWA = "ostatnia";
    g.CZARKI[1] = {140, 30, 1};
    g.CZARKI[20] = {141, 31, 2};
    g.CZARKI[21] = {142, 32, 3};  // not in version 58
    g.MINEXP = 1500;
    g.EXPLIMIT = 3000;
    g.PASKI = "hmv";
    g.QUESTBT.ILECZASU = 300;
    g.QUESTBT.CZYDOSTANIESZ = true;
    g.QUESTBT.RQ = 2;
    g.QUESTBT.OBJSEEK = 388;
    g.QUESTBT.LOKACQ = TLOKWSP{1, 2, 3};
    g.QUESTBT.LOKACQ2 = TLOKWSP{4, 5, 6};  // not in version 58
    g.KOSZTMANY = 900;
    g.WSP_MAG_DAM = 110;
    g.POCHODNIA = 5;  // not in version 58
    g.BOOLE_QUESTY_ZNALEZIONE[1] = g.BOOLE_QUESTY_ZNALEZIONE[200] = true;
    g.BOOLE_QUESTY_WYKONANE[200] = true;
    g.BOOLE_MOBY[1] = g.BOOLE_MOBY[1200] = true;
    g.BOOLE_MOBY[1201] = true;  // not in version 58
    g.BOOLE_DRZWI[300] = true;
    g.BOOLE_DRZWI[301] = true;  // not in version 58
    g.ILOSC_ZYC = 3;            // not in version 58
    g.UDZWIG = 4321;            // written at 304
    for (int i = 1; i <= 100; ++i) old.fixed.SHOP[i].MOBIK = static_cast<Word>(i);
    for (int i = 1; i <= 40; ++i) old.fixed.MMM[i] = MOBIK2{1.0, 1, 1, i, true};
    for (int n = 1; n <= 1500; ++n) old.fixed.MOBY[n] = TMOBIK{n, 1, 0, TLOKWSP{1, 1, 1}};
    old.fixed.MOBQ[279].IMIE = "duch";
    old.fixed.ALIAS[40].CO = "pn";
    old.fixed.BOOLE[42] = 1;
    old.fixed.BOOLE[3000] = 1;
    old.fixed.ROZKHIST.ROZKAZY[9] = "spojrz";
    old.fixed.ROZKHIST.AKT = 9;
  }

  // The old game's file set in the working directory and the slot's save
  // file that says version 58.
  void put_old_set(int slot = 1) {
    testsupport::save58::write_set(dir.path(), slot, old);
    write_save(slot, "Jan");
    auto f = file(slot);
    f[0] = 58;
    f[1] = 0;
    put(slot, f);
    stub = f;
  }

  // The load of slot 1 as the start menu makes it; the exit code of the
  // program end it caused, -1 when it returned.
  int load() {
    failed = false;
    return testsupport::exit_code_of([&] { MAIN::LOAD(1, failed); });
  }

  saves::Image decoded(int slot = 1) const {
    saves::Image i;
    saves::decode(file(slot), i);
    return i;
  }

  std::string old_path(const char* ext) const { return dir.path() + "/zapisy/zapis1" + ext; }

  std::vector<std::string> save_dir_files() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(save_dir())) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  saves::Image old;
  std::vector<Byte> stub;
  bool failed = false;
};

// One quest-less game with a container and a pile: the file it becomes, in
// the save directory, every field where the current layout puts it and what
// the old file lacked at its start-up value; the file it replaces kept.
TEST_F(Import58, AGameOfVersion58BecomesASaveOfThisVersion) {
  old.containers = {container(1, "kufer")};
  old.piles = {pile(1)};
  put_old_set();
  const auto memory = bytes_now();
  ASSERT_EQ(load(), 0);

  const auto bytes = file(1);
  EXPECT_EQ(bytes.size(), 84192u);
  EXPECT_EQ(bytes.size(), 83408u + 2 + 2 + kContainer + 2 + kPile);
  const saves::Image now = decoded();
  const TGRACZ& g = now.fixed.G1;
  const TGRACZ& o = old.fixed.G1;
  EXPECT_EQ(g.NR_WERSJI, 76);
  EXPECT_EQ(g.WERSJA, "1.3");
  EXPECT_EQ(g.UDZWIG, 4321);  // from offset 304
  EXPECT_EQ(g.DUMMY_01, 0);
  EXPECT_EQ(g.ILOSC_ZYC, 8);  // as the later versions' upgrades gave them
  for (auto same : {g.IMIE == o.IMIE, g.PRSTR == o.PRSTR, g.UDZWIGS == o.UDZWIGS, g.HP == o.HP,
                    g.LICZT == o.LICZT, g.PROFESJA == o.PROFESJA, g.BCHARYZMA == o.BCHARYZMA,
                    g.LIGHT == o.LIGHT, g.MODDAM == o.MODDAM, g.PRAK == o.PRAK, g.TRENS == o.TRENS,
                    g.LEVEL == o.LEVEL, g.LOKAC == o.LOKAC, g.PRZYSOBIE == o.PRZYSOBIE,
                    g.NASOBIE == o.NASOBIE, g.CWALKI == o.CWALKI, g.PLIKAREA == o.PLIKAREA, g.TRYB == o.TRYB,
                    g.TRYBGRAF == o.TRYBGRAF, g.UMI == o.UMI, g.MINEXP == o.MINEXP,
                    g.EXPLIMIT == o.EXPLIMIT, g.PASKI == o.PASKI, g.KOSZTMANY == o.KOSZTMANY,
                    g.WSP_MAG_DAM == o.WSP_MAG_DAM,
                    g.BOOLE_QUESTY_ZNALEZIONE == o.BOOLE_QUESTY_ZNALEZIONE,
                    g.BOOLE_QUESTY_WYKONANE == o.BOOLE_QUESTY_WYKONANE})
    EXPECT_TRUE(same);
  EXPECT_EQ(g.CZARKI[1], o.CZARKI[1]);
  EXPECT_EQ(g.CZARKI[20], o.CZARKI[20]);
  EXPECT_EQ(g.CZARKI[21], TCZARSLOT{});
  EXPECT_EQ(g.QUESTBT.ILECZASU, 300);
  EXPECT_TRUE(g.QUESTBT.CZYDOSTANIESZ);
  EXPECT_EQ(g.QUESTBT.RQ, 2);
  EXPECT_EQ(g.QUESTBT.OBJSEEK, 388);
  EXPECT_EQ(g.QUESTBT.LOKACQ, (TLOKWSP{1, 2, 3}));
  EXPECT_EQ(g.QUESTBT.LOKACQ2, TLOKWSP{});
  EXPECT_EQ(g.POCHODNIA, 0);
  EXPECT_TRUE(g.BOOLE_MOBY[1] && g.BOOLE_MOBY[1200]);
  EXPECT_FALSE(g.BOOLE_MOBY[1201]);
  EXPECT_TRUE(g.BOOLE_DRZWI[300]);
  EXPECT_FALSE(g.BOOLE_DRZWI[301]);

  // What the old file held, and the start-up values beyond it.
  for (int i = 1; i <= 100; ++i) EXPECT_EQ(now.fixed.SHOP[i].MOBIK, i <= 70 ? i : 1000 + i) << i;
  for (int i = 1; i <= 40; ++i) EXPECT_EQ(now.fixed.MMM[i].MOBNR, i <= 10 ? i : 500 + i) << i;
  for (int n = 1; n <= 1500; ++n)
    EXPECT_EQ(now.fixed.MOBY[n].LOKACMOB.X, n <= 1200 ? 1 : n) << n;
  EXPECT_EQ(now.fixed.MOBQ, old.fixed.MOBQ);
  EXPECT_EQ(now.fixed.ALIAS, old.fixed.ALIAS);
  EXPECT_EQ(now.fixed.BOOLE, old.fixed.BOOLE);
  EXPECT_EQ(now.fixed.ROZKHIST, old.fixed.ROZKHIST);
  EXPECT_EQ(now.containers, old.containers);
  EXPECT_EQ(now.piles, old.piles);

  // The save that led here is kept beside it; the game in memory is as it
  // was (the program ends).
  EXPECT_EQ(save_dir_files(), (std::vector<std::string>{"zapis1.mgz", "zapis1.mgz.v58"}));
  EXPECT_TRUE(dir.read("config/Murgwal 1.3/zapisy/zapis1.mgz.v58") == stub);
  EXPECT_TRUE(bytes_now() == memory);

  // Loaded afterwards it is a save of this version: no upgrade.
  blank();
  text.take();
  EXPECT_EQ(load(), -1);
  EXPECT_FALSE(failed);
  EXPECT_EQ(G1.IMIE, "Jan");
  EXPECT_EQ(G1.ILOSC_ZYC, 8);
  EXPECT_EQ(text.take().find("Konwersja"), std::string::npos);
}

// The lists are written from the head of the lists the import builds, each
// record read put at the head: containers and piles reversed, quests in
// their order. The trace tells each block and where the file stands.
TEST_F(Import58, ListsComeOutReversedAndTheTraceFollowsTheBlocks) {
  old.quests = {quest("0062;czeka", 3), quest("0042;trakt", 0)};
  old.containers = {container(1, "kufer"), container(2, "skrzynia")};
  old.piles = {pile(1), pile(2), pile(3)};
  put_old_set();
  text.take();
  ASSERT_EQ(load(), 0);
  const auto bytes = file(1);
  EXPECT_EQ(bytes.size(), 83408u + 2 + 2 * kQuest + 2 + 2 * kContainer + 2 + 3 * kPile);
  const saves::Image now = decoded();
  ASSERT_EQ(now.quests.size(), 2u);
  EXPECT_EQ(now.quests[0].CIAG, "0062;czeka");
  EXPECT_EQ(now.quests[0].COUNT, 3);
  EXPECT_EQ(now.quests[1].CIAG, "0042;trakt");
  EXPECT_EQ(now.containers, (std::vector<TPOJEMNIK>{old.containers[1], old.containers[0]}));
  EXPECT_EQ(now.piles, (std::vector<TLOKOBJLIST>{old.piles[2], old.piles[1], old.piles[0]}));

  const std::string out = text.take();
  const std::string trace =
      "Konwersja z v58...\nFALSE\n-- Odczytywanie\n66366636\n32396\nCzytanie mmm\n32636\nCzytanie mobY\n"
      "54236\nCzytanie mobq\n56396\nCzytanie aliasow\n60876\n1FALSE\nCzytanie booli\n63876\n2TRUE\n"
      "Czytanie rozkhist\n64772\n3TRUE\nCzytanie ile questow\n64774\nCzytanie 2 questow\n..\n65938\n66140\n"
      "gotowe\nCzytanie pojemnikow\n..\ngotowe\nCzytanie lokobji\n...\ngotowe\n-- Zapisywanie\nTRUE\nTRUE\n"
      "0\n8112\n44912\n45872\n72872\n75032\n79512\n82512\n83408\n84574\n85380\n86510\nTRUE\n";
  EXPECT_NE(out.find(trace), std::string::npos) << out;
  EXPECT_NE(savetest::squeezed(out).find(savetest::squeezed("Zapis przeniesiono do "_w + save_path(1))),
            std::string::npos)
      << out;
}

// Empty list files hold no containers or piles.
TEST_F(Import58, EmptyListFilesHoldNothing) {
  put_old_set();
  ASSERT_EQ(load(), 0);
  EXPECT_EQ(file(1).size(), 83414u);
}

// A set that cannot be imported is named, nothing is written, the save that
// led here stays as it is and the game goes on at the menu.
TEST_F(Import58, AFileSetThatCannotBeReadIsReportedAndNothingIsWritten) {
  old.quests = {quest("0062;czeka", 3)};
  old.containers = {container(1, "kufer")};
  old.piles = {pile(1)};
  const auto mud = testsupport::save58::mud(old);
  struct Case {
    const char* what;
    std::function<void()> spoil;
    std::string message;  // empty: nothing said by the import
  } cases[] = {
      {"no .mud", [&] { fs::remove(old_path(".mud")); }, "brak pliku zapisy/zapis1.mud."},
      {"no .dat", [&] { fs::remove(old_path(".dat")); }, "brak pliku zapisy/zapis1.dat."},
      {"no .swp", [&] { fs::remove(old_path(".swp")); }, "brak pliku zapisy/zapis1.swp."},
      {".mud cut in the record", [&] { fs::resize_file(old_path(".mud"), 3000); },
       "plik zapisy/zapis1.mud jest uszkodzony."},
      {".mud cut in a quest", [&] { fs::resize_file(old_path(".mud"), mud.size() - 202 - 100); },
       "plik zapisy/zapis1.mud jest uszkodzony."},
      {".mud cut in the run-time record", [&] { fs::resize_file(old_path(".mud"), mud.size() - 1); },
       "plik zapisy/zapis1.mud jest uszkodzony."},
      {"41 quests",
       [&] {
         auto m = mud;
         m[64772] = 41;
         dir.write("zapisy/zapis1.mud", m);
       },
       "plik zapisy/zapis1.mud jest uszkodzony."},
      {"a name too long",
       [&] {
         auto m = mud;
         m[250] = 31;
         dir.write("zapisy/zapis1.mud", m);
       },
       "plik zapisy/zapis1.mud jest uszkodzony."},
      {".dat with a record cut short", [&] { fs::resize_file(old_path(".dat"), 401); },
       "plik zapisy/zapis1.dat jest uszkodzony."},
      {".swp with a record and a bit", [&] { fs::resize_file(old_path(".swp"), 377); },
       "plik zapisy/zapis1.swp jest uszkodzony."},
      {".mud a directory",
       [&] {
         fs::remove(old_path(".mud"));
         fs::create_directory(old_path(".mud"));
       },
       "nie można odczytać pliku zapisy/zapis1.mud."},
      {".mud of another version",
       [&] {
         auto m = mud;
         m[0] = 59;
         dir.write("zapisy/zapis1.mud", m);
       },
       ""},
  };
  for (const Case& c : cases) {
    fs::remove_all(dir.path() + "/zapisy");
    put_old_set();
    c.spoil();
    blank();
    G1.IMIE = "nowy";
    const auto memory = bytes_now();
    text.take();
    EXPECT_EQ(load(), -1) << c.what;
    EXPECT_TRUE(failed) << c.what;
    EXPECT_EQ(SLOT, 0) << c.what;
    EXPECT_TRUE(file(1) == stub) << c.what;
    EXPECT_EQ(save_dir_files(), std::vector<std::string>{"zapis1.mgz"}) << c.what;
    EXPECT_TRUE(bytes_now() == memory) << c.what;
    const std::string out = text.take();
    const std::string said = "Nie można przenieść zapisu z wersji 58: "_w;
    // One line says why: the import's own, or the loader's when the import
    // had nothing to say.
    if (c.message.empty()) {
      EXPECT_EQ(out.find(said), std::string::npos) << c.what << "\n" << out;
      EXPECT_NE(out.find("Wersja zapisu nie wspierana."), std::string::npos) << c.what;
    } else {
      EXPECT_NE(savetest::squeezed(out).find(savetest::squeezed(said + w(c.message))), std::string::npos)
          << c.what << "\n"
          << out;
      EXPECT_EQ(out.find("Wersja zapisu nie wspierana."), std::string::npos) << c.what << "\n" << out;
    }
  }
}

// A copy kept by an earlier import is never written over.
TEST_F(Import58, AnEarlierCopyIsKept) {
  put_old_set();
  dir.write("config/Murgwal 1.3/zapisy/zapis1.mgz.v58", std::string("earlier"));
  ASSERT_EQ(load(), 0);
  EXPECT_EQ(save_dir_files(), (std::vector<std::string>{"zapis1.mgz", "zapis1.mgz.v58", "zapis1.mgz.v58.1"}));
  EXPECT_TRUE(dir.read("config/Murgwal 1.3/zapisy/zapis1.mgz.v58.1") == stub);
  const auto earlier = dir.read("config/Murgwal 1.3/zapisy/zapis1.mgz.v58");
  EXPECT_EQ(std::string(earlier.begin(), earlier.end()), "earlier");
}

}  // namespace
