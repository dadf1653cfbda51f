#pragma once
// What the owner's and the group admin's controllers share: rounds they drive through the server, a
// banner in the dealer message panel for every failed server task, the recovery state after a
// failure, and the roll press that first clears the dialogs.

#include <string>

#include "round/GameManager_State_Controller.h"

class GameManager_State_Controller_Online : public GameManager_State_Controller {
public:
  void Handle_OnlineTaskOutput(TaskOutputOnline output, GameState state) override;

  // The banner of a failed server task; empty when the outcome shows none.
  static std::string BannerFor(TaskOutputOnline output, const std::string &timeOutBanner);
  // The time-out banner of the group table's players (admin and member).
  static const std::string &GroupTimeOutBanner();

protected:
  GameManager_State_Template *TransitionFor(GameState state, GameState_Progress progress) override;
  void HandleRollBtnRequest() override;
  // Where a successful my-bets and no-more-bets lead.
  virtual GameManager_State_Template *AfterMyBets() { return DiceRolling; }
  virtual GameManager_State_Template *AfterNoMoreBets() { return nullptr; }
  virtual const std::string &TimeOutBanner() const = 0;
  // Whether the banner shows the dealer message panel itself.
  virtual bool BannerShowsPanel() const = 0;
};
