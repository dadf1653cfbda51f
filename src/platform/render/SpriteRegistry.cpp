#include "platform/render/SpriteRegistry.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/render/BuiltinSprites.h"

namespace platform::render {

namespace {

// Past this many cached pictures the cache starts afresh, so sizes that keep changing (a sprite
// being scaled by a tween) cannot make it grow without end.
constexpr std::size_t kMaxCached = 1024;
// Larger pictures are drawn directly.
constexpr int kMaxCachedSide = 512;
// Placed pictures are many small ones (a sprite at each offset within a pixel it is shown at); past
// this much memory they start afresh.
constexpr std::size_t kMaxPlacedBytes = 16u << 20;

std::uint32_t Quantize(ui::Color c) {
  auto q = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return q(c.r) << 24 | q(c.g) << 16 | q(c.b) << 8 | q(c.a);
}

} // namespace

SpriteRegistry &SpriteRegistry::Default() {
  static SpriteRegistry registry;
  static const bool filled = (RegisterBuiltinSprites(registry), true);
  (void)filled;
  return registry;
}

SpriteRegistry::~SpriteRegistry() { DropCache(""); }

void SpriteRegistry::DropCache(const std::string &name) {
  for (auto it = placed_.begin(); it != placed_.end();) {
    if (name.empty() || it->first.picture.name == name) {
      placed_bytes_ -= static_cast<std::size_t>(cairo_image_surface_get_stride(it->second)) *
                       static_cast<std::size_t>(cairo_image_surface_get_height(it->second));
      cairo_surface_destroy(it->second);
      it = placed_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = cache_.begin(); it != cache_.end();) {
    if (name.empty() || it->first.name == name) {
      cairo_surface_destroy(it->second);
      it = cache_.erase(it);
    } else {
      ++it;
    }
  }
}

void SpriteRegistry::Register(std::string name, Drawer drawer) {
  DropCache(name);
  sprites_[std::move(name)] = std::move(drawer);
  ++version_;
}

std::vector<std::string> SpriteRegistry::Names() const {
  std::vector<std::string> out;
  for (const auto &[name, drawer] : sprites_)
    out.push_back(name);
  return out;
}

cairo_surface_t *SpriteRegistry::Cached(const std::string &name, const Drawer &drawer, int pw, int ph,
                                        double w, double h, ui::Color tint) {
  CacheKey key{name, pw, ph, Quantize(tint)};
  if (auto it = cache_.find(key); it != cache_.end())
    return it->second;
  if (cache_.size() >= kMaxCached)
    DropCache("");
  cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
  cairo_t *cr = cairo_create(surface);
  cairo_scale(cr, pw / w, ph / h);
  drawer(cr, 0, 0, w, h, tint);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  cache_.emplace(std::move(key), surface);
  return surface;
}

cairo_surface_t *SpriteRegistry::Placed(const CacheKey &key, cairo_surface_t *picture,
                                        const cairo_matrix_t &m) {
  const double fx = m.x0 - std::floor(m.x0), fy = m.y0 - std::floor(m.y0);
  PlacedKey placed{key, m.xx, m.yy, fx, fy};
  if (auto it = placed_.find(placed); it != placed_.end())
    return it->second;
  const int pw = cairo_image_surface_get_width(picture), ph = cairo_image_surface_get_height(picture);
  const int w = static_cast<int>(std::ceil(fx + m.xx * pw)) + 1,
            h = static_cast<int>(std::ceil(fy + m.yy * ph)) + 1;
  cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  const std::size_t bytes = static_cast<std::size_t>(cairo_image_surface_get_stride(surface)) * h;
  if (placed_bytes_ + bytes > kMaxPlacedBytes) {
    for (auto &[k, s] : placed_)
      cairo_surface_destroy(s);
    placed_.clear();
    placed_bytes_ = 0;
  }
  // The very drawing the frame would get, onto a clear picture that then lands on whole pixels: the
  // same sampling of the picture and the same coverage of its edges.
  cairo_t *cr = cairo_create(surface);
  cairo_matrix_t at = m;
  at.x0 = fx;
  at.y0 = fy;
  cairo_set_matrix(cr, &at);
  cairo_set_source_surface(cr, picture, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_rectangle(cr, 0, 0, pw, ph);
  cairo_fill(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  placed_.emplace(std::move(placed), surface);
  placed_bytes_ += bytes;
  return surface;
}

void SpriteRegistry::Draw(const std::string &name, cairo_t *cr, double x, double y, double w, double h,
                          ui::Color tint, bool wholePixelClip) {
  auto it = name.empty() ? sprites_.end() : sprites_.find(name);
  if (it == sprites_.end()) {
    if (!name.empty() && reported_.insert(name).second)
      Debug::LogWarning("no sprite named '" + name + "'; drawing a plain rectangle");
    cairo_set_source_rgba(cr, tint.r, tint.g, tint.b, tint.a);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    return;
  }
  cairo_save(cr);
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  // The picture is made at the size it covers on the device.
  const double sx = std::hypot(m.xx, m.yx);
  const double sy = std::hypot(m.xy, m.yy);
  const int pw = static_cast<int>(std::ceil(w * sx - 1e-6));
  const int ph = static_cast<int>(std::ceil(h * sy - 1e-6));
  if (pw > 0 && ph > 0 && pw <= kMaxCachedSide && ph <= kMaxCachedSide) {
    cairo_surface_t *picture = Cached(name, it->second, pw, ph, w, h, tint);
    cairo_translate(cr, x, y);
    cairo_scale(cr, w / pw, h / ph);
    cairo_matrix_t at;
    cairo_get_matrix(cr, &at);
    if (wholePixelClip && at.yx == 0 && at.xy == 0 && at.xx > 0 && at.yy > 0 && std::isfinite(at.x0) &&
        std::isfinite(at.y0) && std::abs(at.x0) < 1e9 && std::abs(at.y0) < 1e9) {
      cairo_surface_t *placed = Placed(CacheKey{name, pw, ph, Quantize(tint)}, picture, at);
      cairo_identity_matrix(cr);
      cairo_set_source_surface(cr, placed, std::floor(at.x0), std::floor(at.y0));
      cairo_paint(cr);
      cairo_restore(cr);
      return;
    }
    cairo_set_source_surface(cr, picture, 0, 0);
    // Unturned, the picture maps pixel for pixel and needs no filtering.
    if (m.yx == 0 && m.xy == 0)
      cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_rectangle(cr, 0, 0, pw, ph);
    cairo_fill(cr);
  } else if (pw > 0 && ph > 0) {
    it->second(cr, x, y, w, h, tint);
  }
  cairo_restore(cr);
}

} // namespace platform::render
