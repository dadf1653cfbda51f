/*
 * Keeps the newest picture of one user's video, so a window can poll for it rather than be called
 * by the engine. OpenSurface wraps the current session's engine surface; from then on the engine's
 * callback overwrites one stored frame and raises its number, and the window passes the last
 * number it saw to FrameAfter.
 */
#include "social/SessionVideoSurfaces.h"

#include <utility>

namespace {

class SessionSurface : public IVideoSurface {
public:
  explicit SessionSurface(std::unique_ptr<platform::services::VideoSurface> engine) : engine_(std::move(engine)) {
    engine_->OnFrame([this](const platform::services::RgbaFrame &frame) {
      // A picture whose bytes do not fill its size is dropped rather than shown torn.
      if (frame.width <= 0 || frame.height <= 0 ||
          frame.pixels.size() != std::size_t(frame.width) * std::size_t(frame.height) * 4)
        return;
      newest_.width = frame.width;
      newest_.height = frame.height;
      newest_.rgba = frame.pixels;
      ++newest_.number;
    });
  }
  // The callback holds this object's address, so it is taken off before the members go.
  ~SessionSurface() override {
    engine_->OnFrame(nullptr);
    engine_->SetEnable(false);
  }
  SessionSurface(const SessionSurface &) = delete;
  SessionSurface &operator=(const SessionSurface &) = delete;

  void SetEnable(bool on) override { engine_->SetEnable(on); }
  bool IsEnabled() const override { return engine_->Enabled(); }
  // Unfetched frames are overwritten: after 5, 6 and 7 arrive, a caller that saw 4 gets 7. The
  // pointer leads to the stored frame, which the next picture changes.
  const VideoFrame *FrameAfter(std::uint64_t seen) override {
    return newest_.number > seen ? &newest_ : nullptr;
  }

private:
  std::unique_ptr<platform::services::VideoSurface> engine_;
  VideoFrame newest_;
};

} // namespace

std::unique_ptr<IVideoSurface> SessionVideoSurfaces::OpenSurface(std::uint32_t uid, bool local) {
  IBroadcastHandler *handler = session ? session() : nullptr;
  if (handler == nullptr)
    return nullptr;
  auto engine = handler->CreateVideoSurface(local ? handler->UId() : uid);
  if (engine == nullptr)
    return nullptr;
  return std::make_unique<SessionSurface>(std::move(engine));
}
