/*
 * Runs a lazily filled list in a simulated UI world and checks when it asks for rows, how long it
 * keeps scrolling locked and what it clears afterwards. A fetch is a routine on the owner
 * component; Instantiate_Getting_Data takes its handle and watches it, and the fetch reports back
 * through Complete_DataFetch or runs into the time limit. The row count lives in two places, the
 * owner and list.source, so a test must copy it across with SyncCount once rows are added.
 */
#include "ui/LazyLoadScrollList.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "RecyclingListFixture.h"
#include "platform/core/Routine.h"
#include "session/Tables.h"
#include "table/UIManager.h"

using platform::RoutineHandle;

namespace {

// An owner that holds its rows, fetches pages on its own component and hosts the watch there.
struct Owner : platform::Component {
  // Grows when a fetch lands; the count callback given to Set_It reads it live.
  int rows = 0;
  LazyLoadScrollList lazy;

  // Adds `page` rows `after` seconds from now and reports the fetch finished; a negative delay never
  // finishes.
  platform::Routine Fetch(double after, int page, std::function<void()> done) {
    // The condition is never true, so a negative delay stops here and does not reach the timed
    // wait below.
    if (after < 0)
      co_await platform::WaitUntil([] { return false; });
    co_await platform::WaitForSeconds(after);
    rows += page;
    // Runs before completion is reported, so what the callback does, such as SyncCount copying the
    // new count, is in place when the watch sees the fetch as finished.
    if (done)
      done();
    lazy.Complete_DataFetch();
  }
};

// A view with a LazyLoadScrollList wired to it by hand. The view starts with 0 rows and
// SelfInitialize off, because rows arrive later through Fill or FillWithPages followed by
// SyncCount.
struct LazyList {
  RecyclingList list;
  Owner *owner;
  platform::GameObject *cover;
  platform::GameObject *loading;
  int loaderCalls = 0;

  explicit LazyList(int rows) : list(0, [](RecyclableScrollRect &view) { view.SelfInitialize = false; }) {
    owner = platform::ui::CreateUIObject("Owner", list.ui.canvas_object)->AddComponent<Owner>();
    cover = platform::ui::CreateUIObject("Cover", list.ui.canvas_object);
    loading = platform::ui::CreateUIObject("Loading", list.ui.canvas_object);
    owner->rows = rows;
    auto &lazy = owner->lazy;
    lazy.CoverScreenLoading = cover;
    lazy.LoadingScreen = loading;
    lazy.MainController = owner;
    lazy._recyclableScrollRect = list.view;
    // These two limits feed the expected times in kWatches: a fetch that never reports is unlocked
    // after 2 + 0.1 + 1 + 0.5 = 3.6 s.
    lazy.Maximum_Timer = 2;
    lazy.LoadingScreen_Timer = 1;
    list.ui.world.Frame();
  }
  LazyLoadScrollList &lazy() { return owner->lazy; }
  // Passes no page loader, which leaves paging at the bottom off.
  void Fill() {
    lazy().Set_It([this](ICell *cell, int dataID, int rowID) { list.source.SetCell(cell, dataID, rowID); },
                  [this] { return owner->rows; });
  }
  // Next pages of `page` rows, each `after` seconds long, up to `pages` pages; then nothing more.
  void FillWithPages(double after, int page, int pages) {
    lazy().Set_It([this](ICell *cell, int dataID, int rowID) { list.source.SetCell(cell, dataID, rowID); },
                  [this] { return owner->rows; },
                  [this, after, page, pages](std::function<void()> done) {
                    ++loaderCalls;
                    // The call is counted before this check, so a request past the last page still
                    // shows in loaderCalls: with 5 pages the sixth call ends here, with 0 pages
                    // the first. done() closes the request so that a later hit can ask again.
                    if (loaderCalls > pages) {
                      done();
                      return;
                    }
                    // Started first because the watch needs the handle.
                    auto fetch = owner->StartRoutine(owner->Fetch(after, page, done));
                    lazy().Instantiate_Getting_Data(fetch, list.rowTemplate, false, false, false, false, true,
                                                    true);
                  });
  }
  void SyncCount() { list.source.count = owner->rows; }
  // A scroll step towards the end of a list that already shows its last row.
  void BackAndDown() {
    // Pulls the content back by 20 and lets a frame pass, so that the step down is a real movement
    // although the list already stood at its end.
    list.content->set_anchoredPosition(list.content->anchoredPosition() - platform::ui::Vector2(0, 20));
    list.ui.world.Frame();
    list.ScrollDown(1);
  }
};

// Times are seconds from the start of the fetch. In "slow refresh" the fetch of 0.8 s is noticed
// by 0.82, then come 0.1 s and the 1 s of LoadingScreen_Timer: 1.92. "quick reset" ends before the
// indicator is due at 0.5, so it skips that second and unlocks at 0.32.
struct WatchCase {
  const char *name;
  double completeAt; // negative: never
  bool reset;
  double indicatorFrom; // negative: never shown
  double unlockedAt;
  // Whether cells were built or filled by the time scrolling unlocks; false for a fetch that
  // reports after the 2 s limit, even at 3.3 s, before the unlock.
  bool listChanged;
};

// Frames of 0.02 s; the watch counts the frame it starts in, so its timer runs one frame ahead.
const WatchCase kWatches[] = {
    {"quick reset", 0.2, true, -1, 0.32, true},
    {"slow refresh", 0.8, false, 0.5, 0.82 + 0.1 + 1, true},
    {"never", -1, false, 0.5, 2 + 0.1 + 1 + 0.5, false},
    {"in the last half second", 3.3, false, 0.5, 2 + 0.1 + 1 + 0.5, false},
};

TEST(LazyLoadScrollList, WatchShowsTheIndicatorAndUnlocksOnTime) {
  for (const auto &c : kWatches) {
    LazyList l(30);
    l.Fill();
    l.SyncCount();
    l.list.ui.world.Frames(2);
    ASSERT_EQ(l.list.Rows().size(), 25u) << c.name;
    // Baselines taken after the first layout, so a later difference comes from the watched fetch.
    const int builtBefore = l.list.built;
    const int fillsBefore = l.list.source.fills;

    const double start = l.list.ui.world.Now();
    auto fetch = l.owner->StartRoutine(l.owner->Fetch(c.completeAt, 20, [&] { l.SyncCount(); }));
    l.lazy().Instantiate_Getting_Data(fetch, l.list.rowTemplate, c.reset, true, false, true, !c.reset, true);
    // Checked before a frame runs: the cover and the scroll lock must be in place as soon as the
    // call returns.
    EXPECT_TRUE(l.cover->activeSelf()) << c.name;
    EXPECT_FALSE(l.list.view->vertical) << c.name;
    EXPECT_TRUE(l.lazy().dataFetchInProgress) << c.name;

    std::optional<double> indicator, unlocked;
    // The latest unlock expected is 3.6 s, so 5 s ends the loop for a list that stays locked and
    // lets the assertion below fail instead of hanging.
    while (l.list.ui.world.Now() - start < 5 && !unlocked) {
      l.list.ui.world.Frame();
      const double t = l.list.ui.world.Now() - start;
      if (l.loading->activeSelf() && !indicator)
        indicator = t;
      if (l.list.view->vertical)
        unlocked = t;
    }
    if (c.indicatorFrom < 0) {
      EXPECT_FALSE(indicator) << c.name;
    } else {
      ASSERT_TRUE(indicator) << c.name;
      EXPECT_NEAR(*indicator, c.indicatorFrom, 0.03) << c.name;
    }
    ASSERT_TRUE(unlocked) << c.name;
    EXPECT_NEAR(*unlocked, c.unlockedAt, 0.03) << c.name;
    EXPECT_FALSE(l.loading->activeSelf()) << c.name;
    EXPECT_FALSE(l.cover->activeSelf()) << c.name;
    EXPECT_FALSE(l.lazy().dataFetchInProgress) << c.name;
    EXPECT_FALSE(l.lazy().dataFetchCompleted) << c.name;
    // In the "never" case the routine cannot end by itself, so this shows that the watch stopped
    // it.
    EXPECT_FALSE(fetch.IsRunning()) << c.name;
    const bool changed = l.list.built != builtBefore || l.list.source.fills != fillsBefore;
    EXPECT_EQ(changed, c.listChanged) << c.name;
    l.list.ui.world.Frames(2);
    EXPECT_TRUE(ShowsConsecutiveRows(l.list)) << c.name;
  }
}

TEST(LazyLoadScrollList, TwoBottomHitsWhileAPageLoadsFetchOnePage) {
  LazyList l(30);
  l.FillWithPages(0.3, 30, 5);
  l.SyncCount();
  l.list.ui.world.Frames(2);
  // Reports the bottom directly, so the hits do not depend on the scroll position.
  auto hitBottom = [&] { l.list.view->recyclingSystem()->System_HittedBottom(); };

  hitBottom();
  hitBottom();
  EXPECT_EQ(l.loaderCalls, 1);
  EXPECT_TRUE(l.lazy().LoadingBottom_Data);
  // Page in, the watch still waiting out its last 0.1 s: still one page.
  l.list.ui.world.RunFor(0.35);
  // At 0.35 s the 0.3 s page has landed and this flag is clear, so dataFetchInProgress is what
  // turns the third hit away.
  EXPECT_FALSE(l.lazy().LoadingBottom_Data);
  ASSERT_TRUE(l.lazy().dataFetchInProgress);
  hitBottom();
  EXPECT_EQ(l.loaderCalls, 1);
  l.list.ui.world.RunFor(0.1);
  EXPECT_FALSE(l.lazy().dataFetchInProgress);
  EXPECT_EQ(l.owner->rows, 60);

  // Scrolling on reaches the new rows and asks for the next page once.
  l.SyncCount();
  // The 100 steps are a cap; the condition stops the scroll at the second request.
  l.list.ScrollDown(100, [&] { return l.loaderCalls == 2; });
  EXPECT_EQ(l.loaderCalls, 2);
  EXPECT_EQ(l.list.Last(), 59);
  l.BackAndDown();
  EXPECT_EQ(l.loaderCalls, 2);
  l.list.ui.world.RunFor(0.5);
  l.SyncCount();
  l.BackAndDown();
  l.list.ScrollDown(100, [&] { return l.list.Last() == 89; });
  EXPECT_EQ(l.list.Last(), 89);
  EXPECT_TRUE(ShowsConsecutiveRows(l.list));
}

TEST(LazyLoadScrollList, BottomAsksNothingWithoutPagingOrOnASinglePlayerTable) {
  {
    LazyList l(30); // paging off
    l.Fill();
    l.SyncCount();
    l.list.ui.world.Frames(2);
    l.list.ScrollDown(40);
    EXPECT_FALSE(l.lazy().LoadingBottom_Data);
    EXPECT_FALSE(l.lazy().LoadDataOnBottom);
  }
  {
    LazyList l(30);
    auto *hub = platform::ui::CreateUIObject("Hub")->AddComponent<UIManager>();
    hub->CurrentTableDetail = Tables{};
    hub->CurrentTableDetail->type = "private";
    hub->CurrentTableDetail->no_of_players = "one";
    l.FillWithPages(0.1, 30, 5);
    l.SyncCount();
    l.list.ui.world.Frames(2);
    l.list.ScrollDown(40);
    EXPECT_EQ(l.loaderCalls, 0);
    // Changed without another Set_It, so the table must be looked up at the time of the hit.
    hub->CurrentTableDetail->no_of_players = "two";
    l.BackAndDown();
    EXPECT_EQ(l.loaderCalls, 1);
  }
  {
    // A loader with nothing more ends at once, so every further hit asks again.
    LazyList l(30);
    l.FillWithPages(0.1, 30, 0);
    l.SyncCount();
    l.list.ui.world.Frames(2);
    l.list.view->recyclingSystem()->System_HittedBottom();
    l.list.view->recyclingSystem()->System_HittedBottom();
    EXPECT_EQ(l.loaderCalls, 2);
    EXPECT_FALSE(l.lazy().LoadingBottom_Data);
  }
}

TEST(LazyLoadScrollList, OpenAndCloseClearTheFetchState) {
  LazyList l(30);
  l.Fill();
  // Set by hand to stand for a fetch cut off midway, with scrolling still locked.
  l.lazy().LoadingBottom_Data = l.lazy().dataFetchCompleted = l.lazy().dataFetchInProgress = true;
  l.list.view->vertical = false;
  l.lazy().Open();
  EXPECT_FALSE(l.lazy().LoadingBottom_Data || l.lazy().dataFetchCompleted || l.lazy().dataFetchInProgress);
  EXPECT_TRUE(l.list.view->vertical);

  l.cover->SetActive(true);
  l.loading->SetActive(true);
  l.lazy().dataFetchCompleted = l.lazy().dataFetchInProgress = true;
  l.lazy().Close();
  EXPECT_FALSE(l.lazy().dataFetchCompleted || l.lazy().dataFetchInProgress);
  EXPECT_FALSE(l.cover->activeSelf() || l.loading->activeSelf());
}

} // namespace

// The list is held by pointer so it can be destroyed while the view lives on. The callbacks
// capture locals of this test, and the view must drop its data source rather than reach them
// through a dead list.
TEST(LazyLoadScrollList, AViewOutlivingItsListNeverCallsIt) {
  RecyclingList list(0, [](RecyclableScrollRect &view) { view.SelfInitialize = false; });
  int rows = 100;
  auto lazy = std::make_unique<LazyLoadScrollList>();
  lazy->_recyclableScrollRect = list.view;
  lazy->Set_It([&](ICell *cell, int dataID, int rowID) { list.source.SetCell(cell, dataID, rowID); },
               [&] { return rows; }, [](std::function<void()> done) { done(); });
  list.source.count = rows;
  list.ui.world.Frames(2);
  ASSERT_EQ(list.Rows().size(), 25u);
  lazy.reset();
  const int fills = list.source.fills;
  // With 100 rows and 25 cells, scrolling and a refresh would both need new fills if the source
  // were still attached.
  list.ScrollDown(10);
  list.view->RefreshData(true, true);
  EXPECT_EQ(list.source.fills, fills);
  EXPECT_EQ(list.view->DataSource, nullptr);
}
