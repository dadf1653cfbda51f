#include <gtest/gtest.h>

#include <cstdint>

#include "platform/render/FrameBuffer.h"
#include "platform/render/PlaceholderScene.h"
#include "platform/render/UIRenderer.h"
#include "ui/ModalTestWorld.h"

namespace {

int Red(std::uint32_t px) { return (px >> 16) & 0xFF; }
int Green(std::uint32_t px) { return (px >> 8) & 0xFF; }
int Blue(std::uint32_t px) { return px & 0xFF; }

// Pixels in a frame rectangle (y down) bright enough to be text on the dark panel or the button.
int BrightPixels(const platform::render::FrameBuffer &frame, int x0, int y0, int x1, int y1, bool redOnly) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const auto px = frame.PixelAt(x, y);
      n += redOnly ? Red(px) > 200 && Blue(px) < 120 : Red(px) > 200 && Green(px) > 200 && Blue(px) > 200;
    }
  return n;
}

} // namespace

// The canvas is the screen (1920 x 1080), so canvas units are pixels; the panel is 1000 x 560 in
// the middle, its title, message and confirm button laid out by the dialog layer.
TEST(DialogSnapshot, AnOpenWarningReadsAsADialog) {
  ModalTestWorld w;
  w.holder()->SentWarningMessage(
      "Notice!",
      "You have been logged out of Velmora on this device because your account was "
      "used to log into another device!",
      false, true);
  ASSERT_TRUE(w.RunUntilShown(w.holder()->modal_Warning4));
  w.world().RunFor(0.5);

  platform::render::FrameBuffer frame(1920, 1080);
  frame.Clear(platform::render::kFeltColor | 0xFF000000u);
  platform::render::UIRenderer().Draw(w.world().scene(), frame);
  ASSERT_TRUE(frame.WritePng("dialog_snapshot.png"));

  // The background dims the felt; the panel is dark and opaque in the middle.
  const auto outside = frame.PixelAt(100, 100);
  EXPECT_LT(Green(outside), Green(platform::render::kFeltColor | 0xFF000000u));
  const auto panel = frame.PixelAt(960, 660);
  EXPECT_LT(Red(panel) + Green(panel) + Blue(panel), 150);
  // Title (orange-red), message and confirm caption (white) have text pixels in their rects.
  EXPECT_GT(BrightPixels(frame, 500, 290, 1360, 380, true), 200);
  EXPECT_GT(BrightPixels(frame, 520, 410, 1400, 660, false), 1000);
  EXPECT_GT(BrightPixels(frame, 780, 690, 1140, 780, false), 100);
  // Nothing is drawn right of the panel but the dimmed background.
  EXPECT_EQ(BrightPixels(frame, 1500, 300, 1900, 800, false), 0);
}
