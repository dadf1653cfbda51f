#pragma once
// The table scene's hub. So far only what the server link and the bet board reach through it; the
// table screen completes it.

#include <optional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"
#include "session/Tables.h"

class InGame_GameSettings;
class InGame_PlayerStatistics;
class InGame_Chat_Controller;
class Leaderboard_Core;

class UIManager : public platform::Component {
public:
  static inline UIManager *ins = nullptr;

  void Awake() override { platform::ClaimInstance(ins, this, platform::InstancePolicy::FirstWins); }

  // The table being joined or played; no record or an empty id means the player is at no table.
  std::optional<Tables> CurrentTableDetail;
  InGame_PlayerStatistics *GameStatistic = nullptr;
  InGame_GameSettings *gameSettings = nullptr;

  // What the dialogs reach through the hub (the table screen completes these).
  ::Leaderboard_Core *Leaderboard_Core = nullptr;
  InGame_Chat_Controller *GameChat = nullptr;
  virtual void OpenURLDirectly(const std::string & /*url*/) {}
  virtual void ManualRollReset() {}
};
