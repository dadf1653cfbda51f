#pragma once
// The drag-and-drop of a bet's chips between spots: the spot being dragged, the spot that would take
// the drop, and the move itself. While a drag is in progress the spots ignore taps.

#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"
#include "platform/ui/Geometry.h"

class ObjectDetails;

namespace platform {
class GameObject;
}

class DragandDropManager : public platform::Component {
public:
  static inline DragandDropManager *thisObject = nullptr;

  void Awake() override {
    platform::ClaimInstance(thisObject, this, platform::InstancePolicy::DuplicateDestroysItself);
  }

  // The layer a dragged chip image is carried under.
  platform::GameObject *WhereToSpawn = nullptr;
  platform::ui::Color HoveredColor{1, 1, 1, 0.35f};
  ObjectDetails *ObjectDetailsHovered = nullptr;
  ObjectDetails *ObjectDragged = nullptr;
  bool IsDragged = false;

  // Whether a screen point (pixels, y-down) lies strictly inside the board panel's anchors; with no
  // board panel nothing counts as off the board.
  static bool IsOnBoard(platform::ui::Vector2 screen);
  // Moves the stake of `from` onto `to` as the player's change, the commission back to the rack. A
  // target that refuses or limits the stake leaves both spots, the rack and the undo records as they
  // were; answers whether the bet moved.
  static bool MoveBet(ObjectDetails *from, ObjectDetails *to);
  // Takes the whole bet down to the rack, as a drop off the board does.
  static void TakeBetOffBoard(ObjectDetails *spot);
};
