// Commands at the adventurers' bureau counter.
#pragma once

namespace MAIN {
void przyjmij_zadanie();
void anuluj_zadanie();
void zdaj_zadanie();
}  // namespace MAIN
