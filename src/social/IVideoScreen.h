#pragma once
// One floating video window as the broadcasting panel drives it: the panel creates, places, names, sizes and
// removes windows through this, so the windows can be built apart and recorded in tests.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/ui/Geometry.h"
#include "social/IBroadcastHandler.h"

class IVideoScreen {
public:
  virtual ~IVideoScreen() = default;

  // The window shows the video of uId (the own camera when uId is the handler's own id) at positionToSet.
  virtual void SetupVideoScreen(std::uint32_t uId, const std::string &currentUserName,
                                IBroadcastHandler *broadcastHandler, IDeviceManager *deviceManager,
                                platform::ui::Vector3 positionToSet) = 0;
  virtual void UpdateScreenName(const std::string &screenName) = 0;
  virtual void UpdateVideoScreenSize(int aspectRatioIndex, float aspectRatioMultiplier) = 0;
  virtual void MuteUnmuteMic(bool mute, bool fromAdmin) = 0;
  // Removes the window; the panel forgets it right after.
  virtual void DestroyVideoScreen() = 0;

  // The size the window has now, so a change of screen keeps it.
  virtual int SelectedAspectRatioIndex() const = 0;
  virtual float AspectRatioMultiplier() const = 0;
  // The name label; on the broadcasting admin's own window it carries the watcher count instead.
  virtual void SetPublisherLabel(const std::string &text) = 0;
};

// Builds one window (under the panel's parent, at its initial position). The window lives in the scene;
// the panel holds it until DestroyVideoScreen. Null when no window can be made.
using VideoScreenFactory = std::function<IVideoScreen *()>;
