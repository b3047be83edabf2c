/*
 * Converts game text from UTF-8 through the cp1250 letter table, and back through KONWERT_OUT with
 * mode 5.
 */
#include "text/utf8.h"

#include "codec/cp1250.h"
#include "text/codepage.h"

namespace textconv {

bool utf8_to_w1250(const std::string& in, std::string& out, std::size_t* column) {
  out.clear();
  for (std::size_t i = 0; i < in.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(in[i]);
    if (c < 0x80) {
      out += static_cast<char>(c);
      continue;
    }
    bool found = false;
    if (i + 1 < in.size()) {
      unsigned char d = static_cast<unsigned char>(in[i + 1]);
      for (const auto& l : cp1250::kLetters) {
        if (l.u1 == c && l.u2 == d) {
          out += static_cast<char>(l.w);
          found = true;
          break;
        }
      }
    }
    if (!found) {
      // i is the 0-based lead byte: an unknown character after "ab" reports column 3, and `out`
      // keeps "ab".
      if (column) *column = i + 1;
      return false;
    }
    ++i;
  }
  return true;
}

std::string w1250_to_utf8(const std::string& in) { return COMMON::KONWERT_OUT(in, 5); }

}  // namespace textconv
