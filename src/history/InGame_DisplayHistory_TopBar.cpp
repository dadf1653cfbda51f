/*
 * Fills the bar above the shown roll: shooter, roll count, dice, puck and net amount. Set writes
 * everything but the warning and ends in SetAmount, which gets text and colour from SetAmoutTxt
 * and repeats the colour on the outline. Start wires the arrows to DisplayHistoryData, which does
 * the stepping.
 */
#include "history/InGame_DisplayHistory_TopBar.h"

#include "history/HistoryMoneyText.h"
#include "history/InGame_DisplayHistory_RollData.h"
#include "history/RollsTab_UI_SetUp.h"
#include "table/UIManager.h"
#include "table/spriteEdit.h"
#include "ui/Btn_Simple_Button.h"

namespace {

// Without a UIManager or a current table the answer is false, so amounts aren't limited to whole
// units.
bool PaysWholeUnits() {
  const UIManager *hub = UIManager::ins;
  return hub != nullptr && hub->CurrentTableDetail && hub->CurrentTableDetail->payout_whole;
}

std::string RedDie(int face) {
  const spriteEdit *palette = spriteEdit::ins;
  const spriteEdit defaults;
  // A palette without exactly six faces is passed over for the defaults, which keeps the index
  // below in range: face 6 reads element 5. A face outside 1 to 6, such as 0, gives the dotless
  // die.
  const auto &faces = palette != nullptr && palette->Red_Dices.size() == 6 ? palette->Red_Dices : defaults.Red_Dices;
  if (face >= 1 && face <= 6)
    return faces[static_cast<std::size_t>(face - 1)];
  return palette != nullptr ? palette->Red_DiceWithoutDot : defaults.Red_DiceWithoutDot;
}

} // namespace

// The handlers capture nothing and look up DisplayHistoryData at each click, so they do nothing
// while no instance exists.
void InGame_DisplayHistory_TopBar::Start() {
  // The arrows pass an action that does nothing: it only marks the step as arrow navigation.
  if (_LeftBtn != nullptr)
    _LeftBtn->Set_Event([](int) {
      if (DisplayHistoryData::ins != nullptr)
        DisplayHistoryData::ins->DisplayHistoryToLeft([] {});
    });
  if (_RightBtn != nullptr)
    _RightBtn->Set_Event([](int) {
      if (DisplayHistoryData::ins != nullptr)
        DisplayHistoryData::ins->DisplayHistoryToRight([] {});
    });
}

// The warning flag is ignored here; SetWarningState alone switches the warning.
void InGame_DisplayHistory_TopBar::Set(int Shooter, int Rolls, int Dice, double RoundChange, int Dice1, int Dice2,
                                       bool Puck, bool /*Warning*/, const std::string &ColorNumber) {
  // Stored even when there is no puck image to update.
  puckOn = Puck;
  if (_shooter != nullptr)
    _shooter->text = std::to_string(Shooter);
  if (_rolls != nullptr)
    _rolls->text = std::to_string(Rolls);
  if (_dice != nullptr) {
    _dice->text = std::to_string(Dice);
    // The rolls tab's colours of the codes; an unknown code or none is plain white.
    _dice->color = RollsTab_UI_SetUp::CodeColor(ColorNumber);
  }
  if (_dice1 != nullptr)
    _dice1->sprite = RedDie(Dice1);
  if (_dice2 != nullptr)
    _dice2->sprite = RedDie(Dice2);
  if (_puck != nullptr) {
    const spriteEdit defaults;
    const spriteEdit *palette = spriteEdit::ins != nullptr ? spriteEdit::ins : &defaults;
    _puck->sprite = puckOn ? palette->PuckOn : palette->PuckOff;
  }
  SetAmount(RoundChange);
}

// Works on whichever text it is given and still returns the colour when that text is null, which
// lets SetAmount colour the outline without an amount text.
platform::ui::Color InGame_DisplayHistory_TopBar::SetAmoutTxt(platform::ui::Text *txt, double RoundChange) const {
  const history_money::MoneyText money = history_money::Format(RoundChange, PaysWholeUnits());
  // The colour follows the sign reported by Format, not a second test of RoundChange, so it rests
  // on the same result as the text.
  const platform::ui::Color colour = money.sign == history_money::Sign::Positive   ? netPositiveColor
                                     : money.sign == history_money::Sign::Negative ? netNegativeColor
                                                                                   : netZeroColor;
  if (txt != nullptr) {
    txt->text = money.text;
    txt->color = colour;
  }
  return colour;
}

void InGame_DisplayHistory_TopBar::SetAmount(double RoundChange) {
  const platform::ui::Color colour = SetAmoutTxt(_roundChange, RoundChange);
  if (backgroundOutline != nullptr)
    backgroundOutline->effectColor = colour;
}

void InGame_DisplayHistory_TopBar::SetWarningState(bool Warning) {
  if (_warning != nullptr)
    _warning->SetActive(Warning);
}

// Both arrows are made clickable together, and one that isn't set is skipped.
void InGame_DisplayHistory_TopBar::EnableArrows() {
  for (Btn_Simple_Button *arrow : {_LeftBtn, _RightBtn})
    if (arrow != nullptr)
      arrow->Set_Interactible(true);
}
