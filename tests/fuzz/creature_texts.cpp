// The readers of the creatures' text records: the square's listing, looking
// at a creature, a typed creature name resolved and the distant sightings.
// The input is the text of dat/moby.dat, one line per line as its source
// holds it, then a zero byte, one byte of the player's senses (the effects
// that show invisible and hidden creatures and alignment, drunkenness) and
// the typed name. The demo world's creatures stand on the player's square,
// a quest creature with and one without a template among them (the latter
// reads the same text as dat/mobyq.dat).
#include <string>
#include <vector>

#include "codec/cp1250.h"
#include "creatures/arealist.h"
#include "creatures/seeing.h"
#include "state/arealist.h"
#include "state/creatures.h"
#include "state/effects.h"
#include "state/flags.h"
#include "state/player.h"
#include "state/questmobs.h"
#include "support/game.h"
#include "support/harness.h"
#include "text/btf.h"

namespace {

constexpr Word kCreatures[] = {17, 20, 21, 22, 23, 30, 31, 32, 40, 41, 42, 43, 58, 59, 60, 61, 63, 151, 152};
const TLOKWSP kHere{285, 340, 13};

std::vector<std::string> lines_of(std::string_view text) {
  std::vector<std::string> lines(1);
  for (char c : text) {
    if (c == '\n') lines.emplace_back();
    else lines.back() += c;
  }
  return lines;
}

void place(Word n) {
  G1.BOOLE_MOBY[n] = true;
  MOBY[n].LOKACMOB = kHere;
  MOBY[n].LEVELM = 3;
  TARVIK::ADD_MOB_MOBYWK(n, MOBYWK);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::setup(fuzz::World::kDemo);
  const auto [text, rest] = fuzz::split_at_zero(data, size);
  std::vector<Byte> image;
  // A text its encoder refuses never reaches the game.
  if (!COMMON::ENCODE_LINES(lines_of(text), image, "moby.dat", nullptr)) return 0;
  fuzz::put_file("dat/moby.dat", image);
  fuzz::put_file("dat/mobyq.dat", image);

  fuzz::fresh_state();
  G1.TRYB = 5;
  G1.LOKAC = kHere;
  BOOLE[FLAG::TEKST] = 1;
  G1.PLIKAREA = "puszcza.are";
  const Byte senses = rest.empty() ? 0 : static_cast<Byte>(rest[0]);
  const std::string typed(rest.empty() ? rest : rest.substr(1));
  const Word effects[] = {101, 103, 140, 100};
  for (int i = 0; i < 4; ++i)
    if (senses & (1 << i)) G1.CZARKI[i + 1].NUMER = effects[i];
  G1.LICZP = ((senses >> 4) & 3) * 1000;
  for (Word n : kCreatures) place(n);
  MOBQ[240].IMIE = std::string(typed.substr(0, 20));
  MOBQ[240].ID = "fz1";
  MOBQ[241].IMIE = "wóz"_w;
  MOBQ[241].ID = "fz2";
  MOBQ[241].ZMATRYCY = 40;
  place(240);
  place(241);

  std::string name;
  Word nr = 0;
  const int code = fuzz::run([&] {
    MOBS::CHECKMOB();
    MOBS::SPMOB(typed);
    MOBS::SPRMOB(typed, name, nr, false);
    MOBS::SCTXT(2, kHere);
    for (Word n : kCreatures) MOBS::MOB_KONTAKTOWNY(n);
  });
  FUZZ_CHECK(code == -1);
  FUZZ_CHECK(MOBLOK.ILE <= TMOBWLOK::MAX);
  FUZZ_CHECK(nr == 0 || (G1.BOOLE_MOBY[nr] && MOBY[nr].LOKACMOB == kHere));
  FUZZ_CHECK(MOBQ[240].IMIE.str() == std::string(typed.substr(0, 20)).substr(0, 28));
  FUZZ_CHECK(fuzz::output_is_harmless());
  fuzz::clear_output();
  return 0;
}
