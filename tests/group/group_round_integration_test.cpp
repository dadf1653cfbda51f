// A group table played by two clients, each in a process of its own on its own manual clock, against
// one test server: the admin "boss" runs three rounds for the member "ann". Each step runs one side
// until it sees what it waits for, so the sides take turns and the play is the same every run. A wait
// for what the other side sends gets a long budget: a loaded machine may take many frames to deliver it.

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "group/GroupSide.h"
#include "round/RoundTypes.h"
#include "support/TestServer.h"

namespace {

using group_test::Side;
using nlohmann::json;

std::string Button(RollBtnType type) { return std::to_string(static_cast<int>(type)); }

json Result(int bankroll) {
  return {{"bankroll", bankroll},
          {"bankroll_change", 0},
          {"roll", {{"dice_one", 3}, {"dice_two", 4}, {"puck_number", 0}}}};
}

// How many "my-bets" the member has sent so far.
std::size_t MemberSends(TestServer &server) {
  const json bets = server.Query("group-bets?table=T1");
  return bets.contains("ann") ? bets["ann"].size() : 0;
}

class GroupRound : public ::testing::Test {
protected:
  GroupRound() {
    server.AddTable({{"id", "T1"},
                     {"owner", "boss"},
                     {"type", "group"},
                     {"rules",
                      {{"name", "Boss's table"},
                       {"timer", 3},
                       {"starting_bankroll", 1000},
                       {"bet_min", 5},
                       {"bet_max", 500}}}});
    server.Control("group-results", {{"table_id", "T1"},
                                     {"results",
                                      {{"ann", {Result(1010), Result(995), Result(1030)}},
                                       {"boss", {Result(1005), Result(1015), Result(1020)}}}}});
  }

  // The admin rolls; the member sees betting close with his bets in, then both see the result.
  void RollWithTheMembersBetsIn(int annBankroll, int bossBankroll) {
    ASSERT_EQ(admin.Ask("roll"), "ok");
    ASSERT_GE(admin.Until(10, "state", "NoMoreBets"), 0) << admin.last();
    ASSERT_GE(member.Until(30, "banner", "No More Bets"), 0) << member.last();
    EXPECT_GE(member.Until(3, "call", "call.DiceOut(normal)"), 0) << member.last();
    BothSeeTheResult(annBankroll, bossBankroll);
  }

  void BothSeeTheResult(int annBankroll, int bossBankroll) {
    ASSERT_GE(admin.Until(20, "state", "RoundResult"), 0) << admin.last();
    ASSERT_GE(member.Until(30, "state", "RoundResult"), 0) << member.last();
    EXPECT_GE(member.Until(30, "bankroll", std::to_string(annBankroll)), 0) << member.last();
    EXPECT_GE(admin.Until(30, "bankroll", std::to_string(bossBankroll)), 0) << admin.last();
    // The next round opens for both; the member's without the banner, since the server announced it.
    ASSERT_GE(admin.Until(15, "open", "1"), 0) << admin.last();
    ASSERT_GE(member.Until(15, "open", "1"), 0) << member.last();
  }

  TestServer server;
  Side member{server, "ann"};
  Side admin{server, "boss"};
};

TEST_F(GroupRound, ThreeRoundsALastChanceMissedAndTheAdminAwayAndBack) {
  // The member sits down first and waits for the admin.
  ASSERT_EQ(member.Ask("join member").rfind("ok", 0), 0u);
  ASSERT_GE(member.Until(3, "banner", "Waiting for boss to join the table"), 0) << member.last();
  EXPECT_EQ(member.Get("state"), "WaitForChanges");
  ASSERT_EQ(admin.Ask("join admin").rfind("ok", 0), 0u);
  ASSERT_GE(admin.Until(10, "open", "1"), 0) << admin.last();
  EXPECT_EQ(admin.Get("ready"), "1/2");
  ASSERT_GE(member.Until(10, "open", "1"), 0) << member.last();

  // Round 1: the member's bet goes by itself 5 s after his change; the admin counts him ready.
  ASSERT_EQ(member.Ask("bet PLACE_6 10"), "ok");
  const double changed = member.Until(1, "state", "PlaceYourBet");
  ASSERT_GE(member.Until(7, "state", "MyBets"), 0) << member.last();
  EXPECT_NEAR(member.Until(1, "state", "MyBets") - changed, 5, 0.05);
  ASSERT_GE(member.Until(30, "button", Button(RollBtnType::GroupBtnUserBetsReady)), 0) << member.last();
  EXPECT_EQ(MemberSends(server), 1u);
  ASSERT_GE(admin.Until(30, "ready", "2/2"), 0) << admin.last();
  RollWithTheMembersBetsIn(1010, 1005);

  // Round 2: the bets go by themselves again (the button may still show the last round's acceptance
  // until they do), then the member changes one after they were accepted.
  ASSERT_GE(member.Until(7, "state", "MyBets"), 0) << member.last();
  ASSERT_GE(member.Until(30, "button", Button(RollBtnType::GroupBtnUserBetsReady)), 0) << member.last();
  ASSERT_GE(admin.Until(30, "ready", "2/2"), 0) << admin.last();
  ASSERT_EQ(member.Ask("bet PLACE_6 5"), "ok");
  EXPECT_EQ(member.Get("state"), "PlaceYourBet") << "betting reopens at once";
  member.Ask("run 0.05");
  ASSERT_GE(admin.Until(30, "ready", "1/2"), 0) << admin.last();
  const std::size_t sendsBefore = MemberSends(server);
  // The admin closes betting before the member's automatic send; the member lets the countdown run out.
  ASSERT_EQ(admin.Ask("roll"), "ok");
  ASSERT_GE(admin.Until(10, "state", "NoMoreBets"), 0) << admin.last();
  const double closed = member.Until(30, "state", "NoMoreBets");
  ASSERT_GE(closed, 0) << member.last();
  EXPECT_EQ(member.Get("open"), "0");
  const double missed = member.Until(6, "banner", "Bet Changes Not Submitted");
  ASSERT_GE(missed, 0) << member.last();
  // The countdown shows the table's 3, 2, 1, 0, a real second each, and ends a second after 0.
  EXPECT_NEAR(missed - closed, 4, 0.1);
  EXPECT_GE(member.Until(3, "call", "call.DiceOut(normal)"), 0) << member.last();
  EXPECT_EQ(MemberSends(server), sendsBefore) << "nothing goes in the last chance without a press";
  BothSeeTheResult(995, 1015);

  // The admin leaves: the member waits; his return reopens betting.
  ASSERT_EQ(admin.Ask("leave"), "ok");
  ASSERT_GE(member.Until(30, "state", "WaitForChanges"), 0) << member.last();
  ASSERT_GE(member.Until(30, "banner", "Waiting for boss to join the table"), 0) << member.last();
  ASSERT_EQ(admin.Ask("join admin").rfind("ok", 0), 0u);
  ASSERT_GE(admin.Until(10, "open", "1"), 0) << admin.last();
  ASSERT_GE(member.Until(30, "banner", "Place Your Bets"), 0) << member.last();
  ASSERT_GE(member.Until(30, "open", "1"), 0) << member.last();

  // Round 3: the member sends his bets with the roll button.
  ASSERT_EQ(member.Ask("roll"), "ok");
  ASSERT_GE(member.Until(30, "button", Button(RollBtnType::GroupBtnUserBetsReady)), 0) << member.last();
  ASSERT_GE(admin.Until(30, "ready", "2/2"), 0) << admin.last();
  RollWithTheMembersBetsIn(1030, 1020);

  EXPECT_EQ(member.Get("errors"), "0");
  EXPECT_EQ(admin.Get("errors"), "0");
}

} // namespace
