#pragma once
// Bets that work only while the puck is on (place, buy, hardways) and the lay bet: an ON or OFF label
// while the puck is off, and the player's chips turn an OFF bet back ON.

#include <string>

#include "bets/BetsStatus_ScriptableObject.h"

class BetsStatus_Scriptable_Basic_Puck : public BetsStatus_ScriptableObject {
public:
  std::string LabelON;
  std::string LabelOFF;

  bool ItsAPuckBet() const override { return true; }
  void Change_UI(Bet_Status_Controller &holder) override;
  void Modified_Bet(Bet_Status_Controller &holder, Bet_Modifier_From source) override;
  void Get_Bet_Server(Bet_Status_Controller &holder, bool puckOn) override;
  virtual void Set_OFF_Status(Bet_Status_Controller &holder);
};

class BetsStatus_Scriptable_Basic_Hardways_Puck : public BetsStatus_Scriptable_Basic_Puck {
public:
  HouseFactor Get_HouseFactor(Bet_Status_Controller &holder) override;
};

class BetsStatus_Scriptable_Basic_Place : public BetsStatus_Scriptable_Basic_Puck {
public:
  HouseFactor Get_HouseFactor(Bet_Status_Controller &holder) override;
};

class BetsStatus_Scriptable_Basic_Puck_Buy : public BetsStatus_Scriptable_Basic_Puck {
public:
  HouseFactor Get_HouseFactor(Bet_Status_Controller &holder) override;
};

// A lay bet works whatever the puck, and its OFF status shows no label.
class BetsStatus_Scriptable_Basic_Puck_Lay : public BetsStatus_Scriptable_Basic_Puck {
public:
  bool ItsAPuckBet() const override { return false; }
  void Set_OFF_Status(Bet_Status_Controller &holder) override;
  HouseFactor Get_HouseFactor(Bet_Status_Controller &holder) override;
};
