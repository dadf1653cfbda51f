#pragma once
// The wallet's history list. A stand-in with the least the safe-area fitter calls; the wallet completes it.

#include "platform/scene/Component.h"

class CoinManager_List : public platform::Component {
public:
  virtual void RefreshListOnResolutionUpdate() {}
};
