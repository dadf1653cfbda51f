/*
 * Builds a Pango layout from a UI text once, in the constructor, and then answers questions about
 * it. The source is split into runs, their texts are joined into one string, and each run's
 * styling becomes attributes over its byte range. Links keep the same kind of range, so LinkAt can
 * go from a point to a byte index to a link id. Every layout is made on one shared context, so all
 * are measured with the same font options.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RichText.h"

namespace platform::render {

namespace {

constexpr const char *kFontFamily = "DejaVu Sans";
// Pango keeps sizes and widths as ints of 1/1024 unit; past these they would overflow. A font
// size beyond the largest rich-text size, and a wrap width beyond any screen, mean nothing more.
constexpr float kMaxFontSize = 1000.0f;
// In Pango's ints this is 1,024,000,000, still below the limit of 2,147,483,647.
constexpr float kMaxWrapWidth = 1.0e6f;
constexpr float kMaxLineSpacing = 100.0f;

// Maps 0 to 1 onto 0 to 65535, rounding to nearest: 0.5 gives 32768. Values outside are clamped
// first.
guint16 Channel(float v) { return static_cast<guint16>(std::clamp(v, 0.0f, 1.0f) * 65535.0f + 0.5f); }

// The range is in bytes with `end` exclusive. The list takes ownership of `attr`, so callers do
// not free it.
void Insert(PangoAttrList *list, PangoAttribute *attr, int begin, int end) {
  attr->start_index = static_cast<guint>(begin);
  attr->end_index = static_cast<guint>(end);
  pango_attr_list_insert(list, attr);
}

} // namespace

// Made on first use and kept for the life of the process. With metric hinting and glyph rounding
// off, advances stay fractional, so text widths follow the font size instead of jumping by whole
// pixels.
PangoContext *TextLayout::SharedContext() {
  static PangoContext *context = [] {
    PangoContext *c = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t *options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(c, options);
    cairo_font_options_destroy(options);
    pango_cairo_context_set_resolution(c, 72.0); // one point is one canvas unit
    pango_context_set_round_glyph_positions(c, FALSE);
    return c;
  }();
  return context;
}

TextLayout::TextLayout(const ui::Text &text, float wrap_width)
    : text_(text), layout_(pango_layout_new(SharedContext())) {
  // Invalid UTF-8 (a broken server string) shows replacement marks instead of reaching Pango.
  std::string source = text.text;
  if (!g_utf8_validate(source.data(), static_cast<gssize>(source.size()), nullptr)) {
    gchar *valid = g_utf8_make_valid(source.data(), static_cast<gssize>(source.size()));
    source = valid;
    g_free(valid);
  }
  const auto runs = text.richText ? ui::ParseRichText(source) : ui::PlainRuns(source);
  std::string all;
  PangoAttrList *attrs = pango_attr_list_new();
  for (const auto &run : runs) {
    // Offsets count bytes of the joined text, not of the source with its markup: runs "ab" and
    // "cde" get [0, 2) and [2, 5).
    const int begin = static_cast<int>(all.size());
    all += run.text;
    const int end = static_cast<int>(all.size());
    if (run.bold)
      Insert(attrs, pango_attr_weight_new(PANGO_WEIGHT_BOLD), begin, end);
    if (run.italic)
      Insert(attrs, pango_attr_style_new(PANGO_STYLE_ITALIC), begin, end);
    if (run.size)
      Insert(attrs, pango_attr_size_new_absolute(static_cast<int>(*run.size * PANGO_SCALE)), begin, end);
    if (run.color) {
      Insert(attrs,
             pango_attr_foreground_new(Channel(run.color->r), Channel(run.color->g), Channel(run.color->b)),
             begin, end);
      // Pango's renderer takes an alpha of 0 as not set and would draw the run opaque, so a fully
      // transparent run gets 1 of 65535 instead.
      Insert(attrs, pango_attr_foreground_alpha_new(std::max<guint16>(1, Channel(run.color->a))), begin, end);
    }
    if (!run.link.empty())
      links_.push_back({begin, end, run.link});
  }
  // The base font for the whole text; a run's own attributes win over it within their range.
  PangoFontDescription *font = pango_font_description_new();
  pango_font_description_set_family(font, kFontFamily);
  // NaN falls to the smallest size.
  const float font_size = std::clamp(std::max(1.0f, text.fontSize), 1.0f, kMaxFontSize);
  pango_font_description_set_absolute_size(font, font_size * PANGO_SCALE);
  if (text.fontStyle == ui::FontStyle::Bold || text.fontStyle == ui::FontStyle::BoldAndItalic)
    pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
  if (text.fontStyle == ui::FontStyle::Italic || text.fontStyle == ui::FontStyle::BoldAndItalic)
    pango_font_description_set_style(font, PANGO_STYLE_ITALIC);
  pango_layout_set_font_description(layout_, font);
  pango_font_description_free(font);
  pango_layout_set_text(layout_, all.c_str(), static_cast<int>(all.size()));
  // The layout holds its own reference to the list, so ours is dropped right after.
  pango_layout_set_attributes(layout_, attrs);
  pango_attr_list_unref(attrs);
  if (text.lineSpacing > 0 && text.lineSpacing != 1.0f && std::isfinite(text.lineSpacing))
    pango_layout_set_line_spacing(layout_, std::min(text.lineSpacing, kMaxLineSpacing));

  const float across = ui::AnchorFraction(text.alignment, 0);
  // A fraction of 0 aligns left, 1 aligns right, and anything between centres.
  pango_layout_set_alignment(layout_, across == 0  ? PANGO_ALIGN_LEFT
                                      : across < 1 ? PANGO_ALIGN_CENTER
                                                   : PANGO_ALIGN_RIGHT);
  // A zero, negative or non-finite width leaves the layout unwrapped, and Origin later tells the
  // two cases apart by the layout's width.
  if (wrap_width > 0 && std::isfinite(wrap_width)) {
    // Rounded up: a rect as wide as the measured text (give or take float arithmetic) holds it.
    pango_layout_set_width(layout_,
                           static_cast<int>(std::ceil(std::min(wrap_width, kMaxWrapWidth) * PANGO_SCALE)));
    // Breaks between words, and inside a word only when it does not fit on a line by itself.
    pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
  }
}

TextLayout::~TextLayout() { g_object_unref(layout_); }

// Uses the logical extents, which cover full line heights and advances rather than just the inked
// pixels.
ui::Vector2 TextLayout::size() const {
  PangoRectangle logical;
  pango_layout_get_extents(layout_, nullptr, &logical);
  return {static_cast<float>(logical.width) / PANGO_SCALE, static_cast<float>(logical.height) / PANGO_SCALE};
}

// The free space is shared out by the anchor fractions: a 40 x 20 unwrapped text in a 100 x 50
// rect with both fractions 0.5 starts at (30, 15). Text larger than the rect can give a negative
// offset.
ui::Vector2 TextLayout::Origin(ui::Vector2 rect_size) const {
  const ui::Vector2 s = size();
  const float kx = ui::AnchorFraction(text_.alignment, 0);
  const float ky = ui::AnchorFraction(text_.alignment, 1);
  // A wrapped layout is as wide as the rect and aligns its lines itself.
  const float block_w = pango_layout_get_width(layout_) > 0 ? rect_size.x : s.x;
  return {(rect_size.x - block_w) * kx, (rect_size.y - s.y) * ky};
}

// The point is measured from the layout's own top left corner, so a position in the rect must have
// Origin subtracted first.
std::string TextLayout::LinkAt(ui::Vector2 point) const {
  if (links_.empty())
    return {};
  int index = 0, trailing = 0;
  // Pango reports false for a point outside the text even though it still sets the nearest index,
  // so clicks beside a link do not hit it.
  if (!pango_layout_xy_to_index(layout_, static_cast<int>(point.x * PANGO_SCALE),
                                static_cast<int>(point.y * PANGO_SCALE), &index, &trailing))
    return {};
  // Ranges are half-open, so where two links touch, the shared boundary byte belongs to the
  // second.
  for (const auto &l : links_)
    if (index >= l.begin && index < l.end)
      return l.id;
  return {};
}

} // namespace platform::render
