/*
 * Checks a pixel buffer that Cairo draws into: it is cleared, drawn on through its context, read
 * back pixel by pixel or as raw memory, and saved as a PNG. Pixels are 32-bit values with alpha in
 * the top byte and colours already multiplied by it. The tests that save files work in a folder of
 * their own and list it afterwards, so a temporary file left by a write shows up.
 */
#include "platform/render/FrameBuffer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using platform::render::FrameBuffer;

namespace {

// A fresh folder per test, removed afterwards, so leftover temporaries can be seen.
class TempDir {
public:
  TempDir() {
    // The folder is named after the running test, so an object of this class can be made only
    // inside one; elsewhere there is no current test to ask.
    path_ = fs::temp_directory_path() /
            ("velmora_fb_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // The name is the same on every run, so remains of a run that was cut short have to go first.
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~TempDir() { fs::remove_all(path_); }
  const fs::path &path() const { return path_; }
  // The order of a directory listing is unspecified, so comparing the result directly works only
  // while at most one entry is expected.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(path_))
      names.push_back(entry.path().filename().string());
    return names;
  }

private:
  fs::path path_;
};

// Cairo may still hold back drawing, so the surface is flushed before its memory is read. The row
// is found in bytes through the stride, which may be larger than width times 4.
uint32_t PixelOf(cairo_surface_t *surface, int x, int y) {
  cairo_surface_flush(surface);
  const unsigned char *row =
      cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
  return reinterpret_cast<const uint32_t *>(row)[x];
}

} // namespace

TEST(FrameBuffer, RejectsSizesCairoCannotHold) {
  const std::pair<int, int> bad[] = {{0, 10}, {10, 0}, {-1, 5}, {5, -1}, {FrameBuffer::kMaxSide + 1, 1}};
  for (auto [w, h] : bad) {
    EXPECT_THROW(FrameBuffer(w, h), std::invalid_argument) << w << "x" << h;
  }
  FrameBuffer smallest(1, 1);
  EXPECT_EQ(smallest.width(), 1);
  EXPECT_EQ(smallest.height(), 1);
}

TEST(FrameBuffer, ClearStoresPremultipliedColour) {
  struct Case {
    uint32_t argb;
    uint32_t stored;
  };
  // For the last case alpha is 0x80, or 128 of 255, so red 255 becomes 255 * 128 / 255 = 128,
  // which is 0x80.
  const Case cases[] = {
      {0xFF0B5D3B, 0xFF0B5D3B}, // opaque colours are stored as given
      {0x00FFFFFF, 0x00000000}, // fully transparent loses its colour
      {0x80FF0000, 0x80800000}, // half alpha is premultiplied
  };
  FrameBuffer fb(7, 5);
  for (const auto &c : cases) {
    fb.Clear(c.argb);
    // The four corners and the middle of the 7 x 5 buffer, so a clear that stops short at any edge
    // is noticed.
    for (auto [x, y] : {std::pair{0, 0}, {6, 0}, {0, 4}, {6, 4}, {3, 2}}) {
      EXPECT_EQ(fb.PixelAt(x, y), c.stored) << std::hex << c.argb << " at " << x << "," << y;
    }
  }
}

TEST(FrameBuffer, ClearCoversTheWholeBufferAndLeavesDrawingStateAlone) {
  FrameBuffer fb(10, 10);
  cairo_t *cr = fb.context();
  cairo_rectangle(cr, 0, 0, 2, 2);
  // From here on the caller may draw only in the 2 x 2 corner. Clear() has to ignore this clip and
  // still leave it in force.
  cairo_clip(cr);
  fb.Clear(0xFF0000FF);
  EXPECT_EQ(fb.PixelAt(9, 9), 0xFF0000FFu) << "clip limited the clear";

  // Half-transparent red over the blue must still blend, inside the caller's clip.
  cairo_set_source_rgba(cr, 1, 0, 0, 0.5);
  cairo_paint(cr);
  const uint32_t blended = fb.PixelAt(0, 0);
  // Alpha stays full only if the paint blends. Had Clear() left a replacing operator behind, the
  // pixel would be half transparent.
  EXPECT_EQ(blended >> 24, 0xFFu);
  // Half red over blue gives about 0x80 in both channels; the lower limit leaves room for
  // rounding.
  EXPECT_GT((blended >> 16) & 0xFF, 0x70u);
  EXPECT_GT(blended & 0xFF, 0x70u);
  EXPECT_EQ(fb.PixelAt(5, 5), 0xFF0000FFu) << "caller's clip was dropped";
}

TEST(FrameBuffer, PixelAtOutsideTheBufferThrows) {
  FrameBuffer fb(4, 3);
  // Valid positions run from 0 to 3 across and 0 to 2 down, so each pair is just one step outside.
  for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {4, 0}, {0, 3}}) {
    EXPECT_THROW(fb.PixelAt(x, y), std::out_of_range) << x << "," << y;
  }
}

TEST(FrameBuffer, DataAndStrideExposeTheDrawnPixels) {
  FrameBuffer fb(5, 4);
  fb.Clear(0xFF000000);
  cairo_t *cr = fb.context();
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_rectangle(cr, 2, 3, 1, 1);
  cairo_fill(cr);
  ASSERT_GE(fb.stride(), 5 * 4);
  // data() counts in bytes, so the row offset is applied before the cast to whole pixels.
  const auto *row = reinterpret_cast<const uint32_t *>(fb.data() + 3 * fb.stride());
  EXPECT_EQ(row[2], 0xFFFFFFFFu);
  EXPECT_EQ(row[1], 0xFF000000u);
}

TEST(FrameBuffer, WritePngRoundTripsAndReplacesAnOldFile) {
  TempDir dir;
  const std::string file = (dir.path() / "frame.png").string();
  fs::create_directories(dir.path());
  {
    // The old picture differs in size and colour, so the checks below cannot pass on a file that
    // was not replaced.
    FrameBuffer old(2, 2);
    old.Clear(0xFFFFFFFF);
    ASSERT_TRUE(old.WritePng(file));
  }

  FrameBuffer fb(16, 9);
  fb.Clear(0xFF0B5D3B);
  cairo_t *cr = fb.context();
  cairo_set_source_rgb(cr, 1, 0, 0);
  // Fills the right half, columns 8 to 15, so the two pixels read back lie on different sides of
  // the edge.
  cairo_rectangle(cr, 8, 0, 8, 9);
  cairo_fill(cr);
  std::string error;
  ASSERT_TRUE(fb.WritePng(file, &error)) << error;

  cairo_surface_t *read = cairo_image_surface_create_from_png(file.c_str());
  // On failure Cairo returns a surface in an error state, not a null pointer, so the status has to
  // be asked first.
  ASSERT_EQ(cairo_surface_status(read), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(read), 16);
  EXPECT_EQ(cairo_image_surface_get_height(read), 9);
  EXPECT_EQ(PixelOf(read, 0, 0), 0xFF0B5D3Bu);
  EXPECT_EQ(PixelOf(read, 15, 8), 0xFFFF0000u);
  cairo_surface_destroy(read);
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"frame.png"}) << "temporary file left behind";
}

TEST(FrameBuffer, WritePngFailsWithAMessageAndLeavesNothingBehind) {
  TempDir dir;
  // A folder stands where the file should go, so a write to that path has to fail.
  fs::create_directories(dir.path() / "taken.png");
  struct Case {
    const char *what;
    std::string path;
  };
  const Case cases[] = {
      {"missing folder", (dir.path() / "missing" / "frame.png").string()},
      {"path is a folder", (dir.path() / "taken.png").string()},
      {"empty path", ""},
  };
  FrameBuffer fb(3, 3);
  for (const auto &c : cases) {
    std::string error;
    EXPECT_FALSE(fb.WritePng(c.path, &error)) << c.what;
    EXPECT_NE(error.find("cannot write PNG"), std::string::npos) << c.what << ": " << error;
    EXPECT_NE(error.find(c.path), std::string::npos) << c.what << ": " << error;
    // The error string is optional, and leaving it out must not change the result.
    EXPECT_FALSE(fb.WritePng(c.path)) << c.what << " without an error string";
  }
  // Only the folder made above is left, so none of the failed writes kept a temporary file or
  // created the missing folder.
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"taken.png"});
}

TEST(FrameBuffer, ASpoiledContextIsReplacedSoLaterFramesStillDraw) {
  FrameBuffer frame(4, 4);
  // A bad transform puts a Cairo context in an error state that refuses every later call.
  cairo_translate(frame.context(), std::numeric_limits<double>::quiet_NaN(), 0);
  frame.Clear(0xFFFF0000);
  EXPECT_EQ(frame.PixelAt(1, 1), 0xFFFF0000u);
  // The context is fetched again instead of being kept from before, because Clear() may have put a
  // new one in its place.
  EXPECT_EQ(cairo_status(frame.context()), CAIRO_STATUS_SUCCESS);
}
