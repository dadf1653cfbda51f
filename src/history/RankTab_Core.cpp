/*
 * Keeps the ranking rows in rankTab and shows them through a recycling list that asks for cells,
 * row counts and further pages by callback. Started, Refresh and scrolling launch
 * GetPlayersFromTable, whose answer MergePage folds into rankTab before the list is redrawn; local
 * score and presence changes edit rankTab directly. currentID is the roll the data belongs to and
 * currentShowID the roll last drawn, so comparing them tells whether to load or merely redraw.
 * Started has to come first, as it sets up the list's callbacks.
 */
#include "history/RankTab_Core.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "history/HistoryGet.h"
#include "history/Leaderboard_Core.h"
#include "history/RankTab_UI_SetUp.h"
#include "history/RankingOrder.h"
#include "history/RollsTab_Core.h"
#include "platform/core/Log.h"
#include "round/GameManager.h"
#include "round/GameManager_State_Controller.h"
#include "session/ApiManager.h"
#include "session/CurrentTable.h"
#include "session/Links.h"
#include "table/InGame_PlayerStatistics.h"
#include "table/InGame_UserNet.h"
#include "table/UIManager.h"

namespace {

using Velmora::Type::Player;

GameManager_State_Controller *Controller() {
  return GameManager::ins != nullptr ? GameManager::ins->CurrentController : nullptr;
}

int ActiveCount() {
  const GameManager_State_Controller *controller = Controller();
  return controller != nullptr ? static_cast<int>(controller->ActivePlayers.size()) : 0;
}

void TellController(const std::string &name, bool joined) {
  if (GameManager_State_Controller *controller = Controller())
    controller->HandleUserAddPlayerOnline(name, joined, false);
}

bool Contains(const std::vector<std::string> &names, const std::string &name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

float StatisticsBankroll() {
  const UIManager *hub = UIManager::ins;
  return hub != nullptr && hub->GameStatistic != nullptr ? hub->GameStatistic->getBankroll() : 0.0f;
}

bool PublishedTable() {
  const Tables *table = velmora::session::CurrentTableRecord();
  return table != nullptr && table->published;
}

RollsTab_Core *Rolls() { return UIManager::ins != nullptr ? UIManager::ins->RollsTab_Core_ : nullptr; }

// The newest roll's numbers as the leaderboard asks them: after a seven-out the next shooter's roll 0.
std::pair<int, int> NewestRollAndShooter() {
  const RollsTab_Core *rolls = Rolls();
  const std::optional<Velmora::Type::TableRoll> last = rolls != nullptr ? rolls->Get_LastRoll() : std::nullopt;
  if (!last)
    return {0, 0};
  // Only a seven coloured RR or R moves on: a 3 and a 4 by shooter 2 at roll 9 are asked as roll 0
  // of shooter 3. A seven of another colour keeps its own numbers.
  if (last->dice_one + last->dice_two == 7 && (last->color == "RR" || last->color == "R"))
    return {0, last->shooter_number + 1};
  return {last->roll_number, last->shooter_number};
}

} // namespace

void RankTab_Core::Initialise() {
  // Started calls this at every start, so the flag keeps the callbacks from being set again.
  if (isInitialized)
    return;
  isInitialized = true;
  lazyLoad.MainController = this;
  lazyLoad.Set_It([this](ICell *cell, int id, int rowID) { SpawnUser(cell, id, rowID); },
                  [this] { return GetTotalRows(); },
                  [this](std::function<void()> done) { LoadMoreData(std::move(done)); });
  currentID.clear();
}

std::string RankTab_Core::UserName() const {
  return GameManager::ins != nullptr ? GameManager::ins->Get_UserScreenName() : std::string();
}

std::string RankTab_Core::RollCountID() const {
  const RollsTab_Core *rolls = Rolls();
  return rolls != nullptr ? rolls->Get_LastRollAllID() : "0";
}

ApiManager *RankTab_Core::Api() const {
  if (TApi != nullptr)
    return TApi;
  return GameManager::ins != nullptr ? GameManager::ins->TApi : nullptr;
}

bool RankTab_Core::IsShown() const {
  const platform::GameObject *tab = TabObject.get();
  return tab != nullptr && tab->activeInHierarchy();
}

bool RankTab_Core::IsGroupTable() {
  const GameManager_State_Controller *controller = Controller();
  return controller != nullptr && (controller->ControllerStatus == UserStatus::Admin_Group ||
                                   controller->ControllerStatus == UserStatus::User_Group);
}

// Returns -1 for an unknown name. An index holds only until rankTab is next sorted or replaced, so
// callers look the name up afresh.
int RankTab_Core::FindIndex(const std::string &name) const {
  for (std::size_t i = 0; i < rankTab.size(); ++i)
    if (rankTab[i].screen_name == name)
      return static_cast<int>(i);
  return -1;
}

void RankTab_Core::SetUserNet(float net) {
  if (UIManager::ins != nullptr && UIManager::ins->GameUserNet != nullptr)
    UIManager::ins->GameUserNet->SetNet(net);
}

void RankTab_Core::UpdateConferenceView() {
  if (ConferenceUpdateAll)
    ConferenceUpdateAll();
}

void RankTab_Core::ActiveFromController() { ChangeActivePlayers(ActiveCount()); }

void RankTab_Core::Started(const std::vector<std::string> &ConnectedPlayers, float Usernet) {
  Initialise();
  // Drops a start still pending from an earlier call, so that two quick starts load page one once.
  CancelInvoke("WaitUntilRefreshed");
  currentID = RollCountID();
  // Kept in a member because the delayed call runs after the caller's reference may have ended.
  SavedConnectedPlayers = ConnectedPlayers;
  // Zero leaves the net on display untouched.
  if (Usernet != 0)
    SetUserNet(Usernet);
  Invoke("WaitUntilRefreshed", 0.1, [this] { WaitUntilRefreshed(); });
}

void RankTab_Core::WaitUntilRefreshed() {
  currentPage = 1;
  StartPageOne(currentID, SavedConnectedPlayers, true);
  HasMorePlayers = true;
}

void RankTab_Core::StartPageOne(const std::string &lastIDOnError, std::vector<std::string> connected,
                                bool trueReset) {
  // Only the old watch is stopped here. An earlier fetch may still run, but its answer is dropped
  // by the sequence number in GetPlayersFromTable.
  StopRoutine(watch_);
  platform::RoutineHandle fetch = StartRoutine(GetPlayersFromTable(
      1, PageSize, lastIDOnError, std::move(connected), [this] { lazyLoad.Complete_DataFetch(); }, true));
  watch_ = lazyLoad.Instantiate_Getting_Data(fetch, RowTemplate, true, true, true, trueReset, true, false);
  // A fetch that ended before the watch began (no table, a guest, a private table) has completed: the
  // watch must not wait for its time-out.
  if (!fetch.IsRunning())
    lazyLoad.Complete_DataFetch();
}

void RankTab_Core::Refresh(const std::string &newCurrentID, bool BruteForce) {
  const GameManager_State_Controller *controller = Controller();
  if (controller != nullptr && controller->ControllerStatus == UserStatus::Admin_Private)
    return;
  // The rows already belong to this roll, so they are redrawn without a request unless the caller
  // forces one.
  if (newCurrentID == currentID && !BruteForce) {
    lazyLoad.Refresh_List(true, true);
    return;
  }
  HasMorePlayers = true;
  currentPage = 1;
  const std::string previous = currentID;
  // The new id is current while the page loads, so a failed answer can put the old one back.
  if (!BruteForce) {
    currentShowID = newCurrentID;
    currentID = newCurrentID;
  }
  // With an empty connected list MergePage falls back on the controller's ActivePlayers, since an
  // empty list is not longer than any other.
  StartPageOne(previous, {}, false);
}

void RankTab_Core::LoadMoreData(std::function<void()> done) {
  if (!HasMorePlayers || static_cast<int>(rankTab.size()) >= TotalPlayers)
    return;
  // Cleared before the request so that further scrolling cannot ask for another page meanwhile;
  // MergePage sets it again from the answer.
  HasMorePlayers = false;
  currentPage += 1;
  const GameManager_State_Controller *controller = Controller();
  StartRoutine(GetPlayersFromTable(currentPage, PageSize, currentID,
                                   controller != nullptr ? controller->Players : std::vector<std::string>{},
                                   std::move(done), false));
}

// The id, the names and the callback are taken by value because the coroutine outlives the call
// that started it, and references to the caller's data could dangle after the first wait.
platform::Routine RankTab_Core::GetPlayersFromTable(int tab, int perTab, std::string LastIDOnError,
                                                    std::vector<std::string> ConnectedPlayers,
                                                    std::function<void()> done, bool FullyReset) {
  // Each request takes the next number; after a wait, a mismatch with requestSeq_ shows that a
  // later request has begun.
  const std::uint64_t seq = ++requestSeq_;
  // Undoes what the caller did before the request: it ends the list's loading state, steps the
  // page back and restores the earlier id. A failed page 3 leaves currentPage at 2.
  const auto fail = [this, &LastIDOnError, &done] {
    if (done)
      done();
    currentPage -= 1;
    currentID = LastIDOnError;
  };
  const Tables *table = velmora::session::CurrentTableRecord();
  const bool guest = GameManager::ins != nullptr && GameManager::ins->userStatus == UserStatus::Guest;
  // A private table has no server ranking: it ends at once, as for a guest.
  if (table == nullptr || table->id.empty() || guest || table->type == "private") {
    fail();
    co_return;
  }
  // A copy, because the current table can change during the download and the answer is checked
  // against the table it was asked for.
  const std::string tableId = table->id;
  const auto [roll, shooter] = NewestRollAndShooter();
  ApiResponse result = ApiResponse::ConnectionError;
  std::string body;
  // Made before it is awaited: GCC 12 destroys the temporaries of a co_await expression twice.
  platform::Routine get = history::GetWithBearer(
      Api(), Links::Leaderboard(tableId, perTab, std::to_string(tab), std::to_string(roll), std::to_string(shooter), true),
      result, body);
  co_await std::move(get);
  // An answer for another table or overtaken by a newer request changes nothing; the newer request
  // owns the list's loading state.
  if (seq != requestSeq_ || velmora::session::CurrentTableId() != tableId)
    co_return;
  if (result != ApiResponse::Done || body.empty()) {
    fail();
    co_return;
  }
  std::string error;
  const std::optional<Velmora::Type::PlayerListLeaderBoard> page =
      velmora::wire::ParseRecord<Velmora::Type::PlayerListLeaderBoard>(body, &error);
  if (!page) {
    platform::Debug::LogWarning("Rank tab: unreadable leaderboard page: " + error);
    fail();
    co_return;
  }
  // Assigned outright so the total can also fall; ChangeActivePlayers only raises it. It must
  // therefore be set before that call.
  TotalPlayers = page->total_players;
  MergePage(page->leaderboard, ConnectedPlayers, FullyReset);
  // A published table takes the server's count of connected players, other tables the
  // controller's.
  ChangeActivePlayers(PublishedTable() ? page->total_is_connected : ActiveCount());

  co_await platform::WaitForSeconds(0.1);
  if (IsGroupTable())
    UpdateConferenceView();
  co_await platform::WaitForSeconds(0.1);
  // Checked again because the pauses above give a newer request time to start.
  if (seq != requestSeq_)
    co_return;
  if (done)
    done();
  co_await platform::WaitForSeconds(0.1);
  lazyLoad.Refresh_List(false, false);
  ActiveFromController();
}

// Reconciles a page with the players known to be present. A full reset rebuilds rankTab from the
// page, while a later page updates rows by name and appends new ones. Afterwards the user's own
// row is settled and the list sorted.
void RankTab_Core::MergePage(std::vector<Player> page, const std::vector<std::string> &connected,
                             bool FullyReset) {
  GameManager_State_Controller *controller = Controller();
  // A copy, so the reports made to the controller below cannot change the list being compared.
  std::vector<std::string> present = controller != nullptr ? controller->ActivePlayers : std::vector<std::string>{};
  // The longer list wins: three connected names replace two active ones, for the controller too.
  // At equal length the controller's list stays.
  if (connected.size() > present.size()) {
    present = connected;
    if (controller != nullptr)
      controller->ActivePlayers = connected;
  }
  const std::string user = UserName();
  const bool empty = page.empty();
  int counted = 0;
  if (FullyReset) {
    rankTab.clear();
    std::unordered_set<std::string> seen;
    std::vector<Player> kept;
    for (Player &entry : page) {
      // Of several rows with one name, the first is kept.
      if (!seen.insert(entry.screen_name).second)
        continue;
      const bool known = entry.screen_name == user || Contains(present, entry.screen_name);
      // Where the page and the presence list disagree, the page decides and the controller is
      // told: a known player shown as disconnected has left, an unknown one shown as connected has
      // joined. The row is kept in both cases.
      if (known && !entry.is_connected)
        TellController(entry.screen_name, false);
      else if (!known && entry.is_connected)
        TellController(entry.screen_name, true);
      kept.push_back(std::move(entry));
    }
    // Rows are gathered aside and assigned at the end, so anything put into rankTab during the
    // loop is replaced.
    rankTab = std::move(kept);
  } else {
    // The number of rolls held decides whose word counts below: under two, the presence list; from
    // two on, the page.
    const std::size_t held = Rolls() != nullptr ? Rolls()->Rolls_Tab.size() : 0;
    for (Player &entry : page) {
      if (entry.screen_name.empty())
        continue;
      const bool known = entry.screen_name == user || Contains(present, entry.screen_name);
      if (known) {
        // With one roll held, a present player whom the page calls disconnected is still marked
        // connected. With two, he is reported as gone and the page's row is passed over, so a row
        // he already has stays as it was.
        if (entry.is_connected || held < 2) {
          entry.is_connected = true;
        } else {
          TellController(entry.screen_name, false);
          continue;
        }
      } else if (held >= 2 && entry.is_connected) {
        TellController(entry.screen_name, true);
      }
      // A name already held is overwritten in place, so a player who appears on two pages gets no
      // second row.
      const int at = FindIndex(entry.screen_name);
      if (at < 0)
        rankTab.push_back(entry);
      else
        ReplaceEntry(static_cast<std::size_t>(at), entry, false);
      ++counted;
    }
  }
  // The user counts as connected whatever the page says. If he is not listed and the table is
  // unpublished, he gets a row with a result of 0 and the bankroll from the statistics; on a
  // published table he stays unlisted.
  const int mine = FindIndex(user);
  if (mine >= 0) {
    Player &me = rankTab[static_cast<std::size_t>(mine)];
    me.is_connected = true;
    SetUserNet(me.win_loss.value_or(0));
    TellController(user, true);
  } else if (!PublishedTable()) {
    Player me;
    me.screen_name = user;
    me.is_connected = true;
    me.bankroll = StatisticsBankroll();
    me.win_loss = 0;
    rankTab.push_back(me);
    SetUserNet(0);
    TellController(user, true);
    ++counted;
  }
  // After a full reset any page with rows allows another. A later page must have counted at least
  // 50 rows, and skipped ones do not count: 50 goes on, 49 ends the paging.
  HasMorePlayers = !empty && (FullyReset || counted > 49);
  // Sorting comes last because the indices used above refer to the unsorted order.
  history::SortAndRemoveDuplicates(rankTab);
}

void RankTab_Core::ReplaceEntry(std::size_t index, const Player &player, bool redraw) {
  if (index >= rankTab.size())
    return;
  rankTab[index] = player;
  if (redraw && IsShown())
    RebindRow(index);
  // The new record may carry another connected flag, so the activity line is worked out again.
  ActiveFromController();
}

void RankTab_Core::RebindRow(std::size_t index) {
  // A row without a cell needs no redraw here, as SpawnUser reads rankTab when a cell is next
  // bound to it.
  if (ICell *cell = lazyLoad.Get_CellByDataID(static_cast<int>(index))) {
    // The cell's own rowID is handed back so that it keeps its place in the list. The 0 has no
    // effect, since SpawnUser ignores cells of another type.
    const auto *row = dynamic_cast<RankTab_UI_SetUp *>(cell);
    SpawnUser(cell, static_cast<int>(index), row != nullptr ? row->rowID : 0);
  }
}

void RankTab_Core::RefreshGuest(bool ToTop) {
  // Sorted before the redraw, since cells are filled by index.
  history::SortRanking(rankTab);
  lazyLoad.Refresh_List(ToTop, false);
}

std::vector<Player> RankTab_Core::CopyLeaderboard() const {
  std::vector<Player> copy;
  copy.reserve(rankTab.size());
  for (const Player &p : rankTab)
    copy.push_back(p.Clone());
  return copy;
}

// Adds to a result, whereas ModifyUserWinLoss sets it: a player at 40 with an Amt of -15 ends at
// 25. A missing result counts as 0, and an unknown player is entered with Amt as his whole result.
void RankTab_Core::AddUserWinLoss(float Amt, const std::string &username, bool refresh) {
  const int at = FindIndex(username);
  float result = Amt;
  if (at < 0) {
    Player entry;
    entry.screen_name = username;
    entry.win_loss = Amt;
    entry.bankroll = StatisticsBankroll();
    rankTab.push_back(entry);
  } else {
    Player &entry = rankTab[static_cast<std::size_t>(at)];
    entry.win_loss = entry.win_loss.value_or(0) + Amt;
    // Copied out before the sort, after which entry may refer to another player's row.
    result = *entry.win_loss;
    if (refresh) {
      history::SortRanking(rankTab);
      lazyLoad.Refresh_List(true, false);
      UpdateConferenceView();
    }
  }
  if (username == UserName())
    SetUserNet(result);
}

void RankTab_Core::ChangeActivePlayers(int PlayersActive) {
  const int flagged = static_cast<int>(
      std::count_if(rankTab.begin(), rankTab.end(), [](const Player &p) { return p.is_connected; }));
  // The larger count wins, so neither a controller that lags behind nor rows not yet flagged can
  // lower the number shown.
  const int active = std::max(PlayersActive, flagged);
  // The total is kept at no less than the rows held and, further down, no less than the active
  // players, so the line cannot read "5 out of 3".
  TotalPlayers = std::max(TotalPlayers, static_cast<int>(rankTab.size()));
  std::string line;
  if (active <= 1) {
    line = "You are active";
  } else {
    TotalPlayers = std::max(TotalPlayers, active);
    // Two of two reads "Both", three of three "All 3", and three of eight "3 out of 8". A count of
    // 0 or 1 was handled above as the user alone.
    if (active == 2 && TotalPlayers == 2)
      line = "Both Players Active";
    else if (active == TotalPlayers)
      line = "All " + std::to_string(active) + "\n Players Active";
    else
      line = std::to_string(active) + " out of " + std::to_string(TotalPlayers) + "\n Players Active";
  }
  if (LPT_PlayersOnline != nullptr)
    LPT_PlayersOnline->text = line;
}

void RankTab_Core::ModifyUserOnline(const std::string &user, bool is_connected) {
  const int at = FindIndex(user);
  if (at < 0) {
    // An unknown player gets a row with just his name and flag; his result stays unset until a
    // score or a page supplies it.
    Player entry;
    entry.screen_name = user;
    entry.is_connected = is_connected;
    rankTab.push_back(entry);
    lazyLoad.Refresh_List(false, true);
    UpdateConferenceView();
  } else {
    rankTab[static_cast<std::size_t>(at)].is_connected = is_connected;
  }
  // The leaderboard keeps its own marks, so it is told as well.
  if (UIManager::ins != nullptr && UIManager::ins->Leaderboard_Core != nullptr)
    UIManager::ins->Leaderboard_Core->ModifyUserOnline(user, is_connected);
  // A row added above was already covered by the list refresh; an existing one needs only its own
  // cell redrawn.
  if (at >= 0 && IsShown())
    RebindRow(static_cast<std::size_t>(at));
  // Without a controller the active count would come out as 0, so the line is left alone.
  if (Controller() != nullptr)
    ActiveFromController();
}

void RankTab_Core::CheckPlayers(const std::vector<std::string> &PlayersOnline) {
  const std::string user = UserName();
  // Flags are only set here, not cleared: a player missing from PlayersOnline keeps the mark he
  // had.
  for (Player &p : rankTab)
    if (p.screen_name == user || Contains(PlayersOnline, p.screen_name))
      p.is_connected = true;
}

void RankTab_Core::SetLowerPanel(bool Private) {
  if (platform::GameObject *strip = LowerPlayersTab.get())
    strip->SetActive(!Private);
  // Cleared for both kinds of table; the line stays blank until ChangeActivePlayers next writes
  // it.
  if (LPT_PlayersOnline != nullptr)
    LPT_PlayersOnline->text.clear();
}

// One branch at most runs. A layout reset left over from a resolution change comes first, then
// loading a newer roll, then redrawing rows that were loaded but not yet shown.
void RankTab_Core::RefreshListOnEnabled() {
  const std::string now = RollCountID();
  if (ResetListOnResolutionUpdate) {
    lazyLoad.Reset_List(RowTemplate, true);
    currentShowID = currentID;
    ResetListOnResolutionUpdate = false;
  } else if (currentID != now) {
    Refresh(now, false);
  } else if (currentShowID != currentID) {
    lazyLoad.Refresh_TopList(0, true);
    currentShowID = currentID;
  }
}

void RankTab_Core::RefreshTopWithButton() {
  // With every player already held there is nothing further to fetch.
  if (rankTab.empty() || static_cast<int>(rankTab.size()) >= TotalPlayers)
    return;
  // This ends running fetches as well as the watch, so the handle is emptied too and StartPageOne
  // has no ended watch to stop.
  StopAllRoutines();
  watch_ = {};
  // Forced, so the id passed is not stored and currentID keeps its value whether the load succeeds
  // or fails.
  Refresh("", true);
}

void RankTab_Core::RefreshListOnResolutionUpdate() {
  RecyclableScrollRect *view = lazyLoad._recyclableScrollRect.get();
  if (view == nullptr)
    return;
  // Set first and cleared only if the view is active now; a hidden list is reset when
  // RefreshListOnEnabled next runs.
  ResetListOnResolutionUpdate = true;
  if (view->gameObject()->activeInHierarchy()) {
    lazyLoad.Reset_List(RowTemplate, true);
    ResetListOnResolutionUpdate = false;
  }
}

// Returns true only when a row was added. A known name has its record replaced by player, and the
// two flags passed are then ignored. A new row takes just the name and flags, so a win_loss in
// player is not carried over.
bool RankTab_Core::AddUser(const Player &player, bool is_connected, bool is_bot) {
  const int at = FindIndex(player.screen_name);
  if (at >= 0) {
    rankTab[static_cast<std::size_t>(at)] = player;
    return false;
  }
  Player entry;
  entry.screen_name = player.screen_name;
  entry.is_connected = is_connected;
  entry.is_bot = is_bot;
  rankTab.push_back(entry);
  lazyLoad.Refresh_List(false, true);
  UpdateConferenceView();
  return true;
}

// Sets the result outright and ignores unknown names. The header's net is not touched, so a caller
// scoring the user sets it separately, as RankManager::ChangeScore does.
void RankTab_Core::ModifyUserWinLoss(float Winloss, const std::string &username, bool refresh) {
  const int at = FindIndex(username);
  if (at < 0)
    return;
  rankTab[static_cast<std::size_t>(at)].win_loss = Winloss;
  if (refresh) {
    history::SortRanking(rankTab);
    lazyLoad.Refresh_List(true, false);
    UpdateConferenceView();
  }
}

void RankTab_Core::ModifyUser(const Player &user, bool refresh) {
  const int at = FindIndex(user.screen_name);
  // The row is replaced without sorting, so it keeps its position until the next sort even if the
  // result changed.
  if (at >= 0)
    ReplaceEntry(static_cast<std::size_t>(at), user, refresh);
}

std::optional<Player> RankTab_Core::GetPlayer(const std::string &screen_name) const {
  const int at = FindIndex(screen_name);
  if (at < 0)
    return std::nullopt;
  // Returns a copy; changing it does not alter the list.
  return rankTab[static_cast<std::size_t>(at)];
}

bool RankTab_Core::IsPlayerOnline(const std::string &name) const {
  const int at = FindIndex(name);
  return at >= 0 && rankTab[static_cast<std::size_t>(at)].is_connected;
}

bool RankTab_Core::IsAdminOnline() const {
  const Tables *table = velmora::session::CurrentTableRecord();
  return table != nullptr && IsPlayerOnline(table->AdminName);
}

bool RankTab_Core::IsInTheLeaderboard() const { return FindIndex(UserName()) >= 0; }

void RankTab_Core::SpawnUser(ICell *cell, int dataID, int rowID) {
  auto *row = dynamic_cast<RankTab_UI_SetUp *>(cell);
  // An id outside the rows now held is ignored, so a cell bound after the list has shrunk cannot
  // read past rankTab.
  if (row == nullptr || dataID < 0 || dataID >= GetTotalRows())
    return;
  const Player &entry = rankTab[static_cast<std::size_t>(dataID)];
  row->Set_Rank_UI(entry, dataID, rowID, entry.screen_name == UserName());
}

void RankTab_Core::Shown() {
  lazyLoad.Open();
  const std::string now = RollCountID();
  // Redraws only if a roll has come in since the last drawing. Nothing is fetched here; loading is
  // left to Refresh and RefreshListOnEnabled.
  if (currentShowID != now) {
    currentShowID = now;
    lazyLoad.Refresh_List(true, false);
    UpdateConferenceView();
  }
}

void RankTab_Core::Hidden() { lazyLoad.Close(); }

// The panel merely passes its visibility on to the core, which opens or closes the list; a core
// that is absent is skipped.
void RankTab_Panel::OnEnable() {
  if (RankTab_Core *core = Core.get())
    core->Shown();
}

void RankTab_Panel::OnDisable() {
  if (RankTab_Core *core = Core.get())
    core->Hidden();
}
