// The side tab bar as the app builds it: which tab opens and how its button and panel show, the
// click sound, the chat's unread marks, the refresh button per tab, and the bar's place in the
// table's set-up.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeaderWorld.h"
#include "history/RankTab_Core.h"
#include "history/RollsTab_Core.h"
#include "history/ShooterTab_Core.h"
#include "platform/ui/CanvasUpdate.h"
#include "platform/ui/Image.h"
#include "ui/Shiny_ButtonWithEvent.h"

namespace {

using namespace header_world;
using Bar = GameMenu_VerticalBar;

// These recorders replace the real tabs behind the bar. Their overrides write a line to a shared
// list instead of loading anything, so a test sees which tab was asked to do what, and in which
// order.
struct RecRank : RankTab_Core, table_world::Recording {
  void RefreshListOnEnabled() override { Add("rank.Enabled"); }
  void RefreshTopWithButton() override { Add("rank.Top"); }
};
struct RecShooters : ShooterTab_Core, table_world::Recording {
  void RefreshTopWithButton() override { Add("shooters.Top"); }
};
struct RecRolls : RollsTab_Core, table_world::Recording {
  void RefreshTopWithButton() override { Add("rolls.Top"); }
};
// Also writes down the argument, and leaves newMessages alone, so the tests decide themselves when
// lines count as read.
struct RecChat : InGame_Chat_Controller, table_world::Recording {
  void CheckState(bool refresh) override { Add(std::string("chat.CheckState(") + (refresh ? "1" : "0") + ")"); }
};

// A group table's side bar with recorders behind its tabs; the chat keeps the built marks.
class SideBarTest : public ::testing::Test {
protected:
  // The order matters: the recorders must be in the hub before SitGroup, because the set-up opens
  // a tab. What the set-up itself recorded and played is cleared last, so the tests start from
  // empty lists.
  void SetUp() override {
    UseBuiltHeader(w);
    bar = w.hub()->VerticalBar;
    platform::GameObject *object = w.world.scene().CreateObject("SideRecorders");
    const auto rec = [&](auto *r) {
      // All recorders write to the world's one list, which keeps calls to different tabs in a
      // single order.
      r->calls = &w.calls;
      return r;
    };
    w.hub()->RankTab_Core_ = rec(object->AddComponent<RecRank>());
    w.hub()->ShootersTab_Core = rec(object->AddComponent<RecShooters>());
    w.hub()->RollsTab_Core_ = rec(object->AddComponent<RecRolls>());
    InGame_Chat_Controller *built = w.hub()->GameChat;
    chat = rec(object->AddComponent<RecChat>());
    // The recorder has no marks of its own, so it takes over the ones from the built chat; the bar
    // then shows and hides the real objects.
    chat->_chatState = built->_chatState;
    chat->_chatOutline = built->_chatOutline;
    w.hub()->GameChat = chat;
    SitGroup(w, GroupRecord(false));
    w.calls.clear();
    w.sounds.clear();
  }

  // The index goes straight into the array, so it must be a valid tab, 0 to 3.
  bool PanelShown(int tab) const { return bar->subButtons[static_cast<std::size_t>(tab)].menu->activeSelf(); }
  std::vector<bool> Panels() const {
    std::vector<bool> shown;
    for (int i = 0; i < 4; ++i)
      shown.push_back(PanelShown(i));
    return shown;
  }
  // True if both marks show. A false result could still leave one of them visible, which is why
  // the tests for hiding look at each mark by itself.
  bool Marks() const { return chat->_chatState->activeSelf() && chat->_chatOutline->activeSelf(); }

  TableWorld w;
  Bar *bar = nullptr;
  RecChat *chat = nullptr;
};

// The open tab's button is locked and tinted while the other three are clickable and fully
// transparent. The flag passed to ChangeSubTab says whether the change came from a click and
// should sound.
TEST_F(SideBarTest, OpeningATabShowsItsPanelAndLocksAndColoursItsButtonAlone) {
  ASSERT_EQ(bar->currentTabIndex, Bar::ROLLINDEX) << "the set-up opens the rolls";
  EXPECT_EQ(Panels(), (std::vector<bool>{false, false, true, false}));

  bar->ChangeSubTab(Bar::RANKINDEX, true);
  EXPECT_EQ(Panels(), (std::vector<bool>{true, false, false, false}));
  for (int i = 0; i < 4; ++i) {
    const GameMenu_SubHeader_Buttons &button = bar->subButtons[static_cast<std::size_t>(i)];
    EXPECT_EQ(button.btn->interactable, i != Bar::RANKINDEX) << i;
    EXPECT_EQ(button.buttonImage->color.a, i == Bar::RANKINDEX ? bar->colorOn.a : 0.0f) << i;
  }
  // Opening the rank tab asks for its own on-open refresh, not for the reload that the refresh
  // button triggers.
  EXPECT_EQ(w.calls, (std::vector<std::string>{"rank.Enabled"}));
  EXPECT_EQ(w.sounds, (std::vector<std::string>{"ButtonClick"}));

  w.calls.clear();
  bar->ChangeSubTab(Bar::CHATINDEX, false);
  EXPECT_EQ(w.calls, (std::vector<std::string>{"chat.CheckState(1)"}));
  EXPECT_TRUE(bar->IsOnChat());
  // The sounds were not cleared in between, so the count of one is still the click from the rank
  // tab.
  EXPECT_EQ(w.sounds.size(), 1u) << "a tab opened from code plays nothing";
}

// The rolls tab is open already, and -1 and 4 lie just outside the four tabs. In all three cases
// the click still sounds, but neither the index nor a panel changes and no list is reloaded.
TEST_F(SideBarTest, TheOpenTabAgainOrATabOutsideTheBarOnlyClicks) {
  const auto before = Panels();
  for (int tab : {Bar::ROLLINDEX, -1, 4}) {
    bar->ChangeSubTab(tab, true);
    EXPECT_EQ(bar->currentTabIndex, Bar::ROLLINDEX) << tab;
    EXPECT_EQ(Panels(), before) << tab;
  }
  EXPECT_EQ(w.sounds, (std::vector<std::string>(3, "ButtonClick")));
  EXPECT_TRUE(w.calls.empty());
}

TEST_F(SideBarTest, TheChatTabHidesTheUnreadMarksAndAnotherTabShowsThemWhileLinesStayUnread) {
  chat->newMessages = 2;
  bar->ChangeSubTab(Bar::CHATINDEX, false);
  EXPECT_FALSE(chat->_chatState->activeSelf());
  EXPECT_FALSE(chat->_chatOutline->activeSelf());
  // The two lines still count as unread, because the recorder's CheckState does not reset them, so
  // leaving the chat brings both marks back.
  bar->ChangeSubTab(Bar::ROLLINDEX, false);
  EXPECT_TRUE(Marks());

  // Once read, another tab leaves them as they are.
  bar->ChangeSubTab(Bar::CHATINDEX, false);
  chat->newMessages = 0;
  bar->ChangeSubTab(Bar::SHOOTERINDEX, false);
  EXPECT_FALSE(chat->_chatState->activeSelf());
}

// A right click works like a left one, hence two raises per tab and the expected calls doubled.
// For the chat the list is empty and stays empty when doubled.
TEST_F(SideBarTest, TheRefreshButtonReloadsTheOpenTabsListAndNothingOnTheChat) {
  const struct {
    int tab;
    std::vector<std::string> calls;
  } cases[] = {{Bar::RANKINDEX, {"rank.Top"}},
               {Bar::SHOOTERINDEX, {"shooters.Top"}},
               {Bar::ROLLINDEX, {"rolls.Top"}},
               {Bar::CHATINDEX, {}}};
  for (const auto &c : cases) {
    bar->ChangeSubTab(c.tab, false);
    // Opening the tab may record calls of its own; dropping them leaves just what the button
    // causes.
    w.calls.clear();
    for (bool rightClick : {false, true})
      bar->RefBtn->btnClicked.Raise(rightClick);
    std::vector<std::string> twice = c.calls;
    twice.insert(twice.end(), c.calls.begin(), c.calls.end());
    EXPECT_EQ(w.calls, twice) << c.tab;
  }
}

TEST_F(SideBarTest, ATabOpensFromAClickOnItsButton) {
  const auto middle = [&](int tab) {
    // The rectangles are up to date once the canvases have been laid out, so this has to come
    // before the button's middle is read.
    platform::ui::UpdateCanvases(w.world.scene());
    return platform::ui::RectOf(bar->subButtons[static_cast<std::size_t>(tab)].btn->gameObject())->WorldRect().center();
  };
  // Goes through the pointer rather than ChangeSubTab, so it also proves that the button is wired
  // to its tab and that nothing covers it. The sound shows that the change counts as a click.
  w.Click(middle(Bar::SHOOTERINDEX));
  EXPECT_EQ(bar->currentTabIndex, Bar::SHOOTERINDEX);
  EXPECT_EQ(w.sounds, (std::vector<std::string>{"ButtonClick"}));
}

// Does not use the fixture, whose SetUp has already sat down at a table. Before that the index is
// -1, so no tab can pass for open; afterwards a private table opens the rolls and shows just the
// shooter and rolls buttons.
TEST(SideBarSetUp, NoTabIsOpenBeforeTheSetUpAndPrivateTablesShowNeitherRankNorChat) {
  TableWorld w;
  UseBuiltHeader(w);
  Bar *bar = w.hub()->VerticalBar;
  EXPECT_FALSE(bar->IsOnRoll());
  EXPECT_EQ(bar->currentTabIndex, -1);
  w.SitPrivate(TableWorld::TableRecord(), nullptr);
  EXPECT_TRUE(bar->IsOnRoll());
  for (int tab = 0; tab < 4; ++tab)
    EXPECT_EQ(bar->subButtons[static_cast<std::size_t>(tab)].btn->gameObject()->activeSelf(),
              tab == Bar::SHOOTERINDEX || tab == Bar::ROLLINDEX)
        << tab;
}

} // namespace
