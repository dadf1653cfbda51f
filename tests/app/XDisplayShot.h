#pragma once
// A window as the X server shows it, written as a PNG: what a display test saw, not what the game
// meant to draw. Kept apart from the tests, whose names Xlib's macros would clash with.

#include <cstdint>
#include <string>

namespace x_display {

// Writes the window `id` (as xdotool prints it) of the display in $DISPLAY; false with a reason.
bool WriteWindowPng(unsigned long id, const std::string &path, std::string *error);

// The pixel of a PNG as 0xAARRGGBB; 0 when the file cannot be read or the point lies outside.
std::uint32_t PixelOfPng(const std::string &path, int x, int y);

} // namespace x_display
