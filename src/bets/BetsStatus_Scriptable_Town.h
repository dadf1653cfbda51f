#pragma once
// The town bets' drawing. Their statuses come from the town logic; a won town bet shows "WON" with
// no chips, a locked one "Locked".

#include <string>

#include "bets/BetsStatus_ScriptableObject.h"

class BetsStatus_Scriptable_Town : public BetsStatus_ScriptableObject {
public:
  std::string LabelLOCKED;
  std::string LabelWON;
  std::string LabelCONTRACTED;

  void Change_UI(Bet_Status_Controller &holder) override;
  HouseFactor Get_HouseFactor(Bet_Status_Controller & /*holder*/) override { return {0.0f, 0.0}; }
};
