/*
 * Fetches one leaderboard page and passes it to the panel. isGroupPlayerList chooses the roll to
 * ask for, sends the request and waits; the answer goes through TakeAnswer and ShowGroup to the
 * panel's Merge, which takes over the done callback. A one-player table skips the request and uses
 * the rank tab's list. Each request carries a number from the panel and the table's id, and an
 * answer that no longer matches them is dropped.
 */
#include "history/LeaderboardData.h"

#include <cmath>
#include <memory>
#include <utility>

#include "history/Leaderboard_Core.h"
#include "history/RankTab_Core.h"
#include "history/RollsTab_Core.h"
#include "lobby/InMenu_Server_Manager.h"
#include "platform/core/Log.h"
#include "platform/core/NumberFormat.h"
#include "round/GameManager.h"
#include "round/GameManager_State_Controller.h"
#include "session/ApiManager.h"
#include "session/CurrentTable.h"
#include "session/Links.h"
#include "session/WireJson.h"
#include "table/UIManager.h"
#include "ui/ModalContainerBehaviour.h"

using Velmora::Type::Player;
using Velmora::Type::PlayerListLeaderBoard;

namespace {

bool InGame() {
  return InMenu_Server_Manager::ins != nullptr &&
         InMenu_Server_Manager::ins->gameState == ServerGameState::InGame;
}

void Write(const platform::Ref<platform::ui::Text> &text, const std::string &value) {
  if (platform::ui::Text *t = text.get())
    t->text = value;
}

std::string StartingText(float startingBankroll) {
  return "Starting bankroll: " + platform::FormatNumber(startingBankroll, "N0");
}

// Cuts toward zero, so 12.9 becomes 12 and -1.5 becomes -1.
int Whole(double value) { return static_cast<int>(std::trunc(value)); }

} // namespace

void LeaderboardData::ShowLeaderboardInGame() {
  if (ModalContainerBehaviour::ins != nullptr)
    ModalContainerBehaviour::ins->modal_Leaderboard.Show();
}

LeaderboardData::RollQuery
LeaderboardData::QueryAtTable(const std::optional<Velmora::Type::TableRoll> &newest) {
  RollQuery query;
  if (!newest)
    return query;
  query.shooter = newest->shooter_number;
  query.roll = newest->roll_number;
  // The colour decides as well as the dice: a seven with another colour keeps its own numbers. For
  // shooter 3, roll 8, dice 3 and 4 with colour "R", the query is shooter 4, roll 0.
  const bool sevenOut =
      newest->dice_one + newest->dice_two == 7 && (newest->color == "RR" || newest->color == "R");
  if (sevenOut) {
    query.shooter += 1;
    query.roll = 0;
  } else if (query.roll < 0) {
    query.roll = -1;
  }
  if (query.shooter < 0)
    query.shooter = -1;
  return query;
}

LeaderboardData::RollQuery LeaderboardData::QueryInLobby(const Tables &record) {
  // A record that leaves either number open asks -1 for it: the request needs both.
  RollQuery query;
  query.roll = record.roll_number ? Whole(*record.roll_number) : -1;
  query.shooter = record.shooter_number ? Whole(*record.shooter_number) : -1;
  if (query.roll < 0)
    query.roll = -1;
  if (query.shooter < 0)
    query.shooter = -1;
  return query;
}

// Matches the server's name exactly, so a name already replaced is left alone on a second pass.
// The display name is given whether or not the bot is enabled; the setting decides just the is_bot
// mark, which is set here but not cleared.
void LeaderboardData::NameBots(std::vector<Player> &players, const Tables &record) {
  const BotData2 bots = record.bot_settings.value_or(BotData2{});
  struct Bot {
    const char *server, *shown;
    bool enabled;
  } const named[] = {{"Iron Cross Bot", "Iron Cross", bots.ic_enabled},
                     {"3 Point Molly Bot", "3 Point Molly", bots.m3_enabled},
                     {"LAY Hedge Bot", "Lay Hedge", bots.p68_enabled}};
  for (Player &player : players)
    for (const Bot &bot : named)
      if (player.screen_name == bot.server) {
        player.screen_name = bot.shown;
        if (bot.enabled)
          player.is_bot = true;
        break;
      }
}

void LeaderboardData::ShowGroup(Leaderboard_Core *panel, PlayerListLeaderBoard PlayerList,
                                const std::string &AdminName, bool PayoutWhole, float starting_bankroll,
                                int Tab, Done done) {
  if (panel == nullptr)
    return;
  // The names must change before the merge, because the panel recognises players it already lists
  // by screen name. A bot arriving under its server name on a later page would otherwise be added
  // a second time.
  if (const Tables *record = velmora::session::CurrentTableRecord();
      record != nullptr && record->type == "private")
    NameBots(PlayerList.leaderboard, *record);
  panel->Merge(PayoutWhole, starting_bankroll, AdminName, std::move(PlayerList.leaderboard), Tab,
               std::move(done));
}

// The panel must not be null. A failed response goes to done unchanged, an empty body counts as
// success and leaves the list as it is, and a readable page hands done on to the merge, which
// calls it after its own short wait.
void LeaderboardData::TakeAnswer(Leaderboard_Core *panel, ApiResponse response, const std::string &body,
                                 const std::string &AdminName, bool PayoutWhole, float starting_bankroll,
                                 int tab, const Done &done) {
  if (response != ApiResponse::Done) {
    done(response);
    return;
  }
  if (body.empty()) {
    done(ApiResponse::Done);
    return;
  }
  std::string error;
  std::optional<PlayerListLeaderBoard> page = velmora::wire::ParseRecord<PlayerListLeaderBoard>(body, &error);
  if (!page) {
    // Not a page: the server did not answer as it should, so the fetch failed.
    platform::Debug::LogWarning("Leaderboard: the page does not read: " + error);
    done(ApiResponse::ConnectionError);
    return;
  }
  Write(panel->_StartingAmt, StartingText(starting_bankroll));
  // A negative total is replaced by 1 before the panel and the rank tab store it.
  panel->TotalPlayers = page->total_players < 0 ? 1 : page->total_players;
  const GameManager_State_Controller *controller =
      GameManager::ins != nullptr ? GameManager::ins->CurrentController : nullptr;
  if (controller != nullptr) {
    const Tables *record = velmora::session::CurrentTableRecord();
    // A published table takes the connected count from the server's page; other tables count the
    // players the controller holds.
    const int active = record != nullptr && record->published
                           ? page->total_is_connected
                           : static_cast<int>(controller->ActivePlayers.size());
    Write(panel->_TotalPlayers, ActivePlayersText(active, page->total_players));
    // The rank tab gets the same two numbers, so both views agree on who is active.
    if (UIManager::ins != nullptr && UIManager::ins->RankTab_Core_ != nullptr) {
      UIManager::ins->RankTab_Core_->TotalPlayers = panel->TotalPlayers;
      UIManager::ins->RankTab_Core_->ChangeActivePlayers(active);
    }
  } else {
    Write(panel->_TotalPlayers, "Total Players " + std::to_string(page->total_players));
  }
  // The page is moved away here, so its totals have to be read before this call.
  ShowGroup(panel, std::move(*page), AdminName, PayoutWhole, starting_bankroll, tab, done);
}

// The strings and the callback are taken by value because the routine is suspended and resumed
// after the caller's own variables are gone.
platform::Routine LeaderboardData::isGroupPlayerList(Leaderboard_Core *panel, std::string tableID,
                                                     std::string AdminName, bool PayoutWhole,
                                                     float starting_bankroll, int PerPageCount, int tab,
                                                     Done done) {
  const Tables *record = velmora::session::CurrentTableRecord();
  if (record != nullptr && record->no_of_players == "one") {
    // One player: the rank tab's own list is the whole leaderboard.
    co_await platform::WaitForSeconds(0.2f);
    PlayerListLeaderBoard list;
    // The list is copied after the wait, so it holds what the rank tab shows at that moment rather
    // than when the fetch began.
    if (UIManager::ins != nullptr && UIManager::ins->RankTab_Core_ != nullptr)
      list.leaderboard = UIManager::ins->RankTab_Core_->CopyLeaderboard();
    Write(panel->_StartingAmt, StartingText(starting_bankroll));
    ShowGroup(panel, std::move(list), AdminName, PayoutWhole, starting_bankroll, tab, done);
    panel->TotalPlayers = 1;
    Write(panel->_TotalPlayers, "");
    co_return;
  }

  RollQuery query;
  if (InGame()) {
    const RollsTab_Core *rolls = UIManager::ins != nullptr ? UIManager::ins->RollsTab_Core_ : nullptr;
    query = QueryAtTable(rolls != nullptr ? rolls->Get_LastRoll() : std::nullopt);
  } else {
    query = QueryInLobby(record != nullptr ? *record : Tables{});
  }
  GameManager *game = GameManager::ins;
  ApiManager *api = game != nullptr ? game->TApi : nullptr;
  if (api == nullptr) {
    // Waiting a frame keeps done from being called while the caller is still starting the fetch
    // and storing its handles.
    co_await platform::NextFrame();
    done(ApiResponse::ConnectionError);
    co_return;
  }
  const std::string link =
      Links::Leaderboard(tableID, PerPageCount, std::to_string(tab), std::to_string(query.roll),
                         std::to_string(query.shooter), true);
  // The number is taken before the request goes out, so the answer can be compared with the
  // panel's latest one. A newer fetch takes a new number and thereby outdates this one.
  const int sequence = panel->NextRequest();
  // Shared because the callback can outlive this routine: if the panel stops the fetch, the late
  // answer still has a valid flag to set.
  auto answered = std::make_shared<bool>(false);
  // The callback holds a reference that it checks, not the bare pointer, so an answer arriving
  // after the panel is gone finds null.
  platform::Ref<Leaderboard_Core> owner(panel);
  ApiManager::OnFinishCallback onFinish =
      [owner, sequence, tableID, AdminName, PayoutWhole, starting_bankroll, tab, done,
       answered](ApiResponse response, const std::string &text, const ApiReply &) {
        *answered = true;
        Leaderboard_Core *shown = owner.get();
        // An answer for another table, or to a request the panel has moved past, is not the list shown now.
        if (shown == nullptr || !shown->IsCurrentRequest(sequence, tableID)) {
          platform::Debug::Log("Leaderboard: a page for a request no longer shown was dropped");
          return;
        }
        TakeAnswer(shown, response, text, AdminName, PayoutWhole, starting_bankroll, tab, done);
      };
  // The request runs on the game manager: stopping the panel's routines does not cancel it.
  platform::Routine request = api->RequestGetApi(link, std::move(onFinish), 0, true);
  game->StartRoutine(std::move(request));
  const bool *flag = answered.get();
  // The wait ends with the answer, which can be before done is called, since the merge delays that
  // call by 0.2 seconds.
  co_await platform::WaitUntil([flag] { return *flag; });
}
