/*
 * Keeps a picture as premultiplied words, converted once when it is set, and turns single pixels
 * back to straight colour on request. A refused picture leaves the size, the words and the
 * revision as they were.
 */
#include "platform/ui/RawImage.h"

namespace platform::ui {

bool RawImage::SetPixels(int width, int height, std::span<const std::uint8_t> rgba) {
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
      rgba.size() != std::size_t(width) * std::size_t(height) * 4)
    return false;
  argb_.resize(std::size_t(width) * std::size_t(height));
  for (std::size_t i = 0; i < argb_.size(); ++i) {
    const std::uint32_t r = rgba[4 * i], g = rgba[4 * i + 1], b = rgba[4 * i + 2], a = rgba[4 * i + 3];
    // Adding 127 rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100.
    auto pre = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    argb_[i] = (a << 24) | (pre(r) << 16) | (pre(g) << 8) | pre(b);
  }
  width_ = width;
  height_ = height;
  ++revision_;
  return true;
}

void RawImage::ClearPixels() {
  if (!HasPixels())
    return;
  argb_.clear();
  width_ = height_ = 0;
  ++revision_;
}

std::uint32_t RawImage::PixelRGBA(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_)
    return 0;
  const std::uint32_t p = argb_[std::size_t(y) * std::size_t(width_) + std::size_t(x)];
  const std::uint32_t a = p >> 24;
  // Rounding loses detail: that 100 at alpha 128 comes back as 199. Alpha 0 would divide by zero.
  auto straight = [a](std::uint32_t c) { return a == 0 ? 0u : (c * 255 + a / 2) / a; };
  return (straight((p >> 16) & 0xFF) << 24) | (straight((p >> 8) & 0xFF) << 16) | (straight(p & 0xFF) << 8) |
         a;
}

} // namespace platform::ui
