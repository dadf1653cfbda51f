/*
 * Turns the outcomes of server tasks into what the player reads and where the round goes next. A
 * failed outcome comes to Handle_OnlineTaskOutput, which picks a banner and shows it; when the
 * state is over, TransitionFor maps its name and progress to the next state. The two share
 * RollMayBeHidden, so an outcome must be handled before the state's result is, which is the order
 * a state reports them in. Derived controllers supply the time-out wording, the panel choice and
 * some of the successors.
 */
#include "round/GameManager_State_Controller_Online.h"

#include "round/GameManager.h"
#include "table/InGame_Footer_Manager.h"
#include "table/InGame_Message_Manager.h"
#include "ui/ModalQueueBehaviour.h"

std::string GameManager_State_Controller_Online::BannerFor(TaskOutputOnline output,
                                                           const std::string &timeOutBanner) {
  switch (output) {
  case TaskOutputOnline::ManagerInvalid:
  case TaskOutputOnline::CallAccepted:
  case TaskOutputOnline::AlreadyOnTask:
    return "It looks like there is an issue loading Velmora. Please try rebooting Velmora.";
  case TaskOutputOnline::InternetMissing:
    return "It looks like you are offline. Please check your connection settings and try again.";
  case TaskOutputOnline::SocketNotConnected:
    return "It looks like you have lost your connection to the Velmora servers.";
  case TaskOutputOnline::CallTimeOut:
    return timeOutBanner;
  case TaskOutputOnline::CallDenied:
  case TaskOutputOnline::CallRefused:
    return "It looks like there is an issues with your messages to the Velmora servers. If the problem "
           "persists, try rebooting Velmora.";
  // These outcomes are no failure to tell the player about. A state without a server task reports
  // NonExisting, and so does a manual roll screen that ends without a roll.
  case TaskOutputOnline::Starting:
  case TaskOutputOnline::NonExisting:
  case TaskOutputOnline::Done:
    break;
  }
  return "";
}

const std::string &GameManager_State_Controller_Online::GroupTimeOutBanner() {
  static const std::string banner = "It looks like there is an issues receiving communication from  the "
                                    "Velmora servers. If the problem persists, try rebooting Velmora.";
  return banner;
}

void GameManager_State_Controller_Online::Handle_OnlineTaskOutput(TaskOutputOnline output, GameState state) {
  // A "roll-dice" that went unanswered or was refused may hide a roll the server made.
  if (state == GameState::DiceRoll &&
      (output == TaskOutputOnline::CallTimeOut || output == TaskOutputOnline::CallRefused))
    RollMayBeHidden = true;
  const std::string banner = BannerFor(output, TimeOutBanner());
  GameManager *game = GameManager::ins;
  // RollMayBeHidden is already set by now, so the recovery still knows about the roll when no
  // banner can be shown.
  if (banner.empty() || game == nullptr)
    return;
  if (game->Footer != nullptr)
    game->Footer->HideFooter();
  if (game->Message != nullptr) {
    if (BannerShowsPanel())
      game->Message->ShowPanel();
    game->Message->ShowMessage(InGame_MessageType::NormalMessage, false, banner);
  }
}

// A null result names no next state. With the default hooks a round runs from MyBets to
// DiceRolling, RoundResult and back to PlaceYourBets.
GameManager_State_Template *GameManager_State_Controller_Online::TransitionFor(GameState state,
                                                                               GameState_Progress progress) {
  if (progress == GameState_Progress::Succesfull) {
    switch (state) {
    case GameState::MyBets:
      return AfterMyBets();
    case GameState::NoMoreBets:
      return AfterNoMoreBets();
    case GameState::WaitForChanges:
    case GameState::RoundResult:
      return PlaceYourBets;
    case GameState::DiceRoll:
      return RoundResult;
    case GameState::PlaceYourBet:
      return nullptr;
    }
    return nullptr;
  }
  // Any progress other than Succesfull lands here and is treated as a failure.
  switch (state) {
  case GameState::PlaceYourBet:
    return WaitingChanges;
  case GameState::DiceRoll:
    // The board the server may already have settled comes back from it through the recovery.
    return RollMayBeHidden ? WaitingOr(PlaceYourBets) : PlaceYourBets;
  default:
    return WaitingOr(PlaceYourBets);
  }
}

void GameManager_State_Controller_Online::HandleRollBtnRequest() {
  if (ModalQueueBehaviour *queue = ModalQueueBehaviour::ModalQueue) {
    queue->Hide();
    queue->ResetQueQue();
  }
  GameManager_State_Controller::HandleRollBtnRequest();
}
