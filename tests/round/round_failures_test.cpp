// Every way a state's server task can fail, in every state of the owner's and the group admin's
// round: the banner each controller shows, the state it goes to, and which way the recovery takes.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/RoundWorld.h"

namespace {

using round_world::RoundWorld;

enum class Failure { Refusal, Silence, DroppedSocket, NoInternet, ClosedRollScreen };
enum class Branch { BackToBetting, Rejoin };

const char *FailureName(Failure f) {
  switch (f) {
  case Failure::Refusal:
    return "refusal";
  case Failure::Silence:
    return "silence";
  case Failure::DroppedSocket:
    return "dropped socket";
  case Failure::NoInternet:
    return "no internet";
  case Failure::ClosedRollScreen:
    return "closed roll screen";
  }
  return "";
}

const std::string kRefused =
    "It looks like there is an issues with your messages to the Velmora servers. If the "
    "problem persists, try rebooting Velmora.";
const std::string kLost = "It looks like you have lost your connection to the Velmora servers.";
const std::string kOffline =
    "It looks like you are offline. Please check your connection settings and try again.";
const std::string kOwnerTimeOut = "It looks like there is an issue receiving communication from  the Velmora "
                                  "servers. If the problem persists, try rebooting Velmora.";
const std::string kAdminTimeOut =
    "It looks like there is an issues receiving communication from  the Velmora "
    "servers. If the problem persists, try rebooting Velmora.";

const char *CommandOf(GameState state) {
  switch (state) {
  case GameState::PlaceYourBet:
  case GameState::RoundResult:
    return "place-your-bets";
  case GameState::MyBets:
    return "my-bets";
  case GameState::NoMoreBets:
    return "no-more-bets";
  case GameState::DiceRoll:
    return "roll-dice";
  case GameState::WaitForChanges:
    break;
  }
  return "";
}

// Takes the round to `target` with the failure in place: the link is cut before the state's command
// goes out; a refusal or silence is the command's answer.
void FailIn(RoundWorld &w, UserStatus kind, GameState target, Failure failure) {
  w.parts.stickCalls->diceOutLength = 0;
  const auto cut = [&] {
    if (failure == Failure::DroppedSocket)
      w.socket->Drop("transport close");
    else if (failure == Failure::NoInternet)
      w.reach = platform::services::NetworkReachability::NotReachable;
  };
  const auto answer = [&] {
    if (failure == Failure::Refusal)
      ASSERT_TRUE(w.Answer(CommandOf(target), false));
  };
  if (target == GameState::PlaceYourBet)
    cut();
  w.Enter(kind, failure == Failure::ClosedRollScreen ? RollBtnType::ManualRoll : RollBtnType::RngRoll);
  if (target == GameState::PlaceYourBet)
    return answer();
  ASSERT_TRUE(w.Answer("place-your-bets", true));
  if (target == GameState::MyBets)
    cut();
  w.PressRoll();
  w.world->Frame();
  if (target == GameState::MyBets)
    return answer();
  ASSERT_TRUE(w.Answer("my-bets", true));
  if (target == GameState::NoMoreBets ||
      (target != GameState::NoMoreBets && kind != UserStatus::Admin_Group && target == GameState::DiceRoll))
    cut();
  ASSERT_TRUE(w.Until([&] { return w.State() != GameState::MyBets; }, 2));
  if (target == GameState::NoMoreBets)
    return answer();
  if (kind == UserStatus::Admin_Group) {
    ASSERT_TRUE(w.Answer("no-more-bets", true));
    if (target == GameState::DiceRoll)
      cut();
    ASSERT_TRUE(w.Until([&] { return w.State() != GameState::NoMoreBets; }, 3));
  }
  // The admin's roll waits one frame for his (silent) dice-out call.
  w.world->Frame();
  if (target == GameState::DiceRoll) {
    if (failure == Failure::ClosedRollScreen) {
      ASSERT_TRUE(w.Until([&] { return w.RollScreenOpen(); }, 2));
      w.CloseRollScreen();
      return;
    }
    return answer();
  }
  ASSERT_TRUE(w.Answer("roll-dice", true));
  w.PushRoundResult();
  ASSERT_EQ(w.State(), GameState::RoundResult);
  cut();
  w.world->RunFor(0.2);
  answer();
}

struct Expected {
  std::string banner;
  GameState next;
  Branch branch;
};

Expected ExpectedOf(UserStatus kind, GameState state, Failure failure) {
  const bool admin = kind == UserStatus::Admin_Group;
  switch (failure) {
  case Failure::Refusal:
    // At the round result the presentation goes on and succeeds: the next round, refused, is asked
    // for again at place-your-bets, which announces it itself.
    if (state == GameState::RoundResult)
      return {"Place Your Bets", GameState::PlaceYourBet, Branch::BackToBetting};
    // A refused roll may hide a roll the server made.
    return {kRefused, GameState::WaitForChanges,
            state == GameState::DiceRoll ? Branch::Rejoin : Branch::BackToBetting};
  case Failure::Silence:
    return {admin ? kAdminTimeOut : kOwnerTimeOut, GameState::WaitForChanges,
            state == GameState::DiceRoll ? Branch::Rejoin : Branch::BackToBetting};
  case Failure::DroppedSocket:
    return {kLost, GameState::WaitForChanges, Branch::Rejoin};
  case Failure::NoInternet:
    return {kOffline, GameState::WaitForChanges, Branch::Rejoin};
  case Failure::ClosedRollScreen:
    return {"", GameState::PlaceYourBet, Branch::BackToBetting};
  }
  return {};
}

TEST(RoundFailures, EveryFailureInEveryStateShowsItsBannerAndRecovers) {
  for (UserStatus kind : {UserStatus::Admin_Private, UserStatus::Admin_Group}) {
    std::vector<GameState> states = {GameState::PlaceYourBet, GameState::MyBets, GameState::DiceRoll,
                                     GameState::RoundResult};
    if (kind == UserStatus::Admin_Group)
      states.insert(states.begin() + 2, GameState::NoMoreBets);
    for (GameState state : states) {
      for (Failure failure : {Failure::Refusal, Failure::Silence, Failure::DroppedSocket, Failure::NoInternet,
                              Failure::ClosedRollScreen}) {
        if (failure == Failure::ClosedRollScreen && state != GameState::DiceRoll)
          continue;
        const std::string name = std::string(kind == UserStatus::Admin_Group ? "admin" : "owner") +
                                 ", state " + std::to_string(static_cast<int>(state)) + ", " +
                                 FailureName(failure);
        SCOPED_TRACE(name);
        RoundWorld w;
        FailIn(w, kind, state, failure);
        Expected expected = ExpectedOf(kind, state, failure);
        // Closing the roll screen shows no banner: the panel keeps what it showed.
        if (failure == Failure::ClosedRollScreen)
          expected.banner = w.Banner();
        // A refused my-bets or no-more-bets shows its own warning first; silence waits for its retries.
        EXPECT_TRUE(w.Until(
            [&] {
              return w.parts.game->CurrentController != nullptr && w.Banner() == expected.banner &&
                     w.State() == expected.next;
            },
            110));
        ASSERT_NE(w.parts.game->CurrentController, nullptr);
        EXPECT_EQ(w.Banner(), expected.banner);
        EXPECT_EQ(w.State(), expected.next);
        EXPECT_FALSE(w.BettingOpen());

        const int loads = w.world->scene().LoadCount();
        w.world->RunFor(0.25);
        if (expected.branch == Branch::Rejoin) {
          EXPECT_EQ(w.world->scene().LoadCount(), loads + 1);
          EXPECT_EQ(TSocketManager::ins->SocketRejoinTableID, "T1");
        } else {
          EXPECT_EQ(w.world->scene().LoadCount(), loads);
          EXPECT_EQ(w.State(), GameState::PlaceYourBet);
          EXPECT_EQ(TSocketManager::ins->SocketRejoinTableID, "");
        }
      }
    }
  }
}

} // namespace
