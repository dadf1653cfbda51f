#pragma once
// A line chart: category labels along the bottom, one series of points, a vertical axis with a set
// minimum and maximum. It is an image whose sprite is the chart itself, registered again on every
// redraw, so what was drawn never changes behind the renderer's back. Changes show after Redraw().

#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Image.h"

namespace platform::ui {

struct LineChartPoint {
  float value = 0.0f;
  bool shown = true;
};

// What one redraw shows; drawn by DrawLineChart.
struct LineChartModel {
  std::vector<std::string> labels;
  std::vector<LineChartPoint> points;
  float axisMin = 0.0f;
  float axisMax = 100.0f;
  bool dataOn = true;
  Color lineColor{0.25f, 0.75f, 1.0f, 1.0f};
  Color gridColor{1.0f, 1.0f, 1.0f, 0.18f};
  Color zeroColor{1.0f, 1.0f, 1.0f, 0.7f};
  Color textColor{0.85f, 0.85f, 0.85f, 1.0f};
  double fontSize = 13.0;
};

class LineChart : public Image {
public:
  LineChart();
  ~LineChart() override;

  void ClearLabels() { model_.labels.clear(); }
  void AddLabel(std::string label) { model_.labels.push_back(std::move(label)); }
  void ClearPoints() { model_.points.clear(); }
  void AddPoint(float value, bool shown = true) { model_.points.push_back({value, shown}); }
  void SetAxis(float minimum, float maximum) {
    model_.axisMin = minimum;
    model_.axisMax = maximum;
  }
  // Off draws the grid and axis only.
  void SetDataOn(bool on) { model_.dataOn = on; }
  void Redraw();

  const LineChartModel &model() const { return model_; }
  LineChartModel &style() { return model_; }
  // The number of redraws so far.
  int redraws() const { return redraws_; }

private:
  LineChartModel model_;
  int redraws_ = 0;
};

// A round grid step (1, 2 or 5 times a power of ten) giving at most `maxLines` steps over the range.
double RoundGridStep(double range, int maxLines);
// Every how many labels one is drawn so that labels `labelWidth` wide at `spacing` never touch.
int LabelStride(double spacing, double labelWidth);
// Draws the chart into the box (x, y, w, h), y-down. Where there are more points than pixel columns
// the line is drawn as each column's lowest to highest point, so no peak is lost.
void DrawLineChart(cairo_t *cr, const LineChartModel &model, double x, double y, double w, double h);

} // namespace platform::ui
