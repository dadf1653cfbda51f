/*
 * Keeps a number within two limits and mirrors it in the anchors of the fill and the handle.
 * Pointer input becomes a 0..1 fraction in UpdateDrag, then a value in set_normalizedValue, and
 * ends in Set, which clamps, stores, redraws and notifies. A press decides the grip offset that
 * the drags after it subtract.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/EventSystem.h"

namespace platform::ui {

namespace {

void SetAxis(Vector2 &v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

} // namespace

void Slider::Awake() {
  Selectable::Awake();
  value_ = Clamp(value_);
  UpdateVisuals();
}

void Slider::set_minValue(float v) {
  min_ = v;
  Set(value_, true);
  // Set returns early when the value itself did not change, yet its share of the range did: 5 in
  // 0..10 sits at 0.5, and raising the maximum to 20 moves it to 0.25. Hence the explicit redraw
  // here and in the other two range setters.
  UpdateVisuals();
}

void Slider::set_maxValue(float v) {
  max_ = v;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::set_wholeNumbers(bool v) {
  whole_ = v;
  Set(value_, true);
  UpdateVisuals();
}

float Slider::Clamp(float v) const {
  // NaN has to go before std::clamp, which cannot order it; infinities also become the minimum.
  if (!std::isfinite(v))
    v = min_;
  // The limits may be given in reverse, while std::clamp requires the lower one first.
  const float lo = std::min(min_, max_), hi = std::max(min_, max_);
  v = std::clamp(v, lo, hi);
  return whole_ ? std::round(v) : v;
}

float Slider::value() const { return whole_ ? std::round(value_) : value_; }

float Slider::normalizedValue() const {
  if (min_ == max_)
    return 0.0f;
  return std::clamp((value() - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::set_normalizedValue(float v) {
  v = std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f);
  // Works for a descending range too: with limits 10 and 0, a fraction of 0.25 gives 7.5, and
  // normalizedValue turns that back into 0.25.
  set_value(min_ + (max_ - min_) * v);
}

void Slider::Set(float v, bool notify) {
  const float fresh = Clamp(v);
  // Comparing after clamping means that pushing further past a limit notifies nobody, and a
  // listener that sets the same value again does not recurse.
  if (fresh == value_)
    return;
  value_ = fresh;
  UpdateVisuals();
  if (notify)
    onValueChanged.Invoke(fresh);
}

void Slider::UpdateVisuals() {
  const int axis = Axis();
  const float n = normalizedValue();
  if (RectTransform *fill = fillRect.get()) {
    Vector2 lo = fill->anchorMin(), hi = fill->anchorMax();
    // Only anchors along the slide axis change. At 0.25 a reversed slider fills 0.75..1 and puts
    // its handle at 0.75; otherwise the fill spans 0..0.25.
    if (Reversed()) {
      SetAxis(lo, axis, 1 - n);
      SetAxis(hi, axis, 1);
    } else {
      SetAxis(lo, axis, 0);
      SetAxis(hi, axis, n);
    }
    fill->set_anchorMin(lo);
    fill->set_anchorMax(hi);
  }
  if (RectTransform *handle = handleRect.get()) {
    Vector2 lo = handle->anchorMin(), hi = handle->anchorMax();
    const float at = Reversed() ? 1 - n : n;
    SetAxis(lo, axis, at);
    SetAxis(hi, axis, at);
    handle->set_anchorMin(lo);
    handle->set_anchorMax(hi);
  }
}

void Slider::OnPointerDown(PointerEventData &data) {
  Selectable::OnPointerDown(data);
  if (data.button != PointerButton::Left || !IsInteractable())
    return;
  offset_ = {};
  RectTransform *handle = handleRect.get();
  // Gripping the handle records where it was caught and leaves the value alone; a press elsewhere
  // keeps a zero offset and jumps there at once.
  if (handle && handle->ContainsWorldPoint(data.position)) {
    if (auto local = ScreenPointToLocalPoint(*handle, data.screenPosition))
      offset_ = *local;
    return;
  }
  UpdateDrag(data);
}

void Slider::OnDrag(PointerEventData &data) {
  if (data.button == PointerButton::Left && IsInteractable())
    UpdateDrag(data);
}

void Slider::UpdateDrag(const PointerEventData &data) {
  RectTransform *area = nullptr;
  if (handleRect && handleRect->parentRect())
    area = handleRect->parentRect();
  else if (fillRect && fillRect->parentRect())
    area = fillRect->parentRect();
  else
    area = GetComponent<RectTransform>();
  if (!area)
    return;
  const Rect r = area->rect();
  const float size = Axis() == 0 ? r.width : r.height;
  if (size <= 0)
    return;
  const auto local = ScreenPointToLocalPoint(*area, data.screenPosition);
  if (!local)
    return;
  const Vector2 p = *local - offset_;
  // The rect's own origin is subtracted first. With x = -100, width 200, a pointer at 60 and a
  // grip offset of 10, this is (50 + 100) / 200 = 0.75.
  float n = Axis() == 0 ? (p.x - r.x) / size : (p.y - r.y) / size;
  n = std::clamp(n, 0.0f, 1.0f);
  set_normalizedValue(Reversed() ? 1 - n : n);
}

} // namespace platform::ui
