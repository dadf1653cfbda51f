#pragma once
// Calendar dates of the server's records, as UTC instants with microseconds, read from and written to
// ISO 8601 text ("2024-03-01T18:30:00.250Z").

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::wire {

using Date = std::chrono::sys_time<std::chrono::microseconds>;

// The value of a date the record has not been given: the first day of year 1.
Date MinDate();

// "YYYY-MM-DD", optionally followed by "T" or a blank, "hh:mm", ":ss", a fraction and "Z" or an offset
// "+hh:mm" / "-hhmm". A date without an offset is taken as UTC. Nothing for any other text.
std::optional<Date> ParseDate(std::string_view text);

// "YYYY-MM-DDThh:mm:ss", a fraction only when there is one, then "Z"; MinDate has no "Z".
std::string FormatDate(Date date);

} // namespace velmora::wire
