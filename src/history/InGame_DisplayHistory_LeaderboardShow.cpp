/*
 * Fills one leaderboard row from a player's record and keeps a copy, so later calls need only a
 * name. Show stores the record first, then writes the texts, die and background; UpdateBackground
 * can afterwards run alone to move the highlight, using the stored record and dataID. The selected
 * row also registers itself as the leaderboard's lastUser.
 */
#include "history/InGame_DisplayHistory_LeaderboardShow.h"

#include "bets/BetSounds.h"
#include "history/InGame_DisplayHistory_RollData.h"
#include "platform/core/NumberFormat.h"
#include "platform/ui/RichText.h"
#include "table/SoundManager.h"
#include "table/spriteEdit.h"

void InGame_DisplayHistory_LeaderboardShow::Show(const Velmora::Type::Player &rankData, int DataID, int RowID,
                                                 bool Payout_Whole, ShowBetsAction showBets) {
  RankData = rankData;
  dataID = DataID;
  rowID = RowID;
  ShowBets = std::move(showBets);
  const DisplayHistoryData *palette = DisplayHistoryData::ins;
  const platform::ui::Color green = palette != nullptr ? palette->GreenColorWin : DisplayHistoryData::kGreenColorWin;
  const platform::ui::Color red = palette != nullptr ? palette->RedColorLose : DisplayHistoryData::kRedColorLose;
  const platform::ui::Color white = palette != nullptr ? palette->WhiteColorWin : platform::ui::Color::white();
  if (_balance != nullptr) {
    if (rankData.win_loss) {
      const float value = *rankData.win_loss;
      const std::string number = platform::FormatNumber(value, Payout_Whole ? "N0" : "N2");
      // Only the plus is added by hand: a negative value is written as formatted, and zero stays
      // unsigned in white.
      _balance->text = value > 0 ? "+" + number : number;
      _balance->color = value > 0 ? green : value < 0 ? red : white;
    } else {
      _balance->text = "-";
      _balance->color = white;
    }
  }
  // Other players choose their names: they never reach the markup.
  if (_username != nullptr)
    _username->text = platform::ui::EscapeRichText(rankData.screen_name);

  const spriteEdit spriteDefaults;
  const spriteEdit *sprites = spriteEdit::ins != nullptr ? spriteEdit::ins : &spriteDefaults;
  int rank = 0;
  // A player without a result keeps rank 0 and gets a blank die with no number. A missing rank
  // falls back to the row's position: RowID 2 gives rank 3, sprite index 2. Rank 9 has no face, so
  // the dotless die carries the text "9".
  if (rankData.win_loss)
    rank = rankData.rank >= 1 ? rankData.rank : RowID + 1;
  const bool pips = rank >= 1 && rank <= 6 && sprites->Red_Dices.size() == 6;
  if (_iconImage != nullptr)
    _iconImage->sprite = pips ? sprites->Red_Dices[static_cast<std::size_t>(rank - 1)] : sprites->Red_DiceWithoutDot;
  if (_icon != nullptr)
    _icon->text = rank > 6 ? std::to_string(rank) : "";

  UpdateBackground(palette != nullptr ? palette->CurrentPlayer : std::string());
  // Show may run again on the same row, so listening_ keeps the button to one listener. That
  // listener reads RankData and ShowBets at the tap and so acts on the latest player.
  if (btn != nullptr && !listening_) {
    listening_ = true;
    btn->onClick.AddListener([this] {
      if (ShowBets)
        ShowBets(RankData.screen_name, this);
      BetSounds::Play(&SoundManager::ButtonClickClip);
    });
  }
}

void InGame_DisplayHistory_LeaderboardShow::UpdateBackground(const std::string &Username) {
  // An empty name selects no row, even one whose screen name is empty too.
  const bool selected = !Username.empty() && Username == RankData.screen_name;
  if (selected && DisplayHistoryData::ins != nullptr && DisplayHistoryData::ins->Leaderboard != nullptr)
    DisplayHistoryData::ins->Leaderboard->lastUser = this;
  if (_Background_Row_Rank != nullptr)
    _Background_Row_Rank->color =
        selected ? SelectedColor : (dataID % 2 != 0 ? Background_Color_1 : Background_Color_2);
}
