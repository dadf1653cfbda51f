/*
 * Builds small UI trees under a canvas, runs a layout update and compares the resulting world
 * rectangles with values worked out by hand. UpdateCanvases is the step that applies layout, so it
 * runs after changes and before positions are checked. World y grows upwards and a rectangle's x
 * and y are its lower-left corner, so items stacked from the top have falling y values.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/ui/CanvasUpdate.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

using namespace platform::ui;

namespace {

// Callers pass -1 for a size the item leaves to its group, as with the width of the items stacked
// vertically.
LayoutElement *Sized(platform::GameObject *parent, float pw, float ph, float flex_w = -1) {
  auto *e = CreateUIObject("Item", parent)->AddComponent<LayoutElement>();
  e->preferredWidth = pw;
  e->preferredHeight = ph;
  e->flexibleWidth = flex_w;
  return e;
}

Rect World(platform::Component *c) { return RectOf(c->gameObject())->WorldRect(); }

void ExpectRect(Rect got, Rect want, const char *what) {
  EXPECT_NEAR(got.x, want.x, 0.01) << what;
  EXPECT_NEAR(got.y, want.y, 0.01) << what;
  EXPECT_NEAR(got.width, want.width, 0.01) << what;
  EXPECT_NEAR(got.height, want.height, 0.01) << what;
}

} // namespace

TEST(Layout, VerticalGroupStacksAndAFitterSizesTheContent) {
  UiWorld ui;
  auto *panel = UiWorld::Box("Panel", ui.canvas_object, 100, 100, 300, 500);
  RectOf(panel)->set_pivot({0, 1}); // grows downwards from its top edge at y 600
  RectOf(panel)->set_anchoredPosition({100, 600});
  auto *group = panel->AddComponent<VerticalLayoutGroup>();
  group->padding = {10, 10, 10, 10};
  group->spacing = 5;
  group->childForceExpandHeight = false;
  auto *a = Sized(panel, -1, 50);
  auto *b = Sized(panel, -1, 60);
  // This item and the next come before the label so that the label's position shows whether they
  // were skipped: counting the hidden one would push it down by 1005, the ignored one by 75.
  auto *hidden = Sized(panel, -1, 1000);
  hidden->gameObject()->SetActive(false);
  auto *free = Sized(panel, -1, 70);
  free->ignoreLayout = true;
  RectOf(free->gameObject())->set_sizeDelta({33, 33});
  auto *label = CreateUIObject("Label", panel)->AddComponent<Text>();
  label->text = "one\ntwo";
  label->fontSize = 20;
  UpdateCanvases(ui.world.scene());

  // Top 600 less padding 10 less height 50 gives y 540; the width is 300 less 10 on both sides.
  // The next item lands at 540 - 5 - 60 = 475.
  ExpectRect(World(a), {110, 540, 280, 50}, "first");
  ExpectRect(World(b), {110, 475, 280, 60}, "second");
  const float text_h = label->preferredHeight();
  ExpectRect(World(label), {110, 470 - text_h, 280, text_h}, "label");
  EXPECT_EQ(RectOf(free->gameObject())->rect().size(), Vector2(33, 33));

  auto *fitter = panel->AddComponent<ContentSizeFitter>();
  fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  UpdateCanvases(ui.world.scene());
  EXPECT_NEAR(RectOf(panel)->rect().height, 10 + 50 + 5 + 60 + 5 + text_h + 10, 0.01);
  EXPECT_NEAR(RectOf(panel)->rect().width, 300, 0.01);
  // The pivot is on the top edge, so shrinking from 500 raises the bottom edge and leaves the
  // first item in place.
  ExpectRect(World(a), {110, 540, 280, 50}, "first after fitting");
}

TEST(Layout, HorizontalGroupSharesFlexibleSpaceAndAligns) {
  UiWorld ui;
  auto *row = UiWorld::Box("Row", ui.canvas_object, 0, 0, 420, 100);
  auto *group = row->AddComponent<HorizontalLayoutGroup>();
  group->spacing = 20;
  group->childForceExpandWidth = false;
  group->childForceExpandHeight = false;
  auto *a = Sized(row, 0, 40, 1);
  auto *b = Sized(row, 0, 40, 3);
  UpdateCanvases(ui.world.scene());
  // Both preferred widths are 0, so the 420 - 20 = 400 left after spacing is split by flexible
  // weight: 400 / 4 = 100 per share.
  ExpectRect(World(a), {0, 60, 100, 40}, "one share");
  ExpectRect(World(b), {120, 60, 300, 40}, "three shares");

  // Not controlling sizes: children keep theirs and sit where the alignment puts them.
  group->childControlWidth = false;
  group->childControlHeight = false;
  group->childAlignment = TextAnchor::MiddleCenter;
  // The update above left the items 100 and 300 wide, so their own sizes have to be set again
  // before alignment is checked.
  RectOf(a->gameObject())->set_sizeDelta({50, 20});
  RectOf(b->gameObject())->set_sizeDelta({30, 20});
  UpdateCanvases(ui.world.scene());
  // 50 + 20 + 30 = 100 wide, centred in 420: starts at 160.
  ExpectRect(World(a), {160, 40, 50, 20}, "centred first");
  ExpectRect(World(b), {230, 40, 30, 20}, "centred second");
}

TEST(Layout, GridFillsRowsAndFitsItsHeight) {
  UiWorld ui;
  auto *grid_object = UiWorld::Box("Grid", ui.canvas_object, 0, 0, 400, 100);
  RectOf(grid_object)->set_pivot({0, 1});
  RectOf(grid_object)->set_anchoredPosition({0, 1000});
  auto *grid = grid_object->AddComponent<GridLayoutGroup>();
  grid->cellSize = {100, 50};
  grid->spacing = {10, 10};
  grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 3;
  std::vector<LayoutElement *> cells;
  for (int i = 0; i < 7; ++i)
    cells.push_back(Sized(grid_object, -1, -1));
  grid_object->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  UpdateCanvases(ui.world.scene());
  EXPECT_NEAR(RectOf(grid_object)->rect().height, 3 * 50 + 2 * 10, 0.01);
  ExpectRect(World(cells[0]), {0, 950, 100, 50}, "first cell");
  // Index 4 is row 1, column 1, counted from 0: x = 110 and y = 1000 - 60 - 50 = 890, where 60 is
  // cell height plus spacing.
  ExpectRect(World(cells[4]), {110, 890, 100, 50}, "second row, second column");
  ExpectRect(World(cells[6]), {0, 830, 100, 50}, "third row");

  grid->startCorner = GridLayoutGroup::Corner::UpperRight;
  UpdateCanvases(ui.world.scene());
  // Three columns take 320 of the 400 units, and the mirroring happens within that block: the
  // first cell goes to 2 * 110 = 220, not to 300 at the right edge.
  ExpectRect(World(cells[0]), {220, 950, 100, 50}, "from the right");
}

// Where layout applies is remembered from one update to the next: it follows the scene as groups
// are shown, changed, disabled and added, and values changed inside a group count every time.
TEST(Layout, FollowsGroupsShownChangedDisabledAndAdded) {
  UiWorld ui;
  auto *holder = UiWorld::Box("Holder", ui.canvas_object, 0, 0, 400, 400);
  holder->SetActive(false);
  auto *panel = UiWorld::Box("Panel", holder, 100, 100, 300, 300);
  RectOf(panel)->set_pivot({0, 1});
  RectOf(panel)->set_anchoredPosition({100, 400});
  auto *group = panel->AddComponent<VerticalLayoutGroup>();
  group->childForceExpandHeight = false;
  auto *a = Sized(panel, -1, 50);
  auto *b = Sized(panel, -1, 60);
  // This update runs while the holder is hidden, so the next one has to notice the group
  // appearing.
  UpdateCanvases(ui.world.scene());
  holder->SetActive(true);
  UpdateCanvases(ui.world.scene());
  ExpectRect(World(b), {100, 290, 300, 60}, "laid out once shown");

  a->preferredHeight = 80;
  UpdateCanvases(ui.world.scene());
  ExpectRect(World(b), {100, 260, 300, 60}, "a changed size moves the next");

  group->set_enabled(false);
  RectOf(b->gameObject())->set_anchoredPosition({0, 0});
  // Recorded after the manual move; a group still at work would put the item back at y 260.
  const Rect placed = World(b);
  UpdateCanvases(ui.world.scene());
  ExpectRect(World(b), placed, "a disabled group places nothing");

  auto *other = UiWorld::Box("Other", ui.canvas_object, 500, 0, 200, 400);
  auto *fitter = other->AddComponent<ContentSizeFitter>();
  fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  other->AddComponent<VerticalLayoutGroup>();
  Sized(other, -1, 70);
  UpdateCanvases(ui.world.scene());
  EXPECT_NEAR(RectOf(other)->rect().height, 70, 0.01) << "a group added later is laid out";
}
