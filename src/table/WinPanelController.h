#pragma once
// The dealer-help win panels: while the bet board settles a roll it stores the bet that won or
// travelled and starts the trigger of its kind; each trigger builds its panel `TimerPanel` seconds
// later into the queue, and once the board has moved the puck `ShowAllModals` hands the queue to the
// dialog system 0.3 s apart. Every button acts on the spot, win, base and roll captured when its panel
// was built, only while the player may bet, and changes the bet as the game's, with an undo record.

#include <string>
#include <vector>

#include "platform/core/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"
#include "platform/scene/Object.h"
#include "table/WinPanelClass.h"

class ObjectDetails;

class WinPanelController : public platform::Component {
public:
  static inline WinPanelController *ins = nullptr;

  void Awake() override;
  void Start() override { AllowWinBet = true; }
  // Withdraws the panels waiting or shown once betting closes.
  void Update() override;

  // The spot of the most recent trigger of each kind (odds spots for the come and don't-come points).
  ObjectDetails *PlacewinObj = nullptr;
  ObjectDetails *BuywinObj = nullptr;
  ObjectDetails *ComeObj = nullptr;
  ObjectDetails *DcObj = nullptr;
  ObjectDetails *PasslineObj = nullptr;
  ObjectDetails *HardwinObj = nullptr;
  ObjectDetails *ComeoddsObj = nullptr;
  ObjectDetails *HopwinObj = nullptr;
  ObjectDetails *DontPassObj = nullptr;
  ObjectDetails *DcOddsObj = nullptr;
  // The wins of the most recent place, buy, hardway and hop triggers, rounded down.
  int winAmount = 0;
  int buywinAmount = 0;
  int hardwinAmount = 0;
  int hopwinAmount = 0;
  // Room left under the spot's maximum, and the last target or unit a choice computed.
  int IfMaxVal = 0;
  int NewBet = 0;
  int NewMinBet = 0;
  // The come and don't-come bets the odds are based on.
  int ComeValueint = 0;
  int DcValueint = 0;
  // Whether the practice-table resolution makes offers at all.
  bool AllowWinBet = true;
  // Seconds (game time) from a trigger to its panel being built; shorter than the wait between a
  // roll's settling and the puck's move, or the roll's panel misses the show.
  float TimerPanel = 0.2f;
  float TimerOffline = 13;
  float TimerOffline2 = 8;
  float DCCOmeTImer2 = 8.9f;
  // The built panels, in build order.
  std::vector<WinPanelCustonEditionList> SaveListModals;

  // The triggers the bet board starts while it settles a roll.
  virtual void ActiveComeOddsWinPanel();
  virtual void ActiveDCOddsWinPanel();
  virtual void ActivePlaceWinPanel();
  virtual void ActiveBuyWinPanel();
  virtual void ActiveHardwaysWinPanel();
  virtual void ActiveHopWinPanel();
  virtual void ActivePasslineWinPanel();
  virtual void ActivePasslineOddsWinPanel();
  virtual void ActiveDontPassWinPanel();
  virtual void ActiveDontPassOddsWinPanel();
  // Shows the queue, one panel each 0.3 s, while dealer help is on.
  virtual void ShowAllModals();

  void SentWinPanel(const std::string &title, const std::string &subTitle, const WinPanelClass &buttons);
  void ResetModals() { SaveListModals = {}; }

  // The panel builders, reached through the triggers.
  void PlaceButtonUpdate();
  void BuyButtonUpdate();
  void HardwaysButtonUpdate();
  void HopButtonsUpdate();
  void ActivePasslineWinPanelInvoker();
  void ActivePasslineOddsWinPanelInvoker();
  void ActiveComeOddsWinPanelInvoker();
  void ActiveDontPassWinPanelInvoker();
  void ActiveDontPassOddsWinPanelInvoker();
  void ActiveDCOddsWinPanelInvoker();

  // Withdraws every win dialog waiting or shown and the queue not yet shown.
  void WithdrawPanels();

private:
  platform::Routine PressLater(platform::Ref<ObjectDetails> spot, int win, bool buy);
  void BuildPress(ObjectDetails *bet, int win, bool buy);
  platform::Routine ShowQueue();
  // Cancels a pending build of the kind and builds it `TimerPanel` seconds from now.
  void Rebuild(const char *kind, void (WinPanelController::*build)());

  platform::RoutineHandle showing_;
  bool couldBet_ = false;
};
