/*
 * Holds the table's shooters in one list, newest first, and draws the scroll list's rows from it.
 * A join replaces the list, live rolls and new shooters change its head, and fetched pages are
 * merged in by shooter number. A fetch is a coroutine that waits, sends the request, merges the
 * answer and then runs a completion that ends the scroll list's fetch state. The fetch and the
 * watch routine built on its handle are stopped together before another pair starts.
 * Shooter_Number mirrors the head's number and is what the table statistics receive.
 */
#include "history/ShooterTab_Core.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "history/RollsTab_Core.h"
#include "round/GameManager.h"
#include "session/ApiManager.h"
#include "session/Links.h"
#include "table/InGame_PlayerStatistics.h"
#include "table/InGame_TableStats.h"
#include "table/MoneyText.h"
#include "table/UIManager.h"

void ShooterTab_UI_SetUp::Set_Table_UI(const ShooterStats_New &shooter, int index, const std::string &prefix,
                                       const std::string &payoutN) {
  ShooterData = shooter;
  const std::string number = std::to_string(shooter.shooter_number);
  if (platform::ui::Text *text = _shooter.get())
    text->text = "S" + number;
  if (platform::ui::Text *text = _PlayerName.get())
    text->text = prefix + " " + number;
  // ActualPasses is a float and is cut toward zero, so 2.9 shows as "P:2".
  if (platform::ui::Text *text = _Passes.get())
    text->text = "P:" + std::to_string(static_cast<long long>(std::trunc(shooter.ActualPasses)));
  if (platform::ui::Text *text = _Rolls.get())
    text->text = "R:" + std::to_string(shooter.all);
  MoneyText::Write(_Amount.get(), shooter.win_loss, payoutN);
  if (platform::ui::Image *back = _Background_Row_Rolls.get())
    back->color = index % 2 == 1 ? Background_Color_1 : Background_Color_2;
}

void ShooterTab_Core::Awake() {
  if (!LazyLoad.MainController)
    LazyLoad.MainController = this;
}

void ShooterTab_Core::Start() {
  // The row filler, the row count and the page loader have to be in place before Reset_List below
  // builds the rows.
  LazyLoad.Set_It([this](ICell *cell, int dataID, int rowID) { Spawn_User(cell, dataID, rowID); },
                  [this] { return Get_TotalRows(); },
                  [this](std::function<void()> done) { LoadMoreData(std::move(done)); });
  // The pool is built now (hosted by the scene hub), so the hidden tab scrolls once it shows.
  if (RowTemplate)
    LazyLoad.Reset_List(RowTemplate, true);
}

bool ShooterTab_Core::Crapless() const {
  const UIManager *hub = UIManager::ins;
  return hub != nullptr && hub->CurrentTableDetail && hub->CurrentTableDetail->crapless;
}

std::string ShooterTab_Core::PayoutN() const {
  const UIManager *hub = UIManager::ins;
  const bool whole = hub != nullptr && hub->CurrentTableDetail && hub->CurrentTableDetail->payout_whole;
  // Without a current table the format is "N2".
  return whole ? "N0" : "N2";
}

void ShooterTab_Core::Started(const std::vector<ShooterStats_New> &Rolls_Tab,
                              const std::vector<Velmora::Type::TableRoll> & /*Rolls*/) {
  std::vector<ShooterStats_New> joined = Rolls_Tab;
  const bool crapless = Crapless();
  for (ShooterStats_New &shooter : joined) {
    // Looks at the list held before this join, so the loop has to finish before the new list is
    // moved in.
    const bool held = std::any_of(Shooters_Tab.begin(), Shooters_Tab.end(), [&](const ShooterStats_New &s) {
      return s.shooter_number == shooter.shooter_number;
    });
    if (!held)
      shooter.ActualPasses = shooter_stats::PassesFromServer(shooter, crapless);
  }
  Shooters_Tab = std::move(joined);
  OpenHeld();
  // Reported here because OpenHeld passes on only the shooter number.
  if (!Shooters_Tab.empty() && UIManager::ins != nullptr && UIManager::ins->GameStatistic != nullptr)
    UIManager::ins->GameStatistic->SetShooterWn(Shooters_Tab.front().win_loss);
}

void ShooterTab_Core::Open() { OpenHeld(); }

void ShooterTab_Core::OpenHeld() {
  Shooter_Number = Shooters_Tab.empty() ? 0 : Shooters_Tab.front().shooter_number;
  if (UIManager::ins != nullptr && UIManager::ins->GameTableStats != nullptr)
    UIManager::ins->GameTableStats->SetShooters(Shooter_Number);
  // A hidden tab is left alone, since TabShown refreshes the list anyway. A running fetch is
  // dropped because its page was chosen for the earlier list.
  if (shown_) {
    StopRunning();
    LazyLoad.Refresh_List(true, false);
  }
}

std::optional<ShooterStats_New> ShooterTab_Core::Get_LastShooter() const {
  if (Shooters_Tab.empty())
    return std::nullopt;
  return Shooters_Tab.front();
}

void ShooterTab_Core::ReportNewest() {
  Shooter_Number = Shooters_Tab.empty() ? 0 : Shooters_Tab.front().shooter_number;
  UIManager *hub = UIManager::ins;
  if (hub == nullptr)
    return;
  if (hub->GameTableStats != nullptr)
    hub->GameTableStats->SetShooters(Shooter_Number);
  if (hub->GameStatistic != nullptr && !Shooters_Tab.empty())
    hub->GameStatistic->SetShooterWn(Shooters_Tab.front().win_loss);
}

void ShooterTab_Core::Add_Shooter(ShooterStats_New Shooter) {
  // A value other than 0 is taken as given, less its fraction, so 3.6 becomes 3. A 0 means the
  // passes are still to be worked out from the server's counts.
  Shooter.ActualPasses = Shooter.ActualPasses != 0 ? std::trunc(Shooter.ActualPasses)
                                                   : shooter_stats::PassesFromServer(Shooter, Crapless());
  // Goes to the head with no search for a duplicate, so the caller must pass a number above the
  // current head's. Add_ShooterList relies on the descending order.
  Shooters_Tab.insert(Shooters_Tab.begin(), Shooter);
  ReportNewest();
  LazyLoad.Refresh_List(true, true);
}

void ShooterTab_Core::AddRoll_LastShooter(const Velmora::Type::TableRoll &roll, bool Pass) {
  // Only the head is counted live. A roll by another shooter is dropped here, and
  // RefreshTheTopListIfWrong can detect that mismatch through the rolls tab.
  if (Shooters_Tab.empty() || Shooters_Tab.front().shooter_number != roll.shooter_number)
    return;
  ShooterStats_New &newest = Shooters_Tab.front();
  newest.all += 1;
  newest.win_loss += static_cast<float>(roll.bankroll_change);
  if (Pass)
    newest.ActualPasses += 1;
  if (UIManager::ins != nullptr && UIManager::ins->GameStatistic != nullptr)
    UIManager::ins->GameStatistic->SetShooterWn(newest.win_loss);
  UpdateShooter();
}

void ShooterTab_Core::UpdateShooter() {
  // Only element 0 has changed, so its cell alone is redrawn. If no cell shows it now, the next
  // Spawn_User for it reads the updated entry.
  if (ICell *cell = LazyLoad.Get_CellByDataID(0)) {
    const auto *row = dynamic_cast<ShooterTab_UI_SetUp *>(cell);
    // Spawn_User overwrites rowID, so the row's own value is handed back to it.
    Spawn_User(cell, 0, row != nullptr ? row->rowID : 0);
  }
}

bool ShooterTab_Core::RefreshTheTopListIfWrong() const {
  // An empty tab, or a head numbered 0, never counts as wrong, so the refresh button requests
  // nothing then.
  if (Shooters_Tab.empty() || Shooters_Tab.front().shooter_number == 0)
    return false;
  const RollsTab_Core *rolls = UIManager::ins != nullptr ? UIManager::ins->RollsTab_Core_ : nullptr;
  const std::optional<Velmora::Type::TableRoll> last =
      rolls != nullptr ? rolls->Get_LastRoll() : std::optional<Velmora::Type::TableRoll>{};
  if (!last)
    return false;
  return Shooters_Tab.front().shooter_number != last->shooter_number;
}

void ShooterTab_Core::StopRunning() {
  StopRoutine(fetch_);
  StopRoutine(watch_);
  fetch_ = {};
  watch_ = {};
}

void ShooterTab_Core::RefreshTopWithButton() {
  if (!RefreshTheTopListIfWrong())
    return;
  StopRunning();
  // Page 0 holds the newest shooters. The fetch state is ended before the list is refreshed from
  // the merged entries.
  fetch_ = StartRoutine(GetShooters(0, [this] {
    LazyLoad.Complete_DataFetch();
    LazyLoad.Refresh_List(true, true);
  }));
  watch_ = LazyLoad.Instantiate_Getting_Data(fetch_, RowTemplate, false, true, false, false, false, false);
}

void ShooterTab_Core::LoadMoreData(std::function<void()> Done) {
  const int newest = Shooters_Tab.empty() ? 0 : Shooters_Tab.front().shooter_number;
  // Shooters are taken as numbered from 1 without gaps, so the newest number is also the full
  // count: with newest 120, 120 rows are complete and 100 rows ask for more. An empty tab compares
  // 0 with 0 and finishes at once.
  if (Get_TotalRows() >= newest) {
    if (Done)
      Done();
    return;
  }
  StopRunning();
  // The page that holds the first shooter not yet held (page 0 is the newest); a merge skips the ones
  // it already has, so an overlap costs nothing.
  Shooters_CurrentTab = Get_TotalRows() / Shooter_PerPageCount;
  // With 70 rows and 50 a page this asks for page 1, whose first 20 shooters are already held.
  fetch_ = StartRoutine(GetShooters(Shooters_CurrentTab, [this] { LazyLoad.Complete_DataFetch(); }));
  watch_ = LazyLoad.Instantiate_Getting_Data(fetch_, RowTemplate, false, true, false, false, false, false);
}

platform::Routine ShooterTab_Core::GetShooters(int Tab, std::function<void()> completion) {
  co_await platform::WaitForSeconds(PageWait);
  // Looked up after the wait, because the scene or the table may have changed during it.
  ApiManager *api = GameManager::ins != nullptr ? GameManager::ins->TApi : nullptr;
  const UIManager *hub = UIManager::ins;
  if (api == nullptr || hub == nullptr || !hub->CurrentTableDetail) {
    Shooters_CurrentTab -= 1;
    // The completion runs on failure too, because it is what calls Complete_DataFetch.
    completion();
    co_return;
  }
  const std::string link = Links::Shooters(hub->CurrentTableDetail->id, std::to_string(Tab));
  // The by-value parameter lives in the coroutine's frame across the awaits, so the callback can
  // point at it instead of holding a copy.
  const std::function<void()> *done = &completion;
  ApiManager::OnFinishCallback onFinish = [this, done](ApiResponse response, const std::string &body,
                                                       const ApiReply &) {
    if (response != ApiResponse::Done) {
      Shooters_CurrentTab -= 1;
      (*done)();
      return;
    }
    if (!body.empty()) {
      Add_ShooterList(shooter_stats::ReadPage(body), *done);
      return;
    }
    Add_ShooterList(ShooterStats{}, *done);
    Shooters_CurrentTab -= 1;
  };
  // Made before it is awaited: owning values stay out of the awaited expression.
  platform::Routine request = api->RequestGetApi(link, std::move(onFinish), RequestDelay, true);
  co_await request;
}

void ShooterTab_Core::Add_ShooterList(const std::optional<ShooterStats> &New_Shooters,
                                      const std::function<void()> &Done) {
  if (!New_Shooters || New_Shooters->shooters.empty()) {
    if (Done)
      Done();
    Shooters_CurrentTab -= 1;
    return;
  }
  const bool crapless = Crapless();
  // Kept from before the merge to tell afterwards whether the head changed.
  const int newestBefore = Shooter_Number;
  int taken = 0;
  for (ShooterStats_New shooter : New_Shooters->shooters) {
    // In a descending list the first entry that is not newer marks both the duplicate and the
    // insertion point. With 9, 8, 5 held, 7 stops at 5 and goes in before it, while 8 stops at 8
    // and is skipped. A number below them all goes to the end.
    auto at = std::find_if(Shooters_Tab.begin(), Shooters_Tab.end(), [&](const ShooterStats_New &s) {
      return s.shooter_number <= shooter.shooter_number;
    });
    // The held entry wins, which keeps the rolls AddRoll_LastShooter has counted into it.
    if (at != Shooters_Tab.end() && at->shooter_number == shooter.shooter_number)
      continue;
    shooter.ActualPasses = shooter_stats::PassesFromServer(shooter, crapless);
    // Newest first by shooter number: a refresh's newer shooters go on top, older pages below.
    Shooters_Tab.insert(at, shooter);
    ++taken;
  }
  // An older page leaves the head as it was, so there is nothing to report.
  if (!Shooters_Tab.empty() && Shooters_Tab.front().shooter_number != newestBefore)
    ReportNewest();
  // Called after the merge, because a refresh in the completion draws from the merged list.
  if (Done)
    Done();
  if (taken == 0)
    Shooters_CurrentTab -= 1;
}

void ShooterTab_Core::Spawn_User(ICell *cell, int dataID, int rowID) {
  auto *row = dynamic_cast<ShooterTab_UI_SetUp *>(cell);
  // The index is checked against the current list, which a join may have replaced with a shorter
  // one.
  if (row == nullptr || dataID < 0 || dataID >= Get_TotalRows())
    return;
  row->rowID = rowID;
  row->dataID = dataID;
  const std::string prefix = UIManager::ins != nullptr ? UIManager::ins->RollersPrefix : "Shooter#";
  row->Set_Table_UI(Shooters_Tab[static_cast<std::size_t>(dataID)], dataID, prefix, PayoutN());
}

void ShooterTab_Core::RefreshListOnResolutionUpdate() {
  if (!shown_) {
    // The rebuild is put off until TabShown finds this flag.
    ResetListOnResolutionUpdate = true;
    return;
  }
  LazyLoad.Reset_List(RowTemplate, true);
}

void ShooterTab_Core::TabShown() {
  shown_ = true;
  // At least 1, even with no rows; 120 rows at 50 a page give 2. LoadMoreData works the page out
  // again before it asks.
  Shooters_CurrentTab = std::clamp(Get_TotalRows() / Shooter_PerPageCount, 1, 1000000);
  LazyLoad.Open();
  if (ResetListOnResolutionUpdate) {
    LazyLoad.Reset_List(RowTemplate, true);
    ResetListOnResolutionUpdate = false;
  } else {
    // Picks up entries that were added or changed while the tab was hidden.
    LazyLoad.Refresh_List(true, false);
  }
}

void ShooterTab_Core::TabHidden() {
  shown_ = false;
  StopRunning();
  LazyLoad.Close();
}
