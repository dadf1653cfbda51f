/*
 * Puts a bet into a request, either by writing into the record it shares with the dice manager or
 * by appending it to this request's own list, and names the fields that make up the wire record.
 */
#include "session/MyBets.h"

#include <algorithm>
#include <utility>

#include "round/DiceManager.h"
#include "session/ProtocolLog.h"

namespace Velmora::Type {

namespace {

std::string Describe(const std::shared_ptr<BetData> &bet) {
  return bet ? velmora::wire::ToJsonText(*bet) : "";
}

} // namespace

void MyBets::AddOrUpdate(std::shared_ptr<BetData> new_bet) {
  if (!new_bet)
    return;
  std::shared_ptr<BetData> found;
  // Without a dice manager, found stays empty and the bet is appended.
  if (DiceManager::ins != nullptr) {
    const auto &current = DiceManager::ins->MyBets.bets;
    const auto it = std::find(current.begin(), current.end(), new_bet);
    if (it != current.end())
      found = *it;
  }
  // The arguments, JSON text included, are built before LogError can test the switch itself, so
  // this guard saves that work.
  if (Debug::IsOn) {
    Debug::LogError("new bet " + Describe(new_bet) + "  existing bet " + Describe(found));
    Debug::Print("Add or update", "Added " + new_bet->type + ":" + std::to_string(new_bet->bet_amount));
  }
  if (found) {
    found->type = new_bet->type;
    found->bet_amount = new_bet->bet_amount;
  } else {
    bets.push_back(std::move(new_bet));
  }
}

#define FIELDS(F) F(table_id) F(sync_id) F(user_id) F(bets)
VELMORA_WIRE_RECORD(MyBets, FIELDS)
#undef FIELDS

} // namespace Velmora::Type
