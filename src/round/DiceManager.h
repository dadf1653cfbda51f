#pragma once
// The dice and board state of a table. Only the round's "my-bets" request is here so far; the rest of
// the dice state comes with round play.

#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"
#include "session/MyBets.h"

class DiceManager : public platform::Component {
public:
  static inline DiceManager *ins = nullptr;

  void Awake() override { platform::ClaimInstance(ins, this, platform::InstancePolicy::FirstWins); }

  Velmora::Type::MyBets MyBets;
};
