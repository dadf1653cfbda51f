#pragma once
// Stand-in for the table screen's bonus-bet panel, which the table screen completes: the town icons
// that light up for the numbers the server has counted, and the indicator the table set-up chooses.

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

class InGame_TableBonusBet : public platform::Component {
public:
  struct TownIcon {
    int number = 0;
    platform::GameObject *light = nullptr;
  };
  std::vector<TownIcon> TownIcons;
  // The indicator's variants: town bets on, off, and none at all at a practice table.
  platform::GameObject *_bonusTownOn = nullptr;
  platform::GameObject *_bonusOff = nullptr;

  // A practice table shows no indicator; otherwise it says whether the table takes town bets.
  virtual void SetIt(bool practice, bool townBetsAllowed) {
    if (_bonusTownOn != nullptr)
      _bonusTownOn->SetActive(!practice && townBetsAllowed);
    if (_bonusOff != nullptr)
      _bonusOff->SetActive(!practice && !townBetsAllowed);
    if (!practice && townBetsAllowed)
      SetTownIcons(std::nullopt);
  }

  // A missing list dims every icon.
  virtual void SetTownIcons(const std::optional<std::vector<int>> &numbers) {
    for (const auto &icon : TownIcons) {
      if (icon.light == nullptr)
        continue;
      const bool lit =
          numbers.has_value() && std::find(numbers->begin(), numbers->end(), icon.number) != numbers->end();
      icon.light->SetActive(lit);
    }
  }
};
