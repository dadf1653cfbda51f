#pragma once
// The base of widgets a player works: `interactable` (also switched off by canvas groups above),
// hover and press state, selection by the event system, and an optional colour tint of its target
// graphic (normal, highlighted, pressed, selected, disabled).

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Graphic.h"

namespace platform::ui {

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
  enum class Transition { None, ColorTint };
  struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1.0f;
  };

  bool interactable = true;
  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  // Taken from the object's own graphic when left unset.
  Ref<Graphic> targetGraphic;

  void Awake() override;
  void OnEnable() override { ApplyTint(); }
  void OnDisable() override;
  void LateUpdate() override { ApplyTint(); }

  // Interactable, active and enabled, and no canvas group above says otherwise.
  bool IsInteractable() const;
  bool IsHighlighted() const { return hovered_; }
  bool IsPressed() const { return pressed_; }
  // Makes this the event system's selected object.
  void Select();

  void OnPointerDown(PointerEventData &data) override;
  void OnPointerUp(PointerEventData &data) override;
  void OnPointerEnter(PointerEventData &data) override;
  void OnPointerExit(PointerEventData &data) override;
  void OnSelect() override { selected_ = true; }
  void OnDeselect() override { selected_ = false; }

protected:
  void ApplyTint();
  bool selected_ = false;

private:
  bool hovered_ = false;
  bool pressed_ = false;
};

} // namespace platform::ui
