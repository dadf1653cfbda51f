/*
 * Draws the program's built-in pictures with cairo and enters them by name in a SpriteRegistry.
 * RegisterBuiltinSprites is the entry; it calls one Register function per group, and those are
 * defined in later blocks of the same unnamed namespace. A drawer gets a context, a box (x, y, w,
 * h) and a tint that multiplies its colours, builds a path with helpers such as RoundedRect and
 * Ellipse, sets a source and then fills or strokes. The context carries the path and the source
 * from one call to the next, so the order of these calls matters. Some large table pictures go
 * through Kept, which stores finished surfaces in one shared cache.
 */
#include "platform/render/BuiltinSprites.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/TextLayout.h"

namespace platform::render {

namespace {

using ui::Color;

constexpr double kPi = 3.14159265358979323846;

// Tint and colour are multiplied channel by channel, alpha included: 0.8 under a tint of 0.5 gives
// 0.4. A white shape therefore comes out in exactly the tint, and a white tint leaves the drawn
// colour as it is.
void Source(cairo_t *cr, Color c, Color tint) {
  cairo_set_source_rgba(cr, c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a);
}

// Adds a closed rounded rectangle to the current path and leaves filling or stroking to the
// caller. The radius is held to half the shorter side, so a 100 x 20 box asked for 30 gets 10 and
// becomes a pill. The four quarter arcs need no lines between them, because cairo joins an arc to
// the current point by itself.
void RoundedRect(cairo_t *cr, double x, double y, double w, double h, double r) {
  r = std::min({r, w / 2, h / 2});
  // Without a new sub-path the first arc would be joined by a line to wherever the last path
  // ended.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void Ellipse(cairo_t *cr, double cx, double cy, double rx, double ry) {
  // A zero scale cannot be inverted and would put the cairo context into an error state that stops
  // later drawing, so an empty ellipse adds nothing to the path.
  if (rx <= 0 || ry <= 0)
    return;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  // The path survives the restore while the scale does not, so a later stroke has an even width
  // instead of one stretched by rx and ry.
  cairo_restore(cr);
}

// Bold lettering centred on (cx, cy), `size` high and shrunk to `max_w`: centred on its ink, or on its
// line (so words of one row share a baseline).
void Letters(cairo_t *cr, const std::string &text, double cx, double cy, double size, double max_w, Color c,
             Color tint, const char *font, bool byInk) {
  // Lettering smaller than one unit in height or room is left out before a layout is made for it.
  if (size < 1 || max_w < 1)
    return;
  PangoLayout *layout = pango_layout_new(TextLayout::SharedContext());
  PangoFontDescription *description = pango_font_description_from_string(font);
  // An absolute size is in Pango units and does not depend on the font resolution: 20 units become
  // 20 * PANGO_SCALE.
  pango_font_description_set_absolute_size(description, size * PANGO_SCALE);
  pango_layout_set_font_description(layout, description);
  // The layout has its own copy of the description, so this one can go at once. The layout itself
  // is released at the end of the function.
  pango_font_description_free(description);
  pango_layout_set_text(layout, text.c_str(), -1);
  PangoRectangle ink, logical;
  pango_layout_get_extents(layout, &ink, &logical);
  // The choice concerns the vertical centring alone; the width below is taken from the ink either
  // way. The ink box hugs the glyphs, while the logical box has the line's full height and is the
  // same for "COME" and "gypsy" in one font.
  const PangoRectangle &box = byInk ? ink : logical;
  const double w = double(ink.width) / PANGO_SCALE, h = double(box.height) / PANGO_SCALE;
  // Text is made smaller to fit but is not enlarged: ink 120 wide with room for 90 is scaled by
  // 0.75, ink 60 wide keeps 1.
  const double shrink = w > max_w && w > 0 ? max_w / w : 1.0;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, shrink, shrink);
  // The origin now lies at the centre, and Pango draws from the layout's top left corner, so the
  // box's own offset and half its size are taken off. Ink that starts at 2 and is 40 wide puts the
  // corner at x = -22, and the ink runs from -20 to 20.
  cairo_move_to(cr, -double(ink.x) / PANGO_SCALE - w / 2, -double(box.y) / PANGO_SCALE - h / 2);
  Source(cr, c, tint);
  pango_cairo_show_layout(cr, layout);
  cairo_restore(cr);
  g_object_unref(layout);
}

// A short bold label centred on (cx, cy), at most `max_w` wide.
void Label(cairo_t *cr, const std::string &text, double cx, double cy, double size, double max_w, Color c,
           Color tint) {
  // Centring on the ink puts capitals and digits in the optical middle, since the line's room for
  // descenders does not count.
  Letters(cr, text, cx, cy, size, max_w, c, tint, "DejaVu Sans Bold", true);
}

// Paints a chip from the outside in, each layer over the last: the body, the edge stripes, a disc
// in the stripe colour, a smaller one in the body colour, then the value. All measures are
// fractions of the box, so a chip drawn in a flat box becomes an ellipse as a whole.
void Chip(cairo_t *cr, double x, double y, double w, double h, Color tint, Color body, Color stripe,
          Color ink, const std::string &value) {
  const double cx = x + w / 2, cy = y + h / 2, rx = w / 2, ry = h / 2;
  Ellipse(cr, cx, cy, rx, ry);
  Source(cr, body, tint);
  cairo_fill(cr);
  // Six edge stripes around the rim.
  for (int i = 0; i < 6; ++i) {
    // Stripe i covers 20 degrees around i * 60 degrees: i = 1 runs from 50 to 70.
    const double a0 = i * kPi / 3 - kPi / 18, a1 = i * kPi / 3 + kPi / 18;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, a0, a1);
    // The inner edge runs backwards from a1 to a0, so the two arcs enclose a piece of the ring
    // between 0.78 and 1 of the radius. A second forward arc would cross over itself.
    cairo_arc_negative(cr, 0, 0, 0.78, a1, a0);
    cairo_close_path(cr);
    cairo_restore(cr);
    Source(cr, stripe, tint);
    cairo_fill(cr);
  }
  // The inner disc with the value.
  Ellipse(cr, cx, cy, rx * 0.66, ry * 0.66);
  // The stripe colour reaches 0.66 of the radius and the body colour laid over it 0.6, which
  // leaves a thin ring between them.
  Source(cr, stripe, tint);
  cairo_fill(cr);
  Ellipse(cr, cx, cy, rx * 0.6, ry * 0.6);
  Source(cr, body, tint);
  cairo_fill(cr);
  // The room of 0.56 of the width stays inside the inner disc, which is 0.6 wide, so a long value
  // such as 1000 shrinks before it reaches the ring.
  Label(cr, value, cx, cy, std::min(w, h) * 0.3, w * 0.56, ink, tint);
}

// Both states share one drawing with face and ink exchanged. The ink ellipse fills the box and the
// face covers 0.46 of the width to either side, so a puck 100 wide keeps a rim of 4.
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

// These are defined further down in reopened blocks of the unnamed namespace, which is the same
// namespace throughout one source file. They are declared here so that RegisterBuiltinSprites can
// call them.
void RegisterTablePrintSprites(SpriteRegistry &registry);
void RegisterHeaderSprites(SpriteRegistry &registry);
void RegisterFooterSprites(SpriteRegistry &registry);
void RegisterCallSprites(SpriteRegistry &registry);
void RegisterLeaderboardSprites(SpriteRegistry &registry);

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

// A gradient replaces the source that Source() would set, so the tint has to be multiplied into
// its stops one by one.
void AddStop(cairo_pattern_t *pattern, double at, Color c, Color tint) {
  cairo_pattern_add_color_stop_rgba(pattern, at, c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a);
}

// A die as a casino's: rounded corners, a soft shadow below right, a body lit from the top left (red
// dice deep and slightly see-through, white ones opaque), a glossy edge and sunk-in pips.
void CasinoDie(cairo_t *cr, double x, double y, double w, double h, Color tint, bool red, int n) {
  // The die takes nine tenths of the box and sits near its top left, which leaves room for the
  // shadow. Moved by 0.05 of the width, the shadow's right edge is at 0.04 + 0.9 + 0.05 = 0.99
  // before it grows.
  const double bx = x + w * 0.04, by = y + h * 0.03, bw = w * 0.9, bh = h * 0.9;
  const double radius = std::min(bw, bh) * 0.17;
  for (int layer = 0; layer < 3; ++layer) {
    // The three layers shrink from 0.024 of the side over 0.012 to 0. Where they overlap, three
    // coats of 0.14 add up to about 0.36, and only one coat lies at the outermost edge, so the
    // shadow fades outwards.
    const double grow = (2 - layer) * std::min(w, h) * 0.012;
    RoundedRect(cr, bx + w * 0.05 - grow, by + h * 0.06 - grow, bw + 2 * grow, bh + 2 * grow, radius + grow);
    Source(cr, Color(0, 0, 0, 0.14f), tint);
    cairo_fill(cr);
  }
  const Color light = red ? Color(0.97f, 0.25f, 0.24f, 0.93f) : Color(1, 1, 1, 1);
  const Color deep = red ? Color(0.58f, 0.02f, 0.05f, 0.95f) : Color(0.84f, 0.84f, 0.82f, 1);
  // The gradient runs along the diagonal from the top left corner to the bottom right one, which
  // puts the light where the gloss further down expects it.
  cairo_pattern_t *body = cairo_pattern_create_linear(bx, by, bx + bw, by + bh);
  AddStop(body, 0, light, tint);
  AddStop(body, 1, deep, tint);
  RoundedRect(cr, bx, by, bw, bh, radius);
  cairo_set_source(cr, body);
  // The path is kept so that the edge line below follows exactly the same outline.
  cairo_fill_preserve(cr);
  // The context holds its own reference to the pattern, so ours can be dropped here although the
  // source is still set.
  cairo_pattern_destroy(body);
  // The lower bound keeps the edge visible on very small dice, where 3 percent of the side would
  // nearly vanish: a body 20 wide gets 0.8 instead of 0.6.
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
  // Face 0 is the blank die, which carries a number written over it.
  if (n < 1)
    return;
  // Values above 6 are drawn as 6, which keeps the index inside kPips; values below 1 have
  // returned already.
  for (auto [col, row] : kPips[static_cast<std::size_t>(std::min(n, 6) - 1)]) {
    // Grid positions 0, 1 and 2 land at 0.25, 0.5 and 0.75 of the body, so the middle pip lies
    // exactly at its centre.
    const double px = bx + bw * (0.25 + 0.25 * col), py = by + bh * (0.25 + 0.25 * row);
    Ellipse(cr, px, py, r, r);
    Source(cr, pipShade, tint);
    cairo_fill(cr);
    // The lighter pip is smaller than its shade and moved down and right. Its left edge is at
    // -0.74 r and its right edge at 0.98 r, so the shade shows as a crescent at the top left and
    // the pip looks sunk in.
    Ellipse(cr, px + r * 0.12, py + r * 0.14, r * 0.86, r * 0.86);
    Source(cr, pip, tint);
    cairo_fill(cr);
  }
}

// The strip the dice land on: a dark, nearly opaque band with a rim in the tint, so a net written in
// the same colour reads on it.
void ResultStrip(cairo_t *cr, double x, double y, double w, double h, Color tint) {
  // The rim's width is known first because the shapes are inset by half of it; a stroke lies half
  // on either side of its path.
  const double line = std::max(1.5, std::min(w, h) * 0.035);
  const double radius = std::min(w, h) * 0.22;
  RoundedRect(cr, x + line / 2, y + line / 2 + h * 0.02, w - line, h - line, radius);
  // White is passed as the tint, so the shadow stays black at 0.35 and does not take the rim's
  // colour.
  Source(cr, Color(0, 0, 0, 0.35f), Color::white());
  cairo_fill(cr);
  RoundedRect(cr, x + line / 2, y + line / 2, w - line, h - line * 1.5, radius);
  // A tenth of the tint is mixed into a nearly black base: a pure red tint gives (0.15, 0.06,
  // 0.07). The band stays dark for a bright tint, and its opacity follows the tint's alpha.
  cairo_set_source_rgba(cr, 0.05 + 0.1 * tint.r, 0.06 + 0.1 * tint.g, 0.07 + 0.1 * tint.b, 0.88 * tint.a);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, line);
  Source(cr, Color::white(), tint);
  cairo_stroke(cr);
}

void RegisterDiceSprites(SpriteRegistry &registry) {
  // The names run from dice_red_1 to dice_white_6. The number is captured by value, because the
  // drawers run long after this loop has ended.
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
  // The rank tab and the roll detail: a red die without pips for places past 6.
  registry.Register("dice_red_blank", [](cairo_t *cr, double x, double y, double w, double h, Color tint) {
    // Zero pips makes CasinoDie return after the body and the gloss.
    CasinoDie(cr, x, y, w, h, tint, true, 0);
  });
}

} // namespace

// Registers the groups one after another. The simple sprites have their drawers here; the groups'
// own functions hold the rest. Drawers are handed over and not run here, so they must own or copy
// what they use.
void RegisterBuiltinSprites(SpriteRegistry &registry) {
  RegisterTablePrintSprites(registry);
  // One row per chip: the value goes both into the sprite's name and onto its face, so a new row
  // is enough to get a new chip.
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
    // The outline is one percent of the shorter side but at least one unit, and the shape is inset
    // by half of it so that the stroke ends at the box's edge.
    const double line = std::max(1.0, std::min(w, h) * 0.01);
    RoundedRect(cr, x + line / 2, y + line / 2, w - line, h - line, std::min(w, h) * 0.06);
    Source(cr, Color::white(), tint);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, line);
    Source(cr, Color(0.6f, 0.6f, 0.6f), tint);
    cairo_stroke(cr);
  });
  RegisterDiceSprites(registry);
  RegisterHeaderSprites(registry);
  RegisterFooterSprites(registry);
  RegisterCallSprites(registry);
  RegisterLeaderboardSprites(registry);
}

} // namespace platform::render

// The table's printed layout: the felt and the white lines and lettering of a craps layout. Lines are
// drawn in the units of the image's box (canvas units), so every outline has the same weight whatever its
// size. Large pictures (the felt, the long bands) are drawn once per size and then copied, since the
// registry only keeps pictures up to 512 pixels.
namespace platform::render {
namespace {

// Both constants are in canvas units, and the outlines that use them are not scaled with their
// box; a wide band and a small cell get the same line.
constexpr double kLine = 3.0;    // the printed lines' weight
constexpr double kRadius = 14.0; // the printed outlines' corners
const Color kPrint(0.96f, 0.96f, 0.92f);
const Color kRed(0.86f, 0.12f, 0.12f);

// Pictures larger than the registry keeps, by name, device size and tint.
class LargePictures {
public:
  ~LargePictures() { Clear(); }
  // Returns the stored surface for this name, size and tint, or runs `make` once and stores its
  // result. The cache owns the surface: a caller must not destroy it, and should use it at once,
  // since a later miss may empty the cache.
  cairo_surface_t *Get(const std::string &key, int pw, int ph, std::uint32_t tint,
                       const std::function<cairo_surface_t *()> &make) {
    const Key k{key, pw, ph, tint};
    if (auto it = pictures_.find(k); it != pictures_.end())
      return it->second;
    // The cache is emptied as a whole when it holds 48 pictures. This happens before the new one
    // is made, so the surface returned below is not among those destroyed. Pictures still in use
    // elsewhere are simply drawn again at their next call.
    if (pictures_.size() >= 48)
      Clear();
    cairo_surface_t *surface = make();
    pictures_.emplace(k, surface);
    return surface;
  }

private:
  struct Key {
    std::string name;
    int w, h;
    std::uint32_t tint;
    // The defaulted comparison goes through name, width, height and tint in turn and gives the map
    // its order. A field added to the key takes part by itself.
    auto operator<=>(const Key &) const = default;
  };
  // Destroys the surfaces first and then drops the entries, because the map holds plain pointers
  // that free nothing. The destructor uses it too.
  void Clear() {
    for (auto &[key, surface] : pictures_)
      cairo_surface_destroy(surface);
    pictures_.clear();
  }
  std::map<Key, cairo_surface_t *> pictures_;
};

LargePictures &Pictures() {
  // One cache serves the drawers made by Kept. It is created at the first use and releases its
  // pictures at program exit.
  static LargePictures pictures;
  return pictures;
}

// Packs the tint into 32 bits, red in the highest byte and alpha in the lowest, so that it can be
// part of a key. Tints that round to the same bytes share a picture.
std::uint32_t TintKey(Color c) {
  // Clamping keeps a channel above 1 from spilling into its neighbour's bits, and the added half
  // rounds: 0.5 gives 128, and 1.2 gives 255.
  auto q = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return q(c.r) << 24 | q(c.g) << 16 | q(c.b) << 8 | q(c.a);
}

// The picture drawn at (0, 0, w, h) in canvas units.
using Paint = std::function<void(cairo_t *cr, double w, double h, Color tint)>;
// Pixel work on the kept picture, after it is drawn.
using PixelPaint = std::function<void(cairo_surface_t *surface, int pw, int ph)>;
// The parts of the box where the picture has anything to show (canvas units); all of it when empty.
using Parts = std::function<std::vector<std::array<double, 4>>(double w, double h)>;

struct KeptLook {
  // May be empty; Kept then leaves the drawn surface as cairo made it.
  PixelPaint pixels;
  // An opaque picture is kept without alpha, which copies faster than it blends.
  bool opaque = false;
  // An empty function means that the whole box is copied. Whatever the picture shows outside the
  // listed parts is lost in the copy.
  Parts parts;
};

// A drawer that keeps large pictures; small ones the registry keeps itself.
SpriteRegistry::Drawer Kept(std::string name, Paint paint, KeptLook look = {}) {
  // The closure takes over the name, the paint function and the look, so it does not depend on the
  // arguments of the Register call. The paint function draws at the origin in canvas units; moving
  // to (x, y) is done here.
  return [name = std::move(name), paint = std::move(paint),
          look = std::move(look)](cairo_t *cr, double x, double y, double w, double h, Color tint) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    // These are the device lengths of one canvas unit along x and y. A matrix that doubles the
    // picture gives 2 for both, and a turned one still gives its true scale.
    const double sx = std::hypot(m.xx, m.yx), sy = std::hypot(m.xy, m.yy);
    // Sizes are rounded up to whole pixels, with a small allowance for float noise: 600.0000001
    // stays 600 instead of becoming 601, while 600.3 becomes 601.
    const int pw = static_cast<int>(std::ceil(w * sx - 1e-6)),
              ph = static_cast<int>(std::ceil(h * sy - 1e-6));
    // Under a rotation or a skew the stored pixels would no longer line up with the device's
    // pixels.
    const bool turned = m.yx != 0 || m.xy != 0;
    if (turned || pw <= 512 || ph <= 512 || pw > 8192 || ph > 8192) {
      cairo_save(cr);
      cairo_translate(cr, x, y);
      paint(cr, w, h, tint);
      cairo_restore(cr);
      return;
    }
    // A surface without an alpha channel cannot carry a faded tint, so the opaque form is used at
    // full alpha alone.
    const bool opaque = look.opaque && tint.a >= 1;
    // The callback captures by reference, which holds because Get runs it, if at all, before it
    // returns.
    cairo_surface_t *picture = Pictures().Get(name, pw, ph, TintKey(tint), [&] {
      cairo_surface_t *surface =
          cairo_image_surface_create(opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, pw, ph);
      cairo_t *pc = cairo_create(surface);
      // Canvas units are mapped to the rounded pixel size: a box 400 wide on 800 pixels is scaled
      // by 2, and the paint function sees the same w and h as when it draws directly.
      cairo_scale(pc, pw / w, ph / h);
      // The tint is painted into the stored picture, which is why it belongs to the cache key.
      paint(pc, w, h, tint);
      cairo_destroy(pc);
      // Cairo requires a flush before the pixels are touched directly and a dirty mark afterwards;
      // otherwise it may work on stale contents.
      cairo_surface_flush(surface);
      if (look.pixels) {
        look.pixels(surface, pw, ph);
        cairo_surface_mark_dirty(surface);
      }
      // Ownership passes to the cache here; the drawing context was released above and holds no
      // reference any more.
      return surface;
    });
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // This undoes the scale used while painting, so one stored pixel falls on about one device
    // pixel. Coordinates from here on are in picture pixels and no longer in canvas units.
    cairo_scale(cr, w / pw, h / ph);
    cairo_set_source_surface(cr, picture, 0, 0);
    // Stored pixels are taken as they are. Smoothing between neighbours would blur the thin lines
    // and cost time.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    // The parts come in canvas units and are converted by pw / w. A strip 84 wide at a scale of 2
    // becomes ceil(168) + 1 = 169 pixels. The rectangles form one path for one fill, so a corner
    // covered by two of them is blended once under cairo's default fill rule.
    if (look.parts) {
      // Whole device pixels, so the parts meet without seams.
      for (const auto &[px, py, pw2, ph2] : look.parts(w, h))
        cairo_rectangle(cr, std::floor(px * pw / w), std::floor(py * ph / h), std::ceil(pw2 * pw / w) + 1,
                        std::ceil(ph2 * ph / h) + 1);
    } else {
      cairo_rectangle(cr, 0, 0, pw, ph);
    }
    cairo_fill(cr);
    cairo_restore(cr);
  };
}

// The layout's lettering: serif for the big words, sans for the small ones.
void Lettering(cairo_t *cr, const std::string &text, double cx, double cy, double size, double max_w, Color c,
               Color tint, bool serif) {
  // Centring on the line box instead of the ink gives words of one size a common baseline.
  Letters(cr, text, cx, cy, size, max_w, c, tint, serif ? "DejaVu Serif Bold" : "DejaVu Sans Bold", false);
}

void Outline(cairo_t *cr, double x, double y, double w, double h, double r, Color tint) {
  // The path is inset by half the line: in a box 100 wide it runs from 1.5 to 98.5, and the stroke
  // covers 0 to 100 without being cut off.
  RoundedRect(cr, x + kLine / 2, y + kLine / 2, w - kLine, h - kLine, r);
  cairo_set_line_width(cr, kLine);
  Source(cr, kPrint, tint);
  cairo_stroke(cr);
}

void Line(cairo_t *cr, double x0, double y0, double x1, double y1, Color tint) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_set_line_width(cr, kLine);
  Source(cr, kPrint, tint);
  cairo_stroke(cr);
}

// Two dice side by side, centred on (cx, cy).
void DicePair(cairo_t *cr, double cx, double cy, double side, int a, int b, bool red, Color tint) {
  // The pair is 2.18 sides wide, gap included. With a side of 50 the gap is 9, and the dice run
  // from cx - 54.5 to cx + 54.5.
  const double gap = side * 0.18;
  CasinoDie(cr, cx - gap / 2 - side, cy - side / 2, side, side, tint, red, a);
  CasinoDie(cr, cx + gap / 2, cy - side / 2, side, side, tint, red, b);
}

std::string NumberWord(int n) {
  // 6 and 9 turn into each other when read upside down, so these two are spelled out.
  if (n == 6)
    return "SIX";
  if (n == 9)
    return "NINE";
  return std::to_string(n);
}

// A point box: the top strip (don't-come side and lay, or lay and buy), the number, the bottom strip.
void PointBox(cairo_t *cr, double w, double h, Color tint, int number, bool crapless) {
  // In a box 100 high the strips take 23 each and leave 54 for the middle part with the number.
  const double strip = h * 0.23;
  Outline(cr, 0, 0, w, h, kRadius, tint);
  Line(cr, 0, strip, w, strip, tint);
  Line(cr, 0, h - strip, w, h - strip, tint);
  // Crapless boxes have two cells in a strip with one divider at half the width, the others three
  // cells with dividers at one and two thirds. The same dividers are drawn in both strips.
  const int cells = crapless ? 2 : 3;
  for (int i = 1; i < cells; ++i) {
    Line(cr, w * i / cells, 0, w * i / cells, strip, tint);
    Line(cr, w * i / cells, h - strip, w * i / cells, h, tint);
  }
  const double middle = h - 2 * strip;
  // The number's centre lies at 40 percent of the middle part and not at half, which leaves more
  // free room below it than above. For a height of 100 that is 23 + 21.6 = 44.6.
  Lettering(cr, NumberWord(number), w / 2, strip + middle * 0.40, middle * 0.46, w * 0.84, kPrint, tint,
            true);
}

void FieldEnd(cairo_t *cr, double w, double h, Color tint, int number, bool doubled) {
  // The circle is bounded by the width and by 70 percent of the height, so it leaves the caption's
  // place free: 150 x 100 gives min(150, 70) * 0.36 = 25.2 for the radius, and the circle ends
  // near 63 while the caption is centred at 86.
  const double r = std::min(w, h * 0.7) * 0.36;
  const double cy = h * 0.38;
  Ellipse(cr, w / 2, cy, r, r);
  cairo_set_line_width(cr, kLine);
  Source(cr, kPrint, tint);
  cairo_stroke(cr);
  Lettering(cr, std::to_string(number), w / 2, cy, r * 1.05, r * 1.6, kPrint, tint, true);
  Lettering(cr, doubled ? "PAYS DOUBLE" : "PAYS TRIPLE", w / 2, h * 0.86, h * 0.15, w * 0.95, kPrint, tint,
            false);
}

// The pass line along the bottom and up the left side, with a rounded outer corner; `side` is the width
// of the left strip and `bottom` the height of the bottom strip.
void PassLine(cairo_t *cr, double w, double h, Color tint, double side, double bottom) {
  // o is half the line and keeps the stroke inside the box; R rounds the large outer corner, r the
  // inner one and e the ends of the strips. The outline is drawn in one pass, clockwise from the
  // top of the left strip.
  const double o = kLine / 2, R = 70, r = 24, e = 10;
  cairo_new_path(cr);
  cairo_move_to(cr, o + e, o);
  cairo_line_to(cr, side - e, o);
  cairo_arc(cr, side - e, o + e, e, -kPi / 2, 0);
  cairo_line_to(cr, side, h - bottom - r);
  // The inner corner bends against the direction of the rest, so its arc runs backwards from pi to
  // pi / 2. It starts at (side, h - bottom - r) and ends at (side + r, h - bottom), where the next
  // line goes on.
  cairo_arc_negative(cr, side + r, h - bottom - r, r, kPi, kPi / 2);
  cairo_line_to(cr, w - o - e, h - bottom);
  cairo_arc(cr, w - o - e, h - bottom + e, e, -kPi / 2, 0);
  cairo_line_to(cr, w - o, h - o - e);
  cairo_arc(cr, w - o - e, h - o - e, e, 0, kPi / 2);
  cairo_line_to(cr, o + R, h - o);
  // The outer corner leads from the bottom edge into the left edge, and the line after it goes up
  // to where the outline began.
  cairo_arc(cr, o + R, h - o - R, R, kPi / 2, kPi);
  cairo_line_to(cr, o, o + e);
  cairo_arc(cr, o + e, o + e, e, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
  cairo_set_line_width(cr, kLine);
  Source(cr, kPrint, tint);
  cairo_stroke(cr);
  // The words are centred in the part to the right of the left strip, so the corner does not count
  // as room for them.
  Lettering(cr, "PASS LINE", side + (w - side) / 2, h - bottom / 2, bottom * 0.56, (w - side) * 0.6, kPrint,
            tint, true);
  cairo_save(cr);
  cairo_translate(cr, side / 2, (h - bottom) / 2 + 10);
  // A quarter turn to the left makes the words run upwards. The strip's length now limits the
  // lettering's width and the strip's width its size, so the two trade places against the call
  // above.
  cairo_rotate(cr, -kPi / 2);
  Lettering(cr, "PASS LINE", 0, 0, side * 0.56, h - bottom - 60, kPrint, tint, true);
  cairo_restore(cr);
}

// The felt: a cloth of faint fibres under a soft light from the middle.
void Felt(cairo_t *cr, double w, double h, Color tint) {
  // The light is centred a little left of and above the middle. The farthest corner is at most
  // 0.58 of the diagonal away and the radius is 0.62, so the darkest stop is not quite reached
  // inside the box.
  cairo_pattern_t *light =
      cairo_pattern_create_radial(w * 0.45, h * 0.42, 0, w * 0.45, h * 0.42, std::hypot(w, h) * 0.62);
  cairo_pattern_add_color_stop_rgba(light, 0, 0.075 * tint.r, 0.44 * tint.g, 0.27 * tint.b, tint.a);
  cairo_pattern_add_color_stop_rgba(light, 0.55, 0.047 * tint.r, 0.37 * tint.g, 0.225 * tint.b, tint.a);
  cairo_pattern_add_color_stop_rgba(light, 1, 0.016 * tint.r, 0.20 * tint.g, 0.12 * tint.b, tint.a);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_set_source(cr, light);
  cairo_fill(cr);
  cairo_pattern_destroy(light);
}

// Works on the finished pixels of the stored felt. The noise starts from the same seed at each
// call, so a picture that is made again at the same size gets the same grain.
void FeltFibres(cairo_surface_t *surface, int pw, int ph) {
  unsigned char *data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  std::uint32_t seed = 0x2545F491u;
  for (int y = 0; y < ph; ++y) {
    // Rows are found by the stride, which cairo may make longer than the width times four bytes.
    auto *row = reinterpret_cast<std::uint32_t *>(data + y * stride);
    for (int x = 0; x < pw; ++x) {
      // The unsigned product wraps around, which the generator relies on. Its top three bits give
      // 0 to 7 and, less 4, a grain of -4 to 3. One set of diagonals adds 2 and the crossing set
      // takes off 1, so the sum stays between -5 and 5.
      seed = seed * 1664525u + 1013904223u;
      // A fine grain and a faint weave, a few levels either way.
      const int grain =
          static_cast<int>(seed >> 29) - 4 + (((x + y) % 4 == 0) ? 2 : 0) - (((x - y) % 6 == 0) ? 1 : 0);
      const std::uint32_t p = row[x];
      const int a = static_cast<int>(p >> 24);
      auto ch = [&](int shift) {
        const int v = static_cast<int>((p >> shift) & 0xFF) + grain;
        return static_cast<std::uint32_t>(std::clamp(v, 0, a));
      };
      // The three colour channels get the same grain, which changes the brightness and hardly the
      // hue. The top byte is written back as it was.
      row[x] = (p & 0xFF000000u) | ch(16) << 16 | ch(8) << 8 | ch(0);
    }
  }
}

// Registers the printed table. Drawers wrapped in Kept paint at the origin and are moved by it;
// the others get x and y themselves and either add them or translate the context between a save
// and a restore.
void RegisterTablePrintSprites(SpriteRegistry &registry) {
  // The fibres are the pixel step, and the felt is marked opaque since it covers its whole box.
  registry.Register("felt", Kept("felt", Felt, {FeltFibres, true, {}}));
  registry.Register("print_frame", [](cairo_t *cr, double x, double y, double w, double h, Color tint) {
    Outline(cr, x, y, w, h, kRadius, tint);
  });
  registry.Register("print_panel", Kept("print_panel", [](cairo_t *cr, double w, double h, Color tint) {
                      RoundedRect(cr, kLine / 2, kLine / 2, w - kLine, h - kLine, kRadius + 4);
                      // A see-through dark green is laid down first, so the felt shows through the
                      // panel and the outline comes out on top at full strength.
                      cairo_set_source_rgba(cr, 0, 0.08 * tint.g, 0.04 * tint.b, 0.28 * tint.a);
                      cairo_fill(cr);
                      Outline(cr, 0, 0, w, h, kRadius + 4, tint);
                    }));
  for (int n : {2, 3, 4, 5, 6, 8, 9, 10, 11, 12}) {
    for (bool crapless : {false, true}) {
      // The crapless table has a box for each of the ten numbers, the traditional one for 4, 5, 6,
      // 8, 9 and 10. 7 is in neither list.
      if (!crapless && (n < 4 || n > 10))
        continue;
      const std::string name =
          std::string(crapless ? "print_box_crapless_" : "print_box_traditional_") + std::to_string(n);
      registry.Register(name, [n, crapless](cairo_t *cr, double x, double y, double w, double h, Color tint) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        PointBox(cr, w, h, tint, n, crapless);
        cairo_restore(cr);
      });
    }
  }
  registry.Register("print_come", Kept("print_come", [](cairo_t *cr, double w, double h, Color tint) {
                      Outline(cr, 0, 0, w, h, kRadius, tint);
                      Lettering(cr, "COME", w / 2, h / 2, h * 0.66, w * 0.5, kPrint, tint, true);
                    }));
  registry.Register("print_dont_come", [](cairo_t *cr, double x, double y, double w, double h, Color tint) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    Outline(cr, 0, 0, w, h, kRadius, tint);
    // The three words stand at 17, 33 and 49 percent of the height, so the lower half of the box
    // stays free of print.
    Lettering(cr, "DON'T", w / 2, h * 0.17, h * 0.13, w * 0.8, kPrint, tint, true);
    Lettering(cr, "COME", w / 2, h * 0.33, h * 0.16, w * 0.84, kPrint, tint, true);
    Lettering(cr, "BAR", w / 2, h * 0.49, h * 0.11, w * 0.6, kPrint, tint, true);
    cairo_restore(cr);
  });
  registry.Register("print_field", Kept("print_field", [](cairo_t *cr, double w, double h, Color tint) {
                      Outline(cr, 0, 0, w, h, kRadius, tint);
                      // 150 units at either end are kept clear of lettering. In a field 900 wide,
                      // 600 remain for the words, and the row of numbers may use 540 of them.
                      const double inner = w - 2 * 150;
                      Lettering(cr, "3  \u2022  4  \u2022  9  \u2022  10  \u2022  11", w / 2, h * 0.28,
                                h * 0.26, inner * 0.9, kPrint, tint, true);
                      Lettering(cr, "FIELD", w / 2, h * 0.70, h * 0.42, inner * 0.6, kPrint, tint, true);
                    }));
  for (int n : {2, 12})
    for (bool doubled : {true, false})
      registry.Register("field_" + std::to_string(n) + (doubled ? "_double" : "_triple"),
                        [n, doubled](cairo_t *cr, double x, double y, double w, double h, Color tint) {
                          cairo_save(cr);
                          cairo_translate(cr, x, y);
                          // The loops give four names, from field_2_double to field_12_triple; the
                          // number goes into the circle, and the flag chooses the caption.
                          FieldEnd(cr, w, h, tint, n, doubled);
                          cairo_restore(cr);
                        });
  registry.Register(
      "print_dont_pass", Kept("print_dont_pass", [](cairo_t *cr, double w, double h, Color tint) {
        Outline(cr, 0, 0, w, h, kRadius, tint);
        // The words are centred left of the middle and may run from 0.11 to 0.73 of the width,
        // which leaves the right end of the band empty.
        Lettering(cr, "DON'T PASS BAR", w * 0.42, h / 2, h * 0.56, w * 0.62, kPrint, tint, true);
      }));
  // Only the two strips of the pass line are copied, not the felt they go round.
  registry.Register(
      "print_pass_line",
      Kept("print_pass_line",
           [](cairo_t *cr, double w, double h, Color tint) { PassLine(cr, w, h, tint, 80, 110); },
           {{}, false, [](double w, double h) {
              // The two rectangles are the strips of 80 and 110 that PassLine gets above, widened
              // by 4. The line reaches 1.5 past the strips' edges, so these numbers have to change
              // together with the ones passed to PassLine.
              return std::vector<std::array<double, 4>>{{0, 0, 84, h}, {0, h - 114, w, 114}};
            }}));
  for (int n : {2, 12})
    registry.Register("bar_" + std::to_string(n),
                      [n](cairo_t *cr, double x, double y, double w, double h, Color tint) {
                        // A pair is 2.18 sides wide, so a side of 0.42 of the width fills about
                        // 0.92 of it. A box of 100 x 40 is limited by its height instead and gets
                        // 36.
                        const double side = std::min(w * 0.42, h * 0.9);
                        DicePair(cr, x + w / 2, y + h / 2, side, n == 2 ? 1 : 6, n == 2 ? 1 : 6, false, tint);
                      });

  // The centre: one-roll bets, hardways and the horn family, in red lettering as the felt prints them.
  // Each word sits where the spot's chip leaves it readable.
  struct Words {
    std::vector<std::string> lines;
    // Centre, line height and room are fractions of the cell, and the defaults put one word in its
    // middle. For several lines cy is the middle of the whole block.
    double cx = 0.5, cy = 0.5, size = 0.42, width = 0.86;
  };
  // The registry is captured by reference because this helper runs during registration alone; the
  // drawer it makes has its own copies of the words and the flag.
  const auto word = [&registry](const std::string &name, Words words, bool red) {
    registry.Register(name, [words, red](cairo_t *cr, double x, double y, double w, double h, Color tint) {
      cairo_save(cr);
      cairo_translate(cr, x, y);
      Outline(cr, 0, 0, w, h, kRadius * 0.7, tint);
      const double line = h * words.size;
      // The first line moves up by half a line for each further one. Two lines with size 0.24 and
      // cy 0.29 in a cell 100 high stand at 29 - 12 = 17 and at 41.
      const double top = h * words.cy - line * 0.5 * static_cast<double>(words.lines.size() - 1);
      for (std::size_t i = 0; i < words.lines.size(); ++i)
        Lettering(cr, words.lines[i], w * words.cx, top + line * static_cast<double>(i), line * 0.92,
                  w * words.width, red ? kRed : kPrint, tint, true);
      cairo_restore(cr);
    });
  };
  // The rows give the lines, cx, cy, size and width in this order. The last flag chooses red
  // lettering over the print colour.
  word("print_any_seven", {{"ANY SEVEN"}, 0.46, 0.5, 0.44, 0.44}, true);
  word("print_any_craps", {{"ANY CRAPS"}, 0.46, 0.5, 0.44, 0.44}, true);
  word("print_horn", {{"HORN"}, 0.5, 0.3, 0.34, 0.84}, true);
  word("print_world", {{"WORLD"}, 0.5, 0.3, 0.34, 0.8}, true);
  word("print_three_way", {{"3 WAY", "CRAPS"}, 0.5, 0.29, 0.24, 0.8}, true);
  registry.Register("print_ce", [](cairo_t *cr, double x, double y, double w, double h, Color tint) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    Outline(cr, 0, 0, w, h, kRadius * 0.7, tint);
    // The radius is bounded by both sides, so the two circles at 22 and 78 percent of the width
    // stay apart: at most 0.14 of the width each, they end at 0.36 and begin at 0.64.
    const double r = std::min(w * 0.14, h * 0.2);
    for (auto [cx, letter] : {std::pair{w * 0.22, "C"}, std::pair{w * 0.78, "E"}}) {
      Ellipse(cr, cx, h * 0.3, r, r);
      Source(cr, kPrint, tint);
      cairo_set_line_width(cr, kLine);
      cairo_stroke(cr);
      Lettering(cr, letter, cx, h * 0.3, r * 1.1, r * 1.4, kRed, tint, true);
    }
    cairo_restore(cr);
  });
  for (int n : {2, 3, 11, 12})
    registry.Register("print_horn_high_" + std::to_string(n), [n](cairo_t *cr, double x, double y, double w,
                                                                  double h, Color tint) {
      cairo_save(cr);
      cairo_translate(cr, x, y);
      Outline(cr, 0, 0, w, h, kRadius * 0.7, tint);
      // The small word and the number below it use the top half of the cell; the rest carries no
      // print.
      Lettering(cr, "HIGH", w / 2, h * 0.14, h * 0.15, w * 0.8, kRed, tint, false);
      Lettering(cr, std::to_string(n), w / 2, h * 0.34, h * 0.24, w * 0.8, kPrint, tint, true);
      cairo_restore(cr);
    });
  // A cell with a dice picture over the place of its payout label.
  const auto dice = [&registry](const std::string &name, int a, int b, bool red, double cy, double size) {
    registry.Register(name,
                      [a, b, red, cy, size](cairo_t *cr, double x, double y, double w, double h, Color tint) {
                        cairo_save(cr);
                        cairo_translate(cr, x, y);
                        Outline(cr, 0, 0, w, h, kRadius * 0.7, tint);
                        // The side is limited by the width first: 2.18 * 0.34 is about 0.74, so a
                        // pair leaves roughly an eighth of the cell free at either end. The height
                        // limit comes from the caller's `size`.
                        const double side = std::min(w * 0.34, h * size);
                        DicePair(cr, w / 2, h * cy, side, a, b, red, tint);
                        cairo_restore(cr);
                      });
  };
  for (int face : {2, 3, 4, 5})
    dice("print_hard_" + std::to_string(2 * face), face, face, true, 0.38, 0.42);
  // The four single-roll cells hold their dice higher and smaller than the others, at 24 percent
  // of the height.
  dice("print_oneroll_2", 1, 1, true, 0.24, 0.3);
  dice("print_oneroll_3", 1, 2, true, 0.24, 0.3);
  dice("print_oneroll_11", 5, 6, true, 0.24, 0.3);
  dice("print_oneroll_12", 6, 6, true, 0.24, 0.3);
  for (int a = 1; a <= 6; ++a)
    for (int b = a; b <= 6; ++b)
      dice("print_hop_" + std::to_string(a) + "_" + std::to_string(b), a, b, false, 0.38, 0.42);
  for (const auto &town : {std::pair{"print_town_up", "UP TOWN"}, std::pair{"print_town_down", "DOWN TOWN"},
                           std::pair{"print_town_all", "TOWN ALL"}})
    registry.Register(town.first, [label = std::string(town.second)](cairo_t *cr, double x, double y,
                                                                     double w, double h, Color tint) {
      cairo_save(cr);
      cairo_translate(cr, x, y);
      // The label is kept as a string of its own in the drawer, so it does not depend on the
      // loop's list.
      Outline(cr, 0, 0, w, h, kRadius * 0.7, tint);
      Lettering(cr, label, w / 2, h * 0.2, h * 0.2, w * 0.86, kPrint, tint, true);
      cairo_restore(cr);
    });
  registry.Register("ats_logo", [](cairo_t *cr, double x, double y, double w, double h, Color tint) {
    // The radius is a full line width short of the box, so the stroke of the ring stays inside it.
    const double r = std::min(w, h) / 2 - kLine;
    Ellipse(cr, x + w / 2, y + h / 2, r, r);
    Source(cr, Color(0.75f, 0.6f, 0.2f), tint);
    cairo_set_line_width(cr, kLine);
    cairo_stroke(cr);
    Lettering(cr, "TOWN", x + w / 2, y + h / 2, r * 0.5, r * 1.5, Color(0.85f, 0.7f, 0.3f), tint, true);
  });

  // The cells' small printed words.
  for (const char *w : {"LAY", "DC", "COME", "BUY", "ODDS", "PUT", "DC ODDS"})
    registry.Register(std::string("print_word_") + w,
                      [w](cairo_t *cr, double x, double y, double bw, double bh, Color tint) {
                        // The word is a string literal, which lasts as long as the program, so
                        // capturing the pointer is enough. The box's sides are called bw and bh
                        // here because w is the word. The name has it unchanged, as in
                        // "print_word_DC ODDS".
                        Lettering(cr, w, x + bw / 2, y + bh / 2, bh * 0.8, bw * 0.9, kPrint, tint, false);
                      });

  // A chip's white inlay, where the stake is written; a pill behind a bet's ON and OFF.
  registry.Register("chip_inlay", [](cairo_t *cr, double x, double y, double w, double h, Color tint) {
    Ellipse(cr, x + w / 2, y + h / 2, w / 2, h / 2);
    Source(cr, Color(0.98f, 0.98f, 0.96f), tint);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, std::max(0.5, w * 0.05));
    Source(cr, Color(0.25f, 0.25f, 0.25f), tint);
    cairo_stroke(cr);
  });
  registry.Register("label_pill", [](cairo_t *cr, double x, double y, double w, double h, Color tint) {
    // A radius of half the height makes the ends full half circles.
    RoundedRect(cr, x, y, w, h, h / 2);
    Source(cr, Color::white(), tint);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1);
    Source(cr, Color(0.2f, 0.2f, 0.2f), tint);
    cairo_stroke(cr);
  });
  registry.Register("label_dark", [](cairo_t *cr, double x, double y, double w, double h, Color tint) {
    RoundedRect(cr, x, y, w, h, h / 2);
    Source(cr, Color(0.12f, 0.12f, 0.12f, 0.92f), tint);
    cairo_fill(cr);
  });
  // A bet's result call-out over its chip: a dark bubble rimmed in the result's colour, its tail down.
  for (const auto &look : {std::pair{"callout_green", Color(0.25f, 0.85f, 0.4f)},
                           std::pair{"callout_red", Color(0.95f, 0.3f, 0.3f)}})
    registry.Register(look.first, [rim = look.second](cairo_t *cr, double x, double y, double w, double h,
                                                      Color tint) {
      // The tail takes 22 percent of the height and the bubble the rest. For a height of 100 that
      // is a tail of 22, a bubble of 78 and a rim of 6.
      const double tail = h * 0.22, body = h - tail, line = std::max(1.0, h * 0.06);
      RoundedRect(cr, x + line / 2, y + line / 2, w - line, body - line, (body - line) / 2.6);
      // The tail starts exactly on the bubble's lower edge, at 78 - 3 = 75 in that example, and
      // ends half a line above the box's bottom. Its open side is closed by the fill and has the
      // bubble's own edge drawn across it.
      cairo_move_to(cr, x + w / 2 - tail, y + body - line / 2);
      cairo_line_to(cr, x + w / 2, y + h - line / 2);
      cairo_line_to(cr, x + w / 2 + tail, y + body - line / 2);
      Source(cr, Color(0.07f, 0.07f, 0.07f, 0.94f), tint);
      cairo_fill_preserve(cr);
      cairo_set_line_width(cr, line);
      Source(cr, rim, tint);
      cairo_stroke(cr);
    });
  // A soft ring round a chip: the chosen chip of the rack, a spot's accepted (green) or refused (red)
  // bet; white, so the colour is the image's.
  registry.Register("chip_glow", [](cairo_t *cr, double x, double y, double w, double h, Color tint) {
    const double cx = x + w / 2, cy = y + h / 2, r = std::min(w, h) / 2;
    // The ring lies outside the chip it goes round, which covers the middle three quarters.
    cairo_pattern_t *ring = cairo_pattern_create_radial(cx, cy, r * 0.74, cx, cy, r);
    // The gradient starts at 0.74 of the radius with no alpha, and cairo carries that first stop
    // inwards, so the middle stays clear. The ring is strongest at 0.74 + 0.4 * 0.26 = 0.844 and
    // is gone again at the edge.
    cairo_pattern_add_color_stop_rgba(ring, 0, tint.r, tint.g, tint.b, 0);
    cairo_pattern_add_color_stop_rgba(ring, 0.4, tint.r, tint.g, tint.b, 0.9 * tint.a);
    cairo_pattern_add_color_stop_rgba(ring, 1, tint.r, tint.g, tint.b, 0);
    Ellipse(cr, cx, cy, r, r);
    cairo_set_source(cr, ring);
    cairo_fill(cr);
    cairo_pattern_destroy(ring);
  });
  for (bool on : {true, false})
    registry.Register(on ? "toggle_on" : "toggle_off",
                      [on](cairo_t *cr, double x, double y, double w, double h, Color tint) {
                        // One unit of inset is half the line's width of 2, so the frame touches
                        // the box's edge without being cut.
                        RoundedRect(cr, x + 1, y + 1, w - 2, h - 2, std::min(w, h) * 0.2);
                        Source(cr, Color::white(), tint);
                        cairo_set_line_width(cr, 2);
                        cairo_stroke(cr);
                        if (on) {
                          // The tick uses the source that was set for the frame, so both take the
                          // tint, and the wider line is set just before its own stroke.
                          cairo_move_to(cr, x + w * 0.22, y + h * 0.52);
                          cairo_line_to(cr, x + w * 0.42, y + h * 0.72);
                          cairo_line_to(cr, x + w * 0.78, y + h * 0.3);
                          cairo_set_line_width(cr, std::max(1.5, w * 0.12));
                          cairo_stroke(cr);
                        }
                      });
}

} // namespace
} // namespace platform::render

// The table header's and side bar's pictures: round buttons with their icons, the code button's pill,
// the table-kind logos, the town-bonus circles, the side tabs' icons, the open tab's mark and the
// chat's unread badge. Icons are cream lines on a dark green disc with a brass rim (the leave button's
// disc is red), so every button reads as one family and as something to press.
namespace platform::render {
namespace {

const Color kCream(0.97f, 0.94f, 0.84f);
const Color kBrass(0.86f, 0.70f, 0.36f);

using IconPaint = void (*)(cairo_t *cr, double cx, double cy, double r, Color tint);

// A disc with a soft top light and a brass rim.
void Disc(cairo_t *cr, double cx, double cy, double r, Color top, Color bottom, Color tint) {
  // The tint's alpha alone sets the opacity; an alpha in `top` or `bottom` has no effect here.
  cairo_pattern_t *fill = cairo_pattern_create_linear(cx, cy - r, cx, cy + r);
  cairo_pattern_add_color_stop_rgba(fill, 0, top.r * tint.r, top.g * tint.g, top.b * tint.b, tint.a);
  cairo_pattern_add_color_stop_rgba(fill, 1, bottom.r * tint.r, bottom.g * tint.g, bottom.b * tint.b, tint.a);
  Ellipse(cr, cx, cy, r, r);
  cairo_set_source(cr, fill);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(fill);
  // The rim grows with the disc but has a lower bound of 1.5 units, so it does not disappear on a
  // small button. The path was kept by the fill above.
  cairo_set_line_width(cr, std::max(1.5, r * 0.08));
  Source(cr, kBrass, tint);
  cairo_stroke(cr);
}

// Strokes whatever path the icon has built, in cream and with a width taken from r. Passing a
// smaller r, as some icons do for their details, gives a thinner line. The round caps and joins
// stay set on the context afterwards.
void Stroke(cairo_t *cr, double r, Color tint) {
  cairo_set_line_width(cr, std::max(1.5, r * 0.13));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  Source(cr, kCream, tint);
  cairo_stroke(cr);
}

void Glyph(cairo_t *cr, const char *text, double cx, double cy, double r, Color tint) {
  Letters(cr, text, cx, cy, r * 1.25, r * 1.4, kCream, tint, "DejaVu Sans Bold", true);
}

void LeaveIcon(cairo_t *cr, double cx, double cy, double r, Color tint) {
  // A door frame open on the right, and an arrow out through it.
  cairo_move_to(cr, cx + r * 0.1, cy - r * 0.55);
  cairo_line_to(cr, cx - r * 0.5, cy - r * 0.55);
  cairo_line_to(cr, cx - r * 0.5, cy + r * 0.55);
  cairo_line_to(cr, cx + r * 0.1, cy + r * 0.55);
  cairo_move_to(cr, cx - r * 0.15, cy);
  cairo_line_to(cr, cx + r * 0.6, cy);
  cairo_move_to(cr, cx + r * 0.35, cy - r * 0.25);
  cairo_line_to(cr, cx + r * 0.6, cy);
  cairo_line_to(cr, cx + r * 0.35, cy + r * 0.25);
  Stroke(cr, r, tint);
}

void GearIcon(cairo_t *cr, double cx, double cy, double r, Color tint) {
  const int teeth = 8;
  const double outer = r * 0.62, inner = r * 0.45;
  cairo_new_path(cr);
  for (int i = 0; i < teeth * 2; ++i) {
    // Sixteen steps of 22.5 degrees alternate between the outer and the inner radius. Cairo joins
    // the end of one arc to the start of the next by a line, which makes the flanks of the teeth.
    const double a0 = kPi * i / teeth, a1 = kPi * (i + 1) / teeth;
    const double rr = i % 2 == 0 ? outer : inner;
    cairo_arc(cr, cx, cy, rr, a0, a1);
  }
  cairo_close_path(cr);
  Source(cr, kCream, tint);
  cairo_fill(cr);
  // The hub is painted over in dark green and not cut out, so its colour has to suit the disc
  // behind it.
  Ellipse(cr, cx, cy, r * 0.2, r * 0.2);
  Source(cr, Color(0.07f, 0.2f, 0.14f), tint);
  cairo_fill(cr);
}

void RulesIcon(cairo_t *cr, double cx, double cy, double r, Color tint) {
  RoundedRect(cr, cx - r * 0.42, cy - r * 0.58, r * 0.84, r * 1.16, r * 0.1);
  Stroke(cr, r, tint);
  for (int i = 0; i < 3; ++i) {
    // The three text lines lie at -0.25, 0 and 0.25 of r around the centre. They are stroked apart
    // from the sheet so that they can be thinner.
    const double y = cy - r * 0.25 + i * r * 0.25;
    cairo_move_to(cr, cx - r * 0.22, y);
    cairo_line_to(cr, cx + r * 0.22, y);
  }
  Stroke(cr, r * 0.8, tint);
}

void PercentIcon(cairo_t *cr, double cx, double cy, double r, Color tint) { Glyph(cr, "%", cx, cy, r, tint); }
void QuestionIcon(cairo_t *cr, double cx, double cy, double r, Color tint) { Glyph(cr, "?", cx, cy, r, tint); }

void Magnifier(cairo_t *cr, double cx, double cy, double r, Color tint, bool plus) {
  const double gx = cx - r * 0.1, gy = cy - r * 0.1, gr = r * 0.36;
  Ellipse(cr, gx, gy, gr, gr);
  // The handle starts just outside the lens: 0.72 along both axes is 0.72 * 1.414 = 1.02 of its
  // radius on the diagonal.
  cairo_move_to(cr, gx + gr * 0.72, gy + gr * 0.72);
  cairo_line_to(cr, cx + r * 0.55, cy + r * 0.55);
  cairo_move_to(cr, gx - gr * 0.5, gy);
  cairo_line_to(cr, gx + gr * 0.5, gy);
  // The horizontal bar is common to both icons, and the upright one turns the minus into a plus.
  if (plus) {
    cairo_move_to(cr, gx, gy - gr * 0.5);
    cairo_line_to(cr, gx, gy + gr * 0.5);
  }
  Stroke(cr, r, tint);
}
void ZoomInIcon(cairo_t *cr, double cx, double cy, double r, Color tint) { Magnifier(cr, cx, cy, r, tint, true); }
void ZoomOutIcon(cairo_t *cr, double cx, double cy, double r, Color tint) { Magnifier(cr, cx, cy, r, tint, false); }

void PodiumIcon(cairo_t *cr, double cx, double cy, double r, Color tint) {
  // A trophy: the cup, its handles and its foot.
  cairo_move_to(cr, cx - r * 0.34, cy - r * 0.5);
  cairo_line_to(cr, cx + r * 0.34, cy - r * 0.5);
  // The two curves mirror each other about cx and meet at the bottom of the cup, where the stem
  // begins further down.
  cairo_curve_to(cr, cx + r * 0.34, cy + r * 0.05, cx + r * 0.1, cy + r * 0.12, cx, cy + r * 0.12);
  cairo_curve_to(cr, cx - r * 0.1, cy + r * 0.12, cx - r * 0.34, cy + r * 0.05, cx - r * 0.34, cy - r * 0.5);
  cairo_close_path(cr);
  Source(cr, kCream, tint);
  cairo_fill(cr);
  // The handles, the stem and the foot are lines, so they come after the filled cup in a path of
  // their own; filling them would close the curves.
  cairo_move_to(cr, cx - r * 0.34, cy - r * 0.4);
  cairo_curve_to(cr, cx - r * 0.62, cy - r * 0.4, cx - r * 0.6, cy - r * 0.05, cx - r * 0.3, cy - r * 0.08);
  cairo_move_to(cr, cx + r * 0.34, cy - r * 0.4);
  cairo_curve_to(cr, cx + r * 0.62, cy - r * 0.4, cx + r * 0.6, cy - r * 0.05, cx + r * 0.3, cy - r * 0.08);
  cairo_move_to(cr, cx, cy + r * 0.12);
  cairo_line_to(cr, cx, cy + r * 0.38);
  cairo_move_to(cr, cx - r * 0.25, cy + r * 0.5);
  cairo_line_to(cr, cx + r * 0.25, cy + r * 0.5);
  Stroke(cr, r * 0.8, tint);
}

void ChartIcon(cairo_t *cr, double cx, double cy, double r, Color tint) {
  const double base = cy + r * 0.45, left = cx - r * 0.5;
  const double heights[] = {0.35, 0.6, 0.45, 0.85};
  for (int i = 0; i < 4; ++i) {
    // Bars are 0.18 r wide and stand 0.27 r apart, which leaves gaps of 0.09 r. Since y grows
    // downwards, a bar starts at the base less its height.
    const double x = left + i * r * 0.27;
    cairo_rectangle(cr, x, base - r * heights[i], r * 0.18, r * heights[i]);
  }
  Source(cr, kCream, tint);
  cairo_fill(cr);
  cairo_move_to(cr, left - r * 0.08, base + r * 0.06);
  cairo_line_to(cr, cx + r * 0.58, base + r * 0.06);
  Stroke(cr, r * 0.6, tint);
}

void RefreshIcon(cairo_t *cr, double cx, double cy, double r, Color tint) {
  const double rr = r * 0.45;
  // The arc runs from 45 to 333 degrees and leaves a gap of 72. It adds to the current path
  // without starting a new piece, so it counts on the empty path that the disc's stroke leaves
  // behind.
  cairo_arc(cr, cx, cy, rr, kPi * 0.25, kPi * 1.85);
  Stroke(cr, r, tint);
  // The arrow head at the arc's end.
  const double a = kPi * 1.85, ex = cx + rr * std::cos(a), ey = cy + rr * std::sin(a);
  // The head is a filled triangle around the arc's end point (ex, ey), whose place follows from
  // the same angle; a change to the arc's end must be made in `a` as well.
  cairo_move_to(cr, ex + r * 0.28, ey - r * 0.02);
  cairo_line_to(cr, ex - r * 0.02, ey - r * 0.26);
  cairo_line_to(cr, ex - r * 0.06, ey + r * 0.12);
  cairo_close_path(cr);
  Source(cr, kCream, tint);
  cairo_fill(cr);
}

// Makes a button from a disc and an icon that share a centre and a radius. The disc comes first
// and leaves an empty path, so an icon can begin at once. Icons are plain function pointers and
// are copied into the drawer.
void ButtonSprite(SpriteRegistry &registry, const std::string &name, IconPaint paint, bool red = false) {
  registry.Register(name, [paint, red](cairo_t *cr, double x, double y, double w, double h, Color tint) {
    const double r = std::min(w, h) / 2 - 1, cx = x + w / 2, cy = y + h / 2;
    if (red)
      Disc(cr, cx, cy, r, Color(0.78f, 0.2f, 0.18f), Color(0.45f, 0.06f, 0.06f), tint);
    else
      Disc(cr, cx, cy, r, Color(0.16f, 0.42f, 0.28f), Color(0.05f, 0.17f, 0.11f), tint);
    paint(cr, cx, cy, r, tint);
  });
}

// The side tabs' line icons, drawn without a disc.
void RankIcon(cairo_t *cr, double cx, double cy, double r, Color tint) {
  for (int i = 0; i < 3; ++i) {
    const double y = cy - r * 0.5 + i * r * 0.5;
    Ellipse(cr, cx - r * 0.6, y, r * 0.12, r * 0.12);
    Source(cr, kCream, tint);
    cairo_fill(cr);
    cairo_move_to(cr, cx - r * 0.3, y);
    cairo_line_to(cr, cx + r * (0.7 - i * 0.2), y);
  }
  Stroke(cr, r * 0.9, tint);
}

// Draws a small flat die without shadow or gloss, for use inside icons. n indexes the table
// directly and is not clamped, so it must lie between 0 and 6.
void OneDie(cairo_t *cr, double cx, double cy, double side, int n, Color tint) {
  RoundedRect(cr, cx - side / 2, cy - side / 2, side, side, side * 0.2);
  Source(cr, kCream, tint);
  cairo_fill(cr);
  // Positions here run from -1 to 1 around the die's centre, as x then y, unlike the 0 to 2 grid
  // of the table with the same name further up, which this one hides. Row 0 has no pips. Scaled by
  // 0.26, a pip at (-1, 1) of a die 100 wide lies 26 left of and 26 below the centre.
  static const double kPips[7][6][2] = {
      {}, {{0, 0}}, {{-1, -1}, {1, 1}}, {{-1, -1}, {0, 0}, {1, 1}},
      {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}, {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}},
      {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}}};
  for (int i = 0; i < n; ++i)
    Ellipse(cr, cx + kPips[n][i][0] * side * 0.26, cy + kPips[n][i][1] * side * 0.26, side * 0.09, side * 0.09);
  // The pips were gathered into one path, so a single fill paints them together.
  Source(cr, Color(0.06f, 0.16f, 0.11f), tint);
  cairo_fill(cr);
}

void ShooterIcon(cairo_t *cr, double cx, double cy, double r, Color tint) {
  // A player's head and shoulders.
  Ellipse(cr, cx, cy - r * 0.32, r * 0.26, r * 0.26);
  Source(cr, kCream, tint);
  cairo_fill(cr);
  // The shoulders are one curve between two points on the same height, closed by a flat base. The
  // fill uses the cream that was set for the head.
  cairo_move_to(cr, cx - r * 0.55, cy + r * 0.62);
  cairo_curve_to(cr, cx - r * 0.55, cy + r * 0.05, cx + r * 0.55, cy + r * 0.05, cx + r * 0.55, cy + r * 0.62);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void RollsIcon(cairo_t *cr, double cx, double cy, double r, Color tint) {
  // The left die spans -0.67 to -0.05 of r and the right one 0.07 to 0.69, so they do not overlap,
  // and the right one sits a little higher.
  OneDie(cr, cx - r * 0.36, cy + r * 0.1, r * 0.62, 5, tint);
  OneDie(cr, cx + r * 0.38, cy - r * 0.12, r * 0.62, 2, tint);
}

void ChatIcon(cairo_t *cr, double cx, double cy, double r, Color tint) {
  RoundedRect(cr, cx - r * 0.7, cy - r * 0.55, r * 1.4, r * 0.9, r * 0.25);
  cairo_move_to(cr, cx - r * 0.35, cy + r * 0.3);
  cairo_line_to(cr, cx - r * 0.45, cy + r * 0.7);
  cairo_line_to(cr, cx, cy + r * 0.33);
  Source(cr, kCream, tint);
  cairo_fill(cr);
  for (int i = -1; i <= 1; ++i)
    Ellipse(cr, cx + i * r * 0.35, cy - r * 0.1, r * 0.09, r * 0.09);
  Source(cr, Color(0.06f, 0.16f, 0.11f), tint);
  cairo_fill(cr);
}

// The counterpart of ButtonSprite for icons without a disc; the icon gets half the shorter side as
// its radius, with no margin taken off.
void LineIconSprite(SpriteRegistry &registry, const std::string &name, IconPaint paint) {
  registry.Register(name, [paint](cairo_t *cr, double x, double y, double w, double h, Color tint) {
    paint(cr, x + w / 2, y + h / 2, std::min(w, h) / 2, tint);
  });
}

// A table-kind logo: a brass-ringed disc with a pair of dice over the kind's word.
void KindLogo(cairo_t *cr, double x, double y, double w, double h, Color tint, const char *word, Color body) {
  const double r = std::min(w, h) / 2 - 1, cx = x + w / 2, cy = y + h / 2;
  // The lower colour is the body at 45 percent, so one colour per kind is enough for the whole
  // gradient.
  Disc(cr, cx, cy, r, body, Color(body.r * 0.45f, body.g * 0.45f, body.b * 0.45f), tint);
  OneDie(cr, cx - r * 0.22, cy - r * 0.3, r * 0.42, 3, tint);
  OneDie(cr, cx + r * 0.24, cy - r * 0.3, r * 0.42, 4, tint);
  // The word is given room for 1.5 r and shrinks when it is longer, so the logos can share one
  // size for short and long words.
  Letters(cr, word, cx, cy + r * 0.36, r * 0.36, r * 1.5, kCream, tint, "DejaVu Sans Bold", true);
}

void RegisterHeaderSprites(SpriteRegistry &registry) {
  const std::pair<const char *, IconPaint> buttons[] = {
      {"icon_settings", GearIcon},          {"icon_rules", RulesIcon},       {"icon_house_edge", PercentIcon},
      {"icon_definition", QuestionIcon},    {"icon_zoom_in", ZoomInIcon},    {"icon_zoom_out", ZoomOutIcon},
      {"icon_leaderboard", PodiumIcon},     {"icon_statistics", ChartIcon},  {"icon_refresh", RefreshIcon}};
  // The leave button is registered apart from the table below because it alone asks for the red
  // disc.
  ButtonSprite(registry, "icon_leave", LeaveIcon, true);
  for (const auto &[name, paint] : buttons)
    ButtonSprite(registry, name, paint);
  const std::pair<const char *, IconPaint> tabs[] = {{"icon_tab_rank", RankIcon},
                                                     {"icon_tab_shooters", ShooterIcon},
                                                     {"icon_tab_rolls", RollsIcon},
                                                     {"icon_tab_chat", ChatIcon}};
  for (const auto &[name, paint] : tabs)
    LineIconSprite(registry, name, paint);
  // The code button: a pill in the buttons' green with the brass rim; its caption is a text.
  registry.Register("header_pill", [](cairo_t *cr, double x, double y, double w, double h, Color tint) {
    cairo_pattern_t *fill = cairo_pattern_create_linear(x, y, x, y + h);
    cairo_pattern_add_color_stop_rgba(fill, 0, 0.16 * tint.r, 0.42 * tint.g, 0.28 * tint.b, tint.a);
    cairo_pattern_add_color_stop_rgba(fill, 1, 0.05 * tint.r, 0.17 * tint.g, 0.11 * tint.b, tint.a);
    // The pill is inset by one unit, half of its rim's line, and its radius is half the remaining
    // height.
    RoundedRect(cr, x + 1, y + 1, w - 2, h - 2, (h - 2) / 2);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    cairo_set_line_width(cr, 2);
    Source(cr, kBrass, tint);
    cairo_stroke(cr);
  });
  registry.Register("logo_traditional", [](cairo_t *cr, double x, double y, double w, double h, Color tint) {
    KindLogo(cr, x, y, w, h, tint, "CRAPS", Color(0.1f, 0.45f, 0.28f));
  });
  registry.Register("logo_crapless", [](cairo_t *cr, double x, double y, double w, double h, Color tint) {
    KindLogo(cr, x, y, w, h, tint, "CRAPLESS", Color(0.12f, 0.3f, 0.6f));
  });
  registry.Register("logo_bubble", [](cairo_t *cr, double x, double y, double w, double h, Color tint) {
    KindLogo(cr, x, y, w, h, tint, "EXACT", Color(0.55f, 0.22f, 0.5f));
  });
  for (bool on : {true, false})
    registry.Register(on ? "town_circle_on" : "town_circle_off",
                      [on](cairo_t *cr, double x, double y, double w, double h, Color tint) {
                        const double r = std::min(w, h) / 2 - 1.5;
                        Ellipse(cr, x + w / 2, y + h / 2, r, r);
                        // The lit circle is filled and keeps its path for the rim. The unlit one
                        // gets the rim alone, so what lies behind it shows through.
                        if (on) {
                          Source(cr, Color(0.98f, 0.8f, 0.3f), tint);
                          cairo_fill_preserve(cr);
                        }
                        cairo_set_line_width(cr, 1.5);
                        Source(cr, on ? Color(1, 0.92f, 0.6f) : Color(0.55f, 0.55f, 0.5f), tint);
                        cairo_stroke(cr);
                      });
  // The open tab's mark: white, so its colour is the image's.
  registry.Register("tab_on", [](cairo_t *cr, double x, double y, double w, double h, Color tint) {
    RoundedRect(cr, x, y, w, h + 12, 10);
    Source(cr, Color::white(), tint);
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_new_path(cr);
    RoundedRect(cr, x, y, w, h + 12, 10);
    cairo_fill(cr);
    cairo_restore(cr);
  });
  registry.Register("badge_unread", [](cairo_t *cr, double x, double y, double w, double h, Color tint) {
    const double r = std::min(w, h) / 2 - 1;
    Ellipse(cr, x + w / 2, y + h / 2, r, r);
    Source(cr, Color(0.9f, 0.12f, 0.12f), tint);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.5);
    Source(cr, Color::white(), tint);
    cairo_stroke(cr);
  });
}

} // namespace
} // namespace platform::render

// The footer: the round roll button in each mode's look, the ready plaque and the countdown badge, the
// slide switches and their locks, the combo buttons and the publisher's default logo. Icons and words
// are drawn here; the counts and numbers that change are texts over them.
namespace platform::render {
namespace {

const Color kFooterInk(1, 1, 1);
const Color kFooterShade(0, 0, 0, 0.45f);

// Words with a soft shadow below, so they read on a lit body.
void Embossed(cairo_t *cr, const std::string &text, double cx, double cy, double size, double max_w, Color tint) {
  // The shadow is drawn first and moved by a small share of the lettering's size, 5 percent to the
  // right and 7 down, so large and small words look alike. Both calls get the same room and so
  // shrink by the same factor.
  Label(cr, text, cx + size * 0.05, cy + size * 0.07, size, max_w, kFooterShade, tint);
  Label(cr, text, cx, cy, size, max_w, kFooterInk, tint);
}

// A round, raised button: a shadow, a brass rim lit from above, the body in its colour lit from the top
// left and a gloss over the upper half.
void RoundButtonBody(cairo_t *cr, double cx, double cy, double r, Color light, Color deep, Color tint) {
  for (int layer = 0; layer < 3; ++layer) {
    // Three discs with radii of 1, 0.975 and 0.95 lie over each other slightly below the centre.
    // Their coats of 0.18 add up to about 0.45 in the middle and thin out towards the edge.
    Ellipse(cr, cx, cy + r * 0.05, r * (1.0 - layer * 0.025), r * (1.0 - layer * 0.025));
    Source(cr, Color(0, 0, 0, 0.18f), tint);
    cairo_fill(cr);
  }
  // The brass disc reaches 0.93 of r and the body laid over it 0.82, which leaves a rim 0.11 r
  // wide. It is filled and not stroked, so its gradient runs over the whole height.
  const double rim = r * 0.93;
  cairo_pattern_t *brass = cairo_pattern_create_linear(cx, cy - rim, cx, cy + rim);
  AddStop(brass, 0, Color(1.0f, 0.90f, 0.56f), tint);
  AddStop(brass, 0.5, Color(0.80f, 0.60f, 0.22f), tint);
  AddStop(brass, 1, Color(0.45f, 0.30f, 0.08f), tint);
  Ellipse(cr, cx, cy, rim, rim);
  cairo_set_source(cr, brass);
  cairo_fill(cr);
  cairo_pattern_destroy(brass);
  const double body = r * 0.82;
  // The inner circle lies up and to the left of the outer one, which moves the brightest spot
  // there while the dark colour still ends evenly at the body's edge.
  cairo_pattern_t *fill = cairo_pattern_create_radial(cx - body * 0.3, cy - body * 0.35, body * 0.1, cx, cy, body);
  AddStop(fill, 0, light, tint);
  AddStop(fill, 1, deep, tint);
  Ellipse(cr, cx, cy, body, body);
  cairo_set_source(cr, fill);
  cairo_fill(cr);
  cairo_pattern_destroy(fill);
  // The gloss fades from 0.42 at the top of the body to nothing at its centre. Its ellipse reaches
  // from -0.92 to 0.08 of the body's radius, so its lower edge falls where the gradient is already
  // clear and no border shows. Its white follows the tint in alpha alone.
  cairo_pattern_t *gloss = cairo_pattern_create_linear(cx, cy - body, cx, cy);
  cairo_pattern_add_color_stop_rgba(gloss, 0, 1, 1, 1, 0.42 * tint.a);
  cairo_pattern_add_color_stop_rgba(gloss, 1, 1, 1, 1, 0);
  Ellipse(cr, cx, cy - body * 0.42, body * 0.78, body * 0.5);
  cairo_set_source(cr, gloss);
  cairo_fill(cr);
  cairo_pattern_destroy(gloss);
}

void DiceIcon(cairo_t *cr, double cx, double cy, double r, Color tint) {
  const double side = r * 1.4;
  // The dice leave 0.04 of a side between them and are a tenth of a side apart in height, the left
  // one higher.
  CasinoDie(cr, cx - side * 1.02, cy - side * 0.55, side, side, tint, false, 5);
  CasinoDie(cr, cx + side * 0.02, cy - side * 0.45, side, side, tint, false, 2);
}

void StopwatchIcon(cairo_t *cr, double cx, double cy, double r, Color tint) {
  cairo_set_line_width(cr, r * 0.2);
  Source(cr, kFooterInk, tint);
  // The dial's centre is 0.1 r below the given one to make room for the knob on top; the hand
  // starts from the same lowered centre.
  Ellipse(cr, cx, cy + r * 0.1, r, r);
  cairo_stroke(cr);
  cairo_rectangle(cr, cx - r * 0.25, cy - r * 1.3, r * 0.5, r * 0.28);
  cairo_fill(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, cx, cy + r * 0.1);
  cairo_line_to(cr, cx + r * 0.45, cy - r * 0.4);
  cairo_stroke(cr);
  // The round cap is taken back, because the caller goes on drawing with the same context.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

void CheckIcon(cairo_t *cr, double cx, double cy, double r, Color tint) {
  cairo_set_line_width(cr, r * 0.32);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  Source(cr, kFooterInk, tint);
  cairo_move_to(cr, cx - r * 0.9, cy);
  cairo_line_to(cr, cx - r * 0.25, cy + r * 0.65);
  cairo_line_to(cr, cx + r * 0.95, cy - r * 0.7);
  cairo_stroke(cr);
  // Cap and join return to cairo's defaults, so that shapes drawn after the tick keep square ends
  // and sharp corners.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
}

void ArrowIcon(cairo_t *cr, double cx, double cy, double r, Color tint) {
  Source(cr, kFooterInk, tint);
  // The shaft ends at 0.1 r and the head begins at 0.05 r; the small overlap hides the seam
  // between the two fills.
  cairo_rectangle(cr, cx - r, cy - r * 0.28, r * 1.1, r * 0.56);
  cairo_fill(cr);
  cairo_move_to(cr, cx + r, cy);
  cairo_line_to(cr, cx + r * 0.05, cy - r * 0.8);
  cairo_line_to(cr, cx + r * 0.05, cy + r * 0.8);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void HandIcon(cairo_t *cr, double cx, double cy, double r, Color tint) {
  Source(cr, kFooterInk, tint);
  // The two outer fingers start at 0.7 r above the centre and the inner ones at 1.0 r. They are
  // equally long, and their lower ends disappear under the palm, which is filled afterwards.
  for (int i = 0; i < 4; ++i)
    RoundedRect(cr, cx - r * 0.78 + i * r * 0.4, cy - r * (i == 0 || i == 3 ? 0.7 : 1.0), r * 0.32, r * 1.2, r * 0.16);
  cairo_fill(cr);
  RoundedRect(cr, cx - r * 0.8, cy - r * 0.05, r * 1.56, r * 0.95, r * 0.35);
  cairo_fill(cr);
}

void PeopleIcon(cairo_t *cr, double cx, double cy, double r, Color tint) {
  Source(cr, kFooterInk, tint);
  for (double dx : {-0.55, 0.55}) {
    Ellipse(cr, cx + dx * r, cy - r * 0.45, r * 0.32, r * 0.32);
    cairo_fill(cr);
    cairo_new_sub_path(cr);
    // The arc from pi to 2 pi is the upper half of a circle, as y grows downwards; closing it
    // gives the flat lower edge of the shoulders.
    cairo_arc(cr, cx + dx * r, cy + r * 0.55, r * 0.55, kPi, 2 * kPi);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
}

void ExclamationIcon(cairo_t *cr, double cx, double cy, double r, Color tint) {
  Source(cr, kFooterInk, tint);
  cairo_move_to(cr, cx - r * 0.22, cy - r);
  cairo_line_to(cr, cx + r * 0.22, cy - r);
  cairo_line_to(cr, cx + r * 0.12, cy + r * 0.35);
  cairo_line_to(cr, cx - r * 0.12, cy + r * 0.35);
  cairo_close_path(cr);
  cairo_fill(cr);
  // The dot is a separate fill that ends at 0.96 r, and the tapered stroke above it stops at 0.35
  // r.
  Ellipse(cr, cx, cy + r * 0.78, r * 0.18, r * 0.18);
  cairo_fill(cr);
}

// An icon centred on (cx, cy), about r from its middle to its edge.
using Icon = void (*)(cairo_t *cr, double cx, double cy, double r, Color tint);

// Describes one roll button. The strings are literals in the table that uses this, so the pointers
// stay valid in the drawers; icon, word and tag must not be null, since RollButton uses them
// unchecked.
struct RollLook {
  const char *name;
  Color light, deep;
  Icon icon;
  const char *word;
  const char *tag; // a small line under the word, or empty
};

// Paints the body, then the icon in the upper part and the word below it. The icon's radius is
// about a quarter of the button's, which keeps it inside the body's smaller disc.
void RollButton(cairo_t *cr, double x, double y, double w, double h, Color tint, const RollLook &look) {
  const double r = std::min(w, h) / 2, cx = x + w / 2, cy = y + h / 2;
  RoundButtonBody(cr, cx, cy, r, look.light, look.deep, tint);
  look.icon(cr, cx, cy - r * 0.3, r * 0.26, tint);
  const bool tagged = look.tag[0] != '\0';
  // A tag needs room, so the word moves up: with r = 100 it stands 14 below the centre with a tag
  // at 47, and 28 below without one.
  Embossed(cr, look.word, cx, cy + r * (tagged ? 0.14 : 0.28), r * 0.3, r * 1.3, tint);
  if (tagged)
    Label(cr, look.tag, cx, cy + r * 0.47, r * 0.2, r * 1.25, Color(1, 1, 1, 0.9f), tint);
}

// A slide switch: green with its knob right and "ON", or slate with its knob left and "OFF".
void SlideSwitch(cairo_t *cr, double x, double y, double w, double h, Color tint, bool on) {
  // Half the height rounds the track's ends and places the knob, so the switch expects a box
  // clearly wider than it is high.
  const double r = h / 2;
  RoundedRect(cr, x + 1, y + 2, w - 2, h - 2, r);
  Source(cr, Color(0, 0, 0, 0.35f), tint);
  cairo_fill(cr);
  cairo_pattern_t *track = cairo_pattern_create_linear(x, y, x, y + h);
  // The dark stop lies at the top and the lighter one at the bottom, the reverse of the raised
  // buttons, so the track looks hollow.
  AddStop(track, 0, on ? Color(0.10f, 0.50f, 0.22f) : Color(0.20f, 0.22f, 0.25f), tint);
  AddStop(track, 1, on ? Color(0.22f, 0.78f, 0.36f) : Color(0.36f, 0.38f, 0.42f), tint);
  RoundedRect(cr, x + 1, y + 1, w - 2, h - 3, r);
  cairo_set_source(cr, track);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(track);
  cairo_set_line_width(cr, 1.5);
  Source(cr, Color(0.85f, 0.70f, 0.35f), tint);
  cairo_stroke(cr);
  // In a box of 100 x 40 r is 20 and the knob's radius 16; its centre is at 79 when on and at 21
  // when off.
  const double knob = r * 0.8, kx = on ? x + w - r - 1 : x + r + 1, ky = y + r - 0.5;
  cairo_pattern_t *cap = cairo_pattern_create_radial(kx - knob * 0.3, ky - knob * 0.3, knob * 0.1, kx, ky, knob);
  AddStop(cap, 0, Color(1, 1, 1), tint);
  AddStop(cap, 1, Color(0.78f, 0.78f, 0.76f), tint);
  Ellipse(cr, kx, ky, knob, knob);
  cairo_set_source(cr, cap);
  cairo_fill(cr);
  cairo_pattern_destroy(cap);
  // The word is centred in the part the knob leaves free, with 3 units towards the knob: in the
  // same box at 33 when on and at 67 when off, with room for 58.
  const double textX = on ? x + (w - 2 * r) / 2 + 3 : x + w - (w - 2 * r) / 2 - 3;
  Label(cr, on ? "ON" : "OFF", textX, ky, h * 0.42, w - 2 * r - 2, kFooterInk, tint);
}

// A padlock, shut or open, on a round plate of its colour.
void Padlock(cairo_t *cr, double x, double y, double w, double h, Color tint, bool shut, Color plate) {
  const double cx = x + w / 2, cy = y + h / 2, r = std::min(w, h) / 2;
  Ellipse(cr, cx, cy, r * 0.96, r * 0.96);
  Source(cr, plate, tint);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, r * 0.08);
  Source(cr, Color(1, 1, 1, 0.85f), tint);
  cairo_stroke(cr);
  // The lock's body hangs below the centre for the most part: 15 percent of its height lies above
  // it, and the shackle takes the room over that.
  const double bw = r * 0.9, bh = r * 0.7, bx = cx - bw / 2, by = cy - bh * 0.15;
  cairo_set_line_width(cr, r * 0.14);
  Source(cr, kFooterInk, tint);
  // An open shackle moves to the right by 0.32 of the body's width, a little more than its own
  // radius of 0.3, so its left leg stands near the body's middle.
  const double sr = bw * 0.3, sx = shut ? cx : cx + bw * 0.32;
  cairo_new_sub_path(cr);
  cairo_arc(cr, sx, by - sr * 0.35, sr, kPi, 2 * kPi);
  // The right leg reaches the body when shut and stops above it when open, which leaves the gap
  // that makes the lock read as open. The left leg goes down to the body in both cases.
  cairo_line_to(cr, sx + sr, by + (shut ? 0 : -sr * 0.5));
  cairo_move_to(cr, sx - sr, by - sr * 0.35);
  cairo_line_to(cr, sx - sr, by);
  cairo_stroke(cr);
  // The body is filled after the shackle, so it covers the ends of the legs, in the same ink.
  RoundedRect(cr, bx, by, bw, bh, r * 0.1);
  cairo_fill(cr);
  Ellipse(cr, cx, by + bh * 0.45, r * 0.09, r * 0.09);
  // The keyhole is painted in the plate's colour and so looks like a hole through the body.
  Source(cr, plate, tint);
  cairo_fill(cr);
}

// A raised key with a brass edge, lit from above: a shadow below, the body from light to deep.
void RaisedKey(cairo_t *cr, double x, double y, double w, double h, double r, Color light, Color deep, Color tint) {
  // The shadow ends at the box's bottom and the key's body 3 units higher, so a strip of 3 shows
  // below it. The offsets are fixed units and do not grow with the key.
  RoundedRect(cr, x + 1, y + 3, w - 2, h - 3, r);
  Source(cr, Color(0, 0, 0, 0.4f), tint);
  cairo_fill(cr);
  cairo_pattern_t *key = cairo_pattern_create_linear(x, y, x, y + h);
  AddStop(key, 0, light, tint);
  AddStop(key, 1, deep, tint);
  RoundedRect(cr, x + 1, y + 1, w - 2, h - 4, r);
  cairo_set_source(cr, key);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(key);
  cairo_set_line_width(cr, 1.6);
  Source(cr, Color(0.92f, 0.76f, 0.38f), tint);
  cairo_stroke(cr);
}

// The combo keys: felt green with a sheen over the upper half; the word is a text over it.
void ComboKey(cairo_t *cr, double x, double y, double w, double h, Color tint) {
  const double r = h * 0.3;
  RaisedKey(cr, x, y, w, h, r, Color(0.16f, 0.52f, 0.36f), Color(0.04f, 0.26f, 0.16f), tint);
  // The sheen is inset from the key's sides and covers 42 percent of its body's height, so it ends
  // before the middle.
  RoundedRect(cr, x + 4, y + 3, w - 8, (h - 4) * 0.42, r * 0.8);
  Source(cr, Color(1, 1, 1, 0.14f), tint);
  cairo_fill(cr);
}

// The ready plaque of a group table: two players and room for "n of m / ready" on its right.
void ReadyPlaque(cairo_t *cr, double x, double y, double w, double h, Color tint, Color light, Color deep) {
  RaisedKey(cr, x, y, w, h, h * 0.22, light, deep, tint);
  // The icon is placed and sized by the height, so it stays at the left end however wide the
  // plaque is, and the rest is free for the text.
  PeopleIcon(cr, x + h * 0.42, y + h * 0.5, h * 0.26, tint);
}

void CountdownBadge(cairo_t *cr, double x, double y, double w, double h, Color tint) {
  const double cx = x + w / 2, cy = y + h / 2, r = std::min(w, h) / 2;
  Ellipse(cr, cx, cy + r * 0.06, r * 0.98, r * 0.98);
  Source(cr, Color(0, 0, 0, 0.4f), tint);
  cairo_fill(cr);
  cairo_pattern_t *fill = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, r * 0.1, cx, cy, r);
  // The light comes from the top left, as on the buttons: the inner circle of the gradient is
  // moved there and keeps a small radius of its own.
  AddStop(fill, 0, Color(1.0f, 0.42f, 0.36f), tint);
  AddStop(fill, 1, Color(0.70f, 0.04f, 0.06f), tint);
  Ellipse(cr, cx, cy, r * 0.9, r * 0.9);
  cairo_set_source(cr, fill);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(fill);
  // The rim is centred on the disc's edge at 0.9 r and is 0.12 r wide, so it ends at 0.96 r inside
  // the box.
  cairo_set_line_width(cr, r * 0.12);
  Source(cr, kFooterInk, tint);
  cairo_stroke(cr);
}

// The default publisher logo: a dark plaque with a camera, "LIVE" on a red tag and the game's name.
void PublisherDefault(cairo_t *cr, double x, double y, double w, double h, Color tint) {
  const double r = h * 0.16;
  RoundedRect(cr, x + 1, y + 1, w - 2, h - 2, r);
  cairo_pattern_t *fill = cairo_pattern_create_linear(x, y, x, y + h);
  AddStop(fill, 0, Color(0.16f, 0.14f, 0.20f), tint);
  AddStop(fill, 1, Color(0.06f, 0.05f, 0.08f), tint);
  // The path is built before the gradient; setting a source does not touch it, so the fill and the
  // stroke below share it.
  cairo_set_source(cr, fill);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(fill);
  cairo_set_line_width(cr, 2);
  Source(cr, Color(0.92f, 0.76f, 0.38f), tint);
  cairo_stroke(cr);
  // The camera.
  const double cw = w * 0.22, ch = h * 0.28, cx = x + w * 0.1, cy = y + h * 0.16;
  RoundedRect(cr, cx, cy, cw, ch, ch * 0.2);
  Source(cr, kFooterInk, tint);
  cairo_fill(cr);
  // The lens is a triangle whose tip touches the middle of the camera's right side and widens away
  // from it.
  cairo_move_to(cr, cx + cw, cy + ch * 0.5);
  cairo_line_to(cr, cx + cw * 1.35, cy + ch * 0.1);
  cairo_line_to(cr, cx + cw * 1.35, cy + ch * 0.9);
  cairo_close_path(cr);
  cairo_fill(cr);
  // The red tag.
  const double tx = x + w * 0.52, tw = w * 0.38, ty = y + h * 0.14, th = h * 0.32;
  RoundedRect(cr, tx, ty, tw, th, th * 0.3);
  Source(cr, Color(0.86f, 0.08f, 0.10f), tint);
  cairo_fill(cr);
  Ellipse(cr, tx + th * 0.36, ty + th / 2, th * 0.14, th * 0.14);
  Source(cr, kFooterInk, tint);
  cairo_fill(cr);
  // The word's centre lies right of the tag's middle to leave room for the dot; with its room of
  // 0.56 it spans at most 0.34 to 0.9 of the tag.
  Label(cr, "LIVE", tx + tw * 0.62, ty + th / 2, th * 0.6, tw * 0.56, kFooterInk, tint);
  Letters(cr, "VELMORA", x + w / 2, y + h * 0.72, h * 0.26, w * 0.84, Color(0.98f, 0.86f, 0.5f), tint,
          "DejaVu Serif Bold", true);
}

void RegisterFooterSprites(SpriteRegistry &registry) {
  // The columns follow RollLook: name, light and deep body colour, icon, word and tag. The name is
  // joined to "roll_button_", and an empty tag gives the layout without a small line.
  const RollLook looks[] = {
      {"manual", Color(0.36f, 0.80f, 0.44f), Color(0.02f, 0.36f, 0.12f), DiceIcon, "ROLL", "PICK DICE"},
      {"rng", Color(0.98f, 0.38f, 0.34f), Color(0.52f, 0.02f, 0.04f), DiceIcon, "ROLL", ""},
      {"timer", Color(0.46f, 0.62f, 1.0f), Color(0.06f, 0.16f, 0.52f), StopwatchIcon, "ROLL", "TIMER"},
      {"admin", Color(0.98f, 0.38f, 0.34f), Color(0.52f, 0.02f, 0.04f), DiceIcon, "ROLL", "GROUP"},
      {"group", Color(1.0f, 0.76f, 0.30f), Color(0.62f, 0.32f, 0.02f), PeopleIcon, "READY", "SEND BETS"},
      {"group_ready", Color(0.36f, 0.80f, 0.44f), Color(0.02f, 0.36f, 0.12f), CheckIcon, "BETS IN", ""},
      {"group_refused", Color(1.0f, 0.50f, 0.30f), Color(0.60f, 0.10f, 0.02f), ExclamationIcon, "RESEND", "REFUSED"},
      {"next", Color(0.46f, 0.62f, 1.0f), Color(0.06f, 0.16f, 0.52f), ArrowIcon, "NEXT", ""},
      {"halt", Color(0.62f, 0.64f, 0.68f), Color(0.20f, 0.22f, 0.26f), HandIcon, "WAIT", ""},
  };
  for (const RollLook &look : looks)
    registry.Register(std::string("roll_button_") + look.name,
                      [look](cairo_t *cr, double x, double y, double w, double h, Color tint) {
                        // The row is copied into the drawer, because the table is local to this
                        // function.
                        RollButton(cr, x, y, w, h, tint, look);
                      });
  registry.Register("ready_plaque_all", [](cairo_t *cr, double x, double y, double w, double h, Color tint) {
    ReadyPlaque(cr, x, y, w, h, tint, Color(0.22f, 0.66f, 0.32f), Color(0.04f, 0.32f, 0.12f));
  });
  registry.Register("ready_plaque_waiting", [](cairo_t *cr, double x, double y, double w, double h, Color tint) {
    ReadyPlaque(cr, x, y, w, h, tint, Color(0.82f, 0.56f, 0.14f), Color(0.48f, 0.26f, 0.02f));
  });
  registry.Register("countdown_badge", CountdownBadge);
  for (bool on : {true, false})
    registry.Register(on ? "switch_on" : "switch_off",
                      [on](cairo_t *cr, double x, double y, double w, double h, Color tint) {
                        // The state is fixed per sprite; switching means showing the other name
                        // and not redrawing with a flag.
                        SlideSwitch(cr, x, y, w, h, tint, on);
                      });
  for (bool shut : {true, false})
    for (bool red : {true, false})
      registry.Register(std::string(shut ? "lock_closed_" : "lock_open_") + (red ? "red" : "green"),
                        [shut, red](cairo_t *cr, double x, double y, double w, double h, Color tint) {
                          // State and colour vary independently, which gives four names from
                          // lock_closed_red to lock_open_green.
                          Padlock(cr, x, y, w, h, tint, shut,
                                  red ? Color(0.78f, 0.10f, 0.12f) : Color(0.10f, 0.58f, 0.24f));
                        });
  registry.Register("combo_key", ComboKey);
  registry.Register("publisher_logo_default", PublisherDefault);
}

} // namespace
} // namespace platform::render

// The dealer's banner over the table and the publisher's medallion beside its message.
namespace platform::render {
namespace {

// A dark plaque with a gold rim, so a caption of any colour and outline reads on it.
void DealerBanner(cairo_t *cr, double x, double y, double w, double h, Color tint) {
  const double r = std::min(w, h) * 0.28;
  RoundedRect(cr, x + 1, y + 1, w - 2, h - 2, r);
  // The gradient is vertical, so its x does not matter and 0 serves for a plaque at any place.
  cairo_pattern_t *fill = cairo_pattern_create_linear(0, y, 0, y + h);
  AddStop(fill, 0, Color(0.09f, 0.12f, 0.11f), tint);
  AddStop(fill, 1, Color(0.02f, 0.035f, 0.03f), tint);
  cairo_set_source(cr, fill);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(fill);
  cairo_set_line_width(cr, 2);
  Source(cr, Color(0, 0, 0, 0.8f), tint);
  cairo_stroke(cr);
  // The gold line lies 5 units further in than the dark edge, so its corner radius is 5 smaller
  // and the gap between them stays even round the corners. The lower bound of 2 keeps small
  // banners from losing the rounding.
  RoundedRect(cr, x + 6, y + 6, w - 12, h - 12, std::max(2.0, r - 5));
  cairo_set_line_width(cr, 3);
  Source(cr, Color(0.85f, 0.68f, 0.3f), tint);
  cairo_stroke(cr);
}

void PublisherMedallion(cairo_t *cr, double x, double y, double w, double h, Color tint) {
  const double cx = x + w / 2, cy = y + h / 2, r = std::min(w, h) / 2 - 2;
  Ellipse(cr, cx, cy, r, r);
  Source(cr, Color(0.85f, 0.68f, 0.3f), tint);
  cairo_fill(cr);
  // The red disc covers 0.84 of the radius and leaves the gold one visible as a ring of 0.16.
  Ellipse(cr, cx, cy, r * 0.84, r * 0.84);
  Source(cr, Color(0.55f, 0.06f, 0.08f), tint);
  cairo_fill(cr);
  Ellipse(cr, cx, cy - r * 0.38, r * 0.14, r * 0.14);
  Source(cr, Color(1, 0.3f, 0.3f), tint);
  cairo_fill(cr);
  // The word sits slightly below the centre, which balances the small lamp above it, and shrinks
  // to 1.4 r if it is wider.
  Label(cr, "LIVE", cx, cy + r * 0.14, r * 0.5, r * 1.4, Color::white(), tint);
}

void RegisterCallSprites(SpriteRegistry &registry) {
  registry.Register("dealer_banner", DealerBanner);
  registry.Register("publisher_logo", PublisherMedallion);
}

} // namespace
} // namespace platform::render

// The leaderboard's pictures: the admin's crown, the status and viewer dots, and the round buttons that
// remove a player and invite or remove a joint broadcaster (red for removing, green for inviting).

namespace platform::render {

namespace {

// A round button's body: a shadow, the colour lit from above and a thin light rim.
void LeaderboardDisc(cairo_t *cr, double cx, double cy, double r, Color body, Color tint) {
  Ellipse(cr, cx, cy + r * 0.06, r, r);
  Source(cr, Color(0, 0, 0, 0.35f), tint);
  cairo_fill(cr);
  cairo_pattern_t *fill = cairo_pattern_create_linear(cx, cy - r, cx, cy + r);
  // The upper colour is brightened by 35 percent and held at 1 before the tint: a red of 0.8 would
  // give 1.08. The lower colour is the body at 70 percent.
  cairo_pattern_add_color_stop_rgba(fill, 0, std::min(1.0f, body.r * 1.35f) * tint.r,
                                    std::min(1.0f, body.g * 1.35f) * tint.g, std::min(1.0f, body.b * 1.35f) * tint.b,
                                    tint.a);
  cairo_pattern_add_color_stop_rgba(fill, 1, body.r * 0.7 * tint.r, body.g * 0.7 * tint.g, body.b * 0.7 * tint.b,
                                    tint.a);
  Ellipse(cr, cx, cy, r * 0.92, r * 0.92);
  cairo_set_source(cr, fill);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(fill);
  cairo_set_line_width(cr, std::max(1.0, r * 0.07));
  Source(cr, Color(1, 1, 1, 0.55f), tint);
  cairo_stroke(cr);
}

// Strokes the path the caller has built, so the lines of a sign must be added first. Unlike
// Stroke, it takes the finished line width.
void WhiteLine(cairo_t *cr, double width, Color tint) {
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  Source(cr, Color::white(), tint);
  cairo_stroke(cr);
}

// A player's head and shoulders, centred on (cx, cy).
void Person(cairo_t *cr, double cx, double cy, double r, Color tint) {
  Ellipse(cr, cx, cy - r * 0.42, r * 0.3, r * 0.3);
  Source(cr, Color::white(), tint);
  cairo_fill(cr);
  cairo_new_sub_path(cr);
  // The upper half of a circle closed at its base makes the shoulders; the new sub-path keeps the
  // arc from being joined to anything before it.
  cairo_arc(cr, cx, cy + r * 0.55, r * 0.55, kPi, 2 * kPi);
  cairo_close_path(cr);
  cairo_fill(cr);
}

// A video camera: the body and its lens cone, centred on (cx, cy).
void Camera(cairo_t *cr, double cx, double cy, double r, Color tint) {
  RoundedRect(cr, cx - r * 0.62, cy - r * 0.34, r * 0.82, r * 0.68, r * 0.14);
  Source(cr, Color::white(), tint);
  cairo_fill(cr);
  // The narrow side of the cone begins at 0.24 r and the body ends at 0.2 r, so a small gap
  // separates them. Both sit in one colour but are filled one after the other.
  cairo_move_to(cr, cx + r * 0.24, cy - r * 0.08);
  cairo_line_to(cr, cx + r * 0.62, cy - r * 0.32);
  cairo_line_to(cr, cx + r * 0.62, cy + r * 0.32);
  cairo_line_to(cr, cx + r * 0.24, cy + r * 0.08);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void Crown(cairo_t *cr, double x, double y, double w, double h, Color tint) {
  const Color gold(0.98f, 0.78f, 0.22f), deep(0.72f, 0.50f, 0.08f);
  // The outline stands on this line at 78 percent of the height, and the band drawn later covers
  // 78 to 94 percent.
  const double base = y + h * 0.78;
  cairo_move_to(cr, x + w * 0.06, base);
  cairo_line_to(cr, x + w * 0.04, y + h * 0.28);
  cairo_line_to(cr, x + w * 0.30, y + h * 0.52);
  cairo_line_to(cr, x + w * 0.50, y + h * 0.12);
  cairo_line_to(cr, x + w * 0.70, y + h * 0.52);
  cairo_line_to(cr, x + w * 0.96, y + h * 0.28);
  cairo_line_to(cr, x + w * 0.94, base);
  cairo_close_path(cr);
  cairo_pattern_t *fill = cairo_pattern_create_linear(x, y, x, y + h);
  cairo_pattern_add_color_stop_rgba(fill, 0, gold.r * tint.r, gold.g * tint.g, gold.b * tint.b, tint.a);
  cairo_pattern_add_color_stop_rgba(fill, 1, deep.r * tint.r, deep.g * tint.g, deep.b * tint.b, tint.a);
  cairo_set_source(cr, fill);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(fill);
  cairo_set_line_width(cr, std::max(1.0, h * 0.05));
  Source(cr, deep, tint);
  cairo_stroke(cr);
  RoundedRect(cr, x + w * 0.06, base, w * 0.88, h * 0.16, h * 0.05);
  Source(cr, deep, tint);
  cairo_fill(cr);
  for (double at : {0.04, 0.50, 0.96}) {
    // The jewels sit on the three tips of the outline, so these heights repeat the 0.28 of the
    // outer tips and the 0.12 of the middle one; the three places must change together.
    Ellipse(cr, x + w * at, y + h * (at == 0.50 ? 0.12 : 0.28), h * 0.08, h * 0.08);
    Source(cr, Color(0.95f, 0.22f, 0.22f), tint);
    cairo_fill(cr);
  }
}

void RegisterLeaderboardSprites(SpriteRegistry &registry) {
  registry.Register("lb_crown", Crown);
  registry.Register("lb_status", [](cairo_t *cr, double x, double y, double w, double h, Color tint) {
    const double r = std::min(w, h) / 2;
    Ellipse(cr, x + w / 2, y + h / 2, r * 0.92, r * 0.92);
    Source(cr, Color::white(), tint);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, std::max(1.0, r * 0.14));
    // White as the tint keeps the rim a see-through black, while the white disc inside takes the
    // status colour from the image.
    Source(cr, Color(0, 0, 0, 0.35f), Color::white());
    cairo_stroke(cr);
  });
  registry.Register("lb_viewer", [](cairo_t *cr, double x, double y, double w, double h, Color tint) {
    // An eye: the lids' outline and the pupil.
    const double cx = x + w / 2, cy = y + h / 2, rx = w * 0.46, ry = h * 0.40;
    cairo_move_to(cr, cx - rx, cy);
    // The control points lie 1.3 ry away, but such a curve reaches only three quarters of that,
    // 0.975 ry, so the lids stay within the height meant for them.
    cairo_curve_to(cr, cx - rx * 0.5, cy - ry * 1.3, cx + rx * 0.5, cy - ry * 1.3, cx + rx, cy);
    cairo_curve_to(cr, cx + rx * 0.5, cy + ry * 1.3, cx - rx * 0.5, cy + ry * 1.3, cx - rx, cy);
    cairo_close_path(cr);
    Source(cr, Color(0.55f, 0.85f, 1.0f), tint);
    cairo_set_line_width(cr, std::max(1.0, h * 0.1));
    cairo_stroke(cr);
    Ellipse(cr, cx, cy, ry * 0.62, ry * 0.62);
    // The pupil takes the source that was set for the outline.
    cairo_fill(cr);
  });
  // The three buttons: a disc of their colour and a white icon drawn around its middle.
  using Icon = void (*)(cairo_t *cr, double cx, double cy, double r, Color tint);
  // Icons are given as lambdas without captures, which turn into plain function pointers and can
  // be copied into the drawer. The registry is captured by reference, as this helper is used
  // during registration alone.
  const auto button = [&registry](const std::string &name, Color body, Icon icon) {
    registry.Register(name, [body, icon](cairo_t *cr, double x, double y, double w, double h, Color tint) {
      // The disc is a little smaller than the box and moved up, so that its shadow fits: in a box
      // of 100, r is 47 and the centre 48.59, and the shadow ends at 98.41.
      const double r = std::min(w, h) / 2 * 0.94, cx = x + w / 2, cy = y + h / 2 - r * 0.03;
      LeaderboardDisc(cr, cx, cy, r, body, tint);
      icon(cr, cx, cy, r, tint);
    });
  };
  const Color red(0.80f, 0.16f, 0.16f), green(0.14f, 0.62f, 0.30f);
  button("lb_remove", red, [](cairo_t *cr, double cx, double cy, double r, Color tint) {
    // The figure is drawn smaller and to the left, which frees the right side for the minus sign.
    // Its last fill leaves an empty path, so the stroke draws the sign alone.
    Person(cr, cx - r * 0.18, cy + r * 0.02, r * 0.62, tint);
    cairo_move_to(cr, cx + r * 0.26, cy - r * 0.12);
    cairo_line_to(cr, cx + r * 0.62, cy - r * 0.12);
    WhiteLine(cr, std::max(1.5, r * 0.16), tint);
  });
  button("lb_broadcast_invite", green, [](cairo_t *cr, double cx, double cy, double r, Color tint) {
    Camera(cr, cx - r * 0.08, cy + r * 0.1, r * 0.75, tint);
    // The upright and the level line cross at (0.34, -0.38) of r and are 0.36 r long each, which
    // makes an even plus above the camera.
    cairo_move_to(cr, cx + r * 0.34, cy - r * 0.56);
    cairo_line_to(cr, cx + r * 0.34, cy - r * 0.20);
    cairo_move_to(cr, cx + r * 0.16, cy - r * 0.38);
    cairo_line_to(cr, cx + r * 0.52, cy - r * 0.38);
    WhiteLine(cr, std::max(1.5, r * 0.12), tint);
  });
  button("lb_broadcast_remove", red, [](cairo_t *cr, double cx, double cy, double r, Color tint) {
    Camera(cr, cx, cy, r * 0.75, tint);
    // The slash runs from the top left to the bottom right across the camera, drawn last so that
    // it lies on top.
    cairo_move_to(cr, cx - r * 0.55, cy - r * 0.55);
    cairo_line_to(cr, cx + r * 0.55, cy + r * 0.55);
    WhiteLine(cr, std::max(1.5, r * 0.12), tint);
  });
}

} // namespace

} // namespace platform::render
