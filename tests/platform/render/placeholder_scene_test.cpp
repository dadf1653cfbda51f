#include "platform/render/PlaceholderScene.h"

#include <gtest/gtest.h>

using namespace platform::render;

TEST(PlaceholderScene, FeltWithALighterRailInsideTheEdge) {
  for (auto [w, h] : {std::pair{320, 200}, {1280, 720}, {200, 900}}) {
    FrameBuffer fb(w, h);
    fb.Clear(0xFFFF00FF);
    // State a caller left behind must not move or cut the border.
    cairo_scale(fb.context(), 3, 3);
    cairo_rectangle(fb.context(), 0, 0, 4, 4);
    cairo_clip(fb.context());
    DrawPlaceholderScene(fb);
    EXPECT_EQ(fb.PixelAt(w / 2, h / 2), kFeltColor) << w << "x" << h;
    EXPECT_EQ(fb.PixelAt(0, 0), kFeltColor) << w << "x" << h;
    EXPECT_EQ(fb.PixelAt(w - 1, h - 1), kFeltColor) << w << "x" << h;

    // Walking in from the left edge at mid-height: felt, then rail, then felt again.
    int first = -1;
    int last = -1;
    for (int x = 0; x < w / 2; ++x) {
      if (fb.PixelAt(x, h / 2) == kRailColor) {
        if (first < 0)
          first = x;
        last = x;
      } else {
        EXPECT_EQ(fb.PixelAt(x, h / 2), kFeltColor) << "x " << x << " in " << w << "x" << h;
      }
    }
    EXPECT_GT(first, 0) << w << "x" << h;
    EXPECT_LT(last - first, 8) << "rail should be thin in " << w << "x" << h;
    // The same rail on the right and bottom edges.
    EXPECT_EQ(fb.PixelAt(w - 1 - first, h / 2), kRailColor) << w << "x" << h;
    EXPECT_EQ(fb.PixelAt(w / 2, h - 1 - first), kRailColor) << w << "x" << h;
  }
}

TEST(PlaceholderScene, RailIsLighterThanFelt) {
  for (int shift : {0, 8, 16}) {
    EXPECT_GT((kRailColor >> shift) & 0xFF, (kFeltColor >> shift) & 0xFF) << shift;
  }
}

TEST(PlaceholderScene, TinyFramesAreJustFelt) {
  for (auto [w, h] : {std::pair{1, 1}, {3, 3}, {1, 500}}) {
    FrameBuffer fb(w, h);
    DrawPlaceholderScene(fb);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x)
        ASSERT_EQ(fb.PixelAt(x, y), kFeltColor) << w << "x" << h;
    }
  }
}
