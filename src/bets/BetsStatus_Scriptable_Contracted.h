#pragma once
// Bets that become contract bets once a point is on: the pass line and the come bets on a number.
// A contract bet may grow but not come down; its odds follow its stake.

#include "bets/BetsStatus_ScriptableObject.h"

class BetsStatus_Scriptable_Contracted : public BetsStatus_ScriptableObject {
public:
  void Change_UI(Bet_Status_Controller &holder) override;
  void Modified_Bet(Bet_Status_Controller &holder, Bet_Modifier_From source) override;
  void Bet_Removed(Bet_Status_Controller &holder) override;
  void Get_Bet_Server(Bet_Status_Controller &holder, bool puckOn) override;
};

class BetsStatus_Scriptable_Contracted_Come : public BetsStatus_Scriptable_Contracted {
public:
  HouseFactor Get_HouseFactor(Bet_Status_Controller &holder) override;
};

// The pass line's odds work only while the puck is on, and are redrawn with every drawing of the line.
class BetsStatus_Scriptable_Contracted_Passline : public BetsStatus_Scriptable_Contracted {
public:
  void Change_UI(Bet_Status_Controller &holder) override;
  void Modified_Bet(Bet_Status_Controller &holder, Bet_Modifier_From source) override;
  void Bet_Removed(Bet_Status_Controller &holder) override;
  void Get_Bet_Server(Bet_Status_Controller &holder, bool puckOn) override;
  HouseFactor Get_HouseFactor(Bet_Status_Controller &holder) override;
};
