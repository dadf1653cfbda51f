#include "platform/ui/CanvasUpdate.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"

namespace platform::ui {

namespace {

// The root canvases of the scene last brought up to date, each with the highest objects under it that
// have a layout group or size fitter: layout applies in their subtrees alone, and each subtree lays
// out on its own. Found again only when the scene's shape changes.
struct LayoutPlan {
  std::uint64_t stamp = 0;
  std::vector<std::pair<Canvas *, std::vector<GameObject *>>> canvases;
};

bool TakesPartInLayout(const GameObject *object) {
  const auto *group = object->GetComponent<LayoutGroup>();
  const auto *fitter = object->GetComponent<ContentSizeFitter>();
  return (group && group->enabled()) || (fitter && fitter->enabled());
}

void FindLayoutRoots(GameObject *object, std::vector<GameObject *> &out) {
  if (!object->activeInHierarchy())
    return;
  if (TakesPartInLayout(object)) {
    out.push_back(object);
    return;
  }
  for (GameObject *child : object->children())
    FindLayoutRoots(child, out);
}

LayoutPlan &PlanFor(const Scene &scene) {
  static LayoutPlan plan;
  if (plan.stamp != scene.changeStamp()) {
    plan.canvases.clear();
    for (Canvas *canvas : Canvas::RootCanvases(scene)) {
      std::vector<GameObject *> roots;
      FindLayoutRoots(canvas->gameObject(), roots);
      plan.canvases.emplace_back(canvas, std::move(roots));
    }
    plan.stamp = scene.changeStamp();
  }
  return plan;
}

} // namespace

void UpdateCanvases(const Scene &scene) {
  for (auto &[canvas, roots] : PlanFor(scene).canvases) {
    canvas->Refresh();
    for (GameObject *root : roots)
      LayoutRebuilder::Rebuild(root);
  }
}

} // namespace platform::ui
