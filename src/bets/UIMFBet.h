#pragma once
// The board commands. So far only what the server link calls; the group bets and board commands
// complete it.

#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"

class UIMFBet : public platform::Component {
public:
  static inline UIMFBet *ins = nullptr;

  void Awake() override { platform::ClaimInstance(ins, this, platform::InstancePolicy::FirstWins); }

  // Takes every bet off the board; `fromServer` when the server asked for it.
  virtual void AllBetsDownClick(bool /*fromServer*/) {}
};
