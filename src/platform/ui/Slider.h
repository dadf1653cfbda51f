#pragma once
// A value between minValue and maxValue (whole numbers optional) shown by a fill and a handle and
// set by pressing or dragging along the slide area (the handle's parent, else the fill's parent,
// else the slider itself). A press on the handle keeps the grip point, so the handle does not jump.

#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace platform::ui {

class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;
  UIEvent<float> onValueChanged;

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  bool wholeNumbers() const { return whole_; }
  void set_minValue(float v);
  void set_maxValue(float v);
  void set_wholeNumbers(bool v);
  float value() const;
  void set_value(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float normalizedValue() const;
  void set_normalizedValue(float v);

  void Awake() override;
  void OnPointerDown(PointerEventData &data) override;
  void OnInitializePotentialDrag(PointerEventData &data) override { data.useDragThreshold = false; }
  void OnDrag(PointerEventData &data) override;

private:
  void Set(float v, bool notify);
  float Clamp(float v) const;
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData &data);
  int Axis() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
  }
  bool Reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

  float min_ = 0.0f;
  float max_ = 1.0f;
  bool whole_ = false;
  float value_ = 0.0f;
  Vector2 offset_;
};

} // namespace platform::ui
