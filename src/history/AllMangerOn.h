#pragma once
// The practice table's local scoring hub: it enters the user into the rank tab once the table has
// loaded and raises the rolled number after every practice roll, which the user's scorer hears to
// write his result at the table into the rank tab and the header's net.

#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"
#include "session/BotData2.h"

class AIManager;
class PlayerAIManager;

class AllMangerOn : public platform::Component {
public:
  static inline AllMangerOn *ins = nullptr;

  // Declared for the table's computer players, which nothing creates.
  BotData2 botData2;
  bool IsPrivateTable = false;
  platform::Event<> eventToInstantiate;
  platform::Event<BotData2> SetItDB;
  // After each practice roll, with the dice total.
  platform::Event<int> RollNumberEvent;
  // Scene value: whether the user is scored at practice tables.
  bool SpawnPlayer = false;
  PlayerAIManager *aiManager = nullptr;
  std::vector<AIManager *> ManagerAI;

  void Awake() override;

  // A practice table has finished loading: the user's scorer enters him.
  virtual void SetSpawn();
  // After every practice roll, with the total; nothing while nobody listens.
  virtual void SetRollEvent(int Number);
  void SetInstantiateEvent();
  void SetItDBFunction(const BotData2 &data);
};
