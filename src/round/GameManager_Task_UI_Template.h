#pragma once
// The frame of a round state's presentation task (banners, footer, dice, calls, chip effects): it
// starts one run on the in-game manager, which hosts its routine, and reports one TaskOutputUI to the
// state. Presentation tasks are configuration objects reused every round; a task of its own derives,
// starts its routine with StartRoutineOnManager and finishes with Finish.

#include <functional>

#include "platform/core/Routine.h"
#include "platform/scene/Object.h"
#include "round/RoundTypes.h"

class GameManager;

class GameManager_Task_UI_Template {
public:
  using TaskDone = std::function<void(TaskOutputUI)>;

  GameManager_Task_UI_Template() = default;
  GameManager_Task_UI_Template(const GameManager_Task_UI_Template &) = delete;
  GameManager_Task_UI_Template &operator=(const GameManager_Task_UI_Template &) = delete;
  virtual ~GameManager_Task_UI_Template() = default;

  // Starts a run; false when it did not start (the callback already had the reason).
  virtual bool DoTask(GameManager *manager, TaskDone done);
  // Ends the run quietly: its routine stops and its callback is dropped.
  virtual void EndTaskNormally();
  // Ends at once and tidies the screen; the state calls it when it is left.
  virtual void ForceEndTask() = 0;

  // The in-game manager of the scene.
  static GameManager *Manager();
  // The stick-call selector stands on Turbo.
  static bool TurboMode();
  bool OnTask() const { return IsOnTask; }

  // Configured: a missing in-game manager fails the run with ManagerInvalid.
  bool RequireManager = false;
  bool IsOnTask = false;
  TaskOutputUI currentTaskOutput = TaskOutputUI::Starting;
  TaskDone OnTaskDone;
  platform::RoutineHandle HandleUI;

protected:
  // Starts the run's routine on the manager the run was given and keeps it as HandleUI.
  platform::RoutineHandle StartRoutineOnManager(platform::Routine routine);
  // Outcome Done, the callback (once), then the quiet end.
  void Finish();

private:
  platform::Ref<GameManager> host_;
};
