#pragma once
// The shared palette of the table screen. So far only the title colours the dialogs use and the chip
// pictures; the table screen completes it.

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"
#include "platform/ui/Geometry.h"

class spriteEdit : public platform::Component {
public:
  static inline spriteEdit *ins = nullptr;

  void Awake() override { platform::ClaimInstance(ins, this, platform::InstancePolicy::FirstWins); }

  static constexpr platform::ui::Color kRed{0.898f, 0.157f, 0.157f, 1};
  static constexpr platform::ui::Color kOrange{0.996f, 0.592f, 0, 1};

  platform::ui::Color redColor = kRed;
  platform::ui::Color orangeColor = kOrange;
  platform::ui::Color greenColor{0.18f, 0.75f, 0.3f, 1};
  platform::ui::Color whiteColor{1, 1, 1, 1};
  // The chip pictures by value band, smallest first.
  std::vector<std::string> ChipsSprite{"chip_1", "chip_5", "chip_25", "chip_100", "chip_500", "chip_1000"};
  // The die pictures, faces 1 to 6 (added with the dice view and the manual roll picker).
  std::vector<std::string> Red_Dices{"dice_red_1", "dice_red_2", "dice_red_3",
                                     "dice_red_4", "dice_red_5", "dice_red_6"};
  std::vector<std::string> White_Dices{"dice_white_1", "dice_white_2", "dice_white_3",
                                       "dice_white_4", "dice_white_5", "dice_white_6"};
};
