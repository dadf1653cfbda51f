#pragma once
// The header's town-bonus indicator: town bets on (with a lit circle for each town number the server
// has counted), no town bets, or nothing at all at a practice table.

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

class InGame_TableBonusBet_TownIcon {
public:
  platform::ui::Image *_circle = nullptr;
  int icon_ID = 0;
  std::string circleOn = "town_circle_on";
  std::string circleOff = "town_circle_off";

  void ChangeState(bool on) {
    if (_circle != nullptr)
      _circle->sprite = on ? circleOn : circleOff;
  }
};

class InGame_TableBonusBet : public platform::Component {
public:
  std::vector<InGame_TableBonusBet_TownIcon> townIcons;
  platform::GameObject *_bonusTownOn = nullptr;
  platform::GameObject *_bonusOff = nullptr;
  platform::GameObject *_bonusOffline = nullptr;

  void Start() override {
    for (platform::GameObject *variant : {_bonusTownOn, _bonusOff, _bonusOffline})
      Show(variant, false);
  }

  // A practice table shows no indicator; otherwise it says whether the table takes town bets.
  virtual void SetIt(bool practice, bool townBetsAllowed) {
    Show(_bonusOffline, false);
    Show(_bonusTownOn, !practice && townBetsAllowed);
    Show(_bonusOff, !practice && !townBetsAllowed);
    if (practice)
      return;
    if (townBetsAllowed)
      for (auto &icon : townIcons)
        icon.ChangeState(false);
  }

  // Lights the icons whose number is listed and dims the others; a missing list dims every icon.
  virtual void SetTownIcons(const std::optional<std::vector<int>> &numbers) {
    for (auto &icon : townIcons) {
      bool lit = false;
      if (numbers)
        for (int n : *numbers)
          lit = lit || n == icon.icon_ID;
      icon.ChangeState(lit);
    }
  }

private:
  static void Show(platform::GameObject *object, bool shown) {
    if (object != nullptr)
      object->SetActive(shown);
  }
};
