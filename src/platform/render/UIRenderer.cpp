#include "platform/render/UIRenderer.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "platform/render/TextLayout.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasUpdate.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"

namespace platform::render {

namespace {

using ui::Affine2D;
using ui::Color;

constexpr double kPi = 3.14159265358979323846;

// Local drawing is y-down so that text and sprites come out upright.
const Affine2D kFlipY{1, 0, 0, -1, 0, 0};

void SetMatrix(cairo_t *cr, const Affine2D &m) {
  cairo_matrix_t cm;
  cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
  cairo_set_matrix(cr, &cm);
}

bool Invertible(const Affine2D &m) {
  const float det = m.a * m.d - m.b * m.c;
  return det != 0.0f && std::isfinite(det);
}

// The part of the box a filled image shows, as a clip.
void ClipToFill(cairo_t *cr, const ui::Image &image, double x, double y, double w, double h) {
  const double f = image.ClampedFill();
  switch (image.fillMethod) {
  case ui::Image::FillMethod::Horizontal:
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
    const double cx = x + w / 2, cy = y + h / 2, r = std::hypot(w, h);
    cairo_move_to(cr, cx, cy);
    cairo_arc(cr, cx, cy, r, -kPi / 2, -kPi / 2 + 2 * kPi * f);
    cairo_close_path(cr);
    break;
  }
  }
  cairo_clip(cr);
}

} // namespace

UIRenderer::UIRenderer(SpriteRegistry &sprites) : sprites_(sprites) {}

void UIRenderer::Draw(const Scene &scene, FrameBuffer &frame) {
  ui::UpdateCanvases(scene);
  for (const ui::Canvas *canvas : ui::Canvas::RootCanvases(scene))
    DrawCanvas(*canvas, frame);
}

void UIRenderer::DrawCanvas(const ui::Canvas &canvas, FrameBuffer &frame) {
  if (!canvas.gameObject() || !canvas.gameObject()->activeInHierarchy())
    return;
  const float s = canvas.scaleFactor();
  const float fx = float(frame.width()) / float(ui::Screen::width());
  const float fy = float(frame.height()) / float(ui::Screen::height());
  const Affine2D device{s * fx, 0, 0, -s * fy, 0, float(frame.height())};
  cairo_t *cr = frame.context();
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_reset_clip(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  DrawObject(cr, canvas.gameObject(), 1.0f, device);
  cairo_restore(cr);
}

void UIRenderer::DrawObject(cairo_t *cr, const GameObject *object, float alpha, const Affine2D &device) {
  if (!object->activeInHierarchy())
    return;
  for (const auto &c : object->components()) {
    auto *group = dynamic_cast<const ui::CanvasGroup *>(c.get());
    if (!group || group->destroyed() || !group->enabled())
      continue;
    alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
  }
  alpha = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f);

  const auto *rt = object->GetComponent<ui::RectTransform>();
  const Affine2D local = rt ? device * rt->LocalToWorld() * kFlipY : Affine2D();
  // A rect collapsed by a zero scale draws nothing, nor does anything under it.
  if (rt && !Invertible(local))
    return;
  const ui::Rect r = rt ? rt->rect() : ui::Rect();
  const ui::Outline *outline = object->GetComponent<ui::Outline>();
  // A distance that is not finite would put the context in Cairo's lasting error state.
  if (outline && (!outline->enabled() || !std::isfinite(outline->effectDistance.x) ||
                  !std::isfinite(outline->effectDistance.y)))
    outline = nullptr;

  for (const auto &c : object->components()) {
    auto *g = dynamic_cast<const ui::Graphic *>(c.get());
    if (!rt || !g || g->destroyed() || !g->IsDrawn())
      continue;
    Color color = g->color * g->tintColor;
    color.a *= alpha;
    if (color.a <= 0.0f)
      continue;
    SetMatrix(cr, local);
    if (outline) {
      Color effect = outline->effectColor;
      if (outline->useGraphicAlpha)
        effect.a *= color.a;
      else
        effect.a *= alpha;
      const float dx = outline->effectDistance.x, dy = -outline->effectDistance.y;
      for (auto [ox, oy] : {std::pair{dx, dy}, {dx, -dy}, {-dx, dy}, {-dx, -dy}}) {
        cairo_save(cr);
        cairo_translate(cr, ox, oy);
        // The graphic's silhouette in the effect colour.
        cairo_push_group(cr);
        DrawGraphic(cr, *g, Color(1, 1, 1, 1));
        cairo_pattern_t *shape = cairo_pop_group(cr);
        cairo_set_source_rgba(cr, effect.r, effect.g, effect.b, effect.a);
        cairo_mask(cr, shape);
        cairo_pattern_destroy(shape);
        cairo_restore(cr);
      }
    }
    DrawGraphic(cr, *g, color);
  }

  const auto *mask = object->GetComponent<ui::RectMask2D>();
  const bool clip = rt && mask && mask->enabled();
  if (clip) {
    cairo_save(cr);
    SetMatrix(cr, local);
    cairo_rectangle(cr, r.x, -r.yMax(), r.width, r.height);
    cairo_clip(cr);
  }
  for (const GameObject *child : object->children())
    DrawObject(cr, child, alpha, device);
  if (clip)
    cairo_restore(cr);
}

void UIRenderer::DrawGraphic(cairo_t *cr, const ui::Graphic &graphic, Color color) {
  if (auto *image = dynamic_cast<const ui::Image *>(&graphic))
    DrawImage(cr, *image, color);
  else if (auto *text = dynamic_cast<const ui::Text *>(&graphic))
    DrawText(cr, *text, color);
}

void UIRenderer::DrawImage(cairo_t *cr, const ui::Image &image, Color color) {
  const ui::Rect r = image.rectTransform()->rect();
  double x = r.x, y = -r.yMax(), w = r.width, h = r.height;
  if (!(w > 0 && h > 0) || !std::isfinite(x + y + w + h))
    return;
  if (image.preserveAspect && w != h) {
    // Procedural sprites are square: fit the square in the middle.
    const double side = std::min(w, h);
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
  }
  sprites_.Draw(image.sprite, cr, x, y, w, h, color);
  cairo_restore(cr);
}

void UIRenderer::DrawText(cairo_t *cr, const ui::Text &text, Color color) {
  if (text.text.empty())
    return;
  const ui::Rect r = text.rectTransform()->rect();
  if (!std::isfinite(r.x + r.y + r.width + r.height))
    return;
  const TextLayout &layout = text.Layout(text.WrapWidth());
  const ui::Vector2 origin = layout.Origin(r.size());
  const bool translucent = color.a < 1.0f;
  if (translucent)
    cairo_push_group(cr);
  cairo_move_to(cr, r.x + origin.x, -r.yMax() + origin.y);
  cairo_set_source_rgb(cr, color.r, color.g, color.b);
  pango_cairo_show_layout(cr, layout.layout());
  if (translucent) {
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, color.a);
  }
}

} // namespace platform::render
