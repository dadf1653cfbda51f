#pragma once
// The header's net counter. A stand-in with the least the table set-up relies on; the header completes
// its text and chart button.

#include <string>

#include "platform/scene/Component.h"

class InGame_UserNet : public platform::Component {
public:
  // The money format of the table: "N0" on whole-payout tables, "N2" otherwise.
  virtual void Reset(bool payoutWhole) { payoutN = payoutWhole ? "N0" : "N2"; }
  virtual void SetNet(float value) { net = value; }

  float net = 0;
  std::string payoutN = "N0";
};
