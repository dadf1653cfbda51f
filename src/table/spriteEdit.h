#pragma once
// The shared palette of the table screen: the sprites and colours the board, the history and the chat
// read by name. Sprites are names of the renderer's procedural sprites.

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"
#include "platform/ui/Geometry.h"

class spriteEdit : public platform::Component {
public:
  // The newest palette to wake is the one read.
  static inline spriteEdit *ins = nullptr;

  void Awake() override { platform::ClaimInstance(ins, this, platform::InstancePolicy::LastWins); }

  static constexpr platform::ui::Color kRed{0.898f, 0.157f, 0.157f, 1};
  static constexpr platform::ui::Color kOrange{0.996f, 0.592f, 0, 1};

  // The barred numbers of the don't bars.
  std::string bar_12 = "bar_12";
  std::string bar_2 = "bar_2";
  std::string PuckOn = "puck_on";
  std::string PuckOff = "puck_off";
  std::string RedDot = "dot_red";
  std::string GreenDot = "dot_green";
  // The chip pictures by value band, smallest first.
  std::vector<std::string> ChipsSprite{"chip_1", "chip_5", "chip_25", "chip_100", "chip_500", "chip_1000"};
  // Die faces 1 to 6 in order.
  std::vector<std::string> White_Dices{"dice_white_1", "dice_white_2", "dice_white_3",
                                       "dice_white_4", "dice_white_5", "dice_white_6"};
  std::vector<std::string> Red_Dices{"dice_red_1", "dice_red_2", "dice_red_3",
                                     "dice_red_4", "dice_red_5", "dice_red_6"};
  std::string Red_DiceWithoutDot = "dice_red_blank";
  std::vector<std::string> TownBetsFilledImgs;
  std::vector<std::string> TownbetsSimpleImgs;
  platform::ui::Color greenColor{0.18f, 0.75f, 0.3f, 1};
  platform::ui::Color redColor = kRed;
  platform::ui::Color orangeColor = kOrange;
  platform::ui::Color whiteColor{1, 1, 1, 1};
  platform::ui::Color PointColor{1, 0.84f, 0.2f, 1};
  platform::ui::Color PointOfColor{0.55f, 0.55f, 0.55f, 1};
  platform::ui::Color blackColor{0, 0, 0, 1};
  // The crapless board's two sprites, which the crapless set-up puts first in boardSprite.
  std::string Crapless0 = "felt";
  std::string Crapless1 = "felt";
  std::string FullViewSprite;
  std::string CompactViewSprite;
  std::string GreenCallOut = "callout_green";
  std::string RedCallOut = "callout_red";
  std::vector<std::string> boardSprite{"felt", "felt"};
};
