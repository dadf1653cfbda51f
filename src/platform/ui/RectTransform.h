#pragma once
// Where a UI object sits: anchors into its parent's rect, a pivot, an anchored position and a size
// delta, plus local scale and z rotation. Every UI object carries one; world means canvas space
// (y-up canvas units), so a child follows its parent however the parent is moved or stretched.

#include <array>
#include <optional>

#include "platform/scene/Component.h"
#include "platform/ui/Geometry.h"

namespace platform::ui {

class RectTransform : public Component {
public:
  enum class Axis { Horizontal, Vertical };

  Vector2 anchorMin() const { return anchor_min_; }
  Vector2 anchorMax() const { return anchor_max_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 anchoredPosition() const { return anchored_position_; }
  Vector2 sizeDelta() const { return size_delta_; }
  Vector3 localScale() const { return local_scale_; }
  Vector3 localEulerAngles() const { return {0.0f, 0.0f, rotation_z_}; }
  void set_anchorMin(Vector2 v);
  void set_anchorMax(Vector2 v);
  // The anchored position stays, so the rect moves to put the new pivot where the old one was.
  void set_pivot(Vector2 v);
  void set_anchoredPosition(Vector2 v);
  void set_sizeDelta(Vector2 v);
  void set_localScale(Vector3 v);
  void set_localEulerAngles(Vector3 v); // only z is used
  // Edges relative to the anchors: lower-left and upper-right.
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  void set_offsetMin(Vector2 v);
  void set_offsetMax(Vector2 v);
  // Sets the size on one axis keeping the anchors (the size delta absorbs the anchor span).
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // The pivot's position in the parent's space (relative to the parent's pivot).
  Vector3 localPosition() const;
  void set_localPosition(Vector3 v);
  // The pivot's position in canvas space.
  Vector3 position() const;
  void set_position(Vector3 v);

  // This rect in its own space, relative to the pivot.
  Rect rect() const;
  // The same two for a parent rect already known (Rect() without a parent rect transform), so that
  // a walk down the tree need not look every ancestor up again: rect() and, in the parent's space,
  // this object's own share of LocalToWorld().
  Rect RectIn(const Rect &parent) const;
  Affine2D LocalTransformIn(const Rect &parent) const;
  // Lower-left, upper-left, upper-right, lower-right in canvas space.
  std::array<Vector3, 4> GetWorldCorners() const;
  void GetWorldCorners(Vector3 (&corners)[4]) const;
  // Axis-aligned bounds of the world corners.
  Rect WorldRect() const;

  Affine2D LocalToWorld() const;
  Vector2 TransformPoint(Vector2 local) const { return LocalToWorld().Apply(local); }
  // Nullopt when a scale of zero collapses the rect.
  std::optional<Vector2> InverseTransformPoint(Vector2 world) const;
  bool ContainsWorldPoint(Vector2 world) const;

  // The nearest ancestor's rect transform, or null at a root.
  RectTransform *parentRect() const;

private:
  Vector2 AnchorReference() const; // where the anchors put the pivot in the parent's space
  Vector2 AnchorReferenceIn(const Rect &parent) const;

  Vector2 anchor_min_{0.5f, 0.5f};
  Vector2 anchor_max_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchored_position_{};
  Vector2 size_delta_{100.0f, 100.0f};
  Vector3 local_scale_ = Vector3::one();
  float rotation_z_ = 0.0f;
};

} // namespace platform::ui
