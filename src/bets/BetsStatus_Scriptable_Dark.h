#pragma once
// Don't bets: once they work against a point they are Dark, which may come down but not grow. Their
// odds follow their stake.

#include "bets/BetsStatus_ScriptableObject.h"

class BetsStatus_Scriptable_Dark : public BetsStatus_ScriptableObject {
public:
  void Change_UI(Bet_Status_Controller &holder) override;
  void Modified_Bet(Bet_Status_Controller &holder, Bet_Modifier_From source) override;
  void Bet_Removed(Bet_Status_Controller &holder) override;
  void Get_Bet_Server(Bet_Status_Controller &holder, bool puckOn) override;
  virtual bool Only_Dark() const { return true; }
  virtual bool Puck_OFF_Dark() const { return true; }
};

class BetsStatus_Scriptable_Dark_DC : public BetsStatus_Scriptable_Dark {
public:
  HouseFactor Get_HouseFactor(Bet_Status_Controller &holder) override;
};

// Don't pass is ON on the come-out and Dark only while a point is on.
class BetsStatus_Scriptable_Dark_DontPassline : public BetsStatus_Scriptable_Dark {
public:
  void Change_UI(Bet_Status_Controller &holder) override;
  void Modified_Bet(Bet_Status_Controller &holder, Bet_Modifier_From source) override;
  void Bet_Removed(Bet_Status_Controller &holder) override;
  void Get_Bet_Server(Bet_Status_Controller &holder, bool puckOn) override;
  bool Only_Dark() const override { return false; }
  bool Puck_OFF_Dark() const override { return false; }
  HouseFactor Get_HouseFactor(Bet_Status_Controller &holder) override;
};
