/*
 * Supplies the time of day, a millisecond counter and delays from either the system clocks or a
 * simulated one, chosen by a flag in one shared state object. In virtual mode time moves forward
 * only through delay(), and now() and monotonic_ms() both reflect it.
 */
#include "platform/clock.h"

#include <sys/time.h>
#include <time.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/terminal.h"

namespace platform::clock {
namespace {

struct ClockState {
  bool is_virtual;
  TimeOfDay start{12, 0, 0, 0};
  std::uint64_t elapsed_ms = 0;
};

// The environment is read once, on the first call; after that only set_virtual() changes the mode.
ClockState& state() {
  static ClockState s{[] {
    const char* v = std::getenv("MURGWAL_VIRTUAL_TIME");
    return v && std::strcmp(v, "1") == 0;
  }()};
  return s;
}

}  // namespace

TimeOfDay now() {
  ClockState& s = state();
  if (s.is_virtual) {
    const auto part = [](int v) { return static_cast<std::uint64_t>(v); };
    // Counts hundredths since midnight, wrapping after 24 hours. A start of 12:00:00.00 plus 61230
    // ms gives 4320000 + 6123 = 4326123, which splits into 12:01:01.23.
    std::uint64_t cs = (part(s.start.hour) * 3600 + part(s.start.minute) * 60 + part(s.start.second)) * 100 +
                       part(s.start.hundredths) + s.elapsed_ms / 10;
    cs %= 24ull * 3600 * 100;
    return TimeOfDay{static_cast<int>(cs / 360000), static_cast<int>(cs / 6000 % 60),
                     static_cast<int>(cs / 100 % 60), static_cast<int>(cs % 100)};
  }
  timeval tv{};
  ::gettimeofday(&tv, nullptr);
  tm local{};
  time_t t = tv.tv_sec;
  ::localtime_r(&t, &local);
  return TimeOfDay{local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(tv.tv_usec / 10000)};
}

std::uint32_t seconds_now() {
  TimeOfDay t = now();
  return static_cast<std::uint32_t>(t.hour * 3600 + t.minute * 60 + t.second);
}

std::uint64_t monotonic_ms() {
  ClockState& s = state();
  if (s.is_virtual) return s.elapsed_ms;
  using namespace std::chrono;
  return static_cast<std::uint64_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void delay(unsigned ms) {
  ClockState& s = state();
  if (s.is_virtual) {
    s.elapsed_ms += ms;
    return;
  }
  // Flushes the terminal even for 0 ms, where no sleep follows.
  term::flush();
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

bool is_virtual() { return state().is_virtual; }

void set_virtual(bool on, TimeOfDay start) {
  ClockState& s = state();
  s.is_virtual = on;
  s.start = start;
  s.elapsed_ms = 0;
}

}  // namespace platform::clock
