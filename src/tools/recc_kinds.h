// The record compiler's registry: one entry per record file. A kind is one
// call of recc::make_kind with the function that fills the record from a
// block, e.g.
//
//     void fill_door(recc::Block& b, TDRZWI& d) {
//       b.str("zamkniete", d.TXTCLOSED, recc::Text::kScrambled);
//       d.KLUCZ = b.integer_or<Word>("klucz", 0);
//     }
//     ...
//     recc::make_kind<TDRZWI>("drzwi", "doors", recc::Placement::kNumbered, 0, 500, fill_door),
//
// A kind listed here is compiled by recc and fuzzed by the record harnesses
// of tests/fuzz/ (records, recc) without further work.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/recc.h"
#include "tools/recc_creatures.h"
#include "tools/recc_doors.h"
#include "tools/recc_items.h"
#include "tools/recc_talk.h"
#include "tools/recc_trade.h"
#include "tools/recc_world.h"

namespace recc {

inline const std::vector<Kind>& kinds() {
  static const std::vector<Kind> all = {
      doors::kind(),
      creatures::static_kind(),
      creatures::state_kind(),
      creatures::area_list_kind(),
      catalogues::catalogue_kind(),
      catalogues::skill_kind(),
      catalogues::effect_kind(),
      world::container_kind(),
      world::ground_kind(),
      creatures::template_kind(),
      trade::shop_kind(),
      trade::tavern_kind(),
      talk::chatter_kind(),
  };
  return all;
}

inline const Kind* find_kind(const std::string& name) {
  for (const Kind& k : kinds())
    if (k.name == name) return &k;
  return nullptr;
}

// What recc does between reading a source and writing its target: the
// source `text` of the file `source` compiled as the kind `kind_name`. The
// image is only meaningful when `errors` stays empty.
inline std::vector<Byte> compile_source(const std::string& source, std::string_view text,
                                        const std::string& kind_name, const std::string& target,
                                        std::vector<std::string>& errors) {
  std::vector<Block> blocks = parse(source, text, errors);
  const Kind* kind = find_kind(kind_name);
  if (!kind) {
    std::string known;
    for (const Kind& k : kinds()) known += (known.empty() ? "" : ", ") + k.name;
    errors.push_back(source + ":1: no record kind '" + kind_name + "' for " + target +
                     " (known: " + (known.empty() ? "none" : known) + ")");
    return {};
  }
  if (!errors.empty()) return {};
  return compile(*kind, blocks, errors, source);
}

}  // namespace recc
