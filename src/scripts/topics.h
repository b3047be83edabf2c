// Asking creatures about topics. A creature's dialogue file holds a
// question section from the line "%pytania" (a quest creature's, in
// gad/texts3.gad, from "%pytania:" + its name) up to an empty line:
//
//   %dek:<topic>     this section answers the topic
//   %grupa:<group>   and every topic of that group of dat/pytdata.dat,
//                    answered from the definitions of dat/texts2.dat
//   %def:<topic>     the answer block of a topic, up to "/"; "!" lines in
//                    it decide whether the lines after them are told
//
// Topics and labels are compared with Polish letters reduced to plain ones.
#pragma once

#include <string>

namespace QUESTS {
// s: the creature reference up to its first blank, the topic after it.
void ZAPYTAJ(const std::string& s);
// Prints the definition labelled label ("%def:" + topic) of dat/texts2.dat.
void PYTINFO(const std::string& label);
}  // namespace QUESTS
