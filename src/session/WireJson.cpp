/*
 * Implements the scalar ends of the record conversion, which the header's templates reach for each
 * field, list item and optional value. Readers check the JSON type and range before assigning, and
 * report a mismatch through WrongType, whose exception climbs through Field and gains the key
 * path. Writers build ordered JSON values, which Dump turns into text.
 */
#include "session/WireJson.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

#include "platform/core/NumberFormat.h"

namespace velmora::wire {

namespace {

const char *TypeName(const Json &v) { return v.type_name(); }

// An integral value of a JSON number, or nothing when it is not a whole number within the range.
template <class I> std::optional<I> WholeNumber(const Json &v) {
  // The library counts unsigned numbers as integers too, so they are excluded here and compared as
  // unsigned below. Read as int64, a value above its maximum would wrap to a negative one.
  if (v.is_number_integer() && !v.is_number_unsigned()) {
    const auto n = v.get<std::int64_t>();
    if (n >= std::numeric_limits<I>::min() && n <= std::numeric_limits<I>::max())
      return static_cast<I>(n);
    return std::nullopt;
  }
  if (v.is_number_unsigned()) {
    const auto n = v.get<std::uint64_t>();
    if (n <= static_cast<std::uint64_t>(std::numeric_limits<I>::max()))
      return static_cast<I>(n);
    return std::nullopt;
  }
  // Whole numbers written as floats are accepted: 5.0 gives 5, while 5.5 gives nothing.
  if (v.is_number_float()) {
    const double d = v.get<double>();
    // 2^63 is not representable as int64, so the upper bound is exclusive.
    if (std::isfinite(d) && std::floor(d) == d && d >= static_cast<double>(std::numeric_limits<I>::min()) &&
        d < -static_cast<double>(std::numeric_limits<I>::min()))
      return static_cast<I>(d);
  }
  return std::nullopt;
}

} // namespace

// The message must begin with "expected": Field uses that to put ": " after the innermost key and
// "." between outer ones. Only the type of the value is named, never its content.
void WrongType(std::string_view expected, const Json &got) {
  throw WireError("expected " + std::string(expected) + ", got " + TypeName(got));
}

void RequireObject(const Json &j) {
  if (!j.is_object())
    WrongType("object", j);
}

void ReadValue(const Json &v, std::string &out) {
  if (v.is_null()) {
    out.clear();
    return;
  }
  if (!v.is_string())
    WrongType("string", v);
  out = v.get<std::string>();
}

// The target is assigned only after the check, so a failed read leaves it unchanged.
void ReadValue(const Json &v, int &out) {
  const auto n = WholeNumber<int>(v);
  if (!n)
    WrongType("32-bit integer", v);
  out = *n;
}

void ReadValue(const Json &v, std::int64_t &out) {
  const auto n = WholeNumber<std::int64_t>(v);
  if (!n)
    WrongType("64-bit integer", v);
  out = *n;
}

void ReadValue(const Json &v, float &out) {
  if (!v.is_number())
    WrongType("number", v);
  // A double beyond the float range, such as 1e39, becomes infinite when narrowed and is refused
  // below.
  const float f = static_cast<float>(v.get<double>());
  if (!std::isfinite(f))
    WrongType("single-precision number", v);
  out = f;
}

void ReadValue(const Json &v, double &out) {
  if (!v.is_number())
    WrongType("number", v);
  out = v.get<double>();
}

// Numbers are not taken as flags, so 0 and 1 are refused.
void ReadValue(const Json &v, bool &out) {
  if (!v.is_boolean())
    WrongType("boolean", v);
  out = v.get<bool>();
}

void ReadValue(const Json &v, Json &out) {
  // Copying JSON recurses once per level, so a value nested without end is refused before it is copied.
  constexpr std::size_t kMaxDepth = 256;
  // An explicit stack keeps this check itself from recursing. The outermost value counts as level
  // 1 and scalars count as a level too, so 256 nested arrays pass only if the innermost is empty.
  std::vector<std::pair<const Json *, std::size_t>> pending = {{&v, 1}};
  while (!pending.empty()) {
    // Copied out by value, because pop_back destroys the entry.
    const auto [node, depth] = pending.back();
    pending.pop_back();
    if (depth > kMaxDepth)
      WrongType("JSON nested at most 256 deep", v);
    if (node->is_structured())
      for (const Json &child : *node)
        pending.emplace_back(&child, depth + 1);
  }
  out = v;
}

// Null is refused here; a plain date field keeps its value on null only because Field skips it
// beforehand.
void ReadValue(const Json &v, Date &out) {
  if (!v.is_string())
    WrongType("date text", v);
  const auto date = ParseDate(v.get_ref<const std::string &>());
  if (!date)
    WrongType("date text", v);
  out = *date;
}

OrderedJson WriteValue(const std::string &v) { return OrderedJson(v); }
OrderedJson WriteValue(int v) { return OrderedJson(v); }
OrderedJson WriteValue(std::int64_t v) { return OrderedJson(v); }
// JSON has no infinity or NaN, so these become null. Widening 0.1f directly would write about
// 0.10000000149, so the shortest text is parsed back as a double instead.
OrderedJson WriteValue(float v) {
  if (!std::isfinite(v))
    return OrderedJson(nullptr);
  return OrderedJson(std::strtod(platform::ShortestRoundTrip(v).c_str(), nullptr));
}
OrderedJson WriteValue(double v) { return OrderedJson(v); }
OrderedJson WriteValue(bool v) { return OrderedJson(v); }
// Json keeps object keys sorted, so raw values are written in that order, not in the order
// received.
OrderedJson WriteValue(const Json &v) { return OrderedJson(v); }
OrderedJson WriteValue(const Date &v) { return OrderedJson(FormatDate(v)); }

std::string Dump(const OrderedJson &j) {
  // The arguments ask for compact output on one line with non-ASCII characters left unescaped. The
  // default error handler would throw on invalid UTF-8.
  return j.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

} // namespace velmora::wire
