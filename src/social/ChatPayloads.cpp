/*
 * Turns small message structs into JSON text and back through nlohmann's ordered_json. Each Write
 * builds an object from a braced list of key and value pairs and dumps it. Each Read parses
 * through Object, then hands the wanted keys one by one to the Field overload that fits the
 * member's type. The first check that fails ends the read with nullopt, so a caller gets a
 * complete struct or none; keys that are not asked for are ignored.
 */
#include "social/ChatPayloads.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace chat_payload {
namespace {
using nlohmann::ordered_json;

// Each field reader leaves the default when the key is missing and fails on a wrong type.
bool Field(const ordered_json &j, const char *key, bool &out) {
  auto it = j.find(key);
  if (it == j.end())
    return true;
  // An explicit null counts as a wrong type here, not as a missing key.
  if (!it->is_boolean())
    return false;
  out = it->get<bool>();
  return true;
}
bool Field(const ordered_json &j, const char *key, std::string &out) {
  auto it = j.find(key);
  if (it == j.end())
    return true;
  if (!it->is_string())
    return false;
  out = it->get<std::string>();
  return true;
}
// Shared by the number fields: accepts a whole number from lo to hi and leaves out untouched
// otherwise. A number written as 5.0 is parsed as floating point and refused. hi must stay below
// the long long maximum, because hi + 1 is computed below.
bool Integer(const ordered_json &j, const char *key, long long lo, long long hi, long long &out) {
  auto it = j.find(key);
  if (it == j.end())
    return true;
  if (!it->is_number_integer())
    return false;
  // The parser keeps non-negative integers as unsigned, and one beyond the long long range would
  // change its value when converted. Anything above hi therefore becomes hi + 1, which the range
  // test refuses: for an int field 3000000000 turns into 2147483648.
  const long long v = it->is_number_unsigned() && it->get<unsigned long long>() >
                                                       static_cast<unsigned long long>(hi)
                          ? hi + 1
                          : it->get<long long>();
  if (v < lo || v > hi)
    return false;
  out = v;
  return true;
}
bool Field(const ordered_json &j, const char *key, int &out) {
  // Starting from the current value lets a missing key write the default back unchanged.
  long long v = out;
  if (!Integer(j, key, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), v))
    return false;
  out = static_cast<int>(v);
  return true;
}
bool Field(const ordered_json &j, const char *key, std::uint32_t &out) {
  long long v = out;
  if (!Integer(j, key, 0, std::numeric_limits<std::uint32_t>::max(), v))
    return false;
  out = static_cast<std::uint32_t>(v);
  return true;
}
// Read as its number within the range of the enum's underlying int, so 2 becomes ShortCalls.
bool Field(const ordered_json &j, const char *key, RollLongType &out) {
  long long v = static_cast<int>(out);
  if (!Integer(j, key, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), v))
    return false;
  out = static_cast<RollLongType>(v);
  return true;
}

std::optional<ordered_json> Object(const std::string &json) {
  // The false switches exceptions off: malformed text comes back as a discarded value, tested
  // next.
  ordered_json j = ordered_json::parse(json, nullptr, false);
  if (j.is_discarded() || !j.is_object())
    return std::nullopt;
  return j;
}
} // namespace

std::string Write(const Message_State &v) {
  return ordered_json{{"userState", v.userState}, {"Broadcasting", v.Broadcasting}, {"UID", v.UID}}.dump();
}
// betsName must be valid UTF-8, since dump throws on a string that is not.
std::string Write(const Message_NewBet &v) {
  return ordered_json{{"betsName", v.betsName}, {"betsAmount", v.betsAmount}}.dump();
}
std::string Write(const Message_RollConfig &v) {
  return ordered_json{{"currentRollCall", static_cast<int>(v.currentRollCall)}}.dump();
}
std::string Write(const BroadcasterJointSettings &v) { return ordered_json{{"IsMuted", v.IsMuted}}.dump(); }
std::string Write(const BroadcasterSendRefuseMessage &v) {
  return ordered_json{{"WebglRefuse", v.WebglRefuse}}.dump();
}
std::string Write(const TippingData &v) {
  return ordered_json{{"ccTip", v.ccTip}, {"tipMessage", v.tipMessage}, {"To", v.To}}.dump();
}

// The header only declares the template, so a payload type needs its own specialization like this
// one to link.
template <> std::optional<Message_State> Read(const std::string &json) {
  auto j = Object(json);
  Message_State v;
  // The test of j stands first, so *j is reached only when an object was parsed.
  if (!j || !Field(*j, "userState", v.userState) || !Field(*j, "Broadcasting", v.Broadcasting) ||
      !Field(*j, "UID", v.UID))
    return std::nullopt;
  return v;
}
template <> std::optional<Message_NewBet> Read(const std::string &json) {
  auto j = Object(json);
  Message_NewBet v;
  if (!j || !Field(*j, "betsName", v.betsName) || !Field(*j, "betsAmount", v.betsAmount))
    return std::nullopt;
  return v;
}
template <> std::optional<Message_RollConfig> Read(const std::string &json) {
  auto j = Object(json);
  Message_RollConfig v;
  if (!j || !Field(*j, "currentRollCall", v.currentRollCall))
    return std::nullopt;
  return v;
}
template <> std::optional<BroadcasterJointSettings> Read(const std::string &json) {
  auto j = Object(json);
  BroadcasterJointSettings v;
  if (!j || !Field(*j, "IsMuted", v.IsMuted))
    return std::nullopt;
  return v;
}
template <> std::optional<BroadcasterSendRefuseMessage> Read(const std::string &json) {
  auto j = Object(json);
  BroadcasterSendRefuseMessage v;
  if (!j || !Field(*j, "WebglRefuse", v.WebglRefuse))
    return std::nullopt;
  return v;
}
template <> std::optional<TippingData> Read(const std::string &json) {
  auto j = Object(json);
  TippingData v;
  if (!j || !Field(*j, "ccTip", v.ccTip) || !Field(*j, "tipMessage", v.tipMessage) || !Field(*j, "To", v.To))
    return std::nullopt;
  return v;
}
} // namespace chat_payload
