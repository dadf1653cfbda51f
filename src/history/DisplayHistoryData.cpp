/*
 * Drives the roll-detail dialog from a tapped row, an arrow step or a tapped player.
 * DisplayHistory takes either the local path, for the newest practice roll, or the server path,
 * which looks up one player's record and the leaderboard; both paths end in ShowBets when the
 * record arrives. CurrentID and CurrentPlayer say what is shown and decide whether a call redraws,
 * switches player or closes the dialog. OnClose stops the routines and clears both, so the next
 * tap starts afresh.
 */
#include "history/DisplayHistoryData.h"

#include <cmath>
#include <utility>

#include "bets/BetSounds.h"
#include "history/AtPracticeTable.h"
#include "history/InGame_DisplayHistory_Bets.h"
#include "history/InGame_DisplayHistory_Leaderboard.h"
#include "history/InGame_DisplayHistory_PuckStatus.h"
#include "history/InGame_DisplayHistory_RollData.h"
#include "history/InGame_DisplayHistory_TopBar.h"
#include "history/PrivateNet.h"
#include "history/RollsTab_Core.h"
#include "history/RollsTab_UI_SetUp.h"
#include "lobby/ReBuyNW.h"
#include "platform/ui/RichText.h"
#include "round/DiceManager.h"
#include "session/CurrentTable.h"
#include "table/SoundManager.h"
#include "table/UIManager.h"
#include "ui/Modal.h"
#include "ui/ModalBehaviour_Simple.h"

using Velmora::Type::TableRoll;

namespace {

std::string UserName() { return GameManager::ins != nullptr ? GameManager::ins->Get_UserScreenName() : "Guest"; }

RollsTab_Core *RollsTab() { return UIManager::ins != nullptr ? UIManager::ins->RollsTab_Core_ : nullptr; }

// Roll 5 of shooter 3 gives "5/3". Both numbers are needed, because roll numbers repeat from
// shooter to shooter.
std::string RollKey(int roll, int shooter) { return std::to_string(roll) + "/" + std::to_string(shooter); }

} // namespace

// Both layout holders are built with the same callback, which goes through the instance, so
// closing either one's dialog runs the one OnClose().
historyTab::historyTab()
    : modal_NewTable(UIModal::Type::TVELMORA, "ErrorTitle", "Error", "Close", std::nullopt,
                     ModalCallbacks{{"Closed",
                                     [](const ModalArgs &) {
                                       if (DisplayHistoryData::ins != nullptr)
                                         DisplayHistoryData::ins->OnClose();
                                     }}},
                     {}) {}

// The two holders may share one window, so comparing the message address tells whose request it is
// showing. A window that is already closing counts as not open.
bool historyTab::IsOpen() const {
  return modalGameEvent != nullptr && modalGameEvent->modalMessage == &modal_NewTable && modalGameEvent->isOpen() &&
         !modalGameEvent->isClosing();
}

InGame_DisplayHistory_TopBar *DisplayHistoryData::TopBar() const {
  return HistoryTabData != nullptr ? HistoryTabData->TopBar : nullptr;
}

bool DisplayHistoryData::GetCurrentPuck() const {
  const InGame_DisplayHistory_TopBar *bar = TopBar();
  return bar != nullptr && bar->GetPuck();
}

bool DisplayHistoryData::DialogOpen() const { return EventDialogOpen; }

void DisplayHistoryData::OpenDialog() {
  if (HistoryTabData == nullptr || EventDialogOpen)
    return;
  // Both layouts may share the dialog: the table's own shows.
  for (historyTab *tab : {&tradLables, &CraplessLables})
    if (tab->LayoutView != nullptr)
      tab->LayoutView->SetActive(tab == HistoryTabData);
  // The flag goes up with the request, not when the window appears, so a second call made in
  // between does not ask again.
  EventDialogOpen = true;
  HistoryTabData->modal_NewTable.Show();
}

void DisplayHistoryData::HideDialog() {
  if (HistoryTabData == nullptr || !EventDialogOpen)
    return;
  // A request still waiting is withdrawn without a "Closed": close the view here then.
  const bool shown = HistoryTabData->IsOpen();
  // The shown state has to be read before this call, since hiding changes what IsOpen() answers.
  HistoryTabData->modal_NewTable.Hide();
  if (!shown)
    OnClose();
}

// A given ResetBtn marks an arrow step. Each path here either calls it or hands it on to
// DisplayData. The answer is false only for an offline roll that is not the newest.
bool DisplayHistoryData::DisplayHistory(const std::string &screen_name, int DataID, const TableRoll &rollData,
                                        RollsTab_UI_SetUp *roll, bool OfflineIt, std::function<void()> ResetBtn) {
  InGame_DisplayHistory_TopBar *bar = TopBar();
  // A tap in the rolls tab; the arrows keep their own state while they step.
  if (!ResetBtn && bar != nullptr)
    bar->EnableArrows();

  if (OfflineIt) {
    // Only the newest roll has local data. Its roll number alone also matches an older shooter's roll.
    const RollsTab_Core *rolls = RollsTab();
    const std::optional<TableRoll> newest = rolls != nullptr ? rolls->Get_LastRoll() : std::nullopt;
    const bool isNewest = newest && newest->roll_number == rollData.roll_number &&
                          newest->shooter_number == rollData.shooter_number;
    if (isNewest) {
      // With -1 here ShowRollData returns at once, so the arrows cannot step away from a local
      // roll.
      lastRollDataID = -1;
      LastRollData = rollData;
      ShowStats(rollData, false);
      DisplayDataOffline(UserName());
    }
    if (ResetBtn)
      ResetBtn();
    return isNewest;
  }

  // The name asked for comes first, then the player already shown, then the user, so stepping
  // through rolls stays with the same player.
  const std::string name = !screen_name.empty() ? screen_name : !CurrentPlayer.empty() ? CurrentPlayer : UserName();
  const std::string id = RollKey(rollData.roll_number, rollData.shooter_number);
  // Both the total and the colour must match: 3 and 4 with "R" counts, 3 and 4 with another colour
  // does not. The leaderboard uses this to pick which standing it asks for.
  const bool redSeven =
      rollData.dice_one + rollData.dice_two == 7 && (rollData.color == "R" || rollData.color == "RR");
  // Copied before the overwrite, because the previously shown row is repainted further down with
  // its own roll's numbers.
  const std::optional<TableRoll> earlier = LastRollData;
  LastRollData = rollData;

  if (id == CurrentID) {
    if (!DialogOpen())
      OpenDialog();
    if (name != CurrentPlayer) {
      // Another player at the shown roll: his bets, and the leaderboard with his row selected.
      DisplayData(rollData.roll_number, rollData.shooter_number, redSeven, name, std::move(ResetBtn));
    } else {
      // The shown roll tapped again closes the view.
      if (ResetBtn)
        ResetBtn();
      HideDialog();
    }
  } else {
    CurrentID = id;
    ShowStats(rollData, true);
    DisplayData(rollData.roll_number, rollData.shooter_number, redSeven, name, std::move(ResetBtn));
  }

  // This runs after CurrentID has changed, so IsOnRoll() no longer matches the earlier roll when
  // its row repaints. The reference may have lost its row, hence the test.
  if (earlier) {
    if (RollsTab_UI_SetUp *row = LastRoll.get())
      row->UpdateBackground(earlier->roll_number, earlier->shooter_number);
  }
  if (roll != nullptr)
    LastRoll = roll;
  lastRollDataID = DataID;
  return true;
}

// A puck number of 0 means the puck was off. The offline path passes false for ShowModal because
// DisplayDataOffline opens the dialog itself once its data is in place.
void DisplayHistoryData::ShowStats(const TableRoll &roll, bool ShowModal) {
  if (InGame_DisplayHistory_TopBar *bar = TopBar())
    bar->Set(roll.shooter_number, roll.roll_number, roll.dice_one + roll.dice_two, roll.bankroll_change,
             roll.dice_one, roll.dice_two, roll.puck_number != 0, false, roll.color);
  if (HistoryTabData != nullptr && HistoryTabData->Puck != nullptr)
    HistoryTabData->Puck->SetPuck(roll.puck_number);
  if (ShowModal && !DialogOpen())
    OpenDialog();
}

// The old bets are cleared first so that they do not stand under the new player's name while his
// record is looked up. ResetBtn goes to the record lookup alone, and the leaderboard gets none, so
// it is not run twice.
void DisplayHistoryData::DisplayData(int rollNum, int shooterNum, bool RedSeven, const std::string &username,
                                     std::function<void()> ResetBtn) {
  CurrentPlayer = username;
  if (TableBets != nullptr)
    TableBets->ClearBets();
  if (InRollData != nullptr)
    InRollData->getHistoryData(CurrentID, rollNum, shooterNum, username,
                               [this](std::optional<PlayersHistoryAPI> record) { ShowBets(record); }, true,
                               std::move(ResetBtn));
  else if (ResetBtn)
    ResetBtn();
  if (Leaderboard != nullptr)
    Leaderboard->showLeaderboard(CurrentID, rollNum, shooterNum, RedSeven, nullptr);
}

// Fills the dialog from local data, and the private net from the local ranking instead of from a
// record's bankroll.
void DisplayHistoryData::DisplayDataOffline(const std::string &username) {
  CurrentPlayer = username;
  if (InRollData != nullptr)
    InRollData->getHistoryDataOffline([this](std::optional<PlayersHistoryAPI> record) { ShowBets(record); },
                                      username);
  if (Leaderboard != nullptr) {
    Leaderboard->showOfflineLeaderboard();
    // The player's own entry: the local ranking's first entry is whoever leads, often a bot.
    float net = 0;
    for (const Velmora::Type::Player &entry : Leaderboard->leaderboard)
      if (entry.screen_name == username) {
        // An entry without a result counts as 0, as does a user who is not in the list.
        net = entry.win_loss.value_or(0.0f);
        break;
      }
    if (InGame_DisplayHistory_TopBar *bar = TopBar(); bar != nullptr && HistoryTabData != nullptr)
      bar->SetAmoutTxt(HistoryTabData->txt_PrivateNet, net);
  }
  if (!DialogOpen())
    OpenDialog();
}

// With a record, its own name and bankroll change are shown. Without one the name is emptied, the
// warning is raised and the roll's change stands in for the record's.
void DisplayHistoryData::ShowBets(const std::optional<PlayersHistoryAPI> &record) {
  if (TableBets != nullptr)
    TableBets->Show(record);
  InGame_DisplayHistory_TopBar *bar = TopBar();
  const Tables *table = velmora::session::CurrentTableRecord();
  // Only a private table shows a net; it is worked out from the bankroll in the record, the
  // table's terms and the user's rebuys.
  if (record && table != nullptr && table->type == "private" && bar != nullptr && HistoryTabData != nullptr)
    bar->SetAmoutTxt(HistoryTabData->txt_PrivateNet,
                     PrivateNetAtRoll(static_cast<float>(record->bankroll.value_or(0)), *table,
                                      ReBuyNW::RebuysThatUserDid));
  platform::ui::Text *userOn = HistoryTabData != nullptr ? HistoryTabData->txt_UserOn : nullptr;
  double amount = 0;
  if (record) {
    // Screen names are free text, so they are escaped to keep markup characters in a name from
    // being read as formatting.
    if (userOn != nullptr)
      userOn->text = platform::ui::EscapeRichText(record->screen_name);
    if (bar != nullptr)
      bar->SetWarningState(false);
    amount = record->bankroll_changes;
  } else {
    if (userOn != nullptr)
      userOn->text.clear();
    if (bar != nullptr)
      bar->SetWarningState(true);
    if (!LastRollData)
      return;
    // The cents are cut off towards zero: -12.75 shows as -12. With no roll held either, the
    // return above leaves the win amount as it was.
    amount = std::trunc(LastRollData->bankroll_change);
  }
  if (bar != nullptr)
    bar->SetWinAmount(amount);
}

// Swaps only the bets and the result; the roll's facts and the leaderboard stay. The player
// already shown is skipped, which saves a lookup.
void DisplayHistoryData::displayOnlyBets(int rollID, int shooterID, const std::string &username) {
  if (username == CurrentPlayer)
    return;
  CurrentPlayer = username;
  if (TableBets != nullptr)
    TableBets->ClearBets();
  if (InRollData == nullptr)
    return;
  const auto show = [this](std::optional<PlayersHistoryAPI> record) { ShowBets(record); };
  if (history::AtPracticeTable())
    InRollData->getHistoryDataOffline(show, username);
  else
    InRollData->getHistoryData(RollKey(rollID, shooterID), rollID, shooterID, username, show, true, nullptr);
}

// The arrows pass the neighbouring index: from row 4 the left one asks for 3 and the right one for
// 5.
void DisplayHistoryData::ShowRollData(int DataID, std::function<void()> ResetBtn) {
  if (lastRollDataID == -1)
    return;
  RollsTab_Core *rolls = RollsTab();
  if (rolls == nullptr) {
    if (ResetBtn)
      ResetBtn();
    return;
  }
  // A row is used only while it holds a roll and carries this very index; otherwise the roll
  // itself is asked for by index.
  if (RollsTab_UI_SetUp *row = rolls->GetUIRollByID(DataID); row != nullptr && row->hasRoll && row->dataID == DataID) {
    row->RolledHistory(std::move(ResetBtn));
    return;
  }
  rolls->GetRollByID(
      [this, DataID, ResetBtn](std::optional<TableRoll> roll) {
        // The answer may arrive after the dialog has closed. The roll is then not shown, and only
        // ResetBtn runs.
        if (roll && DialogOpen()) {
          BetSounds::Play(&SoundManager::ButtonClickClip);
          DisplayHistory(CurrentPlayer, DataID, *roll, nullptr, history::AtPracticeTable(), ResetBtn);
        } else if (ResetBtn) {
          ResetBtn();
        }
      },
      DataID);
}

void DisplayHistoryData::OnClose() {
  StopAllRoutines();
  CurrentPlayer.clear();
  // Only the server path sets the key, so after a local roll there is no leaderboard or record
  // lookup to close here.
  if (!CurrentID.empty()) {
    if (Leaderboard != nullptr)
      Leaderboard->Close();
    if (InRollData != nullptr)
      InRollData->Close();
  }
  // Cleared before the row repaints below, so that IsOnRoll() no longer matches the roll being
  // left.
  CurrentID.clear();
  EventDialogOpen = false;
  if (LastRollData) {
    if (RollsTab_UI_SetUp *row = LastRoll.get())
      row->UpdateBackground(LastRollData->roll_number, LastRollData->shooter_number);
  }
}
