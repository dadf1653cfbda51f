/*
 * Scores the user against his rack amount by listening to the hub's roll event. SetIt has to run
 * first, because it stores that amount and subscribes; OnDestroy ends the subscription.
 */
#include "history/PlayerAIManager.h"

#include "bets/BettingRules.h"
#include "history/AllMangerOn.h"
#include "history/RankManager.h"
#include "round/GameManager.h"
#include "table/InGame_PlayerStatistics.h"
#include "table/UIManager.h"

namespace {

InGame_PlayerStatistics *Statistics() { return UIManager::ins != nullptr ? UIManager::ins->GameStatistic : nullptr; }

std::string User() { return GameManager::ins != nullptr ? GameManager::ins->Get_UserScreenName() : "Guest"; }

} // namespace

void PlayerAIManager::SetIt() {
  AllMangerOn *hub = AllMangerOn::ins;
  if (hub == nullptr || !hub->SpawnPlayer)
    return;
  bettingRules = BettingRules::ins;
  // Read once, so later rolls share one base: a rack of 500 and a bankroll of 620 score 120.
  RackBet = Statistics() != nullptr ? Statistics()->getRack() : 0.0f;
  if (RankManager::ins != nullptr)
    RankManager::ins->InstantiateANewOne(User(), RackBet, false);
  Username = User();
  hub->RollNumberEvent.Add(this, [this](int number) { AfterRolledNumber(number); });
}

void PlayerAIManager::AfterRolledNumber(int /*Number*/) {
  const float bankroll = Statistics() != nullptr ? Statistics()->getBankroll() : 0.0f;
  UpdateIt(bankroll - RackBet);
}

void PlayerAIManager::OnDestroy() {
  // The handler captures this, so it must leave the event before the object goes.
  if (AllMangerOn::ins != nullptr)
    AllMangerOn::ins->RollNumberEvent.Remove(this);
}
