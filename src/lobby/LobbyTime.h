#pragma once
// The lobby's local-time readings of the server's Unix seconds: live tables start at a local date and
// hour, and may be joined within an hour of it.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace lobby_time {

// A local date and time, to the second, on the device's time zone.
using LocalTime = std::chrono::local_seconds;

LocalTime FromUnix(std::int64_t unixSeconds);
// The local time now (UIMFTable's clock, which tests set).
LocalTime Now();

std::string DateText(LocalTime t); // "yyyy-MM-dd"
std::string HourText(LocalTime t); // "HH:mm"
// "today", "tomorrow" or "on yyyy-MM-dd", as `t` falls from the date of `now`.
std::string DayWord(LocalTime t, LocalTime now);

} // namespace lobby_time
