#pragma once
// The table rules sheet: a table's rules in words, opened from the lobby's table lists and from the
// table screen's header.

#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

struct Tables;

class TableRulesValue : public platform::Component {
public:
  TableRulesValue();

  platform::ui::Text *BankRollTxt = nullptr;
  platform::ui::Text *MinBetvalue = nullptr;
  platform::ui::Text *MaxBetValue = nullptr;
  platform::ui::Text *MaxHopValue = nullptr;
  platform::ui::Text *OddsValue = nullptr;
  platform::ui::Text *MaxOddsValue = nullptr;
  platform::ui::Text *PayOnbuyValue = nullptr;
  platform::ui::Text *PayonLayValue = nullptr;
  platform::ui::Text *HopsValue = nullptr;
  platform::ui::Text *Field2PayValue = nullptr;
  platform::ui::Text *Field12payValue = nullptr;
  platform::ui::Text *TownBetPayValue = nullptr;
  platform::ui::Text *TableTypeValue = nullptr;
  platform::ui::Text *BonusBetValue = nullptr;
  platform::ui::Text *DCbarvalue = nullptr;
  platform::ui::Text *PutValue = nullptr;
  platform::ui::Text *BuyValue = nullptr;
  platform::ui::Text *RollsVAlue1 = nullptr;
  platform::ui::RectTransform *Rules_BackgroundToResize = nullptr;
  platform::ui::RectTransform *Rules_BiggerBackgroundToSize = nullptr;
  platform::ui::RectTransform *Rules_SmallerBackgroundToSize = nullptr;

  // Small is the layout at the table; the lobby shows the bigger one.
  void SeeRulesClicked(const Tables &table, bool small);
  void ShowModal();
};
