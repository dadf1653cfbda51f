#pragma once
// The credit-coin wallet in the scene: the lobby's Coins panel (balance, history list, the send and
// buy buttons), the find-and-transfer dialog over it, the coin store above every dialog, and the
// wallet's link to the table's tip dialog and chat channel.

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

class ApiManager;
class UIManager;

namespace velmora::app {

// Fills the Coins panel (1840 x 766) and builds the wallet and the store under `canvas`.
void BuildCoinWallet(platform::Scene &scene, platform::GameObject *canvas, platform::GameObject *coinsPanel,
                     UIManager *hub, ApiManager *api);

} // namespace velmora::app
