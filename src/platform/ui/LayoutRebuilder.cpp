/*
 * Runs two tree walks per axis. Gather visits children before their parent so groups can compute
 * their sizes from finished ones, then Apply goes from parent to child so that each group divides
 * a rect already set. Inactive objects are skipped with everything below them.
 */
#include "platform/ui/LayoutRebuilder.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

namespace {

// Whether anything under `object` (itself included) takes part in layout, so plain subtrees are
// skipped in the second walk.
bool Gather(GameObject *object, int axis) {
  if (!object->activeInHierarchy())
    return false;
  bool any = false;
  // The recursive call stands left of the ||, so later children are still gathered once one has
  // reported true.
  for (GameObject *child : object->children())
    any = Gather(child, axis) || any;
  if (auto *group = object->GetComponent<LayoutGroup>(); group && group->enabled()) {
    group->CalculateLayoutInput(axis);
    any = true;
  }
  // A fitter has nothing to compute here but must be reported, or Apply wouldn't run for a tree
  // without groups.
  if (auto *fitter = object->GetComponent<ContentSizeFitter>(); fitter && fitter->enabled())
    any = true;
  return any;
}

void Apply(GameObject *object, int axis) {
  if (!object->activeInHierarchy())
    return;
  // The fitter goes first because it resizes the object's own rect, which the group's SetLayout
  // then shares out among the children.
  if (auto *fitter = object->GetComponent<ContentSizeFitter>(); fitter && fitter->enabled()) {
    const auto mode = axis == 0 ? fitter->horizontalFit : fitter->verticalFit;
    if (auto *rt = object->GetComponent<RectTransform>();
        rt && mode != ContentSizeFitter::FitMode::Unconstrained) {
      const LayoutSizes s = GetLayoutSizes(object, axis);
      rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal
                                              : RectTransform::Axis::Vertical,
                                    mode == ContentSizeFitter::FitMode::MinSize ? s.min : s.preferred);
    }
  }
  if (auto *group = object->GetComponent<LayoutGroup>(); group && group->enabled())
    group->SetLayout(axis);
  for (GameObject *child : object->children())
    Apply(child, axis);
}

} // namespace

void LayoutRebuilder::Rebuild(GameObject *root) {
  if (!root)
    return;
  // Widths are fully applied before heights are gathered, so anything whose height depends on its
  // width reads the new one.
  for (int axis = 0; axis < 2; ++axis)
    if (Gather(root, axis))
      Apply(root, axis);
}

} // namespace platform::ui
