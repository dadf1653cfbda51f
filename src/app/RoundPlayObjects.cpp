/*
 * Sets up the controllers, states and tasks for four kinds of player and joins them by plain
 * pointers, then creates a scene's in-game manager and hands it the result. Each controller goes
 * through the same steps: its own settings, its states' server tasks or the lack of them, then its
 * state slots; the presentation tasks are linked at the end. Every pointer made between these
 * objects stays inside one RoundPlayObjects, so the set does not depend on a scene and can serve
 * one load after another. Only the manager side is built anew for a scene.
 */
#include "app/RoundPlayObjects.h"

#include "bets/InGame_BetsController.h"
#include "session/ApiManager.h"
#include "session/InGame_Server_Manager.h"
#include "session/SocketCallsManager.h"

namespace velmora::app {
namespace {

// Stores addresses only, so the states must live as long as the controller; both are members of
// one RoundPlayObjects. With noMoreBets false the slot is null although the state object itself
// still exists.
void Slot(GameManager_State_Controller &controller, RoundStates &states, bool noMoreBets) {
  controller.PlaceYourBets = &states.placeYourBets;
  controller.MyBets = &states.myBets;
  controller.NoMoreBets = noMoreBets ? &states.noMoreBets : nullptr;
  controller.DiceRolling = &states.diceRoll;
  controller.RoundResult = &states.roundResult;
  controller.WaitingChanges = &states.waitForChanges;
}

void Configure(GameManager_State_Controller &controller, UserStatus kind) {
  controller.ControllerStatus = kind;
  controller.DebugMode = false;
}

// Settings common to the server tasks; the caller chooses only the command and whether it may be
// sent again. MaximumRetries is 3 even for tasks whose CanRetry is off.
void Configure(GameManager_Task_Online_Template &task, SocketCallsInGame command, bool canRetry) {
  task.RequireManager = true;
  task.RefuseJoiningAck = false;
  task.HideMessage = false;
  task.HasSpecialMessage = false;
  task.OnlineTaskSocketRetry = command;
  task.CanRetry = canRetry;
  task.MaximumRetries = 3;
}

// States whose tasks are not built yet have none; with no server task they report only through a
// presentation task, so DoOnlineFirst is off.
void WithoutServerTasks(RoundStates &states) {
  // The states have different types, so each is cast to the common base to let one list and one
  // loop cover all six.
  for (GameManager_State_Template *state :
       {static_cast<GameManager_State_Template *>(&states.placeYourBets),
        static_cast<GameManager_State_Template *>(&states.myBets),
        static_cast<GameManager_State_Template *>(&states.noMoreBets),
        static_cast<GameManager_State_Template *>(&states.diceRoll),
        static_cast<GameManager_State_Template *>(&states.roundResult),
        static_cast<GameManager_State_Template *>(&states.waitForChanges)}) {
    state->DoOnlineFirst = false;
    state->ResetTaskOnNew = false;
    state->WaitForLastTaskToFinish = false;
  }
}

// WithoutServerTasks has to run first: it turns DoOnlineFirst off in all six states, and the lines
// below turn it on again state by state. In the other order those settings would be lost.
void ConfigureServerRound(RoundStates &states, ServerRoundTasks &tasks, bool noMoreBets) {
  WithoutServerTasks(states);
  Configure(tasks.placeYourBets, SocketCallsInGame::PlaceYourBets, true);
  Configure(tasks.myBets, SocketCallsInGame::MyBets, true);
  tasks.myBets.SimulateBetsRefused = false;
  Configure(tasks.noMoreBets, SocketCallsInGame::NoMoreBets, true);
  // A roll-dice that timed out may hide a roll the server made: never send it twice.
  Configure(tasks.diceRoll, SocketCallsInGame::RollDice, false);
  // There is no separate command for a result here: this task and the recovery task both carry
  // PlaceYourBets, and neither may retry.
  Configure(tasks.roundResult, SocketCallsInGame::PlaceYourBets, false);
  Configure(tasks.recovery, SocketCallsInGame::PlaceYourBets, false);

  states.placeYourBets.OnlineTask = &tasks.placeYourBets;
  states.placeYourBets.DoOnlineFirst = true;
  states.myBets.OnlineTask = &tasks.myBets;
  states.myBets.DoOnlineFirst = true;
  // Pass the same flag here and to Slot. For the owner it is false in both, so the state gets no
  // server task and the controller has no slot leading to it.
  if (noMoreBets) {
    states.noMoreBets.OnlineTask = &tasks.noMoreBets;
    states.noMoreBets.DoOnlineFirst = true;
  }
  states.diceRoll.OnlineTask = &tasks.diceRoll;
  states.diceRoll.DoOnlineFirst = true;
  // The next round opens while the result is still being shown.
  states.roundResult.OnlineTask = &tasks.roundResult;
  states.roundResult.DoOnlineFirst = false;
  states.waitForChanges.OnlineTask = &tasks.recovery;
  states.waitForChanges.DoOnlineFirst = true;
}

void Configure(PresentationTasks &tasks) {
  for (GameManager_Task_UI_Template *task :
       {static_cast<GameManager_Task_UI_Template *>(&tasks.placeYourBets),
        static_cast<GameManager_Task_UI_Template *>(&tasks.myBets),
        static_cast<GameManager_Task_UI_Template *>(&tasks.roundResult)})
    task->RequireManager = true;
  tasks.roundResult.Debugging = false;
}

// The practice table opens betting and shows the bets it takes itself; the owner and the admin open
// betting and present the server's results; the member presents them.
void SlotPresentations(RoundPlayObjects &o) {
  // All four sets get the same settings, although a controller links only the tasks its states
  // need: the member, for example, links just its round result.
  for (PresentationTasks *tasks :
       {&o.guestPresentation, &o.ownerPresentation, &o.adminPresentation, &o.memberPresentation})
    Configure(*tasks);
  o.guestStates.placeYourBets.UITask = &o.guestPresentation.placeYourBets;
  o.guestStates.myBets.UITask = &o.guestPresentation.myBets;
  o.ownerStates.placeYourBets.UITask = &o.ownerPresentation.placeYourBets;
  o.ownerStates.roundResult.UITask = &o.ownerPresentation.roundResult;
  o.adminStates.placeYourBets.UITask = &o.adminPresentation.placeYourBets;
  o.adminStates.roundResult.UITask = &o.adminPresentation.roundResult;
  o.memberStates.roundResult.UITask = &o.memberPresentation.roundResult;

  // The practice round draws its dice and resolves its bets itself: no state waits for a server.
  PracticeTasks &practice = o.guestPractice;
  practice.diceRoll.RequireManager = true;
  practice.roundResult.RequireManager = true;
  practice.roundResult.Debugging = false;
  o.guestStates.diceRoll.UITask = &practice.diceRoll;
  o.guestStates.roundResult.UITask = &practice.roundResult;
}

} // namespace

// The set lives on the heap because its members point at one another. Moving the unique_ptr leaves
// those addresses as they are; copying or moving the RoundPlayObjects itself would leave pointers
// into the old one.
std::unique_ptr<RoundPlayObjects> MakeRoundPlayObjects() {
  auto objects = std::make_unique<RoundPlayObjects>();
  RoundPlayObjects &o = *objects;

  Configure(o.guest, UserStatus::Guest);
  WithoutServerTasks(o.guestStates);
  Slot(o.guest, o.guestStates, false);
  // The practice round has no wait-for-changes state.
  o.guest.WaitingChanges = nullptr;

  Configure(o.owner, UserStatus::Admin_Private);
  ConfigureServerRound(o.ownerStates, o.ownerTasks, false);
  Slot(o.owner, o.ownerStates, false);

  Configure(o.admin, UserStatus::Admin_Group);
  ConfigureServerRound(o.adminStates, o.adminTasks, true);
  Slot(o.admin, o.adminStates, true);

  // The member has no server tasks, yet its no-more-bets slot is filled, unlike the owner's and
  // the practice table's.
  Configure(o.member, UserStatus::User_Group);
  WithoutServerTasks(o.memberStates);
  Slot(o.member, o.memberStates, true);
  SlotPresentations(o);
  return objects;
}

// The local static is built once, on the first call, and the reference stays valid until the
// process ends.
RoundPlayObjects &GameRoundPlayObjects() {
  static const std::unique_ptr<RoundPlayObjects> objects = MakeRoundPlayObjects();
  return *objects;
}

// Mind the names: ControllerAdminGroup takes the owner, set up as Admin_Private, while
// ControllerAdminRealGroup takes the admin, set up as Admin_Group.
void UseRoundPlay(GameManager &manager, RoundPlayObjects &objects) {
  manager.ControllerGuest = &objects.guest;
  manager.ControllerAdminGroup = &objects.owner;
  manager.ControllerAdminRealGroup = &objects.admin;
  manager.NormalUserGroup = &objects.member;
}

GameManager *BuildRoundPlay(platform::Scene &scene) { return BuildRoundPlay(scene, GameRoundPlayObjects()); }

// The manager keeps pointers into `objects`, so a caller's own set must outlive it.
GameManager *BuildRoundPlay(platform::Scene &scene, RoundPlayObjects &objects) {
  auto *object = scene.CreateObject("GameManager");
  auto *game = object->AddComponent<GameManager>();
  game->BetsController = object->AddComponent<InGame_BetsController>();
  game->ServerManager = object->AddComponent<Tovarin::InGame::Server::InGame_Server_Manager>();
  // The server link has to be in the scene by now. If an object is not found by name, its link is
  // simply not set. The socket front is linked both ways, so it can reach the manager too.
  if (auto *calls = scene.Find("SocketCallsManager"); calls != nullptr) {
    game->Tocket = calls->GetComponent<SocketCallsManager>();
    if (game->Tocket != nullptr)
      game->Tocket->GManager = game;
  }
  if (auto *api = scene.Find("ApiManager"); api != nullptr)
    game->TApi = api->GetComponent<ApiManager>();
  UseRoundPlay(*game, objects);
  return game;
}

} // namespace velmora::app
