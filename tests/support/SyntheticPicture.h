#pragma once
// The fakes' one test picture, for any fake video source.

#include <cstdint>
#include <vector>

// Colour bars, the uid in large digits and a bar that moves down a little every frame: a test
// picture that shows whose it is and that it is live. Straight RGBA, rows top first; none at a zero size.
std::vector<std::uint8_t> SyntheticPicture(std::uint32_t uid, std::uint64_t frame, int width, int height);
