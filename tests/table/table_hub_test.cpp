// The table hub: its links, the rejoin leftovers, the practice tables by index, the board buttons and
// their right clicks, the glow of a take-off with nothing to take, the group invite, the notice panel
// and the text helpers.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "TableWorld.h"
#include "bets/BettingRules.h"
#include "bets/MinMax.h"
#include "bets/UndoLastMove.h"
#include "history/PlayersHistoryAPI.h"
#include "platform/services/WebPages.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "round/DiceManager.h"
#include "round/GameManager.h"
#include "round/InGame_DiceRolling_AnimationController.h"
#include "round/ResultEffect.h"
#include "session/BetData.h"
#include "session/TSocketManager.h"
#include "table/UIMFPlayer.h"
#include "table/UIMFString.h"
#include "table/spriteEdit.h"
#include "ui/Shiny_ButtonWithEvent.h"

namespace {

using table_world::TableWorld;

// The links the browser was asked to open.
class OpenedPages {
public:
  // The opener is one global slot and the lambda keeps a pointer to this object, so one of these
  // should live at a time, and it must stay where it was built.
  OpenedPages() {
    platform::services::WebPages::SetOpener([this](const std::string &url) {
      opened.push_back(url);
      return true;
    });
  }
  // Clearing the slot here keeps a later link from writing into a list that no longer exists.
  ~OpenedPages() { platform::services::WebPages::SetOpener(nullptr); }
  std::vector<std::string> opened;
};

TEST(HubLinks, OnlyWebLinksWithAHostOpenAndASchemeIsAddedWhenThereIsNone) {
  struct Case {
    const char *url;
    const char *opened; // nullptr: nothing opens
  };
  const Case cases[] = {
      {"velmora.example/live", "https://velmora.example/live"},
      {"http://velmora.example", "http://velmora.example"},
      {"HTTPS://Velmora.example/a?b=c", "HTTPS://Velmora.example/a?b=c"},
      {"Http://user@velmora.example:8080/", "Http://user@velmora.example:8080/"},
      {"", nullptr},
      {"https://", nullptr},
      {"http:///etc/passwd", nullptr},
      {"https://velmora.example/a b", nullptr},
      {" https://velmora.example", nullptr},
  };
  for (const Case &c : cases) {
    // Each case gets its own world, and the page list is declared after it so that the opener is
    // removed before the world goes.
    TableWorld w;
    OpenedPages pages;
    w.hub()->OpenURLDirectly(c.url);
    EXPECT_EQ(pages.opened, c.opened ? std::vector<std::string>{c.opened} : std::vector<std::string>{})
        << c.url;
    w.world.ClearLog();
  }
  // A link of another kind never reaches the browser as itself: it becomes an https address, and a
  // link opened as it stands must be a web link.
  TableWorld w;
  OpenedPages pages;
  w.hub()->OpenURLDirectly("file:///etc/passwd");
  w.hub()->VelmoraIntro("file:///etc/passwd");
  w.hub()->VelmoraIntro("http://velmora.example/intro");
  // Three calls leave two entries. The first link did not start with a web scheme and was
  // prefixed, the second was dropped by VelmoraIntro, and the third passed unchanged.
  EXPECT_EQ(pages.opened,
            (std::vector<std::string>{"https://file:///etc/passwd", "http://velmora.example/intro"}));
  w.world.ClearLog();
}

TEST(HubLinks, TheVideoOfATableOfThePlayersListOpensByIndex) {
  TableWorld w;
  OpenedPages pages;
  Tables live = TableWorld::TableRecord();
  live.published_url = "live.velmora.example/t7";
  Tables none = live;
  none.published_url = "";
  w.hub()->PlayerPrivateTableList = {none, live};
  for (int index : {-1, 0, 1, 2})
    w.hub()->GoToVideo(index);
  EXPECT_EQ(pages.opened, (std::vector<std::string>{"https://live.velmora.example/t7"}));
}

TEST(HubMenu, LeavingForGoodForgetsTheRejoinLeftovers) {
  for (bool clear : {false, true}) {
    TableWorld w;
    TSocketManager *sockets = TSocketManager::ins;
    ASSERT_NE(sockets, nullptr);
    sockets->LeftOverBets = {std::make_shared<Velmora::Type::BetData>("PassLine", 5)};
    sockets->rollNumberLeftOvers = 12;
    sockets->table_idLeftOvers = "T7";
    // The flag decides for all three leftovers together: false keeps the bets, the roll number and
    // the table id as set, true empties the list and sets the others to 0 and "".
    w.hub()->SetbacktoMenu(clear);
    EXPECT_EQ(sockets->LeftOverBets.empty(), clear);
    EXPECT_EQ(sockets->rollNumberLeftOvers, clear ? 0 : 12);
    EXPECT_EQ(sockets->table_idLeftOvers, clear ? "" : "T7");
  }
}

TEST(HubPractice, AnIndexOutsideThePracticeTablesDoesNothing) {
  {
    TableWorld w;
    // With three tables the valid indexes are 0 to 2, so the calls below try the nearest value on
    // either side.
    ASSERT_EQ(w.hub()->OfflineTableData2.size(), 3u);
    w.hub()->PlayTableDirectlyGuest(-1);
    w.hub()->PlayTableDirectlyGuest(3);
    EXPECT_TRUE(w.calls.empty());
    // The refused index must leave no trace: no recorded call and no current table that later code
    // could take for a seat.
    EXPECT_FALSE(w.hub()->CurrentTableDetail.has_value());
  }
  const std::string names[] = {"Bubble", "Money", "Strips"};
  for (int i = 0; i < 3; ++i) {
    TableWorld sit;
    sit.hub()->PlayTableDirectlyGuest(i);
    // The set-up needs time to finish before the table, the bankroll and the join record can be
    // read.
    sit.Settle();
    EXPECT_EQ(sit.hub()->CurrentTableDetail->name, names[i]);
    EXPECT_FLOAT_EQ(sit.hub()->GameStatistic->bankroll, i == 0 ? 500 : 1500);
    // The table is held in two places, the hub's detail and the join's current table, and they
    // must agree.
    EXPECT_EQ(UIMFTable::TableJoin->CurrentTable.name, names[i]);
  }
}

// Starts each test seated at a practice table, with the five chip chosen and betting open. The
// order counts: the seat comes first, because the round and the chip belong to the table that was
// just set up.
class BoardButtons : public ::testing::Test {
protected:
  void SetUp() override {
    Tables record = TableWorld::TableRecord();
    record.no_of_players = "one";
    w.SitPractice(record);
    BettingRules::ChipsValue = 5;
    // Betting opens, and with it the practice table's undos.
    UndoLastMove::Ins->New_Round();
  }
  void Press(Shiny_ButtonWithEvent *button, bool right = false) {
    w.Click(Middle(button), right ? 3 : 1);
    w.world.RunFor(0.6); // past the button's punch
  }
  static platform::ui::Vector2 Middle(Shiny_ButtonWithEvent *button) {
    return platform::ui::RectOf(button->gameObject())->WorldRect().center();
  }
  // Reads the chips without the vig, so the expected numbers are the plain amounts put down.
  int Stake(const char *name) { return w.Spot(name)->myChipValueWithoutVig; }
  TableWorld w;
};

TEST_F(BoardButtons, RepeatUndoAndTakeDownIgnoreRightClicks) {
  UIManager *hub = w.hub();
  // Repeat reads the last bets from this history under "Guest". The entry is a pass line bet of
  // 10, which is why 10 comes back later although the chosen chip is 5.
  DiceManager::ins->LastHistoryAPI["Guest"].bet_result = {BetTypeHistory{"PASSLINE", "W", false, 10, 10}};
  w.Click(TableWorld::Middle(w.Spot("FIELD")));
  ASSERT_EQ(Stake("FIELD"), 5);

  // A right click means taking chips off when it lands on a bet spot, so these buttons must ignore
  // it: the field keeps its 5 and the pass line stays empty.
  w.Click(Middle(hub->AllBetsDown), 3);
  w.Click(Middle(hub->UndoLastBet), 3);
  w.Click(Middle(hub->Btn_RepeatLastBet), 3);
  EXPECT_EQ(Stake("FIELD"), 5);
  EXPECT_EQ(Stake("PASSLINE"), 0);

  w.Click(Middle(hub->AllBetsDown));
  EXPECT_EQ(Stake("FIELD"), 0);
  EXPECT_EQ(w.sounds.back(), "RemoveChips");
  w.world.RunFor(0.6);
  w.Click(Middle(hub->UndoLastBet));
  EXPECT_EQ(Stake("FIELD"), 5) << "undo gives the take-down back";
  w.world.RunFor(0.6);
  // The board goes from 5 on the field to 10 on the pass line. The repeat replaces what lies there
  // and does not add to it, and the caption then offers doubling.
  w.Click(Middle(hub->Btn_RepeatLastBet));
  EXPECT_EQ(Stake("PASSLINE"), 10);
  EXPECT_EQ(Stake("FIELD"), 0) << "a repeat takes the board down first";
  EXPECT_EQ(hub->RepeatBtnTxt->text, "Double");
}

TEST_F(BoardButtons, TheHopBoardOpensFromItsButtonAndClosesOnEitherClick) {
  UIManager *hub = w.hub();
  // Open and closed are told by the scale, 1 or 0, and not by whether the object is active.
  const auto scale = [hub] { return platform::ui::RectOf(hub->HopBetScreen)->localScale().x; };
  EXPECT_EQ(scale(), 0);
  w.Click(platform::ui::RectOf(hub->OpenHopBetsHalf)->WorldRect().center());
  EXPECT_EQ(scale(), 1);
  // This button takes the right click too, unlike repeat, undo and take-down.
  w.Click(Middle(hub->CloseHopBets), 3);
  EXPECT_EQ(scale(), 0);
  w.world.RunFor(0.6);
  w.Click(platform::ui::RectOf(hub->OpenHopBetsHalf)->WorldRect().center());
  w.world.RunFor(0.6);
  w.Click(Middle(hub->CloseHopBets));
  EXPECT_EQ(scale(), 0);
}

TEST(HubGlow, ATakeOffWithNothingToTakeLightsTheBoardForAFifthOfASecond) {
  TableWorld w;
  w.SitPractice(TableWorld::TableRecord());
  w.sounds.clear(); // the set-up's switches
  platform::GameObject *glow = w.hub()->DecreaseWithoutChipsGlow;
  // The field is empty, so this right click has no chip to take.
  w.Click(TableWorld::Middle(w.Spot("FIELD")), 3);
  EXPECT_TRUE(glow->activeSelf());
  EXPECT_EQ(w.sounds, (std::vector<std::string>{"DecreaseWithoutChips"})) << "one sound, the board's";
  // The checks at 0.18 s and 0.22 s enclose the fifth of a second from both sides.
  w.world.RunFor(0.18);
  EXPECT_TRUE(glow->activeSelf());
  w.world.RunFor(0.04);
  EXPECT_FALSE(glow->activeSelf());
}

TEST(HubInvite, TheCodeGoesOnTheClipboardWithANoticeForTwoSeconds) {
  TableWorld w;
  // The detail is set directly, since the invite needs the table's join code and no seat.
  w.hub()->CurrentTableDetail = TableWorld::TableRecord();
  UIMFPlayer::CopyGroupTableCode();
  EXPECT_EQ(w.hub()->InviteGroupTxtCopyTxt->text, "JOIN77");
  // The field is the text inside the notice; its parent is the object that is shown and hidden.
  platform::GameObject *notice = w.hub()->NotifyGroupTableIDCopied->parent();
  EXPECT_FALSE(notice->activeSelf());
  // Copying the code into the label left the notice hidden. It is this call that fills the
  // clipboard and starts the two seconds, checked at 1.98 s and 2.02 s.
  w.hub()->ShareGroupDetail();
  EXPECT_EQ(platform::ui::Clipboard::text(), "JOIN77");
  EXPECT_TRUE(notice->activeSelf());
  w.world.RunFor(1.98);
  EXPECT_TRUE(notice->activeSelf());
  w.world.RunFor(0.04);
  EXPECT_FALSE(notice->activeSelf());
}

TEST(HubNotice, TheDontShowSwitchIsStoredWhenThePanelCloses) {
  for (bool dontShow : {true, false}) {
    TableWorld w;
    UIManager *hub = w.hub();
    hub->NotifyPanel->SetActive(true);
    // A frame after showing the panel lets its parts start, so the switch and the close button are
    // ready to react.
    w.world.Frame();
    hub->DontShowNotifyPanelToggle->set_isOn(dontShow);
    // The picture follows the switch at once, before the choice is stored.
    EXPECT_EQ(hub->DontShowNotifyPanelToggle->GetComponent<platform::ui::Image>()->sprite,
              dontShow ? "toggle_on" : "toggle_off");
    hub->CloseNotifyPanelBtn->Press();
    // The default of -1 tells a stored 0 from nothing stored, so switching off must write a value
    // too.
    EXPECT_EQ(platform::PlayerPrefs::GetInt("Notify", -1), dontShow ? 1 : 0);
    EXPECT_FALSE(hub->NotifyPanel->activeSelf());
  }
}

TEST(HubStart, TheSceneStartsWithTheRepeatCaptionAndTheFirstHubAndLastPalette) {
  TableWorld w;
  UIManager *hub = w.hub();
  EXPECT_EQ(hub->RepeatBtnTxt->text, "Repeat");
  EXPECT_FALSE(hub->RepeatDouble);
  EXPECT_TRUE(hub->GameParentPanel->activeSelf());
  EXPECT_TRUE(hub->MenuScreenPanel->activeSelf());
  EXPECT_FALSE(hub->NotifyGroupTableIDCopied->parent()->activeSelf());

  // A second copy of each is added to show opposite rules. The hub keeps the first instance, while
  // the palette's shared pointer moves to the newest one.
  auto *second = w.world.scene().CreateObject("SecondHub")->AddComponent<UIManager>();
  EXPECT_EQ(UIManager::ins, hub);
  EXPECT_NE(UIManager::ins, second);
  auto *palette = w.world.scene().CreateObject("SecondPalette")->AddComponent<spriteEdit>();
  EXPECT_EQ(spriteEdit::ins, palette);
}

TEST(HubStart, TheDiceViewSitsInTheDiceAreaWithTheEffectsAboveTheBoardAndThePickerFeedsTheDice) {
  TableWorld w;
  auto *view = GameManager::ins->DiceAnimationController;
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->gameObject()->parent()->name(), "DiceArea");
  EXPECT_FALSE(view->TurboPanel->activeSelf()) << "no strip before a roll";
  ASSERT_NE(ResultEffect::ins, nullptr);
  EXPECT_EQ(ResultEffect::ins->ParentObj->name(), "EffectLayer");
  // The effect layer is a child of the board panel, so it moves and hides together with the board.
  EXPECT_EQ(ResultEffect::ins->ParentObj->parent(), w.hub()->GameBoardPanel);
  EXPECT_NE(DiceManager::ins->ManualRollPanelBtn, nullptr);
}

TEST(HubText, NumbersAreGroupedAndFirstLettersRaised) {
  // Rounding comes before grouping. That shows best with 999.5 below, which becomes 1000 and so
  // gains a comma.
  EXPECT_EQ(UIMFString::NumberFormat(1234567.6f), "1,234,568");
  EXPECT_EQ(UIMFString::NumberFormat(0), "0");
  EXPECT_EQ(UIMFString::NumberFormat(-2500.4f), "-2,500");
  EXPECT_EQ(UIManager::NumberFormat(999.5f), "1,000");
  EXPECT_EQ(UIMFString::ToUpperFirstLetter("craps"), "Craps");
  EXPECT_EQ(UIMFString::ToUpperFirstLetter("Craps"), "Craps");
  EXPECT_EQ(UIMFString::ToUpperFirstLetter(""), "");
  // The text starts with a two-byte UTF-8 letter. Raising works on plain ASCII letters, so it
  // stays as it is; changing one byte alone would break the character.
  EXPECT_EQ(UIMFString::ToUpperFirstLetter("\xc3\xa9t\xc3\xa9"), "\xc3\xa9t\xc3\xa9");
  EXPECT_EQ(UIManager::ToUpperFirstLetter("x"), "X");
}

} // namespace
