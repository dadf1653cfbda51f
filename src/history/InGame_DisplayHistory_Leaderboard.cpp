/*
 * Fetches the standing at a past roll page by page and feeds it to the scroll list of the layout
 * in use. showLeaderboard resets the paging state, then fills the list from the record cache or
 * starts GetPlayers, whose pages go through Merge. When the list wants more, LoadMoreData asks for
 * the next page while HasMorePlayers allows it. Tapping a row shows that player's bets at the same
 * roll through DisplayHistoryData. The list must be bound before it is opened, as it draws its
 * rows through the callbacks.
 */
#include "history/InGame_DisplayHistory_Leaderboard.h"

#include <unordered_set>
#include <utility>

#include "history/InGame_DisplayHistory_LeaderboardShow.h"
#include "history/InGame_DisplayHistory_RollData.h"
#include "history/RankingOrder.h"
#include "platform/core/Log.h"
#include "round/DiceManager.h"
#include "round/GameManager.h"
#include "session/ApiManager.h"
#include "session/CurrentTable.h"
#include "session/Links.h"
#include "ui/LazyLoadScrollList.h"
#include "ui/RecyclableScrollRect.h"

using Velmora::Type::Player;

namespace {

bool AtPrivateTable() {
  const Tables *table = velmora::session::CurrentTableRecord();
  return table != nullptr && table->type == "private";
}

bool PaysWholeUnits() {
  const Tables *table = velmora::session::CurrentTableRecord();
  return table != nullptr && table->payout_whole;
}

} // namespace

// A client set on this component goes before the game manager's; with neither, GetPlayers ends as
// a failed request.
ApiManager *InGame_DisplayHistory_Leaderboard::Api() const {
  if (TApi != nullptr)
    return TApi;
  return GameManager::ins != nullptr ? GameManager::ins->TApi : nullptr;
}

LazyLoadScrollList *InGame_DisplayHistory_Leaderboard::List() const {
  const DisplayHistoryData *history = DisplayHistoryData::ins;
  return history != nullptr && history->HistoryTabData != nullptr ? history->HistoryTabData->LeaderboardLoading
                                                                   : nullptr;
}

// The callbacks capture this component and read its current state, so a new roll needs no new
// binding. Serialize records that the binding is done.
void InGame_DisplayHistory_Leaderboard::Bind() {
  LazyLoadScrollList *list = List();
  if (list == nullptr)
    return;
  list->MainController = this;
  list->Set_It([this](ICell *cell, int dataID, int rowID) { SpawnUser(cell, dataID, rowID); },
               [this] { return GetTotalRows(); }, [this](std::function<void()> done) { LoadMoreData(std::move(done)); });
  Serialize = true;
}

// Binds even if that was done before, so the list of the layout now in use gets the callbacks.
void InGame_DisplayHistory_Leaderboard::Serializations() {
  HasMorePlayers = false;
  Bind();
}

void InGame_DisplayHistory_Leaderboard::RefreshListOnResolutionUpdate() {
  LazyLoadScrollList *list = List();
  RecyclableScrollRect *view = list != nullptr ? list->_recyclableScrollRect.get() : nullptr;
  if (view != nullptr && view->gameObject()->activeInHierarchy())
    list->Reset_List(RowTemplate, true);
}

void InGame_DisplayHistory_Leaderboard::showLeaderboard(const std::string &id, int roll, int shooter, bool redSeven,
                                                        std::function<void()> ResetBtn) {
  // The old request is stopped before the state changes, so that a late page for the previous roll
  // cannot be merged into the new list.
  StopRoutine(ApiRequest);
  StopAllRoutines();
  ApiRequest = {};
  watch_ = {};
  leaderboard.clear();
  currentPage = 1;
  ID = id;
  rollID = roll;
  shooterID = shooter;
  RedSeven = redSeven;
  const std::vector<Player> *cached = inRollData != nullptr ? inRollData->getLeaderboardData(ID) : nullptr;
  // The roll and shooter are already stored by now, and a private table stops here with an empty
  // list and no request.
  if (AtPrivateTable())
    return;
  LazyLoadScrollList *list = List();
  if (list == nullptr)
    return;
  if (!Serialize)
    Bind();
  // A stopped fetch may have left the cover up.
  list->Close();
  list->Open();
  // An empty cached list counts as none and is fetched again. The cached one is copied, so sorting
  // does not reorder the cache.
  if (cached != nullptr && !cached->empty()) {
    leaderboard = *cached;
    history::SortAndRemoveDuplicates(leaderboard);
    list->Refresh_List(true, true);
    return;
  }
  // The request starts first because the list's watching routine takes its handle.
  ApiRequest = StartRoutine(GetPlayers(ID, rollID, shooterID, RedSeven, PageSize, currentPage,
                                       [list] { list->Complete_DataFetch(); }, std::move(ResetBtn)));
  watch_ = list->Instantiate_Getting_Data(ApiRequest, RowTemplate, true, true, false, false, false, false);
}

void InGame_DisplayHistory_Leaderboard::LoadMoreData(std::function<void()> done) {
  LazyLoadScrollList *list = List();
  // The list waits for its callback, so it is called even when there is nothing to load.
  if (!HasMorePlayers || list == nullptr) {
    if (done)
      done();
    return;
  }
  // Lowered before the request starts, so another scroll to the end cannot ask for the same page
  // twice. Merge raises it again if the page brings enough new players.
  HasMorePlayers = false;
  StopRoutine(watch_);
  ApiRequest = StartRoutine(GetPlayers(ID, rollID, shooterID, RedSeven, PageSize, currentPage,
                                       [list, done = std::move(done)] {
                                         list->Complete_DataFetch();
                                         if (done)
                                           done();
                                       },
                                       nullptr));
  watch_ = list->Instantiate_Getting_Data(ApiRequest, RowTemplate, false, true, false, false, false, false);
}

// The strings and callbacks are taken by value because the routine outlives the call that starts
// it, and references could dangle once it is suspended.
platform::Routine InGame_DisplayHistory_Leaderboard::GetPlayers(std::string id, int rollNum, int shooterNum,
                                                                bool redSeven, int pageSize, int tab,
                                                                std::function<void()> Done,
                                                                std::function<void()> ResetBtn) {
  // After a seven-out the standing is the next shooter's roll 0.
  const int roll = redSeven ? 0 : rollNum;
  // A seven-out at roll 8 of shooter 3 asks for roll 0 of shooter 4.
  const int shooter = redSeven ? shooterNum + 1 : shooterNum;
  // Starting as a connection error lets a missing client take the same way out as a failed
  // request.
  ApiResponse result = ApiResponse::ConnectionError;
  std::string body;
  if (ApiManager *api = Api()) {
    ApiManager::OnFinishCallback answer = [&result, &body](ApiResponse r, const std::string &text, const ApiReply &) {
      result = r;
      body = text;
    };
    // Asked again for another player while stepping with the arrows: a short pause first.
    platform::Routine request =
        api->RequestGetApi(Links::Leaderboard(velmora::session::CurrentTableId(), pageSize, std::to_string(tab),
                                              std::to_string(roll), std::to_string(shooter), false),
                           answer, ResetBtn ? 0.5f : 0.0f, true);
    co_await std::move(request);
  }
  std::optional<Velmora::Type::PlayerListLeaderBoard> page;
  if (result == ApiResponse::Done) {
    std::string error;
    page = velmora::wire::ParseRecord<Velmora::Type::PlayerListLeaderBoard>(body, &error);
    if (!page)
      platform::Debug::LogWarning("Roll history: unreadable leaderboard: " + error);
  }
  // On failure nothing is cached, so showing the roll again asks the server again. Done still
  // runs, so the list does not wait for ever.
  if (!page) {
    if (Done)
      Done();
    co_return;
  }
  // The page is stored under the key of the roll shown, not under the next shooter's roll that a
  // seven-out asks for, so a later lookup by the shown roll finds it.
  if (inRollData != nullptr)
    inRollData->addLeaderboardData(id, page->leaderboard);
  Merge(page->leaderboard);
  if (Done)
    Done();
  if (ResetBtn)
    ResetBtn();
}

// Adds only players not yet listed and numbers them on from the list's length: with 20 held, two
// new ones get ranks 21 and 22. A name repeated within the page is also taken once.
void InGame_DisplayHistory_Leaderboard::Merge(const std::vector<Player> &page) {
  std::unordered_set<std::string> shown;
  for (const Player &p : leaderboard)
    shown.insert(p.screen_name);
  const int held = static_cast<int>(leaderboard.size());
  int appended = 0;
  for (const Player &entry : page) {
    if (!shown.insert(entry.screen_name).second)
      continue;
    Player added = entry;
    added.rank = held + appended + 1;
    leaderboard.push_back(std::move(added));
    ++appended;
  }
  // A page that brings nobody new leaves the page number where it is.
  if (appended > 0)
    currentPage += 1;
  // A page short of a third of its size is the last one.
  if (appended >= PageSize / 3)
    HasMorePlayers = true;
  history::SortAndRemoveDuplicates(leaderboard);
}

// Works on a copy of the last local ranking, so sorting leaves the dice manager's list alone.
// Without a dice manager the list is empty.
void InGame_DisplayHistory_Leaderboard::showOfflineLeaderboard() {
  leaderboard = DiceManager::ins != nullptr ? DiceManager::ins->LastLeaderboard : std::vector<Player>{};
  history::SortAndRemoveDuplicates(leaderboard);
  if (LazyLoadScrollList *list = List()) {
    if (!Serialize)
      Bind();
    list->Open();
    list->Refresh_List(true, true);
  }
}

// Stopping the routines first keeps a late page from filling a closed list. The page number 0 is
// replaced by 1 when the next roll is shown.
void InGame_DisplayHistory_Leaderboard::Close() {
  StopAllRoutines();
  ApiRequest = {};
  watch_ = {};
  HasMorePlayers = false;
  if (LazyLoadScrollList *list = List())
    list->Close();
  currentPage = 0;
  // DisplayHistoryData clears its player before it closes this list, so the row is repainted
  // against an empty name.
  if (InGame_DisplayHistory_LeaderboardShow *row = lastUser.get())
    row->UpdateBackground(DisplayHistoryData::ins != nullptr ? DisplayHistoryData::ins->CurrentPlayer : "");
}

void InGame_DisplayHistory_Leaderboard::GetPlayersBets(const std::string &username,
                                                       InGame_DisplayHistory_LeaderboardShow *row) {
  DisplayHistoryData *history = DisplayHistoryData::ins;
  if (history == nullptr)
    return;
  // This comes first because it changes CurrentPlayer, and both rows below are repainted against
  // the new name. The previous row is repainted before lastUser is overwritten.
  history->displayOnlyBets(rollID, shooterID, username);
  if (InGame_DisplayHistory_LeaderboardShow *previous = lastUser.get())
    previous->UpdateBackground(history->CurrentPlayer);
  lastUser = row;
  lastUserScreeName = username;
  if (row != nullptr)
    row->UpdateBackground(history->CurrentPlayer);
}

void InGame_DisplayHistory_Leaderboard::SpawnUser(ICell *cell, int dataID, int rowID) {
  auto *row = dynamic_cast<InGame_DisplayHistory_LeaderboardShow *>(cell);
  // Skips a cell of another kind and an index outside the current list, which would otherwise be
  // read out of bounds.
  if (row == nullptr || dataID < 0 || dataID >= GetTotalRows())
    return;
  row->Show(leaderboard[static_cast<std::size_t>(dataID)], dataID, rowID, PaysWholeUnits(),
            [this](const std::string &name, InGame_DisplayHistory_LeaderboardShow *tapped) {
              GetPlayersBets(name, tapped);
            });
}
