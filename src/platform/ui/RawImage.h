#pragma once
// A picture handed in as pixels (a video frame, say) rather than drawn from a named sprite: straight
// RGBA rows, top row first, stretched over the rect. Without pixels it draws a plain rectangle of its
// colour, as an image without a sprite does.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/ui/Image.h"

namespace platform::ui {

class RawImage : public Image {
public:
  // The largest picture taken, per side: a frame from outside never makes a huge allocation.
  static constexpr int kMaxSide = 4096;

  // Takes a width x height picture of straight RGBA bytes; refuses (keeping the picture it has) a size
  // that is not positive, too large or does not match the bytes.
  bool SetPixels(int width, int height, std::span<const std::uint8_t> rgba);
  void ClearPixels();
  bool HasPixels() const { return width_ > 0; }
  int pixelWidth() const { return width_; }
  int pixelHeight() const { return height_; }
  // The pixel at (x, y) as straight 0xRRGGBBAA, 0 outside.
  std::uint32_t PixelRGBA(int x, int y) const;

  // Shown mirrored left to right (the own camera) or upside down.
  bool flipHorizontal = false;
  bool flipVertical = false;

  // Cairo's premultiplied ARGB32 in native byte order, `pixelWidth()` words a row: what the renderer paints.
  const std::vector<std::uint32_t> &premultiplied() const { return argb_; }
  // Goes up with every change of the picture, so a renderer can tell a new frame from the last one.
  std::uint64_t revision() const { return revision_; }

private:
  std::vector<std::uint32_t> argb_;
  int width_ = 0;
  int height_ = 0;
  std::uint64_t revision_ = 0;
};

} // namespace platform::ui
