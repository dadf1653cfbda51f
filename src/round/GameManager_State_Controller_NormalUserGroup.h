#pragma once
// The group member's controller. The member's rounds follow the server's events; until they are
// built it only holds its kind and its player lists: entering starts no state and round inputs
// change nothing.

#include "round/GameManager_State_Controller.h"

class GameManager_State_Controller_NormalUserGroup : public GameManager_State_Controller {
public:
  void EnterController() override { ExitController(); }
  void HandleUserButtonRequest(UserRequest /*request*/) override {}
  void Handle_OnFullTaskDone(GameState, GameState_Progress, bool) override {}
};
