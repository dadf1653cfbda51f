#pragma once
// The texts of the house-edge dialog's window that the table screen hands to the house-edge panel:
// the figures and the captions that change with their sign.

#include "platform/ui/Text.h"

struct HouseEdgePanelTexts {
  platform::ui::Text *totalBets = nullptr;
  platform::ui::Text *houseEdge = nullptr;
  platform::ui::Text *expectedLoss = nullptr;
  platform::ui::Text *houseEdgeUp = nullptr;
  platform::ui::Text *expectedLossUp = nullptr;
};
