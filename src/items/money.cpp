#include "items/money.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "codec/cp1250.h"
#include "items/itemlist.h"
#include "state/player.h"
#include "text/strings.h"
#include "text/writers.h"

namespace {

constexpr std::int64_t kMax = std::numeric_limits<LongInt>::max();

// Counts taken from the purse are used as 16-bit numbers; a count that a
// damaged list holds outside that range is held at its edge, never wrapped.
Word held(Word item) {
  const LongInt n = KAVPN2::ILEPRZEDM(item, G1.PRZYSOBIE);
  return static_cast<Word>(std::clamp<LongInt>(n, 0, 65535));
}

// Smallest first: the order of paying.
constexpr std::array<items::Coin, 8> kAscending = [] {
  std::array<items::Coin, 8> a = items::COINS;
  std::reverse(a.begin(), a.end());
  return a;
}();

Word take(Word item, Word n) { return KAVPN2::TRACISZPRZEDMIOT(item, n, G1.PRZYSOBIE); }

}  // namespace

namespace items {

LongInt coin_value(Word item) {
  for (const auto& c : COINS)
    if (c.item == item) return c.value;
  return 0;
}

// The purse's value is held at the top of the range, so what is left is
// never below 0.
LongInt purse_room() { return static_cast<LongInt>(kMax - TARVIK::ILEG()); }

void say_purse_room(LongInt room) {
  TARVIK::PISZLN("Twoja sakiewka pomieści jeszcze tylko "_w + COMMON::SES(room) + " złota."_w);
}

LongInt gain_gold(LongInt GG) {
  if (GG <= 0) return 0;
  const LongInt got = std::min(GG, purse_room());
  if (got < GG)
    TARVIK::PISZLN("Twoja sakiewka więcej nie pomieści: bierzesz tylko "_w + COMMON::SES(got) + " złota."_w);
  if (got > 0) TARVIK::ADDGOLD(got);
  return got;
}

}  // namespace items

namespace TARVIK {

LongInt ILEG() {
  std::int64_t sum = 0;
  for (const auto& c : items::COINS) sum += std::int64_t(held(c.item)) * c.value;
  return static_cast<LongInt>(std::min(sum, kMax));
}

bool CZYG(LongInt GG) { return ILEG() >= GG; }

void REMGOLD(LongInt GG) {
  std::int64_t amount = GG < 0 ? -std::int64_t(GG) : std::int64_t(GG);
  std::array<std::int64_t, 8> have{}, want{};
  for (std::size_t k = 0; k < 8; ++k) have[k] = held(kAscending[k].item);

  // The amount split greedily into the pieces that would pay it exactly.
  for (std::size_t k = 8; k-- > 1;) {
    want[k] = amount / kAscending[k].value;
    amount %= kAscending[k].value;
  }
  want[0] = amount;

  // Exact payment, smallest pieces first.
  for (std::size_t k = 0; k < 8; ++k) {
    const auto n = static_cast<Word>(std::min(want[k], have[k]));
    if (n == 0) continue;
    const Word got = take(kAscending[k].item, n);
    want[k] -= got;
    have[k] -= got;
  }
  std::int64_t rest = 0;
  for (std::size_t k = 0; k < 8; ++k) rest += want[k] * kAscending[k].value;

  // The rest from whatever is left, smallest first, until it is overpaid.
  // This runs also when the exact payment paid everything, so the smallest
  // pieces held always come back as change, merged into larger ones.
  if (have[0] > 0) {
    const Word got = take(kAscending[0].item, static_cast<Word>(have[0]));
    rest -= got;
    if (rest < 0) {
      ADDGOLD(static_cast<LongInt>(-rest));
      return;
    }
  }
  for (std::size_t k = 1; k < 8; ++k) {
    while (have[k] > 0 && rest >= 0) {
      if (take(kAscending[k].item, 1) == 0) break;
      --have[k];
      rest -= kAscending[k].value;
      if (rest < 0) {
        ADDGOLD(static_cast<LongInt>(-rest));
        return;
      }
    }
  }
  // Out of pieces with the rest still unpaid: the payment ends short.
}

void ADDGOLD(LongInt GG) {
  // A negative amount adds nothing (a remainder below zero would otherwise
  // turn into tens of thousands of coins).
  LongInt gg = std::max<LongInt>(GG, 0);
  for (const auto& c : items::COINS) {
    if (c.value == 1) break;
    const LongInt q = gg / c.value;
    if (q > 0) KAVPN2::DOSTAJESZPRZEDMIOT(c.item, static_cast<Word>(q), G1.PRZYSOBIE);
    gg %= c.value;
  }
  KAVPN2::DOSTAJESZPRZEDMIOT(500, static_cast<Word>(gg), G1.PRZYSOBIE);
}

void SORTGOLD(TOBJLIST& OL) {
  for (const auto& c : items::COINS) {
    const LongInt n = KAVPN2::ILEPRZEDM(c.item, OL);
    // A count beyond 16 bits cannot be moved whole; it keeps its place.
    if (n <= 0 || n > 65535) continue;
    COMMON::REMOBJ(c.item, static_cast<Word>(n), OL);
    COMMON::ADDOBJ(c.item, static_cast<Word>(n), OL);
  }
}

}  // namespace TARVIK
