/*
 * Three independent flags decide whether a change to the bets may go ahead, one for each source.
 * Callers without a controller at hand use Allows, which finds the current one through GameManager
 * and asks CanBet. Opening and closing for the player both run through BlockUser, which keeps
 * flag, overlay and stick-call setting in step.
 */
#include "bets/InGame_BetsController.h"

#include "round/GameManager.h"
#include "table/InGame_GameSettings.h"
#include "table/UIManager.h"

namespace {

void ReportTouch() {
  if (GameManager::ins != nullptr)
    GameManager::ins->UserInteracted(UserRequest::ClickedOnBets);
}

} // namespace

bool InGame_BetsController::CanBet(Bet_Modifier_From source) {
  switch (source) {
  case Bet_Modifier_From::Game:
    // The touch is reported before the flag is read, so a refused attempt counts as interaction
    // too. Server changes are not reported.
    ReportTouch();
    return AllowGameMakeBets;
  case Bet_Modifier_From::User:
    ReportTouch();
    return AllowUserMakeBets;
  case Bet_Modifier_From::Server:
    return AllowServerMakeBets;
  }
  // Reached only by a value outside the three sources, which is let through.
  return true;
}

bool InGame_BetsController::Allows(Bet_Modifier_From source) {
  if (GameManager::ins == nullptr || GameManager::ins->BetsController == nullptr)
    return true;
  return GameManager::ins->BetsController->CanBet(source);
}

void InGame_BetsController::SetGameToAllowUserBets() { BlockUser(false); }

void InGame_BetsController::SetGameToNotAllowUserBets() { BlockUser(true); }

void InGame_BetsController::BlockUser(bool blocked) {
  AllowUserMakeBets = !blocked;
  if (betsBlockerUI != nullptr)
    betsBlockerUI->SetActive(blocked);
  // The admin of a group table may change the stick calls only while betting is open.
  if (GameManager::ins != nullptr && GameManager::ins->userStatus == UserStatus::Admin_Group &&
      UIManager::ins != nullptr && UIManager::ins->gameSettings != nullptr)
    UIManager::ins->gameSettings->SetStickCallsInteractive(!blocked);
}
