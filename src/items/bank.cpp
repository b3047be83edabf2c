#include "items/bank.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "character/skills.h"
#include "codec/cp1250.h"
#include "items/money.h"
#include "state/command.h"
#include "state/player.h"
#include "text/strings.h"
#include "text/writers.h"

namespace {

// The amount typed after a bank command, without its leading minus signs
// (one or all of them). Longer than nine characters it is too large to take.
struct Amount {
  std::string text;
  LongInt value = 0;
  bool too_long() const { return text.size() > 9; }
};

Amount amount(bool drop_every_minus) {
  Amount a;
  a.text = ROZKAZ[2].str();
  std::size_t minus = 0;
  while (minus < a.text.size() && a.text[minus] == '-' && (drop_every_minus || minus == 0)) ++minus;
  a.text.erase(0, minus);
  a.value = COMMON::LICZB(a.text);
  return a;
}

void too_large() { TARVIK::PISZLN("Ta kwota jest za duża. Podziel ją na mniejsze."_w); }
void invalid() { TARVIK::PISZLN("Nieprawidłowa kwota."_w); }
void banker_says(const std::string& words) { TARVIK::PISZLN("Bankier mówi \""_w + words + "\""); }

}  // namespace

namespace KAVPN2 {

void WPLATA() {
  const Amount a = amount(false);
  if (a.too_long()) return too_large();
  if (a.value <= 0) return invalid();
  if (!TARVIK::CZYG(a.value)) return PROFF2::NOCASH();
  // A deposit the account cannot hold whole is refused: nothing leaves the
  // purse that the balance would not show.
  const std::int64_t room = std::max<std::int64_t>(
      0, std::int64_t{std::numeric_limits<LongInt>::max()} - std::max<LongInt>(G1.GOLDBANK, 0));
  if (a.value > room)
    return banker_says("Konto przyjmie jeszcze tylko "_w + COMMON::SES(static_cast<LongInt>(room)) + " złota"_w);
  TARVIK::PISZLN("Wpłacasz na konto "_w + COMMON::SES(a.value) + " złota."_w);
  G1.GOLDBANK += a.value;
  TARVIK::REMGOLD(a.value);
}

void WYPLATA() {
  const Amount a = amount(true);
  if (a.too_long()) return too_large();
  if (a.value <= 0) return invalid();
  if (G1.GOLDBANK < a.value) return banker_says("Nie masz tyle na koncie");
  // What the purse cannot hold stays in the account.
  if (const LongInt room = items::purse_room(); a.value > room) return items::say_purse_room(room);
  TARVIK::PISZLN("Wypłacasz z konta "_w + COMMON::SES(a.value) + " złota."_w);
  G1.GOLDBANK -= a.value;
  TARVIK::ADDGOLD(a.value);
}

void WYMIANA() {
  const Amount a = amount(false);
  if (a.too_long()) return too_large();
  if (a.value < 1000) return banker_says("Kwota jest za mała. List wypisuję od 1000 monet"_w);
  if (!TARVIK::CZYG(a.value)) return banker_says("Nie masz chyba tyle pieniędzy."_w);
  TARVIK::PISZLN("Wymieniasz " + COMMON::SES(a.value) + " złota."_w);
  // Paid and given back: the same value, now in the fewest pieces.
  TARVIK::REMGOLD(a.value);
  TARVIK::ADDGOLD(a.value);
}

}  // namespace KAVPN2
