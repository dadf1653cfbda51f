/*
 * Draws one bet spot: Set either clears it through Disable or shows the chip and then the
 * call-out. SetChip and Disable are virtual, so the contracted spot adds its marker to both paths
 * without its own Set.
 */
#include "history/InGame_DisplayHistory_ShowBetUI.h"

#include <cstdlib>

#include "bets/BDSSelectChip.h"
#include "history/InGame_DisplayHistory_RollData.h"
#include "platform/core/NumberFormat.h"
#include "table/spriteEdit.h"

void InGame_DisplayHistory_ShowBetUI::Set(int Chip, float WinLoss, const std::string &state) {
  if (Chip == 0) {
    Disable();
    return;
  }
  SetChip(Chip);
  // A state of "-" is passed on as 0, which SetResult treats as no call-out, the same as a bet
  // that neither won nor lost.
  SetResult(state == "-" ? 0.0f : WinLoss);
}

int InGame_DisplayHistory_ShowBetUI::SetChip(int Chip) {
  // A stake of -25 is shown, coloured and returned as 25.
  const int shown = std::abs(Chip);
  if (_chip != nullptr) {
    _chip->gameObject()->SetActive(true);
    BDSSelectChip::Change_Chip_Color(_chip, shown);
  }
  if (_bet != nullptr)
    _bet->text = std::to_string(shown);
  return shown;
}

void InGame_DisplayHistory_ShowBetUI::SetResult(float WinLoss) {
  if (_result == nullptr)
    return;
  if (WinLoss == 0) {
    _result->SetActive(false);
    return;
  }
  // The defaults supply sprites and colours when no spriteEdit instance exists.
  const spriteEdit defaults;
  const spriteEdit *palette = spriteEdit::ins != nullptr ? spriteEdit::ins : &defaults;
  const bool won = WinLoss > 0;
  _result->SetActive(true);
  if (_resultState != nullptr)
    _resultState->sprite = won ? palette->GreenCallOut : palette->RedCallOut;
  if (_resultWin != nullptr) {
    const std::string number = platform::FormatNumber(WinLoss, "");
    _resultWin->text = won ? "+" + number : number;
    _resultWin->color = won ? palette->greenColor : palette->redColor;
  }
}

void InGame_DisplayHistory_ShowBetUI::Disable() {
  if (_result != nullptr)
    _result->SetActive(false);
  if (_chip != nullptr)
    _chip->gameObject()->SetActive(false);
}

int InGame_DisplayHistory_ShowBetContractedUI::SetChip(int Chip) {
  // The base draws the chip first and returns the absolute stake, so the marker is decided on the
  // value shown.
  const int shown = InGame_DisplayHistory_ShowBetUI::SetChip(Chip);
  if (_marker != nullptr) {
    if (shown == 0)
      _marker->SetActive(false);
    else if (!showMarkerPuck)
      _marker->SetActive(true);
    else if (DisplayHistoryData::ins != nullptr && DisplayHistoryData::ins->GetCurrentPuck())
      _marker->SetActive(true);
  }
  return shown;
}

// The base knows nothing of the marker, so it's switched off here as well.
void InGame_DisplayHistory_ShowBetContractedUI::Disable() {
  InGame_DisplayHistory_ShowBetUI::Disable();
  if (_marker != nullptr)
    _marker->SetActive(false);
}
