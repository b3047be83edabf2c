// Marks a procedure whose module is not built yet. A void procedure's body is
//     PENDING("MODULE.NAME");
// and a procedure with a result returns it:
//     return PENDING("MODULE.NAME");
// which yields a default value of the result type. `grep -rn PENDING src`
// lists what is left. Set MURGWAL_TRACE_PENDING=1 to see each one reached.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace pending {

struct Any {
  template <class T>
  operator T() const {
    return T{};
  }
};

// Tests may watch which pending procedures a step reaches, and in what order.
inline std::function<void(const char*)> observer;

inline Any reached(const char* name) {
  static const bool trace = std::getenv("MURGWAL_TRACE_PENDING") != nullptr;
  if (trace) std::fprintf(stderr, "pending: %s\n", name);
  if (observer) observer(name);
  return Any{};
}

}  // namespace pending

#define PENDING(name) ::pending::reached(name)
