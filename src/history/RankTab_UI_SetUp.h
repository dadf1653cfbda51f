#pragma once
// One row of the rank tab: the place as a red die (a blank die with the number past 6), the player's
// name, his result at the table in the win, loss or even colour, and his presence dot. A tap opens
// the player's bankroll chart.

#include <string>

#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "session/Leaderboard.h"
#include "ui/ICell.h"

class RankTab_UI_SetUp : public platform::Component, public ICell {
public:
  int dataID = -1;
  int rowID = -1;
  Velmora::Type::Player RankData;
  platform::ui::Button *btn = nullptr;
  platform::ui::Image *_Background_Row_Rank = nullptr;
  platform::ui::Color Background_Color_User{0.55f, 0.42f, 0.12f, 0.55f};
  platform::ui::Color Background_Color_1{1, 1, 1, 0.06f};
  platform::ui::Color Background_Color_2{1, 1, 1, 0.02f};
  platform::ui::Text *_username = nullptr;
  platform::ui::Text *_balance = nullptr;
  platform::ui::Text *_icon = nullptr;
  platform::ui::Image *_iconImage = nullptr;
  platform::ui::Image *_status = nullptr;
  std::string blankDice = "dice_red_blank";
  platform::ui::Color clr_UserStatusOnline{0.18f, 0.8f, 0.3f, 1};
  platform::ui::Color clr_UserStatusOffline{0.5f, 0.5f, 0.5f, 1};
  platform::ui::Color clr_UserStatusBot{0.3f, 0.6f, 0.95f, 1};
  platform::ui::Color clr_WatchingBroadcast{0.95f, 0.6f, 0.2f, 1};

  // The place a row shows: the server's rank, or the row's own place when the server sent none.
  static int Place(const Velmora::Type::Player &player, int dataID) {
    return player.rank > 0 ? player.rank : dataID + 1;
  }
  // The result as the row writes it: "+" before a gain, "-" without a result.
  static std::string BalanceText(const Velmora::Type::Player &player, const std::string &format);

  void Set_Rank_UI(const Velmora::Type::Player &player, int DataID, int RowID, bool isUser);

private:
  void OpenChart();
  bool listening_ = false;
};
