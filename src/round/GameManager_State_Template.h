#pragma once
// A round state: one step of a round holding at most one server task and one presentation task. When
// a controller enters it, it starts its tasks in the configured order, passes every outcome on and,
// once both are over, reports the state's result so the controller can choose the next state.
// States are configuration objects reused every round; which tasks they hold is configuration.

#include <cstdint>
#include <functional>

#include "round/RoundTypes.h"

class GameManager_Task_Online_Template;
class GameManager_Task_UI_Template;

class GameManager_State_Template {
public:
  using OnlineOutput = std::function<void(TaskOutputOnline, GameState)>;
  using UIOutput = std::function<void(TaskOutputUI, GameState)>;
  // The state's name, its progress and whether the step button asked.
  using StateDone = std::function<void(GameState, GameState_Progress, bool)>;

  GameManager_State_Template() = default;
  GameManager_State_Template(const GameManager_State_Template &) = delete;
  GameManager_State_Template &operator=(const GameManager_State_Template &) = delete;
  virtual ~GameManager_State_Template() = default;

  // Entered by the controller.
  virtual void Do(OnlineOutput onlineDone, UIOutput uiDone, StateDone tasksDone);
  // Left by the controller, also before it enters the same state again: its tasks end quietly.
  virtual void Exit();
  virtual void HandleOnlineTask(OnlineOutput callback);
  virtual void HandleUITask(UIOutput callback);
  // The done callbacks the state hands its tasks.
  virtual void OnlineTaskDone(TaskOutputOnline output);
  virtual void UITaskDone(TaskOutputUI output);
  virtual bool IsDone() const { return stateStatus == GameState_Progress::Succesfull; }

  // Configured.
  GameState stateName = GameState::PlaceYourBet;
  GameManager_Task_Online_Template *OnlineTask = nullptr;
  GameManager_Task_UI_Template *UITask = nullptr;
  bool ResetTaskOnNew = false;
  bool WaitForLastTaskToFinish = false;
  // The presentation task starts only after the server task has reported Done. A state without a
  // server task must have it off, or it never reports.
  bool DoOnlineFirst = true;

  GameState_Progress stateStatus = GameState_Progress::NonExisting;
  OnlineOutput OnlineTaskEvent;
  UIOutput UITaskEvent;
  StateDone TasksDone;

protected:
  // Closes the player's betting (the bets gate).
  static void CloseBetting();
  // Each entry and each exit counts, so a report of an earlier entry, or one that comes after a
  // handler has switched the state away, changes nothing.
  std::uint64_t entry_ = 0;

private:
  // Starts one of the two tasks for this entry, ending a run still going as configured.
  template <class Task, class Output>
  void StartTask(Task &task, std::function<void(Output, GameState)> &event,
                 std::function<void(Output, GameState)> callback,
                 void (GameManager_State_Template::*done)(Output), Output refused);
  // Reports the state's result, once per entry.
  void Finish();
  bool ForCurrentEntry(std::uint64_t entry) const { return entry == entry_; }
  bool finished_ = false;
};
