/*
 * Supplies this round's time-out banner; the static string keeps the returned reference valid
 * after the call.
 */
#include "round/GameManager_State_Controller_AdminGroup.h"

const std::string &GameManager_State_Controller_AdminGroup::TimeOutBanner() const {
  static const std::string banner =
      "It looks like there is an issue receiving communication from  the Velmora "
      "servers. If the problem persists, try rebooting Velmora.";
  return banner;
}
