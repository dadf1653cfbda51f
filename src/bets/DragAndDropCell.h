#pragma once
// The drop side of a bet spot: while a drag is in progress, a spot that can take more chips becomes
// the target under the pointer and lights up.

#include "platform/scene/Component.h"
#include "platform/ui/EventHandlers.h"

class ObjectDetails;

namespace platform::ui {
class Image;
}

class DragAndDropCell : public platform::Component,
                        public platform::ui::IPointerEnterHandler,
                        public platform::ui::IPointerExitHandler {
public:
  ObjectDetails *objDetail = nullptr;
  platform::ui::Image *betHighlither = nullptr;

  // Gives a spot its cell and its chip image the drag item.
  static DragAndDropCell *AddTo(ObjectDetails *spot);

  void Start() override;
  void OnDisable() override;
  void OnPointerEnter(platform::ui::PointerEventData &data) override;
  void OnPointerExit(platform::ui::PointerEventData &data) override;
  // The pointer left the spot (also when a dragged image is put back).
  void PointerLeft();

private:
  void TakeParts();
};
