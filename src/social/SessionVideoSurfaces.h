#pragma once
// The video windows' pictures from the table's video-call session: a window's surface wraps the
// session's engine surface of its user (the own camera for the own window) and keeps the newest frame
// the engine handed, for the window to take once a frame.

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/scene/Component.h"
#include "social/IBroadcastHandler.h"
#include "social/IVideoSurface.h"

class SessionVideoSurfaces : public platform::Component, public IVideoSurfaceSource {
public:
  // The session of the moment; a window opened while there is none (or the engine gives no surface)
  // shows no picture.
  std::function<IBroadcastHandler *()> session;

  std::unique_ptr<IVideoSurface> OpenSurface(std::uint32_t uid, bool local) override;
};
