// The table header as the app builds it: what each kind of table shows, the code button's link or
// dialog, the delayed dialogs and a double tap, leaving the table with its fade, and the zoom.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeaderWorld.h"
#include "bets/InGame_BetAnalysis.h"
#include "platform/core/Time.h"
#include "platform/services/WebPages.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RichText.h"
#include "round/GameManager.h"
#include "session/TSocketManager.h"
#include "social/BroadcastingPanel.h"
#include "table/InGame_Modal_ComboBets.h"
#include "ui/ModalContainerBehaviour.h"
#include "ui/ModalQueueBehaviour.h"
#include "ui/Shiny_ButtonWithEvent.h"

namespace {

using namespace header_world;

// Reads the object's own switch, not its parents', so a button counts as shown even when a panel
// above it is hidden.
bool Shown(const platform::Component *c) { return c->gameObject()->activeSelf(); }

// The header pointer is taken from the hub once UseBuiltHeader has put the built header there. The
// object belongs to the world, so the pointer is good for as long as w lives.
class HeaderTest : public ::testing::Test {
protected:
  void SetUp() override {
    UseBuiltHeader(w);
    header = w.hub()->HeaderButtons;
  }
  TableWorld w;
  InGame_HeaderButtons *header = nullptr;
};

// The house edge belongs to the table that is no group; code and leaderboard need a group that is
// not a guest's. Turning whole payouts off makes the type and the logo Bubble even though that row
// is crapless too.
TEST_F(HeaderTest, EachKindOfTableShowsItsButtonsLogoAndZoomAndSetsItsPlayType) {
  const struct {
    const char *table;
    bool group, guest, live, crapless, whole;
    bool code, leaderboard, houseEdge;
    const char *caption;
    Table_Type type;
    std::string logo;
  } cases[] = {
      {"private", false, false, false, false, true, false, false, true, "Code", Table_Type::Traditional,
       header->logoTradional},
      {"practice", true, true, false, false, true, false, false, false, "Code", Table_Type::Traditional,
       header->logoTradional},
      {"group", true, false, false, true, true, true, true, false, "Code", Table_Type::Crapless,
       header->logoCrapless},
      {"live", true, false, true, false, true, true, true, false, "Live Link", Table_Type::Traditional,
       header->logoTradional},
      {"exact payouts", true, false, false, true, false, true, true, false, "Code", Table_Type::Bubble,
       header->logoBubble},
  };
  for (const auto &c : cases) {
    // The rows run on one header, so Set has to undo what the row before switched on, such as the
    // "Live Link" caption or the other zoom button.
    header->Set(c.group, c.guest, "Table", c.crapless, c.whole, c.live, false);
    EXPECT_EQ(Shown(header->_code), c.code) << c.table;
    EXPECT_EQ(Shown(header->_leaderboard), c.leaderboard) << c.table;
    EXPECT_EQ(Shown(w.hub()->BetAnalysis->HouseEdgeCal), c.houseEdge) << c.table;
    EXPECT_EQ(header->_codeTxt->text, c.caption) << c.table;
    EXPECT_EQ(GameManager::ins->Table_Type, c.type) << c.table;
    EXPECT_EQ(header->_logo->sprite, c.logo) << c.table;
    // The zoom button goes by the crapless flag and not by the play type: the Bubble row still
    // uses the crapless one.
    EXPECT_EQ(header->_zoom, c.crapless ? header->_zoomCrapless : header->_zoomTraditional) << c.table;
    EXPECT_TRUE(Shown(header->_zoom)) << c.table;
    EXPECT_FALSE(Shown(c.crapless ? header->_zoomTraditional : header->_zoomCrapless)) << c.table;
  }
}

// The test looks at what the rich text parser makes of the label, since the stored text may differ
// from the typed one. The runs joined together must give the name back, tags included, and none
// may be bold.
TEST_F(HeaderTest, TheTableNameShowsAsTypedNeverAsMarkup) {
  const std::string name = "<color=red>Boss</color> <b>table";
  header->Set(true, false, name, false, true, false, false);
  const auto runs = platform::ui::ParseRichText(header->_tableName->text);
  std::string shown;
  for (const auto &run : runs) {
    shown += run.text;
    EXPECT_FALSE(run.bold);
  }
  EXPECT_EQ(shown, name);
}

// One button has two outcomes, chosen by the current table's published flag when it is clicked: a
// page opened through the web opener, or a queued dialog.
TEST_F(HeaderTest, ALiveTablesCodeButtonOpensItsLinkAndAnotherTablesTheCodeDialog) {
  std::vector<std::string> opened;
  // The opener stands in for the browser and records the address; returning true reports the page
  // as opened.
  platform::services::WebPages::SetOpener([&](const std::string &url) {
    opened.push_back(url);
    return true;
  });
  SitGroup(w, GroupRecord(true));
  header->_code->btnClicked.Raise(false);
  w.world.RunFor(0.5);
  EXPECT_EQ(opened, (std::vector<std::string>{"https://live.example/friday"}));
  const ModalMessage &code = ModalContainerBehaviour::ins->modal_copyTable;
  EXPECT_FALSE(ModalQueueBehaviour::IsPending(&code));

  // Clearing the flag alone moves the same table over to the dialog, which shows that the choice
  // isn't fixed when the player sits down.
  w.hub()->CurrentTableDetail->published = false;
  header->_code->btnClicked.Raise(false);
  // The dialog waits 0.3 s after the click: not pending at 0.28 s, pending at 0.32 s. The count of
  // opened pages stays at one.
  w.world.RunFor(0.28);
  EXPECT_FALSE(ModalQueueBehaviour::IsPending(&code));
  w.world.RunFor(0.04);
  EXPECT_TRUE(ModalQueueBehaviour::IsPending(&code));
  EXPECT_EQ(opened.size(), 1u);
  // The opener outlives the test and refers to its local list, so it has to be taken out here.
  platform::services::WebPages::SetOpener(nullptr);
}

// Notes the game time of a recount instead of doing one, so the test can check both how often it
// happens and when.
struct RecCombos : InGame_Modal_ComboBets {
  void CalculateNormalRolls() override { times.push_back(platform::Time::time()); }
  std::vector<double> times;
};

// The second tap at 0.2 s restarts the 0.3 s wait, so the recount is due at 0.5 s. A timer left
// running from the first tap would show up at 0.3 s and fail the check made at 0.48 s.
TEST_F(HeaderTest, ADoubleTapOpensOneDialog0_3sAfterTheLastTap) {
  w.SitPrivate(TableWorld::TableRecord(), nullptr);
  auto *combos = header->gameObject()->AddComponent<RecCombos>();
  header->ModalComeBets = combos;
  const double start = platform::Time::time();
  header->_statistics->btnClicked.Raise(false);
  w.world.RunFor(0.2);
  header->_statistics->btnClicked.Raise(false);
  w.world.RunFor(0.28);
  EXPECT_TRUE(combos->times.empty());
  w.world.RunFor(0.1);
  ASSERT_EQ(combos->times.size(), 1u) << "the predictions are recounted once, before the window opens";
  // The recount falls on a frame, not on the exact instant, so a small difference from 0.5 is
  // allowed.
  EXPECT_NEAR(combos->times[0] - start, 0.5, 0.021);
  EXPECT_TRUE(ModalQueueBehaviour::IsPending(&ModalContainerBehaviour::ins->modal_RollStatistics));
}

// Counts the stops instead of ending a real broadcast.
struct RecLive : BroadcastingPanel {
  void StopLive() override { ++stops; }
  int stops = 0;
};

// The click has immediate effects (the broadcast stopped, the sound, the exit panel switched on)
// and a late one, the going back, which waits for the end of the fade.
TEST_F(HeaderTest, LeavingFadesTheScreenOutIn0_75sThenGoesBackWithTheLeftoversCleared) {
  w.SitPrivate(TableWorld::TableRecord(), nullptr);
  auto *live = w.world.scene().CreateObject("Live")->AddComponent<RecLive>();
  // LastWins lets the recorder take the instance over from a panel that may hold it already. The
  // cast is there because the instance is typed as the base class.
  platform::ClaimInstance(BroadcastingPanel::Instance, static_cast<BroadcastingPanel *>(live),
                          platform::InstancePolicy::LastWins);
  live->isBroadcasting = true;
  ASSERT_NE(TSocketManager::ins, nullptr);
  // This marker is cleared on going back, so it shows from outside whether that step has run.
  TSocketManager::ins->table_idLeftOvers = "T7";
  w.sounds.clear();

  header->_leaveBtn->btnClicked.Raise(false);
  platform::ui::CanvasGroup *exit = w.hub()->GameExitPanel;
  EXPECT_EQ(live->stops, 1);
  EXPECT_EQ(w.sounds, (std::vector<std::string>{"ButtonClick"}));
  EXPECT_TRUE(exit->gameObject()->activeSelf());
  // The panel blocks clicks from the first moment, while it is still fully transparent, so nothing
  // under it can be pressed during the fade.
  EXPECT_TRUE(exit->blocksRaycasts);
  EXPECT_EQ(exit->alpha, 0.0f);

  // At 0.72 s the fade is unfinished and the marker must still be there; 0.06 s later, at 0.78 s,
  // both are past the 0.75 s mark.
  w.world.RunFor(0.72);
  EXPECT_LT(exit->alpha, 1.0f);
  EXPECT_EQ(TSocketManager::ins->table_idLeftOvers, "T7");
  w.world.RunFor(0.06);
  EXPECT_TRUE(TSocketManager::ins->table_idLeftOvers.empty());
}

// The tween moves the board's anchors between those of two reference rectangles. The test follows
// the right anchor, where a position between the ends can be told apart.
TEST_F(HeaderTest, TheZoomTweensForASecondAndASecondTapTurnsBackFromWhereItStands) {
  w.SitPrivate(TableWorld::TableRecord(), nullptr);
  platform::ui::RectTransform *board = header->rectGameBoard;
  const float normal = header->NormalGameBoard->anchorMin().x, full = header->FullGameBoard->anchorMin().x;
  const float normalRight = header->NormalGameBoard->anchorMax().x;
  // If both layouts had the same right edge, the halfway checks below could not mean anything, so
  // the test stops here.
  ASSERT_NE(normalRight, header->FullGameBoard->anchorMax().x);
  w.sounds.clear();

  header->_zoom->Press();
  // The flag and the button's picture change with the press itself, not when the tween ends.
  EXPECT_TRUE(header->zoomed);
  EXPECT_EQ(header->_zoom->gameObject()->GetComponent<platform::ui::Image>()->sprite, header->zoomOut);
  // Just over a second is enough, and the anchors must then equal the target exactly, with no
  // rounding left over from the steps.
  w.world.RunFor(1.02);
  EXPECT_EQ(board->anchorMin().x, full);
  EXPECT_EQ(board->anchorMax().x, header->FullGameBoard->anchorMax().x);

  header->_zoom->Press();
  w.world.RunFor(0.5);
  const float halfway = board->anchorMax().x;
  EXPECT_LT(halfway, header->FullGameBoard->anchorMax().x);
  EXPECT_GT(halfway, normalRight);
  header->_zoom->Press(); // zooms in again from where the board stands
  EXPECT_TRUE(header->zoomed);
  w.world.RunFor(0.1);
  // Only 0.1 s into the new zoom the edge is already beyond the halfway mark. A tween starting
  // from the normal layout would be behind it, and an old one still running would pull the board
  // back.
  EXPECT_GT(board->anchorMax().x, halfway);
  w.world.RunFor(1);
  EXPECT_EQ(board->anchorMax().x, header->FullGameBoard->anchorMax().x);
  // The reference rectangle itself must not have moved, or later zooms would aim at the wrong
  // place.
  EXPECT_EQ(normal, header->NormalGameBoard->anchorMin().x);
  EXPECT_EQ(w.sounds, (std::vector<std::string>(3, "ButtonClick")));
}

} // namespace
