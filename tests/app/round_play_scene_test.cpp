// Round play as the scene configures it: one set of controllers, states and tasks for the process,
// configured in one place, handed to the in-game manager of every scene load.

#include <gtest/gtest.h>

#include "app/RoundPlayObjects.h"
#include "app/SceneBuilder.h"
#include "bets/InGame_BetsController.h"
#include "session/ApiManager.h"
#include "session/InGame_Server_Manager.h"
#include "session/SocketCallsManager.h"
#include "support/TestWorld.h"

namespace {

using velmora::app::RoundStates;

using velmora::app::RoundPlayObjects;

// Follows the links from both ends, manager to socket calls and back, so a one-way hookup fails.
// The four controllers are compared by address, because equal settings on a copy would not prove
// that the manager uses the process's own set.
TEST(RoundPlayScene, TheInGameManagerIsWiredToTheScenesLinkAndTheProcesssControllers) {
  TestWorld world(velmora::app::BuildScene);
  GameManager *game = GameManager::ins;
  ASSERT_NE(game, nullptr);
  auto *calls = world.scene().Find("SocketCallsManager")->GetComponent<SocketCallsManager>();
  EXPECT_EQ(game->Tocket, calls);
  EXPECT_EQ(calls->GManager, game);
  EXPECT_EQ(game->TApi, world.scene().Find("ApiManager")->GetComponent<ApiManager>());
  EXPECT_NE(game->BetsController, nullptr);
  EXPECT_NE(game->ServerManager, nullptr);
  // The reference is taken once and used on both sides of the reload: the set lives outside the
  // scene, so the same addresses must turn up in the next manager.
  RoundPlayObjects &objects = velmora::app::GameRoundPlayObjects();
  EXPECT_EQ(game->ControllerGuest, &objects.guest);
  EXPECT_EQ(game->ControllerAdminGroup, &objects.owner);
  EXPECT_EQ(game->ControllerAdminRealGroup, &objects.admin);
  EXPECT_EQ(game->NormalUserGroup, &objects.member);

  // A reload builds a new manager on the same objects.
  world.scene().LoadScene();
  // From here on the manager is read through the static pointer again; `game` still holds the
  // address from before the reload and must not be used.
  world.Frames(2);
  ASSERT_NE(GameManager::ins, nullptr);
  EXPECT_EQ(GameManager::ins->ControllerAdminGroup, &objects.owner);
  EXPECT_EQ(GameManager::ins->Tocket->GManager, GameManager::ins);
}

// Works on a set made for this test alone, so whatever happened to the process's set cannot affect
// the expected values. No round is played: the pointers and flags are read as the factory leaves
// them.
TEST(RoundPlayScene, ControllersStatesAndTasksCarryTheirConfiguredValues) {
  auto objects = velmora::app::MakeRoundPlayObjects();
  // One row per controller. The two flags say whether the optional states are there: the owner's
  // row, true then false, expects a WaitingChanges state and a null NoMoreBets.
  struct ControllerCase {
    GameManager_State_Controller *controller;
    UserStatus kind;
    bool waits;
    bool noMoreBets;
  };
  const ControllerCase controllers[] = {
      {&objects->guest, UserStatus::Guest, false, false},
      {&objects->owner, UserStatus::Admin_Private, true, false},
      {&objects->admin, UserStatus::Admin_Group, true, true},
      {&objects->member, UserStatus::User_Group, true, true},
  };
  for (const auto &c : controllers) {
    EXPECT_EQ(c.controller->ControllerStatus, c.kind);
    EXPECT_FALSE(c.controller->DebugMode);
    EXPECT_NE(c.controller->PlaceYourBets, nullptr);
    EXPECT_NE(c.controller->MyBets, nullptr);
    EXPECT_NE(c.controller->DiceRolling, nullptr);
    EXPECT_NE(c.controller->RoundResult, nullptr);
    // Comparing presence with the flag also catches a state that should be absent: for the guest
    // both pointers must be null.
    EXPECT_EQ(c.controller->WaitingChanges != nullptr, c.waits);
    EXPECT_EQ(c.controller->NoMoreBets != nullptr, c.noMoreBets);
  }

  // The owner's and the admin's states hold their server tasks; only those run them first.
  for (auto [states, tasks, admin] : {std::tuple{&objects->ownerStates, &objects->ownerTasks, false},
                                      std::tuple{&objects->adminStates, &objects->adminTasks, true}}) {
    EXPECT_EQ(states->placeYourBets.OnlineTask, &tasks->placeYourBets);
    EXPECT_EQ(states->myBets.OnlineTask, &tasks->myBets);
    // The owner's task set has a noMoreBets task too, checked with the others below, but the
    // owner's state must not point at it.
    EXPECT_EQ(states->noMoreBets.OnlineTask, admin ? &tasks->noMoreBets : nullptr);
    EXPECT_EQ(states->diceRoll.OnlineTask, &tasks->diceRoll);
    EXPECT_EQ(states->roundResult.OnlineTask, &tasks->roundResult);
    EXPECT_EQ(states->waitForChanges.OnlineTask, &tasks->recovery);
    EXPECT_TRUE(states->placeYourBets.DoOnlineFirst);
    EXPECT_FALSE(states->roundResult.DoOnlineFirst);
    EXPECT_EQ(states->noMoreBets.DoOnlineFirst, admin);
    struct TaskCase {
      GameManager_Task_Online_Template *task;
      SocketCallsInGame retry;
      bool canRetry;
    };
    // The retry call is checked even where CanRetry is false, as for roundResult, which carries
    // PlaceYourBets. The rows are built again for each task set, since they hold that set's
    // addresses.
    const TaskCase taskCases[] = {
        {&tasks->placeYourBets, SocketCallsInGame::PlaceYourBets, true},
        {&tasks->myBets, SocketCallsInGame::MyBets, true},
        {&tasks->noMoreBets, SocketCallsInGame::NoMoreBets, true},
        {&tasks->diceRoll, SocketCallsInGame::RollDice, false},
        {&tasks->roundResult, SocketCallsInGame::PlaceYourBets, false},
    };
    for (const auto &t : taskCases) {
      EXPECT_TRUE(t.task->RequireManager);
      EXPECT_FALSE(t.task->RefuseJoiningAck);
      EXPECT_FALSE(t.task->HideMessage);
      EXPECT_FALSE(t.task->HasSpecialMessage);
      EXPECT_EQ(t.task->OnlineTaskSocketRetry, t.retry);
      EXPECT_EQ(t.task->CanRetry, t.canRetry);
      EXPECT_EQ(t.task->MaximumRetries, 3);
    }
    EXPECT_FALSE(tasks->myBets.SimulateBetsRefused);
  }
  // States without a server task report through their presentation alone.
  for (GameManager_State_Template *state :
       {static_cast<GameManager_State_Template *>(&objects->guestStates.placeYourBets),
        static_cast<GameManager_State_Template *>(&objects->guestStates.diceRoll),
        static_cast<GameManager_State_Template *>(&objects->memberStates.waitForChanges)}) {
    EXPECT_EQ(state->OnlineTask, nullptr);
    EXPECT_FALSE(state->DoOnlineFirst);
  }
  // The practice round's four states, each with its presentation and none with a server task.
  RoundStates &guest = objects->guestStates;
  EXPECT_EQ(guest.placeYourBets.UITask, &objects->guestPresentation.placeYourBets);
  EXPECT_EQ(guest.myBets.UITask, &objects->guestPresentation.myBets);
  EXPECT_EQ(guest.diceRoll.UITask, &objects->guestPractice.diceRoll);
  EXPECT_EQ(guest.roundResult.UITask, &objects->guestPractice.roundResult);
  // The other two guest states were checked in the loop above. The casts give the braced list a
  // single element type, without which the loop could not deduce it.
  for (GameManager_State_Template *state : {static_cast<GameManager_State_Template *>(&guest.myBets),
                                            static_cast<GameManager_State_Template *>(&guest.roundResult)}) {
    EXPECT_EQ(state->OnlineTask, nullptr);
    EXPECT_FALSE(state->DoOnlineFirst);
  }
  EXPECT_TRUE(objects->guestPractice.diceRoll.RequireManager);
  EXPECT_TRUE(objects->guestPractice.roundResult.RequireManager);
  EXPECT_FALSE(objects->guestPractice.roundResult.Debugging);
}

} // namespace
