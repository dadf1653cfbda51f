/*
 * Pointer enter and exit on a bet spot set the hovered target and the highlight. While another
 * spot's chips are dragged, entering records this spot in the shared DragandDropManager, where
 * DragAndDropItem reads it on release. Leaving withdraws it, and the item also calls PointerLeft
 * when it resets its image.
 */
#include "bets/DragAndDropCell.h"

#include "bets/DragAndDropItem.h"
#include "bets/DragandDropManager.h"
#include "bets/ObjectDetails.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

DragAndDropCell *DragAndDropCell::AddTo(ObjectDetails *spot) {
  if (spot == nullptr)
    return nullptr;
  auto *cell = spot->GetComponent<DragAndDropCell>();
  if (cell == nullptr)
    cell = spot->gameObject()->AddComponent<DragAndDropCell>();
  // Cell and item are each looked up before being added, so a repeated call for the same spot
  // creates no second one.
  if (spot->ChipsImg != nullptr && spot->ChipsImg->GetComponent<DragAndDropItem>() == nullptr)
    spot->ChipsImg->gameObject()->AddComponent<DragAndDropItem>();
  return cell;
}

// Fills in just the parts that are still null, so references set beforehand are kept. The pointer
// handlers call it too and do not depend on Start having run.
void DragAndDropCell::TakeParts() {
  if (objDetail == nullptr)
    objDetail = GetComponent<ObjectDetails>();
  if (betHighlither == nullptr)
    betHighlither = GetComponent<platform::ui::Image>();
}

void DragAndDropCell::Start() { TakeParts(); }

void DragAndDropCell::OnDisable() {
  if (betHighlither != nullptr)
    betHighlither->set_enabled(false);
}

void DragAndDropCell::OnPointerEnter(platform::ui::PointerEventData & /*data*/) {
  TakeParts();
  if (objDetail == nullptr || !objDetail->Status_Controller.Can_IncreaseWithOdds())
    return;
  DragandDropManager *manager = DragandDropManager::thisObject;
  if (manager == nullptr)
    return;
  // The dragged spot is not recorded as its own target, but the highlight below lights with or
  // without a drag.
  if (manager->IsDragged && manager->ObjectDragged != objDetail)
    manager->ObjectDetailsHovered = objDetail;
  if (betHighlither != nullptr) {
    betHighlither->set_enabled(true);
    betHighlither->color = manager->HoveredColor;
  }
}

void DragAndDropCell::OnPointerExit(platform::ui::PointerEventData & /*data*/) { PointerLeft(); }

// Withdraws the target only if it is this spot, so a late exit cannot erase a neighbour entered
// meanwhile.
void DragAndDropCell::PointerLeft() {
  TakeParts();
  DragandDropManager *manager = DragandDropManager::thisObject;
  // A spot that stopped taking chips while hovered must not stay the target either.
  if (manager != nullptr && objDetail != nullptr && manager->ObjectDetailsHovered == objDetail)
    manager->ObjectDetailsHovered = nullptr;
  if (objDetail == nullptr || !objDetail->Status_Controller.Can_IncreaseWithOdds())
    return;
  // The highlight is also the spot's tap area: it stays enabled, only transparent.
  if (betHighlither != nullptr) {
    betHighlither->set_enabled(true);
    betHighlither->color.a = 0;
  }
}
