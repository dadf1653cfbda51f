/*
 * Passes players' results to the rank tab and, for the user, to the header's net, skipping a
 * display that is absent. Entering a player takes an amount and subtracts the starting bankroll,
 * while re-scoring takes a result that is already net.
 */
#include "history/RankManager.h"

#include "history/RankTab_Core.h"
#include "history/TableStart.h"
#include "round/GameManager.h"
#include "table/InGame_UserNet.h"
#include "table/UIManager.h"

namespace {

RankTab_Core *RankTab() { return UIManager::ins != nullptr ? UIManager::ins->RankTab_Core_ : nullptr; }

bool IsUser(const std::string &name) {
  return GameManager::ins != nullptr && name == GameManager::ins->Get_UserScreenName();
}

void SetNet(float net) {
  if (UIManager::ins != nullptr && UIManager::ins->GameUserNet != nullptr)
    UIManager::ins->GameUserNet->SetNet(net);
}

} // namespace

void RankManager::InstantiateANewOne(const std::string &obj, float x, bool Bot) {
  Velmora::Type::Player player;
  // An x of 650 with a starting bankroll of 500 gives 150.
  player.win_loss = x - history::StartingBankroll();
  player.screen_name = obj;
  player.is_bot = Bot;
  if (RankTab_Core *rank = RankTab())
    rank->AddUser(player, true, Bot);
  if (IsUser(obj))
    SetNet(x - history::StartingBankroll());
}

void RankManager::ChangeScore(const std::string &Username, float ActualScore) {
  if (RankTab_Core *rank = RankTab())
    rank->ModifyUserWinLoss(ActualScore, Username, true);
  if (IsUser(Username))
    SetNet(ActualScore);
}

void RankManager::SpawnItOnDB(const std::string &Name, float x) {
  Velmora::Type::Player player;
  player.screen_name = Name;
  player.win_loss = x;
  player.is_bot = !IsUser(Name);
  // The whole listed record is replaced, so fields not set above return to their Player defaults.
  if (RankTab_Core *rank = RankTab())
    rank->ModifyUser(player, true);
}
