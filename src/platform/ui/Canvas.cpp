/*
 * Fits root canvases to the screen and converts between screen pixels and canvas units. Sizes and
 * conversions all go through scaleFactor, worked out from the current screen on each call, but the
 * rect transform holds a stored copy that Refresh must rewrite after the screen or the scaler
 * settings change.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace platform::ui {

namespace {

// Stops at the first enabled canvas on each branch, which leaves out those nested in it. A
// disabled canvas does not stop the descent, so an enabled one below it counts as a root.
void CollectRootCanvases(GameObject *object, std::vector<Canvas *> &out) {
  if (!object->activeInHierarchy())
    return;
  if (auto *canvas = object->GetComponent<Canvas>(); canvas && canvas->enabled()) {
    out.push_back(canvas);
    return;
  }
  for (auto *child : object->children())
    CollectRootCanvases(child, out);
}

} // namespace

void Canvas::Awake() {
  // A canvas is a UI object like any other, even when made on a plain game object.
  if (!GetComponent<RectTransform>())
    gameObject()->AddComponent<RectTransform>();
  Refresh();
}

float Canvas::scaleFactor() const {
  // A reference size that is not a positive number (NaN included) leaves the screen unscaled.
  if (!(referenceResolution.x > 0 && referenceResolution.y > 0) || !std::isfinite(referenceResolution.x) ||
      !std::isfinite(referenceResolution.y))
    return 1.0f;
  const double log_w = std::log2(Screen::width() / double(referenceResolution.x));
  const double log_h = std::log2(Screen::height() / double(referenceResolution.y));
  const double match =
      std::isnan(matchWidthOrHeight) ? 1.0 : std::clamp(double(matchWidthOrHeight), 0.0, 1.0);
  // Blending logarithms makes opposite ratios cancel out. On a 3840x1080 screen with a 1920x1080
  // reference the logs are 1 and 0: match 0 gives 2, match 1 gives 1, and 0.5 gives about 1.41.
  return static_cast<float>(std::exp2(log_w + (log_h - log_w) * match));
}

Vector2 Canvas::size() const {
  const float s = scaleFactor();
  return {Screen::width() / s, Screen::height() / s};
}

Vector2 Canvas::ScreenToCanvas(Vector2 screen) const {
  const float s = scaleFactor();
  // The flip is done in pixels, before scaling: at height 720 and scale 0.5, screen y 0 becomes
  // 1440, the canvas's top edge.
  return {screen.x / s, (Screen::height() - screen.y) / s};
}

Vector2 Canvas::CanvasToScreen(Vector2 canvas) const {
  const float s = scaleFactor();
  return {canvas.x * s, Screen::height() - canvas.y * s};
}

void Canvas::Refresh() {
  auto *rt = GetComponent<RectTransform>();
  // A canvas under another rect keeps the placement it was given; only a root is fitted to the
  // screen.
  if (!rt || rt->parentRect())
    return;
  const Vector2 sz = size();
  rt->set_anchorMin({0, 0});
  rt->set_anchorMax({0, 0});
  rt->set_pivot({0.5f, 0.5f});
  rt->set_sizeDelta(sz);
  // With the anchors at the origin and the pivot in the middle, half the size puts the lower-left
  // corner at (0, 0): 1920x1080 is centred on (960, 540).
  rt->set_anchoredPosition(sz / 2);
  rt->set_localScale(Vector3::one());
  rt->set_localEulerAngles(Vector3::zero());
}

Canvas *Canvas::RootOf(const GameObject *object) {
  Canvas *root = nullptr;
  for (const GameObject *g = object; g; g = g->parent())
    if (auto *c = g->GetComponent<Canvas>())
      root = c;
  return root;
}

std::vector<Canvas *> Canvas::RootCanvases(const Scene &scene) {
  std::vector<Canvas *> out;
  for (auto *root : scene.Roots())
    CollectRootCanvases(root, out);
  std::stable_sort(out.begin(), out.end(),
                   [](const Canvas *a, const Canvas *b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

} // namespace platform::ui
