// The adventurers' bureau jobs: a target drawn from the "[qlok]" list of an
// area file, the job of one of five kinds set up there (an item hidden, a
// criminal, a traveller to escort, a lost traveller, a parcel's addressee),
// the briefing, the test whether it is done, and its cancellation.
#pragma once

#include <string>

#include "codec/types.h"
#include "state/location.h"

namespace KAVPN2 {
// Gives a new job and prints the briefing; with no target to be drawn the
// bureau has no job (the text "zadnext").
void QUESTINIT();
bool QUESTCOMPLETE();  // the current job's goal is met
void QUESTSTOP();      // the time left := 0
// Cancels the current job and removes what it made: its items and slot
// creatures; the kind RQ is left to the caller.
void QUESTTERMINATE();
// Draws the target area of a job given in the player's area, its tier
// (longer jobs for stronger players) and a square of its "[qlok]" list.
// False, with a report when the list is at fault, when there is none.
bool LOSUJKRAINE(TLOKWSP& loc, std::string& area, Byte& tier);
}  // namespace KAVPN2

namespace bureau {
// The two counters and their clerks.
inline constexpr TLOKWSP COUNTER_1{274, 343, 13}, COUNTER_2{141, 305, 13};
inline constexpr Word CLERK_1 = 17, CLERK_2 = 177;
// The items of the jobs: the criminal's signet, the parcel, the reward.
inline constexpr Word SIGNET = 388, PARCEL = 1136, ELIXIR = 1049;
inline constexpr Word HIDDEN_FIRST = 80;  // the hidden items 80..86
// The criminals the current job asked for (1 or 2), fixed when it was given.
Byte criminals();
}  // namespace bureau
