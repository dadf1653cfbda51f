/*
 * Converts between ISO 8601 text and UTC instants in microseconds. ParseDate walks the text once
 * with a Cursor, checks each part as it goes, and subtracts the offset to reach UTC; FormatDate
 * splits an instant back into day and time of day. Both rely on the range from year 1 through year
 * 9999, which keeps the year at four digits, and MinDate doubles as the mark of an unset date.
 */
#include "session/WireDate.h"

#include <cstdint>
#include <cstdio>

namespace velmora::wire {

namespace {

using std::chrono::days;
using std::chrono::microseconds;
using std::chrono::sys_days;
using std::chrono::year_month_day;

// Midnight UTC of a proleptic Gregorian date.
Date Midnight(int y, unsigned m, unsigned d) {
  // The date is not checked here, so callers must pass a valid one.
  return Date(sys_days(year_month_day(std::chrono::year(y), std::chrono::month(m), std::chrono::day(d))));
}

// A forward-only reader over text it does not own, so the text must outlive it. A failed Digits
// may already have consumed some digits; callers therefore give up instead of trying another form.
class Cursor {
public:
  explicit Cursor(std::string_view text) : text_(text) {}
  bool AtEnd() const { return pos_ == text_.size(); }
  // Moves only on a match, which lets callers probe for optional separators.
  bool Take(char c) {
    if (!AtEnd() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  // The end reads as '\0', which matches neither sign tested by the parser.
  char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
  // Exactly `count` digits.
  bool Digits(int count, unsigned &out) {
    out = 0;
    for (int i = 0; i < count; ++i) {
      if (AtEnd() || text_[pos_] < '0' || text_[pos_] > '9')
        return false;
      out = out * 10 + static_cast<unsigned>(text_[pos_++] - '0');
    }
    return true;
  }
  // One or more digits of a fraction, kept to microseconds.
  bool Fraction(std::int64_t &micros) {
    micros = 0;
    int count = 0;
    while (!AtEnd() && text_[pos_] >= '0' && text_[pos_] <= '9') {
      // Digits past the sixth are consumed but dropped, so ".1234567" gives 123456 without
      // rounding.
      if (count < 6)
        micros = micros * 10 + (text_[pos_] - '0');
      ++count;
      ++pos_;
    }
    // Scales short fractions up: ".25" is read as 25 from two digits, then multiplied by ten four
    // times to give 250000.
    for (int i = count; i < 6; ++i)
      micros *= 10;
    return count > 0;
  }

private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

} // namespace

Date MinDate() { return Midnight(1, 1, 1); }

std::optional<Date> ParseDate(std::string_view text) {
  Cursor c(text);
  unsigned year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  std::int64_t micros = 0;
  if (!c.Digits(4, year) || !c.Take('-') || !c.Digits(2, month) || !c.Take('-') || !c.Digits(2, day))
    return std::nullopt;
  const year_month_day date_part{std::chrono::year(static_cast<int>(year)), std::chrono::month(month),
                                 std::chrono::day(day)};
  // The calendar check refuses dates such as February 30. Year 0 is valid for chrono, so it needs
  // its own test.
  if (year < 1 || !date_part.ok())
    return std::nullopt;
  std::int64_t offset_minutes = 0;
  // A zone is accepted only after a time, so "2024-03-01Z" fails at the final end check.
  if (c.Take('T') || c.Take(' ')) {
    if (!c.Digits(2, hour) || !c.Take(':') || !c.Digits(2, minute) || hour > 23 || minute > 59)
      return std::nullopt;
    if (c.Take(':')) {
      if (!c.Digits(2, second) || second > 59)
        return std::nullopt;
      if (c.Take('.') && !c.Fraction(micros))
        return std::nullopt;
    }
    // "Z" means offset zero, which is already set, so consuming it is enough.
    if (c.Take('Z')) {
    } else if (c.Peek() == '+' || c.Peek() == '-') {
      const bool negative = c.Peek() == '-';
      c.Take(c.Peek());
      unsigned oh = 0, om = 0;
      if (!c.Digits(2, oh))
        return std::nullopt;
      c.Take(':');
      if (!c.Digits(2, om) || oh > 23 || om > 59)
        return std::nullopt;
      // The sign covers hours and minutes together: "-05:30" gives -330.
      offset_minutes = (negative ? -1 : 1) * static_cast<std::int64_t>(oh * 60 + om);
    }
  }
  if (!c.AtEnd())
    return std::nullopt;
  // Local time minus offset is UTC, and the result may be negative: "2024-03-01T00:30+02:00" gives
  // 1800 - 7200 = -5400 seconds, which is 22:30 on February 29.
  const std::int64_t seconds = hour * 3600 + minute * 60 + second - offset_minutes * 60;
  const Date date = Date(sys_days(date_part)) + microseconds(seconds * 1'000'000 + micros);
  // An offset must not carry a date out of the years that can be written back.
  if (date < MinDate() || date >= Midnight(10000, 1, 1))
    return std::nullopt;
  return date;
}

std::string FormatDate(Date date) {
  // Floor rounds toward the past, so instants before 1970 also get a time of day from 0 up to a
  // full day; truncation would make it negative.
  const sys_days day_start = std::chrono::floor<days>(date);
  const year_month_day ymd(day_start);
  const std::int64_t rest = (date - day_start).count();
  const std::int64_t secs = rest / 1'000'000;
  const std::int64_t frac = rest % 1'000'000;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02lld:%02lld:%02lld", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                static_cast<long long>(secs / 3600), static_cast<long long>(secs / 60 % 60),
                static_cast<long long>(secs % 60));
  std::string out = buf;
  if (frac != 0) {
    std::snprintf(buf, sizeof buf, ".%06lld", static_cast<long long>(frac));
    std::string f = buf;
    // Trailing zeros go, so 250000 becomes ".25". The fraction is not zero here, so the loop stops
    // at a digit before reaching the point.
    while (f.back() == '0')
      f.pop_back();
    out += f;
  }
  // Parsing takes text without an offset as UTC, so MinDate still reads back as the same value.
  if (date != MinDate())
    out += 'Z';
  return out;
}

} // namespace velmora::wire
