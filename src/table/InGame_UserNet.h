#pragma once
// The header's net counter: the player's net at the table in the money colours, and a button that
// opens the player's bankroll chart.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

class Shiny_ButtonWithEvent;

class InGame_UserNet : public platform::Component {
public:
  platform::GameObject *ownUI = nullptr;
  platform::ui::Text *_net = nullptr;
  Shiny_ButtonWithEvent *_netButton = nullptr;
  float net = 0;
  // The table's money format: "N0" on whole-payout tables, "N2" otherwise.
  std::string payoutN = "N0";

  // A click closes the open dialog and, 0.3 s later, asks for the chart; a second click in between
  // replaces the first.
  void Start() override;
  virtual void Reset(bool payoutWhole) { payoutN = payoutWhole ? "N0" : "N2"; }
  virtual void SetNet(float value);

private:
  void ShowChart();
};
