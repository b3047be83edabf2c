#include "text/grammar.h"

#include "codec/cp1250.h"

namespace GRAMATYK {

// Replaces every gender token by the ending for the character's sex. Tokens
// are replaced in place, keeping the whole rest of the line (the generic
// replacement keeps only 100 characters after the token). A sex other than 1
// or 2 is read as male, so every token still goes away.
void ODMIEN(std::string& s, const TGRACZ& g) {
  bool woman = g.PLEC == 2;
  struct Token {
    const std::string& token;
    const std::string& man;
    const std::string& woman;
  };
  const Token phases[] = {
      {"edł{gkc:2os}"_w, "edłeś"_w, "łaś"_w},
      {"{gkc:1os}"_w, "em"_w, "am"_w},
      {"{gkc:2os}"_w, "eś"_w, "aś"_w},
      {"{gkp}"_w, "y"_w, "a"_w},
      {"{gkp02}"_w, ""_w, "a"_w},
  };
  for (const Token& t : phases) {
    const std::string& by = woman ? t.woman : t.man;
    std::size_t at;
    while ((at = s.find(t.token)) != std::string::npos) s.replace(at, t.token.size(), by);
  }
  if (s.find('&') == std::string::npos) return;
  const std::string* man_end[] = {&"em"_w, &"eś"_w, &""_w, &"y"_w};
  const std::string* woman_end[] = {&"am"_w, &"aś"_w, &"a"_w, &"a"_w};
  std::size_t i = 0;
  while (i + 1 < s.size()) {
    if (s[i] == '&' && s[i + 1] >= '1' && s[i + 1] <= '4') {
      const std::string& by = *(woman ? woman_end : man_end)[s[i + 1] - '1'];
      s.replace(i, 2, by);
      continue;  // the scan goes on at the first replaced character
    }
    ++i;
  }
}

}  // namespace GRAMATYK

namespace COMMON {

std::string GETOPISREPUTACJI(LongInt r) {
  if (r >= 120) return "jesteś ubóstwian&4"_w;
  if (r >= 100) return "jesteś bardzo lubian&4"_w;
  if (r >= 80) return "jesteś lubian&4"_w;
  if (r >= 60) return "masz dobrą opinię"_w;
  if (r >= 21) return "masz niezłą opinię"_w;
  if (r >= -20) return "neutraln&4"_w;
  if (r >= -59) return "masz słabą opinię"_w;
  if (r >= -79) return "masz złą opinię"_w;
  if (r >= -99) return "nie jesteś lubian&4"_w;
  if (r >= -119) return "jesteś bardzo nielubian&4"_w;
  return "jesteś skończon&4"_w;
}

std::string GETOPISMORALE(LongInt m) {
  if (m >= 900) return "anioł"_w;
  if (m >= 500) return "dobr&4"_w;
  if (m >= 101) return "mił&4"_w;
  if (m >= -100) return "neutraln&4"_w;
  if (m >= -499) return "niemił&4"_w;
  if (m >= -899) return "zł&4"_w;
  return "wcielony szatan"_w;
}

std::string GETOPISPROFESJA_SHORT(LongInt p) {
  switch (p) {
    case 1: return "Ele";
    case 2: return "Kle";
    case 3: return "Łow"_w;
    case 4: return "Mag";
    case 5: return "Nek";
    case 6: return "Opr";
    case 7: return "Woj";
    case 8: return "Zło"_w;
    case 9: return "Skr";
    default: return "?!?";
  }
}

std::string CZYKON234(LongInt n, const std::string& one, const std::string& few,
                      const std::string& many) {
  std::string r = many;
  LongInt d = n % 10;
  if (d == 1) r = one;
  if (d == 2 || d == 3 || d == 4) r = few;
  if (n >= 5 && n <= 21) r = many;
  return r;
}

std::string GET_KONC_PRZYM(Byte& g) {
  if (g == 1) return "a";
  if (g == 2) return "y";
  return "e";
}

bool CZYKON1(LongInt n) { return n == 1; }

}  // namespace COMMON
