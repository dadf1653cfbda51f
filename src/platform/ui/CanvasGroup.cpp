/*
 * Folds the enabled groups on an object and its ancestors into one effect: alphas multiply, so 0.5
 * under 0.5 gives 0.25, and one false flag is enough to switch a flag off.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/scene/GameObject.h"

namespace platform::ui {

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject *object) {
  Effect effect;
  for (const GameObject *g = object; g; g = g->parent()) {
    bool stop = false;
    for (const auto &c : g->components()) {
      auto *group = dynamic_cast<const CanvasGroup *>(c.get());
      if (!group || group->destroyed() || !group->enabled())
        continue;
      effect.alpha *= group->alpha;
      effect.interactable = effect.interactable && group->interactable;
      effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
      // Only ends the climb after this object, so its other groups still count in whatever order
      // they come.
      stop = stop || group->ignoreParentGroups;
    }
    if (stop)
      break;
  }
  return effect;
}

} // namespace platform::ui
