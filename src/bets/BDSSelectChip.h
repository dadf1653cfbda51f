#pragma once
// The chip picture of an amount, from the table screen's bank of chip pictures by value band.

namespace platform::ui {
class Image;
}

class BDSSelectChip {
public:
  BDSSelectChip() = delete;

  static void Change_Chip_Color(platform::ui::Image *image, int value);
};
