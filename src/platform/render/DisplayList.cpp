/*
 * Flattens the nodes of the canvases into draw items for one frame size. Build sorts the canvases
 * and AddCanvas walks the nodes of each, parents first: walked_ hands alpha, placement and clip
 * from a node down to its children, and clips_ grows into chains of masks linked by parent index.
 * Images get their bounds during the walk, while texts, which need a layout for that, wait for
 * Bound or BoundAll. LooksLike and SameClip then compare an item with one from another list; a
 * clip index has meaning only within its own list.
 */
#include "platform/render/DisplayList.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/render/TextLayout.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace platform::render {

namespace {

using ui::Affine2D;
using ui::Color;

// Local drawing is y-down so that text and sprites come out upright.
const Affine2D kFlipY{1, 0, 0, -1, 0, 0};

// Antialiasing may reach a pixel past a shape's edge; glyphs, drawn from their outlines, a little more.
constexpr int kImageMargin = 1;
// The largest sprite picture the sprite registry keeps (SpriteRegistry.cpp).
constexpr int kLargestPicture = 512;
constexpr int kTextMargin = 2;

// The finite test is needed as well as the zero test, because a NaN determinant also compares
// unequal to zero.
bool Invertible(const Affine2D &m) {
  const float det = m.a * m.d - m.b * m.c;
  return det != 0.0f && std::isfinite(det);
}

// Bit for bit, so that a NaN that stays a NaN is no change.
bool Same(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
bool Same(const Affine2D &a, const Affine2D &b) {
  return Same(a.a, b.a) && Same(a.b, b.b) && Same(a.c, b.c) && Same(a.d, b.d) && Same(a.tx, b.tx) &&
         Same(a.ty, b.ty);
}
bool Same(const ui::Rect &a, const ui::Rect &b) {
  return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.width, b.width) && Same(a.height, b.height);
}
bool Same(const Color &a, const Color &b) {
  return Same(a.r, b.r) && Same(a.g, b.g) && Same(a.b, b.b) && Same(a.a, b.a);
}

// The device pixels a local box (y-down) covers under the matrix.
PixelRect DeviceBox(const Affine2D &m, double x0, double y0, double x1, double y1, int margin) {
  // Under a rotation any corner can be the outermost. A 10 by 10 box turned by 45 degrees spans
  // about -7 to 7 in x, yet two of its opposite corners both land on x = 0.
  const ui::Vector2 corners[] = {m.Apply({float(x0), float(y0)}), m.Apply({float(x1), float(y0)}),
                                 m.Apply({float(x0), float(y1)}), m.Apply({float(x1), float(y1)})};
  double lx = corners[0].x, hx = lx, ly = corners[0].y, hy = ly;
  for (const auto &p : corners) {
    lx = std::min<double>(lx, p.x);
    hx = std::max<double>(hx, p.x);
    ly = std::min<double>(ly, p.y);
    hy = std::max<double>(hy, p.y);
  }
  return PixelRect::Around(lx, ly, hx, hy, margin);
}

} // namespace

// The casts here and in text() are unchecked, so `kind` has to be right before either is called;
// LiveContent picks by it.
const ui::Image &DrawItem::image() const { return static_cast<const ui::Image &>(*graphic); }
const ui::Text &DrawItem::text() const { return static_cast<const ui::Text &>(*graphic); }

const std::string &DrawItem::LiveContent() const {
  return kind == Kind::Image ? image().sprite : text().text;
}

bool DrawItem::LooksLike(const DrawItem &before) const {
  if (kind != before.kind || !Same(matrix, before.matrix) || !Same(rect, before.rect) ||
      !Same(color, before.color) || outlined != before.outlined)
    return false;
  // The outline's colour and offset matter only if there is one; the test above has already made
  // both flags equal.
  if (outlined &&
      (!Same(effect, before.effect) || !Same(offset.x, before.offset.x) || !Same(offset.y, before.offset.y)))
    return false;
  if (kind == Kind::Image)
    return type == before.type && fillMethod == before.fillMethod && fillOrigin == before.fillOrigin &&
           Same(fill, before.fill) && preserveAspect == before.preserveAspect && raw == before.raw &&
           revision == before.revision && flipHorizontal == before.flipHorizontal &&
           flipVertical == before.flipVertical && LiveContent() == before.content;
  return Same(fontSize, before.fontSize) && fontStyle == before.fontStyle && alignment == before.alignment &&
         wrap == before.wrap && richText == before.richText && Same(lineSpacing, before.lineSpacing) &&
         LiveContent() == before.content;
}

// Leaves the frame size, walked_ and sorted_ alone; Build sets those itself.
void DisplayList::Clear() {
  items_.clear();
  clips_.clear();
}

void DisplayList::Build(const DrawOrder &order, int frame_width, int frame_height) {
  Clear();
  width_ = frame_width;
  height_ = frame_height;
  // Entries may still hold values from an earlier build. AddCanvas writes a node's entry before
  // its children read it, and nothing reads the entries of a skipped subtree.
  walked_.resize(order.nodes().size());
  sorted_.clear();
  for (const auto &canvas : order.canvases())
    sorted_.push_back(&canvas);
  // The sort must be stable so that canvases of equal sorting order stay in hierarchy order:
  // orders 1, 0, 1 come out as second, first, third.
  std::stable_sort(sorted_.begin(), sorted_.end(), [](const auto *a, const auto *b) {
    return a->canvas->sortingOrder < b->canvas->sortingOrder;
  });
  for (const auto *canvas : sorted_)
    AddCanvas(order, *canvas);
}

DisplayList::Walked DisplayList::Outside(const DrawOrder::Node &root) {
  // A canvas starts at full alpha and no clip, placed by whatever rect transform is above it.
  Walked outside;
  if (const ui::RectTransform *above = root.rect ? root.rect->parentRect() : nullptr) {
    outside.placed = true;
    outside.world = above->LocalToWorld();
    outside.rect = above->rect();
  }
  return outside;
}

void DisplayList::AddCanvas(const DrawOrder &order, const DrawOrder::CanvasNodes &canvas) {
  const float s = canvas.canvas->scaleFactor();
  const float fx = float(width_) / float(ui::Screen::width());
  const float fy = float(height_) / float(ui::Screen::height());
  // Maps canvas units, y-up from the bottom left, to device pixels, y-down from the top left. With
  // scale factor 1, a 800x600 screen and a 1600x1200 frame, y = 100 lands on 1200 - 200 = 1000.
  const Affine2D device{s * fx, 0, 0, -s * fy, 0, float(height_)};
  const auto &nodes = order.nodes();
  for (std::size_t i = canvas.begin; i < canvas.end; ++i) {
    const DrawOrder::Node &node = nodes[i];
    // The order puts a parent before its children, so the parent's entry is already filled in.
    const Walked above = node.parent >= 0 ? walked_[static_cast<std::size_t>(node.parent)] : Outside(node);
    Walked &here = walked_[i];
    here = above;
    float alpha = above.alpha;
    for (std::size_t g = node.groups; g < node.groupsEnd; ++g) {
      const ui::CanvasGroup *group = order.groups()[g];
      // Groups on one node apply in component order. From 0.5 above, a group of 0.5 gives 0.25; a
      // following one of 0.8 that ignores its parents gives 0.8, dropping the earlier group of the
      // same node too.
      if (group->enabled())
        alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
    }
    // std::clamp would let a NaN through, and a NaN alpha would also pass the `<= 0` test that
    // skips invisible graphics.
    here.alpha = alpha = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f);

    const ui::RectTransform *rt = node.rect;
    if (!rt)
      continue; // nothing of it draws, and its children are placed by the rect above it
    // As rt->rect() and rt->LocalToWorld() would work them out, from the rect above.
    const ui::Rect parent_rect = above.placed ? above.rect : ui::Rect();
    const ui::Rect r = rt->RectIn(parent_rect);
    const Affine2D own = rt->LocalTransformIn(parent_rect);
    here.world = above.placed ? above.world * own : own;
    here.rect = r;
    here.placed = true;
    // Applied from right to left: y-down local space to y-up, then into the canvas, then to
    // pixels. The flips in kFlipY and `device` cancel, which keeps text upright.
    const Affine2D local = device * here.world * kFlipY;
    // A rect collapsed by a zero scale draws nothing, nor does anything under it.
    if (!Invertible(local)) {
      // The loop's increment then lands on the first node after the subtree: with an end of 9, i
      // becomes 8 and then 9.
      i = node.end - 1;
      continue;
    }
    const ui::Outline *outline = node.outline;
    // A distance that is not finite would put the context in Cairo's lasting error state.
    if (outline && (!outline->enabled() || !std::isfinite(outline->effectDistance.x) ||
                    !std::isfinite(outline->effectDistance.y)))
      outline = nullptr;

    for (std::size_t g = node.graphics; g < node.graphicsEnd; ++g) {
      const auto &planned = order.graphics()[g];
      const ui::Graphic *graphic = planned.graphic;
      if (!graphic->IsDrawn())
        continue;
      Color color = graphic->color * graphic->tintColor;
      color.a *= alpha;
      if (color.a <= 0.0f)
        continue;
      DrawItem &item = items_.emplace_back();
      item.graphic = graphic;
      item.life = graphic->life().get();
      item.matrix = local;
      item.rect = r;
      item.color = color;
      // The clip from above, not the node's own: a mask clips the children of its object but not
      // the graphics on the object itself.
      item.clip = above.clip;
      if (outline) {
        item.outlined = true;
        item.effect = outline->effectColor;
        // color.a already includes the group alpha, so groups count once either way. An effect
        // alpha of 0.5 over a graphic drawn at 0.4 gives 0.2.
        item.effect.a *= outline->useGraphicAlpha ? color.a : alpha;
        // The distance is y-up, local drawing y-down.
        item.offset = {outline->effectDistance.x, -outline->effectDistance.y};
      }
      if (!planned.text) {
        const auto &image = static_cast<const ui::Image &>(*graphic);
        item.kind = DrawItem::Kind::Image;
        item.type = image.type;
        item.fillMethod = image.fillMethod;
        item.fillOrigin = image.fillOrigin;
        item.fill = image.ClampedFill();
        item.preserveAspect = image.preserveAspect;
        if (planned.raw) {
          // This cast relies on the type test DrawOrder made when it set `raw`.
          const auto &raw = static_cast<const ui::RawImage &>(image);
          item.raw = true;
          item.revision = raw.revision();
          item.flipHorizontal = raw.flipHorizontal;
          item.flipVertical = raw.flipVertical;
        }
        // Has to follow the clip and outline fields above, which Bound reads.
        Bound(item);
      } else {
        const auto &text = static_cast<const ui::Text &>(*graphic);
        item.kind = DrawItem::Kind::Text;
        item.fontSize = text.fontSize;
        item.fontStyle = text.fontStyle;
        item.alignment = text.alignment;
        item.wrap = text.wrap;
        item.richText = text.richText;
        item.lineSpacing = text.lineSpacing;
      }
    }

    if (node.mask && node.mask->enabled()) {
      ClipStep step;
      step.parent = above.clip;
      step.matrix = local;
      step.rect = r;
      // Negating y swaps the edges: a rect from y = 10 to 30 covers -30 to -10 in local space.
      // Intersecting with the parent's box, or the frame for an outermost mask, keeps the box
      // inside all masks above.
      step.box =
          DeviceBox(local, r.x, -r.yMax(), r.xMax(), -r.y, 0)
              .Intersection(above.clip >= 0 ? clips_[static_cast<std::size_t>(above.clip)].box : frame());
      // Read before the push, so it is the index the new step will get.
      here.clip = static_cast<int>(clips_.size());
      clips_.push_back(step);
    }
  }
}

// Item.clip must index this list's clips_, and a text is measured from its live graphic, so the
// graphic must still exist.
void DisplayList::Bound(DrawItem &item) const {
  item.bounded = true;
  const ui::Rect &r = item.rect;
  double x0 = r.x, y0 = -r.yMax(), x1 = r.xMax(), y1 = -r.y;
  int margin = kImageMargin;
  if (item.kind == DrawItem::Kind::Text) {
    const ui::Text &text = item.text();
    // One NaN or infinity among the four makes the sum non-finite, so a single test covers them
    // all.
    if (text.text.empty() || !std::isfinite(r.x + r.y + r.width + r.height)) {
      item.bounds = {};
      return;
    }
    // Text may overflow its rect: its ink decides.
    const TextLayout &layout = text.Layout(text.WrapWidth());
    const ui::Vector2 origin = layout.Origin(r.size());
    PangoRectangle ink;
    pango_layout_get_extents(layout.layout(), &ink, nullptr);
    // Pango reports ink in units of 1/PANGO_SCALE, relative to the layout's origin, which is
    // itself relative to the rect's top left. With r.x = -50, an origin of 10 and an ink.x of 2 *
    // PANGO_SCALE, x0 is -38.
    x0 = r.x + origin.x + double(ink.x) / PANGO_SCALE;
    y0 = -r.yMax() + origin.y + double(ink.y) / PANGO_SCALE;
    x1 = x0 + double(ink.width) / PANGO_SCALE;
    y1 = y0 + double(ink.height) / PANGO_SCALE;
    // Written as a negated "greater than" above, the image test also sends NaN sizes to the empty
    // box; texts never reach it, since their ink may lie outside an empty rect.
    margin = kTextMargin;
  } else if (!(r.width > 0 && r.height > 0)) {
    item.bounds = {};
    return;
  }
  // Growing both sides by the absolute offset covers the copies whatever the offset's sign.
  if (item.outlined) {
    x0 -= std::abs(item.offset.x);
    x1 += std::abs(item.offset.x);
    y0 -= std::abs(item.offset.y);
    y1 += std::abs(item.offset.y);
  }
  const PixelRect limit = item.clip >= 0 ? clips_[static_cast<std::size_t>(item.clip)].box : frame();
  PixelRect box = DeviceBox(item.matrix, x0, y0, x1, y1, margin);
  // A sprite too large for a cached picture is drawn straight onto the frame, where a die's edge line
  // reaches past its box by half its width (1.5% of the die).
  if (item.kind == DrawItem::Kind::Image && std::max(box.width(), box.height()) > kLargestPicture) {
    // A 32nd is about 3%, ample for the 1.5% overhang: a 640 pixel box grows by 20 on each side,
    // where the line needs about 10.
    const int grow = std::max(box.width(), box.height()) / 32;
    box = {box.x0 - grow, box.y0 - grow, box.x1 + grow, box.y1 + grow};
  }
  item.bounds = box.Intersection(limit);
  if (item.bounds.empty())
    item.bounds = {};
}

// Completes the texts Build left without bounds; items that have them keep them.
void DisplayList::BoundAll() {
  for (DrawItem &item : items_)
    if (!item.bounded)
      Bound(item);
}

// Walks both chains from the innermost mask outwards and compares matrices and rects, since
// indices may differ between lists. The chains must also end together: two masks against one is a
// mismatch. The frame size behind the boxes is not compared.
bool DisplayList::SameClip(int clip, const DisplayList &other, int other_clip) const {
  while (clip >= 0 && other_clip >= 0) {
    const ClipStep &a = clips_[static_cast<std::size_t>(clip)];
    const ClipStep &b = other.clips_[static_cast<std::size_t>(other_clip)];
    if (!Same(a.matrix, b.matrix) || !Same(a.rect, b.rect))
      return false;
    clip = a.parent;
    other_clip = b.parent;
  }
  return clip < 0 && other_clip < 0;
}

} // namespace platform::render
