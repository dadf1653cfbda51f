#pragma once
// The configuration objects of round play, as the scene holds them: one controller per kind of
// player, each with its six state slots and the tasks in them, every value configured here and
// nowhere else. They are made once per process and outlive every scene load; each load's in-game
// manager is handed the same four controllers.
//
// A presentation task plugs in as a member of its controller's set and an assignment to a state's
// UITask in MakeRoundPlayObjects (with DoOnlineFirst as that state needs it).

#include <memory>

#include "platform/scene/Scene.h"
#include "round/GameManager.h"
#include "round/GameManager_State_Controller_AdminGroup.h"
#include "round/GameManager_State_Controller_AdminRealGroup.h"
#include "round/GameManager_State_Controller_Guest.h"
#include "round/GameManager_State_Controller_NormalUserGroup.h"
#include "round/GameManager_Task_Online_DiceRoll.h"
#include "round/GameManager_Task_Online_GroupWaitingChanges.h"
#include "round/GameManager_Task_Online_MyBets.h"
#include "round/GameManager_Task_Online_NoMoreBets.h"
#include "round/GameManager_Task_Online_PlaceYourBets.h"
#include "round/GameManager_Task_Online_RoundResult.h"
#include "round/GameManager_Task_UI_DiceRoll.h"
#include "round/GameManager_Task_UI_Guest_RoundResult.h"
#include "round/GameManager_Task_UI_MyBets.h"
#include "round/GameManager_Task_UI_PlaceYourBets.h"
#include "round/GameManager_Task_UI_RoundResult.h"
#include "round/GameMenu_States.h"

namespace velmora::app {

// The six states of one controller.
struct RoundStates {
  GameMenu_States_PlaceYourBets placeYourBets;
  GameMenu_States_MyBets myBets;
  GaneMenu_States_NoMoreBets noMoreBets;
  GameMenu_States_DiceRoll diceRoll;
  GaneMenu_States_RoundResult roundResult;
  GaneMenu_States_WaitForChanges waitForChanges;
};

// The owner's and the group admin's server tasks (the owner leaves no-more-bets unused).
struct ServerRoundTasks {
  GameManager_Task_Online_PlaceYourBets placeYourBets;
  GameManager_Task_Online_MyBets myBets;
  GameManager_Task_Online_NoMoreBets noMoreBets;
  GameManager_Task_Online_DiceRoll diceRoll;
  GameManager_Task_Online_RoundResult roundResult;
  GameManager_Task_Online_GroupWaitingChanges recovery;
};

// The presentation tasks of one controller (each controller uses those its states hold).
struct PresentationTasks {
  GameManager_Task_UI_PlaceYourBets placeYourBets;
  GameManager_Task_UI_MyBets myBets;
  GameManager_Task_UI_RoundResult roundResult;
};

// The practice table's own dice roll and round result, worked out on the device.
struct PracticeTasks {
  GameManager_Task_UI_DiceRoll diceRoll;
  GameManager_Task_UI_Guest_RoundResult roundResult;
};

struct RoundPlayObjects {
  GameManager_State_Controller_Guest guest;
  RoundStates guestStates;

  GameManager_State_Controller_AdminGroup owner;
  RoundStates ownerStates;
  ServerRoundTasks ownerTasks;

  GameManager_State_Controller_AdminRealGroup admin;
  RoundStates adminStates;
  ServerRoundTasks adminTasks;

  GameManager_State_Controller_NormalUserGroup member;
  RoundStates memberStates;

  // The presentations, in the slots they are made for.
  PresentationTasks guestPresentation;
  PresentationTasks ownerPresentation;
  PresentationTasks adminPresentation;
  PresentationTasks memberPresentation;
  PracticeTasks guestPractice;
};

// A new, fully configured set.
std::unique_ptr<RoundPlayObjects> MakeRoundPlayObjects();
// The process's one set, made on first use.
RoundPlayObjects &GameRoundPlayObjects();
// Hands the in-game manager the set's four controllers.
void UseRoundPlay(GameManager &manager, RoundPlayObjects &objects);
// The scene's in-game manager (with its bets gate and table link watch), wired to the scene's socket
// front and REST client and to the given round-play objects (the process's by default).
GameManager *BuildRoundPlay(platform::Scene &scene, RoundPlayObjects &objects);
GameManager *BuildRoundPlay(platform::Scene &scene);

} // namespace velmora::app
