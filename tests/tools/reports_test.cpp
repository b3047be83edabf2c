// The item tables of the developer tools: shops and creatures from their text
// files, the catalogue copy, its sort and the damage report; and the report
// tool run in the compiled demo world.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "codec/le.h"
#include "support/run_tool.h"
#include "tools/dev_fixture.h"

namespace {

using devtest::item;

class Reports : public devtest::Tables {};

TEST_F(Reports, ShopsLaterLinesWin) {
  shops("# a comment\n"
        "\n"
        "3-10-5;7:2;\r\n"
        "!4-1-7;800;801;0;\n"  // a leading "!" is dropped
        "9-x-12;\n"
        "12;\n"                // no "-": shop 0, so item 12 is stocked by none
        "6-22:4;\n");          // one "-": the kind is empty, the rest the list
  TESTY::CHECKSHOP();
  EXPECT_EQ(output(), "Ladowanie ze sklepow...gotowe.\n");
  EXPECT_EQ(TESTY::OBJ_SKLEPY[5], 3);
  EXPECT_EQ(TESTY::OBJ_SKLEPY[7], 4);
  EXPECT_EQ(TESTY::OBJ_SKLEPY[800], 0);  // a list records items 1..799 only
  EXPECT_EQ(TESTY::OBJ_SKLEPY[12], 0);
  EXPECT_EQ(TESTY::OBJ_SKLEPY[22], 6);
  LongInt recorded = 0;
  for (LongInt v : TESTY::OBJ_SKLEPY) recorded += v != 0;
  EXPECT_EQ(recorded, 3);
}

// Item 800 is the table's last entry: a shop's or a creature's list never
// records it, a wielded weapon does.
TEST_F(Reports, ListsRecordItemsUpTo799AndWeaponsUpTo800) {
  shops("7-0-800;\n7-0-799;\n");
  creatures("3\n800;799;\n");
  TESTY::CHECKSHOP();
  TESTY::CHECKMOBY();
  EXPECT_EQ(TESTY::OBJ_SKLEPY[800], 0);
  EXPECT_EQ(TESTY::OBJ_SKLEPY[799], 7);
  EXPECT_EQ(TESTY::OBJ_MOBY[800], 0);
  EXPECT_EQ(TESTY::OBJ_MOBY[799], 3);
  MOBY[4].COMA1 = 800;
  TESTY::CHECKMOBY();
  EXPECT_EQ(TESTY::OBJ_MOBY[800], 4);
}

TEST_F(Reports, CreaturesAndTheirWeapons) {
  creatures("# creatures\n"
            "5;6;\n"        // before the first creature: carried by none
            "3\n"
            "bandyta\n"
            "5;8:2;\n"
            "0;\n"
            "12 zbójów\n"   // no number: the creature above is replaced by none
            "9\n"
            "8;\n");
  MOBY[7].COMA1 = 5;
  MOBY[9].COMA1 = 5;  // the wielder with the highest number wins
  MOBY[11].COMA1 = 801;
  TESTY::CHECKMOBY();
  EXPECT_EQ(output(), "Ladowanie z mobow...##gotowe.\n");
  EXPECT_EQ(TESTY::OBJ_MOBY[5], 9);
  EXPECT_EQ(TESTY::OBJ_MOBY[6], 0);
  EXPECT_EQ(TESTY::OBJ_MOBY[8], 9);
}

TEST_F(Reports, MissingTextFilesEndTheRun) {
  EXPECT_THROW(TESTY::CHECKSHOP(), codec::DamagedData);
  EXPECT_THROW(TESTY::CHECKMOBY(), codec::DamagedData);
  EXPECT_THROW(TESTY::LOADOBJE(), codec::DamagedData);
}

TEST_F(Reports, TheCatalogueCopyHoldsItsFirst800Records) {
  std::vector<TOBJ> records(812);
  for (std::size_t k = 0; k < records.size(); ++k)
    if (k % 10 != 4) records[k] = item(static_cast<Word>(k + 1), "rzecz", 10, 0, 0);
  records[0].NAZWA = std::string(40, 'n');
  write_records(records);
  TESTY::LOADOBJE();
  EXPECT_EQ(output(), "Przedmiotow: 720 w 800 rekordach\n");
  EXPECT_EQ(TESTY::R, 720);
  ASSERT_TRUE(TESTY::PRZEDMIOTY[800]);
  EXPECT_EQ(TESTY::PRZEDMIOTY[800]->NUMER, 800);
  EXPECT_EQ(TESTY::PRZEDMIOTY[1]->NAZWA.size(), 35u);
  EXPECT_TRUE(TESTY::PRZEDMIOTY[5]);  // an empty record is loaded all the same

  // A shorter catalogue leaves no entry of the last load behind.
  catalogue({item(1, "miecz", 11, 1, 0)}, 3);
  TESTY::LOADOBJE();
  EXPECT_EQ(output(), "Przedmiotow: 3 w 3 rekordach\n");
  EXPECT_FALSE(TESTY::PRZEDMIOTY[4]);

  for (std::size_t size : {std::size_t{0}, items::RECORD_SIZE * 2 + 7}) {
    dir.write(items::CATALOGUE, std::vector<Byte>(size, 0));
    EXPECT_THROW(TESTY::LOADOBJE(), codec::DamagedData) << size;
  }
}

TEST_F(Reports, SortingByLevelIsStable) {
  catalogue({item(1, "a", 12, 1, 5), item(2, "b", 12, 1, 3), item(3, "c", 12, 1, 5), item(4, "d", 12, 1, 1)}, 4);
  TESTY::LOADOBJE();
  TESTY::SORTUJ();  // entries 5..800 are not loaded
  std::vector<std::pair<Byte, Word>> order;
  for (int k = 1; k <= 4; ++k) order.emplace_back(TESTY::PRZEDMIOTY[k]->LEVEL, TESTY::PRZEDMIOTY[k]->NUMER);
  EXPECT_EQ(order, (std::vector<std::pair<Byte, Word>>{{1, 4}, {3, 2}, {5, 1}, {5, 3}}));
  EXPECT_FALSE(TESTY::PRZEDMIOTY[5]);
}

TEST_F(Reports, TheDamageReport) {
  catalogue({
                item(1, "sztylet", 12, 1, 4, {{3, 4}, {1, 5}, {-2, 4}}),  // "4 32"
                item(2, "mikstura", 7, 0, 2),                           // "2 "
                item(3, "bicz", 25, 1, 1, {{1, 5}}),                    // no damage: not reported
                item(4, "bicz", 25, 1, 9, {{-2147483647 - 1, 4}}),
                item(5, "miecz", 11, 1, 0, {{9, 4}}),                   // another type
                item(6, "sztylet", 12, 1, 0),
            },
            6);
  TESTY::LOADOBJE();
  TESTY::FOUT = "raport.txt";
  ASSERT_TRUE(TESTY::RAPORT_DO_PLIKU());
  const std::string text = "4 32\n2 \n9 2147483648\n";
  const std::vector<Byte> want(text.begin(), text.end());
  EXPECT_EQ(dir.read("raport.txt"), want);

  // A report that cannot be written says why and leaves the old file.
  std::filesystem::create_directory("katalog");
  TESTY::FOUT = "katalog";
  std::string why;
  EXPECT_FALSE(TESTY::RAPORT_DO_PLIKU(&why));
  EXPECT_NE(why, "");
  TESTY::FOUT.clear();
  EXPECT_FALSE(TESTY::RAPORT_DO_PLIKU(&why));
  EXPECT_EQ(dir.read("raport.txt"), want);
}

TEST_F(Reports, TheToolOnTheDemoWorld) {
  demo_world();
  testsupport::ToolRun r = testsupport::run_tool("raport", "-t wynik.txt");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.out.substr(0, r.out.find("numer")),
            "Przedmiotow: 800 w 800 rekordach\nLadowanie ze sklepow...gotowe.\nLadowanie z mobow...##gotowe.\n");
  // The herb woman's shop (1) stocks the healing potion 740; item 3 is wielded by creature 93.
  EXPECT_NE(r.out.find("  740   0   7   0     1    0 mikstura leczenia\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("    3   2  11   1     0   93 szabla\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Raport: wynik.txt\n"), std::string::npos) << r.out;
  const std::vector<Byte> report = dir.read("wynik.txt");
  ASSERT_FALSE(report.empty());
  // Sorted by level: the levels never fall.
  std::istringstream lines(std::string(report.begin(), report.end()));
  int last = -1;
  for (std::string line; std::getline(lines, line);) {
    const int level = std::stoi(line);
    EXPECT_GE(level, last) << line;
    last = level;
  }

  std::filesystem::remove("dat/moby.dan");
  r = testsupport::run_tool("raport", "wynik.txt");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("raport: damaged data: dat/moby.dan: the file cannot be read"), std::string::npos)
      << r.out;
  r = testsupport::run_tool("raport", "");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.out.find("usage: raport [-t] RAPORT"), std::string::npos) << r.out;
}

}  // namespace
