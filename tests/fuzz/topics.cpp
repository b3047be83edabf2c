// Questions about topics: the input is, separated by zero bytes, the
// question file of the innkeeper (creature 23, standing by the player; the
// same text is gad/texts3.gad, the questions of the quest creatures), the
// groups of dat/pytdata.dat, the definitions of dat/texts2.dat (each as its
// source lines), and the topic asked. Both the innkeeper and a quest
// creature are asked; each question comes back, leaving the quest slots as
// they were.
#include <string>
#include <vector>

#include "platform/terminal.h"
#include "scripts/topics.h"
#include "state/creatures.h"
#include "state/flags.h"
#include "state/player.h"
#include "state/questmobs.h"
#include "support/game.h"
#include "support/harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::setup(fuzz::World::kDemo);
  std::vector<std::string_view> parts;
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  for (int i = 0; i < 3; ++i) {
    const std::size_t zero = rest.find('\0');
    parts.push_back(rest.substr(0, zero));
    rest = zero == std::string_view::npos ? std::string_view() : rest.substr(zero + 1);
  }
  const std::string topic(rest.substr(0, 80));
  fuzz::fresh_state();
  fuzz::put_text_file("gad/gad0023.gad", parts[0]);
  fuzz::put_text_file("gad/texts3.gad", parts[0]);
  fuzz::put_text_file("dat/pytdata.dat", parts[1]);
  fuzz::put_text_file("dat/texts2.dat", parts[2]);
  G1.TRYB = 3;
  G1.LOKAC = TLOKWSP{274, 344, 13};
  G1.PLIKAREA = "miasto.are";
  BOOLE[FLAG::TEKST] = 1;
  BOOLE[FLAG::DALEJ] = 1;
  G1.BOOLE_MOBY[23] = true;
  MOBY[23].LOKACMOB = G1.LOKAC;
  MOBQ[240].IMIE = "ogrodnik Wit";
  MOBQ[240].ID = "ogr";
  MOBQ[240].INF.NUMER = 240;
  MOBQ[240].INF.RASA = 1;
  G1.BOOLE_MOBY[240] = true;
  MOBY[240].LOKACMOB = G1.LOKAC;
  const RTYYT before = MOBQ[240];
  const int code = fuzz::run([&] {
    QUESTS::ZAPYTAJ("karczmarz " + topic);
    QUESTS::ZAPYTAJ("ogrodnik " + topic);
  });
  platform::term::flush();
  FUZZ_CHECK(code == -1 || code == 1);
  FUZZ_CHECK(MOBQ[240] == before);
  FUZZ_CHECK(fuzz::output_is_harmless());
  fuzz::clear_output();
  return 0;
}
