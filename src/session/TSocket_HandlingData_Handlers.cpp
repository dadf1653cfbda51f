// The handlers of the parsed server events: what each action does to the current table, the player
// lists, the bankroll, the chat and the session, and which round-play event it raises.

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>

#include "bets/InGame_Footer_ChipsPanel.h"
#include "bets/UIMFBet.h"
#include "history/RankTab_Core.h"
#include "lobby/Apifunctions.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/store/PlayerPrefs.h"
#include "round/GameManager.h"
#include "round/GameManager_State_Controller.h"
#include "session/AppManager.h"
#include "session/BetCalculator.h"
#include "session/Channels.h"
#include "session/CurrentTable.h"
#include "session/ProtocolLog.h"
#include "session/TSocketManager.h"
#include "session/TSocket_HandlingData.h"
#include "session/WireJson.h"
#include "social/BroadcastingPanel.h"
#include "social/InGame_Chat_Controller.h"
#include "social/Toast_Manager.h"
#include "table/InGame_Footer_Manager.h"
#include "table/InGame_PlayerStatistics.h"
#include "table/UIMFMenu.h"
#include "table/UIManager.h"

namespace {

using Velmora::Channels;
using velmora::session::CurrentTableRecord;
using velmora::session::IsAtCurrentTable;
using Velmora::Type::GenericMessageData;

// Gives the handlers the event's data or throws when there is none. Run catches the throw and logs
// it, so a handler can use the result without a check of its own. The reference points into the
// event and must not outlive it.
const GenericMessageData &Data(const Velmora::Events::EventGenericMessageArgs &e) {
  if (!e.payload.d)
    throw std::runtime_error("the event carries no data");
  return *e.payload.d;
}

// Empty when there is no socket manager or no session record. IsOwnName then matches an event
// whose name is empty too.
std::string OwnName() {
  if (TSocketManager::ins == nullptr || !TSocketManager::ins->PlayerDetailObj)
    return {};
  return TSocketManager::ins->PlayerDetailObj->screen_name;
}

bool IsOwnName(const std::string &name) { return name == OwnName(); }

// The owner's private tables keep no player lists.
bool CurrentTableIsPrivate() {
  const Tables *table = CurrentTableRecord();
  return table != nullptr && table->type == "private";
}

// Null outside a running round scene, so callers test it before each use.
GameManager_State_Controller *RunningController() {
  return GameManager::ins != nullptr ? GameManager::ins->CurrentController : nullptr;
}

void MarkOnline(const std::string &name, bool connected) {
  if (UIManager::ins != nullptr && UIManager::ins->RankTab_Core_ != nullptr)
    UIManager::ins->RankTab_Core_->ModifyUserOnline(name, connected);
}

// The two channels whose envelopes Dispatch also gives to the round result and game parsers.
bool IsRoundChannel(const std::string &channel) {
  return channel == Channels::PRIVATE || channel == Channels::TABLEACTIVE;
}

std::string DataJson(const Velmora::Events::EventGenericMessageArgs &e) {
  // Only the protocol log reads it, and that is off in play: spare every event its serialisation.
  if (!Velmora::Debug::IsOn)
    return {};
  // Writes "null" for missing data instead of throwing, so a handler can log the event before Data
  // rejects it.
  return e.payload.d ? velmora::wire::ToJsonText(*e.payload.d) : "null";
}

} // namespace

// Keeps the table's sync id current for the command payloads, which copy it from the same record.
// An event naming a table counts on whichever channel it came, if that is the current table. One
// without a table id counts on TABLEACTIVE and is ignored on PRIVATE, for example.
void TSocket_HandlingData::SyncIdChanged(const Args &e) {
  const GenericMessageData &d = Data(e);
  // A sync id without a table id is the table channel's word for the table being played.
  if (d.table_id.empty() ? e.channel != Channels::TABLEACTIVE : !IsAtCurrentTable(d.table_id))
    return;
  Tables *table = CurrentTableRecord();
  if (table == nullptr)
    return;
  Velmora::Debug::EventMessage(e.channel, "SyncIdChanged", d.sync_id);
  table->sync_id = d.sync_id;
}

void TSocket_HandlingData::AdminJoined(const Args &e) {
  const GenericMessageData &d = Data(e);
  // Comes before the table check, so a live table announces its admin to players who sit
  // elsewhere.
  if (d.is_liveTable && UIManager::ins != nullptr && UIManager::ins->Toaster != nullptr)
    UIManager::ins->Toaster->ShowToastWithID(d.screen_name, d.table_id);
  if (!IsAtCurrentTable(d.table_id))
    return;
  // Stored before the next check, so the name is also kept for a private table and when this
  // player is the admin. Those two cases skip the player lists and the AdminJoins event.
  CurrentTableRecord()->AdminName = d.screen_name;
  if (CurrentTableIsPrivate() || IsOwnName(d.screen_name))
    return;
  if (auto *controller = RunningController())
    controller->HandleUserAddPlayerOnline(d.screen_name, true, false);
  MarkOnline(d.screen_name, true);
  AdminJoins.Raise(e);
}

// Has no early return for a private table or for the player's own name, unlike AdminJoined. The
// own name only skips the online mark, and AdminLeaves is still raised.
void TSocket_HandlingData::AdminLeft(const Args &e) {
  const GenericMessageData &d = Data(e);
  if (!IsAtCurrentTable(d.table_id))
    return;
  if (auto *controller = RunningController())
    controller->HandleUserAddPlayerOnline(d.screen_name, false, false);
  if (!IsOwnName(d.screen_name))
    MarkOnline(d.screen_name, false);
  AdminLeaves.Raise(e);
}

// The player's own join is not filtered out here, while PlayerLeft does ignore the player's own
// leave.
void TSocket_HandlingData::PlayerJoined(const Args &e) {
  Velmora::Debug::EventMessage(e.channel, "Table Joined", DataJson(e));
  const GenericMessageData &d = Data(e);
  if (CurrentTableIsPrivate() || !IsAtCurrentTable(d.table_id))
    return;
  if (auto *controller = RunningController())
    controller->HandleUserAddPlayerOnline(d.screen_name, true, false);
  MarkOnline(d.screen_name, true);
}

void TSocket_HandlingData::PlayerLeft(const Args &e) {
  const GenericMessageData &d = Data(e);
  if (IsOwnName(d.screen_name) || CurrentTableIsPrivate() || !IsAtCurrentTable(d.table_id))
    return;
  if (auto *controller = RunningController()) {
    controller->HandleUserAddPlayerOnline(d.screen_name, false, false);
    BroadcastingPanel *live = BroadcastingPanel::Instance;
    // Only an admin who is broadcasting holds viewers and guest broadcasters, so a leaving player
    // is taken out of both lists just in that case.
    if (controller->ControllerStatus == UserStatus::Admin_Group && live != nullptr && live->isBroadcasting) {
      live->RemovePlayingWatching(d.screen_name);
      live->RemoveUserBroadcaster(d.screen_name);
    }
  }
  MarkOnline(d.screen_name, false);
}

// Ends the session on the server's request. Dispatch relabels internal events as PRIVATE, so a
// sign-out on the INTERNALS channel passes the channel check below as well.
void TSocket_HandlingData::SignedOut(const Args &e) {
  Velmora::Debug::EventMessage(e.channel, "SignOut", DataJson(e));
  // Only the server's word to this player signs it out; the table's general channel does not.
  if (e.channel != Channels::PRIVATE)
    return;
  Velmora::Debug::EventMessage(e.channel, "Table Sign out",
                               "Need to end socket connection this is from PRIVATE");
  if (AppManager::ins == nullptr)
    throw std::runtime_error("no start-up manager to sign out with");
  // The flag is set after the disconnect, so it still holds whatever DisconnectUser did to the
  // manager's state.
  AppManager::ins->DisconnectUser(false);
  if (TSocketManager::ins != nullptr)
    TSocketManager::ins->KickedByOtherPlayer = true;
}

void TSocket_HandlingData::TableStatsReceived(const Args &) {}

// Handles two cases: removal from the table being played, which leaves the scene, and removal from
// another table, which only drops its entry from the private table list.
void TSocket_HandlingData::Kicked(const Args &e) {
  const GenericMessageData &d = Data(e);
  // Clearing the id comes before the scene change. An empty id counts as no table in
  // TSocket_HandlingCalls, so its table payloads are none from then on.
  if (IsAtCurrentTable(d.table_id)) {
    // Removed from the table being played: no leave command, straight back to the menu.
    CurrentTableRecord()->id.clear();
    platform::PlayerPrefs::SetInt("KickedOutTheTable", 1);
    if (UIMFMenu::ins != nullptr)
      UIMFMenu::ins->GoBackToMenu();
    else
      UIManager::ins->gameObject()->scene().LoadScene(); // what going back to the menu does
    return;
  }
  if (d.table_id.empty() || UIManager::ins == nullptr)
    return;
  auto &list = UIManager::ins->PlayerPrivateTableList;
  // The position matters as well as the match: the third table in the list is passed on as index
  // 2.
  auto it = std::find_if(list.begin(), list.end(), [&](const Tables &t) { return t.id == d.table_id; });
  if (it == list.end())
    return;
  const platform::GameObject *panel = UIManager::ins->TableList_PrivateCore;
  // While the list is on screen, the deletion goes through Apifunctions with both id and index.
  // When it is hidden, erasing the entry is enough.
  if (panel != nullptr && panel->activeInHierarchy() && Apifunctions::Ins != nullptr)
    Apifunctions::Ins->DirectlyDeleteTable(d.table_id, static_cast<int>(it - list.begin()), false);
  else
    list.erase(it);
}

// Guests and players at other tables are left alone; everyone else at the table is sent through
// the menu.
void TSocket_HandlingData::TableUpdated(const Args &e) {
  const GenericMessageData &d = Data(e);
  GameManager_State_Controller *controller = RunningController();
  if (controller == nullptr || controller->ControllerStatus == UserStatus::Guest ||
      !IsAtCurrentTable(d.table_id))
    return;
  // Rejoining through the menu picks up the changed settings.
  if (TSocketManager::ins != nullptr)
    TSocketManager::ins->SocketRejoinTableID = CurrentTableRecord()->id;
  // Must follow the assignment above, because the table to rejoin has to be stored before the
  // scene is left. The socket manager survives the reload and carries it across.
  UIManager::ins->SetbacktoMenu(true);
}

// Needs a running controller as well as the right table, so messages that arrive outside round
// play are dropped.
void TSocket_HandlingData::ChatMessage(const Args &e) {
  const GenericMessageData &d = Data(e);
  // Messages of other tables would show in this table's chat.
  if (RunningController() == nullptr || !IsAtCurrentTable(d.table_id))
    return;
  if (UIManager::ins->GameChat == nullptr)
    return;
  UIManager::ins->GameChat->OnGetMessages(d.message, d.from, d.jsonData, d.messageType);
}

void TSocket_HandlingData::RoundResultReceived(const Args &e) {
  // Checked before anything is read, so a refused result is neither parsed nor logged.
  if (TSocketManager::ins != nullptr && TSocketManager::ins->RefuseRoundResult)
    return;
  // Catches here, ahead of Run, so a bad result is logged as an error and not as a warning. This
  // covers missing data and bets that fail to parse.
  try {
    if (!IsRoundChannel(e.channel))
      return;
    const GenericMessageData &d = Data(e);
    if (Velmora::Debug::IsOn) {
      std::ostringstream line;
      line << d.bankroll << " Change: " << d.bankroll_change;
      Velmora::Debug::Print("Round Bankroll", line.str());
    }
    // A result without a table id is the table's own.
    if (!d.table_id.empty() && !IsAtCurrentTable(d.table_id))
      return;
    // The event is const, so the parsed bets go into a copy, and that copy is what the listeners
    // get. Both lists must be filled before the raise.
    Args result = e;
    result.payload.d->bets_result = BetCalculator::ProcessRoundResultBets(d.bets_unparsedResult);
    result.payload.d->bets_new = BetCalculator::ProcessBets(d.bets_unparseNew);
    NewRoundResultArrived.Raise(result);
  } catch (const std::exception &error) {
    platform::Debug::LogError(Velmora::Debug::Redact(std::string("Round Result Event ") + error.what()));
  }
}

// The channel is tested first, so an event on another channel is ignored even without data, where
// Data would throw.
void TSocket_HandlingData::BetsOpened(const Args &e) {
  if (IsRoundChannel(e.channel) && IsAtCurrentTable(Data(e).table_id))
    NewPlaceYourBetsArrived.Raise(e);
}

void TSocket_HandlingData::BetsClosed(const Args &e) {
  if (IsRoundChannel(e.channel) && IsAtCurrentTable(Data(e).table_id))
    NewNoMoreBetsArrived.Raise(e);
}

void TSocket_HandlingData::BankrollChanged(const Args &e) {
  const GenericMessageData &d = Data(e);
  if (!IsAtCurrentTable(d.table_id))
    return;
  // The data check stays outside this block, so an event without data throws to Run and never
  // reaches the rack update at the end.
  try {
    InGame_PlayerStatistics *stats = UIManager::ins->GameStatistic;
    if (stats == nullptr)
      throw std::runtime_error("no header statistics");
    // Bets are taken down before the new bankroll is set. With 150 in bets and a bankroll of 100
    // they all come down, while bets of exactly 100 stay.
    if (static_cast<float>(stats->getBets()) > d.bankroll && UIMFBet::ins != nullptr)
      UIMFBet::ins->AllBetsDownClick(true);
    stats->SetBankroll(d.bankroll);
  } catch (const std::exception &error) {
    platform::Debug::LogWarning(Velmora::Debug::Redact(std::string("Bankroll not applied: ") + error.what()));
  }
  // The rack follows the bankroll even when showing it failed.
  if (GameManager::ins != nullptr && GameManager::ins->Footer != nullptr &&
      GameManager::ins->Footer->ChipsPanel != nullptr)
    GameManager::ins->Footer->ChipsPanel->CheckDefaultChips();
}
