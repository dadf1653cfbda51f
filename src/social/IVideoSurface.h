#pragma once
// The picture of one video user as a window shows it: the video service hands frames of the own camera
// or of a remote user as RGBA pixels, and a window takes the newest one each frame.

#include <cstdint>
#include <memory>
#include <vector>

// One frame: straight RGBA bytes, rows top first; `number` goes up with every new frame.
struct VideoFrame {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
  std::uint64_t number = 0;
};

class IVideoSurface {
public:
  virtual ~IVideoSurface() = default;
  // Off stops the frames (the window is collapsed or gone).
  virtual void SetEnable(bool on) = 0;
  virtual bool IsEnabled() const = 0;
  // The newest frame when it is newer than frame `seen`, else none.
  virtual const VideoFrame *FrameAfter(std::uint64_t seen) = 0;
};

// Where windows get their surfaces: the own camera (`local`) or the remote user of `uid`.
class IVideoSurfaceSource {
public:
  virtual ~IVideoSurfaceSource() = default;
  virtual std::unique_ptr<IVideoSurface> OpenSurface(std::uint32_t uid, bool local) = 0;
};
