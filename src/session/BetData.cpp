/*
 * Writes and reads the bet shapes as JSON. Each shape's WriteTo and ReadFrom runs its base's
 * version first and then handles its own key, so the keys go out base first. to_json and from_json
 * serve a bet whose shape already exists, while ReadBetData picks the shape from the keys present
 * and lets the virtual ReadFrom fill it.
 */
#include "session/BetData.h"

#include <utility>

namespace Velmora::Type {

using velmora::wire::Field;
using velmora::wire::Json;
using velmora::wire::OrderedJson;
using velmora::wire::WriteValue;

void BetData::WriteTo(OrderedJson &j) const {
  j["type"] = WriteValue(type);
  j["bet_amount"] = WriteValue(bet_amount);
}

void BetData::ReadFrom(const Json &j) {
  Field(j, "type", type);
  Field(j, "bet_amount", bet_amount);
}

void BetDataWithContracted::WriteTo(OrderedJson &j) const {
  BetData::WriteTo(j);
  j["is_contract"] = WriteValue(is_contract);
}

void BetDataWithContracted::ReadFrom(const Json &j) {
  BetData::ReadFrom(j);
  Field(j, "is_contract", is_contract);
}

void BetDataWithOnePlaceNumber::WriteTo(OrderedJson &j) const {
  BetData::WriteTo(j);
  j["place_number"] = WriteValue(place_number);
}

void BetDataWithOnePlaceNumber::ReadFrom(const Json &j) {
  BetData::ReadFrom(j);
  Field(j, "place_number", place_number);
}

void BetDataWith_OnePlaceNumber_AndContracted::WriteTo(OrderedJson &j) const {
  BetDataWithOnePlaceNumber::WriteTo(j);
  j["is_contract"] = WriteValue(is_contract);
}

void BetDataWith_OnePlaceNumber_AndContracted::ReadFrom(const Json &j) {
  BetDataWithOnePlaceNumber::ReadFrom(j);
  Field(j, "is_contract", is_contract);
}

void BetDataWithTwoPlaceNumber::WriteTo(OrderedJson &j) const {
  BetDataWithOnePlaceNumber::WriteTo(j);
  j["place_number2"] = WriteValue(place_number2);
}

void BetDataWithTwoPlaceNumber::ReadFrom(const Json &j) {
  BetDataWithOnePlaceNumber::ReadFrom(j);
  Field(j, "place_number2", place_number2);
}

// WriteTo is virtual, so a two-number bet passed as a BetData reference still writes all four of
// its keys.
void to_json(OrderedJson &j, const BetData &bet) {
  j = OrderedJson::object();
  bet.WriteTo(j);
}

// Fills the bet in the shape it already has; keys that belong to another shape are not read.
void from_json(const Json &j, BetData &bet) {
  velmora::wire::RequireObject(j);
  bet.ReadFrom(j);
}

std::shared_ptr<BetData> ReadBetData(const Json &j) {
  velmora::wire::RequireObject(j);
  std::shared_ptr<BetData> bet;
  // The second number is tested first because such a bet also has place_number and would otherwise
  // be read as a one-number bet. Only the presence of a key counts: type, bet_amount and
  // place_number alone give BetDataWithOnePlaceNumber.
  if (j.contains("place_number2"))
    bet = std::make_shared<BetDataWithTwoPlaceNumber>();
  else if (j.contains("place_number") && j.contains("is_contract"))
    bet = std::make_shared<BetDataWith_OnePlaceNumber_AndContracted>();
  else if (j.contains("place_number"))
    bet = std::make_shared<BetDataWithOnePlaceNumber>();
  else if (j.contains("is_contract"))
    bet = std::make_shared<BetDataWithContracted>();
  else
    bet = std::make_shared<BetData>();
  bet->ReadFrom(j);
  return bet;
}

void ReadValue(const Json &v, std::shared_ptr<BetData> &out) { out = v.is_null() ? nullptr : ReadBetData(v); }

} // namespace Velmora::Type
