#pragma once
// The menu's view of the server link. So far only the table join it holds, through which the socket
// manager starts a rejoin; the menu's link-state machine completes it.

#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"

class InMenu_TableJoin_Manager;

class InMenu_Server_Manager : public platform::Component {
public:
  static inline InMenu_Server_Manager *ins = nullptr;

  void Awake() override { platform::ClaimInstance(ins, this, platform::InstancePolicy::FirstWins); }

  InMenu_TableJoin_Manager *TableJoin = nullptr;
  // The link-state machine enters the table (true), where it stops reacting to socket events.
  virtual void SetServerManager(bool inGame) { InGame = inGame; }
  bool InGame = false;
};
