#pragma once
// The video area of a window: shows the newest frame of one user's surface in its picture, and
// switches the surface on and off. Without a surface or a frame it shows the picture's own colour.

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/scene/Component.h"
#include "platform/ui/RawImage.h"
#include "social/IVideoSurface.h"

class VideoSurfaceView : public platform::Component {
public:
  platform::ui::RawImage *picture = nullptr;
  // Told the video's size when the first frame comes and whenever it changes, so the window can take
  // the video's shape rather than stretch it.
  std::function<void(int width, int height)> onVideoSize;

  // The own camera (`local`, shown mirrored as in a looking glass) or the remote user of `uid`.
  void SetForUser(IVideoSurfaceSource *source, std::uint32_t uid, bool local);
  void SetEnable(bool on);
  bool IsEnabled() const { return surface_ != nullptr && surface_->IsEnabled(); }
  std::uint32_t uid() const { return uid_; }
  bool local() const { return local_; }

  void Update() override;
  void OnDestroy() override { SetEnable(false); }

private:
  std::unique_ptr<IVideoSurface> surface_;
  std::uint32_t uid_ = 0;
  bool local_ = false;
  std::uint64_t seen_ = 0;
  int width_ = 0, height_ = 0;
};
