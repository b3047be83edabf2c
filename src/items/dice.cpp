// The gaming table ("zagraj"): the players ask for cards or dice. The cards
// are shuffled and dealt without being shown; the dice are five, thrown three
// times on the screen, the player marking between throws the ones to throw
// again. Nothing is staked and nothing is scored.
#include <array>
#include <utility>

#include "codec/pstr.h"
#include "codec/types.h"

#include "items/brewing.h"
#include "platform/keys.h"
#include "platform/terminal.h"
#include "scripts/blocks.h"
#include "text/editor.h"
#include "text/keyed.h"
#include "text/random.h"
#include "text/screen.h"
#include "text/strings.h"

namespace {

using Deck = std::array<Byte, 52>;

// 200 swaps of two places, each drawn afresh.
void TASUJ(Deck& deck) {
  for (int k = 0; k < 200; ++k) {
    const Word a = COMMON::RAND(52);
    const Word b = COMMON::RAND(52);
    std::swap(deck[a], deck[b]);
  }
}

// The first card left in the deck. It stays in the deck, so every card dealt
// is the same one.
Byte WEZKARTE(const Deck& deck) {
  for (Byte c : deck)
    if (c != 0) return c;
  return 0;
}

void cards() {
  Deck deck{};
  for (std::size_t k = 0; k < deck.size(); ++k) deck[k] = static_cast<Byte>(65 + k);
  TASUJ(deck);
  std::array<std::array<Byte, 5>, 4> hands{};
  for (auto& hand : hands)
    for (Byte& card : hand) card = WEZKARTE(deck);
}

void dice() {
  namespace term = platform::term;
  std::array<int, 5> face{};
  std::array<bool, 5> marked{};
  marked.fill(true);
  auto faces = [&](bool coloured) {
    for (std::size_t d = 0; d < face.size(); ++d) {
      if (coloured) term::set_color(marked[d] ? 4 : 7);
      screen::write(COMMON::SES(face[d]) + " ");
    }
    term::set_color(7);
    screen::newline();
  };
  term::clrscr();
  for (int round = 0; round < 3; ++round) {
    term::gotoxy(1, 1);
    for (std::size_t d = 0; d < face.size(); ++d)
      if (marked[d]) face[d] = 1 + static_cast<int>(Random(6));
    marked.fill(false);
    faces(false);
    screen::writeln("1 2 3 4 5 ");
    screen::writeln("ktora rzucic?");
    for (;;) {
      term::gotoxy(1, 1);
      faces(true);
      screen::write("1 2 3 4 5 ");
      const int k = platform::keys::readkey();
      if (k == 13) break;
      if (k == 0) {
        platform::keys::readkey();  // an extended key marks nothing
        continue;
      }
      if (k >= '1' && k <= '5') marked[static_cast<std::size_t>(k - '1')] = !marked[static_cast<std::size_t>(k - '1')];
    }
  }
  screen::newline();
}

}  // namespace

namespace TARVIK {

void HAZARD() {
  KAVPN2::OPISTN("hazbeg", 2);
  const std::string choice = cut(editor::read_plain_line(), 10);
  if (choice.empty()) return;
  if (choice[0] == '1') cards();
  if (choice[0] == '2') dice();
}

}  // namespace TARVIK
