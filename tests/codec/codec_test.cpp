/*
 * Pins down the bytes that codec::encode produces and codec::decode accepts, and the behaviour of
 * the value types records are built from: bounded strings, arrays with their own numbering,
 * Windows-1250 literals and saturating conversions. A small record, Sample, has its layout
 * described once in transfer, and the size, round-trip and damage tests all work from that
 * description. The tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <limits>

#include "codec/cp1250.h"
#include "codec/le.h"
#include "codec/types.h"

namespace {

struct Sample {
  Word w = 0;
  Byte b = 0;
  LongInt l = 0;
  PStr<5> name;
  Real r = 0;
  bool flag = false;
  Arr<SmallInt, 1, 3> small;
  Byte count = 0;
  friend bool operator==(const Sample&, const Sample&) = default;
};

// The order of calls is the layout. Offsets are w 0, b 2, padding 3, l 4, name 8, r 14, flag 22,
// small 23 and count 29, and the tests below index the image by them, so moving a field means
// changing those numbers too.
template <class IO>
constexpr void transfer(IO& io, Sample& v) {
  io.u16(v.w);
  io.u8(v.b);
  io.pad(1);
  io.i32(v.l);
  io.str(v.name);
  io.f64(v.r);
  io.boolean(v.flag);
  for (auto& s : v.small) io.i16(s);
  io.u8(v.count);
  io.check(v.count <= 3, "count above 3");
}
// Added up by hand as a check on transfer, which must stay constexpr for this. The string takes 6
// bytes, a length and five characters, for 30 in all.
static_assert(codec::size_of<Sample>() == 2 + 1 + 1 + 4 + 6 + 8 + 1 + 6 + 1);

Sample filled() {
  Sample s;
  s.w = 0xBEEF;
  s.b = 200;
  s.l = -123456;
  s.name = "ab";
  s.r = 2.5;
  s.flag = true;
  s.small[1] = -1;
  s.small[3] = 300;
  s.count = 2;
  return s;
}

TEST(Codec, RoundTripIsLittleEndianAndDeterministic) {
  std::vector<Byte> img = codec::encode(filled());
  ASSERT_EQ(img.size(), codec::size_of<Sample>());
  EXPECT_EQ(img[0], 0xEF);
  EXPECT_EQ(img[1], 0xBE);
  EXPECT_EQ(img[3], 0);  // padding is zero
  // -123456 = 0xFFFE1DC0
  EXPECT_EQ(img[4], 0xC0);
  EXPECT_EQ(img[7], 0xFF);
  // string: length byte, the text, then zeros past the length
  EXPECT_EQ(img[8], 2);
  EXPECT_EQ(img[9], 'a');
  EXPECT_EQ(img[11], 0);
  EXPECT_EQ(img[13], 0);
  EXPECT_EQ(codec::decode<Sample>(img), filled());
}

TEST(Codec, DamagedImagesAreReported) {
  std::vector<Byte> img = codec::encode(filled());
  // Without its last byte the image has 29 bytes and ends just before count.
  std::vector<Byte> truncated(img.begin(), img.end() - 1);
  EXPECT_THROW(codec::decode<Sample>(truncated), codec::DamagedData);

  std::vector<Byte> bad_len = img;
  bad_len[8] = 6;  // a string[5] cannot hold 6 bytes
  EXPECT_THROW(codec::decode<Sample>(bad_len), codec::DamagedData);

  std::vector<Byte> bad_count = img;
  // count is the last field, so back() reaches it; 4 fits a byte and is refused only by the check
  // in transfer.
  bad_count.back() = 4;
  try {
    codec::decode<Sample>(bad_count, "sample");
    FAIL() << "accepted a count of 4";
  } catch (const codec::DamagedData& e) {
    EXPECT_NE(std::string(e.what()).find("sample: count above 3"), std::string::npos);
  }
}

TEST(PStr, CutsSilentlyAtCapacity) {
  PStr<5> s = "abcdefgh";
  EXPECT_EQ(s.size(), 5u);
  EXPECT_EQ(s, "abcde");
  s = "xy";
  s += "123456";
  EXPECT_EQ(s.str(), "xy123");
  PStr<3> t = s;
  EXPECT_EQ(t.str(), "xy1");
  // data holds the characters alone, counted from 0, so the fifth one is at index 4.
  EXPECT_EQ(s.data[4], '3');
  s = "q";
  EXPECT_EQ(s.data[1], 0);  // bytes past the length are cleared
}

// As signed chars 0xB9 would be negative and sort before 0x7F, putting accented letters ahead of
// plain ones.
TEST(PStr, ComparesAsUnsignedBytes) {
  PStr<4> a = "\x7f", b = "\xb9";
  EXPECT_LT(a, b);
  EXPECT_TRUE(PStr<4>("") < PStr<4>("a"));
}

TEST(ArrTest, KeepsNumberingAndChecksIndexes) {
  Arr<int, 1, 3> a;
  a[1] = 10;
  a[3] = 30;
  EXPECT_EQ(a.v[0], 10);
  EXPECT_EQ(a.v[2], 30);
  EXPECT_THROW(a[0], IndexError);
  EXPECT_THROW(a[4], IndexError);
}

TEST(GameText, LiteralsAreWindows1250) {
  const std::string& s = "Żółta gęś ćmą żywi źrebię."_w;
  const unsigned char expect[] = {0xAF, 0xF3, 0xB3, 't', 'a', ' ', 'g', 0xEA, 0x9C, ' ',
                                  0xE6, 'm',  0xB9, ' ', 0xBF, 'y', 'w', 'i',  ' ',  0x9F,
                                  'r',  'e',  'b',  'i', 0xEA, '.'};
  ASSERT_EQ(s.size(), sizeof expect);
  for (std::size_t i = 0; i < s.size(); ++i) EXPECT_EQ(static_cast<unsigned char>(s[i]), expect[i]) << i;
  EXPECT_EQ("ĄĆĘŁŃÓŚŹŻ"_w, "\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF");
}

// Every wide value put into a record's width goes through one helper: held
// at the nearest end of the range, a real that is no number giving 0.
TEST(Saturate, HoldsWideValuesWithinTheWidth) {
  // Held as long long so that kTop + 1 and kBottom - 5000 are real values outside LongInt and not
  // overflows.
  constexpr long long kTop = std::numeric_limits<LongInt>::max();
  constexpr long long kBottom = std::numeric_limits<LongInt>::min();
  EXPECT_EQ(saturate<LongInt>(kTop + 1), kTop);
  EXPECT_EQ(saturate<LongInt>(kBottom - 5000), kBottom);
  EXPECT_EQ(saturate<LongInt>(-17LL), -17);
  EXPECT_EQ(saturate<Word>(70000LL), 65535);
  EXPECT_EQ(saturate<Word>(-1LL), 0);
  EXPECT_EQ(saturate<ShortInt>(200LL), 127);
  EXPECT_EQ(saturate<LongInt>(3.0e12L), kTop);
  EXPECT_EQ(saturate<LongInt>(-3.0e12L), kBottom);
  EXPECT_EQ(saturate<LongInt>(-2.9L), -2);  // toward zero, as a cut
  EXPECT_EQ(saturate<LongInt>(std::numeric_limits<long double>::quiet_NaN()), 0);
  EXPECT_EQ(add_sat<LongInt>(static_cast<LongInt>(kBottom), -5000), kBottom);
  EXPECT_EQ(add_sat<Byte>(250, 10), 255);
}

}  // namespace
