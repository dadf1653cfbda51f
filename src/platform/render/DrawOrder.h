#pragma once
// The objects of a scene's canvases in draw order, with the components drawing reads: what a frame
// walks. Finding them means a type test of every component of every object, so the order is worked
// out again only when the scene's shape changes (its change stamp); positions, colours, alphas and
// texts are read afresh every frame.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {
class GameObject;
class Scene;
} // namespace platform

namespace platform::ui {
class Canvas;
class CanvasGroup;
class Graphic;
class Outline;
class RectMask2D;
class RectTransform;
} // namespace platform::ui

namespace platform::render {

class DrawOrder {
public:
  struct Node {
    const GameObject *object = nullptr;
    int parent = -1;                         // the node of its parent object, -1 for a canvas's own object
    std::size_t end = 0;                     // one past the last node of its subtree
    const ui::RectTransform *rect = nullptr; // the first of each kind, as GetComponent finds them
    const ui::Outline *outline = nullptr;
    const ui::RectMask2D *mask = nullptr;
    std::size_t groups = 0, groupsEnd = 0; // its canvas groups, in component order
    std::size_t graphics = 0, graphicsEnd = 0;
  };
  struct Graphic {
    const ui::Graphic *graphic = nullptr;
    bool text = false; // else an image
    bool raw = false;  // an image of pixels handed in (a RawImage)
  };
  struct CanvasNodes {
    const ui::Canvas *canvas = nullptr;
    std::size_t begin = 0, end = 0;
  };

  // Works the order out for the scene unless it has not changed since.
  void Update(const Scene &scene);
  // One canvas alone, worked out now.
  void UpdateCanvas(const ui::Canvas &canvas);

  // The active root canvases in hierarchy order (a canvas inside another belongs to that one).
  const std::vector<CanvasNodes> &canvases() const { return canvases_; }
  const std::vector<Node> &nodes() const { return nodes_; }
  const std::vector<const ui::CanvasGroup *> &groups() const { return groups_; }
  const std::vector<Graphic> &graphics() const { return graphics_; }

private:
  void Clear();
  void FindCanvases(const GameObject *object);
  void AddCanvas(const ui::Canvas &canvas);
  void Add(const GameObject *object, int parent);

  std::uint64_t stamp_ = 0; // of the scene it was worked out for; 0 for none
  std::vector<CanvasNodes> canvases_;
  std::vector<Node> nodes_;
  std::vector<const ui::CanvasGroup *> groups_;
  std::vector<Graphic> graphics_;
};

} // namespace platform::render
