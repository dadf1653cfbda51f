#pragma once
// Draws the stand-in table shown until the real UI draws frames: felt green inside a lighter rail.

#include "platform/render/FrameBuffer.h"

#include <cstdint>

namespace platform::render {

inline constexpr uint32_t kFeltColor = 0xFF0B5D3B;
inline constexpr uint32_t kRailColor = 0xFF3E9A6E;

void DrawPlaceholderScene(FrameBuffer &frame);

} // namespace platform::render
