#include "app/ServerLinkObjects.h"

#include "session/ApiManager.h"
#include "session/SocketCallsManager.h"
#include "session/TSocketManager.h"

namespace velmora::app {

void BuildServerLink(platform::Scene &scene) {
  // A reload builds a second manager, which gives way to the one that survived.
  scene.CreateObject("SocketManager")->AddComponent<TSocketManager>();

  auto *api = scene.CreateObject("ApiManager")->AddComponent<ApiManager>();
  auto *calls = scene.CreateObject("SocketCallsManager")->AddComponent<SocketCallsManager>();
  calls->SendOnlyNotSuccesful = false;
  calls->TApi = api;
}

} // namespace velmora::app
