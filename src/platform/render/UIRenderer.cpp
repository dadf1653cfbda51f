/*
 * Turns a scene's canvases into a display list and paints its items with Cairo, by one of two
 * paths that both end in Paint. Draw and DrawCanvas paint the whole list over the frame. Render
 * compares the list with the last one it committed, reduces the difference to a few damage
 * rectangles, rolls the background layer back where its items changed, and repaints only the
 * damage from that layer plus the items after it. It then commits the list and lets settled items
 * join the layer. The list is shared by both paths; the history and the layer belong to Render
 * alone.
 */
#include "platform/render/UIRenderer.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "platform/render/TextLayout.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasUpdate.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform::render {

namespace {

using ui::Affine2D;
using ui::Color;

constexpr double kPi = 3.14159265358979323846;
// Past this many separate rectangles, or this share of the frame, one repaint of the whole frame
// costs less than many small ones.
constexpr std::size_t kMostRects = 16;
constexpr double kMostShare = 0.5;

// Replaces the context's matrix instead of multiplying into it, so each matrix passed in must lead
// all the way to device pixels.
void SetMatrix(cairo_t *cr, const Affine2D &m) {
  cairo_matrix_t cm;
  cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
  cairo_set_matrix(cr, &cm);
}

// Takes straight alpha: 0x80FF0000 gives red 1.0 at alpha 128/255, and Cairo premultiplies it
// itself.
void SetSource(cairo_t *cr, std::uint32_t argb) {
  cairo_set_source_rgba(cr, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0,
                        (argb & 0xFF) / 255.0, (argb >> 24) / 255.0);
}

// Whole pixels, so the clip has no soft edge and pixels inside come out as drawn without it.
void ClipTo(cairo_t *cr, const PixelRect &r) {
  // The rectangle is in device pixels, hence the identity matrix. It stays set afterwards, so a
  // caller drawing in local space must set its own matrix next.
  cairo_identity_matrix(cr);
  cairo_rectangle(cr, r.x0, r.y0, r.width(), r.height());
  cairo_clip(cr);
}

// Whether every mask over an item cuts along whole device pixels (so it has no soft edge): cairo
// places edges to 1/256 of a pixel.
bool MasksOnWholePixels(const DisplayList &list, int clip) {
  // The tolerance is finer than Cairo's grid: an edge at 10.0005 counts as whole, one at 10.002
  // does not.
  auto whole = [](double v) { return std::abs(v - std::round(v)) < 1.0 / 1024; };
  for (; clip >= 0; clip = list.clips()[static_cast<std::size_t>(clip)].parent) {
    const ClipStep &step = list.clips()[static_cast<std::size_t>(clip)];
    const Affine2D &m = step.matrix;
    if (m.b != 0 || m.c != 0)
      return false;
    // Rects are y-up and Cairo's space is y-down, so the top edge is -yMax.
    const double xs[] = {step.rect.x, step.rect.xMax()}, ys[] = {-step.rect.yMax(), -step.rect.y};
    for (double x : xs)
      if (!whole(double(m.a) * x + double(m.tx)))
        return false;
    for (double y : ys)
      if (!whole(double(m.d) * y + double(m.ty)))
        return false;
  }
  return true;
}

// Recurses to the outermost mask first and intersects each one on the way back. The matrix is left
// at the innermost mask's, so Paint sets the item's matrix only after this.
void ApplyMasks(cairo_t *cr, const DisplayList &list, int clip) {
  if (clip < 0)
    return;
  const ClipStep &step = list.clips()[static_cast<std::size_t>(clip)];
  ApplyMasks(cr, list, step.parent);
  SetMatrix(cr, step.matrix);
  cairo_rectangle(cr, step.rect.x, -step.rect.yMax(), step.rect.width, step.rect.height);
  cairo_clip(cr);
}

// The part of the box a filled image shows, as a clip.
void ClipToFill(cairo_t *cr, const ui::Image &image, double x, double y, double w, double h) {
  const double f = image.ClampedFill();
  switch (image.fillMethod) {
  case ui::Image::FillMethod::Horizontal:
    // Origin 1 keeps the right part, anything else the left: with w 200 and f 0.25 it shows x+150
    // to x+200.
    if (image.fillOrigin == 1)
      cairo_rectangle(cr, x + w * (1 - f), y, w * f, h);
    else
      cairo_rectangle(cr, x, y, w * f, h);
    break;
  case ui::Image::FillMethod::Vertical:
    if (image.fillOrigin == 1)
      cairo_rectangle(cr, x, y, w, h * f);
    else
      cairo_rectangle(cr, x, y + h * (1 - f), w, h * f);
    break;
  case ui::Image::FillMethod::Radial360: {
    if (f >= 1)
      return;
    // The radius is the box's full diagonal, twice the distance from centre to corner, so the arc
    // stays outside the box and only the two straight sides of the wedge cut it.
    const double cx = x + w / 2, cy = y + h / 2, r = std::hypot(w, h);
    cairo_move_to(cr, cx, cy);
    // Starts at twelve o'clock and runs clockwise, since y points down: f 0.25 ends at three
    // o'clock and shows the top right quarter.
    cairo_arc(cr, cx, cy, r, -kPi / 2, -kPi / 2 + 2 * kPi * f);
    cairo_close_path(cr);
    break;
  }
  }
  cairo_clip(cr);
}

// Joins rectangles that overlap, then the ones whose join adds least, until few enough are left; a
// damage that covers much of the frame becomes the whole frame, and so does one of very many pieces
// (a whole screen fading), which would cost more to sort out than to repaint.
void Simplify(PixelRects &rects, const PixelRect &frame) {
  for (auto &r : rects)
    r = r.Intersection(frame);
  std::erase_if(rects, [](const PixelRect &r) { return r.empty(); });
  // The joins below compare every pair, so more than 64 pieces skip them.
  if (rects.size() > 4 * kMostRects) {
    rects.assign(1, frame);
    return;
  }
  // A joined rectangle is larger and may now touch one already passed over, so passes repeat until
  // one joins nothing. After an erase j stays, because the next rectangle has moved into its
  // place.
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t i = 0; i < rects.size(); ++i)
      for (std::size_t j = i + 1; j < rects.size();)
        if (rects[i].Intersects(rects[j])) {
          rects[i] = rects[i].Union(rects[j]);
          rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
          joined = true;
        } else {
          ++j;
        }
  }
  while (rects.size() > kMostRects) {
    std::size_t bi = 0, bj = 1;
    long long least = -1;
    for (std::size_t i = 0; i < rects.size(); ++i)
      for (std::size_t j = i + 1; j < rects.size(); ++j) {
        // The pixels a join would repaint that neither rectangle asked for: two 10x10 squares 10
        // apart in a row give 300 - 200 = 100.
        const long long added = rects[i].Union(rects[j]).area() - rects[i].area() - rects[j].area();
        if (least < 0 || added < least) {
          least = added;
          bi = i;
          bj = j;
        }
      }
    rects[bi] = rects[bi].Union(rects[bj]);
    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bj));
  }
  long long area = 0;
  for (const auto &r : rects)
    area += r.area();
  // In a 1000x1000 frame, 500,000 damaged pixels stay as pieces and one more repaints it all.
  if (static_cast<double>(area) > kMostShare * static_cast<double>(frame.area()))
    rects.assign(1, frame);
}

bool TouchesAny(const PixelRect &bounds, const PixelRects &rects) {
  return std::any_of(rects.begin(), rects.end(), [&](const PixelRect &r) { return r.Intersects(bounds); });
}

} // namespace

UIRenderer::UIRenderer(SpriteRegistry &sprites) : sprites_(sprites) {}

UIRenderer::~UIRenderer() { DropLayer(); }

// The count goes to 0 with the surface, which keeps the rule that items are counted as held only
// while a layer exists.
void UIRenderer::DropLayer() {
  if (layer_)
    cairo_surface_destroy(layer_);
  layer_ = nullptr;
  layer_items_ = 0;
}

void UIRenderer::Invalidate() { invalid_ = true; }

// Leaves the history and the layer alone, so after drawing into the frame that Render maintains,
// call Invalidate before the next Render.
void UIRenderer::Draw(const Scene &scene, FrameBuffer &frame) {
  ui::UpdateCanvases(scene);
  order_.Update(scene);
  DrawAll(order_, frame);
}

void UIRenderer::DrawCanvas(const ui::Canvas &canvas, FrameBuffer &frame) {
  // A separate order, so that order_ keeps describing the whole scene.
  DrawOrder alone;
  alone.UpdateCanvas(canvas);
  DrawAll(alone, frame);
}

void UIRenderer::DrawAll(const DrawOrder &order, FrameBuffer &frame) {
  list_.Build(order, frame.width(), frame.height());
  // Paint skips items with empty bounds and clips the others to them, so bounds are needed before
  // the loop.
  list_.BoundAll();
  cairo_t *cr = frame.context();
  cairo_save(cr);
  cairo_reset_clip(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  for (const DrawItem &item : list_.items())
    Paint(cr, list_, item);
  cairo_restore(cr);
  list_.Clear();
}

const PixelRects &UIRenderer::Render(const Scene &scene, FrameBuffer &frame, std::uint32_t background) {
  ui::UpdateCanvases(scene);
  order_.Update(scene);
  list_.Build(order_, frame.width(), frame.height());
  // Lists what makes the old pixels useless even when no item changed. A frame is recognised by
  // its address and size.
  const bool afresh = invalid_ || target_ != &frame || target_width_ != frame.width() ||
                      target_height_ != frame.height() || background_ != background ||
                      sprites_version_ != sprites_.version();
  if (afresh) {
    history_.Clear();
    DropLayer();
    target_ = &frame;
    target_width_ = frame.width();
    target_height_ = frame.height();
    background_ = background;
    sprites_version_ = sprites_.version();
    invalid_ = false;
  }
  // Must come before Commit, while the history still holds the previous frame.
  history_.Compare(list_, compared_);
  damage_ = compared_.damage;
  if (afresh)
    damage_.assign(1, list_.frame());
  else
    Simplify(damage_, list_.frame());

  // A graphic of the background layer that changed, moved or went takes the layer back to the graphics
  // before it, repainted where it and the ones after it were.
  std::size_t kept = 0;
  const std::size_t most = std::min(layer_items_, list_.items().size());
  // An item stays in the layer only if it is unchanged and at the same index, since an insertion
  // before it changes what lies beneath.
  while (kept < most && compared_.previous[kept] == static_cast<int>(kept) && compared_.unchanged[kept])
    ++kept;
  if (kept < layer_items_) {
    // The region uses last frame's bounds because the layer still shows that picture. With 5 items
    // held and item 3 changed, the old areas of items 3 and 4 are repainted with items 0 to 2, and
    // the layer then counts 3. This precedes Repaint, which uses the layer as its base.
    PixelRect region;
    const auto &last = history_.last().items();
    for (std::size_t i = kept; i < layer_items_; ++i)
      region = region.Union(last[i].bounds);
    layer_items_ = kept;
    if (!region.empty())
      PaintLayer(list_, 0, kept, &region);
  }
  if (!damage_.empty())
    Repaint(frame, damage_);
  history_.Commit(list_, compared_);
  // Reads the items and their stable counts from the history, so it follows Commit.
  UpdateBackgroundLayer();
  return damage_;
}

void UIRenderer::Repaint(FrameBuffer &frame, const PixelRects &damage) {
  cairo_t *cr = frame.context();
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_reset_clip(cr);
  // All rectangles go into one path, because successive clips would intersect and leave only their
  // common part.
  for (const auto &r : damage)
    cairo_rectangle(cr, r.x0, r.y0, r.width(), r.height());
  cairo_clip(cr);
  // SOURCE replaces the old pixels, alpha included; OVER would let them show through a translucent
  // background.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  if (layer_ && layer_items_ > 0)
    cairo_set_source_surface(cr, layer_, 0, 0);
  else
    SetSource(cr, background_);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  const auto &items = list_.items();
  for (std::size_t i = layer_items_; i < items.size(); ++i)
    if (TouchesAny(items[i].bounds, damage))
      Paint(cr, list_, items[i]);
  cairo_restore(cr);
}

void UIRenderer::UpdateBackgroundLayer() {
  const auto &items = history_.last().items();
  std::size_t settled = layer_items_;
  // The layer lies under everything else, so it can only grow by an unbroken run. If it holds 3
  // items and the next have been stable for 25, 20, 4 and 60 frames, it grows to 5 and the last
  // one waits.
  while (settled < items.size() && history_.StableFrames(settled) >= kSettleFrames)
    ++settled;
  if (settled == layer_items_)
    return;
  PaintLayer(history_.last(), layer_items_, settled, nullptr);
  layer_items_ = settled;
}

void UIRenderer::PaintLayer(const DisplayList &list, std::size_t first, std::size_t end,
                            const PixelRect *only) {
  // A new surface is blank, so it needs the background and every item from 0, whatever range or
  // region was asked for.
  if (!layer_) {
    layer_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, target_width_, target_height_);
    only = nullptr;
    first = 0;
  }
  cairo_t *cr = cairo_create(layer_);
  if (only)
    ClipTo(cr, *only);
  // Without a region and with first above 0, items are added over what the layer holds. Otherwise
  // the background wipes it, so painting starts again at item 0.
  if (only || first == 0) {
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    SetSource(cr, background_);
    cairo_paint(cr);
    first = 0;
  }
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  const auto &items = list.items();
  for (std::size_t i = first; i < end && i < items.size(); ++i)
    if (!only || only->Intersects(items[i].bounds))
      Paint(cr, list, items[i]);
  cairo_destroy(cr);
}

void UIRenderer::Paint(cairo_t *cr, const DisplayList &list, const DrawItem &item) {
  if (item.bounds.empty())
    return;
  cairo_save(cr);
  // Nothing it draws reaches past its bounds, and groups (translucent text, outline shapes) are made
  // no larger than them.
  ClipTo(cr, item.bounds);
  ApplyMasks(cr, list, item.clip);
  SetMatrix(cr, item.matrix);
  const bool whole = MasksOnWholePixels(list, item.clip);
  if (item.outlined) {
    const float dx = item.offset.x, dy = item.offset.y;
    // Four diagonal copies beneath the graphic: an offset of (2, -1) draws at (2, -1), (2, 1),
    // (-2, -1) and (-2, 1).
    for (auto [ox, oy] : {std::pair{dx, dy}, {dx, -dy}, {-dx, dy}, {-dx, -dy}}) {
      cairo_save(cr);
      cairo_translate(cr, ox, oy);
      // The graphic's silhouette in the effect colour.
      cairo_push_group(cr);
      // Drawn in opaque white because cairo_mask reads only the group's alpha; the item's own fade
      // stays out of the shape, and run colours have no effect.
      DrawGraphic(cr, item, Color(1, 1, 1, 1), whole);
      cairo_pattern_t *shape = cairo_pop_group(cr);
      cairo_set_source_rgba(cr, item.effect.r, item.effect.g, item.effect.b, item.effect.a);
      cairo_mask(cr, shape);
      cairo_pattern_destroy(shape);
      cairo_restore(cr);
    }
  }
  DrawGraphic(cr, item, item.color, whole);
  cairo_restore(cr);
}

void UIRenderer::DrawGraphic(cairo_t *cr, const DrawItem &item, Color color, bool wholePixelClip) {
  // The raw flag is tested first because the cast is valid only for a RawImage. One without pixels
  // goes on to the tests below.
  if (item.raw && static_cast<const ui::RawImage &>(item.image()).HasPixels())
    DrawPixels(cr, static_cast<const ui::RawImage &>(item.image()), item.rect, color);
  else if (item.kind == DrawItem::Kind::Image)
    DrawImage(cr, item.image(), item.rect, color, wholePixelClip);
  else
    DrawText(cr, item.text(), item.rect, color);
}

void UIRenderer::DrawImage(cairo_t *cr, const ui::Image &image, const ui::Rect &r, Color color,
                           bool wholePixelClip) {
  double x = r.x, y = -r.yMax(), w = r.width, h = r.height;
  // Written as a negated test so that NaN sizes are refused too; the sum is not finite if any term
  // is infinite or NaN.
  if (!(w > 0 && h > 0) || !std::isfinite(x + y + w + h))
    return;
  if (image.preserveAspect && w != h) {
    // Procedural sprites are square: fit the square in the middle.
    const double side = std::min(w, h);
    // A 200x80 box gives a square of 80 moved right by 60. A fill below then cuts this square, not
    // the full rect.
    x += (w - side) / 2;
    y += (h - side) / 2;
    w = h = side;
  }
  cairo_save(cr);
  if (image.type == ui::Image::Type::Filled) {
    if (image.ClampedFill() <= 0) {
      cairo_restore(cr);
      return;
    }
    ClipToFill(cr, image, x, y, w, h);
    wholePixelClip = false; // a fill's edge is a soft one
  }
  sprites_.Draw(image.sprite, cr, x, y, w, h, color, wholePixelClip);
  cairo_restore(cr);
}

void UIRenderer::DrawPixels(cairo_t *cr, const ui::RawImage &image, const ui::Rect &r, Color color) {
  const double x = r.x, y = -r.yMax(), w = r.width, h = r.height;
  if (!(w > 0 && h > 0) || !std::isfinite(x + y + w + h))
    return;
  const int pw = image.pixelWidth(), ph = image.pixelHeight();
  // Cairo only reads the words, so the picture is lent without a copy.
  auto *data = reinterpret_cast<unsigned char *>(const_cast<std::uint32_t *>(image.premultiplied().data()));
  // The surface borrows the image's words, packed without row padding, so it must be gone before
  // they change; it is destroyed at the end of this method.
  cairo_surface_t *picture = cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, pw, ph, pw * 4);
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  // A flip starts at the far edge and scales backwards: 50 pixels across a 100 wide rect at x 10
  // start at 110 with scale -2 and end at 10.
  cairo_translate(cr, image.flipHorizontal ? x + w : x, image.flipVertical ? y + h : y);
  cairo_scale(cr, (image.flipHorizontal ? -w : w) / pw, (image.flipVertical ? -h : h) / ph);
  cairo_set_source_surface(cr, picture, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  // Repeats the border pixels outward so smoothing does not fade the edges into transparency; the
  // clip above stops them at the rect.
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
  cairo_paint_with_alpha(cr, color.a);
  cairo_restore(cr);
  cairo_surface_destroy(picture);
}

void UIRenderer::DrawText(cairo_t *cr, const ui::Text &text, const ui::Rect &r, Color color) {
  if (text.text.empty())
    return;
  if (!std::isfinite(r.x + r.y + r.width + r.height))
    return;
  const TextLayout &layout = text.Layout(text.WrapWidth());
  const ui::Vector2 origin = layout.Origin(r.size());
  // Coloured runs carry their own alpha, so a translucent text is drawn whole and then faded; the
  // group is only as large as the clip to the text's ink.
  const bool translucent = color.a < 1.0f;
  if (translucent)
    cairo_push_group(cr);
  // Pango draws the layout with its top-left at the current point.
  cairo_move_to(cr, r.x + origin.x, -r.yMax() + origin.y);
  // Colours the runs that have no colour of their own. Alpha is left to the fade below: a run at
  // 0.5 in a text at 0.5 ends at 0.25.
  cairo_set_source_rgb(cr, color.r, color.g, color.b);
  pango_cairo_show_layout(cr, layout.layout());
  if (translucent) {
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, color.a);
  }
}

} // namespace platform::render
