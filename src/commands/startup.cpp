/*
 * Takes the game from its arguments to its end. MURGWAL resets the global state, reads the
 * switches, runs start_up, lets POCZATEK supply a hero, sets up the first square and then loops
 * over prompt and command until the flag WYJSCIE is set. The steps pass their results through
 * globals, chiefly G1 and the flags in BOOLE, so their order matters: first_square needs the hero,
 * and reset_state must run before anything sets flags meant to last.
 */
#include "commands/startup.h"

#include "character/levels.h"
#include "character/modifiers.h"
#include "character/skills.h"
#include "codec/cp1250.h"
#include "commands/datacheck.h"
#include "commands/interpreter.h"
#include "commands/prompt.h"
#include "commands/screens.h"
#include "commands/settings.h"
#include "commands/startmenu.h"
#include "creatures/arealist.h"
#include "creatures/registry.h"
#include "creatures/seeing.h"
#include "items/shops.h"
#include "platform/clock.h"
#include "platform/keys.h"
#include "platform/terminal.h"
#include "saves/save.h"
#include "saves/save_file.h"
#include "scripts/blocks.h"
#include "scripts/bureau.h"
#include "scripts/quests.h"
#include "state/aliases.h"
#include "state/arealist.h"
#include "state/combat.h"
#include "state/command.h"
#include "state/creatures.h"
#include "state/exits.h"
#include "state/flags.h"
#include "state/location_state.h"
#include "state/modes.h"
#include "state/player.h"
#include "state/questmobs.h"
#include "state/reset.h"
#include "state/save_state.h"
#include "state/script_state.h"
#include "text/btf.h"
#include "text/codepage.h"
#include "text/editor.h"
#include "text/filecheck.h"
#include "text/keyed.h"
#include "text/qlist.h"
#include "text/random.h"
#include "text/screen.h"
#include "text/strings.h"
#include "text/writers.h"
#include "world/clock.h"
#include "world/coords.h"
#include "world/location.h"
#include "world/objects.h"

namespace MAIN {

Switches read_switches(const std::vector<std::string>& args) {
  Switches sw;
  // Help is recognised in the first place only; the other fields then keep their defaults.
  if (!args.empty() && args[0] == "/?") {
    sw.help = true;
    return sw;
  }
  for (std::size_t i = 0; i < args.size(); ++i) {
    // Every argument first selects UTF-8, so only a code-page switch given
    // last counts.
    sw.code_page = 5;
    // Any argument at all turns the intro off. "/cp2" alone gives page 2 without the intro, while
    // "/cp2 x" ends at page 5 because the second pass selects UTF-8 again.
    sw.intro = false;
    const std::string& a = args[i];
    if (a.size() == 4 && a.rfind("/cp", 0) == 0 && a[3] >= '1' && a[3] <= '5') sw.code_page = a[3] - '0';
    // Without a following argument the switch is ignored. The name is not skipped, so the next
    // pass examines it as an argument too and resets the code page.
    if (a == "/zaladuj" && i + 1 < args.size()) sw.load_name = cut(args[i + 1], 30);
  }
  return sw;
}

namespace {

void step_message(const std::string& text) {
  platform::term::set_color(15);
  screen::write(text);
}

void reset_state() {
  SLOT = 0;
  for (int f = 1340; f <= 1344; ++f) BOOLE[f] = 0;
  COMMON::WIATRAK();
  CHECKQUEST = false;
  // Clears the whole flag table, so the flags that must start at 1 are set further down, after
  // this line.
  BOOLE.fill(0);
  for (int n = 240; n <= 279; ++n) {
    MOBQ[n].IMIE.clear();
    MOBQ[n].INF = TSMOB{};
  }
  COMMON::WIATRAK();
  for (auto& m : MMM) {
    m.HAP = 0.0;
    m.MOBNR = 0;
  }
  QLISTTAB::INIT_L(QUESTT);
  NEWGAD::INITOBIEKTS();
  COMMON::WIATRAK();
  S.clear();
  AGRESYW = 0;
  BOOLE[FLAG::NIEBO] = 1;
  DAWAJLOKACJE = false;
  for (auto& d : G1.BOOLE_DRZWI) d = true;
  // The exceptions come after the general fill; the other way round they would be overwritten.
  for (int d : {113, 169, 154}) G1.BOOLE_DRZWI[d] = false;
  COMMON::WIATRAK();
  for (auto& w : WALKAA) w = TWALKA{};
  // Numbers 240 to 279 are the range cleared in MOBQ above, and their entries in BOOLE_MOBY are
  // left untouched. The five exceptions below again depend on coming after this loop.
  for (int n = 1; n <= 1500; ++n)
    if (n < 240 || n > 279) G1.BOOLE_MOBY[n] = true;
  for (int n : {1037, 151, 152, 1106, 1107}) G1.BOOLE_MOBY[n] = false;
  COMMON::WIATRAK();
  BOOLE[FLAG::WYJSCIE] = 0;
  BOOLE[FLAG::DIRECTVIDEO] = 1;
  BOOLE[FLAG::TEKST] = 1;
  LICZMOBRUCH = 0;
  COMMON::WIATRAK();
}

void start_up() {
  MURGINIT::INIT();
  BOOLE[FLAG::TEKST] = 1;
  // On just while the start-up steps run; it is switched off again once they are done.
  COMMON::WIATRAKENABLED = true;

  step_message("Sprawdzanie plikow...");
  TARVIK::CHECKFILES();
  datacheck::check_record_files();
  MURGINIT::WIATRAK_OK();

  step_message("Inicjalizacja ustawien...");
  reset_state();
  MURGINIT::WIATRAK_OK();

  step_message("Deklaracja mobow...");
  KAVPN2::SHOPDEKLAR(0, 0);
  MURGINIT::WIATRAK_OK();

  step_message("Deklaracja przedmiotow...");
  MOBS::DEKLARMOBY(0, 0, true);
  MURGINIT::WIATRAK_OK();

  LICZMOBRUCH = 0;
  MOBS::CLEARMOBLOK(MOBLOK);
  BOOLE[FLAG::BEZ_ROZGLADANIA] = 1;
  BOOLE[FLAG::SWIATLO] = 1;
  // Limits for a hero before one is chosen. first_square computes them again from the real level.
  G1.MINEXP = TARVIK::EXPDOLEV(0);
  G1.EXPLIMIT = TARVIK::EXPDOLEV(1);

  MURGINIT::INIT_STEP4_EASTEREGG();
  COMMON::WIATRAKENABLED = false;
  BOOLE[FLAG::ZDARZENIA] = 1;
  for (auto& m : MEMPOLEC) m = TMEMPOLEC{};

  if (EXEC_INTRO) {
    MURGINIT::CRED2();
    platform::keys::flush_pending();
  }
  MURGINIT::ANIM(2);
  if (EXEC_INTRO) platform::clock::delay(1000);

  platform::term::set_color(4);
  TARVIK::PISZLN2("Wersja 1.3 v" + COMMON::SES(TARVIK::NR_WERSJI));
  // Keys pressed during the animation are dropped here, so that the start menu does not take them
  // for a choice.
  platform::keys::flush_pending();

  for (int n = 240; n <= 279; ++n) MOBQ[n].ZMATRYCY = 0;
}

// Prepares the world around a hero who is already in G1, new or loaded. The doors and the name are
// settled before LOKACJA shows the square, and a new game is saved only after that.
void first_square() {
  // (The terminal's direct-write switch of flag 37 has nothing to switch here.)
  AGRESYW = 0;
  // A day has 4320 units, so an hour is 180 and the limits are 7:00 and 20:00, both included.
  // Doors 1 to 80 are set to false within them and to true outside.
  const bool daytime = G1.CZAS >= 1260 && G1.CZAS <= 3600;
  for (int d = 1; d <= 80; ++d) G1.BOOLE_DRZWI[d] = !daytime;
  // Covers plain a to z, where the capital lies 32 lower: "jan" becomes "Jan", 106 becoming 74. An
  // accented first letter is left as typed, and an empty name is never indexed.
  if (!G1.IMIE.empty() && G1.IMIE[0] >= 'a' && G1.IMIE[0] <= 'z') {
    std::string name = G1.IMIE.str();
    name[0] = static_cast<char>(name[0] - 32);
    G1.IMIE = name;
  }
  PROFF2::TRUEUM(G1, G1.LEVEL);
  for (int f = 1340; f <= 1344; ++f) BOOLE[f] = 0;
  if (BOOLE[FLAG::MUZYKA]) {
    MURGINIT::MUSIC_INIT();
    MURGINIT::MUSIC_PLAY(G1.PLIKAREA.str());
  }
  TARVIK::SETRANGE();
  SPRQUEST();
  LOKACJA();
  AREA.PLIK.clear();
  platform::term::set_color(15);
  for (int d = 81; d <= 92; ++d) G1.BOOLE_DRZWI[d] = true;
  platform::term::set_color(7);
  for (int f = 1340; f <= 1344; ++f) BOOLE[f] = 0;
  if (!ZAPISANA) {
    // A new game is saved once; a failed save is reported by the writer and
    // the game goes on without a save file.
    if (SAVE()) ZAPISANA = true;
  }
  BOOLE[FLAG::TEKST] = 1;
  CJ = true;
  KAVPN2::CZASJ(2);
  // PASKI is on for this second clock call alone and is off when the main loop starts.
  BOOLE[FLAG::PASKI] = 1;
  KAVPN2::CZASJ(3);
  BOOLE[FLAG::PASKI] = 0;
  // The span of the current level: at level 5 it runs from EXPDOLEV(4) to EXPDOLEV(5). Flight in
  // combat uses MINEXP as the floor for lost experience.
  G1.MINEXP = TARVIK::EXPDOLEV(G1.LEVEL - 1);
  G1.EXPLIMIT = TARVIK::EXPDOLEV(G1.LEVEL);
}

// Runs on each turn of the main loop before CHECKS. A word matched here is not used up, because
// the line still goes on to the interpreter. The tests read a copy of S, so a call that changes S
// cannot alter which later words match.
void developer_words_before_checks() {
  const std::string line = S.str();
  if (line == "udz") {
    screen::writeln(COMMON::SES(G1.UDZWIG));
  }
  if (line == "polnoc") {
    // The clock may stand still (an information command cleared CJ): stop
    // after one day of units rather than wait for ever.
    for (int i = 0; i <= 4320 && G1.CZAS != 4315; ++i) KAVPN2::CZASJ(1);
  }
  // Runs for every line, not just for a developer word, as does the setting of DALEJ further down.
  BOOLE[FLAG::CO_KOMENDE] = 0;
  if (line == "br1") G1.EXPE = add_sat(G1.EXPE, 1);
  if (line == "br2") {
    for (int c = 1; c <= 15; ++c) {
      platform::term::set_background(c);
      platform::term::set_color(c);
      screen::writeln("      " + COMMON::SES(c));
    }
    platform::term::set_background(0);
  }
  if (line == "wk") {
    for (int i = 1; i <= 100; ++i) screen::write(COMMON::SES(MOBYWK.MOBY[i]) + " ");
  }
  // The CZAS calls stand before, between and after two batches of 400 lookups, the first through
  // OPISTN and the second through OPISTN_BIN.
  if (line == "test2") {
    COMMON::CZAS();
    BOOLE[FLAG::TEKST] = 0;
    for (int i = 0; i < 400; ++i) {
      KAVPN2::OPISTN("(407,105,60)mapa", 1);
      screen::write(".");
    }
    screen::writeln("---");
    COMMON::CZAS();
    for (int i = 0; i < 400; ++i) {
      KAVPN2::OPISTN_BIN("zagadaj", 3);
      screen::write(".");
    }
    COMMON::CZAS();
  }
  if (line == "redeklarmob") {
    MOBS::DEKLARMOBY(0, 0, true);
    MOBS::CLEARMOBLOK(MOBLOK);
    MOBS::CHECKMOB();
  }
  if (line == "resetbt") {
    for (int f : {FLAG::PACZKA, FLAG::OGLOSZONE, FLAG::ZADANIE_WYKONANE, FLAG::ZADANIE}) BOOLE[f] = 0;
  }
  if (line == "show_shop") KAVPN2::show_shop();
  if (line == "show_mob") {
    // The loop stops one short of last, so a LAST of 101 or more shows entries 1 to 100, and 0 or
    // 1 shows none.
    Word last = MOBYWK.LAST > 101 ? 101 : MOBYWK.LAST;
    for (Word i = 1; i + 1 <= last; ++i) {
      Word n = MOBYWK.MOBY[i];
      // Both arrays below are indexed with this number, so one outside 1 to 1500 is passed over.
      if (n < 1 || n > 1500) continue;
      screen::writeln(COMMON::SES(n) + ": " + (G1.BOOLE_MOBY[n] ? "TRUE" : "FALSE") + " " +
                      COMMON::KONWTLOKWSPTOSTR(MOBY[n].LOKACMOB));
    }
  }
  if (line == "br") {
    COMMON::CIAGTOTMODYF("+0h", G1.LOKMODYF);
    screen::writeln(COMMON::SES(G1.TERMOD));
    DELAJ = 1;
  }
  if (line == "testbt") {
    for (int i = 0; i < 100; ++i) {
      KAVPN2::QUESTINIT();
      platform::clock::delay(80);
    }
  }
  if (line == "czastest") {
    G1.CZAS = 1070;
    KAVPN2::CZASJ(15);
  }
  BOOLE[FLAG::DALEJ] = 1;
  if (line == "rs") KAVPN2::RANDOMSELL();
  if (line == "cs") KAVPN2::CHECKSTOCK2();
  if (line == "randtest") {
    for (int i = 0; i < 25; ++i) screen::writeln(COMMON::SES(static_cast<LongInt>(Random(23))));
  }
}

}  // namespace

int MURGWAL(const std::vector<std::string>& args) {
  // A game begins from the state a new process has, whatever ran before it.
  state::reset();
  COMMON::INITPLIKBTF();
  KROPKA = 4;
  DEBUG = false;
  CHEATY = false;
  EXEC_INTRO = true;
  ROZKHIST.AKT = 0;

  Switches sw = read_switches(args);
  // Ends before start_up, so no files are checked and no save is touched. TEKST and the page are
  // set by hand because the normal preparation has not run.
  if (sw.help) {
    BOOLE[FLAG::TEKST] = 1;
    G1.TRYB = 3;
    KAVPN2::OPISTN("parametry", 3);
    return 0;
  }
  G1.IMIE.clear();
  MOWA_ENABLED = true;
  EXEC_BEZOKIEN = true;
  G1.TRYB = static_cast<Byte>(sw.code_page);
  // Arguments arrive in UTF-8; names are game text (Windows-1250).
  std::string load_name = sw.load_name;
  // Converts from UTF-8 whatever page the switches chose, since that choice concerns the terminal
  // and not the arguments. POCZATEK takes a name left here as a request to load.
  COMMON::KONWERT_ZDO(load_name, 5, 2);
  G1.IMIE = load_name;
  EXEC_INTRO = sw.intro;
  LOKQ = false;
  LOKRELOADING = false;
  ZAPISANA = false;
  G1A.TRYB_TEXT = 1;

  start_up();
  // What a game killed while saving left behind goes before any save is
  // listed or written.
  saves::remove_stale_temporaries();
  POCZATEK();
  first_square();

  while (!BOOLE[FLAG::WYJSCIE]) {
    if (BOOLE[FLAG::UKOSNIK] && S == "/") BOOLE[FLAG::UKOSNIK] = 0;
    if (!TESTWALKA_DEFINED) PROMPT();
    developer_words_before_checks();
    // A record file damaged behind the start-up check's back costs the
    // command that met it, never the running game.
    try {
      CHECKS(S.str());
    } catch (const codec::DamagedData& e) {
      // The failed command may have left another colour, so the normal one is restored before the
      // message.
      platform::term::set_color(7);
      screen::writeln(datacheck::damaged_line(e));
    }
    // Tested after the command, so the outro plays once, and setting WYJSCIE then ends the loop
    // without another prompt.
    if (BOOLE[FLAG::KONIECGRY]) {
      MURGINIT::OUTRO();
      BOOLE[FLAG::WYJSCIE] = 1;
    }
  }
  return 0;
}

}  // namespace MAIN
