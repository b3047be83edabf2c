/*
 * Checks the item catalogue from its bytes upward: the layout of a record, its scrambled form on
 * disk, lookups by number, and the tables of types and wear slots. The ItemRecord tests work on
 * images in memory, while the Catalogue ones read a file through DAWAJOBJ, which keeps the last
 * good record in a cache. What a lookup returns can depend on the one before it, so the order of
 * calls inside those tests matters. Tests that alter the file directly call forget() before
 * reading again.
 */
#include <gtest/gtest.h>

#include "codec/cp1250.h"
#include "items/catalogue.h"
#include "items/item_fixture.h"
#include "platform/files.h"
#include "text/scrambler.h"

namespace {

using itemtest::Catalogue;

// Returns a.size() when nothing differs, a value no real offset can have. b must be at least as
// long as a.
std::size_t first_difference(const std::vector<Byte>& a, const std::vector<Byte>& b) {
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) return i;
  return a.size();
}

TEST(ItemRecord, LayoutOfTheCatalogueRecord) {
  const std::vector<Byte> base = codec::encode(TOBJ{});
  ASSERT_EQ(base.size(), 194u);
  // Sets one field of an empty record and finds the first byte that changed. For a text that is
  // its length byte, so the description starts at 41, after 1 + 40 bytes of name. For a number,
  // the value 1 shows up in the lowest byte, which is stored first.
  auto offset_of = [&](auto set) {
    TOBJ o{};
    set(o);
    return first_difference(base, codec::encode(o));
  };
  EXPECT_EQ(offset_of([](TOBJ& o) { o.NAZWA = "a"; }), 0u);
  EXPECT_EQ(offset_of([](TOBJ& o) { o.OPIS = "a"; }), 41u);
  EXPECT_EQ(offset_of([](TOBJ& o) { o.NUMER = 1; }), 122u);
  EXPECT_EQ(offset_of([](TOBJ& o) { o.CENA = 1; }), 124u);
  EXPECT_EQ(offset_of([](TOBJ& o) { o.LEVEL = 1; }), 128u);
  EXPECT_EQ(offset_of([](TOBJ& o) { o.WAGA = 1; }), 130u);
  EXPECT_EQ(offset_of([](TOBJ& o) { o.IL = 1; }), 132u);
  EXPECT_EQ(offset_of([](TOBJ& o) { o.TYP = 1; }), 133u);
  EXPECT_EQ(offset_of([](TOBJ& o) { o.MODYF[1].OILE = 1; }), 134u);
  EXPECT_EQ(offset_of([](TOBJ& o) { o.MODYF[1].PARAM = 1; }), 138u);
  // Each modifier takes 6 bytes, so the tenth starts 9 * 6 = 54 after the first. Its PARAM lies at
  // 192 and fills the last two of the 194 bytes.
  EXPECT_EQ(offset_of([](TOBJ& o) { o.MODYF[10].PARAM = 1; }), 134u + 54 + 4);
}

TEST(ItemRecord, FileImageHoldsNameAndDescriptionScrambled) {
  TOBJ o = itemtest::item(9, "złoty kielich", 2, 0, 300, 900, {{-4, 9}});
  const std::vector<Byte> image = items::encode_record(o);
  const std::string plain = o.NAZWA.str();
  const std::string stored(reinterpret_cast<const char*>(image.data()) + 1, image[0]);
  EXPECT_EQ(stored, COMMON::ZAKOD(true, plain));
  // Without this, a scrambler that changed nothing would pass the check above.
  EXPECT_NE(stored, plain);
  EXPECT_EQ(items::decode_record(image), o);
}

TEST(ItemRecord, DamagedImagesAreRefused) {
  struct Case {
    const char* what;
    std::size_t offset;
    // Each value is a length byte one past what its field can hold.
    Byte value;
  } cases[] = {
      {"name longer than 40", 0, 41},
      {"description longer than 80", 41, 81},
  };
  for (const auto& c : cases) {
    std::vector<Byte> image = codec::encode(TOBJ{});
    image[c.offset] = c.value;
    EXPECT_THROW(items::decode_record(image), codec::DamagedData) << c.what;
  }
  std::vector<Byte> short_image(193, 0);
  EXPECT_THROW(items::decode_record(short_image), codec::DamagedData);
}

// A wear slot or a type past the named ones is a value with a meaning (worn
// nowhere, of no listed kind), never a reason to refuse the record.
TEST(ItemRecord, WearSlotsAndTypesPastTheNamedOnesAreRead) {
  // 29 and 40 are the first values past the tables, which end at slot 28 and type 39; 255 is the
  // largest a byte holds.
  const std::pair<Byte, Byte> cases[] = {{29, 40}, {255, 255}};  // wear slot, type
  for (const auto& [slot, type] : cases) {
    std::vector<Byte> image = codec::encode(TOBJ{});
    image[132] = slot;
    image[133] = type;
    TOBJ o{};
    EXPECT_NO_THROW(o = items::decode_record(image)) << int(slot);
    EXPECT_EQ(o.IL, slot);
    EXPECT_EQ(o.TYP, type);
    EXPECT_EQ(items::slot_label(slot), "");
    EXPECT_EQ(items::slot_holds(slot), 0);
    EXPECT_EQ(items::type_name(type), "");
  }
}

TEST_F(Catalogue, ReadsAnItemByNumberUnscrambled) {
  TOBJ o{};
  ASSERT_TRUE(KAVPN2::DAWAJOBJ(itemtest::SWORD, o));
  EXPECT_EQ(o.NUMER, itemtest::SWORD);
  EXPECT_EQ(o.NAZWA, "miecz");
  EXPECT_EQ(o.OPIS, "Opis: miecz");
  EXPECT_EQ(o.WAGA, 1500);
  ASSERT_TRUE(KAVPN2::DAWAJOBJ(1105, o));  // the last record
  EXPECT_EQ(o.NAZWA, "setka");
  EXPECT_EQ(output(), "");
}

TEST_F(Catalogue, ItemZeroIsAHitOnlyBeforeTheFirstRead) {
  TOBJ o = itemtest::item(77, "nietknięty", 1, 0, 1, 1);
  const TOBJ before = o;
  // The cache starts all zero, and is keyed by its own NUMER.
  ASSERT_TRUE(KAVPN2::DAWAJOBJ(0, o));
  EXPECT_EQ(o, TOBJ{});
  EXPECT_EQ(output(), "");

  ASSERT_TRUE(KAVPN2::DAWAJOBJ(itemtest::ROPE, o));
  // Puts a known record back into o, so that the last check can show the failed lookup left it
  // alone.
  o = before;
  EXPECT_FALSE(KAVPN2::DAWAJOBJ(0, o));
  EXPECT_EQ(output(), "Blad - zadanie nieistniejacego przedmiotu: 0\n");
  EXPECT_EQ(o, before);
}

TEST_F(Catalogue, NumbersPastTheEndAreRefusedAndLeaveTheRecord) {
  TOBJ o = itemtest::item(77, "nietknięty", 1, 0, 1, 1);
  const TOBJ before = o;
  EXPECT_FALSE(KAVPN2::DAWAJOBJ(1106, o));
  EXPECT_FALSE(KAVPN2::DAWAJOBJ(65535, o));
  EXPECT_EQ(output(),
            "Blad - zadanie nieistniejacego przedmiotu: 1106\n"
            "Blad - zadanie nieistniejacego przedmiotu: 65535\n");
  EXPECT_EQ(o, before);
}

TEST_F(Catalogue, TheCacheAnswersWithoutTheFileAndAMissingFileIsFatal) {
  TOBJ o{};
  // This read has to come before the file is removed: it fills the cache that answers the second
  // request for the ring. The sword is not cached, so it needs the file.
  ASSERT_TRUE(KAVPN2::DAWAJOBJ(itemtest::RING, o));
  std::filesystem::remove(items::CATALOGUE);
  platform::files::forget(items::CATALOGUE);
  TOBJ again{};
  ASSERT_TRUE(KAVPN2::DAWAJOBJ(itemtest::RING, again));
  EXPECT_EQ(again, o);
  EXPECT_THROW(KAVPN2::DAWAJOBJ(itemtest::SWORD, again), codec::DamagedData);
}

TEST_F(Catalogue, ADamagedRecordIsFatal) {
  std::vector<Byte> bytes;
  {
    std::ifstream f(items::CATALOGUE, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(f), {});
  }
  // Records lie one after another from item 1, so item n starts at (n - 1) * RECORD_SIZE, with the
  // length of its name as the first byte. The rope, read afterwards, shows that the damage stays
  // within one record.
  bytes[(itemtest::STONE - 1) * items::RECORD_SIZE] = 41;  // a name longer than its field
  {
    std::ofstream f(items::CATALOGUE, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  platform::files::forget(items::CATALOGUE);
  TOBJ o{};
  EXPECT_THROW(KAVPN2::DAWAJOBJ(itemtest::STONE, o), codec::DamagedData);
  EXPECT_TRUE(KAVPN2::DAWAJOBJ(itemtest::ROPE, o));
}

// The cache is keyed by the record's own NUMER. Had the stone been kept under the rope's number,
// the next request for the rope would return "kamien".
TEST_F(Catalogue, ARecordNamingAnotherNumberIsNotCached) {
  auto records = itemtest::catalogue();
  records[itemtest::STONE - 1].NUMER = itemtest::ROPE;  // misnumbered
  itemtest::write_catalogue(records);
  TOBJ o{};
  ASSERT_TRUE(KAVPN2::DAWAJOBJ(itemtest::STONE, o));
  EXPECT_EQ(o.NAZWA, "kamien");
  ASSERT_TRUE(KAVPN2::DAWAJOBJ(itemtest::ROPE, o));
  EXPECT_EQ(o.NAZWA, "lina");
}

// From 6 up, a field number is a modifier code plus 5: field 9 looks for code 4 and gives 7. A
// code the item lacks gives 0, as does a field out of range. Item 0 also gives 0, without the
// error line DAWAJOBJ prints for it.
TEST_F(Catalogue, FieldQuery) {
  struct Case {
    Word item;
    LongInt par;
    LongInt expected;
  } cases[] = {
      {itemtest::SWORD, 1, 120},  {itemtest::SWORD, 2, 0},     {itemtest::SWORD, 3, 1500},
      {itemtest::SWORD, 4, 1},    {itemtest::SWORD, 5, 11},
      {itemtest::SWORD, 6, 5},    // the first of two entries of code 1
      {itemtest::SWORD, 9, 7},    // code 4, the damage modifier
      {itemtest::SWORD, 7, 0},    // no entry of code 2
      {itemtest::AMULET, 29, 0},  // code 24 holds 0
      {itemtest::AMULET, 7, 1},   {itemtest::SWORD, 37, 0},    {itemtest::SWORD, 38, 0},
      {itemtest::SWORD, 0, 0},    {itemtest::SWORD, -1, 0},    {0, 1, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(KAVPN2::OBJINFO(c.item, c.par), c.expected) << "item " << c.item << " field " << c.par;
  EXPECT_EQ(output(), "");
}

// The sword is read first so that the cache holds a price of 120, which a careless query for item
// 2000 would return.
TEST_F(Catalogue, FieldQueryOfAnUnknownItemIsZeroNotTheCachedRecord) {
  EXPECT_EQ(KAVPN2::OBJINFO(itemtest::SWORD, 1), 120);
  EXPECT_EQ(KAVPN2::OBJINFO(2000, 1), 0);
  EXPECT_EQ(output(), "Blad - zadanie nieistniejacego przedmiotu: 2000\n");
}

TEST_F(Catalogue, CursedItemsCannotBePutDown) {
  TOBJ o{};
  ASSERT_TRUE(KAVPN2::DAWAJOBJ(itemtest::AMULET, o));
  EXPECT_TRUE(KAVPN2::NOREM(o));
  // One call prints the line twice for this amulet, and both are expected.
  EXPECT_EQ(output(), "Nie możesz tego odłożyć.\nNie możesz tego odłożyć.\n");
  ASSERT_TRUE(KAVPN2::DAWAJOBJ(itemtest::SWORD, o));
  EXPECT_FALSE(KAVPN2::NOREM(o));
  EXPECT_EQ(output(), "");
}

TEST(ItemTables, TypeNamesAndWearSlots) {
  EXPECT_EQ(items::type_name(1), "skarb");
  EXPECT_EQ(items::type_name(24), "pojemnik na miksturę"_w);
  EXPECT_EQ(items::type_name(39), "walutac");
  EXPECT_EQ(items::type_name(0), "");
  EXPECT_EQ(items::type_name(40), "");

  EXPECT_EQ(items::slot_label(1), "W prawej ręce"_w + std::string(15, ' '));
  EXPECT_EQ(items::slot_label(27), "Na piersiach   (panc)       ");
  // Labels are padded to 28 bytes, one byte a letter: the 13 letters of "W prawej ręce" take 15
  // spaces.
  for (Byte il = 1; il <= 28; ++il) EXPECT_EQ(items::slot_label(il).size(), 28u) << int(il);
  EXPECT_EQ(items::slot_label(0), "");
  EXPECT_EQ(items::slot_label(29), "");

  EXPECT_EQ(items::slot_holds(3), 4);
  EXPECT_EQ(items::slot_holds(4), 2);
  EXPECT_EQ(items::slot_holds(16), 2);
  EXPECT_EQ(items::slot_holds(23), 1);
  EXPECT_EQ(items::slot_holds(29), 0);
}

}  // namespace
