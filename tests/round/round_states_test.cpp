// The round states: the order of their two tasks, what they pass on and when they report, and what
// each step does to the bets gate.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "round/GameManager.h"
#include "round/GameManager_Task_Online_Template.h"
#include "round/GameManager_Task_UI_Template.h"
#include "round/GameMenu_States.h"
#include "support/RoundWorld.h"

namespace {

using round_world::RoundWorld;
using Log = std::vector<std::string>;

// The outcomes become text so that a whole run can be compared as one list of strings. A value
// without a case of its own turns into "other", which no expected log contains, so an unforeseen
// outcome fails the comparison instead of passing unnoticed.
const char *Name(TaskOutputOnline o) {
  switch (o) {
  case TaskOutputOnline::NonExisting:
    return "NonExisting";
  case TaskOutputOnline::ManagerInvalid:
    return "ManagerInvalid";
  case TaskOutputOnline::CallRefused:
    return "CallRefused";
  case TaskOutputOnline::Done:
    return "Done";
  default:
    return "other";
  }
}
const char *Name(TaskOutputUI o) {
  switch (o) {
  case TaskOutputUI::NonExisting:
    return "NonExisting";
  case TaskOutputUI::Done:
    return "Done";
  case TaskOutputUI::Unsucesfull:
    return "Unsucesfull";
  default:
    return "other";
  }
}
const char *Name(GameState_Progress p) {
  switch (p) {
  case GameState_Progress::Succesfull:
    return "Succesfull";
  case GameState_Progress::Error:
    return "Error";
  default:
    return "other";
  }
}

// A server task the test ends: it reports what `Report` is given, or at once when `atOnce` is set.
struct ScriptedOnline : GameManager_Task_Online_Template {
  // Borrowed from the fixture and written without a null check, so it must be set before the task
  // is started.
  Log *log = nullptr;
  std::optional<TaskOutputOnline> atOnce;
  int starts = 0;
  bool DoTask(GameManager *manager, TaskDone done) override {
    // The base takes over the callback and may refuse the start. A refused start is neither
    // counted nor logged, so `starts` and the log show accepted starts only.
    if (!GameManager_Task_Online_Template::DoTask(manager, std::move(done)))
      return false;
    ++starts;
    log->push_back("online.start");
    // This reports from inside DoTask, before the state that started the task has got its return
    // value.
    if (atOnce)
      SendStateTaskWarning(*atOnce);
    return true;
  }
  void ForceEndTask() override {
    // Logged only while a task is running, so an "online.forced" entry proves that the state was
    // left with the server task unfinished.
    if (IsOnTask)
      log->push_back("online.forced");
    EndTaskNormally();
  }
  void Report(TaskOutputOnline o) { SendStateTaskWarning(o); }
};

struct ScriptedUI : GameManager_Task_UI_Template {
  Log *log = nullptr;
  int starts = 0;
  bool DoTask(GameManager *manager, TaskDone done) override {
    if (!GameManager_Task_UI_Template::DoTask(manager, std::move(done)))
      return false;
    ++starts;
    log->push_back("ui.start");
    return true;
  }
  void ForceEndTask() override {
    if (IsOnTask)
      log->push_back("ui.forced");
    EndTaskNormally();
  }
  void Report(TaskOutputUI o) {
    // The callback is moved into a local and called last, after the task has ended. If the task
    // were ended after the call, a callback that starts it again would have its new run ended at
    // once. There must be a started task, or there is no callback to call.
    TaskDone done = std::move(OnTaskDone);
    EndTaskNormally();
    done(o);
  }
};

class StateTest : public ::testing::Test {
protected:
  StateTest() {
    online.log = &log;
    online.RefuseJoiningAck = false;
    ui.log = &log;
  }
  // Enters the state with callbacks that write to the same log as the tasks, so the position of an
  // entry shows what happened before what, across tasks, reports and the final result. The
  // callbacks hold `this` and the states hold pointers to the fixture's tasks, so a state must not
  // outlive the test.
  void Enter(GameManager_State_Template &state) {
    state.Do([this](TaskOutputOnline o, GameState) { log.push_back(std::string("online(") + Name(o) + ")"); },
             [this](TaskOutputUI o, GameState) { log.push_back(std::string("ui(") + Name(o) + ")"); },
             [this](GameState, GameState_Progress p, bool) {
               log.push_back(std::string("done(") + Name(p) + ")");
             });
  }

  // Members are destroyed in reverse order: the tasks go before the log they point to, and the
  // world goes last.
  RoundWorld w;
  Log log;
  ScriptedOnline online;
  ScriptedUI ui;
};

// One row: which tasks the state gets, whether the server task goes first, what is reported after
// entry, and the complete log that must result.
struct OrderCase {
  const char *name;
  bool hasOnline;
  bool hasUI;
  bool onlineFirst;
  // What the test reports, in order: "online:Done", "online:CallRefused", "ui:Done", "ui:Unsucesfull".
  std::vector<std::string> script;
  Log expected;
};

// A missing task counts as reported with NonExisting. With the server first, its failure ends the
// state at once and "ui.start" never appears. When both run together, the report that comes last
// decides: CallRefused then Done gives Succesfull, Done then CallRefused gives Error.
const OrderCase kOrder[] = {
    {"presentation only",
     false,
     true,
     false,
     {"ui:Done"},
     {"online(NonExisting)", "ui.start", "ui(Done)", "done(Succesfull)"}},
    {"no task at all never finishes", false, false, false, {}, {"online(NonExisting)", "ui(NonExisting)"}},
    {"a failed server task keeps the presentation from starting",
     true,
     true,
     true,
     {"online:CallRefused"},
     {"online.start", "online(CallRefused)", "done(Error)"}},
    {"server Done, then the presentation decides",
     true,
     true,
     true,
     {"online:Done", "ui:Unsucesfull"},
     {"online.start", "online(Done)", "ui.start", "ui(Unsucesfull)", "done(Error)"}},
    {"server only, first",
     true,
     false,
     true,
     {"online:Done"},
     {"online.start", "online(Done)", "ui(NonExisting)", "done(Succesfull)"}},
    {"together: a server failure, then a successful presentation",
     true,
     true,
     false,
     {"online:CallRefused", "ui:Done"},
     {"online.start", "ui.start", "online(CallRefused)", "ui(Done)", "done(Succesfull)"}},
    {"together: the presentation first, the server task last",
     true,
     true,
     false,
     {"ui:Done", "online:CallRefused"},
     {"online.start", "ui.start", "ui(Done)", "online(CallRefused)", "done(Error)"}},
};

TEST_F(StateTest, RunsItsTasksInTheConfiguredOrderAndReportsOnceWhenBothAreOver) {
  for (const auto &c : kOrder) {
    // The tasks and the log are shared by all rows, so entries left by the previous row, including
    // those its Exit may add, are dropped here.
    log.clear();
    GaneMenu_States_RoundResult state;
    state.OnlineTask = c.hasOnline ? &online : nullptr;
    state.UITask = c.hasUI ? &ui : nullptr;
    state.DoOnlineFirst = c.onlineFirst;
    // Entry alone already fills part of the log: for "presentation only" it writes
    // "online(NonExisting)" and "ui.start" before the first scripted report.
    Enter(state);
    for (const auto &step : c.script) {
      if (step == "online:Done")
        online.Report(TaskOutputOnline::Done);
      else if (step == "online:CallRefused")
        online.Report(TaskOutputOnline::CallRefused);
      else if (step == "ui:Done")
        ui.Report(TaskOutputUI::Done);
      else
        ui.Report(TaskOutputUI::Unsucesfull);
    }
    // Comparing the complete log also catches a second "done" entry, or a task started twice.
    EXPECT_EQ(log, c.expected) << c.name;
    state.Exit();
  }
}

TEST_F(StateTest, ATaskThatReportsDuringItsStartFinishesTheStateAtOnce) {
  GameMenu_States_MyBets state;
  state.OnlineTask = &online;
  online.atOnce = TaskOutputOnline::Done;
  Enter(state);
  EXPECT_EQ(log, (Log{"online.start", "online(Done)", "ui(NonExisting)", "done(Succesfull)"}));
  // Read after Enter has returned: a state that set its starting status only after launching its
  // tasks would overwrite the result here.
  EXPECT_EQ(state.stateStatus, GameState_Progress::Succesfull);
}

TEST_F(StateTest, ASwitchToItselfEndsTheRunningTasksAndStartsThemAnew) {
  GaneMenu_States_RoundResult state;
  state.OnlineTask = &online;
  state.UITask = &ui;
  state.DoOnlineFirst = false;
  Enter(state);
  state.Exit();
  Enter(state);
  // Leaving forces both tasks to end, the server task first. No "online(...)", "ui(...)" or
  // "done(...)" entry follows, so a task that is forced to end reports nothing to the state.
  EXPECT_EQ(log, (Log{"online.start", "ui.start", "online.forced", "ui.forced", "online.start", "ui.start"}));
  // A report of the first entry's run cannot finish the second.
  EXPECT_EQ(online.starts, 2);
  EXPECT_EQ(state.stateStatus, GameState_Progress::Starting);
}

TEST_F(StateTest, WithoutAnInGameManagerNothingStarts) {
  GameMenu_States_MyBets state;
  state.OnlineTask = &online;
  GameManager *game = GameManager::ins;
  GameManager::ins = nullptr;
  Enter(state);
  // Restored before the checks, so that the rest of the test and the teardown find the manager
  // again.
  GameManager::ins = game;
  // An empty log means that not even the callbacks ran: the failure shows only in the status and
  // the logged error.
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(state.stateStatus, GameState_Progress::Error);
  EXPECT_EQ(w.world->Errors(), std::vector<std::string>{"Game Manager Null!"});
  w.errorsExpected = true;
}

TEST_F(StateTest, PlaceYourBetsOpensBettingOnlyOnSuccessAndClosesItWhenLeft) {
  auto &gate = *w.parts.game->BetsController;
  struct Case {
    const char *name;
    bool hasUI;
    TaskOutputOnline online;
    std::optional<TaskOutputUI> presentation;
    bool open;
  };
  // The gate follows the result of the whole state, not the server's answer. In the third row the
  // server is Done but the presentation has not reported, so betting stays closed; the fourth row
  // differs only in that report and opens it.
  const Case cases[] = {
      {"server Done, no presentation", false, TaskOutputOnline::Done, std::nullopt, true},
      {"server failed", false, TaskOutputOnline::CallRefused, std::nullopt, false},
      {"server Done, presentation still running", true, TaskOutputOnline::Done, std::nullopt, false},
      {"server Done, presentation Done", true, TaskOutputOnline::Done, TaskOutputUI::Done, true},
      {"server Done, presentation failed", true, TaskOutputOnline::Done, TaskOutputUI::Unsucesfull, false},
  };
  for (const auto &c : cases) {
    GameMenu_States_PlaceYourBets state;
    state.OnlineTask = &online;
    state.UITask = c.hasUI ? &ui : nullptr;
    // Closed beforehand, so an open gate after the reports can only be the work of the state.
    gate.SetGameToNotAllowUserBets();
    Enter(state);
    online.Report(c.online);
    if (c.presentation)
      ui.Report(*c.presentation);
    EXPECT_EQ(gate.AllowUserMakeBets, c.open) << c.name;
    state.Exit();
    EXPECT_FALSE(gate.AllowUserMakeBets) << c.name;
  }

  // Leaving also closes the dialog that is open.
  ModalContainerBehaviour::ins->SentWarningMessage("Title", "Message", false);
  w.world->RunFor(1);
  // Must hold before going on: with no dialog open, the final check would pass without showing
  // anything.
  ASSERT_TRUE(w.parts.dialogs.queue->modalWindow()->_isOpen);
  GameMenu_States_PlaceYourBets state;
  Enter(state);
  state.Exit();
  w.world->RunFor(1);
  EXPECT_FALSE(w.parts.dialogs.queue->modalWindow()->_isOpen);
}

TEST_F(StateTest, TheOtherStepsCloseBettingAndTheWaitShowsTheDealerPanel) {
  auto &gate = *w.parts.game->BetsController;
  GameMenu_States_DiceRoll roll;
  roll.OnlineTask = &online;
  // Opened first, so that a closed gate must come from the state. The refused server task below
  // shows that closing does not depend on success.
  gate.SetGameToAllowUserBets();
  Enter(roll);
  online.Report(TaskOutputOnline::CallRefused);
  EXPECT_FALSE(gate.AllowUserMakeBets);

  GaneMenu_States_WaitForChanges wait;
  wait.DoOnlineFirst = false;
  // The dice roll has just closed the gate, so it is opened again; footer and panel are likewise
  // put in the opposite of the expected condition.
  gate.SetGameToAllowUserBets();
  w.parts.footer->ShowFooter();
  w.parts.message->HidePanel();
  Enter(wait);
  wait.Exit();
  // Checked after Exit, so leaving the wait neither reopens betting nor takes the panel away
  // again.
  EXPECT_FALSE(gate.AllowUserMakeBets);
  EXPECT_TRUE(w.parts.message->Active);
  EXPECT_FALSE(w.parts.footer->Shown);
}

} // namespace

namespace {

// A presentation task with a routine of its own, as a presentation task plugs in.
struct WaitingUI : GameManager_Task_UI_Template {
  int finished = 0;
  bool DoTask(GameManager *manager, TaskDone done) override {
    if (!GameManager_Task_UI_Template::DoTask(manager, std::move(done)))
      return false;
    StartRoutineOnManager(Wait());
    return true;
  }
  void ForceEndTask() override { EndTaskNormally(); }
  // Only a run that lasts its full second gets to the count and to Finish, which reports Done. A
  // run that is ended earlier leaves no trace in `finished`.
  platform::Routine Wait() {
    co_await platform::WaitForSeconds(1);
    ++finished;
    Finish();
  }
};

// Three runs are started and only the last may finish. The first starts at 0 s and is forced to
// end at 0.5 s; the second and third start at 0.5 s, one right after the other. At 1.6 s all three
// waits would be over, at 1.0, 1.5 and 1.5 s, so one finish and one Done prove that two routines
// were dropped.
TEST(PresentationTaskFrame, EndsItsRoutineOnEveryEndAndRefusesWithoutAManagerWhenRequired) {
  RoundWorld w;
  for (bool required : {false, true}) {
    WaitingUI task;
    task.RequireManager = required;
    std::vector<TaskOutputUI> outcomes;
    ASSERT_TRUE(task.DoTask(w.parts.game, [&](TaskOutputUI o) { outcomes.push_back(o); }));
    w.world->RunFor(0.5);
    task.ForceEndTask();
    // Restarted, the earlier run's routine is gone too.
    ASSERT_TRUE(task.DoTask(w.parts.game, [&](TaskOutputUI o) { outcomes.push_back(o); }));
    // Started while the previous run is still active: the start is accepted and replaces that run,
    // without a report for it.
    ASSERT_TRUE(task.DoTask(w.parts.game, [&](TaskOutputUI o) { outcomes.push_back(o); }));
    w.world->RunFor(1.1);
    EXPECT_EQ(task.finished, 1) << required;
    EXPECT_EQ(outcomes, std::vector<TaskOutputUI>{TaskOutputUI::Done}) << required;
    EXPECT_FALSE(task.OnTask());
  }
  WaitingUI task;
  task.RequireManager = true;
  GameManager *game = GameManager::ins;
  GameManager::ins = nullptr;
  std::vector<TaskOutputUI> outcomes;
  // A refused start is told twice: by the return value and through the callback, which gets
  // ManagerInvalid before DoTask returns.
  EXPECT_FALSE(task.DoTask(nullptr, [&](TaskOutputUI o) { outcomes.push_back(o); }));
  GameManager::ins = game;
  EXPECT_EQ(outcomes, std::vector<TaskOutputUI>{TaskOutputUI::ManagerInvalid});
}

TEST(DiceOutCall, ShowsItsCaptionAndGivesItsClipsLength) {
  RoundWorld w;
  Tovarin::GameManager::Sound::Game_SoundsCalls calls;
  auto &sounds = *w.parts.sounds;
  // Three different lengths, so the returned number tells which clip was chosen.
  sounds.DiceOutONClip = platform::audio::AudioClip::Silent("on", 2.25);
  sounds.DiceOutOFFClip = platform::audio::AudioClip::Silent("off", 1.75);
  sounds.DiceOutTurboClip = platform::audio::AudioClip::Silent("turbo", 0.5);
  // The puck toggle has not been touched yet and counts as off, hence 1.75.
  EXPECT_FLOAT_EQ(calls.PlayDiceAreOut(false), 1.75f);
  EXPECT_EQ(w.Banner(), "Dice are out, we're coming out");
  EXPECT_TRUE(w.parts.message->Active);
  BettingRules::ins->puckToggle.isOn = true;
  EXPECT_FLOAT_EQ(calls.PlayDiceAreOut(false), 2.25f);
  EXPECT_EQ(w.Banner(), "Dice are out, hands high");
  // The toggle is still on, yet the turbo clip and caption are used: turbo goes before the puck.
  EXPECT_FLOAT_EQ(calls.PlayDiceAreOut(true), 0.5f);
  EXPECT_EQ(w.Banner(), "Dice out");
  EXPECT_EQ(w.parts.message->onMessage, InGame_MessageType::RoundResult);
}

} // namespace
