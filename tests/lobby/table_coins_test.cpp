// The coin parts of the app's table screen: the rebuy button with its counter, the tip button of a
// live table, the tip dialog driven through its controls up to the sent tip and its announcement on
// the chat channel. Snapshots of the tip dialog, its confirmation and the rebuy button.

#include <string>

#include <cairo.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "LobbyWorld.h"
#include "lobby/CoinManager.h"
#include "lobby/ReBuyNW.h"
#include "lobby/Tip_Dealer_Modal.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "session/Links.h"
#include "support/FakeSocket.h"
#include "table/GameTable_SetUI.h"
#include "ui/Shiny_ButtonWithEvent.h"
#include "ui/Toggle_Controller.h"

namespace {

using lobby_world::LobbyWorld;
using nlohmann::json;

// The world must stay the first member. Members initialise in the order they are declared, and the
// pointers below read singletons, with tip even reading through one, so the scene has to exist by
// then.
struct AtTable {
  LobbyWorld l;
  UIManager *hub = UIManager::ins;
  Tip_Dealer_Modal *tip = UIManager::ins->IAP;
  CoinManager *wallet = CoinManager::ins;

  AtTable() {
    // This id comes back as userId in the body of the tip request.
    l.w.manager()->PlayerDetailObj->id = "U1";
    l.w.http->Script(Links::MySQL_Login(), FakeHttpClient::Ok(R"({"token":"CT"})"));
    // The balance arrives as text. The dialog shows it as 600cc, and the store test goes one coin
    // above it.
    l.w.http->Script(Links::MySQL_AvailableCoins(),
                     FakeHttpClient::Ok(R"({"success":true,"coins_available":"600","message":""})"));
  }
  // Sits the player at a group table as the join flow does; a live one when `live`.
  void Sit(bool live, int rebuysMax = 3, double rebuysDone = 1) {
    Tables t;
    t.id = "G5";
    t.sync_id = "S5";
    t.name = "Evening Dice";
    t.type = live ? "published" : "group";
    t.published = live;
    t.screen_name = "deb";
    // The table's owner receives the tip: D7 becomes dealerId, and the screen name deb becomes
    // dsname and appears in the subtitle.
    t.user_id = "D7";
    t.starting_bankroll = 1000;
    t.bet_min = 5;
    t.bet_max = 500;
    t.max_odds = 2500;
    t.x_odds_410 = 3;
    t.x_odds_59 = 4;
    t.xOdds68 = 5;
    t.easy_way = 15;
    t.hard_way = 30;
    t.payout_whole = true;
    t.rebuys_enabled = true;
    t.rebuys_max = rebuysMax;
    t.rebuys_amount = 1000;
    // Either panel may be null, so each is tested before it is hidden.
    for (platform::GameObject *panel : {hub->MenuScreenPanel, hub->LoginScreen})
      if (panel != nullptr)
        panel->SetActive(false);
    // The set-up call below takes no table, so the hub must hold this one first. The answer
    // carries only the rebuys already made.
    hub->CurrentTableDetail = t;
    Velmora::Type::TableJoinAck answer;
    answer.rebuys = rebuysDone;
    GameTable_SetUI::Table_Group_SetUI(false, false, answer, 0);
    l.Settle(1);
  }
  // Collects the first argument of each chat message. A message without arguments gives null, and
  // text that does not parse gives a discarded value instead of an exception, so a malformed
  // message fails a comparison and not the run.
  std::vector<json> TipsOnTheChat() const {
    std::vector<json> out;
    for (const auto &e : l.w.sockets->last().emits())
      if (e.event == "table-message")
        out.push_back(e.args.empty() ? json() : json::parse(e.args[0].dump(), nullptr, false));
    return out;
  }
  // Draws the whole 1920 by 1080 screen, then paints it shifted by minus x and y into a smaller
  // buffer, which crops it. For the rebuy button, 1640 plus 280 reaches the right edge at 1920.
  // The ASSERT leaves only this helper, so the calling test runs on after a failed write.
  void Snapshot(const std::string &file, int x, int y, int w, int h) {
    platform::render::FrameBuffer frame(1920, 1080), part(w, h);
    frame.Clear(0xFF000000u);
    platform::render::UIRenderer().Draw(l.w.world->scene(), frame);
    cairo_t *cr = part.context();
    cairo_set_source_surface(cr, cairo_get_target(frame.context()), -x, -y);
    cairo_paint(cr);
    ASSERT_TRUE(part.WritePng(file)) << file;
  }
};

TEST(TableCoins, TheRebuyCounterAndTheTipButtonFollowTheTable) {
  // The counter is the maximum less the rebuys done, and never below zero: 3 less 1 shows 2 left,
  // while 2 less 3 shows 0 left. A maximum of 100000 leaves the text empty, though the button
  // still shows.
  struct Case {
    bool live;
    int max;
    double done;
    const char *counter;
  } cases[] = {{true, 3, 1, "2 left"}, {false, 2, 3, "0 left"}, {false, 100000, 4, ""}};
  for (const auto &c : cases) {
    // A new world for each case, so no counter or button state carries over.
    AtTable a;
    a.Sit(c.live, c.max, c.done);
    ReBuyNW *rebuy = ReBuyNW::ins;
    ASSERT_NE(rebuy, nullptr);
    EXPECT_TRUE(a.l.Shown(rebuy->ReBuyButton)) << c.max;
    EXPECT_EQ(rebuy->RebuyRemainingAmt->text, c.counter) << c.max;
    EXPECT_EQ(a.l.Shown(a.tip->btn_OpenTipTheDealer), c.live) << c.max;
    if (c.live)
      a.Snapshot("rebuy_button.png", 1640, 60, 280, 200);
  }
}

TEST(TableCoins, ASinglePlayerTableShowsNoRebuyButtonAndASharedOneShowsItAgain) {
  AtTable a;
  Tables practice;
  practice.id = "P1";
  practice.name = "Practice";
  practice.type = "private";
  practice.no_of_players = "one";
  practice.starting_bankroll = 1500;
  practice.bet_min = 15;
  practice.bet_max = 5000;
  // Rebuys are enabled with three allowed, so the hidden button must come from the kind of table
  // and not from its rebuy settings.
  practice.rebuys_enabled = true;
  practice.rebuys_max = 3;
  a.hub->CurrentTableDetail = practice;
  GameTable_SetUI::Table_Private_SetUI(true, false, nullptr, 0);
  a.l.Settle(1);
  ReBuyNW *rebuy = ReBuyNW::ins;
  ASSERT_NE(rebuy, nullptr);
  EXPECT_FALSE(a.l.Shown(rebuy->ReBuyButton));
  // Sits down in the same world, which proves that the set-up turns the button on again and does
  // not rely on a fresh scene.
  a.Sit(false);
  EXPECT_TRUE(a.l.Shown(rebuy->ReBuyButton));
}

TEST(TableCoins, TheTipDialogFillsItsAmountConfirmsAndAnnouncesTheTip) {
  AtTable a;
  a.Sit(true);
  // Raises the button's event directly, without a pointer click.
  a.tip->btn_OpenTipTheDealer->btnClicked.Raise(false);
  a.l.Settle(1.5);
  ASSERT_TRUE(a.l.Shown(a.tip->Gmj_PanelOne));
  EXPECT_EQ(a.tip->txt_SubTitleUser->text, "Select the tip amount to send to deb");
  EXPECT_EQ(a.tip->txt_UserBalance->text, "600cc");
  EXPECT_EQ(a.tip->txt_Note->text, Tip_Dealer_Modal::NormalNote);

  // An option writes its amount into the free field; typing there clears the option.
  a.tip->controllerToggles->Toggles[1]->btn->Press();
  a.l.w.Frames(1);
  EXPECT_EQ(a.tip->controllerToggles->Get_Value(), 1);
  EXPECT_EQ(a.tip->secondTip->text(), "250");
  a.tip->secondTip->set_text("99");
  // Minus one means no option is chosen. The typed text clears the option at once, with no frame
  // in between.
  EXPECT_EQ(a.tip->controllerToggles->Get_Value(), -1);
  a.tip->tipAdminButton->Press();
  EXPECT_EQ(a.tip->txt_Note->text, Tip_Dealer_Modal::TooLowNote);
  // The warning is temporary: the normal note must be back after this wait.
  a.l.Settle(1.1);
  EXPECT_EQ(a.tip->txt_Note->text, Tip_Dealer_Modal::NormalNote);

  // Typing 99 cleared the option, so it is pressed again to bring back 250.
  a.tip->controllerToggles->Toggles[1]->btn->Press();
  // The quotes check escaping: the message must come out of the parsed request body unchanged.
  a.tip->message->set_text("Hot dice, \"deb\"!");
  a.l.w.Frames(1);
  a.Snapshot("tip_dialog.png", 0, 0, 1920, 1080);
  a.tip->tipAdminButton->Press();
  a.l.w.Frames(1);
  ASSERT_TRUE(a.l.Shown(a.tip->WP_Panel));
  EXPECT_EQ(a.tip->WP_Title->text, "PLEASE CONFIRM");
  EXPECT_EQ(a.tip->WP_ButtonText->text, "SEND NOW");
  a.Snapshot("tip_dialog_confirm.png", 0, 0, 1920, 1080);

  // The answer has to be scripted before the confirmation press, which starts the transfer.
  a.l.w.http->Script(Links::MySQL_TipDealer(), FakeHttpClient::Ok(R"({"success":true})"));
  a.tip->WP_Confirmation->Press();
  // Open until the transfer is done.
  EXPECT_TRUE(a.l.Shown(a.tip->Gmj_PanelOne));
  a.l.Settle(1.5);
  EXPECT_FALSE(a.l.Shown(a.tip->Gmj_PanelOne));
  const auto &sent = a.l.w.http->requests();
  // Keeps the last matching request. If none was sent, the body stays null and the comparison
  // fails.
  json body;
  for (const auto &s : sent)
    if (s.request.url == Links::MySQL_TipDealer())
      body = json::parse(s.request.body);
  // The coins travel as a number, but the type as text.
  EXPECT_EQ(body, (json{{"userId", "U1"}, {"dealerId", "D7"}, {"coins", 250}, {"usname", "ann"}, {"dsname", "deb"},
                        {"message", "Hot dice, \"deb\"!"}, {"type", "1"}}));
  const auto tips = a.TipsOnTheChat();
  ASSERT_FALSE(tips.empty());
  // Looks only for the amount, so the wording of the announcement may change freely.
  EXPECT_NE(tips.back().dump().find("250"), std::string::npos) << tips.back().dump();
}

TEST(TableCoins, ATipAboveTheBalanceOffersTheStore) {
  AtTable a;
  a.Sit(true);
  a.tip->btn_OpenTipTheDealer->btnClicked.Raise(false);
  a.l.Settle(1.5);
  // One coin more than the balance of 600, the smallest amount that cannot be paid.
  a.tip->secondTip->set_text("601");
  a.tip->tipAdminButton->Press();
  a.l.w.Frames(1);
  // The confirmation panel is used again with another title, and its button now opens the store
  // and closes the panel.
  EXPECT_EQ(a.tip->WP_Title->text, "Credit Coins Needed");
  a.tip->WP_Confirmation->Press();
  a.l.w.Frames(1);
  EXPECT_TRUE(a.l.Shown(a.tip->storePanel));
  EXPECT_FALSE(a.l.Shown(a.tip->WP_Panel));
}

} // namespace
