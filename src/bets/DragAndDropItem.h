#pragma once
// The drag side of a bet spot, on its chip image: the image follows the pointer, and on release the
// bet moves to the spot under it, comes off the board, or the chips glide back to their spot.

#include "platform/scene/Component.h"
#include "platform/ui/EventHandlers.h"

class DragAndDropCell;
class ObjectDetails;

namespace platform {
class GameObject;
}
namespace platform::ui {
class RectTransform;
}

class DragAndDropItem : public platform::Component,
                        public platform::ui::IPointerEnterHandler,
                        public platform::ui::IPointerExitHandler,
                        public platform::ui::IBeginDragHandler,
                        public platform::ui::IDragHandler,
                        public platform::ui::IEndDragHandler {
public:
  DragAndDropCell *dropCell = nullptr;
  ObjectDetails *objectDetails = nullptr;
  platform::GameObject *ImageToDrag = nullptr;
  platform::ui::RectTransform *RectTrans = nullptr;
  bool IsDragging = false;
  bool IsTravel = false;

  void Awake() override;
  void Update() override;
  void OnPointerEnter(platform::ui::PointerEventData &data) override;
  void OnPointerExit(platform::ui::PointerEventData &data) override;
  void OnBeginDrag(platform::ui::PointerEventData &data) override;
  void OnDrag(platform::ui::PointerEventData &data) override;
  void OnEndDrag(platform::ui::PointerEventData &data) override;

  // Puts the image back on its spot's chip stack, at rest.
  void ResetImagine();

private:
  // The spot may give up its chips now: a status that allows it and betting open for the player.
  bool MayDrag() const;
  void CatchPointer(bool on);
  void FinishDrag();
};
