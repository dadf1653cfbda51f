#pragma once
// What one frame of the UI draws, in draw order: each visible graphic with its device transform,
// final colour, outline, clip and the pixels it may touch. The renderer paints from it, and compares
// it with the previous frame's to find what changed.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/DrawOrder.h"
#include "platform/render/PixelRect.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace platform {
class GameObject;
class Scene;
struct LifeToken;
} // namespace platform

namespace platform::ui {
class Canvas;
class Graphic;
} // namespace platform::ui

namespace platform::render {

// One RectMask2D on the way down to an item; `parent` is the mask above it (-1 for none).
struct ClipStep {
  int parent = -1;
  ui::Affine2D matrix; // the mask's local space (y-down from its pivot) to device pixels
  ui::Rect rect;       // the mask's rect
  PixelRect box;       // the device pixels inside it and every mask above
};

struct DrawItem {
  enum class Kind : std::uint8_t { Image, Text };

  Kind kind = Kind::Image;
  const ui::Graphic *graphic = nullptr; // valid while the list's frame is drawn
  const LifeToken *life = nullptr;      // with `graphic`, names the graphic from frame to frame
  ui::Affine2D matrix;                  // local space (y-down from the pivot) to device pixels
  ui::Rect rect;
  ui::Color color; // group alpha included
  bool outlined = false;
  ui::Color effect;   // the outline's colour, its alpha as drawn
  ui::Vector2 offset; // the outline copies' offset in local space (y-down)
  int clip = -1;      // the innermost mask over it
  PixelRect bounds;   // device pixels it may touch, inside its clip and the frame
  bool bounded = false;

  // What else decides its pixels. `content` (the sprite or the text) is only kept by a list that
  // outlives its frame; the others are read when the list is made.
  std::string content;
  ui::Image::Type type = ui::Image::Type::Simple;
  ui::Image::FillMethod fillMethod = ui::Image::FillMethod::Horizontal;
  int fillOrigin = 0;
  float fill = 1;
  bool preserveAspect = false;
  // A picture of pixels: which one it shows (RawImage::revision) and how it is turned.
  bool raw = false;
  std::uint64_t revision = 0;
  bool flipHorizontal = false, flipVertical = false;
  float fontSize = 0;
  ui::FontStyle fontStyle = ui::FontStyle::Normal;
  ui::TextAnchor alignment = ui::TextAnchor::UpperLeft;
  bool wrap = false;
  bool richText = false;
  float lineSpacing = 0;

  const ui::Image &image() const;
  const ui::Text &text() const;
  // The graphic's sprite name or text as it is now.
  const std::string &LiveContent() const;
  // Whether both draw the same pixels, `before` being the previous frame's record of this graphic
  // (its own `content`, this one's read live). Clips are compared apart.
  bool LooksLike(const DrawItem &before) const;
};

class DisplayList {
public:
  // What the order's canvases draw now, canvases by sorting order, into a frame of this size.
  void Build(const DrawOrder &order, int frame_width, int frame_height);
  // Works out the bounds of the item (texts lay out for it); done by Build for images.
  void Bound(DrawItem &item) const;
  void BoundAll();

  std::vector<DrawItem> &items() { return items_; }
  const std::vector<DrawItem> &items() const { return items_; }
  const std::vector<ClipStep> &clips() const { return clips_; }
  PixelRect frame() const { return {0, 0, width_, height_}; }
  // Whether two items (of this list and another) are clipped alike.
  bool SameClip(int clip, const DisplayList &other, int other_clip) const;
  void Clear();

private:
  void AddCanvas(const DrawOrder &order, const DrawOrder::CanvasNodes &canvas);

  // What each node of the order passes down to its children while a list is made.
  struct Walked {
    float alpha = 1;
    bool placed = false; // a rect transform at or above it
    ui::Affine2D world;  // of that rect transform
    ui::Rect rect;
    int clip = -1;
  };
  static Walked Outside(const DrawOrder::Node &root);

  std::vector<DrawItem> items_;
  std::vector<ClipStep> clips_;
  std::vector<Walked> walked_;
  std::vector<const DrawOrder::CanvasNodes *> sorted_;
  int width_ = 0;
  int height_ = 0;
};

} // namespace platform::render
