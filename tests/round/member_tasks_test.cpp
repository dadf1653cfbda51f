// The group member's server tasks in the table scene on the manual clock: waiting for the admin, the
// banner, the automatic send and its answer, the last chance with and without a press.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "round/GameManager_Task_Online_User_NoMoreBets.h"
#include "social/InGame_Chat_Controller.h"
#include "support/RoundWorld.h"
#include "table/InGame_Footer_RollBtn.h"

namespace {

using round_world::RoundWorld;
using S = GameState;
using nlohmann::json;

// Keeps type and recipient of each command and drops the content, which these tests do not look
// at.
struct RecordingChat : InGame_Chat_Controller {
  std::vector<std::pair<MessageType, std::string>> sent;
  void SendCommandTo(MessageType type, const std::string &to, const std::string &) override {
    sent.emplace_back(type, to);
  }
};

// One report of the hub's myBets event: whether the bets were accepted, and the flag that came
// with it.
struct Glow {
  bool accepted, overrideAll;
};

// A member at group-button table T1 of admin "boss".
struct MemberTable {
  MemberTable() {
    w.parts.hub->CurrentTableDetail->AdminName = "boss";
    // The table's timer sets the length of the last chance to change bets: 3 makes the countdown
    // run 3, 2, 1, 0.
    w.parts.hub->CurrentTableDetail->timer = 3;
    chat = w.parts.hub->gameObject()->AddComponent<RecordingChat>();
    w.parts.hub->GameChat = chat;
    w.parts.hub->myBets.Add(this, [this](const std::vector<Velmora::Type::Bet> *, bool accepted, bool all) {
      glows.push_back({accepted, all});
    });
  }
  // The listener writes into glows, which is destroyed before the world is. Removing it first
  // keeps an event raised during the world's teardown from reaching a dead list.
  ~MemberTable() { w.parts.hub->myBets.Remove(this); }
  // Delivers a table message the way the socket does, as an array of one action with its data. The
  // data is taken by value, so adding the table id leaves the caller's object alone.
  void Push(const std::string &action, json d = json::object()) {
    d["table_id"] = "T1";
    w.socket->Push("table.active", json::array({{{"a", action}, {"d", d}}}));
  }
  void AdminJoins() { w.parts.sockets->HandlingData.AdminJoins.Raise({}); }
  // Counts over everything the socket has sent since the world was made, not since the last check.
  int Sent(const std::string &event) {
    int n = 0;
    for (const auto &e : w.socket->emits())
      n += e.event == event ? 1 : 0;
    return n;
  }
  RollBtnType Button() { return w.parts.rollBtn->shownType; }
  // In place your bets with betting open, nothing sent yet.
  void Open() {
    w.Enter(UserStatus::User_Group, RollBtnType::GroupBtn);
    AdminJoins();
    // The banner holds betting back for 2 s, so about 0.1 s of open betting has passed when this
    // returns. The timings of the tests below build on that.
    w.world->RunFor(2.1);
  }
  bool BetsIn() { return w.parts.game->betsSent; }

  RoundWorld w;
  RecordingChat *chat = nullptr;
  std::vector<Glow> glows;
};

TEST(MemberTasks, WaitingForTheAdminThenPlaceYourBets) {
  MemberTable t;
  t.w.Enter(UserStatus::User_Group, RollBtnType::GroupBtn);
  EXPECT_EQ(t.w.State(), S::WaitForChanges);
  t.w.world->RunFor(0.9);
  EXPECT_EQ(t.w.Banner(), "");
  // The waiting banner is due after one second: nothing at 0.9 s, shown at 1.1 s.
  t.w.world->RunFor(0.2);
  EXPECT_EQ(t.w.Banner(), "Waiting for boss to join the table");
  // The watch notices the admin on the next frame.
  t.w.parts.game->IsAdminOnline = true;
  t.w.world->RunFor(0.1);
  EXPECT_EQ(t.w.State(), S::PlaceYourBet);
  EXPECT_EQ(t.w.Banner(), "Place Your Bets");
  // 0.1 + 1.8 = 1.9 s is still inside the banner's 2 s; the 0.3 s that follow end it.
  t.w.world->RunFor(1.8);
  EXPECT_FALSE(t.w.BettingOpen()) << "the banner holds 2 s";
  t.w.world->RunFor(0.3);
  EXPECT_TRUE(t.w.BettingOpen());
  EXPECT_EQ(t.Button(), RollBtnType::GroupBtn);
}

TEST(MemberTasks, WaitingWithTheLinkDownFailsAfterOneSecond) {
  MemberTable t;
  // Set before entering, so the link is already down when the waiting task starts.
  t.w.reach = platform::services::NetworkReachability::NotReachable;
  t.w.Enter(UserStatus::User_Group, RollBtnType::GroupBtn);
  t.w.world->RunFor(0.9);
  EXPECT_TRUE(t.w.shown.empty());
  t.w.world->RunFor(0.2);
  ASSERT_FALSE(t.w.shown.empty());
  EXPECT_EQ(t.w.shown[0].text, "It looks like you have lost your connection to the Velmora servers.");
  // A failed wait moves on to place your bets.
  EXPECT_EQ(t.w.State(), S::PlaceYourBet);
}

TEST(MemberTasks, BetsGoByThemselvesAndTheAnswerSetsTheButton) {
  for (bool accepted : {true, false}) {
    MemberTable t;
    t.Open();
    ASSERT_TRUE(t.w.BettingOpen());
    // Betting opened about 0.1 s ago, so this stops at roughly 4.9 s and the next step reaches 5.2
    // s, on either side of the 5 s wait.
    t.w.world->RunFor(4.8);
    EXPECT_EQ(t.Sent("my-bets"), 0);
    t.w.world->RunFor(0.3);
    ASSERT_EQ(t.Sent("my-bets"), 1) << "5 s after betting opened";
    EXPECT_EQ(t.w.State(), S::MyBets);
    // Betting is closed while the bets travel and is open again after the answer, accepted or not,
    // as checked below.
    EXPECT_FALSE(t.w.parts.game->BetsController->AllowUserMakeBets);
    ASSERT_TRUE(t.w.Answer("my-bets", json{{"success", accepted}, {"bets_accepted", json::array()}}));
    t.w.world->RunFor(0.1);
    ASSERT_EQ(t.glows.size(), 1u);
    EXPECT_EQ(t.glows[0].accepted, accepted);
    // The glow comes at once, while the button and the bets-in mark are checked a second later.
    t.w.world->RunFor(1);
    EXPECT_EQ(t.Button(), accepted ? RollBtnType::GroupBtnUserBetsReady : RollBtnType::GroupBtnUserBetsNotAccepted);
    EXPECT_EQ(t.BetsIn(), accepted);
    EXPECT_TRUE(t.w.parts.game->BetsController->AllowUserMakeBets);
    // Only accepted bets are reported to the admin; a refusal leaves the chat silent.
    EXPECT_EQ(t.chat->sent.size(), accepted ? 1u : 0u);
    if (accepted)
      EXPECT_EQ(t.chat->sent[0], std::make_pair(MessageType::bets_done, std::string("boss")));
    EXPECT_EQ(t.w.State(), S::MyBets) << "the answer ends nothing";
  }
}

TEST(MemberTasks, BettingClosedWithTheBetsIn) {
  MemberTable t;
  t.Open();
  // Pressing the button sends at once and makes the 5 s wait unnecessary.
  t.w.PressRoll();
  ASSERT_TRUE(t.w.Answer("my-bets", json{{"success", true}, {"bets_accepted", json::array()}}));
  t.w.world->RunFor(1.1);
  ASSERT_TRUE(t.BetsIn());
  t.w.calls.clear();
  t.Push("bets.closed");
  t.w.world->RunFor(0.1);
  EXPECT_EQ(t.w.State(), S::NoMoreBets);
  EXPECT_EQ(t.w.Banner(), "No More Bets");
  // The No More Bets banner holds for 2 s before the dice-out call: nothing at 1.9 s, exactly one
  // call at 2.1 s.
  t.w.world->RunFor(1.8);
  EXPECT_TRUE(t.w.calls.empty());
  t.w.world->RunFor(0.2);
  EXPECT_EQ(t.w.calls, round_world::Calls{"call.DiceOut(normal)"});
  EXPECT_FALSE(t.w.parts.game->BetsController->AllowUserMakeBets);
  // Still the single send from the press: with the bets in, the closing of betting offers no last
  // chance and sends nothing again.
  EXPECT_EQ(t.Sent("my-bets"), 1);
}

TEST(MemberTasks, TheLastChanceRunsOutWithoutAPress) {
  MemberTable t;
  t.Open();
  t.Push("bets.closed");
  t.w.world->RunFor(0.1);
  EXPECT_TRUE(t.w.parts.game->BetsController->AllowUserMakeBets) << "a last chance to change bets";
  // The countdown shows 3, 2, 1, 0 and calls back a second after 0.
  t.w.world->RunFor(3.8);
  EXPECT_NE(t.w.Banner(), "Bet Changes Not Submitted");
  t.w.world->RunFor(0.3);
  EXPECT_EQ(t.w.Banner(), "Bet Changes Not Submitted");
  EXPECT_FALSE(t.w.parts.game->BetsController->AllowUserMakeBets);
  t.w.world->RunFor(2);
  EXPECT_EQ(t.w.calls.back(), "call.DiceOut(normal)");
  // A last chance that passes without a press must not send the unsubmitted changes by itself.
  EXPECT_EQ(t.Sent("my-bets"), 0);
}

TEST(MemberTasks, APressSendsTheChangesLate) {
  for (bool answered : {true, false}) {
    MemberTable t;
    t.Open();
    t.Push("bets.closed");
    t.w.world->RunFor(1.2);
    t.w.parts.rollBtn->btnClicked(RollBtnType::GroupBtn);
    EXPECT_EQ(t.Sent("my-bets"), 1);
    // Dropped so that the only glow counted below is the one caused by the answer.
    t.glows.clear();
    if (answered)
      t.w.Answer("my-bets", json{{"success", false}, {"bets_accepted", json::array()}});
    // Slightly more than the second that a late send is given before the warning appears.
    t.w.world->RunFor(1.1);
    // Only a successful answer within the second spares the warning; a refused one lights red.
    EXPECT_EQ(t.w.Banner(), "Trying To Send Changes") << answered;
    if (answered) {
      ASSERT_EQ(t.glows.size(), 1u);
      EXPECT_FALSE(t.glows[0].accepted);
    }
    t.w.world->RunFor(1);
    EXPECT_EQ(t.w.calls.back(), "call.DiceOut(normal)");
  }
}

TEST(MemberTasks, AnAcceptedLateSendShowsNoWarning) {
  MemberTable t;
  t.Open();
  t.Push("bets.closed");
  t.w.world->RunFor(1.2);
  t.w.parts.rollBtn->btnClicked(RollBtnType::GroupBtn);
  t.w.Answer("my-bets", json{{"success", true}, {"bets_accepted", json::array()}});
  // Well beyond the second after which an unanswered or refused send would have put up the
  // warning.
  t.w.world->RunFor(1.5);
  EXPECT_NE(t.w.Banner(), "Trying To Send Changes");
  ASSERT_FALSE(t.glows.empty());
  EXPECT_TRUE(t.glows.back().accepted);
}

TEST(MemberTasks, AStaleOfferSendsNothing) {
  MemberTable t;
  t.Open();
  t.Push("bets.closed");
  t.w.world->RunFor(0.5);
  // The round result ends the task while the countdown still runs.
  t.w.PushRoundResult();
  t.w.world->RunFor(0.1);
  ASSERT_EQ(t.w.State(), S::RoundResult);
  t.w.calls.clear();
  t.w.parts.rollBtn->btnClicked(RollBtnType::GroupBtn);
  // Longer than the whole countdown of four seconds, so a leftover one would have run out and made
  // its call.
  t.w.world->RunFor(5);
  EXPECT_EQ(t.Sent("my-bets"), 0);
  // Only the dice-out call is forbidden, since the round result's own presentation may make calls
  // of its own.
  for (const auto &c : t.w.calls)
    EXPECT_NE(c, "call.DiceOut(normal)");
}

} // namespace
