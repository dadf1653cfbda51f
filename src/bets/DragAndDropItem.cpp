/*
 * Carries a spot's chip image through a drag and decides the outcome on release. Begin publishes
 * the dragged spot in DragandDropManager, the cells under the pointer fill in the hovered target,
 * and end reads that target to move the bet, take it down or start the glide home. Update runs the
 * glide. A started drag or glide ends in ResetImagine, which restores parent, position, scale and
 * pointer catching.
 */
#include "bets/DragAndDropItem.h"

#include "bets/DragAndDropCell.h"
#include "bets/DragandDropManager.h"
#include "bets/InGame_BetsController.h"
#include "bets/ObjectDetails.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIObject.h"
#include "table/UIManager.h"

namespace {

// The UI lies in a plane: depth plays no part in how far a chip has to go.
float Distance(platform::ui::Vector3 a, platform::ui::Vector3 b) {
  return platform::ui::Vector2(a.x - b.x, a.y - b.y).magnitude();
}

} // namespace

// Expects the image two levels below its spot: image, chip stack, spot. With a shorter chain
// objectDetails stays null, and MayDrag then refuses to start a drag.
void DragAndDropItem::Awake() {
  ImageToDrag = gameObject();
  RectTrans = platform::ui::RectOf(gameObject());
  platform::GameObject *stack = gameObject()->parent();
  platform::GameObject *spot = stack != nullptr ? stack->parent() : nullptr;
  if (spot != nullptr) {
    objectDetails = spot->GetComponent<ObjectDetails>();
    dropCell = spot->GetComponent<DragAndDropCell>();
  }
  CatchPointer(true);
}

bool DragAndDropItem::MayDrag() const {
  return objectDetails != nullptr && objectDetails->Status_Controller.Can_Drag() &&
         InGame_BetsController::Allows(Bet_Modifier_From::User);
}

void DragAndDropItem::CatchPointer(bool on) {
  if (auto *image = GetComponent<platform::ui::Image>())
    image->raycastTarget = on;
}

void DragAndDropItem::OnPointerEnter(platform::ui::PointerEventData & /*data*/) {
  if (!IsDragging && objectDetails != nullptr)
    objectDetails->Set_Image_Scale(1.1f, 1.1f, false, true);
}

void DragAndDropItem::OnPointerExit(platform::ui::PointerEventData & /*data*/) {
  // The image lets the pointer through once it is carried, which reads as leaving it.
  if (!IsDragging && objectDetails != nullptr)
    objectDetails->Set_Image_Scale(1, 1, true, true);
}

void DragAndDropItem::OnBeginDrag(platform::ui::PointerEventData &data) {
  DragandDropManager *manager = DragandDropManager::thisObject;
  if (manager == nullptr || RectTrans == nullptr || !MayDrag())
    return;
  IsDragging = true;
  IsTravel = false;
  RectTrans->set_localScale({1.1f, 1.1f, 1});
  manager->ObjectDragged = objectDetails;
  manager->IsDragged = true;
  // While carried, the image sits under the pointer. It must stop catching it, or the spot beneath
  // would get no enter event and never become the target.
  CatchPointer(false);
  if (manager->WhereToSpawn != nullptr)
    gameObject()->SetParent(manager->WhereToSpawn);
  RectTrans->set_position({data.position.x, data.position.y, 0});
}

void DragAndDropItem::OnDrag(platform::ui::PointerEventData &data) {
  if (IsDragging && MayDrag())
    RectTrans->set_position({data.position.x, data.position.y, 0});
}

void DragAndDropItem::FinishDrag() {
  if (DragandDropManager *manager = DragandDropManager::thisObject) {
    manager->IsDragged = false;
    manager->ObjectDragged = nullptr;
  }
}

void DragAndDropItem::OnEndDrag(platform::ui::PointerEventData &data) {
  if (!IsDragging)
    return;
  DragandDropManager *manager = DragandDropManager::thisObject;
  // The shared drag state is cleared before the outcome is chosen, so no early return below can
  // leave the manager in a drag.
  FinishDrag();
  // Betting closed or the bet changed under the drag: the chips go home and nothing moves.
  if (manager == nullptr || !MayDrag()) {
    ResetImagine();
    return;
  }
  ObjectDetails *target = manager->ObjectDetailsHovered;
  if (target == objectDetails) {
    IsTravel = true;
  } else if (!DragandDropManager::IsOnBoard(data.screenPosition)) {
    // The image is back on its own stack before the bet changes. The target was copied to a local
    // first, because the reset may clear the hovered spot.
    ResetImagine();
    DragandDropManager::TakeBetOffBoard(objectDetails);
  } else if (target != nullptr) {
    ResetImagine();
    DragandDropManager::MoveBet(objectDetails, target);
  } else {
    // Released on the board but over no spot. IsDragging stays true and the image keeps letting
    // the pointer through until ResetImagine, so hovering does not rescale it on the way home.
    IsTravel = true;
  }
}

void DragAndDropItem::Update() {
  if (!IsTravel)
    return;
  const float speed = UIManager::ins != nullptr ? UIManager::ins->ChipMoveSpeed : 0;
  // With no home position or no speed the glide could never arrive, so the image jumps back at
  // once.
  if (RectTrans == nullptr || objectDetails == nullptr || objectDetails->RectTrans == nullptr || speed <= 0) {
    ResetImagine();
    return;
  }
  const platform::ui::Vector3 home = objectDetails->RectTrans->position();
  const platform::ui::Vector3 at = RectTrans->position();
  const platform::ui::Vector3 gap = home - at;
  const float distance = Distance(home, at);
  // At a speed of 500 and a frame of 0.02 s the step is 2 * 500 * 0.02 = 20. From 80 away the
  // image covers 20/80 of the gap and is then 60 away. A distance within one step lands exactly on
  // home, which also keeps a distance of 0 out of the division.
  const float step = 2 * speed * static_cast<float>(platform::Time::deltaTime());
  const platform::ui::Vector3 next = distance <= step ? home : at + gap * (step / distance);
  RectTrans->set_position(next);
  if (Distance(home, next) <= 0.5f)
    ResetImagine();
}

// Order matters here: the anchored position is relative to the parent, so it is zeroed after the
// image is back under its stack. The glow is made first sibling after the image was, so it ends up
// in the first place.
void DragAndDropItem::ResetImagine() {
  IsTravel = false;
  if (dropCell == nullptr && objectDetails != nullptr)
    dropCell = objectDetails->GetComponent<DragAndDropCell>();
  if (dropCell != nullptr)
    dropCell->PointerLeft();
  IsDragging = false;
  if (objectDetails != nullptr && objectDetails->ParentObj != nullptr) {
    gameObject()->SetParent(objectDetails->ParentObj);
    gameObject()->SetAsFirstSibling();
  }
  if (RectTrans != nullptr)
    RectTrans->set_anchoredPosition({0, 0});
  CatchPointer(true);
  if (objectDetails == nullptr)
    return;
  objectDetails->Set_Image_Scale_Back();
  if (objectDetails->ChipGlow != nullptr)
    objectDetails->ChipGlow->gameObject()->SetAsFirstSibling();
}
