#pragma once
// The guest's round at a practice table, played on the device alone: place your bets, my bets, dice
// roll, round result. It shows no banners: its tasks never talk to a server.

#include "round/GameManager_State_Controller.h"

class GameManager_State_Controller_Guest : public GameManager_State_Controller {
protected:
  GameManager_State_Template *TransitionFor(GameState state, GameState_Progress progress) override;
};
