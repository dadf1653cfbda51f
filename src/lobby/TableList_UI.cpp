/*
 * Copies one table record into a row, writes it out as texts, colours and sprites, and turns
 * button presses into calls to the join, settings, delete, video and leaderboard code. The base
 * Set_Table_UI has to run first, because the kinds fill their widgets from the stored copy and the
 * press handlers read it later. Handlers are bound at Start and look at the row's members only
 * when pressed, so a cell reused for another table needs no new binding. Missing widgets and
 * managers are skipped, which lets one set of helpers serve kinds with different parts.
 */
#include "lobby/TableList_UI.h"

#include <cmath>

#include "bets/BetSounds.h"
#include "lobby/Apifunctions.h"
#include "lobby/InMenu_Server_Manager.h"
#include "lobby/InMenu_TableJoin_Manager.h"
#include "lobby/TableSettings.h"
#include "history/LeaderboardData.h"
#include "platform/core/NumberFormat.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "round/GameManager.h"
#include "table/SoundManager.h"
#include "bets/TableRulesValue.h"
#include "table/UIManager.h"
#include "table/spriteEdit.h"
#include "ui/Shiny_ButtonWithEvent.h"

namespace {

// Rich text is switched off before the value goes in, so markup characters in a table or admin
// name show as plain characters.
void Write(platform::ui::Text *text, const std::string &value) {
  if (text != nullptr) {
    text->richText = false;
    text->text = value;
  }
}

void Show(platform::Component *part, bool shown) {
  if (part != nullptr)
    part->gameObject()->SetActive(shown);
}

void Paint(platform::ui::Image *image, const std::string &sprite) {
  if (image != nullptr)
    image->sprite = sprite;
}

// Entries are JSON values, and one that is not a string is passed over because get<std::string>
// would throw on it. An empty name matches nobody, so a table without an admin name counts as not
// connected.
bool Connected(const Tables &t, const std::string &name) {
  if (name.empty())
    return false;
  for (const auto &p : t.connected_players)
    if (p.is_string() && p.get<std::string>() == name)
      return true;
  return false;
}

InMenu_TableJoin_Manager *JoinManager() {
  return InMenu_Server_Manager::ins != nullptr ? InMenu_Server_Manager::ins->TableJoin : nullptr;
}

platform::ui::Color Green() {
  return spriteEdit::ins != nullptr ? spriteEdit::ins->greenColor : platform::ui::Color{0.18f, 0.75f, 0.3f, 1};
}
platform::ui::Color Red() { return spriteEdit::ins != nullptr ? spriteEdit::ins->redColor : spriteEdit::kRed; }

} // namespace

// ---- common -------------------------------------------------------------------------------------

bool TableList_UI_Row::TableHasRolls(const Tables &t) {
  // The two emptiness tests come first and guard the dereferences. Only 0 and 0 gives false; 0 and
  // 3, or a missing number, gives true and so counts as rolled.
  return !t.shooter_number || !t.roll_number || *t.shooter_number != 0 || *t.roll_number != 0;
}

std::string TableList_UI_Row::TypeText(const Tables &t) {
  // Crapless is tested first and wins whatever payout_whole says.
  if (t.crapless)
    return "Crapless Craps";
  return t.payout_whole ? "Traditional Craps" : "Bubble Craps";
}

std::string TableList_UI_Row::OddsText(const Tables &t) {
  // Three equal odds collapse into one figure. Integer odds of 5, 5 and 5 read "5x", while 3, 4
  // and 5 read "3-4-5x".
  if (t.x_odds_410 == t.x_odds_59 && t.x_odds_59 == t.xOdds68)
    return std::to_string(t.x_odds_410) + "x";
  return std::to_string(t.x_odds_410) + "-" + std::to_string(t.x_odds_59) + "-" + std::to_string(t.xOdds68) + "x";
}

std::string TableList_UI_Row::PayoutText(const Tables &t) {
  // town_bets_payout_low picks the pair, then payout_matrix_TO picks the text whose three figures
  // are each one lower.
  if (t.town_bets_payout_low)
    return t.payout_matrix_TO ? "30-150-30" : "31-151-31";
  return t.payout_matrix_TO ? "34-174-34" : "35-175-35";
}

float TableList_UI_Row::StartingBankroll(const Tables &t) {
  // Rebuys count as money put in, so buying again does not look like a win: 1000 plus 2 rebuys of
  // 500 gives 2000. A missing rebuy count is taken as 0.
  return t.starting_bankroll + static_cast<float>(t.rebuys_complete.value_or(0)) * static_cast<float>(t.rebuys_amount);
}

void TableList_UI_Row::Start() { BindButtons(); }

void TableList_UI_Row::Bind(Shiny_ButtonWithEvent *button, platform::Component *owner, std::function<void()> fn) {
  if (button == nullptr)
    return;
  // The reset comes before the new handler is added, so binding again replaces the old handler
  // instead of running the action twice per press.
  button->ResetEvents();
  button->btnClicked.Add(owner, [fn = std::move(fn)](bool rightClick) {
    if (!rightClick)
      fn();
  });
}

void TableList_UI_Row::BindButtons() {
  Bind(btn_Play, this, [this] { btn_PressPlay(); });
  Bind(btn_Setting, this, [this] { btn_PressSettings(); });
}

void TableList_UI_Row::Set_Table_UI(const Tables &entry, int data, int row) {
  // The row keeps its own copy, so later presses do not depend on the caller's entry staying alive
  // or unchanged.
  table = entry;
  dataID = data;
  rowID = row;
  _rowStringID = entry.id;
}

void TableList_UI_Row::FillCommon(bool withType) {
  Write(txt_TableName, table.name);
  if (withType)
    Write(txt_TableType, TypeText(table));
  const float start = StartingBankroll(table);
  Write(txt_TableStartBankroll, platform::FormatNumber(start, "N0"));
  // A negative bankroll leaves the cell blank, while 0 is a real standing and is shown.
  if (table.current_bankroll >= 0) {
    Write(txt_TableUserBankroll, platform::FormatNumber(table.current_bankroll, "N0"));
    if (txt_TableUserBankroll != nullptr) {
      // The fraction is dropped before comparing, so a start of 1000.5 against a bankroll of 1000
      // shows white and not red.
      const float whole = std::trunc(start);
      txt_TableUserBankroll->color = table.current_bankroll > whole   ? Green()
                                     : table.current_bankroll < whole ? Red()
                                                                      : platform::ui::Color::white();
    }
  } else {
    Write(txt_TableUserBankroll, "");
  }
  Write(txt_TableMin, platform::FormatNumber(table.bet_min, "N0"));
  Write(txt_TableMax, platform::FormatNumber(table.bet_max, "N0"));
  Write(txt_TableMaxOdds, table.max_odds == 0 ? "" : UIManager::NumberFormat(static_cast<float>(table.max_odds)));
  Write(txt_TablexOddx, OddsText(table));
  Write(txt_TableBonusGame, table.town_bets_allowed ? "TOWN BETS" : " ");
  // The payout figures apply only to town bets, so this cell stays blank along with the one above
  // when they are not allowed.
  Write(txt_PayoutMetric, table.town_bets_allowed ? PayoutText(table) : " ");
}

void TableList_UI_Row::ColourBackgrounds() {
  // Index 0 takes Background_Color_2 and index 1 Background_Color_1. Using dataID and not rowID
  // ties the stripe to the table's place in the list.
  const platform::ui::Color colour = dataID % 2 != 0 ? Background_Color_1 : Background_Color_2;
  for (platform::ui::Image *image : Backgrounds)
    if (image != nullptr)
      image->color = colour;
}

void TableList_UI_Row::ClickSound() const { BetSounds::Play(&SoundManager::ButtonClickClip); }

void TableList_UI_Row::ShowRules() const {
  if (UIManager::ins != nullptr && UIManager::ins->TableRules != nullptr)
    UIManager::ins->TableRules->SeeRulesClicked(table, false);
}

void TableList_UI_Row::OpenSettings() const {
  if (TableSettings::ins != nullptr)
    TableSettings::ins->OpenSettings(table);
}

// ---- Group and Live -----------------------------------------------------------------------------

void TableList_UI_Shared::BindButtons() {
  // Without the base call Play and Settings would stay unbound in these kinds.
  TableList_UI_Row::BindButtons();
  Bind(btn_Delete, this, [this] { btn_PressDelete(); });
  Bind(btn_Live, this, [this] { btn_PressLive(); });
  Bind(btn_Leaderboard, this, [this] { btn_PressLeaderboard(); });
}

void TableList_UI_Shared::btn_PressLive() {
  ClickSound();
  // This passes the list index, not the table id, so dataID must still match the list when the
  // button is pressed.
  if (UIManager::ins != nullptr)
    UIManager::ins->GoToVideo(dataID);
}

void TableList_UI_Shared::btn_PressLeaderboard() {
  // The current table is set before the board is shown, and also when there is no board to show.
  if (UIManager::ins != nullptr)
    UIManager::ins->CurrentTableDetail = table;
  LeaderboardData *board = LeaderboardData::ins;
  if (board == nullptr)
    return;
  if (board->thisBackground != nullptr && board->backgroundFull != nullptr) {
    // Anchors are copied before the anchored position, which is measured from them; the other
    // order could leave the panel displaced.
    board->thisBackground->set_anchorMin(board->backgroundFull->anchorMin());
    board->thisBackground->set_anchorMax(board->backgroundFull->anchorMax());
    board->thisBackground->set_anchoredPosition(board->backgroundFull->anchoredPosition());
    board->thisBackground->set_position(board->backgroundFull->position());
  }
  board->ShowLeaderboardInGame();
}

void TableList_UI_Group::Set_Table_UI(const Tables &entry, int data, int row) {
  TableList_UI_Row::Set_Table_UI(entry, data, row);
  Write(total_Players, std::to_string(table.total_players));
  HasRolls = TableHasRolls(table);
  isLive = table.published;
  FillCommon(true);
  Write(txt_AdminName, table.AdminName);
  if (txt_TableCode != nullptr) {
    // A published table shows a red label in place of its join code, so the code itself is not on
    // display.
    Write(txt_TableCode, table.published ? "Live Table" : table.join_code);
    txt_TableCode->color = table.published ? Red() : platform::ui::Color::white();
  }
  IsAdmin = table.isTableAdmin;
  Show(btn_Setting, IsAdmin);
  // This test must stay the same as the one in btn_PressSettings, or the icon would promise
  // something other than what the press opens.
  Paint(img_Setting, !HasRolls || isLive ? spr_Setting_Unlocked : spr_Setting_Locked);
  Paint(img_Delete, IsAdmin ? spr_DeleteBtn : spr_LeaveBtn);
  Show(btn_Live, isLive);
  ColourBackgrounds();
}

void TableList_UI_Group::btn_PressPlay() {
  ClickSound();
  if (auto *join = JoinManager())
    join->JoinOnlineTable(table.id, false, false, "");
}

void TableList_UI_Group::btn_PressSettings() {
  // Settings can be edited before the first roll, and on a live table even after it; otherwise the
  // press shows the rules.
  if (!HasRolls || isLive)
    OpenSettings();
  else
    ShowRules();
}

void TableList_UI_Group::btn_PressDelete() {
  if (Apifunctions::Ins != nullptr)
    Apifunctions::Ins->DeleteTable(_rowStringID, dataID, IsAdmin);
}

void TableList_UI_Live::Set_Table_UI(const Tables &entry, int data, int row) {
  TableList_UI_Row::Set_Table_UI(entry, data, row);
  Write(total_Players, std::to_string(table.total_players));
  _rowJoinCode = table.join_code;
  if (table.published_date == 0) {
    // The date is reset as well as the text, because btn_PressPlay passes publishedDate on and a
    // reused row would otherwise send the previous table's date.
    publishedDate = lobby_time::LocalTime{};
    Write(txt_DataDMY, "NO DATE");
    Write(txt_Hour, "");
  } else {
    publishedDate = lobby_time::FromUnix(table.published_date);
    Write(txt_DataDMY, lobby_time::DateText(publishedDate));
    Write(txt_Hour, lobby_time::HourText(publishedDate) + " local");
  }
  FillCommon(false);
  Write(txt_AdminName, table.AdminName);
  IsAdmin = table.isTableAdmin;
  Show(btn_Setting, IsAdmin);
  Show(btn_Delete, IsAdmin);
  Paint(img_Delete, IsAdmin ? spr_DeleteBtn : spr_LeaveBtn);
  ColourBackgrounds();
  SetOutline();
}

void TableList_UI_Live::SetOutline() {
  // The live mark tells other players that the admin is present, so the admin's own row does not
  // show it.
  const bool on = !IsAdmin && !table.connected_players.empty() && Connected(table, table.AdminName);
  if (liveIcon != nullptr)
    liveIcon->SetActive(on);
  if (liveOutline != nullptr)
    liveOutline->SetActive(on);
}

void TableList_UI_Live::btn_PressPlay() {
  ClickSound();
  // A live table is joined by its join code, not its id, and the call also says whether the admin
  // is connected at the time the row was filled.
  if (Apifunctions::Ins != nullptr)
    Apifunctions::Ins->JoinLiveTable(_rowJoinCode, publishedDate, txt_AdminName != nullptr ? txt_AdminName->text : "",
                                     Connected(table, table.AdminName));
}

void TableList_UI_Live::btn_PressSettings() { OpenSettings(); }

void TableList_UI_Live::btn_PressDelete() {
  if (Apifunctions::Ins != nullptr)
    Apifunctions::Ins->DirectlyDeleteTable(_rowStringID, dataID, IsAdmin);
}

// ---- Guest and Private --------------------------------------------------------------------------

void TableList_UI_Vig::Set_Table_UI(const Tables &entry, int data, int row) {
  TableList_UI_Row::Set_Table_UI(entry, data, row);
  FillCommon(true);
  Write(txt_TableBuyVig, table.vig_buy_before ? "BUY: Before" : "BUY: On win");
  Write(txt_TableLayVig, table.vig_lay_before ? "LAY: Before" : "LAY: On win");
  ColourBackgrounds();
}

void TableList_UI_Guest::btn_PressPlay() {
  ClickSound();
  // An offline join hands over the whole record, where the online joins in the other rows pass
  // only the id.
  if (auto *join = JoinManager())
    join->JoinOfflineTable(table.id, table);
}

void TableList_UI_Guest::btn_PressSettings() { ShowRules(); }

void TableList_UI_Private::BindButtons() {
  TableList_UI_Row::BindButtons();
  Bind(btn_Delete, this, [this] { btn_PressDelete(); });
}

void TableList_UI_Private::Set_Table_UI(const Tables &entry, int data, int row) {
  TableList_UI_Vig::Set_Table_UI(entry, data, row);
  HasRolls = TableHasRolls(table);
  // HasRolls decides both this icon and what btn_PressSettings opens; unlike the Group row, there
  // is no exception for live tables.
  Paint(img_Setting, HasRolls ? spr_Setting_Locked : spr_Setting_Unlocked);
  Show(btn_Delete, true);
}

void TableList_UI_Private::btn_PressPlay() {
  ClickSound();
  if (auto *join = JoinManager())
    join->JoinOnlineTable(table.id, false, false, "");
}

void TableList_UI_Private::btn_PressSettings() {
  if (HasRolls)
    ShowRules();
  else
    OpenSettings();
}

void TableList_UI_Private::btn_PressDelete() {
  ClickSound();
  if (Apifunctions::Ins != nullptr)
    Apifunctions::Ins->DirectlyDeleteTable(_rowStringID, dataID, true);
}
