/*
 * Starts, feeds and ends round play for one table scene. EnterGame ends the current controller,
 * picks the one configured for the player's kind and starts it; UserInteracted then forwards
 * inputs to it until ExitGame or OnDestroy ends it. Leaving the table is a separate path:
 * LeaveTable may first send a socket request, and LeaveTheTable then reloads the scene, with
 * leaving_ keeping that to a single time.
 */
#include "round/GameManager.h"

#include "bets/UIMFBet.h"
#include "history/RankTab_Core.h"
#include "platform/core/Log.h"
#include "platform/net/UrlBuilder.h"
#include "platform/services/Reachability.h"
#include "platform/ui/Text.h"
#include "session/Acks.h"
#include "session/ApiManager.h"
#include "session/CurrentTable.h"
#include "session/InGame_Server_Manager.h"
#include "session/SocketCallsManager.h"
#include "session/TSocketManager.h"
#include "social/BroadcastingPanel.h"
#include "table/UIManager.h"

namespace {

RankTab_Core *RankTab() { return UIManager::ins != nullptr ? UIManager::ins->RankTab_Core_ : nullptr; }

} // namespace

// A session record with an empty screen name also falls back to "Guest", so the result is never an
// empty string.
std::string GameManager::Get_UserScreenName() const {
  const TSocketManager *sockets = TSocketManager::ins;
  if (sockets && sockets->PlayerDetailObj && !sockets->PlayerDetailObj->screen_name.empty())
    return sockets->PlayerDetailObj->screen_name;
  return "Guest";
}

// Turns "Ann Lee" into "Ann%20Lee" and then "Ann+Lee". A name that holds the literal text "%20"
// arrives here as "%2520", which does not match, so it is kept.
std::string GameManager::Set_UserProtected(const std::string &name) {
  // Percent-encoding leaves no other "%20" than a space's.
  std::string encoded = platform::net::PercentEncode(name);
  std::string out;
  for (std::size_t i = 0; i < encoded.size(); ++i) {
    if (encoded.compare(i, 3, "%20") == 0) {
      out.push_back('+');
      // The loop's own ++i adds the third step, which carries the index past the whole "%20".
      i += 2;
    } else {
      out.push_back(encoded[i]);
    }
  }
  return out;
}

bool GameManager::HasInternetConnection() const {
  if (TApi != nullptr)
    return TApi->HasInternetConnection();
  return platform::services::Reachability::Current() != platform::services::NetworkReachability::NotReachable;
}

void GameManager::UserInteracted(UserRequest request) {
  // Placing a bet by hand ends the repeat/double mode. While IsRepeatingBet is set, the mode and
  // the button text stay as they are.
  if (request == UserRequest::ClickedOnBets && !UIMFBet::IsRepeatingBet && UIManager::ins != nullptr) {
    UIManager::ins->RepeatDouble = false;
    if (UIManager::ins->RepeatBtnTxt != nullptr)
      UIManager::ins->RepeatBtnTxt->text = "Repeat";
  }
  if (CurrentController != nullptr)
    CurrentController->HandleUserButtonRequest(request);
}

// The slot names do not follow the status names: Admin_Group takes ControllerAdminRealGroup, while
// Admin_Private takes ControllerAdminGroup. The result is null for Menu and for a slot that was
// not configured.
GameManager_State_Controller *GameManager::ControllerFor(UserStatus status) const {
  switch (status) {
  case UserStatus::Admin_Group:
    return ControllerAdminRealGroup;
  case UserStatus::Admin_Private:
    return ControllerAdminGroup;
  case UserStatus::User_Group:
    return NormalUserGroup;
  case UserStatus::Guest:
    return ControllerGuest;
  case UserStatus::Menu:
    break;
  }
  return nullptr;
}

void GameManager::EnterGame(UserStatus status, const std::vector<std::string> *playersOnline) {
  if (CurrentController != nullptr)
    CurrentController->ExitController();
  // Cleared before the Menu branch, so that ExitGame does not end the same controller a second
  // time.
  CurrentController = nullptr;
  userStatus = status;
  if (status == UserStatus::Menu) {
    ExitGame();
    return;
  }
  IsInGame = true;
  TellLinkWatch(true, status == UserStatus::Guest);
  CurrentController = ControllerFor(status);
  entered_ = CurrentController;
  if (CurrentController == nullptr) {
    platform::Debug::LogError("No round controller is configured for this kind of player");
    return;
  }
  // The list must be in place before EnterController, because the group admin's controller counts
  // it while entering. Without a list it is emptied, since the controller outlives the scene and
  // may still hold another table's names.
  CurrentController->ActivePlayers = playersOnline != nullptr ? *playersOnline : std::vector<std::string>{};
  if (RankTab_Core *rank = RankTab())
    rank->ChangeActivePlayers(static_cast<int>(CurrentController->ActivePlayers.size()));
  CurrentController->EnterController();
}

void GameManager::ExitGame() {
  userStatus = UserStatus::Menu;
  IsInGame = false;
  if (CurrentController != nullptr)
    CurrentController->ExitController();
  CurrentController = nullptr;
  entered_ = nullptr;
  TellLinkWatch(false, false);
}

void GameManager::TellLinkWatch(bool inGame, bool guest) {
  // The link's own IsOnline() value is handed back to it; only the in-game, network and guest
  // values come from here.
  if (ServerManager != nullptr)
    ServerManager->Set_Server(inGame, HasInternetConnection(), ServerManager->IsOnline(), guest);
}

// Does nothing in the menu. A guest, or a player without a socket call manager, leaves at once;
// the others leave from the callback of the send attempt.
void GameManager::LeaveTable() {
  if (leaving_)
    return;
  switch (userStatus) {
  case UserStatus::Menu:
    return;
  case UserStatus::Guest:
    LeaveTheTable();
    return;
  default:
    break;
  }
  SocketCallsManager *calls = Tocket;
  if (calls == nullptr) {
    LeaveTheTable();
    return;
  }
  // Whatever the send attempt reports, the table is left; a late answer reaches nobody.
  platform::Ref<SocketCallsManager> front = calls;
  calls->RequestSocketCallInMenu<Velmora::Type::TableJoinAck>(
      nullptr,
      [this, front](SocketResponse response, const std::string &id, platform::RoutineHandle timeOut) {
        // Only a Sent report has a time-out to cancel here; the other reports go straight on to
        // leaving.
        if (response == SocketResponse::Sent && front) {
          front->RemoveSocketTimeOut(id);
          front->StopRoutine(timeOut);
        }
        LeaveTheTable();
      },
      nullptr, SocketCallsInMenu::LeaveTable, velmora::session::CurrentTableId());
}

void GameManager::LeaveTheTable() {
  if (leaving_)
    return;
  leaving_ = true;
  BroadcastingPanel *live = BroadcastingPanel::Instance;
  if (live != nullptr && (live->IsWatching || live->isBroadcasting))
    live->StopLive();
  gameObject()->scene().LoadScene();
}

void GameManager::OnDestroy() {
  // The other objects of the scene may already be gone: the round ends without reaching them.
  Footer = nullptr;
  Message = nullptr;
  CallManager = nullptr;
  DiceAnimationController = nullptr;
  BetsController = nullptr;
  ServerManager = nullptr;
  Tocket = nullptr;
  TApi = nullptr;
  IsInGame = false;
  // CurrentController is a public field, so it may hold a controller that this manager did not
  // enter. Such a one is dropped without being ended.
  if (entered_ != nullptr && CurrentController == entered_)
    CurrentController->ExitController();
  CurrentController = nullptr;
  entered_ = nullptr;
}

void GameManager::SetRoundResult(std::optional<Velmora::Events::EventGenericMessageArgs> result) {
  CurrentRoundResult = std::move(result);
  // Cleared with the result, or the new one would pass for already counted in the rank tab.
  CurrentRoundResultCounted = false;
}

// The payload's data is filled with defaults instead of left unset, so the table set-up has a
// record to write bankroll_change into.
Velmora::Events::EventGenericMessageArgs GameManager::EmptyRoundResult() {
  Velmora::Events::EventGenericMessageArgs empty;
  empty.payload.d = Velmora::Type::GenericMessageData{};
  return empty;
}
