#pragma once
// A scroll view: the content rect moves inside the viewport by dragging (left button), the wheel
// and inertia, and is held to the viewport's edges elastically, clamped, or not at all.
// onValueChanged reports the normalised position (0..1 per axis, 0 at the left and at the bottom)
// in LateUpdate, once per frame in which the content, its size or the viewport changed.
//
// Velocity is in canvas units per second of game time; `decelerationRate` is what is left of it
// after one second. The wheel moves `scrollSensitivity` units a notch.

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIEvent.h"

namespace platform::ui {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ref<RectTransform> content;
  // This object's own rect when unset.
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  float scrollSensitivity = 20.0f;
  UIEvent<Vector2> onValueChanged;

  Vector2 velocity() const { return velocity_; }
  void set_velocity(Vector2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {}; }
  bool dragging() const { return dragging_; }

  Vector2 normalizedPosition() const {
    return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
  }
  void set_normalizedPosition(Vector2 v);
  float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
  float verticalNormalizedPosition() const { return NormalizedPosition(1); }
  void set_horizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
  void set_verticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }

  // The content's anchored position when the current drag began; moving it shifts a drag under
  // way (a recycling list that moved its rows corrects it by the same amount).
  Vector2 contentStartPosition() const { return content_start_; }
  void set_contentStartPosition(Vector2 v) { content_start_ = v; }

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  void OnInitializePotentialDrag(PointerEventData &data) override;
  void OnBeginDrag(PointerEventData &data) override;
  void OnDrag(PointerEventData &data) override;
  void OnEndDrag(PointerEventData &data) override;
  void OnScroll(PointerEventData &data) override;

protected:
  virtual void SetContentAnchoredPosition(Vector2 position);

private:
  RectTransform *ViewRect() const;
  void UpdateBounds() const;
  Vector2 CalculateOffset(Vector2 delta) const;
  float NormalizedPosition(int axis) const;
  void SetNormalizedPosition(float value, int axis);
  void UpdatePrevData();

  Vector2 velocity_;
  bool dragging_ = false;
  Vector2 pointer_start_;
  Vector2 content_start_;
  // Content bounds in the viewport's space, widened to the viewport where the content is smaller.
  mutable Rect view_bounds_;
  mutable Rect content_bounds_;
  Rect prev_view_bounds_;
  Rect prev_content_bounds_;
  Vector2 prev_position_;
  bool has_prev_ = false;
};

} // namespace platform::ui
