#pragma once
// The group member's controller. The admin opens and closes betting and rolls; the member follows the
// table's server events (betting opened and closed, a round result, the admin arriving and leaving)
// and sends his bets by the roll button or, at group-button tables, by itself a few seconds after
// his last change. Changing bets already in tells the admin with "bets_failed".

#include "platform/core/Routine.h"
#include "round/GameManager_State_Controller_Online.h"
#include "session/EventGenericMessageArgs.h"

class GameManager_State_Controller_NormalUserGroup : public GameManager_State_Controller_Online {
public:
  GameManager_State_Controller_NormalUserGroup() { ControllerStatus = UserStatus::User_Group; }

  // Starts at the waiting state (the member waits for the admin) and listens to the table's events.
  void EnterController() override;
  // Drops the event listeners; the current state is left to whoever switches next.
  void ExitController() override;
  // Any switch cancels a pending automatic send.
  void SwitchToState(GameManager_State_Template *state, bool endTask, bool endIfSimilar) override;
  void Handle_OnFullTaskDone(GameState state, GameState_Progress progress, bool fromDebug) override;
  void HandleUserButtonRequest(UserRequest request) override;

  // The five table events.
  void OnAdminJoins(const Velmora::Events::EventGenericMessageArgs &e);
  void OnAdminLeaves(const Velmora::Events::EventGenericMessageArgs &e);
  void NewRoundResultArrived(const Velmora::Events::EventGenericMessageArgs &e);
  void NewPlaceYourBets(const Velmora::Events::EventGenericMessageArgs &e);
  void NewNoMoreBets(const Velmora::Events::EventGenericMessageArgs &e);

  bool AutoPlaceBets = true;
  bool isAutoPlacing = false;
  // Seconds of game time without a change before the bets go by themselves.
  float TimeToAutoPlace = 5;
  platform::RoutineHandle semiAutoPlaceCouratine;

protected:
  GameManager_State_Template *TransitionFor(GameState state, GameState_Progress progress) override;
  void HandleRollBtnRequest() override;
  const std::string &TimeOutBanner() const override { return GroupTimeOutBanner(); }
  bool BannerShowsPanel() const override { return false; }

private:
  void HandleAdminEvents();
  void ListenForChangesGameEvents();
  void StopAutoSend();
  platform::Routine AutoSendMyBets();
};
