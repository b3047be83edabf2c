// The combat action dispatcher: a key of a round's wait (or an order word
// from casting) becomes an action word, the word an action number, the
// skill is rolled and the action carried out. The actions that stand alone
// (healing, mercy, frenzy, flight, the command line, disarming and the
// like) live here; the spells, blows and throws in their own files.
#include "creatures/actions.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "character/levels.h"
#include "character/skills.h"
#include "character/spells.h"
#include "codec/cp1250.h"
#include "creatures/actions_internal.h"
#include "creatures/arealist.h"
#include "creatures/draws.h"
#include "creatures/fight.h"
#include "creatures/fight_internal.h"
#include "creatures/movement.h"
#include "creatures/wording.h"
#include "platform/clock.h"
#include "platform/keys.h"
#include "state/combat.h"
#include "state/command.h"
#include "state/creatures.h"
#include "state/flags.h"
#include "state/player.h"
#include "state/seams.h"
#include "text/codepage.h"
#include "text/editor.h"
#include "text/strings.h"
#include "text/writers.h"
#include "world/ground.h"

namespace actions {

namespace {

// One row of the table that ties an action's word to its number. The text is only viewed, so it
// must outlive the table, as literals do.
struct Word_ {
  std::string_view word;
  Byte no;
};

// The words are compared whole, so each must equal, letter for letter, the skill name in G1.UMI or
// the caster's order. A word missing here is not an error: KLAWISZWAR hands it to cast as an
// ordinary spell. "none" must therefore stay out of the table and is tested by name there.
constexpr Word_ kWords[] = {
    {"armageddon"_wv, ARMAGEDDON},
    {"błyskawica"_wv, BLYSKAWICA},
    {"chmura pyłu"_wv, CHMURA},
    {"wezwanie demona"_wv, DEMON},
    {"dobicie"_wv, DOBICIE},
    {"wezwanie elementala"_wv, ELEMENTAL},
    {"kula ognia"_wv, KULA_OGNIA},
    {"wezwanie gryfa"_wv, GRYF},
    {"uzdrowienie"_wv, UZDROWIENIE},
    {"kopnięcie"_wv, KOPNIECIE},
    {"lewy sierpowy"_wv, SIERPOWY},
    {"litość"_wv, LITOSC},
    {"wezwanie śmiercioniosa"_wv, SMIERCIONIOS},
    {"rzut mieczem"_wv, RZUT_MIECZEM},
    {"wezwanie niedźwiedzia"_wv, NIEDZWIEDZ},
    {"wezwanie e. ognia"_wv, E_OGNIA},
    {"ogłuszenie"_wv, OGLUSZENIE},
    {"wezwanie e. powietrza"_wv, E_POWIETRZA},
    {"pierścień ości"_wv, PIERSCIEN},
    {"pchnięcie"_wv, PCHNIECIE},
    {"kula lodu"_wv, KULA_LODU},
    {"ryzyko"_wv, RYZYKO},
    {"szał bitewny"_wv, SZAL},
    {"poświęcenie życia"_wv, POSWIECENIE},
    {"wezwanie szkieletu"_wv, SZKIELET},
    {"rzut sztyletem"_wv, RZUT_SZTYLETEM},
    {"trzęsienie ziemi"_wv, TRZESIENIE},
    {"tchnienie moru"_wv, TCHNIENIE},
    {"wezwanie upiora"_wv, UPIOR},
    {"ucieczka"_wv, UCIECZKA_UMI},
    {"strumień życia"_wv, STRUMIEN},
    {"wezwanie zombiaka"_wv, ZOMBIAK},
    {"wezwanie e. ziemi"_wv, E_ZIEMI},
    {"fala soniczna"_wv, FALA},
    {"wezwanie e. wody"_wv, E_WODY},
    {"wicher"_wv, WICHER},
    {"flee"_wv, FLEE},
    {"enter"_wv, ENTER},
    {"mroźny dotyk"_wv, MROZNY_DOTYK},
    {"ognisty dotyk"_wv, OGNISTY_DOTYK},
    {"magiczny pocisk"_wv, POCISK},
    {"rzut dzidą"_wv, RZUT_DZIDA},
    {"rzut toporem"_wv, RZUT_TOPOREM},
    {"rozbrojenie"_wv, ROZBROJENIE},
    {"sztorm lodu"_wv, SZTORM_LODU},
    {"uderzenie z zaświatów"_wv, ZASWIATY},
    {"martwy dotyk"_wv, MARTWY_DOTYK},
    {"natarcie"_wv, NATARCIE},
    {"deszcz meteorów"_wv, METEORY},
    {"sztorm ognia"_wv, SZTORM_OGNIA},
    {"uderzenie tarczą"_wv, TARCZA},
    {"wezwanie sokoła"_wv, SOKOL},
};

constexpr char kEnter = 13, kSpace = 32, kGrave = 96;
constexpr char kF1 = ';';  // the scan code of F1, after a 0
constexpr std::size_t kOrderMax = 50;

void say(const std::string& s) { TARVIK::PISZLN(s); }
std::string capital(const PStr<30>& form) { return COMMON::ZDUZEJ(form.str()); }

// The action word of a key; empty when the key names none.
std::string word_of(char klaw, const std::string& order) {
  if (klaw == 0) {
    // An order is the caster's, already paid for: it is taken before any
    // key waiting, which would otherwise swallow it.
    if (!order.empty()) return order.substr(0, kOrderMax);
    // A 0 is the first half of an extended key, and the second half is read here. keypressed is
    // asked first so that the fight does not stop to wait for a key. Any extended key other than
    // F1 is swallowed and gives no action.
    if (platform::keys::keypressed() && platform::keys::readkey() == kF1) return "flee";
    return "";
  }
  if (klaw == kEnter) return "enter";
  if (klaw == kSpace) return "none";
  if (klaw == kGrave) return "flee";
  std::string word;
  // The search does not stop at a match, so when two slots share a key the later one wins.
  for (int k = 1; k <= PROFF2::UMI_SLOTS; ++k)
    if (G1.UMI[k].KEY == klaw) word = G1.UMI[k].NAZWA.str();
  return word;
}

// A word that is no combat action is cast as an ordinary spell.
void cast(const std::string& word) {
  TSTRTAB t;
  MOBS::PORZNIJ("czaruj " + word, " ", t);
  // PORZNIJ cuts at spaces, so a spell name of several words would leave just its first word in
  // this place. The whole name is put back.
  t[2] = word;
  TARVIK::SPELL(t);
}

void flee() {
  say("Usiłujesz wyrwać się z walki !"_w);
  // The price grows with the level: at level 10 with a roll of 5 it is 10 * 18 = 180 points.
  const LongInt n = static_cast<LongInt>(G1.LEVEL) * (13 + fight::rand(30));
  say("Tracisz "_w + COMMON::SES(n) + " punktów doświadczenia"_w);
  // MINEXP is the floor, so flight cannot cost a level: with 1000 points, a price of 180 and a
  // floor of 900, the hero keeps 900.
  G1.EXPE = std::max(G1.EXPE - n, G1.MINEXP);
  UCIECZKA = true;
}

// One command typed during the fight; walking away ends the fight for the
// player at the cost of a fifth of his level's experience span.
void command_line() {
  // Where the hero stands is noted before the command, since the command itself may move him.
  const TLOKWSP here = G1.LOKAC;
  const PStr<12> area = G1.PLIKAREA;
  TARVIK::PISZ("Co chcesz zrobić? > "_w);
  const std::string line = editor::read_plain_line();
  // The command runs with DALEJ at 1, and the fight gets its own value back afterwards.
  const Byte dalej = BOOLE[FLAG::DALEJ];
  BOOLE[FLAG::DALEJ] = 1;
  seams::command(line, MAIN::LineFrom::TYPED);
  BOOLE[FLAG::DALEJ] = dalej;
  // Both are compared because the same coordinates may be found in another area. While neither has
  // changed the fight goes on and nothing is charged.
  if (G1.LOKAC == here && G1.PLIKAREA == area) return;
  BOOLE[FLAG::WALKA] = 0;
  const Extended span = static_cast<Extended>(TARVIK::EXPDOLEV(G1.LEVEL)) - TARVIK::EXPDOLEV(G1.LEVEL - 1);
  // The loss is rounded to the nearest whole point: a span of 1203 gives 240.6 and costs 241.
  MAIN::GAINEXP(-static_cast<LongInt>(std::nearbyint(0.2L * span)));
}

void dobicie(const Roll& r) {
  const LongInt t = target();
  if (!r.known || t == 0) return;
  // Full strength is reckoned as 20 points a level, as in hit, and the limit is a twentieth of it.
  // A creature of level 12 must be below 12 points; at exactly 12 it is still refused, whatever
  // the roll.
  const Extended weak = std::nearbyint(20.0L * MOBY[t].LEVELM * 0.05L);
  if (MOBS::DAJHAPMOBA(static_cast<Word>(t)) >= weak) {
    say(capital(PM) + " nie jest jeszcze wystarczająco osłabiony."_w);
  } else if (r.success) {
    say("Rzeźnickim ciosem dobijasz "_w + PB.str() + ".");
    MOBS::MODHPMOB(static_cast<Word>(t), -1000);
  } else {
    say("Twoje dobicie nie sięga "_w + PD.str() + ".");
  }
}

void litosc(const Roll& r) {
  const LongInt t = target();
  if (!r.known || t == 0) return;
  if (!r.success) {
    say("Nie ulitowałeś się dostatecznie."_w);
    return;
  }
  say("Okazujesz litość nad "_w + PN.str());
  // Mercy heals both sides from separate draws. A draw of 4 for each gives the creature 14 points
  // and the hero 6, the hero's being limited by HPS.
  MOBS::MODHPMOB(static_cast<Word>(t), 10 + static_cast<Extended>(fight::random(10)));
  spells::raise_to_max(G1.HP, 10 - static_cast<Extended>(fight::random(10)), G1.HPS);
  MAIN::GAINEXP(10 + static_cast<LongInt>(fight::random(20)));
}

void ryzyko(const Roll& r) {
  const LongInt t = target();
  if (!r.known || t == 0) return;
  if (!r.success) {
    say("NIE UDAŁO CI SIĘ ZAPANOWAĆ NAD MOCAMI POTĘŻNEJ MAGII!"_w);
    platform::clock::delay(800);
    return;
  }
  say("TWOJA MAGICZNA SIŁA TOTALNIE DRUZGOCE PRZECIWNIKA!"_w);
  MOBS::MODHPMOB(static_cast<Word>(t), -2500);
  // The whole of the mana is the price of success; a failed attempt leaves it as it was.
  G1.MANA = 0;
}

void wicher(const Roll& r) {
  const LongInt t = target();
  if (!r.known || t == 0) return;
  if (!r.success) {
    say("Powiało nie tam gdzie trzeba."_w);
    return;
  }
  say("Silny wiatr porywa "_w + PB.str() + "!");
  MOBS::SUNMOBA2(static_cast<Word>(t), '0');
  MOBS::WALKA_USUNMOBA(t);
  // The creature has left the fight, so the chosen place is cleared and target returns 0 until
  // another is chosen. t was fetched earlier, so the calls above still have its number.
  MLANY = 0;
}

void rozbrojenie(const Roll& r) {
  const LongInt t = target();
  if (t == 0) return;
  TMOBIK& m = MOBY[t];
  // An unarmed creature is reported before the skill is considered, so the hero need not know the
  // skill to get this answer.
  if (m.COMA1 == 0) {
    say(capital(PM) + " nie jest uzbrojony!");
  } else if (r.known && r.success) {
    // Only a number that fits a Word is laid on the ground as an item. Any other value is just
    // cleared, which still leaves the creature unarmed.
    if (m.COMA1 > 0 && m.COMA1 <= 0xFFFF) KAVPN2::EARTH(static_cast<Word>(m.COMA1), 1, G1.LOKAC, false);
    m.COMA1 = 0;
    say("Rozbrajasz "_w + PB.str() + ".");
  } else {
    // Also reached when the skill is not known, whereas the other actions here then say nothing.
    say("Nie udaje Ci się rozbroić "_w + PD.str() + "!");
  }
}

// The actions that stand alone; false for a number that is not theirs.
bool other(Byte no, const Roll& r) {
  // An action of one line: the text of success, what it does, the failure.
  auto simple = [&](const std::string& ok, const std::string& fail, auto&& act) {
    // An unknown skill ends in silence. The action runs on success alone, after its text has been
    // printed.
    if (!r.known) return;
    if (!r.success) {
      say(fail);
      return;
    }
    say(ok);
    act();
  };
  switch (no) {
    case DOBICIE: dobicie(r); return true;
    case LITOSC: litosc(r); return true;
    case RYZYKO: ryzyko(r); return true;
    case WICHER: wicher(r); return true;
    case ROZBROJENIE: rozbrojenie(r); return true;
    case FLEE: flee(); return true;
    case ENTER: command_line(); return true;
    case UZDROWIENIE:
      simple("Twoje ciało napełnia energia życiowa"_w, "Boli Cię głowa do granic wściekłości."_w,
             [] { spells::raise_to_max(G1.HP, 3.0L * G1.KONDYCJA, G1.HPS); });
      return true;
    case SZAL:
      // A frenzy already under way is answered before the result of the roll is looked at, so it
      // neither fails nor starts again.
      if (r.known && BOOLE[FLAG::SZAL]) {
        say("Szał opanował Cię dostatecznie!!"_w);
        return true;
      }
      simple("Wpadasz w szał!!!!"_w, "Czujesz się wkurzony ale nie za bardzo"_w, [] { BOOLE[FLAG::SZAL] = 1; });
      return true;
    case POSWIECENIE:
      simple("Poświęcasz trochę życia, by otrzymać przypływ magicznych mocy!"_w,
             "Zaczynają Ci się iskrzyć ręce."_w, [] {
               // A draw of 3 divides by 4: of 50 points the share is 12.5, cut to 12, and 38
               // remain. The added 1 keeps the divisor from being 0.
               const Extended share = std::trunc(G1.HP / (1.0L + fight::random(9)));
               G1.HP = static_cast<Real>(G1.HP - share);
               spells::raise_to_max(G1.MANA, 30, G1.MANAS);
             });
      return true;
    case UCIECZKA_UMI:
      simple("Usiłujesz wyrwać się z walki !"_w, "Mroźny dreszcz wwierca Ci się w głowę"_w,
             [] { UCIECZKA = true; });
      return true;
    case STRUMIEN:
      simple("Moc energii życiowej wzbiera w twym umęczonym ciele."_w, "Jest Ci gorąco i niedobrze..."_w, [] {
        G1.HP = static_cast<Real>(G1.HPS);
        G1.MANA = 0;
      });
      return true;
    default:
      return false;
  }
}

}  // namespace

Byte number(const std::string& word) {
  for (const Word_& w : kWords)
    if (w.word == word) return w.no;
  return NONE;
}

// Gives the number of the creature the player has chosen, or 0 when the place is outside 1 to 20,
// its ACY is not 0 or it holds no valid creature. Callers must test for 0 before using the result
// as an index into MOBY.
LongInt target() {
  if (MLANY < 1 || MLANY > 20) return 0;
  const TWALKA& w = WALKAA[MLANY];
  return w.ACY == 0 && fight::creature(w.ANY) ? w.ANY : 0;
}

// WSP_MAG_DAM counts in thousandths: 250 gives 1.25 * 1.4 = 1.75, and 0 leaves the plain factor of
// 1.4.
Extended spell_factor() { return (static_cast<Extended>(G1.WSP_MAG_DAM) / 1000.0L + 1.0L) * 1.4L; }

void hit(LongInt t, Extended damage, const std::string& opening) {
  // SPRCIOS has to come first because it leaves the wording of the blow in PROFF2::TXT, which the
  // next line prints. It gets the damage as a positive number, while MODHPMOB takes a change and
  // so needs the minus.
  MAIN::SPRCIOS(static_cast<Real>(damage), static_cast<Real>(20.0L * MOBY[t].LEVELM), PROFF2::TXT);
  TARVIK::PISZLN2(opening + PROFF2::TXT + "{k:7}" + PB.str());
  MOBS::MODHPMOB(static_cast<Word>(t), -damage);
}

}  // namespace actions

namespace PROFF2 {

void KLAWISZWAR(char KLAW, const std::string& ORDER) {
  using namespace actions;
  // Cleared on entry, so that afterwards it speaks of this action and not of an earlier one.
  UCIECZKA = false;
  const std::string word = word_of(KLAW, ORDER);
  const Byte no = number(word);
  if (no == NONE) {
    if (!word.empty() && word != "none") cast(word);
  } else {
    Roll r;
    bool go = true;
    if (!ORDER.empty()) {
      // Rolling again would let a spell that has already succeeded fail here. FLEE and ENTER are
      // no skills, so they pass without a roll too.
      r = {true, true};  // the caster has rolled
    } else if (no != FLEE && no != ENTER) {
      go = SPRUMI(word, r.known, r.success);
    }
    if (go) {
      const Roll roll = r;
      // Each handler returns true for a number of its own, which stops the chain, so an action is
      // carried out once. other comes last and takes what remains.
      if (!attack_spell(no, roll) && !area_spell(no, roll) && !summon(no, roll) && !blow(no, roll) &&
          !throw_weapon(no, roll))
        other(no, roll);
    }
  }
  // Whatever the action took, mana does not stay below zero.
  if (G1.MANA < 0) G1.MANA = 0;
}

void DEKLARBOOL() { UCIECZKA = false; }

}  // namespace PROFF2
