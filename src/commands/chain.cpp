/*
 * Runs one split command line through an ordered table whose rows pair command words with a
 * handler. command_chain goes from top to bottom and does not stop at the first match: rows
 * without words run for every command, and a handler may rewrite ROZKAZ, which later rows then
 * read. The order of rows is therefore part of the behaviour; the square, for instance, is
 * remembered ahead of the movement row and checked after it. ROZKAZ, ROZKAZ_OB and S2T must be set
 * before the call. The result is true only when a handler ended the chain early.
 */
#include "commands/chain.h"

#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "character/effects.h"
#include "character/levels.h"
#include "character/sheet.h"
#include "character/skills.h"
#include "character/snares.h"
#include "character/spells.h"
#include "codec/cp1250.h"
#include "commands/attack.h"
#include "commands/bureau.h"
#include "commands/interpreter.h"
#include "commands/journal.h"
#include "commands/movement.h"
#include "commands/objects.h"
#include "commands/quit.h"
#include "commands/rest.h"
#include "commands/water.h"
#include "creatures/arealist.h"
#include "items/bank.h"
#include "items/brewing.h"
#include "items/commands.h"
#include "items/equipment.h"
#include "items/identify.h"
#include "items/shops.h"
#include "saves/save.h"
#include "scripts/blocks.h"
#include "scripts/dialogue.h"
#include "scripts/quests.h"
#include "scripts/topics.h"
#include "state/aliases.h"
#include "state/command.h"
#include "state/flags.h"
#include "state/location_state.h"
#include "state/player.h"
#include "state/reset.h"
#include "state/save_state.h"
#include "text/codepage.h"
#include "text/keyed.h"
#include "text/random.h"
#include "text/strings.h"
#include "text/writers.h"
#include "world/doors.h"
#include "world/ground.h"
#include "world/location.h"
#include "world/movement.h"
#include "world/sleep.h"

namespace MAIN {
namespace {

// GO continues with the following row, so it does not mean the command is finished. CHAIN_END
// makes command_chain return true at once, and the rows below, way_back among them, are not
// reached. TO_MOVEMENT jumps forward to the movement row.
enum class Next { GO, CHAIN_END, TO_MOVEMENT };

// What a row does when the command has no second word.
struct Second {
  // ANY runs the handler with or without a second word. The other kinds skip the row when the word
  // is missing: SILENT says nothing, ASK and ASK2 print the question through different writers.
  // The chain goes on after the skip.
  enum Kind { ANY, SILENT, ASK, ASK2 } kind = ANY;
  const std::string* question = nullptr;
};
constexpr Second any{};
constexpr Second silent{Second::SILENT, nullptr};
// Only the address is kept, so the string must live as long as the table. A temporary std::string
// passed here would leave a dangling pointer.
Second ask(const std::string& q) { return {Second::ASK, &q}; }    // TARVIK.PISZLN
Second ask2(const std::string& q) { return {Second::ASK2, &q}; }  // TARVIK.PISZLN2

struct Row {
  std::vector<std::string> words;  // empty: every command
  bool peace_only = false;         // skipped silently in a fight
  Second second;
  // CJ is set to false just before the handler, and only if the row passed the fight and
  // second-word tests.
  bool clears_cj = false;
  std::function<Next()> handler;
};


// Word 2 is a part of the word "zadanie" ("zad", "zadanie"; not "zadaniem").
bool part_of_zadanie() {
  const std::string w = ROZKAZ[2].str();
  // find accepts a match at any position, so "dan" passes as well as "zad". The empty word is
  // ruled out first because find reports it at position 0. The "zdaj" row does not use this and
  // demands the whole word.
  return !w.empty() && std::string_view("zadanie").find(w) != std::string_view::npos;
}

// Adapts a command that returns nothing to the handler type; such a command can never end the
// chain.
Next go(void (*f)()) {
  f();
  return Next::GO;
}

// ---- steps written into the chain -------------------------------------------

Next drunken_fall() {
  if (G1.LICZP <= 4500) return Next::GO;
  // The roll must fall below 30 in a range that shrinks as LICZP grows: b is 75 at 4501 and 60 at
  // 6000. Testing b <= 30 first also keeps a negative b, such as -1 at 12100, from being cast to a
  // huge LongWord.
  LongInt b = 120 - G1.LICZP / 100;
  // Past 9000 the fall is certain; past 12000 the range would be empty.
  bool falls = b <= 30 || Random(static_cast<LongWord>(b)) < 30;
  if (falls) {
    TARVIK::PISZLN("Przewracasz się na ziemię i zasypiasz."_w);
    LULU();
  }
  return Next::GO;
}

Next clamp() {
  // This row stands below those for eating, drinking and wearing, so whatever they leave above a
  // maximum is cut in the same pass. Only the upper end is held; a value below zero passes
  // unchanged.
  if (G1.HP > G1.HPS) G1.HP = G1.HPS;
  if (G1.MV > G1.MVS) G1.MV = G1.MVS;
  if (G1.MANA > G1.MANAS) G1.MANA = G1.MANAS;
  return Next::GO;
}

bool prefix_of(const std::string& a, const std::string& b) { return KAVPN2::CZYZAW(a, b); }

// "czaruj": the typed name resolved among the known skills.
Next cast_spell() {
  static const char* const with_argument[] = {"kupiec", "identyfikacja", "magiczne otwarcie",
                                              "wessanie", "wicher"};
  auto known = [](int k) { return G1.UMI[k].CZY; };
  auto name = [](int k) { return COMMON::OBETNIJ(G1.UMI[k].NAZWA.str()); };
  std::string found;
  const std::string typed = COMMON::OBETNIJ(ROZKAZ_OB[10].str());
  // First pass: the whole typed text is held against each known name. In all three passes slots go
  // from 1 to 80 and a pass starts only if the earlier ones found nothing, so the lowest matching
  // slot of the earliest pass wins.
  for (int k = 1; k <= 80 && found.empty(); ++k)
    if (known(k) && prefix_of(typed, name(k))) found = G1.UMI[k].NAZWA.str();
  for (int k = 1; k <= 80 && found.empty(); ++k) {
    if (!known(k)) continue;
    TSTRTAB words;
    // Second pass: word by word, so that each word can be shortened separately. Typed "mag" and
    // "otw" are held against "magiczne" and "otwarcie", and the third pair must match too.
    // PORZNIJ's pieces are read from index 1, the typed words from ROZKAZ[2].
    MOBS::PORZNIJ(name(k), " ", words);
    bool all = true;
    for (int w = 0; w < 3; ++w) {
      std::string typed_word = COMMON::OBETNIJ(ROZKAZ[2 + w].str());
      if (!prefix_of(typed_word, words[1 + w].str())) all = false;
    }
    if (all) found = G1.UMI[k].NAZWA.str();
  }
  for (int k = 1; k <= 80 && found.empty(); ++k) {
    if (!known(k)) continue;
    // Third pass: for these names word 2 alone decides. Words typed after the spell that are not
    // part of its name would have failed the passes above.
    for (const char* s : with_argument)
      if (name(k) == s && prefix_of(COMMON::OBETNIJ(ROZKAZ[2].str()), name(k)))
        found = G1.UMI[k].NAZWA.str();
  }
  // When no pass matched, found is empty, so both entries are blanked and SPELL is still called
  // with them.
  ROZKAZ[10] = found;
  ROZKAZ[2] = found;
  TARVIK::SPELL(ROZKAZ);
  if (ROZKAZ[2] == "dom") LOKACJA();
  return Next::GO;
}

// The three door rows differ only in the flags: open is true, false; close is false, false; force
// is true, true. The typed word is replaced by the text OBCZAJESA puts into full, and OZ_DOOR gets
// that.
Next door(bool otw, bool wyw) {
  std::string full;
  bool found = false;
  KAVPN2::OBCZAJESA(ROZKAZ[2].str(), full, found);
  ROZKAZ[2] = full;
  OZ_DOOR(ROZKAZ[2].str(), otw, wyw, true, false);
  return Next::GO;
}

Next bank(void (*f)(), const std::string& question) {
  // The place is checked before the second word, which is why the bank rows are marked any. Away
  // from a bank the player is told so instead of being asked for an amount.
  if (!BOOLE[FLAG::BANK]) {
    TARVIK::PISZLN("Nie jesteś w banku."_w);
  } else if (!S2T) {
    TARVIK::PISZLN(question);
  } else {
    f();
  }
  return Next::GO;
}

// ---- aliases --------------------------------------------------------------

// An alias body is kept as typed, in the player's code page, so that it runs
// as typed; on the screen it is shown as game text like any other.
std::string shown(const std::string& typed) {
  std::string s = typed;
  COMMON::KONWERT_ZDO(s, G1.TRYB, 2);
  return s;
}

// An empty CO marks a free slot here, in alias_define and in alias_remove.
Next alias_list() {
  TARVIK::PISZLN("A oto twoje aliasy:");
  for (const ALIE& a : ALIAS)
    if (!a.CO.empty()) TARVIK::PISZLN(a.CO.str() + "  " + shown(a.DALEJ.str()));
  return Next::GO;
}

bool names_a_command(const std::string& name) {
  std::string full;
  bool found = false;
  KAVPN2::OBCZAJSTRINGA("rozkazy:", "rozkazy::", name, full, found);
  return found;
}

Next alias_define(const std::string& rest) {
  const std::string name = ROZKAZ[2].str();
  // Names of built-in commands are refused before anything is stored; this check and the next two
  // leave the table untouched and let the chain go on.
  if (names_a_command(name)) {
    TARVIK::PISZLN2("Nazwa aliasa pokrywa się z jednym z poleceń."_w);
    return Next::GO;
  }
  if (name[0] >= '0' && name[0] <= '9') {
    TARVIK::PISZLN2("Nazwa aliasa nie może zaczynać się od cyfry."_w);
    return Next::GO;
  }
  // The third word only proves that a body was typed; the body itself comes from rest, which is
  // not limited to the split words.
  if (ROZKAZ[3].empty()) {
    TARVIK::PISZLN2("Musisz podać choć jedną komendę."_w);
    return Next::GO;
  }
  // The name as typed, in small letters, kept as game text: a letter takes
  // one of its ten places and it is shown as it was typed. A slot whose name
  // the same words match is taken over.
  std::string typed = COMMON::DOWNCASE(ROZKAZ_OB[2].str(), G1.TRYB);
  COMMON::KONWERT_ZDO(typed, G1.TRYB, 2);
  // The name is put into its ten places before the search, so slots are compared with the very
  // value that will be stored.
  const PStr<10> co = typed;
  for (ALIE& a : ALIAS) {
    // Slots are tried in order, and the first one that is free or bears the same plain name is
    // written.
    if (!a.CO.empty() && plain_alias_name(a.CO.view()) != plain_alias_name(co.view())) continue;
    a.CO = co;
    std::string body = rest;
    // A stored body always ends in a semicolon: "north;east" becomes "north;east;", while
    // "north;east;" stays as it is.
    if (body.empty() || body.back() != ';') body += ';';
    a.DALEJ = body;
    TARVIK::PISZLN("Polecenie: \"" + a.CO.str() + "\" oznacza teraz:" + shown(a.DALEJ.str()) + ".");
    return Next::CHAIN_END;
  }
  return Next::GO;  // forty other names: nothing is stored
}

Next alias_remove() {
  for (ALIE& a : ALIAS) {
    // The stored name goes through plain_alias_name, while the word in ROZKAZ[2] is compared as it
    // stands. The loop does not stop at a hit, so every slot that matches is cleared.
    if (a.CO.empty() || plain_alias_name(a.CO.view()) != ROZKAZ[2].view()) continue;
    TARVIK::PISZLN("Usuwasz alias o nazwie \"" + a.CO.str() + "\".");
    // Resetting the whole entry empties CO, which frees the slot for alias_define. The message has
    // to come first because it reads the name.
    a = ALIE{};
  }
  return Next::GO;
}

// ---- the way back from a missing square -------------------------------------

TLOKWSP g_square_before;
// The pair outlives a single command, so the hook below blanks it on a reset; otherwise way_back
// could compare against a position from before it.
PStr<12> g_area_before;
const state::OnReset forget_square_before{[] {
  g_square_before = TLOKWSP{};
  g_area_before.clear();
}};

Next remember_square() {
  // Whatever earlier rows did to the position is already included, so way_back can undo only moves
  // made after this row.
  g_square_before = G1.LOKAC;
  g_area_before = G1.PLIKAREA;
  return Next::GO;
}

// An area exit into a square without a block puts the player back into the
// area he came from, not only onto its coordinates.
Next way_back() {
  // Nothing is undone unless NOEXIT is set and the square or the area has changed since
  // remember_square.
  if (!NOEXIT || (G1.LOKAC == g_square_before && G1.PLIKAREA == g_area_before)) return Next::GO;
  G1.LOKAC = g_square_before;
  if (G1.PLIKAREA != g_area_before) {
    // The area is put back before SETRANGE, which is called only when the area differed. A failed
    // step within one area restores the coordinates alone.
    G1.PLIKAREA = g_area_before;
    TARVIK::SETRANGE();
  }
  return Next::GO;
}

// ---- the table ------------------------------------------------------------

// The rest of the line after its first two words, for the row that defines
// an alias. The table is built once; each call of the chain (they nest: an
// alias body, a command run by a script) sets it for its own line.
const std::string* g_rest = nullptr;

struct RestOfLine {
  // The member initialiser runs before the constructor body, so saved holds the outer call's
  // pointer when g_rest is replaced. The destructor puts it back on each way out, including an
  // early return or an exception. The string given must outlive this object, since only its
  // address is kept.
  const std::string* saved = g_rest;
  explicit RestOfLine(const std::string& rest) { g_rest = &rest; }
  ~RestOfLine() { g_rest = saved; }
};

// One word can stand in two rows, and both are tried. "help" calls KAVPN2::HELP and further down
// prints a hint. The two "alias" rows share the work by S2T: the first lists when there is no
// second word, the other defines when there is one. Moving a row past one with no words changes
// what has already run when its handler starts.
std::vector<Row> make_rows() {
  // The words are copied into the row, unlike the questions, of which a row keeps only the
  // address.
  auto W = [](std::initializer_list<const std::string*> ws) {
    std::vector<std::string> v;
    for (const std::string* w : ws) v.push_back(*w);
    return v;
  };
  const std::vector<std::string> every;
  return {
      {every, false, any, false, drunken_fall},
      {W({&"przełóż"_w, &"przesuń"_w, &"pociągnij"_w}), false, ask2("Co chcesz poruszyć?"_w), false, [] { poruszaj(3); return Next::GO; }},
      {W({&"pchnij"_w, &"wciśnij"_w}), false, ask2("Co chcesz poruszyć?"_w), false, [] { poruszaj(4); return Next::GO; }},
      {W({&"obróć"_w, &"przekręć"_w}), false, ask2("Co chcesz poruszyć?"_w), false, [] { poruszaj(5); return Next::GO; }},
      {W({&"wejdź"_w}), false, silent, false, [] { return go(wejdz); }},
      {W({&"spójrz"_w}), false, any, false, [] { return spojrz() ? Next::CHAIN_END : Next::GO; }},
      {W({&"obejrzyj"_w}), false, ask("Co chcesz obejrzeć?"_w), false, [] { return obejrzyj() ? Next::CHAIN_END : Next::GO; }},
      {W({&"zamów"_w}), true, any, false, [] { return go(CHECKKARCZMA); }},
      {W({&"wyjdź"_w}), true, any, false, [] { WYJDZ(1); return Next::GO; }},
      {W({&"czas"_w}), false, any, true, [] { return go(kalendarz); }},
      {W({&"przeszukaj"_w}), false, any, false, [] { return go(KAVPN2::PRZESZUKAJ); }},
      {W({&"lokum"_w}), false, any, false, [] { DAWAJLOKACJE = !DAWAJLOKACJE; return Next::GO; }},
      {W({&"działanie"_w}), false, any, true, [] { return go(PROFF2::LISTACZAR); }},
      {W({&"przyjmij"_w}), false, silent, false, [] { if (part_of_zadanie()) przyjmij_zadanie(); return Next::GO; }},
      {W({&"anuluj"_w}), false, silent, false, [] { if (part_of_zadanie()) anuluj_zadanie(); return Next::GO; }},
      {W({&"zdaj"_w}), false, silent, false, [] { if (ROZKAZ[2] == "zadanie") zdaj_zadanie(); return Next::GO; }},
      {W({&"wypłać"_w}), false, any, false, [] { return bank(KAVPN2::WYPLATA, "Ile chcesz wypłacić?"_w); }},
      {W({&"wpłać"_w}), false, any, false, [] { return bank(KAVPN2::WPLATA, "Ile chcesz wpłacić?"_w); }},
      {W({&"wymień"_w}), false, any, false, [] { return bank(KAVPN2::WYMIANA, "Ile chcesz wymienić?"_w); }},
      {W({&"zagraj"_w}), false, any, false, [] { if (G1.LOKAC == TLOKWSP{273, 344, 13}) TARVIK::HAZARD(); return Next::GO; }},
      {W({&"lista"_w}), false, any, false, [] { KAVPN2::LISTY(G1.LOKAC); return Next::GO; }},
      {W({&"przygody"_w}), false, any, true, [] { return go(QUESTS::QINFO); }},
      {W({&"czaruj"_w}), true, silent, false, cast_spell},
      {W({&"poświęć"_w}), false, ask("Co chcesz poświęcić?"_w), false, [] { return go(KAVPN2::POSWIEC); }},
      {W({&"dane"_w}), false, any, true, [] { PROFF2::DANE(G1); return Next::GO; }},
      {W({&"help"_w}), false, any, true, [] { return go(KAVPN2::HELP); }},
      {W({&"zagadaj"_w}), true, ask2("Kogo chcesz zagadać?"_w), false, [] { NEWGAD::ZAGADAJ2(ROZKAZ[2].str(), true); return Next::GO; }},
      {W({&"zapytaj"_w}), true, ask2("Kogo i o co chcesz zapytać?"_w), false, [] {
        // Words 2 to 4 are joined again with single spaces, as in "kupca o miecz". Without a
        // fourth word nothing is added after the third.
        std::string s = ROZKAZ[2].str() + " " + ROZKAZ[3].str();
        if (!ROZKAZ[4].empty()) s += " " + ROZKAZ[4].str();
        QUESTS::ZAPYTAJ(s);
        return Next::GO; }},
      {W({&"weź"_w}), false, ask2("Co chcesz wziąć?"_w), false, [] { KAVPN2::PRZEDMIOTY(1, ROZKAZ_OB[10].str()); return Next::GO; }},
      {W({&"załóż"_w}), false, ask2("Co chcesz założyć?"_w), false, [] { KAVPN2::PRZEDMIOTY(2, ROZKAZ_OB[10].str()); return Next::GO; }},
      {W({&"dobądź"_w}), false, ask2("Co chcesz dobyć?"_w), false, [] { KAVPN2::PRZEDMIOTY(2, ROZKAZ_OB[10].str()); return Next::GO; }},
      {W({&"zostaw"_w}), false, ask2("Co chcesz zostawić?"_w), false, [] { KAVPN2::PRZEDMIOTY(3, ROZKAZ_OB[10].str()); return Next::GO; }},
      {W({&"zdejmij"_w}), false, ask2("Co chcesz zdjąć?"_w), false, [] { KAVPN2::PRZEDMIOTY(4, ROZKAZ_OB[10].str()); return Next::GO; }},
      {W({&"opuść"_w}), false, ask2("Co chcesz opuścić?"_w), false, [] { KAVPN2::PRZEDMIOTY(4, ROZKAZ_OB[10].str()); return Next::GO; }},
      {W({&"schowaj"_w}), false, ask2("Co chcesz schować?"_w), false, [] { KAVPN2::PRZEDMIOTY(4, ROZKAZ_OB[10].str()); return Next::GO; }},
      {W({&"zażyj"_w}), false, ask2("Co chcesz zażyć?"_w), false, [] { KAVPN2::PRZEDMIOTY(5, ROZKAZ_OB[10].str()); return Next::GO; }},
      {W({&"zjedz"_w}), false, ask2("Co chcesz zjeść?"_w), false, [] { KAVPN2::PRZEDMIOTY(6, ROZKAZ_OB[10].str()); return Next::GO; }},
      {W({&"wypij"_w}), false, ask2("Co chcesz wypić?"_w), false, [] { KAVPN2::PRZEDMIOTY(7, ROZKAZ_OB[10].str()); return Next::GO; }},
      {W({&"kup"_w}), false, ask2("Co chcesz kupić?"_w), false, [] { return go(KAVPN2::KUP); }},
      {W({&"sprzedaj"_w}), false, ask2("Co chcesz sprzedać?"_w), false, [] { return go(KAVPN2::SPRZEDAJ); }},
      {W({&"wyceń"_w}), false, ask("Co chcesz wycenić?"_w), false, [] { return go(wycen); }},
      {W({&"czytaj"_w}), false, ask2("Co chcesz przeczytać?"_w), false, [] { return go(czytaj); }},
      {every, false, any, false, clamp},
      {W({&"poderżnij"_w}), false, silent, false, [] {
        // Players of another profession get no reply at all. The row is not marked peace_only,
        // since that would skip it in a fight before the "already fighting" message could be
        // printed.
        if (G1.PROFESJA != 9) return Next::GO;
        if (BOOLE[FLAG::WALKA]) TARVIK::PISZLN("Już walczysz!"_w);
        else poderznij();
        return Next::GO; }},
      {W({&"powiedz"_w}), false, any, false, [] { return go(powiedz); }},
      {W({&"ekwipunek"_w}), false, any, true, [] {
        TARVIK::PISZLN("A oto co posiadasz przy sobie:");
        KAVPN2::EKWIP(G1.PRZYSOBIE, false);
        return Next::GO; }},
      {W({&"umiejętności"_w}), false, any, true, [] { return go(PROFF2::LISTUMWAR); }},
      {W({&"odpoczywaj"_w}), true, any, false, [] { return go(odpoczywaj); }},
      {W({&"śpij"_w}), true, any, false, [] { return go(spij); }},
      {W({&"zapisz"_w}), true, any, true, [] {
        // Set before saving, and put back when the save failed.
        const bool had_save = ZAPISANA;
        ZAPISANA = true;
        if (SAVE()) TARVIK::PISZLN("Gra została zapisana."_w);
        else ZAPISANA = had_save;
        return Next::GO; }},
      {W({&"zabij"_w}), true, silent, false, [] { return go(zabij); }},
      {W({&"strzel"_w}), true, silent, false, [] { return go(strzel); }},
      {W({&"dziennik"_w}), false, any, false, [] { return dziennik() ? Next::GO : Next::TO_MOVEMENT; }},
      {W({&"pomoc"_w}), false, any, true, [] { return go(pomoc); }},
      {W({&"help"_w}), false, any, true, [] { TARVIK::PISZLN("Używaj raczej \"pomoc\""_w); return Next::GO; }},
      {W({&"warz"_w, &"dodaj"_w, &"mieszaj"_w, &"wylej"_w}), true, any, false, [] { TARVIK::ELIKSIR(ROZKAZ[1], ROZKAZ[2]); return Next::GO; }},
      {W({&"trenuj"_w}), false, silent, false, [] {
        if (TARVIK::JESTMISTRZ()) TREN();
        else TARVIK::PISZLN("Nie mozesz tutaj trenować."_w);
        return Next::GO; }},
      {W({&"medytuj"_w}), false, any, false, [] { return go(medytuj); }},
      {W({&"ćwicz"_w}), false, silent, false, [] { return go(cwicz); }},
      {W({&"pij"_w}), false, any, false, [] { return go(pij); }},
      {W({&"rozejrzyj"_w}), false, any, false, [] { return go(SCAN); }},
      {W({&"uzbrojenie"_w}), false, any, true, [] { KAVPN2::UZBROJENIE(G1.NASOBIE); return Next::GO; }},
      {W({&"napełnij"_w}), false, ask("Co chcesz napełnić?"_w), false, [] { return go(napelnij); }},
      {W({&"odegnaj"_w}), false, ask("Co chcesz odegnać?"_w), false, [] { return go(odegnaj); }},
      {W({&"identyfikuj"_w}), false, ask("Co chcesz zidentyfikować?"_w), false, [] { return go(KAVPN2::OBCZAJOBJ); }},
      {W({&"zbadaj"_w}), false, ask("Co chcesz zbadać?"_w), false, [] { return go(KAVPN2::ZBADAJOBJ); }},
      {W({&"kontra"_w}), false, silent, false, [] { return go(kontra); }},
      {every, false, any, false, [] { return go(PROFF2::CHECKWAR); }},
      {W({&"otwórz"_w}), false, ask("Co chcesz otworzyć?"_w), false, [] { return door(true, false); }},
      {W({&"zamknij"_w}), false, ask("Co chcesz zamknąć?"_w), false, [] { return door(false, false); }},
      {W({&"wyważ"_w}), false, any, false, [] { return door(true, true); }},
      {every, false, any, false, remember_square},
      {W({&"alias"_w}), false, any, false, [] { return S2T ? Next::GO : alias_list(); }},
      {W({&"east"_w, &"west"_w, &"north"_w, &"south"_w, &"up"_w, &"down"_w, &"skradaj"_w}), true, any, false, [] { return go(ruch); }},
      {every, false, any, false, way_back},
      {W({&"alias"_w}), false, silent, false, [] { return alias_define(*g_rest); }},
      {W({&"unalias"_w}), false, ask("Którego aliasa chcesz usunąć?"_w), false, alias_remove},
  };
}

bool matches(const Row& r) {
  // The comparison is exact, so a shortened command must be expanded before the chain starts.
  // ROZKAZ[1] is read afresh for each row, so a handler that changes it changes which later rows
  // match.
  if (r.words.empty()) return true;
  for (const std::string& w : r.words)
    if (ROZKAZ[1].view() == w) return true;
  return false;
}

// The sleep row also catches every word while the player sleeps.
bool asleep_row(const Row& r) { return !r.words.empty() && r.words[0] == "śpij"_w && BOOLE[FLAG::SPI]; }

}  // namespace

bool command_chain(const std::string& rest) {
  static const std::vector<Row> rows = make_rows();
  // Located once by its first word, so "east" must stay first in that row. If it were not found,
  // at would stay 0 and the TO_MOVEMENT jump would start the table again from the top.
  static const std::size_t movement_row = [] {
    std::size_t at = 0;
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (!rows[i].words.empty() && rows[i].words[0] == "east") at = i;
    return at;
  }();
  RestOfLine line(rest);

  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& r = rows[i];
    if (!matches(r) && !asleep_row(r)) continue;
    // Tested before the second word, so a peace-only command typed in a fight does not print its
    // question either.
    if (r.peace_only && BOOLE[FLAG::WALKA]) continue;
    // S2T is read again for each row, so a handler that changes it affects the rows below.
    if (!S2T && r.second.kind != Second::ANY) {
      if (r.second.kind == Second::ASK) TARVIK::PISZLN(*r.second.question);
      if (r.second.kind == Second::ASK2) TARVIK::PISZLN2(*r.second.question);
      continue;
    }
    if (r.clears_cj) CJ = false;
    switch (r.handler()) {
      case Next::GO:
        break;
      case Next::CHAIN_END:
        return true;
      case Next::TO_MOVEMENT:
        // No journal to list: straight to the movement block; no square was
        // remembered for the way back on this path.
        g_square_before = G1.LOKAC;
        g_area_before = G1.PLIKAREA;
        // The loop's ++i then lands on the movement row itself, which is matched against ROZKAZ[1]
        // like any other. The rows in between are passed over, remember_square included, which is
        // why the pair is filled in here. way_back still runs afterwards.
        i = movement_row - 1;
        break;
    }
  }
  // Reached when no handler ended the chain, whether or not any row knew the command; false
  // therefore does not mean that nothing was done.
  return false;
}

}  // namespace MAIN
