/*
 * Computes a UI object's rect and its place in canvas space from the stored anchors, pivot,
 * position and size delta. Nothing derived is cached: queries work up through the ancestors, so a
 * change to a parent shows at once in its children. A rect is measured from its own pivot, the
 * origin of the object's space; LocalToWorld chains these spaces, and the world queries and hit
 * tests go through it.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>

#include "platform/scene/GameObject.h"

namespace platform::ui {

namespace {

Rect ParentRectOf(const RectTransform *parent) { return parent ? parent->rect() : Rect(); }

} // namespace

RectTransform *RectTransform::parentRect() const {
  if (!gameObject())
    return nullptr;
  // Ancestors without a rect transform are skipped, so the object is laid out against the next
  // rect above.
  for (GameObject *g = gameObject()->parent(); g; g = g->parent())
    if (auto *rt = g->GetComponent<RectTransform>())
      return rt;
  return nullptr;
}

void RectTransform::set_anchorMin(Vector2 v) { anchor_min_ = v; }
void RectTransform::set_anchorMax(Vector2 v) { anchor_max_ = v; }
void RectTransform::set_pivot(Vector2 v) { pivot_ = v; }
void RectTransform::set_anchoredPosition(Vector2 v) { anchored_position_ = v; }
void RectTransform::set_sizeDelta(Vector2 v) { size_delta_ = v; }
void RectTransform::set_localScale(Vector3 v) { local_scale_ = v; }
void RectTransform::set_localEulerAngles(Vector3 v) { rotation_z_ = v.z; }

Vector2 RectTransform::offsetMin() const { return anchored_position_ - Vector2::Scale(size_delta_, pivot_); }

Vector2 RectTransform::offsetMax() const {
  return anchored_position_ + Vector2::Scale(size_delta_, Vector2::one() - pivot_);
}

// Moves the lower-left edges and keeps the upper-right ones. With size 100, pivot 0.5 and position
// 0 the edges are -50 and 50; setting -30 gives offset 20, size 80 and position 10, so the edges
// become -30 and 50.
void RectTransform::set_offsetMin(Vector2 v) {
  const Vector2 offset = v - offsetMin();
  size_delta_ -= offset;
  anchored_position_ += Vector2::Scale(offset, Vector2::one() - pivot_);
}

void RectTransform::set_offsetMax(Vector2 v) {
  const Vector2 offset = v - offsetMax();
  size_delta_ += offset;
  anchored_position_ += Vector2::Scale(offset, pivot_);
}

// In a parent 400 wide with anchors 0 and 1, a size of 300 stores a delta of -100, which RectIn
// adds back to the span of 400.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const Vector2 parent = ParentRectOf(parentRect()).size();
  if (axis == Axis::Horizontal)
    size_delta_.x = size - parent.x * (anchor_max_.x - anchor_min_.x);
  else
    size_delta_.y = size - parent.y * (anchor_max_.y - anchor_min_.y);
}

Rect RectTransform::rect() const { return RectIn(ParentRectOf(parentRect())); }

Rect RectTransform::RectIn(const Rect &parent_rect) const {
  const Vector2 parent = parent_rect.size();
  const Vector2 size = Vector2::Scale(parent, anchor_max_ - anchor_min_) + size_delta_;
  // The pivot is the origin: width 200 with pivot 0.25 gives xMin -50 and xMax 150.
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const { return AnchorReferenceIn(ParentRectOf(parentRect())); }

Vector2 RectTransform::AnchorReferenceIn(const Rect &parent) const {
  // The pivot picks a point between the anchors: anchors 0.2 and 0.6 with pivot 0.5 give 0.4 of
  // the parent's size, counted from its lower-left corner.
  const Vector2 at = anchor_min_ + Vector2::Scale(anchor_max_ - anchor_min_, pivot_);
  return parent.min() + Vector2::Scale(parent.size(), at);
}

Affine2D RectTransform::LocalTransformIn(const Rect &parent) const {
  const Vector3 position = AnchorReferenceIn(parent) + anchored_position_;
  return Affine2D::Trs(position.xy(), rotation_z_, {local_scale_.x, local_scale_.y});
}

Vector3 RectTransform::localPosition() const { return AnchorReference() + anchored_position_; }

void RectTransform::set_localPosition(Vector3 v) { anchored_position_ = v.xy() - AnchorReference(); }

Affine2D RectTransform::LocalToWorld() const {
  const RectTransform *parent = parentRect();
  const Affine2D own = LocalTransformIn(ParentRectOf(parent));
  // The own transform applies first, then the parent's, so the order of the product matters.
  return parent ? parent->LocalToWorld() * own : own;
}

Vector3 RectTransform::position() const { return LocalToWorld().Apply({0.0f, 0.0f}); }

void RectTransform::set_position(Vector3 v) {
  const RectTransform *parent = parentRect();
  if (!parent) {
    set_localPosition(v);
    return;
  }
  // A collapsed parent has no point mapping to `v`; leave the object where it is.
  if (auto inv = parent->LocalToWorld().Inverse())
    set_localPosition(inv->Apply(v.xy()));
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  const Rect r = rect();
  const Affine2D m = LocalToWorld();
  return {Vector3(m.Apply({r.xMin(), r.yMin()})), Vector3(m.Apply({r.xMin(), r.yMax()})),
          Vector3(m.Apply({r.xMax(), r.yMax()})), Vector3(m.Apply({r.xMax(), r.yMin()}))};
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
  const auto c = GetWorldCorners();
  std::copy(c.begin(), c.end(), corners);
}

Rect RectTransform::WorldRect() const {
  const auto c = GetWorldCorners();
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const auto &p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

std::optional<Vector2> RectTransform::InverseTransformPoint(Vector2 world) const {
  if (auto inv = LocalToWorld().Inverse())
    return inv->Apply(world);
  return std::nullopt;
}

// Testing in local space keeps the answer exact for a rotated rect, where WorldRect would also
// take in the empty corners.
bool RectTransform::ContainsWorldPoint(Vector2 world) const {
  const auto local = InverseTransformPoint(world);
  return local && rect().Contains(*local);
}

} // namespace platform::ui
