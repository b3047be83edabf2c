// Commands aimed at creatures.
#pragma once

namespace MAIN {
void poderznij();  // the throat-cut attack
void zabij();
void strzel();
void odegnaj();  // dismiss a summoned creature
void kontra();   // compare oneself with a creature
}  // namespace MAIN
