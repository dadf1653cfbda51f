#pragma once
// Whether the player sits at a practice table: the round controller plays for a guest.

#include "round/GameManager.h"
#include "round/GameManager_State_Controller.h"

namespace history {

inline bool AtPracticeTable() {
  const GameManager *game = GameManager::ins;
  return game != nullptr && game->CurrentController != nullptr &&
         game->CurrentController->ControllerStatus == UserStatus::Guest;
}

} // namespace history
