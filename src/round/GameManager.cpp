#include "round/GameManager.h"

#include "session/TSocketManager.h"

std::string GameManager::Get_UserScreenName() const {
  const TSocketManager *sockets = TSocketManager::ins;
  if (sockets && sockets->PlayerDetailObj && !sockets->PlayerDetailObj->screen_name.empty())
    return sockets->PlayerDetailObj->screen_name;
  return "Guest";
}
