#include "platform/render/BuiltinSprites.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "platform/render/TextLayout.h"

namespace platform::render {

namespace {

using ui::Color;

constexpr double kPi = 3.14159265358979323846;

void Source(cairo_t *cr, Color c, Color tint) {
  cairo_set_source_rgba(cr, c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a);
}

void RoundedRect(cairo_t *cr, double x, double y, double w, double h, double r) {
  r = std::min({r, w / 2, h / 2});
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void Ellipse(cairo_t *cr, double cx, double cy, double rx, double ry) {
  if (rx <= 0 || ry <= 0)
    return;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
}

// A short bold label centred on (cx, cy), at most `max_w` wide.
void Label(cairo_t *cr, const std::string &text, double cx, double cy, double size, double max_w, Color c,
           Color tint) {
  if (size < 1)
    return;
  PangoLayout *layout = pango_layout_new(TextLayout::SharedContext());
  PangoFontDescription *font = pango_font_description_from_string("DejaVu Sans Bold");
  pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
  pango_layout_set_text(layout, text.c_str(), -1);
  PangoRectangle ink;
  pango_layout_get_extents(layout, &ink, nullptr);
  double w = double(ink.width) / PANGO_SCALE, h = double(ink.height) / PANGO_SCALE;
  const double shrink = w > max_w && w > 0 ? max_w / w : 1.0;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, shrink, shrink);
  cairo_move_to(cr, -double(ink.x) / PANGO_SCALE - w / 2, -double(ink.y) / PANGO_SCALE - h / 2);
  Source(cr, c, tint);
  pango_cairo_show_layout(cr, layout);
  cairo_restore(cr);
  g_object_unref(layout);
}

void Chip(cairo_t *cr, double x, double y, double w, double h, Color tint, Color body, Color stripe,
          Color ink, const std::string &value) {
  const double cx = x + w / 2, cy = y + h / 2, rx = w / 2, ry = h / 2;
  Ellipse(cr, cx, cy, rx, ry);
  Source(cr, body, tint);
  cairo_fill(cr);
  // Six edge stripes around the rim.
  for (int i = 0; i < 6; ++i) {
    const double a0 = i * kPi / 3 - kPi / 18, a1 = i * kPi / 3 + kPi / 18;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, a0, a1);
    cairo_arc_negative(cr, 0, 0, 0.78, a1, a0);
    cairo_close_path(cr);
    cairo_restore(cr);
    Source(cr, stripe, tint);
    cairo_fill(cr);
  }
  // The inner disc with the value.
  Ellipse(cr, cx, cy, rx * 0.66, ry * 0.66);
  Source(cr, stripe, tint);
  cairo_fill(cr);
  Ellipse(cr, cx, cy, rx * 0.6, ry * 0.6);
  Source(cr, body, tint);
  cairo_fill(cr);
  Label(cr, value, cx, cy, std::min(w, h) * 0.3, w * 0.56, ink, tint);
}

void Puck(cairo_t *cr, double x, double y, double w, double h, Color tint, bool on) {
  const Color face = on ? Color::white() : Color::black();
  const Color ink = on ? Color::black() : Color::white();
  Ellipse(cr, x + w / 2, y + h / 2, w / 2, h / 2);
  Source(cr, ink, tint);
  cairo_fill(cr);
  Ellipse(cr, x + w / 2, y + h / 2, w * 0.46, h * 0.46);
  Source(cr, face, tint);
  cairo_fill(cr);
  Label(cr, on ? "ON" : "OFF", x + w / 2, y + h / 2, std::min(w, h) * 0.32, w * 0.8, ink, tint);
}

// Casino dice and the dice's result strip (the round-result presentation).

// The pips of each face on a 3 x 3 grid: 0 low, 1 middle, 2 high.
const std::array<std::vector<std::pair<int, int>>, 6> kPips{{
    {{1, 1}},
    {{0, 0}, {2, 2}},
    {{0, 0}, {1, 1}, {2, 2}},
    {{0, 0}, {0, 2}, {2, 0}, {2, 2}},
    {{0, 0}, {0, 2}, {1, 1}, {2, 0}, {2, 2}},
    {{0, 0}, {0, 2}, {2, 0}, {2, 1}, {2, 2}, {0, 1}},
}};

void AddStop(cairo_pattern_t *pattern, double at, Color c, Color tint) {
  cairo_pattern_add_color_stop_rgba(pattern, at, c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a);
}

// A die as a casino's: rounded corners, a soft shadow below right, a body lit from the top left (red
// dice deep and slightly see-through, white ones opaque), a glossy edge and sunk-in pips.
void CasinoDie(cairo_t *cr, double x, double y, double w, double h, Color tint, bool red, int n) {
  const double bx = x + w * 0.04, by = y + h * 0.03, bw = w * 0.9, bh = h * 0.9;
  const double radius = std::min(bw, bh) * 0.17;
  for (int layer = 0; layer < 3; ++layer) {
    const double grow = (2 - layer) * std::min(w, h) * 0.012;
    RoundedRect(cr, bx + w * 0.05 - grow, by + h * 0.06 - grow, bw + 2 * grow, bh + 2 * grow, radius + grow);
    Source(cr, Color(0, 0, 0, 0.14f), tint);
    cairo_fill(cr);
  }
  const Color light = red ? Color(0.97f, 0.25f, 0.24f, 0.93f) : Color(1, 1, 1, 1);
  const Color deep = red ? Color(0.58f, 0.02f, 0.05f, 0.95f) : Color(0.84f, 0.84f, 0.82f, 1);
  cairo_pattern_t *body = cairo_pattern_create_linear(bx, by, bx + bw, by + bh);
  AddStop(body, 0, light, tint);
  AddStop(body, 1, deep, tint);
  RoundedRect(cr, bx, by, bw, bh, radius);
  cairo_set_source(cr, body);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(body);
  cairo_set_line_width(cr, std::max(0.8, std::min(bw, bh) * 0.03));
  Source(cr, red ? Color(0.40f, 0.0f, 0.03f, 1) : Color(0.55f, 0.55f, 0.53f, 1), tint);
  cairo_stroke(cr);
  // The glossy rim along the top and left edges.
  RoundedRect(cr, bx + bw * 0.05, by + bh * 0.05, bw * 0.9, bh * 0.9, radius * 0.8);
  cairo_set_line_width(cr, std::max(0.5, std::min(bw, bh) * 0.025));
  Source(cr, Color(1, 1, 1, red ? 0.28f : 0.6f), tint);
  cairo_stroke(cr);
  Ellipse(cr, bx + bw * 0.32, by + bh * 0.2, bw * 0.22, bh * 0.08);
  Source(cr, Color(1, 1, 1, red ? 0.22f : 0.35f), tint);
  cairo_fill(cr);
  const Color pip = red ? Color(0.99f, 0.99f, 0.97f, 1) : Color(0.08f, 0.08f, 0.1f, 1);
  const Color pipShade = red ? Color(0.70f, 0.70f, 0.72f, 1) : Color(0, 0, 0, 1);
  const double r = std::min(bw, bh) * 0.09;
  for (auto [col, row] : kPips[static_cast<std::size_t>(std::clamp(n, 1, 6) - 1)]) {
    const double px = bx + bw * (0.25 + 0.25 * col), py = by + bh * (0.25 + 0.25 * row);
    Ellipse(cr, px, py, r, r);
    Source(cr, pipShade, tint);
    cairo_fill(cr);
    Ellipse(cr, px + r * 0.12, py + r * 0.14, r * 0.86, r * 0.86);
    Source(cr, pip, tint);
    cairo_fill(cr);
  }
}

// The strip the dice land on: a dark, nearly opaque band with a rim in the tint, so a net written in
// the same colour reads on it.
void ResultStrip(cairo_t *cr, double x, double y, double w, double h, Color tint) {
  const double line = std::max(1.5, std::min(w, h) * 0.035);
  const double radius = std::min(w, h) * 0.22;
  RoundedRect(cr, x + line / 2, y + line / 2 + h * 0.02, w - line, h - line, radius);
  Source(cr, Color(0, 0, 0, 0.35f), Color::white());
  cairo_fill(cr);
  RoundedRect(cr, x + line / 2, y + line / 2, w - line, h - line * 1.5, radius);
  cairo_set_source_rgba(cr, 0.05 + 0.1 * tint.r, 0.06 + 0.1 * tint.g, 0.07 + 0.1 * tint.b, 0.88 * tint.a);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, line);
  Source(cr, Color::white(), tint);
  cairo_stroke(cr);
}

void RegisterDiceSprites(SpriteRegistry &registry) {
  for (int n = 1; n <= 6; ++n) {
    registry.Register("dice_red_" + std::to_string(n),
                      [n](cairo_t *cr, double x, double y, double w, double h, Color tint) {
                        CasinoDie(cr, x, y, w, h, tint, true, n);
                      });
    registry.Register("dice_white_" + std::to_string(n),
                      [n](cairo_t *cr, double x, double y, double w, double h, Color tint) {
                        CasinoDie(cr, x, y, w, h, tint, false, n);
                      });
  }
  registry.Register("dice_result_strip", ResultStrip);
}

} // namespace

void RegisterBuiltinSprites(SpriteRegistry &registry) {
  struct ChipLook {
    int value;
    Color body;
    Color stripe;
    Color ink;
  };
  const ChipLook chips[] = {
      {1, Color(0.94f, 0.94f, 0.92f), Color(0.15f, 0.35f, 0.75f), Color(0.1f, 0.1f, 0.1f)},
      {5, Color(0.80f, 0.10f, 0.12f), Color::white(), Color::white()},
      {25, Color(0.10f, 0.55f, 0.25f), Color::white(), Color::white()},
      {100, Color(0.10f, 0.10f, 0.10f), Color::white(), Color::white()},
      {500, Color(0.45f, 0.15f, 0.60f), Color(0.98f, 0.85f, 0.30f), Color::white()},
      {1000, Color(0.95f, 0.55f, 0.10f), Color(0.10f, 0.10f, 0.10f), Color(0.10f, 0.10f, 0.10f)},
  };
  for (const auto &c : chips) {
    registry.Register("chip_" + std::to_string(c.value),
                      [c](cairo_t *cr, double x, double y, double w, double h, Color tint) {
                        Chip(cr, x, y, w, h, tint, c.body, c.stripe, c.ink, std::to_string(c.value));
                      });
  }
  registry.Register("puck_on", [](cairo_t *cr, double x, double y, double w, double h, Color tint) {
    Puck(cr, x, y, w, h, tint, true);
  });
  registry.Register("puck_off", [](cairo_t *cr, double x, double y, double w, double h, Color tint) {
    Puck(cr, x, y, w, h, tint, false);
  });
  registry.Register("dot_red", [](cairo_t *cr, double x, double y, double w, double h, Color tint) {
    Ellipse(cr, x + w / 2, y + h / 2, w / 2, h / 2);
    Source(cr, Color(0.90f, 0.10f, 0.10f), tint);
    cairo_fill(cr);
  });
  registry.Register("dot_green", [](cairo_t *cr, double x, double y, double w, double h, Color tint) {
    Ellipse(cr, x + w / 2, y + h / 2, w / 2, h / 2);
    Source(cr, Color(0.10f, 0.80f, 0.25f), tint);
    cairo_fill(cr);
  });
  // The button and the panel are white shapes so their colour is the image's.
  registry.Register("button_rounded", [](cairo_t *cr, double x, double y, double w, double h, Color tint) {
    RoundedRect(cr, x, y, w, h, std::min(w, h) * 0.3);
    Source(cr, Color::white(), tint);
    cairo_fill(cr);
  });
  registry.Register("panel", [](cairo_t *cr, double x, double y, double w, double h, Color tint) {
    const double line = std::max(1.0, std::min(w, h) * 0.01);
    RoundedRect(cr, x + line / 2, y + line / 2, w - line, h - line, std::min(w, h) * 0.06);
    Source(cr, Color::white(), tint);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, line);
    Source(cr, Color(0.6f, 0.6f, 0.6f), tint);
    cairo_stroke(cr);
  });
  RegisterDiceSprites(registry);
}

} // namespace platform::render
