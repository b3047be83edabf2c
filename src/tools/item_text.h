// Items from the developers' text descriptions into blocks of the item
// catalogue's source (content/dat/obj.dat.rec), through the converter.
//
// A file holds one item a line, its five fields separated by "|": the item
// number, the name, the numeric fields "price;level;weight;wear slot;type",
// the description and the modifier text ("+5d-2a"). Blanks around a field
// are dropped; a line whose first character is "#" is a comment, and a blank
// line is skipped. The file is UTF-8, and so are the blocks.
//
// An item the record compiler would refuse (no number, no name, a type or
// wear slot out of range, a price below 0, an amount of more than 8 digits,
// a number given twice) is an error and gives no block; what the conversion
// loses on the way (a field that is not a number or does not fit its width,
// a text cut to its length, a pair without a code letter, pairs past the
// tenth) is a warning, and the block is written as the converter filled it.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "codec/types.h"
#include "state/command.h"
#include "state/item.h"
#include "text/btf.h"
#include "text/strings.h"
#include "text/utf8.h"
#include "tools/converters.h"

namespace item_text {

struct Message {
  std::string where;  // "source:line", or the tool's name
  bool error = false;
  std::string text;
  std::string line() const { return where + ": " + (error ? "" : "warning: ") + text; }
};

struct Result {
  std::string blocks;  // the catalogue's source, the blocks separated by blank lines
  std::vector<Message> messages;
  int errors = 0;
};

class Converter {
 public:
  // Converts one item given in Windows-1250 and appends its block.
  void item(const std::string& where, const std::string& S1, const std::string& S2, const std::string& S3,
            const std::string& S4, const std::string& S5) {
    where_ = where;
    const int before = result_.errors;
    TOBJ o;
    const KONWERTY::Reading r = KONWERTY::KONWERTSTRTOTOBJ(S1, S2, S3, S4, S5, o);
    if (o.NUMER == 0) {
      error("the item number '" + utf8(S1) + "' is not a number 1..65535");
    } else if (COMMON::LICZB(S1) != o.NUMER) {
      error("the item number " + utf8(S1) + " does not fit 1..65535");
    } else {
      auto [it, fresh] = seen_.emplace(o.NUMER, where);
      if (!fresh) error("item " + std::to_string(o.NUMER) + " is already given at " + it->second);
    }
    if (o.NAZWA.empty()) error("the item has no name");
    for (const std::string* t : {&S2, &S4})
      if (std::any_of(t->begin(), t->end(), [](char ch) { return static_cast<Byte>(ch) < 32; }))
        error(std::string(t == &S2 ? "the name" : "the description") + " holds a control character");
    if (o.TYP < 1 || o.TYP > TOBJ::MAX_TYP)
      error("type " + std::to_string(o.TYP) + " outside 1.." + std::to_string(TOBJ::MAX_TYP));
    if (o.IL > TOBJ::MAX_IL)
      error("wear slot " + std::to_string(o.IL) + " outside 0.." + std::to_string(TOBJ::MAX_IL));
    fields(S3);
    if (S2.size() > o.NAZWA.capacity) warn("the name is cut to " + std::to_string(o.NAZWA.capacity) + " characters");
    if (S4.size() > o.OPIS.capacity)
      warn("the description is cut to " + std::to_string(o.OPIS.capacity) + " characters");
    std::string modyf;
    for (int k = 1; k <= r.pairs; ++k) {
      const TMODYF_PAIR& p = o.MODYF[k];
      if (p.OILE == 0) continue;  // a pair without effect
      if (p.PARAM == 0) {
        warn("pair " + std::to_string(k) + " (" + std::to_string(p.OILE) +
             ") has no modifier code letter and is left out");
        continue;
      }
      const long long amount = std::llabs(static_cast<long long>(p.OILE));
      if (amount > 99999999)
        error("pair " + std::to_string(k) + ": the amount " + std::to_string(amount) + " has more than 8 digits");
      modyf += (p.OILE < 0 ? "-" : "+") + std::to_string(amount) +
               KONWERTY::detail::kModifierLetters[p.PARAM - 1];
    }
    if (r.cut_short) warn("more than ten modifier pairs: the rest is not read");
    if (result_.errors != before) return;

    std::string& out = result_.blocks;
    if (!out.empty()) out += "\n";
    out += "numer: " + std::to_string(o.NUMER) + "\n";
    out += "nazwa: " + value(o.NAZWA.str()) + "\n";
    if (!o.OPIS.empty()) out += "opis: " + value(o.OPIS.str()) + "\n";
    if (o.CENA != 0) out += "cena: " + std::to_string(o.CENA) + "\n";
    if (o.LEVEL != 0) out += "level: " + std::to_string(o.LEVEL) + "\n";
    if (o.WAGA != 0) out += "waga: " + std::to_string(o.WAGA) + "\n";
    if (o.IL != 0) out += "il: " + std::to_string(o.IL) + "\n";
    out += "typ: " + std::to_string(o.TYP) + "\n";
    if (!modyf.empty()) out += "modyf: " + modyf + "\n";
  }

  // Converts one item given in UTF-8 text fields.
  void item_utf8(const std::string& where, const std::vector<std::string>& f) {
    where_ = where;
    std::vector<std::string> w(5);
    for (std::size_t i = 0; i < 5 && i < f.size(); ++i)
      if (!to_w1250(f[i], w[i])) return;
    item(where, w[0], w[1], w[2], w[3], w[4]);
  }

  // Converts the items of a file's text.
  void file(const std::string& name, std::string_view text) {
    const std::vector<std::string> lines =
        COMMON::TEXT_LINES(std::vector<Byte>(text.begin(), text.end()));
    for (std::size_t i = 0; i < lines.size(); ++i) {
      where_ = name + ":" + std::to_string(i + 1);
      std::string line = lines[i];
      if (i == 0 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
      if (trim(line).empty() || line[0] == '#') continue;
      std::string w;
      if (!to_w1250(line, w)) continue;
      std::vector<std::string> f;
      std::size_t from = 0;
      for (;;) {
        const std::size_t bar = w.find('|', from);
        f.push_back(trim(w.substr(from, bar == std::string::npos ? std::string::npos : bar - from)));
        if (bar == std::string::npos) break;
        from = bar + 1;
      }
      if (f.size() > 5) {
        error(std::to_string(f.size()) + " fields, at most 5 (a field cannot hold \"|\")");
        continue;
      }
      f.resize(5);
      item(where_, f[0], f[1], f[2], f[3], f[4]);
    }
  }

  const Result& result() const { return result_; }

 private:
  static std::string utf8(const std::string& w) { return textconv::w1250_to_utf8(w); }

  // A value that begins with a quote or a blank, or ends with a blank, is
  // quoted, so that the compiler keeps it as it stands.
  static std::string value(const std::string& w) {
    std::string v = utf8(w);
    if (v.empty() || (v.front() != '"' && v.front() != ' ' && v.back() != ' ')) return v;
    std::string q = "\"";
    for (char c : v) {
      if (c == '"' || c == '\\') q += '\\';
      q += c;
    }
    return q + "\"";
  }

  static std::string trim(const std::string& s) {
    const std::size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return std::string();
    return s.substr(a, s.find_last_not_of(" \t") - a + 1);
  }

  void error(const std::string& text) {
    result_.messages.push_back(Message{where_, true, text});
    ++result_.errors;
  }
  void warn(const std::string& text) { result_.messages.push_back(Message{where_, false, text}); }

  bool to_w1250(const std::string& in, std::string& out) {
    std::size_t col = 0;
    if (textconv::utf8_to_w1250(in, out, &col)) return true;
    error("character " + std::to_string(col) + " is neither ASCII nor a Polish letter");
    return false;
  }

  // The numeric fields as the converter reads them, each checked for what it loses.
  void fields(const std::string& S3) {
    static const char* const names[] = {"price", "level", "weight", "wear slot", "type"};
    static const long long widths[] = {0, 255, 65535, 255, 255};  // the price is 32 bits wide
    TSTRTAB t;
    COMMON::PORZNIJ(S3, ";", t);
    for (int i = 1; i <= 5; ++i) {
      const std::string f = t[i].str();
      if (f.empty()) continue;
      if (!COMMON::CZYLICZB(f)) {
        warn("the " + std::string(names[i - 1]) + " '" + utf8(f) + "' is not a number: 0");
        continue;
      }
      const long long n = COMMON::LICZB(f);
      if (i == 1 && n < 0) error("the price " + f + " is below 0");
      if (widths[i - 1] && (n < 0 || n > widths[i - 1]))
        warn("the " + std::string(names[i - 1]) + " " + f + " does not fit 0.." + std::to_string(widths[i - 1]) +
             ": " + std::to_string(static_cast<unsigned long long>(n) % static_cast<unsigned long long>(widths[i - 1] + 1)));
    }
  }

  Result result_;
  std::string where_;
  std::map<Word, std::string> seen_;
};

}  // namespace item_text
