#pragma once
// The frame of every online task of a round state: it sends at most one socket command at a time
// through the in-game manager's socket-call manager, watches its acknowledgement and staged time-out,
// retries a failed command when configured to, and reports exactly one TaskOutputOnline per run.
// Tasks are configuration objects reused every round; their routines run on the in-game manager.
//
// A task of its own derives, calls the frame's DoTask first, sends with SendTaskCommand (or starts a
// routine with StartRoutineOnManager) and ends by SendStateTaskWarning; every end stops its routines,
// stops listening for its command and drops its callback.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "platform/core/Routine.h"
#include "platform/scene/Object.h"
#include "round/RoundTypes.h"
#include "session/Acks.h"
#include "session/SocketCallTypes.h"
#include "session/SocketCallsManager.h"

class GameManager;
class GameManager_State_Controller;

class GameManager_Task_Online_Template {
public:
  using TaskDone = std::function<void(TaskOutputOnline)>;

  GameManager_Task_Online_Template() = default;
  GameManager_Task_Online_Template(const GameManager_Task_Online_Template &) = delete;
  GameManager_Task_Online_Template &operator=(const GameManager_Task_Online_Template &) = delete;
  virtual ~GameManager_Task_Online_Template() = default;

  // Starts a run; false when it did not start (its outcome was already reported).
  virtual bool DoTask(GameManager *manager, TaskDone done);
  // Ends the run quietly (no outcome).
  virtual void EndTaskNormally();
  virtual void ForceEndTask() = 0;
  virtual void ReceivePayload(const Velmora::Type::GenericAck &ack);
  // The report of sending a command (Sent included).
  virtual void HandleSocketError(SocketResponse response, const std::string &id,
                                 platform::RoutineHandle timeOut);
  virtual void OnSocketTimeOut(const std::string &id, TimeoutStages stage);
  // Stops listening for the acknowledgement with that id and stops the time-out routine held.
  virtual void StopSocketTimeOut(const std::string &id);
  // Reports the outcome and ends the run.
  virtual void SendStateTaskWarning(TaskOutputOnline output);
  // Drops the pending command and the retry count.
  virtual void ForceStop();
  virtual void RetryTask();

  static GameManager *GManager();
  // The stick-call selector stands on Turbo.
  static bool TurboMode();
  bool OnTask() const { return IsOnTask; }

  // Where the run's routines run: the manager the state passed in.
  platform::Ref<GameManager> Manager;
  // Configured: a missing manager fails the run with ManagerInvalid.
  bool RequireManager = false;
  CurrentTaskState currentTaskOutput = CurrentTaskState::Starting;
  // Configured: the command a retry sends.
  SocketCallsInGame OnlineTaskSocketRetry = SocketCallsInGame::PlaceYourBets;
  TaskDone OnTaskDone;
  bool IsOnTask = false;
  std::string CurrentSocketIDCall;
  platform::RoutineHandle CurrentTimeOutSocketCall;
  // Configured: failed or timed-out commands may be retried, MaximumRetries times.
  bool CanRetry = false;
  bool Retrying = false;
  int MaximumRetries = 3;
  int CurrentRetries = 0;
  bool HideFooter = true;
  bool HideMessage = false;
  bool HasSpecialMessage = false;
  std::string OnThisTaskMessage = "Waiting For Server";
  // While on, acknowledgements are ignored and the run ends through its time-out. On at
  // construction: rounds advance only where the configuration turns it off.
  bool RefuseJoiningAck = true;

protected:
  // Sends the command as the run's current attempt, with the frame's three callbacks. Only the
  // current attempt's answers count: a retry or an end makes every earlier one change nothing.
  virtual void SendTaskCommand(SocketCallsInGame command);
  template <class Ack> void SendCommand(SocketCallsInGame command, std::function<void(const Ack &)> onAck);
  platform::RoutineHandle StartRoutineOnManager(platform::Routine routine);
  void StopRoutineOnManager(platform::RoutineHandle &handle);
  // The current round controller, or null.
  static GameManager_State_Controller *Controller();
  // The table link is up (the table link watch's check).
  static bool LinkUp();
  static void HideFooterNow();
  static void ShowNormalMessage(const std::string &text);
  // Stops listening for the id's acknowledgement, keeping the time-out routine.
  void StopListening(const std::string &id);

private:
  // The in-game manager's socket-call manager, kept for this run; none reports ManagerInvalid.
  SocketCallsManager *CallsForSending();
  static CurrentTaskState StateOf(TaskOutputOnline output, CurrentTaskState now);

  platform::Ref<SocketCallsManager> calls_;
  std::uint64_t attempt_ = 0;
};

template <class Ack>
void GameManager_Task_Online_Template::SendCommand(SocketCallsInGame command,
                                                   std::function<void(const Ack &)> onAck) {
  SocketCallsManager *calls = CallsForSending();
  if (calls == nullptr)
    return;
  const std::uint64_t attempt = ++attempt_;
  calls->RequestSocketCallInGame<Ack>(
      [this, attempt, onAck = std::move(onAck)](const Ack &ack) {
        if (attempt == attempt_)
          onAck(ack);
      },
      [this, attempt](SocketResponse response, const std::string &id, platform::RoutineHandle timeOut) {
        if (attempt == attempt_)
          HandleSocketError(response, id, std::move(timeOut));
      },
      [this, attempt](const std::string &id, TimeoutStages stage) {
        if (attempt == attempt_)
          OnSocketTimeOut(id, stage);
      },
      command, true);
}
