/*
 * Draws one row of the list from a roll and turns a tap on it into a request for that roll's
 * detail history. Set_Table_UI stores the roll and its index first, because the key, the
 * background and the tap all read the stored copy, and then writes whichever widgets are bound.
 * Selection is shared with the DisplayHistoryData instance: it answers whether the row's key is
 * the open one, and the row that matches registers itself there as rollUI.
 */
#include "history/RollsTab_UI_SetUp.h"

#include <utility>
#include <vector>

#include "history/AtPracticeTable.h"
#include "history/InGame_DisplayHistory_RollData.h"
#include "platform/core/NumberFormat.h"
#include "table/spriteEdit.h"
#include "ui/TableMoneyFormat.h"

namespace {

// The scene's palette, or its defaults outside a table scene.
struct Palette {
  platform::ui::Color redColor = spriteEdit::kRed;
  platform::ui::Color greenColor{0.18f, 0.75f, 0.3f, 1};
  platform::ui::Color whiteColor{1, 1, 1, 1};
  platform::ui::Color PointColor{1, 0.84f, 0.2f, 1};
  platform::ui::Color blackColor{0, 0, 0, 1};
  std::vector<std::string> Red_Dices{"dice_red_1", "dice_red_2", "dice_red_3",
                                     "dice_red_4", "dice_red_5", "dice_red_6"};
  std::string Red_DiceWithoutDot = "dice_red_blank";

  Palette() {
    if (const spriteEdit *scene = spriteEdit::ins) {
      redColor = scene->redColor;
      greenColor = scene->greenColor;
      whiteColor = scene->whiteColor;
      PointColor = scene->PointColor;
      blackColor = scene->blackColor;
      // Faces are indexed by die - 1, so a list of another size is ignored and the six default
      // names stay.
      if (scene->Red_Dices.size() == 6)
        Red_Dices = scene->Red_Dices;
      Red_DiceWithoutDot = scene->Red_DiceWithoutDot;
    }
  }
};

} // namespace

platform::ui::Color RollsTab_UI_SetUp::CodeColor(const std::string &code) {
  const Palette palette;
  if (code == "RR" || code == "R")
    return palette.redColor;
  if (code == "G")
    return palette.greenColor;
  if (code == "B" || code == "P")
    return palette.PointColor;
  // An empty or unlisted code falls through to white.
  return palette.whiteColor;
}

std::string RollsTab_UI_SetUp::ResultText(double change, const std::string &format) {
  if (change > 0)
    return "+" + platform::FormatNumber(change, format);
  if (change < 0)
    return platform::FormatNumber(change, format);
  // Zero ends here, and so does a NaN, which fails both comparisons.
  return "";
}

std::string RollsTab_UI_SetUp::Key() const {
  // The slash keeps number pairs apart: roll 12 of shooter 3 is "12/3", roll 1 of shooter 23 is
  // "1/23".
  return std::to_string(rollData.roll_number) + "/" + std::to_string(rollData.shooter_number);
}

void RollsTab_UI_SetUp::Set_Table_UI(const Velmora::Type::TableRoll &RollData, int DataID, int RowID) {
  rollData = RollData;
  hasRoll = true;
  dataID = DataID;
  rowID = RowID;
  const Palette palette;
  const auto face = [&palette](int die) {
    // A 6 reads element 5; a value outside 1 to 6, such as 0, gets the blank die instead of an
    // index past the list.
    return die >= 1 && die <= 6 ? palette.Red_Dices[static_cast<std::size_t>(die - 1)] : palette.Red_DiceWithoutDot;
  };
  if (_dice1 != nullptr)
    _dice1->sprite = face(RollData.dice_one);
  if (_dice2 != nullptr)
    _dice2->sprite = face(RollData.dice_two);
  if (_diceNumber != nullptr) {
    _diceNumber->text = std::to_string(RollData.dice_one + RollData.dice_two);
    _diceNumber->color = CodeColor(RollData.color);
  }
  if (_resultTxt != nullptr) {
    _resultTxt->text = ResultText(RollData.bankroll_change, TableMoneyFormat());
    _resultTxt->color = RollData.bankroll_change > 0 ? palette.greenColor : palette.redColor;
  }
  if (_roll != nullptr)
    _roll->text = "r" + std::to_string(RollData.roll_number);
  if (_shooter != nullptr)
    _shooter->text = "s" + std::to_string(RollData.shooter_number);
  // Any puck number but 0 counts as on.
  const bool puckOn = RollData.puck_number != 0;
  if (_pointImg != nullptr)
    _pointImg->color = puckOn ? palette.whiteColor : palette.blackColor;
  if (_pointImgBackground != nullptr)
    _pointImgBackground->color = puckOn ? palette.greenColor : palette.whiteColor;
  SetBackground();
  // Added once per row object, however many rolls the row goes on to show. The handler reads
  // rollData when tapped, so it opens the roll shown at that moment.
  if (btn != nullptr && !listening_) {
    listening_ = true;
    btn->onClick.RemoveAllListeners();
    btn->onClick.AddListener([this] { RolledHistory(nullptr); });
  }
}

void RollsTab_UI_SetUp::SetBackground() {
  DisplayHistoryData *history = DisplayHistoryData::ins;
  const bool selected = history != nullptr && history->IsOnRoll(Key());
  if (selected)
    history->rollUI = this;
  // Unselected rows are striped by data index, so a roll's shade does not depend on the row object
  // that draws it.
  if (_Background_Row_Rolls != nullptr)
    _Background_Row_Rolls->color =
        selected ? Background_Selected_Color : (dataID % 2 != 0 ? Background_Color_1 : Background_Color_2);
}

void RollsTab_UI_SetUp::UpdateBackground(int roll, int shooter) {
  // Without hasRoll, a row not yet filled could match on its default numbers.
  if (hasRoll && gameObject()->activeInHierarchy() && rollData.roll_number == roll &&
      rollData.shooter_number == shooter)
    SetBackground();
}

void RollsTab_UI_SetUp::RolledHistory(std::function<void()> ResetBtn) {
  DisplayHistoryData *history = DisplayHistoryData::ins;
  if (!hasRoll || history == nullptr) {
    // The callback still runs when nothing can be opened, so a caller waiting on it is released.
    if (ResetBtn)
      ResetBtn();
    return;
  }
  // A tap comes with an empty ResetBtn and locks the button for 0.2 seconds; a caller that passes
  // one leaves the button as it is.
  if (btn != nullptr && !ResetBtn) {
    btn->interactable = false;
    Invoke("btnDHActive", 0.2, [this] {
      if (btn != nullptr)
        btn->interactable = true;
    });
  }
  if (history->DisplayHistory("", dataID, rollData, this, history::AtPracticeTable(), std::move(ResetBtn)))
    SetBackground();
}
