// The game flags: 3000 entries numbered 1..3000, saved with the game.
// Flag 6 holds a byte (the square's light level); the others are truth values.
#pragma once

#include "codec/types.h"

using TBOOLE = Arr<Byte, 1, 3000>;
inline TBOOLE BOOLE;

// The flags with a fixed role in the engine, each named once here.
namespace FLAG {
inline constexpr int ZADANIE = 1;                // a bureau job is taken
inline constexpr int ZADANIE_DZIS = 2;           // a bureau job was taken today
inline constexpr int UKOSNIK = 3;                // cleared by the main loop once the line before was "/"
inline constexpr int ZADANIE_WYKONANE = 4;       // the bureau job was done
inline constexpr int BEZ_ROZGLADANIA = 5;        // the square's R: nothing around it can be seen
inline constexpr int SWIATLO = 6;                // light level of the square: 1 dark, 2 dim, 3 light
inline constexpr int NIEBO = 7;                  // open sky: the day lights the square
inline constexpr int JASNO = 8;                  // the square is always light
inline constexpr int ZRODLO = 11;                // a spring on the square
inline constexpr int KLAWISZE = 12;              // key navigation: the prompt reads keys, not a line
inline constexpr int BEZ_IDENTYFIKACJI = 13;     // nothing can be identified here
inline constexpr int MISTRZ = 16;                // a guild master stands here (while meditating)
inline constexpr int OGNISKO = 17;               // a campfire burns on the square
inline constexpr int OPATRZONY = 18;             // the wounds are dressed
inline constexpr int TRWALE = 19;                // items put down on a square never expire
inline constexpr int PLYWA = 20;                 // swimming
inline constexpr int WSPOLRZEDNE = 21;           // developer: the square's coordinates after its name
inline constexpr int SPI = 22;                   // asleep
inline constexpr int AUTOBRANIE = 23;            // option: take a beaten enemy's items at once
inline constexpr int ODPOCZYWA = 27;             // resting
inline constexpr int REGENERACJA = 28;           // the square's J: hit points and mana come back faster
inline constexpr int TEKST = 29;                 // text output on
inline constexpr int BEZKOLOROW = 30;            // option: colours off
inline constexpr int ZDARZENIA = 31;             // ambient events allowed (not while asleep, resting or fighting)
inline constexpr int SKRADANIE = 32;             // sneaking
inline constexpr int POD_WODA = 33;              // underwater
inline constexpr int BOCZNE = 34;                // option: side exits highlighted
inline constexpr int KLAWISZ = 35;               // option: wait for a key after every line in a fight
inline constexpr int DALEJ = 36;                 // the current command may continue
inline constexpr int DIRECTVIDEO = 37;           // option: the terminal's direct-write mode
inline constexpr int PLUMK = 38;                 // option: a short tone after each line of special text
inline constexpr int CO_KOMENDE = 39;            // cleared before every command
inline constexpr int PASKI = 40;                 // the status bars are to be redrawn
inline constexpr int BANK = 41;                  // a bank on the square
inline constexpr int MUZYKA = 42;                // option: music on
inline constexpr int DEV_NUMERY_MOBOW = 43;      // developer: number and level under a creature
inline constexpr int WALKA = 44;                 // a fight is running
inline constexpr int OPISANO = 45;               // a square was described during this command
inline constexpr int CIOSY_SOJUSZNIKOW = 46;     // option: show the blows between enemies and allies
inline constexpr int CHYBIENIA = 47;             // option: show missed blows
inline constexpr int MEDYTUJE = 48;              // meditating (a fight starting clears it)
inline constexpr int ROZMOWA = 51;               // a conversation is running
inline constexpr int ROZMOWA_DALEJ = 52;         // a conversation may go on (a fight clears it)
inline constexpr int DEV_NUMERY_TOWAROW = 53;    // developer: item numbers and counts in a trade list
inline constexpr int DEV_EFEKTY = 54;            // developer display of the effect slots
inline constexpr int DEV_NUMERY_EKWIPUNKU = 55;  // developer: item numbers in the equipment
inline constexpr int DEV_UMIEJETNOSCI = 56;      // developer display of skill internals
inline constexpr int DEV_ZADANIA = 57;           // developer display of the quests' states
inline constexpr int GRUPOWANIE = 60;            // option: items grouped in the equipment
inline constexpr int PACZKA = 61;                // the courier's parcel was delivered
inline constexpr int OGLOSZONE = 62;             // the end of the bureau job has been announced
inline constexpr int BEZ_POWTORZEN = 63;         // option: a repeated line is not stored twice in the history
inline constexpr int BEZ_KOLOROW_KRAINY = 64;    // the area's own colours of the square's text off
inline constexpr int DALEKO_OD_MIASTA = 65;      // the last death was far from the town (X above 200)
inline constexpr int UKRYTE = 80;                // the hidden parts of a description ([...]) are shown
inline constexpr int SZAL = 97;                  // frenzy (cleared at the end of every fight)
inline constexpr int NOWA_WALKA = 99;            // cleared when a fight starts
inline constexpr int KRWAWIENIE = 119;           // bleeding: a hit point lost every clock unit
inline constexpr int ZNACZNIK_M = 141;           // option: items with modifiers of the M kind marked (M)
inline constexpr int ZNACZNIK_C = 142;           // option: items with modifiers of the C kind marked (C)
inline constexpr int KONIECGRY = 559;            // game finished
inline constexpr int WYJSCIE = 571;              // leave the main loop
inline constexpr int WIEZIENIE = 795;            // in jail
}  // namespace FLAG

// The effect numbers the engine itself tests; the effect catalogue gives
// each its name, duration and texts.
namespace CZAR {
inline constexpr Word NIEWIDZIALNY = 100;          // invisible
inline constexpr Word WIDZI_NIEWIDZIALNYCH = 101;  // sees the invisible
inline constexpr Word UKRYTY = 102;                // hidden
inline constexpr Word WIDZI_UKRYTYCH = 103;        // sees the hidden
inline constexpr Word BLOGOSLAWIENSTWO = 105;      // stronger blows with a weapon skill that holds, more criticals
inline constexpr Word CIERNISTA_AURA = 114;        // a blow's extra damage: 3 x 0..6
inline constexpr Word KATAR = 115;                 // sneezing
inline constexpr Word SUCHOTY = 116;               // coughing up
inline constexpr Word KASZEL = 117;                // coughing
inline constexpr Word ZATRUTE_OSTRZE = 123;        // a blow's extra damage: 8..15
inline constexpr Word PRZYSPIESZENIE = 135;        // one more blow a round
inline constexpr Word ODDYCHANIE_POD_WODA = 137;   // breathing under water
inline constexpr Word WIDZI_CHARAKTER = 140;       // sees alignment
inline constexpr Word TARCZA_ZDROWIA = 146;        // shields from the creatures' poisons
inline constexpr Word LEKKI_KROK = 152;            // a step costs a third
inline constexpr Word SWIATLO = 154;               // light
inline constexpr Word MAGICZNA_LASKA = 155;        // stronger blows with a staff
inline constexpr Word SZTYLET_MROZU = 170;         // stronger blows with a dagger
inline constexpr Word PLONACY_BICZ = 171;          // stronger blows with a whip
inline constexpr Word CELNE_OKO = 172;             // surer blows
inline constexpr Word OGNISTA_BRON = 173;          // a blow's extra damage: 3..5
inline constexpr Word LODOWA_BRON = 174;           // a blow's extra damage: 5..9
inline constexpr Word SKRZELA = 175;               // breathing under water
}  // namespace CZAR
