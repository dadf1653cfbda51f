#pragma once
// Builds a bet spot's view as UI objects: the tap area, the chip stack with its amount and commission
// chips, the status label and the odds caption. The table screen lays the spots out on its board.

#include <memory>
#include <string>
#include <vector>

#include "bets/BoardTypes.h"
#include "platform/scene/GameObject.h"

class BetsStatus_ScriptableObject;
class ObjectDetails;

struct BetSpotSetup {
  std::string objectName; // hop and hardway spots carry their faces, "2-2"
  std::string betName;
  Board_ID boardId = Board_ID::HopTab;
  std::shared_ptr<BetsStatus_ScriptableObject> behaviour;
  std::vector<double> houseFactors; // empty: the bet's own (HouseFactors)
  bool isOdd = false;
  bool withLabel = true;
  bool withCaption = false;
};

// The spot's component; its object is a child of `parent`.
ObjectDetails *MakeBetSpot(platform::GameObject *parent, const BetSpotSetup &setup);
