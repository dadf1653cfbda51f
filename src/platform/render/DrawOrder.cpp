/*
 * Flattens the active object trees under the root canvases into arrays, a parent always ahead of
 * its children. FindCanvases descends to the first enabled canvas on each branch, AddCanvas
 * records its run of nodes, and Add recurses through the subtree. Nodes refer to their groups and
 * graphics by index range, so the arrays are only meaningful together.
 */
#include "platform/render/DrawOrder.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace platform::render {

// Does not touch stamp_; both callers set it themselves.
void DrawOrder::Clear() {
  canvases_.clear();
  nodes_.clear();
  groups_.clear();
  graphics_.clear();
}

void DrawOrder::Update(const Scene &scene) {
  if (stamp_ == scene.changeStamp())
    return;
  Clear();
  for (const GameObject *root : scene.Roots())
    FindCanvases(root);
  stamp_ = scene.changeStamp();
}

void DrawOrder::UpdateCanvas(const ui::Canvas &canvas) {
  Clear();
  // Matches no scene's stamp, so the next Update rebuilds instead of keeping this single canvas.
  stamp_ = 0;
  if (canvas.gameObject() && canvas.gameObject()->activeInHierarchy())
    AddCanvas(canvas);
}

void DrawOrder::FindCanvases(const GameObject *object) {
  if (!object->activeInHierarchy())
    return;
  if (auto *canvas = object->GetComponent<ui::Canvas>(); canvas && canvas->enabled()) {
    AddCanvas(*canvas);
    return;
  }
  for (const GameObject *child : object->children())
    FindCanvases(child);
}

void DrawOrder::AddCanvas(const ui::Canvas &canvas) {
  CanvasNodes entry;
  entry.canvas = &canvas;
  entry.begin = nodes_.size();
  Add(canvas.gameObject(), -1);
  entry.end = nodes_.size();
  canvases_.push_back(entry);
}

void DrawOrder::Add(const GameObject *object, int parent) {
  if (!object->activeInHierarchy())
    return;
  const std::size_t index = nodes_.size();
  Node node;
  node.object = object;
  node.parent = parent;
  node.groups = node.groupsEnd = groups_.size();
  node.graphics = node.graphicsEnd = graphics_.size();
  for (const auto &c : object->components()) {
    const Component *component = c.get();
    if (component->destroyed())
      continue;
    if (auto *group = dynamic_cast<const ui::CanvasGroup *>(component)) {
      groups_.push_back(group);
    } else if (auto *image = dynamic_cast<const ui::Image *>(component)) {
      // A RawImage is an Image too, so this branch takes both and the flag tells them apart.
      graphics_.push_back({image, false, dynamic_cast<const ui::RawImage *>(image) != nullptr});
    } else if (auto *text = dynamic_cast<const ui::Text *>(component)) {
      graphics_.push_back({text, true});
    } else if (auto *rt = dynamic_cast<const ui::RectTransform *>(component)) {
      node.rect = node.rect ? node.rect : rt;
    } else if (auto *outline = dynamic_cast<const ui::Outline *>(component)) {
      node.outline = node.outline ? node.outline : outline;
    } else if (auto *mask = dynamic_cast<const ui::RectMask2D *>(component)) {
      node.mask = node.mask ? node.mask : mask;
    }
  }
  // The ranges are closed before the children add theirs, which keeps a node's own entries
  // contiguous.
  node.groupsEnd = groups_.size();
  node.graphicsEnd = graphics_.size();
  nodes_.push_back(node);
  for (const GameObject *child : object->children())
    Add(child, static_cast<int>(index));
  // Looked up again by index, because adding children may have reallocated nodes_. Node 2 with
  // three descendants gets an end of 6.
  nodes_[index].end = nodes_.size();
}

} // namespace platform::render
