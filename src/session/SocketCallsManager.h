#pragma once
// The front of every socket command: checks that the command can go out, has it sent, reports the
// outcome, and watches its acknowledgement with staged time-outs in real time. The caller keeps the
// acknowledgement id and the routine handle, stops the routine and removes the listener itself.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/core/Routine.h"
#include "platform/scene/Component.h"
#include "session/SocketCallTypes.h"
#include "session/TSocketManager.h"
#include "session/TSocket_HandlingCalls.h"

class ApiManager;
class GameManager;

class SocketCallsManager : public platform::Component {
public:
  // Budgets in whole seconds.
  static constexpr int SocketTimeOutTimer = 15;
  static constexpr int SocketTimeOutTimerForDiceRoll = 125;

  // The outcome, the acknowledgement id ("" when nothing was sent) and the time-out routine.
  using WarningCallback = std::function<void(SocketResponse, const std::string &id, platform::RoutineHandle)>;
  using TimeOutCallback = std::function<void(const std::string &id, TimeoutStages)>;
  template <class T> using FinishCallback = std::function<void(const T &)>;

  template <class T>
  void RequestSocketCallInGame(FinishCallback<T> OnFinish, WarningCallback Warning, TimeOutCallback OnTimeOut,
                               SocketCallsInGame SocketCall, bool CheckGame) {
    if (auto refused = CheckInGame(CheckGame)) {
      Report(Warning, *refused, "", {});
      return;
    }
    OnFinish = WhileInScene(std::move(OnFinish));
    TSocket_HandlingCalls &calls = TSocketManager::ins->HandlingCalls;
    TSocket_HandlingCalls::SendResult sent{false, ""};
    switch (SocketCall) {
    case SocketCallsInGame::PlaceYourBets:
      sent = calls.PlaceYourBets<T>(std::move(OnFinish));
      break;
    case SocketCallsInGame::NoMoreBets:
      sent = calls.NoMoreBets<T>(std::move(OnFinish));
      break;
    case SocketCallsInGame::RollDice:
      sent = calls.RollDice<T>(std::move(OnFinish));
      break;
    case SocketCallsInGame::MyBets:
      sent = calls.MyBets<T>(std::move(OnFinish));
      break;
    case SocketCallsInGame::KickUser:
      sent = calls.KickUser<T>(std::move(OnFinish));
      break;
    case SocketCallsInGame::PrivateMessage:
      sent = calls.Table_PrivateMessage<T>(std::move(OnFinish));
      break;
    case SocketCallsInGame::TableMessage:
      sent = calls.Table_SendMessage<T>(std::move(OnFinish));
      break;
    }
    const int budget =
        SocketCall == SocketCallsInGame::RollDice ? SocketTimeOutTimerForDiceRoll : SocketTimeOutTimer;
    Watch(sent, SocketResponse::NoInGame, std::move(Warning), std::move(OnTimeOut), budget);
  }

  template <class T>
  void RequestSocketCallInMenu(FinishCallback<T> OnFinish, WarningCallback Warning, TimeOutCallback OnTimeOut,
                               SocketCallsInMenu SocketCall, const std::string &table_id) {
    if (auto refused = CheckInMenu()) {
      Report(Warning, *refused, "", {});
      return;
    }
    OnFinish = WhileInScene(std::move(OnFinish));
    TSocket_HandlingCalls &calls = TSocketManager::ins->HandlingCalls;
    TSocket_HandlingCalls::SendResult sent{false, ""};
    switch (SocketCall) {
    case SocketCallsInMenu::AddTable:
      sent = calls.AddTable<T>(std::move(OnFinish), table_id);
      break;
    case SocketCallsInMenu::JoinTable:
      sent = calls.JoinTable<T>(std::move(OnFinish), table_id);
      break;
    case SocketCallsInMenu::LeaveTable:
      sent = calls.LeaveTable<T>(std::move(OnFinish), table_id);
      break;
    case SocketCallsInMenu::KickUser:
    case SocketCallsInMenu::SignOut:
    case SocketCallsInMenu::TableStats:
      break;
    }
    Watch(sent, SocketResponse::NotSuccesful, std::move(Warning), std::move(OnTimeOut), SocketTimeOutTimer);
  }

  // Stops awaiting the acknowledgement with this id; nothing happens while the socket is not open.
  // The time-out routine goes on until its handle is stopped.
  void RemoveSocketTimeOut(const std::string &SocketID);

  void OnDestroy() override;

  // A diagnostic switch: while on, no menu command is sent. The scene turns it off.
  bool SendOnlyNotSuccesful = true;
  ApiManager *TApi = nullptr;
  GameManager *GManager = nullptr;

private:
  // The link survives a scene reload but the callers of the old scene do not: an acknowledgement
  // that arrives after this manager's scene went away is dropped.
  template <class T> FinishCallback<T> WhileInScene(FinishCallback<T> OnFinish) const {
    if (!OnFinish)
      return OnFinish;
    return [inScene = std::weak_ptr<const bool>(inScene_), OnFinish = std::move(OnFinish)](const T &ack) {
      if (!inScene.expired())
        OnFinish(ack);
    };
  }

  std::optional<SocketResponse> CheckInGame(bool CheckGame) const;
  std::optional<SocketResponse> CheckInMenu() const;
  bool HasNetwork() const;
  static void Report(const WarningCallback &Warning, SocketResponse response, const std::string &id,
                     platform::RoutineHandle handle);
  void Watch(const TSocket_HandlingCalls::SendResult &sent, SocketResponse notSent, WarningCallback Warning,
             TimeOutCallback OnTimeOut, int budget);
  static platform::Routine StagedTimeOut(TimeOutCallback OnTimeOut, std::string id, int budget);

  std::shared_ptr<const bool> inScene_ = std::make_shared<const bool>(true);
};
