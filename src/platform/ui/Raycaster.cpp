/*
 * Flattens each canvas's tree into draw order and walks the list backwards, so what was painted
 * last is hit first. Both public raycasts go through Cast and differ in a flag that ends the
 * search at the first hit. The list is built anew for each cast, so it reflects the tree as it is
 * now.
 */
#include "platform/ui/Raycaster.h"

#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace platform::ui {

namespace {

void Collect(const GameObject *object, std::vector<Graphic *> &out) {
  if (!object->activeInHierarchy())
    return;
  // One object may carry several graphics; they keep component order, so the last one is hit
  // first.
  for (const auto &c : object->components())
    if (auto *g = dynamic_cast<Graphic *>(c.get()); g && !g->destroyed())
      out.push_back(g);
  for (const auto *child : object->children())
    Collect(child, out);
}

// Appends hits in `canvas`; stops after the first unless `all`.
bool CastInto(const Canvas &canvas, Vector2 screen, bool all, std::vector<RaycastResult> &out) {
  const Vector2 point = canvas.ScreenToCanvas(screen);
  const auto graphics = GraphicsInDrawOrder(canvas);
  for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
    Graphic *g = *it;
    if (!g->IsDrawn() || !g->raycastTarget || !g->Raycast(point))
      continue;
    // A group that lets rays through does not end the search: graphics and canvases behind it can
    // still be hit.
    if (!CanvasGroup::EffectOn(g->gameObject()).blocksRaycasts)
      continue;
    out.push_back(RaycastResult{g, g->gameObject(), const_cast<Canvas *>(&canvas), point});
    if (!all)
      return true;
  }
  return false;
}

std::vector<RaycastResult> Cast(const Scene &scene, Vector2 screen, bool all) {
  std::vector<RaycastResult> out;
  const auto canvases = Canvas::RootCanvases(scene);
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    // With `all` set CastInto returns false, so every canvas is visited.
    if (CastInto(**it, screen, all, out))
      break;
  }
  return out;
}

} // namespace

std::vector<Graphic *> GraphicsInDrawOrder(const Canvas &canvas) {
  std::vector<Graphic *> out;
  if (canvas.gameObject())
    Collect(canvas.gameObject(), out);
  return out;
}

std::optional<RaycastResult> RaycastTop(const Scene &scene, Vector2 screen) {
  auto hits = Cast(scene, screen, false);
  if (hits.empty())
    return std::nullopt;
  return hits.front();
}

std::vector<RaycastResult> RaycastAll(const Scene &scene, Vector2 screen) {
  return Cast(scene, screen, true);
}

} // namespace platform::ui
