// The spells of a fight: attack spells on the player's target, area spells
// on everyone standing on his square, and the summons.
#include <string_view>

#include "character/skills.h"
#include "codec/cp1250.h"
#include "creatures/actions.h"
#include "creatures/actions_internal.h"
#include "creatures/arealist.h"
#include "creatures/draws.h"
#include "creatures/questslots.h"
#include "state/combat.h"
#include "state/creatures.h"
#include "state/player.h"
#include "text/strings.h"
#include "text/writers.h"
#include "world/coords.h"

namespace actions {

namespace {

// A failure text: head, then a case form of the target's name (0 none,
// 'B' accusative, 'D' genitive), then tail.
struct Miss {
  std::string_view head;
  // A row that gives only a head keeps form 0 and an empty tail, so its text is printed as it
  // stands.
  char form = 0;
  std::string_view tail = "";
};

// Reads the case forms PB and PD at the moment of the call, so they must already describe the
// current target. A form other than 'B' or 'D' adds no name.
std::string text(const Miss& m) {
  std::string s(m.head);
  if (m.form == 'B') s += PB.str();
  if (m.form == 'D') s += PD.str();
  return s + std::string(m.tail);
}

// One row per attack spell, found by its number, so the order of the rows carries no meaning.
struct Attack {
  Byte no;
  // For SZTORM_LODU (80, 5, 4) a draw of 3 gives 80 + 4 x 3 = 92 before the spell factor.
  Word base, spread, step;  // damage base + step x RAND(spread), times the spell factor
  std::string_view opening;
  Miss miss;
};

constexpr Attack kAttacks[] = {
    {ARMAGEDDON, 150, 45, 1, "Potężna fala zniszczenia przetacza się po polu bitwy i {k:9}"_wv,
     {"Nie jesteś w stanie opanowac fali zagłady."_wv}},
    {BLYSKAWICA, 57, 19, 1, "TRZASK! Potężny, błękitny piorun {k:9}"_wv, {"Zagrzmiało gdzieś w oddali."_wv}},
    {CHMURA, 76, 25, 1, "Chmura piękacego pyłu {k:9}"_wv, {"Czujesz wilgoć zawisającą w powietrzu."_wv}},
    {KULA_OGNIA, 27, 9, 1, "Twoja kula ognia {k:9}"_wv, {"Mroźny powiew przelatuje przez pole walki"_wv}},
    {KULA_LODU, 45, 15, 1, "Ogromna kula lodu {k:9}"_wv, {"Zaczyna robić się niewyobrażalny upał..."_wv}},
    {TCHNIENIE, 12, 4, 1, "Tchnienie moru  {k:9}"_wv, {"Tchnienie moru nie trafiło w "_wv, 'B', "."}},
    {FALA, 88, 29, 1, "Przeraźliwa fala dźwięku  {k:9}"_wv, {"Masz wrażenie, że głuchniesz na jedno ucho."_wv}},
    {MROZNY_DOTYK, 6, 3, 1, "Twoje zmrażające dotknięcie {k:9}"_wv, {"Nie udało Ci się dotknąć "_wv, 'D', "."}},
    {OGNISTY_DOTYK, 3, 6, 1, "Twoje ogniste dotknięcie {k:9}"_wv, {"Nie udało Ci się dotknąć "_wv, 'D', "."}},
    {POCISK, 13, 4, 1, "Twój magiczny pocisk  {k:9}"_wv, {"Twój magiczny pocisk chybia "_wv, 'B'}},
    {SZTORM_LODU, 80, 5, 4, "Ciskasz burzę ostrych, lodowych odłamków, która {k:9}"_wv,
     {"Ciskasz stertę pylistego szronu w "_wv, 'B', ". Bez efektu."}},
    {ZASWIATY, 121, 40, 1, "Strumień świetlistej energii znikąd {k:9}"_wv,
     {"Nie udało ci się skontaktować z zaświatami."_wv}},
    {MARTWY_DOTYK, 3, 6, 1, "Twój dotyk martwicy {k:9}"_wv, {"Nie udało Ci się dotknąć "_wv, 'D', "."}},
    {SZTORM_OGNIA, 112, 37, 1, "Potężny sztorm ognia {k:9}"_wv, {"Straciłeś koncentrację."_wv}},
};

// The id does two jobs: it is looked up to see whether the creature is already there, and it opens
// the creation line. The level is carried as text in that line.
struct Summon {
  Byte no;
  std::string_view id, name;
  LongInt level;
  std::string_view ok, fail, already;
};

// The ids must stay distinct, because a shared id would make one summon block another. Five rows
// share the text about an elemental already summoned, yet each checks only its own id.
constexpr Summon kSummons[] = {
    {DEMON, "pdem", "demon", 13, "Przyzywasz demona za pomocą swych czarów."_wv, "Mroczna istota pragnie spokoju."_wv,
     "Demon został już przyzwany!"_wv},
    {ELEMENTAL, "mp158", "elemental", 57, "Przyzywasz elementala za pomocą swych czarów."_wv,
     "Siły natury pozostają nienaruszone."_wv, "Elemental został już przyzwany!"_wv},
    {GRYF, "mp157", "gryf", 17, "Przyzywasz gryfa za pomocą swych czarów."_wv, "Kupa piór rozwiewa się wokoło."_wv,
     "Gryf został już przyzwany!"_wv},
    {SMIERCIONIOS, "mp159", "śmiercionios"_wv, 50, "Mroczny elemental śmierci pojawia sie koło Ciebie."_wv,
     "Nie udało Ci się wezwać tej mrocznej istoty."_wv, "Śmiercionios został już przyzwany!"_wv},
    {NIEDZWIEDZ, "mp156", "niedźwiedź"_wv, 33, "Przyzywasz niedźwiedzia za pomocą swych czarów."_wv,
     "Dywanik z niedźwiedziej skóry przelatuje przez pole bitwy."_wv, "Niedźwiedź został już przyzwany!"_wv},
    {E_OGNIA, "mp163", "elemental ognia", 50, "Potężne ogniste zawirowania pojawiają się znikąd."_wv,
     "Wybucha pożar gdzieś obok."_wv, "Elemental został już przyzwany!"_wv},
    {E_POWIETRZA, "mp165", "elemental powietrza", 10, "Straszliwy wiatr zrywa się nad polem bitwy."_wv,
     "Pojawia się lekki wietrzyk."_wv, "Elemental został już przyzwany!"_wv},
    {SZKIELET, "mp160", "szkielet", 26, "Ziemia wybrzusza się i wychodzi spod niej szkielet otrzepując się."_wv,
     "Nie udało Ci się wezwać szkieleta."_wv, "Szkielet został już przyzwany!"_wv},
    {UPIOR, "mp161", "upiór"_wv, 75, "Mglista zjawa pojawia się nad polem bitwy."_wv,
     "Nie udało Ci się wezwać upiora."_wv, "Upiór został już przyzwany!"_wv},
    {ZOMBIAK, "mp162", "zombiak", 13, "Na wpół zgniły zombiak pojawia się by Cię wesprzeć."_wv,
     "Nie udało Ci się wezwać zombiaka."_wv, "Zombiak został już przyzwany!"_wv},
    {E_ZIEMI, "mp164", "elemental ziemi", 28, "Spod ziemi wyłania się potężny elemental."_wv,
     "Niewielki kopczyk pokazuje się na ziemi."_wv, "Elemental został już przyzwany!"_wv},
    {E_WODY, "mp166", "elemental wody", 68, "Słup wody spada z nieba formując elementala."_wv, "Lekko zamżyło."_wv,
     "Elemental został już przyzwany!"_wv},
    {SOKOL, "mp167", "sokół"_wv, 2, "Zupełnie znikąd przylatuje do Ciebie sokół."_wv,
     "Dobiega Cię z oddali krzyk sokoła."_wv, "Wezwałeś już sokoła!"_wv},
};

void say(std::string_view s) { TARVIK::PISZLN(std::string(s)); }

// Every living creature standing on the player's square loses damage(n).
template <class Damage>
void hurt_everyone_here(Damage&& damage) {
  // damage() is called once for each creature that passes the test, so the caller decides whether
  // all lose one shared amount or each gets a fresh draw. Only creatures are touched here; a spell
  // that also hurts the player must lower G1.HP itself. Losses go through the wound table, so a
  // creature without a record loses nothing once all records are taken.
  for (Word n = 1; n <= MOBY_MAX; ++n)
    if (G1.BOOLE_MOBY[n] && MOBY[n].LOKACMOB == G1.LOKAC) MOBS::MODHPMOB(n, -damage());
}

}  // namespace

// True means that the number belongs to this family, not that the spell worked: an unknown spell,
// a failed roll and a missing target all answer true. Only a number without a row in kAttacks
// gives false.
bool attack_spell(Byte no, const Roll& r) {
  for (const Attack& a : kAttacks) {
    if (a.no != no) continue;
    if (!r.known) {
      // These two spells call NOMV when unknown; the others end here without a word.
      if (no == SZTORM_LODU || no == ZASWIATY) PROFF2::NOMV();
      return true;
    }
    // The roll is judged before the target is looked up, so a failed spell prints its text even
    // when there is nobody to aim at.
    if (!r.success) {
      TARVIK::PISZLN(text(a.miss));
      return true;
    }
    const LongInt t = target();
    // Leaving here spends no draw and keeps the previous spell's damage in CZAR_OBR.
    if (t == 0) return true;
    // The arithmetic runs in Extended, so the fraction from the spell factor survives. BLYSKAWICA
    // with a draw of 10 and WSP_MAG_DAM at 0 gives (57 + 10) x 1.4 = 93.8.
    const Extended damage =
        (a.base + static_cast<Extended>(a.step) * fight::rand(a.spread)) * spell_factor();
    PROFF2::CZAR_OBR = static_cast<Real>(damage);
    hit(t, damage, std::string(a.opening));
    return true;
  }
  return false;
}

// These three spells need no target, so target() is not asked and they work on an empty square
// too. The first test lets only their numbers through, which is why the last branch below can be a
// plain else for METEORY.
bool area_spell(Byte no, const Roll& r) {
  if (no != PIERSCIEN && no != TRZESIENIE && no != METEORY) return false;
  if (!r.known) return true;
  if (!r.success) {
    if (no == PIERSCIEN) say("Zaklęcie nie wypaliło."_wv);
    if (no == TRZESIENIE) say("Ziemia jak się nie ruszała tak się nie rusza."_wv);
    if (no == METEORY) say("Nie wydarzyło się nic specjalnego."_wv);
    return true;
  }
  if (no == PIERSCIEN) {
    TARVIK::PISZLN("Pierścien ości wybucha raniąc wszystkich w okolicy!"_w);
    // Drawn once before the loop, so every creature here loses the same amount: a draw of 10 with
    // a factor of 1.4 gives 68 x 1.4 = 95.2. The player loses nothing.
    const Extended d = (58 + static_cast<Extended>(fight::rand(19))) * spell_factor();
    hurt_everyone_here([d] { return d; });
  } else if (no == TRZESIENIE) {
    TARVIK::PISZLN("Wywołujesz potężne trzęsienie ziemi, które wszystkich przewraca."_w);
    // The draw sits inside the lambda, so each creature gets its own, and the spell factor is not
    // applied: a draw of 5 costs 42.
    hurt_everyone_here([] { return 37 + static_cast<Extended>(fight::rand(12)); });
    // The caster is shaken as well, by a separate draw made after those of the creatures.
    G1.HP -= static_cast<Real>(37 + fight::rand(12));
  } else {
    TARVIK::PISZLN("Z niskim gwizdem zaczynają spadać na wszystkich płonące kamyki."_w);
    // One draw serves the creatures and the player alike: a draw of 20 with a factor of 1.4 takes
    // 120 x 1.4 = 168 from each, so a higher spell factor also hurts the caster more.
    const Extended d = (100 + static_cast<Extended>(fight::rand(25))) * spell_factor();
    hurt_everyone_here([d] { return d; });
    G1.HP = static_cast<Real>(G1.HP - d);
  }
  return true;
}

// Joins four fields with semicolons in the order id, name, square, level; ZOMBIAK gives
// "mp162;zombiak;", the square's text, then ";13". A semicolon inside a name would shift the
// fields after it.
std::string summon_order(Byte no, const TLOKWSP& at) {
  for (const Summon& s : kSummons)
    if (s.no == no)
      return std::string(s.id) + ";" + std::string(s.name) + ";" + COMMON::KONWTLOKWSPTOSTR(at) + ";" +
             COMMON::SES(s.level);
  return "";
}

bool summon(Byte no, const Roll& r) {
  for (const Summon& s : kSummons) {
    if (s.no != no) continue;
    if (!r.known) return true;
    const std::string id(s.id);
    // The check for an existing creature comes before the roll is judged, so a repeated summon
    // reports that the creature is already there even when the roll failed.
    if (MOBS::DAJNUMERMOBQ(id) != 0) {
      say(s.already);
    } else if (!r.success) {
      say(s.fail);
    } else {
      say(s.ok);
      // The number was just matched in the same table, so the line cannot be empty here. The
      // creature is ordered to the player's own square.
      MOBS::INITMOBQ(summon_order(no, G1.LOKAC));
    }
    return true;
  }
  return false;
}

}  // namespace actions
