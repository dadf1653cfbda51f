/*
 * Moves a content rect behind a view by drag, wheel, inertia or normalized position. UpdateBounds
 * measures both rects in the view's space and stores them; CalculateOffset and the normalized
 * position work from these stored bounds, so they must be fresh after a move. Pointer handlers
 * place the content directly, while LateUpdate settles it when no drag is on, derives velocity
 * during a drag, and compares with the last recorded state to raise onValueChanged.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Time.h"
#include "platform/ui/EventSystem.h"

namespace platform::ui {

namespace {

float &At(Vector2 &v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2 &v, int axis) { return axis == 0 ? v.x : v.y; }
float Min(const Rect &r, int axis) { return axis == 0 ? r.xMin() : r.yMin(); }
float Max(const Rect &r, int axis) { return axis == 0 ? r.xMax() : r.yMax(); }
float Size(const Rect &r, int axis) { return axis == 0 ? r.width : r.height; }

// Resistance when pulled past an edge: the further out, the less it follows.
float RubberDelta(float over, float view_size) {
  if (view_size <= 0)
    return 0;
  // Approaches view_size but stays below it: 100 past the edge of a view of 200 gives (1 - 1 /
  // 1.275) * 200, about 43, with the sign of `over`.
  return (1 - (1 / ((std::fabs(over) * 0.55f / view_size) + 1))) * view_size * (over < 0 ? -1.0f : 1.0f);
}

// A critically damped approach to `target`, as the elastic return uses.
float SmoothDamp(float current, float target, float &velocity, float smooth_time, float dt) {
  smooth_time = std::max(0.0001f, smooth_time);
  const float omega = 2.0f / smooth_time;
  const float x = omega * dt;
  const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float original_to = target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // True when the step reached or passed the target, from either side; it then lands on the target
  // with no speed left, so the return does not swing back.
  if ((original_to - current > 0.0f) == (output > original_to)) {
    output = original_to;
    velocity = dt > 0 ? (output - original_to) / dt : 0.0f;
  }
  return output;
}

} // namespace

RectTransform *ScrollRect::ViewRect() const {
  if (RectTransform *v = viewport.get())
    return v;
  return GetComponent<RectTransform>();
}

void ScrollRect::UpdateBounds() const {
  RectTransform *view = ViewRect();
  RectTransform *c = content.get();
  view_bounds_ = view ? view->rect() : Rect();
  if (!view || !c) {
    content_bounds_ = Rect();
    return;
  }
  // The inverted start values give way to the first corner that maps; if none does, x0 stays above
  // x1 and the content counts as empty.
  float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
  for (const auto &corner : c->GetWorldCorners()) {
    const auto p = view->InverseTransformPoint(corner.xy());
    if (!p)
      continue;
    x0 = std::min(x0, p->x);
    y0 = std::min(y0, p->y);
    x1 = std::max(x1, p->x);
    y1 = std::max(y1, p->y);
  }
  if (x0 > x1) {
    content_bounds_ = Rect();
    return;
  }
  Rect bounds(x0, y0, x1 - x0, y1 - y0);
  // Content smaller than the view counts as the view's size, placed by the content's pivot.
  const Vector2 pivot = c->pivot();
  const float excess_x = view_bounds_.width - bounds.width;
  if (excess_x > 0) {
    bounds.x -= excess_x * pivot.x;
    bounds.width = view_bounds_.width;
  }
  // The pivot shares out the padding: content 120 high in a view of 200 with pivot 1 moves its
  // bottom down by 80 and keeps its top.
  const float excess_y = view_bounds_.height - bounds.height;
  if (excess_y > 0) {
    bounds.y -= excess_y * pivot.y;
    bounds.height = view_bounds_.height;
  }
  content_bounds_ = bounds;
}

// The correction that closes a gap at the view's edge after a further move of `delta`, or zero if
// none opens. A view from 0 to 200 and content moved to 30 to 530 give -30.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted)
    return offset;
  Rect moved = content_bounds_;
  if (horizontal)
    moved.x += delta.x;
  if (vertical)
    moved.y += delta.y;
  if (horizontal) {
    const float min_offset = view_bounds_.xMin() - moved.xMin();
    const float max_offset = view_bounds_.xMax() - moved.xMax();
    if (min_offset < -0.001f)
      offset.x = min_offset;
    else if (max_offset > 0.001f)
      offset.x = max_offset;
  }
  if (vertical) {
    const float min_offset = view_bounds_.yMin() - moved.yMin();
    const float max_offset = view_bounds_.yMax() - moved.yMax();
    if (max_offset > 0.001f)
      offset.y = max_offset;
    else if (min_offset < -0.001f)
      offset.y = min_offset;
  }
  return offset;
}

float ScrollRect::NormalizedPosition(int axis) const {
  UpdateBounds();
  const float hidden = Size(content_bounds_, axis) - Size(view_bounds_, axis);
  if (hidden <= 0)
    return Min(view_bounds_, axis) > Min(content_bounds_, axis) ? 1.0f : 0.0f;
  // Content of 500 in a view of 200 hides 300; with its low edge 150 below the view's the result
  // is 0.5.
  return (Min(view_bounds_, axis) - Min(content_bounds_, axis)) / hidden;
}

void ScrollRect::set_normalizedPosition(Vector2 v) {
  SetNormalizedPosition(v.x, 0);
  SetNormalizedPosition(v.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  RectTransform *c = content.get();
  if (!c || !std::isfinite(value))
    return;
  UpdateBounds();
  const float hidden = Size(content_bounds_, axis) - Size(view_bounds_, axis);
  const float content_min = Min(view_bounds_, axis) - value * hidden;
  Vector2 position = c->anchoredPosition();
  // Shifts the anchored position by the distance from the present low edge to the wanted one.
  // Values outside 0 to 1 are not limited here.
  const float target = At(position, axis) + content_min - Min(content_bounds_, axis);
  if (std::fabs(At(position, axis) - target) > 0.01f) {
    At(position, axis) = target;
    c->set_anchoredPosition(position);
    At(velocity_, axis) = 0;
    UpdateBounds();
  }
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform *c = content.get();
  if (!c)
    return;
  const Vector2 now = c->anchoredPosition();
  if (!horizontal)
    position.x = now.x;
  if (!vertical)
    position.y = now.y;
  if (position != now) {
    c->set_anchoredPosition(position);
    UpdateBounds();
  }
}

// Forgets the recorded state so that the first LateUpdate after enabling raises no event.
void ScrollRect::OnEnable() { has_prev_ = false; }

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

void ScrollRect::LateUpdate() {
  RectTransform *c = content.get();
  if (!c)
    return;
  UpdateBounds();
  const float dt = static_cast<float>(Time::deltaTime());
  const Vector2 offset = CalculateOffset({});
  if (!dragging_ && (offset != Vector2() || velocity_ != Vector2()) && dt > 0) {
    Vector2 position = c->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
        float speed = At(velocity_, axis);
        At(position, axis) =
            SmoothDamp(At(c->anchoredPosition(), axis), At(c->anchoredPosition(), axis) + At(offset, axis),
                       speed, elasticity, dt);
        if (std::fabs(speed) < 1)
          speed = 0;
        At(velocity_, axis) = speed;
      } else if (inertia) {
        // decelerationRate is the share of speed left after one second, whatever the frame rate:
        // at 0.1, a speed of 500 falls to 50.
        At(velocity_, axis) *= std::pow(decelerationRate, dt);
        if (std::fabs(At(velocity_, axis)) < 1)
          At(velocity_, axis) = 0;
        At(position, axis) += At(velocity_, axis) * dt;
      } else {
        At(velocity_, axis) = 0;
      }
    }
    if (movementType == MovementType::Clamped) {
      // The bounds still describe the old position, so the pending move is passed as the delta.
      const Vector2 clamp = CalculateOffset(position - c->anchoredPosition());
      position += clamp;
    }
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia && dt > 0) {
    // Needs the previously recorded position, so it runs before UpdatePrevData. A frame of 0.02 s
    // mixes in 20 percent of the fresh speed, which evens out jumps.
    const Vector2 fresh = (c->anchoredPosition() - prev_position_) / dt;
    velocity_ = Vector2::Lerp(velocity_, fresh, std::min(1.0f, dt * 10));
  }
  if (!has_prev_ || view_bounds_ != prev_view_bounds_ || content_bounds_ != prev_content_bounds_ ||
      c->anchoredPosition() != prev_position_) {
    const bool first = !has_prev_;
    // Recorded before the event, so content moved by a handler still differs next frame and is
    // reported then.
    UpdatePrevData();
    // The first frame only learns where things are.
    if (!first)
      onValueChanged.Invoke(normalizedPosition());
  }
}

void ScrollRect::UpdatePrevData() {
  UpdateBounds();
  prev_position_ = content ? content->anchoredPosition() : Vector2();
  prev_view_bounds_ = view_bounds_;
  prev_content_bounds_ = content_bounds_;
  has_prev_ = true;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData &data) {
  // A press stops the glide, even if no drag follows.
  if (data.button == PointerButton::Left)
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData &data) {
  if (data.button != PointerButton::Left || !isActiveAndEnabled() || !content)
    return;
  UpdateBounds();
  RectTransform *view = ViewRect();
  pointer_start_ = view ? ScreenPointToLocalPoint(*view, data.screenPosition).value_or(Vector2()) : Vector2();
  content_start_ = content->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData &data) {
  if (!dragging_ || data.button != PointerButton::Left || !isActiveAndEnabled() || !content)
    return;
  RectTransform *view = ViewRect();
  const auto cursor = view ? ScreenPointToLocalPoint(*view, data.screenPosition) : std::nullopt;
  if (!cursor)
    return;
  UpdateBounds();
  // Measured from the start of the drag rather than summed, so after a pull past the edge the
  // content meets the pointer again on the way back.
  Vector2 position = content_start_ + (*cursor - pointer_start_);
  const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    // The offset has already put the edge flush; subtracting the damped overshoot lets it out
    // again. Pulled 100 too far in a view of 200, the offset is -100 and the content ends about 43
    // out.
    if (offset.x != 0)
      position.x -= RubberDelta(offset.x, view_bounds_.width);
    if (offset.y != 0)
      position.y -= RubberDelta(offset.y, view_bounds_.height);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData &data) {
  // The velocity stays, and LateUpdate carries it on where inertia is set.
  if (data.button == PointerButton::Left)
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData &data) {
  if (!isActiveAndEnabled() || !content)
    return;
  UpdateBounds();
  // A notch away from the user shows what is above: the content moves down.
  Vector2 delta = data.scrollDelta;
  delta.y = -delta.y;
  // With one axis enabled the stronger wheel direction drives it: a scrollDelta of (3, -1) becomes
  // (3, 1), then (0, 3).
  if (vertical && !horizontal) {
    if (std::fabs(delta.x) > std::fabs(delta.y))
      delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal && !vertical) {
    if (std::fabs(delta.y) > std::fabs(delta.x))
      delta.x = delta.y;
    delta.y = 0;
  }
  Vector2 position = content->anchoredPosition() + delta * scrollSensitivity;
  // Elastic content may overshoot here; LateUpdate brings it back.
  if (movementType == MovementType::Clamped)
    position += CalculateOffset(position - content->anchoredPosition());
  SetContentAnchoredPosition(position);
}

} // namespace platform::ui
