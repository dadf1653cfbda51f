#pragma once
// Join and leave banners over the table: a banner runs across the layout towards the side of the
// table kind in play, outlined in the joined or the left colour. Nothing raises them yet.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"
#include "platform/ui/Geometry.h"

namespace platform::ui {
class RectTransform;
}

class SpawnNotification : public platform::Component {
public:
  static inline SpawnNotification *instance = nullptr;

  platform::GameObject *SpawnCrapless = nullptr;
  platform::GameObject *SpawnTraditional = nullptr;
  platform::ui::RectTransform *CraplessPosition = nullptr;
  platform::ui::RectTransform *TraditionalPosition = nullptr;
  // Builds a banner: an object with a FadeNotificationRanked.
  platform::Prefab Banner;
  platform::ui::Color JoinedColor{0.2f, 0.8f, 0.35f, 1};
  platform::ui::Color LeftColor{0.85f, 0.25f, 0.2f, 1};

  void Awake() override;
  // Where banners run to: the crapless target without a table or at a crapless one.
  platform::ui::Vector3 PositionToGo() const;
  // `task` "Join" marks a player who joined; anything else one who left.
  void SpawnNewNotification(const std::string &text, const std::string &task);
  void ResetItAll();
};
