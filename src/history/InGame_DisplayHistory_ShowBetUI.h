#pragma once
// One bet spot of the roll-detail history's small layout: the player's chip with its stake and a
// call-out with what the bet won or lost at that roll. A contracted spot (the line bets) also shows
// its contract marker.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class InGame_DisplayHistory_ShowBetUI : public platform::Component {
public:
  platform::ui::Image *_chip = nullptr;
  platform::ui::Text *_bet = nullptr;
  platform::GameObject *_result = nullptr;
  platform::ui::Image *_resultState = nullptr;
  platform::ui::Text *_resultWin = nullptr;
  // The board bet name this spot shows.
  std::string Bet_Name;

  // A stake of 0 hides the spot; a result state "-" shows the chip without a call-out.
  void Set(int Chip, float WinLoss, const std::string &state);
  virtual void Disable();
  // Shows the stake (its absolute value) on a chip of that value's colour; answers the shown value.
  virtual int SetChip(int Chip);

private:
  void SetResult(float WinLoss);
};

class InGame_DisplayHistory_ShowBetContractedUI : public InGame_DisplayHistory_ShowBetUI {
public:
  platform::GameObject *_marker = nullptr;
  // The marker shows only while the shown roll's puck was on.
  bool showMarkerPuck = false;

  void Disable() override;
  int SetChip(int Chip) override;
};
