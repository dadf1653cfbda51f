// Money and number texts in the .NET format strings the game was written against, with invariant culture
// ("," groups of three, "." decimal point), plus the rounding helpers those texts depend on.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform {

// Supported formats: "N<d>" (grouped) and "F<d>" (ungrouped) with d in 0..15, the custom "0", "0.0",
// "0.00", "#,0", "#,##0", "#,###0", and any of them wrapped as "{0:FMT}". Rounding is half away from zero
// on the exact binary value, and a result that rounds to zero has no minus sign. Any other format gives
// ShortestRoundTrip. NaN and infinities print as "NaN", "Infinity" and "-Infinity" whatever the format.
std::string FormatNumber(double value, std::string_view format);
// Formats the float's own exact value; falls back to the float's shortest round-trip text.
std::string FormatNumber(float value, std::string_view format);

namespace detail {
std::string FormatSignedInteger(std::int64_t value, std::string_view format);
std::string FormatUnsignedInteger(std::uint64_t value, std::string_view format);
} // namespace detail

// Integers (chip counts) format exactly over their whole range instead of going through a double.
template <typename T>
requires std::integral<T> &&(!std::same_as<T, bool>)std::string
    FormatNumber(T value, std::string_view format) {
  if constexpr (std::is_signed_v<T>) {
    return detail::FormatSignedInteger(value, format);
  } else {
    return detail::FormatUnsignedInteger(value, format);
  }
}

template <typename T>
concept FormattableNumber = std::same_as<T, double> || std::same_as<T, float> ||
    (std::integral<T> && !std::same_as<T, bool>);

template <FormattableNumber T> std::string FormatN0(T value) { return FormatNumber(value, "N0"); }
template <FormattableNumber T> std::string FormatN2(T value) { return FormatNumber(value, "N2"); }
template <FormattableNumber T> std::string FormatGrouped(T value) {
  return FormatNumber(value, "{0:#,###0}");
}
template <FormattableNumber T> std::string FormatFixed2(T value) { return FormatNumber(value, "0.00"); }

// Round to `digits` decimals (clamped to 0..15); ties are decided on the exact binary value, so 1.005
// (stored just below) rounds down. NaN and infinities come back unchanged.
double RoundHalfAway(double value, int digits);
double RoundHalfEven(double value, int digits);

// Nearest integer, ties to even. NaN gives 0; values beyond int saturate to INT_MIN / INT_MAX.
int RoundToInt(float value);

// Shortest text that reads back to the same value: plain digits below 1e15 in magnitude, otherwise the
// shortest std::to_chars form (e.g. "1e+16"). -0 keeps its sign so that it round-trips.
std::string ShortestRoundTrip(double value);
std::string ShortestRoundTrip(float value);

} // namespace platform
