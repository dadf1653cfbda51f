#pragma once
// Named sprites drawn procedurally with Cairo into a box, tinted by the image's colour: chips of
// 1, 5, 25, 100, 500 and 1000, red and white dice faces 1 to 6, the puck on and off, red and green
// dots, a rounded button, a panel and the dice's result strip. An image with an unknown name draws a
// plain rectangle of its colour, and the name is logged once.
//
// Names: "chip_1" ... "chip_1000", "dice_red_1" ... "dice_red_6", "dice_white_1" ... "dice_white_6",
// "puck_on", "puck_off", "dot_red", "dot_green", "button_rounded", "panel", "dice_result_strip".

#include <cairo.h>

#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/ui/Geometry.h"

namespace platform::render {

class SpriteRegistry {
public:
  // Draws in the box (x, y, w, h), y-down, on the context as it is transformed; `tint` multiplies
  // the sprite's own colours.
  using Drawer = std::function<void(cairo_t *cr, double x, double y, double w, double h, ui::Color tint)>;

  // The registry with the built-in sprites.
  static SpriteRegistry &Default();

  void Register(std::string name, Drawer drawer);
  // Goes up with every registration, so a picture kept from an earlier frame can tell it is stale.
  std::uint64_t version() const { return version_; }
  bool Has(const std::string &name) const { return sprites_.count(name) != 0; }
  std::vector<std::string> Names() const;
  // Draws the sprite, or a plain rectangle of the tint for an unknown (or empty) name. With
  // `wholePixelClip` (the context's clip, if any, lies on whole device pixels) an unturned sprite is
  // copied from a picture made once for where it falls within a pixel, which draws the same pixels
  // at a fraction of the cost.
  void Draw(const std::string &name, cairo_t *cr, double x, double y, double w, double h, ui::Color tint,
            bool wholePixelClip = false);

  SpriteRegistry() = default;
  ~SpriteRegistry();
  SpriteRegistry(const SpriteRegistry &) = delete;
  SpriteRegistry &operator=(const SpriteRegistry &) = delete;

private:
  // A sprite drawn once at the device size and tint it is shown at, and then copied: procedural
  // chips and dice are costly to draw five hundred times a frame.
  struct CacheKey {
    std::string name;
    int w, h;
    std::uint32_t tint;
    auto operator<=>(const CacheKey &) const = default;
  };
  // The picture as it lands on the device: scaled by (sx, sy) and offset by (fx, fy) within a pixel.
  struct PlacedKey {
    CacheKey picture;
    double sx, sy, fx, fy;
    auto operator<=>(const PlacedKey &) const = default;
  };
  void DropCache(const std::string &name); // every picture when empty
  cairo_surface_t *Cached(const std::string &name, const Drawer &drawer, int pw, int ph, double w, double h,
                          ui::Color tint);
  cairo_surface_t *Placed(const CacheKey &key, cairo_surface_t *picture, const cairo_matrix_t &m);

  std::map<std::string, Drawer> sprites_;
  std::set<std::string> reported_;
  std::map<CacheKey, cairo_surface_t *> cache_;
  std::map<PlacedKey, cairo_surface_t *> placed_;
  std::size_t placed_bytes_ = 0;
  std::uint64_t version_ = 0;
};

} // namespace platform::render
