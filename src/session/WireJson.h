#pragma once
// Reading and writing of the game's JSON records. Absent keys keep the record's defaults, null empties
// what can be empty (texts, lists, optional values, raw JSON) and leaves plain numbers and flags as
// they were, and a value of the wrong type makes the whole record unreadable (WireError), so that a
// parser at its boundary reports one clear outcome instead of a half-read record. Records are written
// with every field, in declaration order.

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/JsonDepth.h"
#include "session/WireDate.h"

namespace velmora::wire {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

class WireError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] void WrongType(std::string_view expected, const Json &got);
void RequireObject(const Json &j);

void ReadValue(const Json &v, std::string &out);
void ReadValue(const Json &v, int &out);
void ReadValue(const Json &v, std::int64_t &out);
void ReadValue(const Json &v, float &out);
void ReadValue(const Json &v, double &out);
void ReadValue(const Json &v, bool &out);
void ReadValue(const Json &v, Json &out);
void ReadValue(const Json &v, Date &out);

// Enumerations travel as their numbers; any 32-bit value is kept, as the game's own enums do.
template <class E>
requires std::is_enum_v<E>
void ReadValue(const Json &v, E &out) {
  int n = 0;
  ReadValue(v, n);
  out = static_cast<E>(n);
}

template <class T> void ReadValue(const Json &v, std::optional<T> &out);
template <class T> void ReadValue(const Json &v, std::vector<T> &out);

// A nested record: its from_json is found next to the record.
template <class T>
requires std::is_class_v<T>
void ReadValue(const Json &v, T &out) {
  RequireObject(v);
  from_json(v, out);
}

template <class T> void ReadValue(const Json &v, std::optional<T> &out) {
  if (v.is_null()) {
    out.reset();
    return;
  }
  T value{};
  ReadValue(v, value);
  out = std::move(value);
}

template <class T> void ReadValue(const Json &v, std::vector<T> &out) {
  out.clear();
  if (v.is_null())
    return;
  if (!v.is_array())
    WrongType("array", v);
  out.reserve(v.size());
  for (const Json &item : v) {
    T value{};
    ReadValue(item, value);
    out.push_back(std::move(value));
  }
}

template <class T> struct IsNullable : std::false_type {};
template <> struct IsNullable<std::string> : std::true_type {};
template <> struct IsNullable<Json> : std::true_type {};
template <class T> struct IsNullable<std::optional<T>> : std::true_type {};
template <class T> struct IsNullable<std::vector<T>> : std::true_type {};

// One key of a record; the key names the place of a wrong value in the error.
template <class T> void Field(const Json &j, const char *key, T &field) {
  const auto it = j.find(key);
  if (it == j.end())
    return;
  if (it->is_null() && !IsNullable<T>::value)
    return;
  try {
    ReadValue(*it, field);
  } catch (const WireError &e) {
    // "table.bet_max: expected ..." names the place of the wrong value.
    const std::string inner = e.what();
    throw WireError(std::string(key) + (inner.rfind("expected", 0) == 0 ? ": " : ".") + inner);
  }
}

OrderedJson WriteValue(const std::string &v);
OrderedJson WriteValue(int v);
OrderedJson WriteValue(std::int64_t v);
// A float is written as its shortest round-trip text ("0.1", not the double nearest to the float).
OrderedJson WriteValue(float v);
OrderedJson WriteValue(double v);
OrderedJson WriteValue(bool v);
OrderedJson WriteValue(const Json &v);
OrderedJson WriteValue(const Date &v);

template <class E>
requires std::is_enum_v<E> OrderedJson WriteValue(E v) { return OrderedJson(static_cast<int>(v)); }

template <class T> OrderedJson WriteValue(const std::optional<T> &v);
template <class T> OrderedJson WriteValue(const std::vector<T> &v);
template <class T> OrderedJson WriteValue(const std::shared_ptr<T> &v);

template <class T>
requires std::is_class_v<T> OrderedJson WriteValue(const T &record) {
  OrderedJson j;
  to_json(j, record);
  return j;
}

template <class T> OrderedJson WriteValue(const std::optional<T> &v) {
  return v ? WriteValue(*v) : OrderedJson(nullptr);
}

template <class T> OrderedJson WriteValue(const std::vector<T> &v) {
  OrderedJson a = OrderedJson::array();
  for (const T &item : v)
    a.push_back(WriteValue(item));
  return a;
}

template <class T> OrderedJson WriteValue(const std::shared_ptr<T> &v) {
  return v ? WriteValue(*v) : OrderedJson(nullptr);
}

// JSON text of a written value; text that is not valid UTF-8 is replaced rather than refused.
std::string Dump(const OrderedJson &j);

template <class T> std::string ToJsonText(const T &record) { return Dump(WriteValue(record)); }

// The boundary of every parser: a record, or nothing when the value or text is not one. `error`, when
// given, receives the reason ("table.bet_max: expected 32-bit integer, got string") for the caller's log.
template <class T> std::optional<T> ReadRecord(const Json &j, std::string *error = nullptr) noexcept {
  try {
    T record{};
    ReadValue(j, record);
    return record;
  } catch (const std::exception &e) {
    if (error != nullptr)
      *error = e.what();
  } catch (...) {
    if (error != nullptr)
      *error = "unreadable";
  }
  return std::nullopt;
}

template <class T>
std::optional<T> ParseRecord(std::string_view text, std::string *error = nullptr) noexcept {
  if (platform::JsonNestsTooDeep(text)) {
    if (error != nullptr)
      *error = platform::JsonTooDeepReason();
    return std::nullopt;
  }
  Json j;
  try {
    j = Json::parse(text.begin(), text.end());
  } catch (const std::exception &e) {
    if (error != nullptr)
      *error = e.what();
    return std::nullopt;
  }
  return ReadRecord<T>(j, error);
}

} // namespace velmora::wire

// Defines from_json and to_json of a record from an X-macro that lists its fields in order:
//   #define FIELDS(F) F(a) F(b)
//   VELMORA_WIRE_RECORD(Record, FIELDS)
#define VELMORA_WIRE_READ_FIELD(x) ::velmora::wire::Field(j, #x, r.x);
#define VELMORA_WIRE_WRITE_FIELD(x) j[#x] = ::velmora::wire::WriteValue(r.x);
#define VELMORA_WIRE_READER(Type, FIELDS)                                                                    \
  void from_json(const ::velmora::wire::Json &j, Type &r) {                                                  \
    ::velmora::wire::RequireObject(j);                                                                       \
    FIELDS(VELMORA_WIRE_READ_FIELD)                                                                          \
  }
#define VELMORA_WIRE_WRITER(Type, FIELDS)                                                                    \
  void to_json(::velmora::wire::OrderedJson &j, const Type &r) {                                             \
    j = ::velmora::wire::OrderedJson::object();                                                              \
    FIELDS(VELMORA_WIRE_WRITE_FIELD)                                                                         \
  }
#define VELMORA_WIRE_RECORD(Type, FIELDS) VELMORA_WIRE_READER(Type, FIELDS) VELMORA_WIRE_WRITER(Type, FIELDS)

// Declares the pair in a record's header.
#define VELMORA_WIRE_DECLARE(Type)                                                                           \
  void from_json(const ::velmora::wire::Json &j, Type &r);                                                   \
  void to_json(::velmora::wire::OrderedJson &j, const Type &r)
