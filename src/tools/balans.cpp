// balans [-q] [-s] [-h PROCENT] [-r RASA] PROFESJA POZIOMY
//
// Fight balance: a new character of the profession (1..9; a human unless
// RASA gives the race number) made in the game directory (the working
// directory) and raised by POZIOMY levels (0..255) the way a typical player
// of the profession spends the attribute points, equipped with the best
// weapon and armour that shops stock and creatures carry, every skill at 70%.
// With -s the character is not raised but made at the level POZIOMY, and its
// damage bonus and armour are set by the level formulas of simulated gear.
// Then its values are printed, with the combat key such a player presses at
// its level; -h sets its hit points to PROCENT of the maximum first (the
// key of a hurt character). -q keeps the messages of the levels gained and
// of the search quiet.
//
// Exit status 0; 1 when a data file cannot be read or is damaged; 2 for
// wrong usage.
#include <cstdio>
#include <string>
#include <vector>

#include "codec/cp1250.h"
#include "creatures/registry.h"
#include "state/flags.h"
#include "state/player.h"
#include "platform/terminal.h"
#include "text/screen.h"
#include "text/strings.h"
#include "text/writers.h"
#include "tools/balance.h"
#include "tools/best_equipment.h"
#include "tools/devtool.h"

namespace {

int usage() {
  std::fprintf(stderr, "usage: balans [-q] [-s] [-h PROCENT] [-r RASA] PROFESJA POZIOMY\n");
  return 2;
}

void summary(char key) {
  const auto n = [](LongInt v) { return COMMON::SES(v); };
  TARVIK::PISZLN("Profesja " + n(G1.PROFESJA) + ", rasa " + n(G1.RASA) + ", poziom " + n(G1.LEVEL));
  TARVIK::PISZLN("Siła "_w + n(G1.SILA) + ", kondycja " + n(G1.KONDYCJA) + ", inteligencja " +
                 n(G1.INTELIGENCJA) + ", zręczność "_w + n(G1.ZRECZNOSC));
  TARVIK::PISZLN("hp " + n(static_cast<LongInt>(G1.HP)) + "/" + n(G1.HPS) + ", mana " +
                 n(static_cast<LongInt>(G1.MANA)) + "/" + n(G1.MANAS) + ", mv " + n(static_cast<LongInt>(G1.MV)) +
                 "/" + n(G1.MVS));
  TARVIK::PISZLN("Obrażenia "_w + n(G1.MODDAM) + ", pancerz " + n(G1.AC));
  TARVIK::PISZLN("Klawisz walki: "_w + (key == WALKAU::NO_KEY ? std::string("brak") : std::string(1, key)));
}

}  // namespace

int main(int argc, char** argv) {
  bool quiet = false, simulated = false;
  long percent = -1, race = 1;
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "-q") quiet = true;
    else if (a == "-s") simulated = true;
    else if ((a == "-h" || a == "-r") && i + 1 < argc) {
      auto n = a == "-h" ? devtool::number(argv[++i], 0, 100) : devtool::number(argv[++i], 1, 54);
      if (!n) return usage();
      (a == "-h" ? percent : race) = *n;
    } else if (!a.empty() && a[0] == '-') return usage();
    else args.push_back(a);
  }
  if (args.size() != 2) return usage();
  auto profession = devtool::number(args[0], 1, 9);
  auto levels = devtool::number(args[1], 0, 255);
  if (!profession || !levels) return usage();
  return devtool::run("balans", [&] {
    devtool::new_character(static_cast<Byte>(*profession), simulated ? static_cast<Byte>(*levels) : 0,
                           static_cast<Byte>(race));
    if (quiet) BOOLE[FLAG::TEKST] = 0;
    MOBS::DEKLARMOBY(0, 0, true);
    TESTY::GET_BEST_LOADDATA();
    if (simulated) WALKAU::GETBESTEQ(G1, true);
    else WALKAU::TEST_ADVANCE(G1, static_cast<Byte>(*levels));
    BOOLE[FLAG::TEKST] = 1;
    if (platform::term::wherex() != 1) screen::newline();  // after what is written past the writers
    if (percent >= 0) G1.HP = G1.HPS * static_cast<double>(percent) / 100.0;
    summary(WALKAU::GETKLAWWALKA(G1));
    return 0;
  });
}
