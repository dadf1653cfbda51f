/*
 * Starts analytics under the player's screen name and remembers that name in static state, so
 * repeated calls for the same name do nothing.
 */
#include "session/AnalyticsStarter.h"

#include "platform/services/Analytics.h"
#include "round/GameManager.h"
#include "session/TSocketManager.h"

namespace {

std::string PlayerScreenName() {
  // The game manager's name is preferred, then a non-empty socket profile name, then "Guest".
  // Going from "Guest" to a real name starts analytics again.
  if (GameManager::ins != nullptr)
    return GameManager::ins->Get_UserScreenName();
  const TSocketManager *sockets = TSocketManager::ins;
  if (sockets && sockets->PlayerDetailObj && !sockets->PlayerDetailObj->screen_name.empty())
    return sockets->PlayerDetailObj->screen_name;
  return "Guest";
}

} // namespace

void AnalyticsStarter::StartAnalytics() {
  const std::string name = PlayerScreenName();
  if (Instantiated && UserOn == name)
    return;
  Instantiated = true;
  UserOn = name;
  platform::services::Analytics::Initialize();
  platform::services::Analytics::SetCustomUserId(name);
}
