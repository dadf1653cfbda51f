#include "bets/PayoutRoll.h"

#include <charconv>
#include <string>

#include "bets/ObjectDetails.h"
#include "platform/scene/GameObject.h"
#include "round/DiceManager.h"
#include "session/CurrentTable.h"

namespace {

bool ParseWhole(const char *first, const char *last, int &value) {
  if (first == last)
    return false;
  const auto [end, error] = std::from_chars(first, last, value);
  return error == std::errc{} && end == last;
}

} // namespace

std::optional<PayoutRoll> PayoutRoll::Current() {
  const Tables *table = velmora::session::CurrentTableRecord();
  if (table == nullptr || DiceManager::ins == nullptr ||
      !AreFaces(DiceManager::ins->number, DiceManager::ins->number1))
    return std::nullopt;
  return PayoutRoll{table, DiceManager::ins->number, DiceManager::ins->number1};
}

std::optional<SpotFaces> FacesOf(const ObjectDetails *spot) {
  if (spot == nullptr || spot->gameObject() == nullptr)
    return std::nullopt;
  const std::string &name = spot->gameObject()->name();
  const auto dash = name.find('-');
  if (dash == std::string::npos)
    return std::nullopt;
  SpotFaces faces;
  if (!ParseWhole(name.data(), name.data() + dash, faces.first) ||
      !ParseWhole(name.data() + dash + 1, name.data() + name.size(), faces.second))
    return std::nullopt;
  return faces;
}
