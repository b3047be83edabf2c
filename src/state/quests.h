// Active quests and their compiled conditions.
#pragma once

#include <memory>
#include <optional>

#include "codec/le.h"

// One compiled condition.
struct TQUESTSPR {
  ShortInt NUMER = 0;  // condition code 1..38; negative = negated; 0 = unknown
  LongInt WARTOSC1 = 0, WARTOSC2 = 0, WARTOSC3 = 0;
  std::optional<PStr<50>> STRIN;  // text argument, owned by the record
  Byte NEXT = 0;                  // next condition of the same AND chain, 0 at its end
  friend bool operator==(const TQUESTSPR&, const TQUESTSPR&) = default;
};

using TQUESTSPRTAB = Arr<TQUESTSPR, 1, 25>;

// The text reference is an in-memory pointer in the file image: written as
// zeros, ignored when read.
template <class IO>
constexpr void transfer(IO& io, TQUESTSPR& v) {
  io.i8(v.NUMER);
  io.pad(1);
  io.i32(v.WARTOSC1);
  io.i32(v.WARTOSC2);
  io.i32(v.WARTOSC3);
  io.pad(4);
  io.u8(v.NEXT);
  io.pad(1);
}

struct TQUEST {
  PStr<70> CIAG;  // "nnnn;state"
  LongInt COUNT = 0;
  bool KIERLICZ = false;
  TQUESTSPRTAB IFY;
  Byte ILEIF = 0;
  bool CZYC = false;
  bool REJESTRED = false;
  friend bool operator==(const TQUEST&, const TQUEST&) = default;
};

template <class IO>
constexpr void transfer(IO& io, TQUEST& v) {
  io.str(v.CIAG);
  io.pad(1);
  io.i32(v.COUNT);
  io.boolean(v.KIERLICZ);
  io.pad(1);
  for (auto& c : v.IFY) transfer(io, c);
  io.u8(v.ILEIF);
  io.boolean(v.CZYC);
  io.boolean(v.REJESTRED);
  io.pad(1);
}

using QPOINTER = TQUEST*;

// The active-quest list: positions 1..40, end position = count + 1.
struct LISTTQUEST {
  static constexpr int MAX = 40;
  Arr<std::unique_ptr<TQUEST>, 0, 40> ELEMENT;
  Byte I_AKT = 0;
  Byte I_MAX = 1;
  Byte I_LAST = 0;
};
inline LISTTQUEST QUESTT;
