#pragma once
// One floating video window as the broadcasting panel drives it: it creates, places, renames, sizes and
// destroys windows through this, so it can be tested with a recording window.

#include <cstdint>
#include <string>

#include "platform/ui/Geometry.h"

class IBroadcastHandler;
class IDeviceManager;

class IVideoScreen {
public:
  virtual ~IVideoScreen() = default;

  // A new window for the video user `uid`, placed at the slot's position (local to the windows' layer).
  virtual void SetupVideoScreen(std::uint32_t uid, const std::string &currentUserName,
                                IBroadcastHandler *handler, IDeviceManager *deviceManager,
                                platform::ui::Vector3 positionToSet) = 0;
  virtual void UpdateScreenName(const std::string &screenName) = 0;
  // Preset 0 collapsed, 1 small, 2 large; the multiplier is the video area's width over its height.
  virtual void UpdateVideoScreenSize(int aspectRatioIndex, float aspectRatioMultiplier) = 0;
  virtual void MuteUnmuteMic(bool mute, bool fromAdmin) = 0;
  virtual void DestroyVideoScreen() = 0;
};
