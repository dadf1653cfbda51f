// The table screen's small scene behaviours: the safe-area fitter, the pager, the toggle painters, the
// spinner, the anchor reset, the parent finder, the developers' screenshot key and the menu's links.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "history/RankTab_Core.h"
#include "history/RollsTab_Core.h"
#include "platform/services/ScreenCapture.h"
#include "platform/services/WebPages.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/Settings.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIObject.h"
#include "support/TestWorld.h"
#include "table/ChangingToggleColor.h"
#include "table/FindParent.h"
#include "table/NextPrevious.h"
#include "table/Rotate.h"
#include "table/SafeZone.h"
#include "table/SetAnchorPos.h"
#include "table/ToggleColorChange.h"
#include "table/UIMFMenu.h"
#include "table/takeScreenShot.h"

namespace {

namespace ui = platform::ui;

// Counts the refresh calls and does no list work, so the test can tell one refresh per change from
// one per frame.
struct CountingRank : RankTab_Core {
  void RefreshListOnResolutionUpdate() override { ++refreshed; }
  int refreshed = 0;
};

TEST(SafeZone, FitsThePanelAndRefreshesTheListsOncePerChange) {
  TestWorld world;
  // The area is x, y, width and height on a 1920 by 1080 screen, and the anchors are its edges as
  // fractions of that screen. The right edge is 100 + 1720 = 1820 of 1920, and the top is 50 + 980
  // = 1030 of 1080.
  ui::Screen::SetSafeArea({100, 50, 1720, 980});
  auto *panel = ui::CreateUIObject("Safe");
  auto *zone = panel->AddComponent<SafeZone>();
  zone->panelSafeArea = ui::RectOf(panel);
  zone->ChangeRezToObj = true;
  auto *rank = world.scene().CreateObject("rank")->AddComponent<CountingRank>();
  zone->RankCore = rank;
  world.Frame();
  EXPECT_FLOAT_EQ(zone->panelSafeArea->anchorMin().x, 100.0f / 1920);
  EXPECT_FLOAT_EQ(zone->panelSafeArea->anchorMin().y, 50.0f / 1080);
  EXPECT_FLOAT_EQ(zone->panelSafeArea->anchorMax().x, 1820.0f / 1920);
  EXPECT_FLOAT_EQ(zone->panelSafeArea->anchorMax().y, 1030.0f / 1080);
  world.RunFor(1);
  // The first frame has already fitted the panel by now, so the zero also shows that the first fit
  // does not count as a change.
  EXPECT_EQ(rank->refreshed, 0) << "nothing changed";

  // The device turns: the panel follows and the lists are told once.
  ui::Screen::SetSize(1080, 1920);
  // Size and area are both set before the world runs again, so the turn is seen as one change and
  // gives one refresh, not two.
  ui::Screen::SetSafeArea({0, 0, 1080, 1920});
  world.RunFor(1);
  EXPECT_EQ(rank->refreshed, 1);
  EXPECT_FLOAT_EQ(zone->panelSafeArea->anchorMin().x, 0);
  EXPECT_FLOAT_EQ(zone->panelSafeArea->anchorMax().y, 1);
  // The area moves here while the size stays, and that alone must count as a change. The lower
  // anchor is now measured against the turned height of 1920.
  ui::Screen::SetSafeArea({0, 100, 1080, 1720});
  world.RunFor(1);
  EXPECT_EQ(rank->refreshed, 2);
  EXPECT_FLOAT_EQ(zone->panelSafeArea->anchorMin().y, 100.0f / 1920);
}

TEST(Pager, StepsThroughEveryPageAndBackToTheFirst) {
  TestWorld world;
  auto *holder = ui::CreateUIObject("Pager");
  auto *pager = holder->AddComponent<NextPrevious>();
  pager->parent = ui::CreateUIObject("Pages", holder);
  for (const char *name : {"one", "two", "three"})
    pager->pages.push_back([name](platform::GameObject *parent) { return ui::CreateUIObject(name, parent); });
  // The first page is put up by hand, so the first press of Next has to lead to "two".
  platform::Instantiate(pager->pages[0], pager->parent);
  world.Frame();
  const auto shown = [&] { return pager->parent->children().front()->name(); };
  std::vector<std::string> seen;
  for (int i = 0; i < 3; ++i) {
    pager->BtnNext();
    // The frame lets the page change finish before the front child is read; a page on its way out
    // would otherwise still be a candidate for the front.
    world.Frame();
    seen.push_back(shown());
  }
  for (int i = 0; i < 3; ++i) {
    pager->BtnPrev();
    world.Frame();
    seen.push_back(shown());
  }
  // Both ends hold instead of wrapping round: the third Next stays on "three" and the third Prev
  // stays on "one". The extra Next is not counted up either, since a single Prev then gives "two"
  // at once.
  EXPECT_EQ(seen, (std::vector<std::string>{"two", "three", "three", "two", "one", "one"}));
  EXPECT_EQ(pager->parent->children().size(), 1u);
}

TEST(TogglePainters, LabelAndImageFollowTheToggle) {
  TestWorld world;
  auto *object = ui::CreateUIObject("Toggle");
  auto *toggle = object->AddComponent<ui::Toggle>();
  // The order of these children matters. The painter takes its label from the third child as soon
  // as it is added, so all three must exist before it does.
  ui::CreateUIObject("Background", object);
  ui::CreateUIObject("Check", object);
  auto *label = ui::CreateUIObject("Label", object)->AddComponent<ui::Text>();
  auto *painter = object->AddComponent<ToggleColorChange>();
  painter->checkMark = object->children()[1];
  EXPECT_EQ(painter->LableTxt, label) << "the third child's text";
  toggle->set_isOn(true);
  // The test calls the painter by hand after each change of the toggle. It reads the toggle's
  // state: on gives a black label with the mark shown, off a white label with the mark hidden.
  painter->toggleFun();
  EXPECT_EQ(label->color, ui::Color::black());
  EXPECT_TRUE(painter->checkMark->activeSelf());
  toggle->set_isOn(false);
  painter->toggleFun();
  EXPECT_EQ(label->color, ui::Color::white());
  EXPECT_FALSE(painter->checkMark->activeSelf());

  auto *colour = object->AddComponent<ChangingToggleColor>();
  colour->MainToggle = toggle;
  colour->ToChange = ui::CreateUIObject("Tinted", object)->AddComponent<ui::Image>();
  colour->normalColor = ui::Color(0.2f, 0.2f, 0.2f, 1);
  colour->OnColor = ui::Color(1, 0.8f, 0, 1);
  // This component is called by nobody here and must follow the toggle by itself, so it gets a
  // frame to start before the toggle changes.
  world.Frame();
  toggle->set_isOn(true);
  EXPECT_EQ(colour->ToChange->color, colour->OnColor);
  // Hiding and showing takes the component through its disable and enable steps, after which the
  // colour must still follow the toggle.
  object->SetActive(false);
  object->SetActive(true);
  toggle->set_isOn(false);
  EXPECT_EQ(colour->ToChange->color, colour->normalColor) << "listening once after being shown again";
}

TEST(SpinnerAndAnchor, TurnAtTheirRatesAndComeBackToTheAnchor) {
  TestWorld world;
  auto *spinner = ui::CreateUIObject("Spinner")->AddComponent<Rotate>();
  world.Frame();
  world.RunFor(0.9);
  // 0.9 s at 100 degrees a second gives 90 degrees. The other 2 come from the single frame run
  // before, which is 0.02 s long.
  EXPECT_NEAR(spinner->angle_y, 90 + 2, 0.01) << "100 degrees a second";
  // The turn is drawn as a horizontal scale by the cosine of the angle. At 92 degrees that is
  // about -0.035, so the picture is just past edge-on and mirrored.
  EXPECT_NEAR(ui::RectOf(spinner->gameObject())->localScale().x, std::cos(92 * 3.14159265 / 180), 1e-4);

  auto *object = ui::CreateUIObject("Anchored");
  object->AddComponent<SetAnchorPos>();
  world.Frame();
  ui::RectOf(object)->set_anchoredPosition({40, 40});
  // The two runs bracket the wait: the moved position still stands after 1.9 s and is back at zero
  // after 2.1 s.
  world.RunFor(1.9);
  EXPECT_EQ(ui::RectOf(object)->anchoredPosition(), ui::Vector2(40, 40));
  world.RunFor(0.2);
  EXPECT_EQ(ui::RectOf(object)->anchoredPosition(), ui::Vector2(0, 0));
  // The reset is no single event. A repeat every two seconds would not be due until about the
  // fourth second, yet the position is back after one more second.
  ui::RectOf(object)->set_anchoredPosition({5, 5});
  world.RunFor(1);
  EXPECT_EQ(ui::RectOf(object)->anchoredPosition(), ui::Vector2(0, 0));
}

TEST(FindParent, GivesTheNearestAncestorOfThatName) {
  TestWorld world;
  auto *root = world.scene().CreateObject("Board");
  auto *box = world.scene().CreateObject("Box", root);
  // The chain is Board, Box, Board, Spot. With the same name at two levels, the search must stop
  // at the inner one. The objects are given just a name, so it is the name that ByTag compares.
  auto *inner = world.scene().CreateObject("Board", box);
  auto *spot = world.scene().CreateObject("Spot", inner);
  EXPECT_EQ(FindParent::ByTag(spot, "Board"), inner);
  EXPECT_EQ(FindParent::ByTag(spot, "Box"), box);
  EXPECT_EQ(FindParent::ByTag(spot, "Spot"), nullptr) << "the object itself is no ancestor";
  EXPECT_EQ(FindParent::ByTag(spot, "Table"), nullptr);
}

TEST(MenuLinks, DeletingTheAccountOpensTheSitesSignInPage) {
  TestWorld world;
  // The settings are shared by the whole process, so they are kept here and put back at the end
  // for the tests that follow.
  const platform::Settings saved = platform::Settings::Current();
  platform::Settings::SetCurrent(
      platform::Settings::FromLayers({nlohmann::json{{"sites", {{"product", "https://velmora.example/"}}}}}));
  std::vector<std::string> opened;
  // The opener holds a reference to the local list, so it has to be removed before the test
  // returns.
  platform::services::WebPages::SetOpener([&](const std::string &url) {
    opened.push_back(url);
    return true;
  });
  UIMFMenu::DeleteThisAccPressed();
  EXPECT_EQ(opened, (std::vector<std::string>{"https://velmora.example/?showlogin"}));
  platform::services::WebPages::SetOpener(nullptr);
  platform::Settings::SetCurrent(saved);
}

#ifndef NDEBUG
TEST(ScreenshotKey, NamesEachShotByTheSizeAndACountThatGrows) {
  TestWorld world;
  std::vector<std::string> written;
  // The backend records the path in place of taking a picture, and is removed at the end because
  // it refers to the local list.
  platform::services::ScreenCapture::SetBackend([&](const std::string &path) { written.push_back(path); });
  auto *key = world.scene().CreateObject("Shots")->AddComponent<takeScreenShot>();
  // The size in the name is not taken from anything the test sets. The count starts at 0, which
  // relies on a world that begins without a stored number.
  EXPECT_EQ(key->ScreeShorts(), "ScreenShot-1242X2208-0.png");
  EXPECT_EQ(key->ScreeShorts(), "ScreenShot-1242X2208-1.png");
  EXPECT_EQ(written.size(), 2u);
  // The stored number is the next one to use: after shots 0 and 1 it is 2.
  EXPECT_EQ(platform::PlayerPrefs::GetInt("number"), 2);
  platform::services::ScreenCapture::SetBackend(nullptr);
}
#endif

} // namespace
