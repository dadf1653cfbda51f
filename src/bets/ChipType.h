#pragma once
// The chip values of the rack; each member's value is the chip's worth in chips.

enum class ChipType { c1 = 1, c5 = 5, c25 = 25, c100 = 100, c500 = 500, c1000 = 1000 };
