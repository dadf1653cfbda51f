/*
 * Draws a player's record into a row and opens his chart on a tap. Set_Rank_UI can run many times
 * on one row: each call replaces the stored record, and OpenChart reads whichever was stored last.
 */
#include "history/RankTab_UI_SetUp.h"

#include "history/InGame_DisplayHistory_RollData.h"
#include "platform/core/NumberFormat.h"
#include "platform/ui/RichText.h"
#include "table/UIMFPlayer.h"
#include "table/spriteEdit.h"
#include "ui/TableMoneyFormat.h"

namespace {

struct ResultColours {
  platform::ui::Color win = DisplayHistoryData::kGreenColorWin;
  platform::ui::Color loss = DisplayHistoryData::kRedColorLose;
  platform::ui::Color even{1, 1, 1, 1};

  // Made anew at each draw, so colours changed on the history display reach the next row drawn;
  // the constants serve when there is none.
  ResultColours() {
    if (const DisplayHistoryData *history = DisplayHistoryData::ins) {
      win = history->GreenColorWin;
      loss = history->RedColorLose;
      even = history->WhiteColorWin;
    }
  }
};

// The face must be 1 to 6, as it indexes the list at face - 1. Without a full set of six sprites,
// face 4 becomes "dice_red_4".
std::string RedDie(int face) {
  if (const spriteEdit *scene = spriteEdit::ins; scene != nullptr && scene->Red_Dices.size() == 6)
    return scene->Red_Dices[static_cast<std::size_t>(face - 1)];
  return "dice_red_" + std::to_string(face);
}

} // namespace

std::string RankTab_UI_SetUp::BalanceText(const Velmora::Type::Player &player, const std::string &format) {
  if (!player.win_loss)
    return "-";
  const float result = *player.win_loss;
  return (result > 0 ? "+" : "") + platform::FormatNumber(result, format);
}

void RankTab_UI_SetUp::Set_Rank_UI(const Velmora::Type::Player &player, int DataID, int RowID, bool isUser) {
  RankData = player;
  dataID = DataID;
  rowID = RowID;
  if (_username != nullptr)
    _username->text = platform::ui::EscapeRichText(player.screen_name);

  const bool hasResult = player.win_loss.has_value();
  // Rank 0 at DataID 2 shows die 3; rank 9 shows the blank die with a 9. Without a result the die
  // is blank and has no number.
  const int place = Place(player, DataID);
  const bool dieFace = hasResult && place >= 1 && place <= 6;
  if (_iconImage != nullptr)
    _iconImage->sprite = dieFace ? RedDie(place) : blankDice;
  if (_icon != nullptr)
    _icon->text = hasResult && !dieFace ? std::to_string(place) : "";

  if (_Background_Row_Rank != nullptr)
    _Background_Row_Rank->color = isUser ? Background_Color_User : (DataID % 2 != 0 ? Background_Color_1 : Background_Color_2);

  if (_balance != nullptr) {
    const ResultColours colours;
    _balance->text = BalanceText(player, TableMoneyFormat());
    const float result = player.win_loss.value_or(0);
    _balance->color = result > 0 ? colours.win : (result < 0 ? colours.loss : colours.even);
  }
  if (_status != nullptr)
    _status->color = player.is_bot ? clr_UserStatusBot : (player.is_connected ? clr_UserStatusOnline : clr_UserStatusOffline);

  // The listener is added once per row and reads RankData when tapped, so later draws need no new
  // one.
  if (btn != nullptr && !listening_) {
    listening_ = true;
    btn->onClick.RemoveAllListeners();
    btn->onClick.AddListener([this] { OpenChart(); });
  }
}

void RankTab_UI_SetUp::OpenChart() {
  if (DisplayHistoryData::ins != nullptr && DisplayHistoryData::ins->EventDialogOpen)
    return;
  UIMFPlayer::GetPlayerChart(RankData.screen_name, RankData.win_loss.value_or(0), true);
}
