/*
 * Turns Unix seconds into local time by adding the zone's offset, then formats the result with
 * plain calendar arithmetic. The text functions take times that are already shifted, so a raw Unix
 * count must pass through FromUnix first.
 */
#include "lobby/LobbyTime.h"

#include <ctime>
#include <utility>

#include "table/UIMFTable.h"


namespace lobby_time {
namespace {

std::chrono::year_month_day DayOf(LocalTime t) {
  return std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(t)};
}

std::string TwoDigits(long value) { return (value < 10 ? "0" : "") + std::to_string(value); }

} // namespace

// The offset is the one in force at that moment, so summer time follows the date. At two hours
// ahead of UTC, 0 becomes 7200 and reads "02:00".
LocalTime FromUnix(std::int64_t unixSeconds) {
  const std::time_t when = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  // If the system cannot convert the time, it is read as UTC.
  if (localtime_r(&when, &local) == nullptr)
    return LocalTime{std::chrono::seconds{unixSeconds}};
  return LocalTime{std::chrono::seconds{unixSeconds + local.tm_gmtoff}};
}

LocalTime Now() { return FromUnix(UIMFTable::NowUnixSeconds()); }

std::string DateText(LocalTime t) {
  const auto day = DayOf(t);
  return std::to_string(static_cast<int>(day.year())) + "-" + TwoDigits(static_cast<unsigned>(day.month())) +
         "-" + TwoDigits(static_cast<unsigned>(day.day()));
}

std::string HourText(LocalTime t) {
  // Flooring to the day keeps the remainder positive even before 1970. Seconds are dropped: 3725
  // gives 62 minutes, "01:02".
  const auto inDay = t - std::chrono::floor<std::chrono::days>(t);
  const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(inDay).count();
  return TwoDigits(minutes / 60) + ":" + TwoDigits(minutes % 60);
}

// Compares calendar dates, not elapsed hours: from 23:59, a time two minutes later is "tomorrow".
// Past days get the dated form.
std::string DayWord(LocalTime t, LocalTime now) {
  const auto day = std::chrono::floor<std::chrono::days>(t);
  const auto today = std::chrono::floor<std::chrono::days>(now);
  if (day == today)
    return "today";
  if (day == today + std::chrono::days{1})
    return "tomorrow";
  return "on " + DateText(t);
}

} // namespace lobby_time
