#pragma once
// One row of the rolls tab: the two red dice, the total in the colour of the roll's code, the roll and
// shooter numbers, the point marker and the user's bankroll change at that roll. A tap opens the
// roll-detail history of the row's roll.

#include <functional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "session/TableRoll.h"
#include "ui/ICell.h"

class RollsTab_UI_SetUp : public platform::Component, public ICell {
public:
  int rowID = -1;
  int dataID = -1;
  Velmora::Type::TableRoll rollData;
  bool hasRoll = false;

  platform::ui::Image *_Background_Row_Rolls = nullptr;
  platform::ui::Color Background_Selected_Color{0.13f, 0.42f, 0.27f, 1};
  platform::ui::Color Background_Color_1{1, 1, 1, 0.06f};
  platform::ui::Color Background_Color_2{1, 1, 1, 0.02f};
  platform::ui::Text *_shooter = nullptr;
  platform::ui::Text *_roll = nullptr;
  platform::ui::Text *_diceNumber = nullptr;
  platform::ui::Text *_resultTxt = nullptr;
  platform::ui::Image *_dice1 = nullptr;
  platform::ui::Image *_dice2 = nullptr;
  platform::ui::Image *_pointImg = nullptr;
  platform::ui::Image *_pointImgBackground = nullptr;
  platform::ui::Button *btn = nullptr;

  // The colour of a roll's total by its colour code.
  static platform::ui::Color CodeColor(const std::string &code);
  // The bankroll change as the row writes it: "+" and green above 0, red below, empty at 0.
  static std::string ResultText(double change, const std::string &format);

  void Set_Table_UI(const Velmora::Type::TableRoll &RollData, int DataID, int RowID);
  // Recolours the row when it shows that roll of that shooter.
  void UpdateBackground(int roll, int shooter);
  // Opens the roll-detail history for the row's roll; ResetBtn goes on to it.
  void RolledHistory(std::function<void()> ResetBtn);
  // The history key of the row's roll: roll number, "/", shooter number.
  std::string Key() const;

private:
  void SetBackground();
  bool listening_ = false;
};
