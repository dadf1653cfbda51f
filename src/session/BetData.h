#pragma once
// One bet of the "my-bets" command in server bet types. The shapes differ by the keys they add; a bet
// is written with the keys of its own shape and of all its bases, so a list mixes shapes.

#include <memory>
#include <string>
#include <utility>

#include "session/WireJson.h"

namespace Velmora::Type {

class BetData {
public:
  BetData() = default;
  BetData(std::string type, int bet_amount) : type(std::move(type)), bet_amount(bet_amount) {}
  virtual ~BetData() = default;

  std::string type; // the server bet type's wire text
  int bet_amount = 0;

  virtual void WriteTo(velmora::wire::OrderedJson &j) const;
  virtual void ReadFrom(const velmora::wire::Json &j);
};

class BetDataWithContracted : public BetData {
public:
  BetDataWithContracted() = default;
  BetDataWithContracted(std::string type, int bet_amount, bool is_contract)
      : BetData(std::move(type), bet_amount), is_contract(is_contract) {}

  bool is_contract = false;

  void WriteTo(velmora::wire::OrderedJson &j) const override;
  void ReadFrom(const velmora::wire::Json &j) override;
};

class BetDataWithOnePlaceNumber : public BetData {
public:
  BetDataWithOnePlaceNumber() = default;
  BetDataWithOnePlaceNumber(std::string type, int bet_amount, int place_number)
      : BetData(std::move(type), bet_amount), place_number(place_number) {}

  int place_number = 0;

  void WriteTo(velmora::wire::OrderedJson &j) const override;
  void ReadFrom(const velmora::wire::Json &j) override;
};

class BetDataWith_OnePlaceNumber_AndContracted : public BetDataWithOnePlaceNumber {
public:
  BetDataWith_OnePlaceNumber_AndContracted() = default;
  BetDataWith_OnePlaceNumber_AndContracted(std::string type, int bet_amount, int place_number,
                                           bool is_contract)
      : BetDataWithOnePlaceNumber(std::move(type), bet_amount, place_number), is_contract(is_contract) {}

  bool is_contract = false;

  void WriteTo(velmora::wire::OrderedJson &j) const override;
  void ReadFrom(const velmora::wire::Json &j) override;
};

class BetDataWithTwoPlaceNumber : public BetDataWithOnePlaceNumber {
public:
  BetDataWithTwoPlaceNumber() = default;
  BetDataWithTwoPlaceNumber(std::string type, int bet_amount, int place_number, int place_number2)
      : BetDataWithOnePlaceNumber(std::move(type), bet_amount, place_number), place_number2(place_number2) {}

  int place_number2 = 0;

  void WriteTo(velmora::wire::OrderedJson &j) const override;
  void ReadFrom(const velmora::wire::Json &j) override;
};

void to_json(velmora::wire::OrderedJson &j, const BetData &bet);
void from_json(const velmora::wire::Json &j, BetData &bet);

// Reads a bet in the shape its keys show (a second number, a number, a contract flag), so that reading
// back what was written loses nothing.
std::shared_ptr<BetData> ReadBetData(const velmora::wire::Json &j);
// Lists of bets are read through this (found next to the bet type); null stays no bet.
void ReadValue(const velmora::wire::Json &v, std::shared_ptr<BetData> &out);

} // namespace Velmora::Type
