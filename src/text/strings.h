// Word table splitting, name matching, and the small string and number helpers.
#pragma once

#include <string>

#include "codec/pstr.h"
#include "codec/types.h"
#include "state/clock_state.h"
#include "state/command.h"
#include "state/clock_state.h"
#include "state/command.h"

namespace MOBS {
// The text is taken by value, so splitting it leaves the caller's string unchanged; the result
// comes back through t.
void PORZNIJ(std::string s, const std::string& sep, TSTRTAB& t);
void PORZNIJ_SHORT(std::string s, const std::string& sep, TSTRTAB_SHORT& t);
void CLEANTSTRTAB(TSTRTAB& t);
void CLEANTSTRTAB_SHORT(TSTRTAB_SHORT& t);
}  // namespace MOBS

namespace COMMON {
void PORZNIJ(std::string s, const std::string& sep, TSTRTAB& t);
void CLEANTSTRTAB(TSTRTAB& t);

std::string SES(LongInt n);
// PISZ2's markup loop passes the text between "{k:" and "}" here and keeps the low byte of the
// result as the colour, so "{k:12}" hands over "12".
LongInt LICZB(const std::string& s);
bool CZYLICZB(const std::string& s);
std::string SESB(bool b);
std::string BTOSTR(bool b);
std::string SESR(Extended x);
std::string LEADINGZERO(Word w);
// Being a plain function, it has s built before the call even when b is false, unlike the ?:
// operator.
std::string IFS(bool b, const std::string& s);
LongInt IFW(bool b, LongInt n);
// x is a copy, so the caller must store the returned word for the change to last; the same holds
// for CLEARBIT.
Word SETBIT(Word x, int b);
Word CLEARBIT(Word x, int b);
std::string SPACJEDOX(const std::string& s, LongInt x);
std::string SPACJEDOX_INT(LongInt x);
std::string REMCUDZ(const std::string& s);
std::string ZAMIENSTRING(const std::string& s, const std::string& old_, const std::string& new_);
}  // namespace COMMON

namespace MAIN {
void OBROBKA(std::string& s);
// A PStr cannot bind to the std::string reference above, so the edit runs on a copy that is then
// assigned back.
template <std::size_t N>
void OBROBKA(PStr<N>& s) {
  std::string t = s.str();
  OBROBKA(t);
  s = t;
}
}  // namespace MAIN

namespace KAVPN2 {
bool DETECTCIAG(const std::string& typed, const std::string& name, bool& found);
bool CZYZAW(const std::string& a, const std::string& b);
bool CZYLICZBA(const std::string& s);
void SKASUJCIAG(const std::string& item, const std::string& list, std::string& out);
Word LICZZNAK(const std::string& ch, const std::string& s);
// Parenthesised so that a test framework's TEST macro leaves it alone.
bool(TEST)(LongInt p);
LongInt GETSEC();
void INICJACJA();
void RESETWALKA();
}  // namespace KAVPN2
