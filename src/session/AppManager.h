#pragma once
// The scene's start-up and mode switch. So far only what the server link reads and calls and the entry
// into round play that the table set-up makes; the start-up sequence completes it.

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Instance.h"

class AppManager : public platform::Component {
public:
  static inline AppManager *ins = nullptr;
  // The signed-in account may publish tables.
  static inline bool IsPublisher = false;

  void Awake() override { platform::ClaimInstance(ins, this, platform::InstancePolicy::NewerDestroysOlder); }

  // Signs the player out; `DeletePref` also deletes the stored preferences and credential.
  virtual void DisconnectUser(bool /*DeletePref*/) {}

  // The full-screen loading panel of start-up, sign-in and rejoin.
  platform::GameObject *OnLoadPanel = nullptr;

  // A table is ready: marks the admin online, hides the loading panel, tells the menu's link state
  // that the player is at a table and enters round play as the player's kind (a guest at a practice
  // table; the admin of a group or of a private table; a member of a group table). `ConPlayers` (none
  // for no list) starts the controller's players; `isLbw` is not used.
  virtual void SetAppInGame(bool Guest, bool Admin, bool Group, const std::vector<std::string> *ConPlayers,
                            bool isLbw);
  // Through the scene's manager, or as it would without one.
  static void EnterTable(bool Guest, bool Admin, bool Group, const std::vector<std::string> *ConPlayers,
                         bool isLbw);
};
