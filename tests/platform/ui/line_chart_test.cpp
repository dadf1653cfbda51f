/*
 * Checks the chart's step and label arithmetic directly, then draws charts into an in-memory image
 * and judges them by pixel values. Picture owns the image, clears it on each Draw and can be read
 * as a single pixel or as the bright bands down a column. Tests draw first and read afterwards.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <vector>

#include "platform/ui/LineChart.h"

namespace {

using platform::ui::DrawLineChart;
using platform::ui::LineChartModel;

TEST(LineChartSteps, GridStepsAreRoundAndLabelsNeverTouch) {
  // For usable ranges the step is 1, 2 or 5 times a power of ten, at or above range / lines: 700 /
  // 5 = 140 becomes 200. A zero or NaN range gives 0.
  struct Case {
    double range;
    int lines;
    double step;
  } cases[] = {{500, 5, 100}, {700, 5, 200}, {1, 4, 0.5}, {30000, 8, 5000}, {0, 5, 0}, {NAN, 5, 0}};
  for (const Case &c : cases)
    EXPECT_DOUBLE_EQ(platform::ui::RoundGridStep(c.range, c.lines), c.step) << c.range << " / " << c.lines;
  EXPECT_EQ(platform::ui::LabelStride(100, 40), 1);
  EXPECT_EQ(platform::ui::LabelStride(10, 40), 5);
  // 10,000 labels over 900 pixels: about one in a hundred is drawn.
  const int stride = platform::ui::LabelStride(900.0 / 9999, 70);
  // The 78 is the label width of 70 plus a gap of 8.
  EXPECT_GE(stride * 900.0 / 9999, 78);
}

struct Picture {
  static constexpr int kW = 600, kH = 300;
  cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kW, kH);
  ~Picture() { cairo_surface_destroy(surface); }
  void Draw(const LineChartModel &m) {
    cairo_t *cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    DrawLineChart(cr, m, 0, 0, kW, kH);
    cairo_destroy(cr);
    // Pending drawing must reach the memory before At reads it directly.
    cairo_surface_flush(surface);
  }
  // 0..255 per channel at (x, y).
  std::array<int, 3> At(int x, int y) const {
    // Stride counts bytes, so the row offset is added to the byte pointer before the cast to
    // 32-bit pixels.
    const auto *row = reinterpret_cast<const std::uint32_t *>(cairo_image_surface_get_data(surface) +
                                                               y * cairo_image_surface_get_stride(surface));
    const std::uint32_t p = row[x];
    return {static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255), static_cast<int>(p & 255)};
  }
  // Rows of the column lit above the background, bands of touching rows merged to their brightest.
  std::vector<std::pair<int, int>> Bands(int x) const {
    std::vector<std::pair<int, int>> bands; // row, brightness
    for (int y = 0; y < kH; ++y) {
      const int v = At(x, y)[0];
      if (v < 10)
        continue;
      // The stored row is the brightest so far, not the last one lit, so a lit row joins the band
      // only within two rows of that peak.
      if (!bands.empty() && bands.back().first >= y - 2) {
        if (v > bands.back().second)
          bands.back() = {y, v};
      } else {
        bands.push_back({y, v});
      }
    }
    return bands;
  }
};

TEST(LineChartDrawing, GridLinesAtRoundStepsWithAStrongerZeroLine) {
  LineChartModel m;
  m.axisMin = -200;
  m.axisMax = 300;
  m.dataOn = false;
  Picture p;
  p.Draw(m);
  const auto bands = p.Bands(Picture::kW - 20);
  ASSERT_EQ(bands.size(), 6u) << "-200 to 300 in steps of 100";
  // Drawn top to bottom: 300, 200, 100, 0, -100, -200.
  for (std::size_t i = 0; i < bands.size(); ++i)
    if (i != 3)
      EXPECT_GT(bands[3].second, bands[i].second) << "band " << i;
}

TEST(LineChartDrawing, ThousandsOfPointsKeepTheirPeaksAndDataOffDrawsNoLine) {
  LineChartModel m;
  m.axisMin = -100;
  m.axisMax = 400;
  m.lineColor = {0, 0, 1, 1};
  for (int i = 0; i < 10000; ++i)
    m.points.push_back({i == 5003 ? 380.0f : 0.0f, true});
  Picture p;
  p.Draw(m);
  const auto blueAbove = [&p](int rows) {
    for (int y = 0; y < rows; ++y)
      for (int x = 0; x < Picture::kW; ++x)
        if (p.At(x, y)[2] > 150 && p.At(x, y)[0] < 100)
          return true;
    return false;
  };
  // 380 lies 96% of the way up the axis and 0 only 20%, so blue in the top 60 of 300 rows can come
  // only from the peak.
  EXPECT_TRUE(blueAbove(60)) << "the single high point among 10,000 is drawn";

  m.dataOn = false;
  p.Draw(m);
  EXPECT_FALSE(blueAbove(Picture::kH));
}

TEST(LineChartDrawing, NonFiniteValuesAndAxesDrawWithoutFailing) {
  LineChartModel m;
  m.axisMin = NAN;
  m.axisMax = INFINITY;
  m.points = {{NAN, true}, {INFINITY, true}, {5, false}};
  m.labels = {"a", "b", "c"};
  Picture p;
  p.Draw(m);
  EXPECT_EQ(cairo_surface_status(p.surface), CAIRO_STATUS_SUCCESS);
}

} // namespace
