#pragma once
// Stand-in for the table screen's bonus-bet panel, which the table screen completes: only the town
// icons that light up for the numbers the server has counted.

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
