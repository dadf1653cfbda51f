#pragma once
// The table scene's hub. So far only what the server link and the bet board reach through it; the
// table screen completes it.

#include <optional>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"
#include "session/Tables.h"

class InGame_Chat_Controller;
class InGame_GameSettings;
class InGame_PlayerStatistics;
class RankTab_Core;
class Toast_Manager;
namespace platform {
class GameObject;
}

class UIManager : public platform::Component {
public:
  static inline UIManager *ins = nullptr;

  void Awake() override { platform::ClaimInstance(ins, this, platform::InstancePolicy::FirstWins); }

  // The table being joined or played; no record or an empty id means the player is at no table.
  std::optional<Tables> CurrentTableDetail;
  InGame_PlayerStatistics *GameStatistic = nullptr;
  InGame_GameSettings *gameSettings = nullptr;

  // What the server event handlers reach (added with them).
  // Leaves the table for the menu through the in-game manager; the scene reloads.
  virtual void SetbacktoMenu(bool /*value*/) {}
  // The player's private tables as the lobby shows them.
  std::vector<Tables> PlayerPrivateTableList;
  // The private table list panel; shown while its object is active.
  platform::GameObject *TableList_PrivateCore = nullptr;
  RankTab_Core *RankTab_Core_ = nullptr;
  Toast_Manager *Toaster = nullptr;
  InGame_Chat_Controller *GameChat = nullptr;
};
