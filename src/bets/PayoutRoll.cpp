/*
 * Turns the dice state and spot names into checked values for the payout rules. Each reader
 * returns an empty optional instead of a partial result, so a caller tests once before using it.
 */
#include "bets/PayoutRoll.h"

#include <charconv>
#include <string>

#include "bets/ObjectDetails.h"
#include "platform/scene/GameObject.h"
#include "round/DiceManager.h"
#include "session/CurrentTable.h"

std::optional<PayoutRoll> PayoutRoll::Current() {
  const Tables *table = velmora::session::CurrentTableRecord();
  if (table == nullptr || DiceManager::ins == nullptr ||
      !AreFaces(DiceManager::ins->number, DiceManager::ins->number1))
    return std::nullopt;
  return PayoutRoll{table, DiceManager::ins->number, DiceManager::ins->number1};
}

std::optional<int> WholeNumberIn(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check rejects trailing text such as "12a", and the error check rejects overflow. A
  // leading minus is accepted.
  if (text.empty() || error != std::errc{} || end != text.data() + text.size())
    return std::nullopt;
  return value;
}

std::optional<SpotFaces> FacesOf(const ObjectDetails *spot) {
  return spot != nullptr ? spot->Faces() : std::nullopt;
}

std::optional<SpotFaces> FacesIn(std::string_view name) {
  // Splits at the first dash, so "2-2-2" fails on its second part. Face range is not checked here:
  // "9-9" gives 9 and 9.
  const auto dash = name.find('-');
  if (dash == std::string_view::npos)
    return std::nullopt;
  const auto first = WholeNumberIn(name.substr(0, dash));
  const auto second = WholeNumberIn(name.substr(dash + 1));
  if (!first || !second)
    return std::nullopt;
  return SpotFaces{*first, *second};
}
