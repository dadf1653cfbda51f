#pragma once
// One row of the roll-detail history's leaderboard: the player's rank on a red die, the name, and the
// result as of the shown roll. A tap shows that player's bets at the roll.

#include <functional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "session/Leaderboard.h"
#include "ui/ICell.h"

class InGame_DisplayHistory_LeaderboardShow : public platform::Component, public ICell {
public:
  using ShowBetsAction = std::function<void(const std::string &, InGame_DisplayHistory_LeaderboardShow *)>;

  int dataID = -1;
  int rowID = -1;
  Velmora::Type::Player RankData;
  platform::ui::Button *btn = nullptr;
  ShowBetsAction ShowBets;
  platform::ui::Image *_Background_Row_Rank = nullptr;
  platform::ui::Color SelectedColor{0.13f, 0.42f, 0.27f, 1};
  platform::ui::Color Background_Color_1{1, 1, 1, 0.06f};
  platform::ui::Color Background_Color_2{1, 1, 1, 0.02f};
  platform::ui::Text *_username = nullptr;
  platform::ui::Text *_balance = nullptr;
  platform::ui::Text *_icon = nullptr;
  platform::ui::Image *_iconImage = nullptr;

  void Show(const Velmora::Type::Player &rankData, int DataID, int RowID, bool Payout_Whole, ShowBetsAction showBets);
  // Selected while its player's bets are shown.
  void UpdateBackground(const std::string &Username);

private:
  bool listening_ = false;
};
