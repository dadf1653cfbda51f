#pragma once
// The offscreen image each frame is drawn into with Cairo; a Window shows it, WritePng saves it.

#include <cairo.h>

#include <cstdint>
#include <string>

namespace platform::render {

class FrameBuffer {
public:
  // Cairo's image surfaces cannot be larger than this on either side.
  static constexpr int kMaxSide = 32767;

  // Throws std::invalid_argument when a side is not in 1..kMaxSide.
  FrameBuffer(int width, int height);
  ~FrameBuffer();
  FrameBuffer(const FrameBuffer &) = delete;
  FrameBuffer &operator=(const FrameBuffer &) = delete;

  // A context that some drawing left in Cairo's error state (which would refuse all later drawing)
  // is replaced by a fresh one.
  cairo_t *context();
  int width() const { return width_; }
  int height() const { return height_; }
  // Rows of premultiplied native-endian ARGB32 pixels, stride() bytes apart; pending drawing is
  // flushed first.
  const unsigned char *data() const;
  int stride() const;

  // Sets every pixel to the straight (not premultiplied) colour 0xAARRGGBB, ignoring any clip.
  void Clear(uint32_t argb);

  // Writes a temporary file beside `path` and renames it over, so readers never see half a PNG. A
  // `path` that exists and is not a regular file (a symbolic link, a FIFO, a device) is refused.
  bool WritePng(const std::string &path, std::string *error = nullptr) const;

  // The stored premultiplied 0xAARRGGBB; throws std::out_of_range outside the buffer.
  uint32_t PixelAt(int x, int y) const;

private:
  int width_;
  int height_;
  cairo_surface_t *surface_;
  cairo_t *cr_;
};

} // namespace platform::render
