/*
 * Carries a roll from the picked dice to the cleaned-up layout. The picker collects two faces in
 * value1 and value2, and OnSelectBtnCall turns them into the roll. GetDiceResult books the totals
 * held by betsCalculation, so it has to run before GetBetsAgain sets them to 0. SetWinEffect
 * starts the chip effects; DisableWinEffect then needs the same dice and each spot's BetResult to
 * decide what stays, and zeroes the results for the next roll.
 */
#include "round/DiceManager.h"

#include <string>

#include "bets/ObjectDetails.h"
#include "bets/UIMFBet.h"
#include "bets/betsCalculation.h"
#include "history/RollsTab_Core.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UIObject.h"
#include "round/ResultEffect.h"
#include "session/TableRoll.h"
#include "table/InGame_PlayerStatistics.h"
#include "table/UIMFMenu.h"
#include "table/UIManager.h"
#include "table/spriteEdit.h"

namespace {

using betsUtilities::betsCalculation;

// A die picture of the palette; the built-in names without one.
std::string DiePicture(bool red, int face) {
  const spriteEdit *palette = spriteEdit::ins;
  const auto &names =
      palette != nullptr ? (red ? palette->Red_Dices : palette->White_Dices) : std::vector<std::string>{};
  // A face outside the palette's list falls through to a built name, so red 4 without a palette is
  // "dice_red_4".
  if (face >= 1 && static_cast<std::size_t>(face) <= names.size())
    return names[static_cast<std::size_t>(face - 1)];
  return (red ? "dice_red_" : "dice_white_") + std::to_string(face);
}

// The toggle's target graphic comes first, then an Image on its own object. A null toggle gives
// null, so ShowFace can be called for a face the row lacks.
platform::ui::Image *FaceImage(platform::ui::Toggle *toggle) {
  if (toggle == nullptr)
    return nullptr;
  if (auto *graphic = dynamic_cast<platform::ui::Image *>(toggle->targetGraphic.get()))
    return graphic;
  return toggle->GetComponent<platform::ui::Image>();
}

void ShowFace(platform::ui::Toggle *toggle, bool red, int face) {
  if (platform::ui::Image *image = FaceImage(toggle))
    image->sprite = DiePicture(red, face);
}

// A toggle's face is its object's name read as a number; 0 for any other name.
int FaceOf(const platform::ui::Toggle *toggle) {
  const std::string &name = toggle->gameObject()->name();
  if (name.size() != 1 || name[0] < '1' || name[0] > '6')
    return 0;
  return name[0] - '0';
}

// Switches a row's faces off without a change report, also where the group keeps one on.
void RowOff(platform::ui::ToggleGroup *row, std::array<platform::ui::Toggle *, 6> &faces) {
  const bool keepOne = row != nullptr && !row->allowSwitchOff;
  if (row != nullptr)
    row->allowSwitchOff = true;
  for (auto *toggle : faces)
    if (toggle != nullptr)
      toggle->SetIsOnWithoutNotify(false);
  if (row != nullptr)
    row->allowSwitchOff = !keepOne;
}

// IsName takes the whole name and Has any part of it: "COME" by IsName leaves out "COME 6", while
// "DC" by Has also takes "DC 6 ODDS".
bool IsName(const ObjectDetails *spot, const std::string &name) { return spot->BetName == name; }
bool Has(const ObjectDetails *spot, const char *word) {
  return spot->BetName.find(word) != std::string::npos;
}

} // namespace

void DiceManager::Start() {
  ListenToPicker();
  CurrentBet.clear();
  // Written for the settings that once read it back; nothing in the game does now.
  platform::PlayerPrefs::SetInt("TimerOn", 0);
}

void DiceManager::GetDiceResult() {
  // Winnings of 30 against losses of 10 book +20; the same net goes to the bankroll and the rolls
  // tab.
  const float net = betsCalculation::WinningAmount - betsCalculation::LosingAmount;
  UIManager *hub = UIManager::ins;
  if (hub != nullptr && hub->GameStatistic != nullptr)
    hub->GameStatistic->ModifyBankroll(net);
  Velmora::Type::TableRoll row;
  if (UIMFMenu::ins != nullptr)
    UIMFMenu::ins->GetRankTabinfo(net, row);
  else
    row.bankroll_change = net;
  if (hub != nullptr && hub->RollsTab_Core_ != nullptr) {
    hub->RollsTab_Core_->AdditionalPages += 1;
    hub->RollsTab_Core_->Add_Roll(row);
  }
}

void DiceManager::GetBetsAgain() {
  MyBets = Velmora::Type::MyBets{};
  CurrentBet.clear();
  if (UIMFBet::ins != nullptr)
    UIMFBet::ins->CloseHopBetsClick(false);
  if (UIManager *hub = UIManager::ins; hub != nullptr && hub->OpenHopBetsHalf != nullptr) {
    platform::GameObject *opener = hub->OpenHopBetsHalf;
    if (auto *rect = platform::ui::RectOf(opener))
      platform::tween::Kill(rect);
    if (auto *image = opener->GetComponent<platform::ui::Image>()) {
      // The colour tween is stopped before the resting colour is set; one still running would
      // write over it.
      platform::tween::Kill(image);
      image->color = tmp;
    }
  }
  betsCalculation::WinningAmount = 0;
  betsCalculation::LosingAmount = 0;
}

// Without a ResultEffect there is nothing to wait for, hence 0.
float DiceManager::SetWinEffect() {
  return ResultEffect::ins != nullptr ? ResultEffect::ins->SetWinLoseAnimChip() : 0;
}

void DiceManager::DisableWinEffect() {
  const int t = RolledDiceNumber();
  // Completing has to come before killing: a killed tween has no end left to be brought to.
  platform::tween::CompleteAll();
  platform::tween::KillAll();
  if (ResultEffect::ins != nullptr)
    ResultEffect::ins->EndEffects();
  // For a total of 6 the names are "COME 6", "COME 6 ODDS" and "DC 6 ODDS".
  const std::string comePoint = "COME " + std::to_string(t);
  const std::string comePointOdds = comePoint + " ODDS";
  const std::string dcPointOdds = "DC " + std::to_string(t) + " ODDS";
  const bool comeMatched = ResultEffect::ins != nullptr && ResultEffect::ins->isComeMatched;
  const auto clear = [](ObjectDetails *spot) {
    spot->IsthisWon = false;
    spot->ClearBetLater();
  };
  for (ObjectDetails *spot : objs) {
    if (spot == nullptr)
      continue;
    if (spot->ParentObj != nullptr)
      if (auto *stack = platform::ui::RectOf(spot->ParentObj))
        platform::tween::Kill(stack, true);
    // The first matching branch decides, so the order of the tests counts. `skip` keeps the chips
    // where they are: such a spot only has its result zeroed, and neither the loss handling nor
    // ResetPosition below reaches it.
    bool skip = false;
    if (IsName(spot, "COME") && t == 11) {
      skip = true;
    } else if (IsName(spot, "DC") && (t == 2 || t == 3)) {
      skip = true;
    } else if (IsName(spot, "COME") && t == 7 && spot->BetResult > 0) {
      clear(spot);
    } else if (Has(spot, "DC") && t == 7) {
      clear(spot);
    } else if (IsName(spot, comePoint) && spot->BetResult > 0) {
      // A won come point is cleared unless the effects set isComeMatched; then its chips stay on
      // the spot.
      spot->IsthisWon = false;
      if (comeMatched)
        skip = true;
      else
        spot->ClearBetLater();
    } else if (IsName(spot, comePointOdds)) {
      // The odds stay only when they won and isComeMatched is set; in any other case, a zero
      // result included, they are cleared.
      if (comeMatched && spot->BetResult > 0) {
        spot->IsthisWon = false;
        skip = true;
      } else {
        clear(spot);
      }
    } else if ((IsName(spot, "DP ODDS") || IsName(spot, "PASS ODDS")) && spot->BetResult > 0) {
      clear(spot);
    } else if (IsName(spot, dcPointOdds)) {
      clear(spot);
    } else if (Has(spot, "LAY") && t == 7) {
      clear(spot);
    }
    if (skip) {
      spot->BetResult = 0;
      continue;
    }
    // Runs for a loss whichever branch matched above, so a lost spot needs no branch of its own. A
    // won spot that no branch names keeps its stake.
    if (spot->BetResult < 0) {
      spot->IsthisWon = false;
      spot->ClearBetLater();
      if (spot->ParentObj != nullptr) {
        // The lost stack is hidden and put back at its origin, because the effects may have moved
        // it away.
        spot->ParentObj->SetActive(false);
        if (auto *stack = platform::ui::RectOf(spot->ParentObj))
          stack->set_anchoredPosition({0, 0});
      }
    }
    spot->BetResult = 0;
    spot->ResetPosition();
  }
}

// The manual roll picker.

void DiceManager::UsePicker(const ManualRollPicker &picker) {
  Dice1Parent = picker.row1;
  Dice2Parent = picker.row2;
  diceToggle1 = picker.faces1;
  diceToggle2 = picker.faces2;
  ManualRollPanelBtn = picker.confirm;
  ListenToPicker();
}

void DiceManager::ListenToPicker() {
  for (auto [faces, row] : {std::pair{&diceToggle1, 1}, std::pair{&diceToggle2, 2}}) {
    for (platform::ui::Toggle *toggle : *faces) {
      if (toggle == nullptr)
        continue;
      // Start and UsePicker both come here, possibly with the same toggles; clearing first leaves
      // one listener on each, so a change is handled once.
      toggle->onValueChanged.RemoveAllListeners();
      // The row is copied into the listener, which outlives this loop.
      toggle->onValueChanged.AddListener([this, row = row](bool) {
        if (row == 1)
          OnDice1ToggleChange();
        else
          OnDice2ToggleChange();
      });
    }
  }
}

void DiceManager::RowChanged(std::array<platform::ui::Toggle *, 6> &faces, int &value) {
  platform::ui::Toggle *on = nullptr;
  for (auto *toggle : faces)
    if (toggle != nullptr && toggle->isOn() && on == nullptr)
      on = toggle;
  // With no face on, the earlier value and pictures stay as they are.
  if (on == nullptr)
    return;
  for (std::size_t j = 0; j < faces.size(); ++j)
    ShowFace(faces[j], false, static_cast<int>(j) + 1);
  // The value comes from the object's name, not from the toggle's place in the row; a name that is
  // not one digit from 1 to 6 leaves the value alone.
  if (const int face = FaceOf(on); face != 0)
    value = face;
  if (value != 0)
    ShowFace(on, true, value);
  RefreshConfirm();
}

void DiceManager::OnDice1ToggleChange() { RowChanged(diceToggle1, value1); }
void DiceManager::OnDice2ToggleChange() { RowChanged(diceToggle2, value2); }

void DiceManager::OnDice1ToggleChangeforKeyboard(int val1) {
  if (val1 < 1 || val1 > 6)
    return;
  // Stored before the toggle is touched, so the pick counts even if the row has no toggle for it.
  value1 = val1;
  platform::ui::Toggle *toggle = diceToggle1[static_cast<std::size_t>(val1 - 1)];
  if (toggle != nullptr)
    toggle->set_isOn(true);
  ShowFace(toggle, true, val1);
  // A new first die starts the pick again: the second is picked anew.
  if (value2 != 0) {
    // RowOff sends no change report, so RowChanged does not run: the red picture and the value
    // have to be reset by hand here.
    ShowFace(diceToggle2[static_cast<std::size_t>(value2 - 1)], false, value2);
    RowOff(Dice2Parent, diceToggle2);
    value2 = 0;
  }
  RefreshConfirm();
}

void DiceManager::OnDice2ToggleChangeforKeyboard(int val2) {
  if (val2 < 1 || val2 > 6)
    return;
  // The first die is kept, unlike in the first row's handler, so a pick by keys goes first die,
  // then second.
  value2 = val2;
  platform::ui::Toggle *toggle = diceToggle2[static_cast<std::size_t>(val2 - 1)];
  if (toggle != nullptr)
    toggle->set_isOn(true);
  ShowFace(toggle, true, val2);
  RefreshConfirm();
}

// Faces 3 and 4 become number and number1, and RolledDiceNumber then gives 7. The values are
// copied unchecked; RefreshConfirm keeps the button unusable until both are picked.
void DiceManager::OnSelectBtnCall() {
  number = value1;
  number1 = value2;
}

void DiceManager::ResetPicker() {
  for (auto [row, faces] : {std::pair{Dice1Parent, &diceToggle1}, std::pair{Dice2Parent, &diceToggle2}}) {
    // Switching off is silent, so the pictures, the values and the confirm button are all reset
    // explicitly below.
    RowOff(row, *faces);
    for (std::size_t j = 0; j < faces->size(); ++j)
      ShowFace((*faces)[j], false, static_cast<int>(j) + 1);
  }
  value1 = 0;
  value2 = 0;
  RefreshConfirm();
}

void DiceManager::RefreshConfirm() {
  if (ManualRollPanelBtn != nullptr)
    ManualRollPanelBtn->interactable = value1 != 0 && value2 != 0;
}
