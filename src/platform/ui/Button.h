#pragma once
// A clickable widget: a left click (or Press from code) raises onClick; every click, with the
// button that made it, raises onPointerClick; hovering raises onPointerEnter/onPointerExit.
// Nothing is raised while it is not interactable.

#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace platform::ui {

class Button : public Selectable, public IPointerClickHandler {
public:
  UIEvent<> onClick;
  UIEvent<const PointerEventData &> onPointerClick;
  UIEvent<const PointerEventData &> onPointerEnter;
  UIEvent<const PointerEventData &> onPointerExit;

  // A click from code; returns whether it was raised.
  bool Press();

  void OnPointerClick(PointerEventData &data) override;
  void OnPointerEnter(PointerEventData &data) override;
  void OnPointerExit(PointerEventData &data) override;
  void OnDisable() override;

private:
  bool entry_reported_ = false;
};

} // namespace platform::ui
