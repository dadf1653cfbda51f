#pragma once
// The house-edge panel of a private table: the player's working bets summed into the total at stake,
// their house edge in percent and the expected result over 36 rolls, shown in a dialog.

#include "platform/scene/Component.h"
#include "platform/ui/Text.h"
#include "ui/HouseEdgePanelTexts.h"
#include "ui/ModalMessage.h"
#include "ui/Shiny_ButtonWithEvent.h"

class InGame_BetAnalysis : public platform::Component {
public:
  InGame_BetAnalysis();

  Shiny_ButtonWithEvent *HouseEdgeCal = nullptr;
  platform::ui::Text *totalBets = nullptr;
  platform::ui::Text *houseEdge = nullptr;
  platform::ui::Text *expectedLoss = nullptr;
  platform::ui::Text *houseEdgeUp = nullptr;
  platform::ui::Text *expectedLossUp = nullptr;
  ModalMessage modal_HouseEdge;

  void Start() override;

  // The figures go into these texts of the dialog window that presents them.
  void UsePanel(const HouseEdgePanelTexts &texts);

  // The button is there only at a private table for a player who is not a guest.
  void EnterTable(int tableType, bool isPrivate, bool guest);
  void ShowHouseEdge();
  void showRealHouseEdge();
  void ShowModal();
  void CalculateHouseEdge();
  void changeHouseHedge(double value, platform::ui::Text *text, bool percent);
  void changeExpectedLoss(double value, platform::ui::Text *text, bool percent);
};
