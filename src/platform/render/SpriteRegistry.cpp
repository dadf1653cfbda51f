#include "platform/render/SpriteRegistry.h"

#include "platform/core/Log.h"
#include "platform/render/BuiltinSprites.h"

namespace platform::render {

SpriteRegistry &SpriteRegistry::Default() {
  static SpriteRegistry registry;
  static const bool filled = (RegisterBuiltinSprites(registry), true);
  (void)filled;
  return registry;
}

void SpriteRegistry::Register(std::string name, Drawer drawer) {
  sprites_[std::move(name)] = std::move(drawer);
}

std::vector<std::string> SpriteRegistry::Names() const {
  std::vector<std::string> out;
  for (const auto &[name, drawer] : sprites_)
    out.push_back(name);
  return out;
}

void SpriteRegistry::Draw(const std::string &name, cairo_t *cr, double x, double y, double w, double h,
                          ui::Color tint) {
  if (!name.empty()) {
    auto it = sprites_.find(name);
    if (it != sprites_.end()) {
      cairo_save(cr);
      it->second(cr, x, y, w, h, tint);
      cairo_restore(cr);
      return;
    }
    if (reported_.insert(name).second)
      Debug::LogWarning("no sprite named '" + name + "'; drawing a plain rectangle");
  }
  cairo_set_source_rgba(cr, tint.r, tint.g, tint.b, tint.a);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
}

} // namespace platform::render
