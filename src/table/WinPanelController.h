#pragma once
// The queue of dealer-help win panels. So far the saved list the dialog holder empties and the offer
// fields and routines the payout rules fill and start; the win panels complete it.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"
#include "table/WinPanelClass.h"

class ObjectDetails;

class WinPanelController : public platform::Component {
public:
  static inline WinPanelController *ins = nullptr;

  void Awake() override { platform::ClaimInstance(ins, this, platform::InstancePolicy::FirstWins); }
  void Start() override { AllowWinBet = true; }

  std::vector<WinPanelClass> SaveListModals;

  // Whether the practice-table resolution makes offers at all.
  bool AllowWinBet = true;
  // Seconds from an offer's start to its panel being saved.
  float TimerPanel = 0;

  // Written before an offer starts.
  ObjectDetails *ComeObj = nullptr;
  int ComeValueint = 0;
  ObjectDetails *ComeoddsObj = nullptr;
  ObjectDetails *DcObj = nullptr;
  int DcValueint = 0;
  ObjectDetails *DcOddsObj = nullptr;
  ObjectDetails *PlacewinObj = nullptr;
  int winAmount = 0;
  ObjectDetails *BuywinObj = nullptr;
  int buywinAmount = 0;
  ObjectDetails *HardwinObj = nullptr;
  int hardwinAmount = 0;
  ObjectDetails *HopwinObj = nullptr;
  int hopwinAmount = 0;
  ObjectDetails *PasslineObj = nullptr;
  ObjectDetails *DontPassObj = nullptr;

  // The offer routines: each saves the panel of its kind of bet, built from the fields above.
  virtual void ActiveComeOddsWinPanel() {}
  virtual void ActiveDCOddsWinPanel() {}
  virtual void ActivePlaceWinPanel() {}
  virtual void ActiveBuyWinPanel() {}
  virtual void ActiveHardwaysWinPanel() {}
  virtual void ActiveHopWinPanel() {}
  virtual void ActivePasslineWinPanel() {}
  virtual void ActivePasslineOddsWinPanel() {}
  virtual void ActiveDontPassWinPanel() {}
  virtual void ActiveDontPassOddsWinPanel() {}
  // Offers the saved panels after a roll, while dealer help is on.
  virtual void ShowAllModals() {}
};
