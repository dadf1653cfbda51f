#pragma once
// Odds spots: ON shows the caption; LOCKED gives the chips back; after every drawing the odds are cut
// to what their bet allows now.

#include <string>

#include "bets/BetsStatus_ScriptableObject.h"

class BetsStatus_Scriptable_Odds : public BetsStatus_ScriptableObject {
public:
  void Change_UI(Bet_Status_Controller &holder) override;
  virtual void Set_ON_Status(Bet_Status_Controller &holder);
  virtual void Set_Locked(Bet_Status_Controller &holder);
  // Come odds win the right side's payout, don't-come and don't-pass odds the wrong side's.
  HouseFactor Get_HouseFactor(Bet_Status_Controller &holder) override;

protected:
  static void CapOdds(Bet_Status_Controller &holder);
};

// Odds that show an ON or OFF label while the puck is off; they are never capped.
class BetsStatus_Scriptable_Odds_PuckToggle : public BetsStatus_Scriptable_Odds {
public:
  std::string LabelON;
  std::string LabelOFF;

  void Change_UI(Bet_Status_Controller &holder) override;
  void Get_Bet_Server(Bet_Status_Controller &holder, bool puckOn) override;
};

class BetsStatus_Scriptable_PasslineOdds : public BetsStatus_Scriptable_Odds {
public:
  HouseFactor Get_HouseFactor(Bet_Status_Controller &holder) override;
};
