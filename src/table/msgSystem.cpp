/*
 * Chooses a colour for the dealer's message and applies it in two separate steps. Either
 * GetMainTextColor or GetMainTextColorGuestTable stores its choice in TextColor, and
 * ChangeTextColor then copies that to the text, so a chooser has to run first. ResetMainTextColor
 * writes to the text and outline directly and leaves TextColor as it was.
 */
#include "table/msgSystem.h"

#include "bets/BettingRules.h"
#include "bets/betsCalculation.h"
#include "round/DiceManager.h"
#include "table/UIManager.h"
#include "table/spriteEdit.h"

namespace {

struct Colours {
  platform::ui::Color greenColor, redColor, whiteColor, PointColor;
};

// The board's palette, or its defaults without one.
Colours Palette() {
  if (const spriteEdit *p = spriteEdit::ins)
    return {p->greenColor, p->redColor, p->whiteColor, p->PointColor};
  return {{0.18f, 0.75f, 0.3f, 1}, spriteEdit::kRed, platform::ui::Color::white(), {1, 0.84f, 0.2f, 1}};
}

} // namespace

void msgSystem::GetMainTextColor() {
  const Colours palette = Palette();
  // An unknown or empty letter matches no branch, so TextColor keeps its earlier value.
  if (MainTextColor == "G")
    TextColor = palette.greenColor;
  else if (MainTextColor == "W")
    TextColor = palette.whiteColor;
  else if (MainTextColor == "R")
    TextColor = palette.redColor;
  else if (MainTextColor == "B")
    TextColor = palette.PointColor;
}

void msgSystem::ChangeTextColor() {
  // The black outline stays until ResetMainTextColor turns it white again.
  if (TextColor == Palette().whiteColor && outline != nullptr)
    outline->effectColor = platform::ui::Color::black();
  if (MainText != nullptr)
    MainText->color = TextColor;
}

void msgSystem::ResetMainTextColor() {
  if (MainText != nullptr)
    MainText->color = platform::ui::Color(195 / 255.0f, 121 / 255.0f, 48 / 255.0f, 1);
  if (outline != nullptr)
    outline->effectColor = platform::ui::Color::white();
}

void msgSystem::GetMainTextColorGuestTable() {
  const Colours palette = Palette();
  const int total = DiceManager::ins != nullptr ? DiceManager::ins->RolledDiceNumber() : 0;
  const bool crapless = UIManager::ins != nullptr && UIManager::ins->CurrentTableDetail &&
                        UIManager::ins->CurrentTableDetail->crapless;
  const bool puckOn = BettingRules::ins != nullptr && BettingRules::ins->puckToggle.isOn;
  const int point = betsUtilities::betsCalculation::PuckValue;
  // With the puck off, 11 is green and 2, 3 and 12 are red at an ordinary table, while a crapless
  // one gives all four the point colour.
  if (!puckOn) {
    if (total == 7 || (!crapless && total == 11))
      TextColor = palette.greenColor;
    else if (!crapless && (total == 2 || total == 3 || total == 12))
      TextColor = palette.redColor;
    else
      TextColor = palette.PointColor;
    return;
  }
  // With a point of 6, a 6 is green, a 7 red and an 8 white.
  if (point == 0 || point == total)
    TextColor = palette.greenColor;
  else if (total == 7)
    TextColor = palette.redColor;
  else
    TextColor = palette.whiteColor;
}
