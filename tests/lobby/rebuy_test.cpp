// The rebuy control: the decision on the table record and bankroll, the counter, and the request to
// the game server with its answers.

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "lobby/ReBuyNW.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "session/Links.h"
#include "support/FakeHttpClient.h"
#include "support/ServerLinkRig.h"
#include "support/TestWorld.h"
#include "table/InGame_PlayerStatistics.h"
#include "ui/ModalContainerBehaviour.h"
#include "ui/ModalQueueBehaviour.h"

namespace {

using D = ReBuyNW::Decision;

// Fills in the rebuy fields of a record. The default "many" keeps a case off the one-player
// branch, and the id "T1" is the table_id that the request test expects in the body.
Tables Table(bool enabled, int max, float start, const std::string &players = "many") {
  Tables t;
  t.id = "T1";
  t.rebuys_enabled = enabled;
  t.rebuys_max = max;
  t.starting_bankroll = start;
  t.no_of_players = players;
  return t;
}

// The one-player and disabled rows have a bankroll of 0 and rebuys left, which would otherwise
// give an offer, so they prove that those two checks win over the bankroll. The percentage is cut
// to a whole number: 209.9 of 1000 is 20.99, taken as 20 and offered, while 210 is 21 and is not.
TEST(Rebuy, DecisionOnPlayersEnabledBankrollStartMaxAndDone) {
  struct Case {
    const char *why;
    Tables table;
    float bankroll;
    int done;
    D expected;
  } cases[] = {
      {"one-player table ignores the button", Table(true, 3, 1000, "one"), 0, 0, D::Ignore},
      {"disabled", Table(false, 3, 1000), 0, 0, D::Disabled},
      {"20 percent passes", Table(true, 3, 1000), 200, 0, D::Offer},
      {"a fraction above 20 is dropped", Table(true, 3, 1000), 209.9f, 0, D::Offer},
      {"21 percent does not", Table(true, 3, 1000), 210, 0, D::Notice},
      {"none left even when broke", Table(true, 3, 1000), 0, 3, D::Notice},
      {"the last one left", Table(true, 3, 1000), 0, 2, D::Offer},
      {"unlimited", Table(true, 100000, 1000), 0, 50, D::Offer},
      {"no starting bankroll", Table(true, 3, 0), 0, 0, D::Notice},
      {"negative starting bankroll", Table(true, 3, -100), -50, 0, D::Notice},
  };
  for (const auto &c : cases)
    EXPECT_EQ(ReBuyNW::Decide(c.table, c.bankroll, c.done), c.expected) << c.why;
}

// The largest limit shown here that still counts down is 1000; 1001 already reads as unlimited.
// With 3 done of 2 the difference is -1, shown as 0.
TEST(Rebuy, CounterIsBlankWhenUnlimitedAndNeverBelowZero) {
  EXPECT_EQ(ReBuyNW::CounterText(100000, 0), "");
  EXPECT_EQ(ReBuyNW::CounterText(1001, 0), "");
  EXPECT_EQ(ReBuyNW::CounterText(1000, 1), "999 left");
  EXPECT_EQ(ReBuyNW::CounterText(3, 1), "2 left");
  EXPECT_EQ(ReBuyNW::CounterText(2, 3), "0 left");
}

// Members are built in the order declared: the world comes first because the rig and the scene
// objects need it, and the rig comes before the statistics, which attach to its ui object.
struct RebuyRig {
  TestWorld world;
  FakeHttpClient http;
  ServerLinkRig rig{world};
  ModalContainerBehaviour *dialogs = world.scene().CreateObject("Dialogs")->AddComponent<ModalContainerBehaviour>();
  InGame_PlayerStatistics *stats = rig.ui->gameObject()->AddComponent<InGame_PlayerStatistics>();
  platform::GameObject *holder = world.scene().CreateObject("Rebuy");
  platform::ui::Button *button = holder->AddComponent<platform::ui::Button>();
  platform::ui::Text *counter = holder->AddComponent<platform::ui::Text>();
  ReBuyNW *rebuy = nullptr;

  // The session and table are in place before the component is added. SetUpRebuys comes last and
  // resets the static count that an earlier test may have left: 1 done of 3, so the counter reads
  // "2 left".
  RebuyRig() {
    rig.manager->PlayerDetailObj = ServerLinkRig::Session("SESSION1");
    rig.ui->GameStatistic = stats;
    rig.ui->CurrentTableDetail = Table(true, 3, 1000);
    rebuy = holder->AddComponent<ReBuyNW>();
    rebuy->ReBuyButton = button;
    rebuy->RebuyRemainingAmt = counter;
    rebuy->TApi = rig.api;
    ModalQueueBehaviour::queue.clear();
    world.Frame();
    rebuy->SetUpRebuys(3, 1);
  }
  // The queue is static and outlives the rig, while its entries point to messages owned by the
  // dialogs. Clearing it here, before the members are destroyed, leaves no dangling pointer for
  // the next test.
  ~RebuyRig() { ModalQueueBehaviour::queue.clear(); }

  // Compares addresses, not texts, so it tells which of the container's messages was queued.
  bool Queued(const ModalMessage &m) const {
    const auto &q = ModalQueueBehaviour::queue;
    return std::find(q.begin(), q.end(), &m) != q.end();
  }
  int Posts() const {
    return static_cast<int>(std::count_if(http.requests().begin(), http.requests().end(), [](const auto &s) {
      return s.request.url == Links::AskForNewBankRoll();
    }));
  }
};

TEST(Rebuy, APressDecidesThreeTenthsOfASecondLater) {
  RebuyRig r;
  // 150 of 1000 is 15 percent with two rebuys left, so the press leads to the offer. Nothing is
  // queued at 0.25 s, and it is there by 0.35 s.
  r.stats->bankroll = 150;
  r.button->onClick.Invoke();
  r.world.RunFor(0.25);
  EXPECT_FALSE(r.Queued(r.dialogs->modal_Requests));
  r.world.RunFor(0.1);
  EXPECT_TRUE(r.Queued(r.dialogs->modal_Requests));

  // Without the first message removed, the queue would still hold the offer when the second press
  // is judged.
  ModalQueueBehaviour::queue.clear();
  r.rig.ui->CurrentTableDetail->rebuys_enabled = false;
  r.button->onClick.Invoke();
  r.world.RunFor(0.35);
  EXPECT_TRUE(r.Queued(r.dialogs->modal_Errors));
  EXPECT_EQ(r.dialogs->modal_Errors.Title, "REBUY WARNING");
  EXPECT_EQ(r.dialogs->modal_Errors.Message, "Rebuy Is Disabled on this table");
}

TEST(Rebuy, AnAcceptedRequestCountsAndRefreshesTheCounter) {
  RebuyRig r;
  EXPECT_EQ(r.counter->text, "2 left");
  r.http.Script(Links::AskForNewBankRoll(), FakeHttpClient::Ok(R"({"success":true,"data":{}})"));
  // Called directly, without the button's delay or the dialog. The button is already locked when
  // the call returns, before any answer has come.
  r.rebuy->SentRequestBankRoll({});
  EXPECT_FALSE(r.button->interactable);
  r.rebuy->SentRequestBankRoll({}); // a second press while the first is under way sends nothing
  r.world.RunFor(1);
  EXPECT_EQ(r.Posts(), 1);
  EXPECT_EQ(nlohmann::json::parse(r.http.last().body), (nlohmann::json{{"table_id", "T1"}}));
  EXPECT_EQ(ReBuyNW::RebuysThatUserDid, 2);
  EXPECT_EQ(r.counter->text, "1 left");
  EXPECT_TRUE(r.button->interactable);
}

TEST(Rebuy, ARequestNotGrantedLeavesTheCountAndWarns) {
  for (const auto &response : {FakeHttpClient::Ok(R"({"success":false})"), FakeHttpClient::Ok(R"({"data":{}})"),
                               FakeHttpClient::Ok("not json"), FakeHttpClient::Status(500, "{}")}) {
    // A fresh rig for each answer puts the count back to 1, so a wrongly counted rebuy shows up in
    // its own round.
    RebuyRig r;
    r.http.Script(Links::AskForNewBankRoll(), response);
    r.rebuy->SentRequestBankRoll({});
    r.world.RunFor(1);
    EXPECT_EQ(ReBuyNW::RebuysThatUserDid, 1) << response.body;
    EXPECT_EQ(r.counter->text, "2 left");
    // The button must be released after a failure too, or the player could not try again.
    EXPECT_TRUE(r.button->interactable);
    EXPECT_EQ(r.dialogs->modal_Errors.Title, "RE-BUY WARNING");
    EXPECT_EQ(r.dialogs->modal_Errors.Message, "There was an issue connecting with the server, please try again!");
  }
}

} // namespace
