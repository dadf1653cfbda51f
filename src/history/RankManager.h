#pragma once
// Enters and re-scores a practice table's players in the rank tab, and keeps the header's net in step
// for the user.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"

class RankManager : public platform::Component {
public:
  static inline RankManager *ins = nullptr;

  void Awake() override { platform::ClaimInstance(ins, this, platform::InstancePolicy::FirstWins); }

  // Enters a player with the result x less the table's starting bankroll; a new row shows "-" until
  // his first score.
  virtual void InstantiateANewOne(const std::string &obj, float x, bool Bot);
  // Re-scores a player: the rank tab sorts and redraws.
  virtual void ChangeScore(const std::string &Username, float ActualScore);
  // Replaces a listed player's record with the name and result; an unknown name is not added.
  void SpawnItOnDB(const std::string &Name, float x);
};
