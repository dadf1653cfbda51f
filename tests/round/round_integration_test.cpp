// Whole rounds of the private-table owner and the group admin against the loopback game server, on
// the manual clock: every state in turn and back to open betting, with the commands as the server
// received them; and the server's refusals, silence, held answers and lost results.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bets/ObjectDetails.h"
#include "support/RoundWorld.h"
#include "support/TestServer.h"

namespace {

using json = nlohmann::json;
using round_world::RoundWorld;
using round_world::RoundWorldOptions;

// A pass line with 5 on it, as the board writes it into "my-bets".
class PassLineSpot : public ObjectDetails {
public:
  // Returns the same 5 that SaveBet records below; the two must stay equal, since the owner's test
  // checks the sent bet as exactly PassLine with bet_amount 5.
  int GetTotalChipValue() const override { return 5; }
  void SaveBet() override {
    DiceManager::ins->MyBets.bets.push_back(std::make_shared<Velmora::Type::BetData>("PassLine", 5));
  }
};

// Runs the round states against a scripted server. Members are destroyed in reverse order of
// declaration, so the world goes before the spot and the server, to both of which it was given
// plain pointers. Keep `w` declared last.
class RoundAgainstServer : public ::testing::Test {
protected:
  RoundAgainstServer() {
    w.world->SetFrameTime(0.01);
    w.parts.dice->objs = {&spot};
    w.parts.stickCalls->diceOutLength = 0.3f;
    // The dice make 11 with no puck, and bankroll_change 10 is the figure the owner's test looks
    // for again, both in the decoded result and in the rank's WinLoss call.
    server.RoundResults("after", {{"bankroll", 1010},
                                  {"bankroll_change", 10},
                                  {"roll", {{"dice_one", 5}, {"dice_two", 6}, {"puck_number", 0}}}});
  }

  bool Until(const std::function<bool()> &done, double seconds = 10) { return w.Until(done, seconds); }
  // After a result, its presentation runs to its end first (about 9 s with this call and no chips).
  bool BettingOpens() {
    // The limit is twice the default of Until, because a presentation of about 9 s would leave
    // almost nothing of 10 s for the next place-your-bets and its answer.
    return Until([&] { return w.BettingOpen(); }, 20);
  }

  // The keys of each command's payload, in the order they were received.
  std::vector<std::pair<std::string, std::vector<std::string>>> Commands() {
    std::vector<std::pair<std::string, std::vector<std::string>>> out;
    for (const auto &e : w.SentWithPayloads()) {
      std::vector<std::string> keys;
      // The default nlohmann object iterates its keys in sorted order, whatever order the sender
      // wrote them in. That is why the expected key lists further down are alphabetical. A payload
      // that is not an object is kept with an empty list, so the command itself still counts.
      const json &arg = e["args"][0];
      if (arg.is_object())
        for (auto it = arg.begin(); it != arg.end(); ++it)
          keys.push_back(it.key());
      out.emplace_back(e["event"], keys);
    }
    return out;
  }

  // Enters as that kind of player and plays a round rolled by the server, then one rolled by hand.
  void PlayTwoRounds(UserStatus kind) {
    w.Enter(kind, RollBtnType::RngRoll);
    ASSERT_TRUE(BettingOpens());
    PlayARound(RollBtnType::RngRoll);
    // The roll type changes while betting is open, before the next PressRoll, so the second round
    // takes the manual path without entering the table again.
    w.parts.game->CurrentRollType = RollBtnType::ManualRoll;
    PlayARound(RollBtnType::ManualRoll);
    // Two more seconds after betting has opened give a surplus command time to reach the server,
    // where the exact comparison of Commands() would show it.
    w.world->RunFor(2);
  }

  // Plays from open betting through the result and back to open betting.
  void PlayARound(RollBtnType roll) {
    w.PressRoll();
    if (roll == RollBtnType::ManualRoll) {
      // A manual roll needs the player's dice before the round can go on. The 3 and 6 thrown here
      // are the numbers the owner's test finds in the second roll-dice payload.
      ASSERT_TRUE(Until([&] { return w.RollScreenOpen(); }));
      w.RollOnScreen(3, 6);
    }
    // Reaching the result comes first: waiting just for open betting could be satisfied by the
    // betting this round started from.
    ASSERT_TRUE(w.UntilState(GameState::RoundResult));
    ASSERT_TRUE(BettingOpens());
  }

  TestServer server;
  PassLineSpot spot;
  RoundWorld w{RoundWorldOptions{&server}};
};

using Keys = std::vector<std::pair<std::string, std::vector<std::string>>>;
const std::vector<std::string> kTableKeys = {"sync_id", "table_id"};
const std::vector<std::string> kMyBetsKeys = {"bets", "sync_id", "table_id", "user_id"};
const std::vector<std::string> kRollKeys = {"dice_one", "dice_two", "sync_id", "table_id"};
const std::vector<std::string> kNoMoreBetsKeys = {"full_call", "full_roll", "sync_id", "table_id"};

TEST_F(RoundAgainstServer, TheOwnersRoundsRunThroughEveryStateWithOnePlaceYourBetsPerRound) {
  PlayTwoRounds(UserStatus::Admin_Private);
  // Two rounds give three place-your-bets, because PlayARound ends when the following round has
  // opened its betting. In this list index 2 is the random roll and index 5 the manual one, which
  // the payload checks below rely on.
  EXPECT_EQ(Commands(), (Keys{{"place-your-bets", kTableKeys},
                              {"my-bets", kMyBetsKeys},
                              {"roll-dice", kRollKeys},
                              {"place-your-bets", kTableKeys},
                              {"my-bets", kMyBetsKeys},
                              {"roll-dice", kRollKeys},
                              {"place-your-bets", kTableKeys}}));
  const json sent = w.SentWithPayloads();
  EXPECT_EQ(sent[1]["args"][0]["bets"], json::parse(R"([{"type":"PassLine","bet_amount":5}])"));
  EXPECT_EQ(sent[2]["args"][0]["dice_one"], 0) << "the server draws a random roll";
  EXPECT_EQ(sent[5]["args"][0]["dice_one"], 3);
  EXPECT_EQ(sent[5]["args"][0]["dice_two"], 6);
  EXPECT_EQ(w.parts.game->CurrentRoundResult->payload.d->bankroll_change, 10);
  // One ranking update per round played; the group admin's test below expects none at all.
  EXPECT_EQ(std::count(w.calls.begin(), w.calls.end(), "rank.WinLoss(10,ann,refresh)"), 2);
}

TEST_F(RoundAgainstServer, TheGroupAdminsRoundsCloseTheBettingBeforeTheRoll) {
  PlayTwoRounds(UserStatus::Admin_Group);
  EXPECT_EQ(Commands(), (Keys{{"place-your-bets", kTableKeys},
                              {"my-bets", kMyBetsKeys},
                              {"no-more-bets", kNoMoreBetsKeys},
                              {"roll-dice", kRollKeys},
                              {"place-your-bets", kTableKeys},
                              {"my-bets", kMyBetsKeys},
                              {"no-more-bets", kNoMoreBetsKeys},
                              {"roll-dice", kRollKeys},
                              {"place-your-bets", kTableKeys}}));
  // The dice-out call is made once per round for the admin, for the random roll as well as the
  // manual one.
  EXPECT_EQ(std::count(w.calls.begin(), w.calls.end(), "call.DiceOut(normal)"), 2);
  for (const auto &call : w.calls)
    EXPECT_EQ(call.rfind("rank.WinLoss", 0), std::string::npos) << call;
}

TEST_F(RoundAgainstServer, ARefusalGoesThroughTheRecoveryAndAHeldRollWaitsForItsAnswer) {
  // The script holds one entry, so it refuses one command. The place-your-bets that the recovery
  // sends next is accepted, or betting could not open below.
  server.Script("place-your-bets", {"refuse"});
  w.Enter(UserStatus::Admin_Private, RollBtnType::RngRoll);
  ASSERT_TRUE(w.UntilState(GameState::WaitForChanges));
  EXPECT_EQ(w.Banner(), "It looks like there is an issues with your messages to the Velmora servers. If the "
                        "problem persists, try rebooting Velmora.");
  ASSERT_TRUE(BettingOpens());

  server.Script("my-bets", {"refuse"});
  w.PressRoll();
  // The refused bets show their own warning while the state has not yet changed, so the banner has
  // to be awaited before WaitForChanges.
  ASSERT_TRUE(Until([&] { return w.Banner() == "Bets not accepted.  Please try again!"; }));
  ASSERT_TRUE(w.UntilState(GameState::WaitForChanges));
  ASSERT_TRUE(BettingOpens());

  server.Script("roll-dice", {"hold"});
  w.PressRoll();
  ASSERT_TRUE(w.UntilState(GameState::DiceRoll));
  // A held answer changes the banner but not the state: the round stays in DiceRoll until the
  // release, and the count at the end shows that no second roll was sent meanwhile.
  ASSERT_TRUE(Until([&] { return w.Banner() == "Waiting For Server Response."; }, 8));
  EXPECT_EQ(w.State(), GameState::DiceRoll);
  ASSERT_TRUE(server.Release("roll-dice"));
  ASSERT_TRUE(w.UntilState(GameState::RoundResult));
  ASSERT_TRUE(BettingOpens());
  const auto sent = w.Sent();
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "roll-dice"), 1);
}

TEST_F(RoundAgainstServer, SilenceIsRetriedAndALostResultRejoinsTheTable) {
  // Coarser frames keep the long waits cheap: 110 s take 2,200 frames at 0.05 s instead of 11,000
  // at 0.01 s.
  w.world->SetFrameTime(0.05);
  // Two unanswered attempts and an accepted third make the three my-bets counted below, which is
  // also why reaching DiceRoll is given 60 s.
  server.Script("my-bets", {"silent", "silent", "accept"});
  // The roll is answered but its result never comes: the round may be settled behind our back.
  server.RoundResults("never");
  w.Enter(UserStatus::Admin_Private, RollBtnType::RngRoll);
  ASSERT_TRUE(BettingOpens());
  w.PressRoll();
  ASSERT_TRUE(w.UntilState(GameState::DiceRoll, 60));
  auto sent = w.Sent();
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "my-bets"), 3);
  ASSERT_TRUE(Until([&] { return TSocketManager::ins->SocketRejoinTableID == "T1"; }, 110));
  ASSERT_TRUE(Until([&] { return w.Sent().back() == "leave-table"; }));
  sent = w.Sent();
  // The roll was accepted, so the lost result must lead to a rejoin and not to a second roll-dice.
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "roll-dice"), 1);
}

TEST_F(RoundAgainstServer, ADroppedSocketSendsTheOwnerBackToRejoin) {
  w.Enter(UserStatus::Admin_Private, RollBtnType::RngRoll);
  ASSERT_TRUE(BettingOpens());
  w.PressRoll();
  // The drop follows the press with no frame between them, so my-bets has not gone out yet; the
  // count of 0 below depends on this order.
  server.Drop(RoundWorld::kToken, "terminate");
  ASSERT_TRUE(Until([&] { return !TSocketManager::ins->SocketOpen(); }));
  const int loads = w.world->scene().LoadCount();
  ASSERT_TRUE(Until([&] { return w.world->scene().LoadCount() > loads; }));
  EXPECT_EQ(TSocketManager::ins->SocketRejoinTableID, "T1");
  const auto sent = w.Sent();
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "my-bets"), 0);
  // The log is compared as a whole before errorsExpected is set, so one known error is accepted
  // and an additional one still fails the test.
  EXPECT_EQ(w.world->Errors(), std::vector<std::string>{"EEE >:< Socket is Getting Disconnected"});
  w.errorsExpected = true;
}

} // namespace
