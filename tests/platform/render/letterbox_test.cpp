/*
 * Checks the arithmetic that fits a frame into a window at one scale, and the inverse that turns
 * window points into frame points. Two tables feed good and bad sizes to Fit, and a third runs
 * points through ToFrame on one fitted box.
 */
#include "platform/render/Letterbox.h"

#include <gtest/gtest.h>

using platform::render::Letterbox;

TEST(Letterbox, FitsWithoutStretchingAndCentres) {
  struct Case {
    const char *what;
    int frame_w, frame_h, window_w, window_h;
    int x, y, w, h;
  };
  // 1280x720 in 640x480 takes the smaller of 640/1280 = 0.5 and 480/720 = 0.67, giving 640x360
  // with (480 - 360) / 2 = 60 rows above. 2x1 in 3x3 scales to 3x1.5, rounded to 3x2; half of the
  // one spare row is 0 in whole pixels.
  const Case cases[] = {
      {"same size", 320, 200, 320, 200, 0, 0, 320, 200},
      {"twice the size", 320, 200, 640, 400, 0, 0, 640, 400},
      {"wider window gets side bars", 320, 200, 640, 200, 160, 0, 320, 200},
      {"taller window gets top and bottom bars", 320, 200, 320, 400, 0, 100, 320, 200},
      {"shrunk below the frame", 1280, 720, 640, 480, 0, 60, 640, 360},
      {"odd leftover goes below and right", 2, 1, 3, 3, 0, 0, 3, 2},
      {"thin frame in a tiny window keeps a pixel", 1000, 10, 1, 1, 0, 0, 1, 1},
  };
  for (const auto &c : cases) {
    const Letterbox box = Letterbox::Fit(c.frame_w, c.frame_h, c.window_w, c.window_h);
    EXPECT_FALSE(box.empty()) << c.what;
    EXPECT_EQ(box.x, c.x) << c.what;
    EXPECT_EQ(box.y, c.y) << c.what;
    EXPECT_EQ(box.w, c.w) << c.what;
    EXPECT_EQ(box.h, c.h) << c.what;
  }
}

TEST(Letterbox, NonPositiveSizesGiveAnEmptyBoxThatMapsToOrigin) {
  const int sizes[][4] = {{0, 200, 320, 200}, {320, 0, 320, 200}, {320, 200, 0, 200}, {320, 200, 320, -5}};
  for (const auto &s : sizes) {
    const Letterbox box = Letterbox::Fit(s[0], s[1], s[2], s[3]);
    EXPECT_TRUE(box.empty());
    // An empty box has no scale to divide by, yet the answer must be plain zeros.
    auto [x, y] = box.ToFrame(10, 10);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 0.0f);
  }
}

TEST(Letterbox, MapsWindowPointsBackIntoTheFrame) {
  // 320x200 frame shown at 2x in an 800x400 window: 80-pixel bars each side.
  const Letterbox box = Letterbox::Fit(320, 200, 800, 400);
  struct Case {
    float wx, wy, fx, fy;
  };
  // Nothing is clamped: window x 0 gives (0 - 80) / 2 = -40.
  const Case cases[] = {
      {80, 0, 0, 0},        // frame's top left corner
      {720, 400, 320, 200}, // bottom right corner
      {400, 200, 160, 100}, // centre
      {0, 100, -40, 50},    // on the left bar: outside the frame, still proportional
      {800, 100, 360, 50},  // on the right bar
  };
  for (const auto &c : cases) {
    auto [fx, fy] = box.ToFrame(c.wx, c.wy);
    EXPECT_FLOAT_EQ(fx, c.fx) << c.wx << "," << c.wy;
    EXPECT_FLOAT_EQ(fy, c.fy) << c.wx << "," << c.wy;
  }
}
