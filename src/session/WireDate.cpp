#include "session/WireDate.h"

#include <cstdint>
#include <cstdio>

namespace velmora::wire {

namespace {

using std::chrono::microseconds;

// Days from 1970-01-01 of a proleptic Gregorian date.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, std::int64_t &y, unsigned &m, unsigned &d) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  y += m <= 2;
}

bool IsLeap(std::int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

unsigned DaysInMonth(std::int64_t y, unsigned m) {
  static constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

class Cursor {
public:
  explicit Cursor(std::string_view text) : text_(text) {}
  bool AtEnd() const { return pos_ == text_.size(); }
  bool Take(char c) {
    if (!AtEnd() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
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
      if (count < 6)
        micros = micros * 10 + (text_[pos_] - '0');
      ++count;
      ++pos_;
    }
    for (int i = count; i < 6; ++i)
      micros *= 10;
    return count > 0;
  }

private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

} // namespace

Date MinDate() { return Date(microseconds(DaysFromCivil(1, 1, 1) * 86'400'000'000LL)); }

std::optional<Date> ParseDate(std::string_view text) {
  Cursor c(text);
  unsigned year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  std::int64_t micros = 0;
  if (!c.Digits(4, year) || !c.Take('-') || !c.Digits(2, month) || !c.Take('-') || !c.Digits(2, day))
    return std::nullopt;
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
    return std::nullopt;
  std::int64_t offset_minutes = 0;
  if (c.Take('T') || c.Take(' ')) {
    if (!c.Digits(2, hour) || !c.Take(':') || !c.Digits(2, minute) || hour > 23 || minute > 59)
      return std::nullopt;
    if (c.Take(':')) {
      if (!c.Digits(2, second) || second > 59)
        return std::nullopt;
      if (c.Take('.') && !c.Fraction(micros))
        return std::nullopt;
    }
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
      offset_minutes = (negative ? -1 : 1) * static_cast<std::int64_t>(oh * 60 + om);
    }
  }
  if (!c.AtEnd())
    return std::nullopt;
  const std::int64_t seconds =
      DaysFromCivil(year, month, day) * 86'400 + hour * 3600 + minute * 60 + second - offset_minutes * 60;
  const Date date(microseconds(seconds * 1'000'000 + micros));
  // An offset must not carry a date out of the years that can be written back.
  if (date < MinDate() || date >= Date(microseconds(DaysFromCivil(10000, 1, 1) * 86'400'000'000LL)))
    return std::nullopt;
  return date;
}

std::string FormatDate(Date date) {
  const std::int64_t total = date.time_since_epoch().count();
  std::int64_t days = total / 86'400'000'000LL;
  std::int64_t rest = total % 86'400'000'000LL;
  if (rest < 0) {
    rest += 86'400'000'000LL;
    --days;
  }
  std::int64_t y = 0;
  unsigned m = 0, d = 0;
  CivilFromDays(days, y, m, d);
  const std::int64_t secs = rest / 1'000'000;
  const std::int64_t frac = rest % 1'000'000;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04lld-%02u-%02uT%02lld:%02lld:%02lld", static_cast<long long>(y), m, d,
                static_cast<long long>(secs / 3600), static_cast<long long>(secs / 60 % 60),
                static_cast<long long>(secs % 60));
  std::string out = buf;
  if (frac != 0) {
    std::snprintf(buf, sizeof buf, ".%06lld", static_cast<long long>(frac));
    std::string f = buf;
    while (f.back() == '0')
      f.pop_back();
    out += f;
  }
  if (date != MinDate())
    out += 'Z';
  return out;
}

} // namespace velmora::wire
