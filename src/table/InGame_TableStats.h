#pragma once
// The table's roll statistics panel (SOR and SRR). A stand-in: the table screen completes it.

#include "platform/scene/Component.h"

class InGame_TableStats : public platform::Component {
public:
  // Recompute and show the two statistics after a roll.
  virtual void CalculateSOR() {}
  virtual void CalculateSRR() {}
};
