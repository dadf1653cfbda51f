// Pictures handed in as pixels: stretched over their rect, turned as asked, refused when the bytes do
// not match, and repainted by the retained renderer when a new frame arrives in place of the last.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/render/FrameBuffer.h"
#include "platform/render/UIRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Screen.h"
#include "support/TestWorld.h"
#include "support/UiBox.h"

using namespace platform::ui;
using platform::render::FrameBuffer;
using platform::render::UIRenderer;

namespace {

constexpr std::uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kWhite = 0xFFFFFFFF;

// A 2 x 2 picture: red, green on the top row; blue, white below.
std::vector<std::uint8_t> Quadrants() {
  return {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
}

// A 100 x 100 screen and canvas, one unit a pixel, with the picture over (0, 0, 100, 100).
class RawPicture : public ::testing::Test {
protected:
  RawPicture() : frame(100, 100) {
    Screen::SetSize(100, 100);
    auto *root = CreateUIObject("Canvas");
    root->AddComponent<Canvas>()->referenceResolution = {100, 100};
    image = UiBox(root, 0, 0, 100, 100, "Picture")->AddComponent<RawImage>();
    image->color = Color(0, 0, 0, 1);
  }
  ~RawPicture() override { Screen::SetSize(1920, 1080); }

  TestWorld world;
  FrameBuffer frame;
  UIRenderer renderer;
  RawImage *image = nullptr;
};

TEST_F(RawPicture, StretchesItsPixelsAndTurnsThemAsAsked) {
  ASSERT_TRUE(image->SetPixels(2, 2, Quadrants()));
  struct Case {
    bool mirror, upsideDown;
    std::uint32_t topLeft, topRight, bottomLeft;
  };
  for (const Case c : {Case{false, false, kRed, kGreen, kBlue}, Case{true, false, kGreen, kRed, kWhite},
                       Case{false, true, kBlue, kWhite, kRed}}) {
    image->flipHorizontal = c.mirror;
    image->flipVertical = c.upsideDown;
    renderer.Draw(world.scene(), frame);
    EXPECT_EQ(frame.PixelAt(10, 10), c.topLeft) << c.mirror << c.upsideDown;
    EXPECT_EQ(frame.PixelAt(90, 10), c.topRight) << c.mirror << c.upsideDown;
    EXPECT_EQ(frame.PixelAt(10, 90), c.bottomLeft) << c.mirror << c.upsideDown;
  }
}

TEST_F(RawPicture, RefusesBytesThatDoNotMatchAndKeepsItsPicture) {
  ASSERT_TRUE(image->SetPixels(2, 2, Quadrants()));
  const auto revision = image->revision();
  std::vector<std::uint8_t> short_(15, 0);
  EXPECT_FALSE(image->SetPixels(2, 2, short_));
  EXPECT_FALSE(image->SetPixels(0, 4, {}));
  EXPECT_FALSE(
      image->SetPixels(RawImage::kMaxSide + 1, 1, std::vector<std::uint8_t>((RawImage::kMaxSide + 1) * 4)));
  EXPECT_EQ(image->revision(), revision);
  EXPECT_EQ(image->PixelRGBA(0, 0), 0xFF0000FFu);
  EXPECT_EQ(image->PixelRGBA(1, 1), 0xFFFFFFFFu);
}

TEST_F(RawPicture, ANewFrameRepaintsAndNoPictureDrawsTheColour) {
  const std::uint32_t black = 0xFF000000;
  renderer.Render(world.scene(), frame, 0xFF808080);
  EXPECT_EQ(frame.PixelAt(50, 50), black);
  ASSERT_TRUE(image->SetPixels(2, 2, Quadrants()));
  EXPECT_FALSE(renderer.Render(world.scene(), frame, 0xFF808080).empty());
  EXPECT_EQ(frame.PixelAt(10, 10), kRed);
  // The next frame of the same size lands in the same image.
  const std::vector<std::uint8_t> grey{64, 64, 64, 255, 64, 64, 64, 255, 64, 64, 64, 255, 64, 64, 64, 255};
  ASSERT_TRUE(image->SetPixels(2, 2, grey));
  EXPECT_FALSE(renderer.Render(world.scene(), frame, 0xFF808080).empty());
  EXPECT_EQ(frame.PixelAt(10, 10), 0xFF404040u);
  EXPECT_TRUE(renderer.Render(world.scene(), frame, 0xFF808080).empty());
  image->ClearPixels();
  renderer.Render(world.scene(), frame, 0xFF808080);
  EXPECT_EQ(frame.PixelAt(50, 50), black);
}

} // namespace
