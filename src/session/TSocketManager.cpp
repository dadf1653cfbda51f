#include "session/TSocketManager.h"

#include "platform/scene/Instance.h"

TSocketManager::TSocketManager() = default;
TSocketManager::~TSocketManager() = default;

void TSocketManager::Awake() {
  platform::ClaimInstance(ins, this, platform::InstancePolicy::DuplicateDestroysItself);
}

void TSocketManager::OnSceneLoaded() {}

void TSocketManager::OnDestroy() {}

void TSocketManager::ConfigureServerConnection(bool IsOnDev) { ItsOnDev = IsOnDev; }

void TSocketManager::ConnectToServer(std::optional<Root> PlayerDetails, std::function<void()> Failure,
                                     std::function<void()> OnFirstConnected_) {
  PlayerDetailObj = std::move(PlayerDetails);
  OnFirstConnected = nullptr;
  OnFailureFirst = nullptr;
  (void)OnFirstConnected_;
  if (Failure)
    Failure();
}

bool TSocketManager::SocketOpen() const { return socket && socket->IsOpen(); }

bool TSocketManager::DisconnectSocket() {
  if (!SocketOpen())
    return false;
  socket->Close();
  return true;
}

void TSocketManager::FireInternetConnectionChanged(platform::services::NetworkReachability value) {
  InternetConnectionChanged.Raise(value);
}
