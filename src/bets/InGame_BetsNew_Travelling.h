#pragma once
// The come and don't-come travel handler. So far only the recording of a pending travel the payout
// rules make; the puck and travel logic completes it.

#include "platform/scene/Component.h"

class ObjectDetails;

class InGame_BetsNew_Travelling : public platform::Component {
public:
  // Records a pending travel of the come bar (or the don't-come bar) to the box at that index.
  virtual void ComeChipsValueTransfer(int amount, int boxIndex) {
    currentComeValue = amount;
    comeBoxIndex = boxIndex;
  }
  virtual void DcChipsValueTransfer(int amount, int boxIndex) {
    currentDCValue = amount;
    dcBoxIndex = boxIndex;
  }

  int currentComeValue = 0;
  int currentDCValue = 0;
  int comeBoxIndex = -1;
  int dcBoxIndex = -1;
};
