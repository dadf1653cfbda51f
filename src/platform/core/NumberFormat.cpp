/*
 * Turns numbers into text by expanding them to exact decimal digits, rounding those digits as
 * characters and printing them with optional grouping. A double goes through ExactDecimal, Round
 * and Render; an integer joins the same path with an empty fraction, and RoundTo reads the rounded
 * digits back into a double. When ParseSpec does not know a format, floating values fall back to
 * the shortest round-trip text and integers to plain digits. NaN and infinities have no digit
 * form, so they must be turned away before ExactDecimal is reached.
 */
#include "platform/core/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <optional>

namespace platform {

namespace {

enum class Tie { AwayFromZero, ToEven };

// A number as exact decimal digits, so rounding never depends on the platform's printf rounding.
struct Decimal {
  // The sign is kept apart, so Round works on the magnitude alone and "away from zero" simply
  // means up.
  bool negative = false;
  std::string whole;    // at least one digit
  std::string fraction; // may be empty
};

struct Spec {
  int decimals = 0;
  bool grouped = false;
};

// Removes the wrapper before matching: "{0:N2}" has six characters, so the two starting at index
// 3, "N2", are left.
std::optional<Spec> ParseSpec(std::string_view format) {
  if (format.size() >= 4 && format.starts_with("{0:") && format.ends_with('}')) {
    format = format.substr(3, format.size() - 4);
  }
  if (format == "0")
    return Spec{0, false};
  if (format == "0.0")
    return Spec{1, false};
  if (format == "0.00")
    return Spec{2, false};
  if (format == "#,0" || format == "#,##0" || format == "#,###0")
    return Spec{0, true};
  // A length of two or three allows one or two digits after the letter. "N15" passes, while "N16"
  // and "N100" end as unknown formats.
  if ((format.size() == 2 || format.size() == 3) && (format[0] == 'N' || format[0] == 'F')) {
    int decimals = 0;
    for (char c : format.substr(1)) {
      if (c < '0' || c > '9')
        return std::nullopt;
      decimals = decimals * 10 + (c - '0');
    }
    if (decimals <= 15)
      return Spec{decimals, format[0] == 'N'};
  }
  return std::nullopt;
}

Decimal ExactDecimal(double value) {
  int exponent = 0;
  std::frexp(value, &exponent);
  // value = m * 2^(exponent - 53), so its decimal expansion ends within 53 - exponent fraction digits
  // (never more than 1074, the subnormal limit); printing that many is exact and needs no rounding.
  const int precision = std::clamp(53 - exponent, 0, 1074);
  // The longest text fits: digits before the point number at most 309, and a long fraction of up
  // to 1074 digits occurs only with a short whole part.
  char buffer[1500];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed, precision);
  const std::string_view text(buffer, result.ec == std::errc{} ? result.ptr - buffer : 0);
  Decimal decimal;
  decimal.negative = std::signbit(value);
  const std::size_t point = text.find('.');
  decimal.whole = std::string(text.substr(0, point));
  if (point != std::string_view::npos)
    decimal.fraction = std::string(text.substr(point + 1));
  if (decimal.whole.empty())
    decimal.whole.push_back('0');
  return decimal;
}

Decimal IntegerDecimal(bool negative, std::uint64_t magnitude) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
  return Decimal{negative, std::string(buffer, result.ptr), {}};
}

// Cuts the fraction to exactly `digits` characters, padding with zeros when it is shorter, so 5 at
// two digits becomes 5.00. `digits` must not be negative, because it is converted to an unsigned
// size.
void Round(Decimal &decimal, int digits, Tie tie) {
  const auto keep = static_cast<std::size_t>(digits);
  std::string &fraction = decimal.fraction;
  if (fraction.size() <= keep) {
    fraction.append(keep - fraction.size(), '0');
    return;
  }
  const char next = fraction[keep];
  bool up = next > '5';
  // A 5 is a tie only if zeros alone follow it; a later nonzero digit puts the value above half.
  // With ToEven the last kept digit decides: 0.125 at two digits stays 0.12, while 0.375 becomes
  // 0.38.
  if (next == '5') {
    const bool aboveHalf = fraction.find_first_not_of('0', keep + 1) != std::string::npos;
    const char last = keep > 0 ? fraction[keep - 1] : decimal.whole.back();
    up = tie == Tie::AwayFromZero || aboveHalf || (last - '0') % 2 == 1;
  }
  fraction.resize(keep);
  if (!up)
    return;
  // Adds one to the last kept digit with a carry across the point. For 9.96875 at one digit the
  // kept "99" turns into "00", then gains a leading 1: "100" is split again into "10" and "0".
  std::string digitsText = decimal.whole + fraction;
  std::size_t i = digitsText.size();
  while (i > 0 && digitsText[i - 1] == '9')
    digitsText[--i] = '0';
  if (i == 0) {
    digitsText.insert(digitsText.begin(), '1');
  } else {
    ++digitsText[i - 1];
  }
  // The split is counted from the right, since a carry may have added a digit on the left.
  decimal.whole = digitsText.substr(0, digitsText.size() - keep);
  fraction = digitsText.substr(digitsText.size() - keep);
}

bool IsZero(const Decimal &decimal) {
  return decimal.whole.find_first_not_of('0') == std::string::npos &&
         decimal.fraction.find_first_not_of('0') == std::string::npos;
}

// Expects digits that are already rounded, as the zero test for the sign looks at what will be
// printed: -0.001 at two decimals gives "0.00".
std::string Render(const Decimal &decimal, bool grouped) {
  std::string text;
  if (decimal.negative && !IsZero(decimal))
    text += '-';
  const std::string &whole = decimal.whole;
  for (std::size_t i = 0; i < whole.size(); ++i) {
    // A comma goes where the number of digits still to print is a multiple of three. In 1234567
    // that is before index 1 (six left) and index 4 (three left), giving 1,234,567.
    if (grouped && i > 0 && (whole.size() - i) % 3 == 0)
      text += ',';
    text += whole[i];
  }
  if (!decimal.fraction.empty()) {
    text += '.';
    text += decimal.fraction;
  }
  return text;
}

std::optional<std::string> NonFiniteText(double value) {
  if (std::isnan(value))
    return "NaN";
  if (std::isinf(value))
    return value > 0 ? "Infinity" : "-Infinity";
  return std::nullopt;
}

std::string FormatExact(double value, const Spec &spec) {
  Decimal decimal = ExactDecimal(value);
  Round(decimal, spec.decimals, Tie::AwayFromZero);
  return Render(decimal, spec.grouped);
}

std::string FormatInteger(bool negative, std::uint64_t magnitude, std::string_view format) {
  const auto spec = ParseSpec(format);
  Decimal decimal = IntegerDecimal(negative, magnitude);
  // The fraction starts empty, so rounding only pads here: 5 with "N2" becomes "5.00", and the
  // integer digits stay untouched.
  Round(decimal, spec ? spec->decimals : 0, Tie::AwayFromZero);
  return Render(decimal, spec && spec->grouped);
}

double RoundTo(double value, int digits, Tie tie) {
  // Doubles this large have no fraction bits left to round.
  if (!std::isfinite(value) || std::fabs(value) >= 4503599627370496.0)
    return value;
  Decimal decimal = ExactDecimal(value);
  Round(decimal, std::clamp(digits, 0, 15), tie);
  // Unlike Render, this keeps the minus sign on a zero, so -0.4 rounded to no decimals reads back
  // as -0.0.
  std::string text = (decimal.negative ? "-" : "") + decimal.whole;
  if (!decimal.fraction.empty())
    text += "." + decimal.fraction;
  double rounded = value;
  // Parsing picks the double nearest to the rounded decimal text. Should it fail, `rounded` still
  // holds the original value.
  std::from_chars(text.data(), text.data() + text.size(), rounded);
  return rounded;
}

// Stays generic so that a float gets the shortest digits for its own precision: 0.1f gives "0.1",
// where the widened double would need many more digits.
template <typename T> std::string ShortestText(T value) {
  if (const auto special = NonFiniteText(value))
    return *special;
  // Room for the longest fixed form: a subnormal's 300-odd leading zeros plus 17 significant digits.
  char buffer[512];
  const auto result = std::fabs(value) < static_cast<T>(1e15)
                          ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
                          : std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ec == std::errc{} ? result.ptr : buffer);
}

} // namespace

std::string FormatNumber(double value, std::string_view format) {
  // Checked before the format is parsed, so these texts come out the same for a known and an
  // unknown format.
  if (const auto special = NonFiniteText(value))
    return *special;
  const auto spec = ParseSpec(format);
  return spec ? FormatExact(value, *spec) : ShortestRoundTrip(value);
}

std::string FormatNumber(float value, std::string_view format) {
  if (const auto special = NonFiniteText(value))
    return *special;
  const auto spec = ParseSpec(format);
  // Widening a float to double is exact, so the digits are still the float's own. The fallback
  // passes the unwidened float to keep its text short.
  return spec ? FormatExact(static_cast<double>(value), *spec) : ShortestRoundTrip(value);
}

namespace detail {

std::string FormatSignedInteger(std::int64_t value, std::string_view format) {
  // Negate in unsigned arithmetic so INT64_MIN has a magnitude too.
  const auto magnitude =
      value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  // For -5 the unsigned subtraction gives 5, and the sign travels separately.
  return FormatInteger(value < 0, magnitude, format);
}

std::string FormatUnsignedInteger(std::uint64_t value, std::string_view format) {
  return FormatInteger(false, value, format);
}

} // namespace detail

double RoundHalfAway(double value, int digits) { return RoundTo(value, digits, Tie::AwayFromZero); }

double RoundHalfEven(double value, int digits) { return RoundTo(value, digits, Tie::ToEven); }

int RoundToInt(float value) {
  if (std::isnan(value))
    return 0;
  if (std::isinf(value))
    return value > 0 ? INT_MAX : INT_MIN;
  // The fraction of a widened float is exact in double, so the tie test is exact.
  const double wide = value;
  // Flooring leaves a fraction in [0, 1) for negative values too. For -2.5 the floor is -3, which
  // is odd, so the tie moves up to -2; for 2.5 the floor 2 is even and stays.
  const double floor = std::floor(wide);
  const double fraction = wide - floor;
  double rounded = floor;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0))
    rounded = floor + 1.0;
  // The limits are tested while the value is still a double, because converting an out-of-range
  // double to int is undefined.
  if (rounded >= static_cast<double>(INT_MAX))
    return INT_MAX;
  if (rounded <= static_cast<double>(INT_MIN))
    return INT_MIN;
  return static_cast<int>(rounded);
}

std::string ShortestRoundTrip(double value) { return ShortestText(value); }

std::string ShortestRoundTrip(float value) { return ShortestText(value); }

} // namespace platform
