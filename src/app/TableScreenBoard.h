#pragma once
// The builders of the board panel's parts, one per area, called by BuildTableScreen in this order.

#include "app/TableScreenParts.h"
#include "bets/BettingRules.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

class UIManager;

namespace velmora::app::table_screen {

// Holds the crapless layout's own puck switch, which the set-up copies into the betting rules.
class CraplessPuck : public platform::Component {
public:
  BettingRules::PuckToggle toggle;
};

struct Board {
  UIManager *hub = nullptr;
  BettingRules *rules = nullptr;
  platform::GameObject *panel = nullptr;
  Behaviours behaviours;
};

// Both layouts' lines, boxes and bars; the traditional one is the hub's until the set-up chooses.
void BuildTraditionalLayout(Board &board);
void BuildCraplessLayout(Board &board);
// The centre propositions, hardways and one-roll bets, in their framed panel.
void BuildPropositions(Board &board);
void BuildTownArea(Board &board);
void BuildBoardButtons(Board &board);
void BuildHopBoard(Board &board);

} // namespace velmora::app::table_screen
