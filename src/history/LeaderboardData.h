#pragma once
// The in-game leaderboard's opening: the LEADERBOARD dialog on the placement the caller gave its
// background. A stand-in with the least the table header relies on; the leaderboard completes it.

#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"
#include "platform/ui/RectTransform.h"
#include "ui/ModalContainerBehaviour.h"

class LeaderboardData : public platform::Component {
public:
  static inline LeaderboardData *ins = nullptr;

  void Awake() override { platform::ClaimInstance(ins, this, platform::InstancePolicy::FirstWins); }

  // The dialog's background and its layout at the table (part of the screen).
  platform::ui::RectTransform *thisBackground = nullptr;
  platform::ui::RectTransform *backgroundPartial = nullptr;
  // Its layout in the lobby (the whole screen).
  platform::ui::RectTransform *backgroundFull = nullptr;

  virtual void ShowLeaderboardInGame() {
    if (ModalContainerBehaviour::ins != nullptr)
      ModalContainerBehaviour::ins->modal_Leaderboard.Show();
  }
};
