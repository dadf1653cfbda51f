/*
 * Exercises the recycling list view against a small world that is stepped by hand. Each test
 * builds its own RecyclingList and runs two frames before reading rows, since the pool is set up
 * over frames rather than at once. It then scrolls, drags, refreshes or reloads, and compares the
 * item numbers the row views show with the ones expected. The recurring rule is that at most 25
 * row views exist however long the data is, and that scrolling re-binds those views instead of
 * building more.
 */
#include "ui/RecyclableScrollRect.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "RecyclingListFixture.h"
#include "table/UIManager.h"
#include "ui/HorizontalRecyclingSystem.h"
#include "ui/VerticalRecyclingSystem.h"

using platform::ui::Vector2;

namespace {

// For vertical lists only: on a sideways list the cast gives null, and there is no check before
// the dereference.
VerticalRecyclingSystem &Engine(RecyclingList &list) {
  return *dynamic_cast<VerticalRecyclingSystem *>(list.view->recyclingSystem());
}

} // namespace

TEST(RecyclableScrollRect, BuildsOneRowViewPerItemUpToThePool) {
  struct Case {
    int items;
    int rows;
  };
  // The cases sit on both sides of the pool limit: 0 and 10 items need fewer views than the pool
  // allows, 25 fills it exactly, and 1000 must still stop at 25. With rows 50 high the content is
  // then 25 x 50 = 1250 high, not 50000.
  for (const Case c : {Case{0, 0}, Case{10, 10}, Case{25, 25}, Case{1000, 25}}) {
    RecyclingList list(c.items);
    list.ui.world.Frames(2);
    EXPECT_EQ(list.built, c.rows) << c.items;
    EXPECT_EQ(list.Rows().size(), std::size_t(c.rows)) << c.items;
    EXPECT_TRUE(ShowsConsecutiveRows(list)) << c.items;
    // The content holds the pool only.
    EXPECT_FLOAT_EQ(list.content->rect().height, 50.0f * float(c.rows)) << c.items;
    if (c.rows > 0) {
      EXPECT_EQ(list.First(), 0);
      EXPECT_EQ(list.view->Get_TopChild(), list.Rows().front()->gameObject());
    } else {
      EXPECT_EQ(list.view->Get_TopChild(), nullptr);
      list.ScrollDown(3); // nothing to recycle, nothing breaks
    }
  }
}

TEST(RecyclableScrollRect, ScrollingToTheEndBindsTheLastItemAndBack) {
  RecyclingList list(1000);
  int bottoms = 0;
  list.view->InitializeActions([&] { ++bottoms; });
  list.ui.world.Frames(2);
  list.ScrollDown(200, [&] { return list.view->Get_CellByDataID(999) != nullptr; });
  ASSERT_NE(list.view->Get_CellByDataID(999), nullptr);
  EXPECT_EQ(list.built, 25);
  EXPECT_EQ(list.Last(), 999);
  EXPECT_TRUE(ShowsConsecutiveRows(list));
  EXPECT_GE(bottoms, 1);

  // Every further step towards the end signals again.
  const int before = bottoms;
  // Moves the content back towards the top by 10, so that the ScrollDown that follows has some
  // distance left to travel and can signal the end again.
  list.content->set_anchoredPosition(list.content->anchoredPosition() - Vector2(0, 10));
  list.ui.world.Frame();
  list.ScrollDown(2);
  EXPECT_GT(bottoms, before);

  list.ScrollUp(200, [&] { return list.First() == 0; });
  EXPECT_EQ(list.First(), 0);
  // currentItemCount is one past the last bound item, so it falls back from 1000 at the end to 25
  // when items 0 to 24 are bound again.
  EXPECT_EQ(Engine(list).currentItemCount, 25);
  EXPECT_TRUE(ShowsConsecutiveRows(list));
  EXPECT_EQ(list.built, 25);
}

TEST(RecyclableScrollRect, ADragCarriesOnAcrossARecyclingStep) {
  RecyclingList list(1000);
  list.ui.world.Frames(2);
  // Put the pool's end just below the view, then drag up far enough to recycle.
  list.content->set_anchoredPosition({0, 850});
  list.ui.world.Frame();
  // Looks the row up by item number on each call, because a row view may be bound to another item
  // after recycling. The -1 stands for an item that no view holds at the moment.
  auto rowY = [&](int dataID) {
    auto *cell = dynamic_cast<Row *>(list.view->Get_CellByDataID(dataID));
    return cell ? platform::ui::RectOf(cell->gameObject())->position().y : -1.0f;
  };
  // Item 20 is far enough from the top of the pool to stay bound while the first rows are moved to
  // the end, so its position can be compared before and after.
  const float start = rowY(20);
  list.ui.Down(300, 200);
  list.ui.Move(300, 215); // the drag begins here
  list.ui.world.Frame();
  list.ui.Move(300, 300);
  list.ui.world.Frame();
  ASSERT_GT(Engine(list).currentItemCount, 25) << "the drag should have recycled";
  list.ui.Move(300, 340);
  list.ui.world.Frame();
  // The distance counts from where the drag began, not from the press: 340 - 215 = 125, whereas
  // the press at 200 would give 140. A recycling step that lost the drag's reference point would
  // show up here as a jump.
  EXPECT_FLOAT_EQ(rowY(20), start + 125); // follows the pointer exactly
  list.ui.Up(300, 340);
  list.ui.world.Frame();
}

TEST(RecyclableScrollRect, RefreshToTopShowsTheFirstRowsThenScrollsUp) {
  RecyclingList list(1000);
  list.ui.world.Frames(2);
  list.ScrollDown(20);
  ASSERT_GT(list.First(), 100);
  list.view->RefreshData(true, true);
  // Checked before any frame runs: the first rows are bound within the call itself, and only the
  // movement to the top takes time.
  EXPECT_EQ(list.First(), 0);
  EXPECT_TRUE(ShowsConsecutiveRows(list));
  // A normalized position of 1 is the top. After 0.08 s the view must still be on its way, and
  // after 0.12 s in total it must have arrived exactly.
  list.ui.world.RunFor(0.08);
  EXPECT_LT(list.view->verticalNormalizedPosition(), 0.99f);
  list.ui.world.RunFor(0.04);
  EXPECT_FLOAT_EQ(list.view->verticalNormalizedPosition(), 1.0f);
  list.ui.world.Frame();
  EXPECT_EQ(list.First(), 0);

  // Showing its first rows, a refresh that minds the top binds nothing.
  const int fills = list.source.fills;
  list.view->RefreshData(false, false);
  EXPECT_EQ(list.source.fills, fills);
  // Refresh_TopList does the same as a refresh to the top.
  list.ScrollDown(20);
  list.view->Refresh_TopList(50, true);
  EXPECT_EQ(list.First(), 0);
  list.ui.world.RunFor(0.12);
  EXPECT_FLOAT_EQ(list.view->verticalNormalizedPosition(), 1.0f);
}

TEST(RecyclableScrollRect, RefreshInPlaceShowsChangedData) {
  RecyclingList list(1000);
  list.ui.world.Frames(2);
  list.ScrollDown(10);
  const auto shown = list.Shown();
  // Overwrites what each row recorded, so the comparison below can only hold if the refresh binds
  // every row again, and to the same item as before.
  for (auto *row : list.Rows())
    row->shown = -1;
  list.view->RefreshData(false, true);
  EXPECT_EQ(list.Shown(), shown);
}

// A row view destroyed by someone else: its cell is never handed out, and the next refresh builds a
// whole pool again.
TEST(RecyclableScrollRect, ARowViewDestroyedFromOutsideIsNeverHandedOut) {
  RecyclingList list(100);
  list.ui.world.Frames(2);
  platform::Destroy(list.view->Get_TopChild());
  list.ui.world.Frame();
  EXPECT_EQ(list.view->Get_CellByDataID(0), nullptr);
  // Only the destroyed row's item is withheld; its neighbour can still be looked up.
  EXPECT_NE(list.view->Get_CellByDataID(1), nullptr);
  list.ScrollDown(3); // nothing recycles a broken pool
  list.view->RefreshData(false, true);
  EXPECT_EQ(list.Rows().size(), 25u);
  ASSERT_NE(list.view->Get_CellByDataID(0), nullptr);
  EXPECT_EQ(list.First(), 0);
  EXPECT_TRUE(ShowsConsecutiveRows(list));
}

TEST(RecyclableScrollRect, ReloadRebuildsThePoolOnTheSceneHub) {
  RecyclingList list(10);
  // The list is never given this hub, so it has to find it in the scene by itself. It must exist
  // before the reload is started on the hidden list.
  auto *hub = platform::ui::CreateUIObject("Hub")->AddComponent<UIManager>();
  list.ui.world.Frames(2);
  list.view->gameObject()->SetActive(false);
  list.source.count = 500;
  // A template of 200 x 50 is a quarter as high as it is wide, so the row height of 100 expected
  // below corresponds to a viewport 400 wide. The name tells the new rows from those of the first
  // pool.
  CellPrototype other([&](platform::GameObject *parent) {
    auto *row = UiBox(parent, 0, 0, 200, 50, "Wide");
    row->AddComponent<Row>();
    return row;
  });
  list.view->ReloadData(other, true);
  list.ui.world.Frames(2); // hosted by the hub, so it runs while the list is hidden
  list.view->gameObject()->SetActive(true);
  list.ui.world.Frame();
  const auto rows = list.Rows();
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(rows.front()->gameObject()->name(), "Wide");
  // The template's proportions at the viewport's width.
  EXPECT_FLOAT_EQ(platform::ui::RectOf(rows.front()->gameObject())->rect().height, 100.0f);
  EXPECT_TRUE(ShowsConsecutiveRows(list));
  // The set-up ran while hidden, so the view listens again and recycles.
  list.ScrollDown(100, [&] { return list.view->Get_CellByDataID(499) != nullptr; });
  EXPECT_NE(list.view->Get_CellByDataID(499), nullptr);
  (void)hub;
}

// Data taken away under the rows on screen: the list re-binds to rows that exist, never shows one row
// twice and scrolls on.
TEST(RecyclableScrollRect, KeepsWorkingWhenItsDataShrinksUnderTheRows) {
  // What the owner does before the next scroll step: nothing, refresh in place (the lazy list's
  // refresh path), or reload with the same template without a true reset.
  enum class Then { Scroll, Refresh, Reload };
  struct Case {
    int shrinkTo;
    Then then;
  };
  // The sizes are chosen around the pool of 25: 300 and 30 leave more items than views, 25 leaves
  // exactly one per view, 10 leaves too few for a full pool, and 0 leaves none.
  const Case cases[] = {{300, Then::Scroll}, {300, Then::Refresh}, {300, Then::Reload}, {30, Then::Scroll},
                        {30, Then::Refresh}, {25, Then::Refresh},  {25, Then::Reload},  {10, Then::Scroll},
                        {10, Then::Refresh}, {0, Then::Scroll}};
  for (const Case c : cases) {
    const std::string name = std::to_string(c.shrinkTo) + " then " + std::to_string(int(c.then));
    RecyclingList list(1000);
    list.ui.world.Frames(2);
    list.ScrollDown(60);
    // The largest shrunken size is 300, so starting beyond item 400 guarantees that in every case
    // all bound rows point past the end of the data.
    ASSERT_GT(list.First(), 400);
    list.source.count = c.shrinkTo;
    if (c.then == Then::Refresh)
      list.view->RefreshData(false, true);
    if (c.then == Then::Reload)
      list.view->ReloadData(list.rowTemplate, false);
    // Taken before any further scrolling, so a refresh or reload that asked the source for a
    // missing item is caught on its own.
    EXPECT_TRUE(list.source.outOfRange.empty()) << name;
    list.content->set_anchoredPosition(list.content->anchoredPosition() - Vector2(0, 20));
    list.ui.world.Frame();
    // First() is -1 when no row is shown, so the test is <= 0 rather than == 0 to let the empty
    // case finish as well.
    list.ScrollUp(100, [&] { return list.First() <= 0; });
    list.ui.world.Frame();
    EXPECT_TRUE(ShowsConsecutiveRows(list)) << name;
    EXPECT_EQ(list.First(), c.shrinkTo > 0 ? 0 : -1) << name;
    if (c.shrinkTo > 0) {
      list.ScrollDown(100, [&] { return list.Last() == c.shrinkTo - 1; });
      EXPECT_EQ(list.Last(), c.shrinkTo - 1) << name;
      EXPECT_TRUE(ShowsConsecutiveRows(list)) << name;
    }
  }
}

TEST(RecyclableScrollRect, GridPlacesSegmentsPerRow) {
  // A grid has at least two segments: asking for 1 gives 2. The 4 set last is what the rest of the
  // test uses, and four cells 100 wide fill the width.
  RecyclingList list(
      100,
      [](RecyclableScrollRect &view) {
        view.IsGrid = true;
        view.set_Segments(1);
        EXPECT_EQ(view.Segments(), 2);
        view.set_Segments(4);
      },
      100, 100);
  list.ui.world.Frames(2);
  auto &engine = Engine(list);
  EXPECT_FLOAT_EQ(engine._cellWidth, 100);
  EXPECT_FLOAT_EQ(list.content->rect().height, 100.0f * 7); // 25 cells in rows of 4
  list.ScrollDown(100, [&] { return list.view->Get_CellByDataID(99) != nullptr; });
  ASSERT_NE(list.view->Get_CellByDataID(99), nullptr);
  std::set<int> shown;
  for (auto *row : list.Rows())
    shown.insert(row->shown);
  // Together these three checks rule out gaps and repeats: 25 different items with 75 as the
  // lowest and 99 as the highest can only be 75 to 99.
  EXPECT_EQ(shown.size(), 25u);
  EXPECT_EQ(*shown.rbegin(), 99);
  EXPECT_EQ(*shown.begin(), 75);
  list.ScrollUp(100, [&] { return list.view->Get_CellByDataID(0) != nullptr; });
  EXPECT_NE(list.view->Get_CellByDataID(0), nullptr);
  EXPECT_TRUE(list.source.outOfRange.empty());
}

TEST(RecyclableScrollRect, SidewaysListRecyclesAndRefusesReloads) {
  RecyclingList list(
      1000,
      [](RecyclableScrollRect &view) { view.Direction = RecyclableScrollRect::DirectionType::Horizontal; },
      100, 300);
  list.ui.world.Frames(2);
  EXPECT_TRUE(list.view->horizontal);
  EXPECT_FALSE(list.view->vertical);
  auto &engine = *dynamic_cast<HorizontalRecyclingSystem *>(list.view->recyclingSystem());
  EXPECT_EQ(engine._cellPool.size(), 25u);
  // Jumps to the right end and runs a frame so the engine can recycle, which moves the end further
  // on. From 25 to 1000 there are 975 items to bind, so 300 rounds suffice only if a round binds
  // more than three on average; the limit also keeps a stuck list from looping forever.
  for (int i = 0; i < 300 && engine.currentItemCount < 1000; ++i) {
    list.view->set_horizontalNormalizedPosition(1);
    list.ui.world.Frame();
  }
  EXPECT_EQ(engine.currentItemCount, 1000);
  for (int i = 0; i < 300 && engine.currentItemCount > 25; ++i) {
    list.view->set_horizontalNormalizedPosition(0);
    list.ui.world.Frame();
  }
  EXPECT_EQ(engine.currentItemCount, 25);
  EXPECT_TRUE(list.source.outOfRange.empty());
  std::set<int> shown;
  // Reads the item numbers from the engine's cached cells; a set ignores their order, which
  // recycling may have rotated.
  for (auto &holder : engine._cachedCells)
    shown.insert(holder.dataID);
  EXPECT_EQ(shown, (std::set<int>{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                  13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}));

  // Emptied first so that the count below covers just the three calls that follow.
  list.ui.world.ClearLog();
  list.view->ReloadData(list.rowTemplate, true);
  list.view->RefreshData(true, true);
  EXPECT_EQ(list.view->Get_TopChild(), nullptr);
  EXPECT_EQ(list.ui.world.Errors().size(), 3u); // reset, refresh, top child
  list.ui.world.Frames(2);
  // The frames before this give a wrongly started rebuild time to run; an unchanged count shows
  // that the refused reload built no views.
  EXPECT_EQ(list.built, 25);
}
