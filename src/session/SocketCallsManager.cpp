/*
 * Decides whether a socket command may go out, reports what became of it and times its
 * acknowledgement. A request first runs CheckInGame or CheckInMenu, where an empty result means go
 * ahead; the send result then goes to Watch, which reports a failure or starts StagedTimeOut and
 * passes its handle to the caller.
 */
#include "session/SocketCallsManager.h"

#include "platform/services/Reachability.h"
#include "round/GameManager.h"
#include "session/ApiManager.h"

bool SocketCallsManager::HasNetwork() const {
  if (TApi)
    return TApi->HasInternetConnection();
  return platform::services::Reachability::Current() != platform::services::NetworkReachability::NotReachable;
}

std::optional<SocketResponse> SocketCallsManager::CheckInGame(bool CheckGame) const {
  if (!HasNetwork())
    return SocketResponse::NoInternet;
  // The request templates use TSocketManager::ins without a test of their own once this check has
  // passed.
  if (!TSocketManager::ins || !TSocketManager::ins->SocketOpen())
    return SocketResponse::NoSocket;
  if (CheckGame && !(GManager && GManager->IsInGame))
    return SocketResponse::NoInGame;
  return std::nullopt;
}

std::optional<SocketResponse> SocketCallsManager::CheckInMenu() const {
  if (!HasNetwork())
    return SocketResponse::NoInternet;
  if (!TSocketManager::ins || !TSocketManager::ins->SocketOpen())
    return SocketResponse::NoSocket;
  if (SendOnlyNotSuccesful)
    return SocketResponse::NotSuccesful;
  return std::nullopt;
}

void SocketCallsManager::Report(const WarningCallback &Warning, SocketResponse response,
                                const std::string &id, platform::RoutineHandle handle) {
  if (Warning)
    Warning(response, id, std::move(handle));
}

void SocketCallsManager::Watch(const TSocket_HandlingCalls::SendResult &sent, SocketResponse notSent,
                               WarningCallback Warning, TimeOutCallback OnTimeOut, int budget) {
  if (!sent.first) {
    Report(Warning, notSent, sent.second, {});
    return;
  }
  // A caller without an outcome callback (the chat) gets no time-out either.
  if (!Warning)
    return;
  // Started before the report, so the caller receives the handle together with the id and can stop
  // the routine.
  platform::RoutineHandle handle = StartRoutine(StagedTimeOut(std::move(OnTimeOut), sent.second, budget));
  Report(Warning, SocketResponse::Sent, sent.second, std::move(handle));
}

// The parameters are taken by value because the coroutine outlives the call that starts it;
// references could dangle after the first wait.
platform::Routine SocketCallsManager::StagedTimeOut(TimeOutCallback OnTimeOut, std::string id, int budget) {
  if (!OnTimeOut)
    co_return;
  // With a budget of 15 the step is 3, so the stages fall at 6, 9, 12, 15 and 18 seconds; with 125
  // it is 25, giving 6, 31, 56, 81 and 106. TimeOut follows Stage5 without a further wait.
  const int step = budget / 5;
  co_await platform::WaitForSecondsRealtime(6);
  OnTimeOut(id, TimeoutStages::Stage1);
  for (TimeoutStages stage :
       {TimeoutStages::Stage2, TimeoutStages::Stage3, TimeoutStages::Stage4, TimeoutStages::Stage5}) {
    co_await platform::WaitForSecondsRealtime(step);
    OnTimeOut(id, stage);
  }
  OnTimeOut(id, TimeoutStages::TimeOut);
}

// Releasing the only owning pointer expires the weak ones held by WhileInScene's wrappers, which
// then drop late acknowledgements.
void SocketCallsManager::OnDestroy() { inScene_.reset(); }

void SocketCallsManager::RemoveSocketTimeOut(const std::string &SocketID) {
  if (TSocketManager::ins && TSocketManager::ins->SocketOpen())
    TSocketManager::ins->HandlingCalls.RemoveWaitingEvent(SocketID);
}
