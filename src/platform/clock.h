// Time: the time of day with hundredths, a monotonic clock for waits, delays.
// With MURGWAL_VIRTUAL_TIME=1 every delay advances a virtual clock instead of
// sleeping and the time of day starts at a fixed value, so scripted games run
// fast and repeat exactly.
#pragma once

#include <cstdint>

namespace platform::clock {

struct TimeOfDay {
  int hour = 0, minute = 0, second = 0, hundredths = 0;
};

TimeOfDay now();
std::uint32_t seconds_now();  // whole seconds of the time of day (a seed)
std::uint64_t monotonic_ms();
void delay(unsigned ms);
bool is_virtual();

// Tests: switch virtual time on or off and set its time of day.
void set_virtual(bool on, TimeOfDay start = {12, 0, 0, 0});

}  // namespace platform::clock
