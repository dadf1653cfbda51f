/*
 * Holds the table's rolls newest first and fills them up from the server. Add_Roll puts a new roll
 * at the front; older pages are appended when the list asks for more, and a gap near the top is
 * closed by fetching page 0 and inserting what is missing. Both kinds of fetch go through
 * StartFetch, PageFetch and Add_RollsList and share fetch_, watch_ and pendingSecond_, so
 * StopRunning comes before each new fetch.
 */
#include "history/RollsTab_Core.h"

#include <algorithm>
#include <utility>

#include "history/HistoryGet.h"
#include "history/HistoryNeighbours.h"
#include "history/InGame_RollDistribution.h"
#include "history/RollHistory.h"
#include "history/RollsTab_UI_SetUp.h"
#include "history/ShooterStats.h"
#include "history/ShooterTab_Core.h"
#include "platform/core/Log.h"
#include "round/GameManager.h"
#include "session/ApiManager.h"
#include "session/CurrentTable.h"
#include "session/JsonParsing.h"
#include "session/Links.h"
#include "table/InGame_ComboBets.h"
#include "table/InGame_TableStats.h"
#include "table/UIMFMenu.h"

namespace {

using Velmora::Type::TableRoll;

int Total(const TableRoll &roll) { return roll.dice_one + roll.dice_two; }

// Newest first: the higher shooter, then within a shooter the higher roll.
bool Newer(const TableRoll &a, const TableRoll &b) {
  if (a.shooter_number != b.shooter_number)
    return a.shooter_number > b.shooter_number;
  return a.roll_number > b.roll_number;
}

bool SameKey(const TableRoll &a, const TableRoll &b) {
  return a.shooter_number == b.shooter_number && a.roll_number == b.roll_number;
}

// The division counts 50 rolls to a page: 120 held rolls give page 2 with plus 0 and page 3 with
// plus 1. The clamp keeps the result within int.
int PageOfHeld(std::size_t held, int plus) {
  const long long page = static_cast<long long>(held) / 50 + plus;
  return static_cast<int>(std::clamp<long long>(page, plus, 1000000));
}

// A page body read into its rolls; a body or payload that does not decode is an empty page.
RollHistory DecodePage(const RollHistoryTabs_B &page) {
  const std::optional<std::string> text = JsonParsing::Program::ParseJson("rolls", page.roll_history);
  if (!text || text->empty())
    return {};
  std::string error;
  if (auto history = velmora::wire::ParseRecord<RollHistory>(*text, &error))
    return *history;
  platform::Debug::LogWarning("Rolls tab: unreadable roll history page: " + error);
  return {};
}

} // namespace

void RollsTab_Core::Start() { Rolls_CurrentTab = 1; }

void RollsTab_Core::Awake() {
  // Round play may add a roll before the first frame: the list is bound from the start.
  LazyLoad.MainController = this;
  LazyLoad.Set_It([this](ICell *cell, int id, int rowID) { Spawn_User(cell, id, rowID); },
                  [this] { return Get_TotalRows(); },
                  [this](std::function<void()> done) { LoadMoreData(std::move(done)); });
}

void RollsTab_Core::Started(const std::vector<TableRoll> &rolls_Tab) {
  Rolls_Tab.assign(rolls_Tab.begin(), rolls_Tab.end());
  if (!Rolls_Tab.empty())
    Current_Shooter = Rolls_Tab.front().shooter_number;
  OpenTab();
}

bool RollsTab_Core::IsShown() const {
  const platform::GameObject *tab = TabObject.get();
  return tab != nullptr && tab->activeInHierarchy();
}

void RollsTab_Core::Open() { OpenTab(); }

void RollsTab_Core::OpenTab() {
  platform::GameObject *tab = TabObject.get();
  if (tab == nullptr)
    return;
  // Read before SetActive, which can make it true; otherwise a tab that is only now appearing
  // would be refreshed here as well as by Shown.
  const bool wasShown = IsShown();
  tab->SetActive(true);
  // A tab that shows only now hears of it from its relay.
  if (wasShown) {
    StopRunning();
    Refresh();
  }
}

void RollsTab_Core::Shown() {
  Rolls_CurrentTab = PageOfHeld(Rolls_Tab.size(), 1);
  LazyLoad.Open();
  Refresh();
}

void RollsTab_Core::Hidden() {
  StopRunning();
  LazyLoad.Close();
}

void RollsTab_Core::Refresh() {
  if (!IsShown())
    return;
  // A screen change that came while the list was hidden left this flag set, so the rows are laid
  // out anew once instead of refreshed.
  if (ResetListOnResolutionUpdate) {
    LazyLoad.Reset_List(RowTemplate, true);
    ResetListOnResolutionUpdate = false;
  } else {
    LazyLoad.Refresh_List(true, false);
  }
}

void RollsTab_Core::RefreshListOnResolutionUpdate() {
  RecyclableScrollRect *view = LazyLoad._recyclableScrollRect.get();
  if (view == nullptr)
    return;
  // Set before the visibility test, so it stays set for a hidden view and the next Refresh does
  // the reset.
  ResetListOnResolutionUpdate = true;
  if (view->gameObject()->activeInHierarchy()) {
    LazyLoad.Reset_List(RowTemplate, true);
    ResetListOnResolutionUpdate = false;
  }
}

void RollsTab_Core::StopRunning() {
  StopRoutine(watch_);
  // Read before the routine is stopped. A fetch that is cut off still gets its follow-up called,
  // so a caller waiting on LoadMoreData is not left without an answer.
  const bool wasFetching = fetch_.IsRunning();
  StopRoutine(fetch_);
  watch_ = {};
  fetch_ = {};
  if (wasFetching && pendingSecond_)
    std::exchange(pendingSecond_, nullptr)();
  pendingSecond_ = nullptr;
}

void RollsTab_Core::Add_Roll(const TableRoll &Roll) {
  UIMFMenu::GetRankTabInfoV2(Roll);
  Rolls_Tab.push_front(Roll);
  // Current_Shooter still holds the earlier shooter here, so it must not be updated before this
  // test. A roll by shooter 5 after shooter 4 adds a shooter entry with that roll's bankroll
  // change.
  if (Current_Shooter < Roll.shooter_number)
    if (ShooterTab_Core *shooters = history_neighbours::Shooters()) {
      ShooterStats_New shooter;
      shooter.shooter_number = Roll.shooter_number;
      shooter.all = 1;
      shooter.win_loss = static_cast<float>(Roll.bankroll_change);
      shooters->Add_Shooter(shooter);
    }
  Current_Shooter = Roll.shooter_number;
  if (InGame_TableStats *stats = history_neighbours::TableStats())
    stats->ProcessNewRoll(Roll, AdditionalPages);
  LazyLoad.Refresh_List(true, true);
  if (GameManager::ins == nullptr || GameManager::ins->userStatus != UserStatus::Guest)
    RefreshTheTopListIfWrong(false);
}

bool RollsTab_Core::RefreshTheTopListIfWrong(bool SkipCheck) {
  if (Rolls_Tab.empty())
    return false;
  const std::size_t held = Rolls_Tab.size();
  bool gap = false;
  // Only the three newest rolls are compared with the one below them. Roll 5 above roll 3 of the
  // same shooter is a gap; at a change of shooter the older roll must be a 7 with a puck number.
  // If the oldest held roll is among the three, it must be roll 1.
  for (std::size_t i = 0; i < std::min<std::size_t>(3, held) && !gap; ++i) {
    const TableRoll &roll = Rolls_Tab[i];
    if (i + 1 < held) {
      const TableRoll &older = Rolls_Tab[i + 1];
      // A shooter's turn ends only on a seven-out.
      if (older.shooter_number != roll.shooter_number)
        gap = !(Total(older) == 7 && older.puck_number != 0);
      else
        gap = roll.roll_number != older.roll_number + 1;
    } else {
      gap = roll.roll_number != 1;
    }
  }
  if (!gap && !SkipCheck)
    return false;
  StopRunning();
  StartFetch(0, true, [this] { LazyLoad.Refresh_List(true, true); });
  return true;
}

void RollsTab_Core::RefreshTopWithButton() {
  // False means no gap was found or no roll is held; the button then fetches the newest page
  // anyway.
  if (RefreshTheTopListIfWrong(false))
    return;
  StopRunning();
  StartFetch(0, true, [this] { LazyLoad.Refresh_List(true, true); });
}

void RollsTab_Core::LoadMoreData(std::function<void()> Done) {
  // AdditionalPages is compared with a number of rolls, so it acts as a roll total here. Once that
  // many are held, Done runs without a request.
  if (static_cast<int>(Rolls_Tab.size()) >= AdditionalPages) {
    if (Done)
      Done();
    return;
  }
  StopRunning();
  // Page 0 is the newest; the page holding the oldest held roll may overlap, but held rolls are skipped.
  StartFetch(PageOfHeld(Rolls_Tab.size(), 0), false, std::move(Done));
}

void RollsTab_Core::StartFetch(int tab, bool gapFilling, std::function<void()> second) {
  // The follow-up is kept twice: PageFetch runs its own copy at its end, and StopRunning runs this
  // one if the fetch is cut off. PageFetch clears this one once the request has ended, so only one
  // of them runs.
  pendingSecond_ = std::move(second);
  fetch_ = StartRoutine(PageFetch(tab, gapFilling, pendingSecond_));
  watch_ = LazyLoad.Instantiate_Getting_Data(fetch_, RowTemplate, false, true, false, false, false, false);
}

ApiManager *RollsTab_Core::Api() const {
  if (TApi != nullptr)
    return TApi;
  return GameManager::ins != nullptr ? GameManager::ins->TApi : nullptr;
}

platform::Routine RollsTab_Core::PageFetch(int tab, bool gapFilling, std::function<void()> second) {
  co_await platform::WaitForSeconds(PageDelay);
  ApiResponse result = ApiResponse::ConnectionError;
  std::string body;
  platform::Routine get = history::GetWithBearer(
      Api(), Links::RollHistory(velmora::session::CurrentTableId(), std::to_string(tab)), result, body);
  co_await std::move(get);
  // From here on nothing waits: stopping the fetch can no longer cut a merge in half.
  pendingSecond_ = nullptr;
  const auto complete = [this] { LazyLoad.Complete_DataFetch(); };
  if (result == ApiResponse::Done && !body.empty()) {
    std::string error;
    const auto page = velmora::wire::ParseRecord<RollHistoryTabs_B>(body, &error);
    if (!page)
      platform::Debug::LogWarning("Rolls tab: unreadable roll history page: " + error);
    // Counted up before the merge; Add_RollsList takes the step back when every roll on the page
    // was already held.
    Rolls_CurrentTab += 1;
    const RollHistory history = page ? DecodePage(*page) : RollHistory{};
    if (history.rolls.empty())
      Rolls_CurrentTab = PageOfHeld(Rolls_Tab.size(), 1);
    Add_RollsList(&history, complete, gapFilling);
  } else if (result == ApiResponse::Done) {
    const RollHistory empty;
    Add_RollsList(&empty, complete, gapFilling);
  } else {
    complete();
  }
  // Runs after a failed request too, so the waiting caller learns that the fetch is over.
  if (second)
    second();
}

void RollsTab_Core::Add_RollsList(const RollHistory *New_Rolls, const std::function<void()> &Done,
                                  bool ReorgTop) {
  if (New_Rolls == nullptr || New_Rolls->rolls.empty()) {
    if (Done)
      Done();
    Rolls_CurrentTab -= 1;
    return;
  }
  std::vector<TableRoll> page = New_Rolls->rolls;
  // Older rolls are appended in page order, so the page must be newest first for the list to stay
  // so.
  std::stable_sort(page.begin(), page.end(), Newer);
  InGame_ComboBets *combo = history_neighbours::ComboBets();
  InGame_RollDistribution *distribution = history_neighbours::Distribution();
  InGame_TableStats *stats = history_neighbours::TableStats();
  int taken = 0;
  for (const TableRoll &roll : page) {
    // A roll listed twice in a page is held by its second listing.
    const auto held = [&roll](const TableRoll &h) { return SameKey(h, roll); };
    if (std::any_of(Rolls_Tab.begin(), Rolls_Tab.end(), held))
      continue;
    if (ReorgTop) {
      // With rolls 5 and 3 of a shooter held, a missing 4 goes in before the 3. A roll older than
      // all held ones gets the end position and is appended.
      const auto at = std::find_if(Rolls_Tab.begin(), Rolls_Tab.end(),
                                   [&roll](const TableRoll &h) { return Newer(roll, h); });
      // Held rolls are newest first: it goes before the first one it is newer than.
      Rolls_Tab.insert(at, roll);
      if (combo != nullptr)
        combo->AddRollNumber(Total(roll), 1, true);
      if (distribution != nullptr)
        distribution->AddValue(Total(roll), roll.puck_number != 0);
      if (stats != nullptr)
        stats->ProcessMissingRoll(roll, -1);
    } else {
      Rolls_Tab.push_back(roll);
    }
    ++taken;
  }
  if (ReorgTop) {
    // The total grows with the inserted rolls, or LoadMoreData would stop too early: 120 held of
    // 200 becomes 122 of 202 after two inserts.
    AdditionalPages += taken;
    if (stats != nullptr) {
      stats->SetRolls(AdditionalPages);
      stats->RecalculateIt();
    }
  }
  if (Done)
    Done();
  if (taken == 0)
    Rolls_CurrentTab -= 1;
  if (!Rolls_Tab.empty())
    Current_Shooter = Rolls_Tab.front().shooter_number;
}

void RollsTab_Core::GetRollByID(std::function<void(std::optional<TableRoll>)> Roll, int DataID) {
  if (!Roll)
    return;
  const int held = Get_TotalRows();
  if (DataID >= 0 && DataID < held) {
    Roll(Rolls_Tab[static_cast<std::size_t>(DataID)]);
    return;
  }
  // LoadMoreData would stop a running fetch, so a roll not yet held is requested only while none
  // is in progress.
  if (DataID >= held && DataID < AdditionalPages && !LazyLoad.dataFetchInProgress) {
    LoadMoreData([this, Roll, DataID] {
      // One page may not reach far enough: with 50 held, asking for index 130 loads up to 100
      // rolls and answers with nothing.
      if (DataID >= 0 && DataID < Get_TotalRows())
        Roll(Rolls_Tab[static_cast<std::size_t>(DataID)]);
      else
        Roll(std::nullopt);
    });
    return;
  }
  Roll(std::nullopt);
}

RollsTab_UI_SetUp *RollsTab_Core::GetUIRollByID(int DataID) {
  return dynamic_cast<RollsTab_UI_SetUp *>(LazyLoad.Get_CellByDataID(DataID));
}

void RollsTab_Core::Spawn_User(ICell *cell, int ID, int RowID) {
  auto *row = dynamic_cast<RollsTab_UI_SetUp *>(cell);
  // An index past the held rolls leaves the cell as it was.
  if (row == nullptr || ID < 0 || ID >= Get_TotalRows())
    return;
  row->Set_Table_UI(Rolls_Tab[static_cast<std::size_t>(ID)], ID, RowID);
}

void RollsTab_Panel::OnEnable() {
  if (RollsTab_Core *core = Core.get())
    core->Shown();
}

void RollsTab_Panel::OnDisable() {
  if (RollsTab_Core *core = Core.get())
    core->Hidden();
}
