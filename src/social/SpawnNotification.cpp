/*
 * Creates banners from a prefab under the parent that fits the table kind, then fills in their
 * text and outline colour. One test of the table kind picks both the parent and the position to
 * run to, so a banner starts and ends on the same layout as long as the table stays the same.
 */
#include "social/SpawnNotification.h"

#include "platform/scene/Instance.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIObject.h"
#include "social/FadeNotificationRanked.h"
#include "table/UIManager.h"

namespace {
// Without a hub or table details the answer is true, so both callers fall back to the crapless
// layout.
bool CraplessOrNoTable() {
  const UIManager *hub = UIManager::ins;
  return hub == nullptr || !hub->CurrentTableDetail || hub->CurrentTableDetail->crapless;
}
} // namespace

void SpawnNotification::Awake() {
  platform::ClaimInstance(instance, this, platform::InstancePolicy::DuplicateDestroysItself);
}

platform::ui::Vector3 SpawnNotification::PositionToGo() const {
  const platform::ui::RectTransform *target = CraplessOrNoTable() ? CraplessPosition : TraditionalPosition;
  return target != nullptr ? target->position() : platform::ui::Vector3{};
}

void SpawnNotification::SpawnNewNotification(const std::string &text, const std::string &task) {
  platform::GameObject *parent = CraplessOrNoTable() ? SpawnCrapless : SpawnTraditional;
  platform::GameObject *object = parent != nullptr ? platform::Instantiate(Banner, parent) : nullptr;
  auto *banner = object != nullptr ? object->GetComponent<FadeNotificationRanked>() : nullptr;
  if (banner == nullptr)
    return;
  platform::ui::RectTransform *rect = platform::ui::RectOf(object);
  const platform::ui::Vector3 scale = rect->localScale();
  // Only the vertical scale is forced to 1; x and z stay as instantiation left them.
  rect->set_localScale({scale.x, 1, scale.z});
  if (banner->Notification != nullptr)
    banner->Notification->text = text;
  banner->Join = task == "Join";
  if (banner->outline != nullptr)
    banner->outline->effectColor = banner->Join ? JoinedColor : LeftColor;
}

void SpawnNotification::ResetItAll() {
  if (SpawnCrapless == nullptr)
    return;
  // The loop runs over a copy of the child list, because destroying a banner may change the list
  // itself.
  for (platform::GameObject *banner : std::vector<platform::GameObject *>(SpawnCrapless->children()))
    platform::Destroy(banner);
}
