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
};
