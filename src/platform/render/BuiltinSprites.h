#pragma once
// The game's procedural sprites, put into a registry.

#include "platform/render/SpriteRegistry.h"

namespace platform::render {

void RegisterBuiltinSprites(SpriteRegistry &registry);

} // namespace platform::render
