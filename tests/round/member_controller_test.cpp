// The group member's controller: the table's events and the member's inputs as a case table, its
// transitions, the automatic send on the manual clock and the stick calls that follow betting closed.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "round/GameManager_State_Controller_AdminRealGroup.h"
#include "round/GameManager_State_Controller_NormalUserGroup.h"
#include "round/GameMenu_States.h"
#include "social/InGame_Chat_Controller.h"
#include "support/RoundWorld.h"

namespace {

using round_world::RoundWorld;
using Args = Velmora::Events::EventGenericMessageArgs;
using P = GameState_Progress;
using S = GameState;

// Stands in for the chat on the hub and notes each command instead of sending it, so a test can
// check type, recipient and content.
struct RecordingChat : InGame_Chat_Controller {
  struct Sent {
    MessageType type;
    std::string to, content;
  };
  std::vector<Sent> sent;
  void SendCommandTo(MessageType type, const std::string &to, const std::string &content) override {
    sent.push_back({type, to, content});
  }
};

// A member's controller whose states hold no tasks, so only its own switches move it.
struct Member {
  // Wires a controller by hand to its own six states, none of which runs its server task first.
  // The world is only borrowed and must outlive the Member.
  explicit Member(RoundWorld &w) : world(w) {
    for (GameManager_State_Template *s : All())
      s->DoOnlineFirst = false;
    c.PlaceYourBets = &placeYourBets;
    c.MyBets = &myBets;
    c.NoMoreBets = &noMoreBets;
    c.DiceRolling = &diceRoll;
    c.RoundResult = &roundResult;
    c.WaitingChanges = &wait;
    // In step mode a finished state waits for the step button, so the automatic transitions could
    // not be tested with it on.
    c.DebugMode = false;
    chat = w.parts.hub->gameObject()->AddComponent<RecordingChat>();
    w.parts.hub->GameChat = chat;
    w.parts.hub->CurrentTableDetail->AdminName = "boss";
    // The member starts with betting allowed, because a change of bets is ignored while betting is
    // closed.
    w.parts.game->BetsController->SetGameToAllowUserBets();
  }
  // The controller listens on the world's HandlingData, which outlives a Member when a loop builds
  // several on one world. Without this exit, the next event would also reach a destroyed
  // controller.
  ~Member() { c.ExitController(); }
  std::vector<GameManager_State_Template *> All() {
    return {&placeYourBets, &myBets, &noMoreBets, &diceRoll, &roundResult, &wait};
  }
  // Searches the Member's own states rather than the controller's pointers, so it still finds the
  // waiting state after a test has set c.WaitingChanges to null. A state outside the six gives
  // null.
  GameManager_State_Template *Of(S s) {
    for (auto *state : All())
      if (state->stateName == s)
        return state;
    return nullptr;
  }
  // Puts the member in `state`, that state done when asked.
  void At(S s, bool done = false) {
    c.SwitchToState(Of(s), true, true);
    // Set after the switch, because entering a state puts it back at Starting and would wipe out
    // the result.
    if (done)
      Of(s)->stateStatus = P::Succesfull;
  }
  TSocket_HandlingData &Events() { return world.parts.sockets->HandlingData; }

  RoundWorld &world;
  // Declared before the states, so they are destroyed before it; that works because the
  // destructor's body has already ended the controller by then.
  GameManager_State_Controller_NormalUserGroup c;
  RecordingChat *chat = nullptr;
  GameMenu_States_PlaceYourBets placeYourBets;
  GameMenu_States_MyBets myBets;
  GaneMenu_States_NoMoreBets noMoreBets;
  GameMenu_States_DiceRoll diceRoll;
  GaneMenu_States_RoundResult roundResult;
  GaneMenu_States_WaitForChanges wait;
};

// The first five values are events raised on the socket's handling data; ChangeBet and Roll are
// the member's own button requests.
enum class In { AdminJoins, AdminLeaves, RoundResult, BetsOpen, BetsClosed, ChangeBet, Roll };

const char *Name(In in) {
  switch (in) {
  case In::AdminJoins: return "admin joins";
  case In::AdminLeaves: return "admin leaves";
  case In::RoundResult: return "round result";
  case In::BetsOpen: return "bets open";
  case In::BetsClosed: return "bets closed";
  case In::ChangeBet: return "change bet";
  case In::Roll: return "roll";
  }
  return "";
}

void Apply(Member &m, In in) {
  // The message stays empty, which is enough for the transitions. Tests that need a payload fill
  // one in and raise the event themselves.
  Args e;
  auto &events = m.Events();
  switch (in) {
  case In::AdminJoins: events.AdminJoins.Raise(e); break;
  case In::AdminLeaves: events.AdminLeaves.Raise(e); break;
  case In::RoundResult: events.NewRoundResultArrived.Raise(e); break;
  case In::BetsOpen: events.NewPlaceYourBetsArrived.Raise(e); break;
  case In::BetsClosed: events.NewNoMoreBetsArrived.Raise(e); break;
  case In::ChangeBet: m.c.HandleUserButtonRequest(UserRequest::ClickedOnBets); break;
  case In::Roll: m.c.HandleUserButtonRequest(UserRequest::ClickedRollBtn); break;
  }
}

// One row: the starting state, the input and everything expected afterwards. A next equal to from
// with restarted false means that the input was ignored.
struct Case {
  S from;
  // Whether the starting state has already finished. It decides some inputs: Roll in PlaceYourBet
  // moves on to MyBets only when that state is done.
  bool fromDone;
  In in;
  S next;
  // The state was started again (left and entered) though it is the same.
  bool restarted;
  // Whether the admin must be told by a bets_failed message, which happens only when bets already
  // handed in are opened again.
  bool betsFailed;
  // The expected value of SentPlaceYourBetsRequest after the input; the test clears the flag
  // beforehand.
  bool placeYourBetsSent;
};

// Take MyBets with ChangeBet: the member goes back to PlaceYourBet, which starts anew, the admin
// gets bets_failed and the request flag is set. The same input in NoMoreBets or RoundResult
// changes nothing, since betting is over there.
const Case kCases[] = {
    {S::WaitForChanges, false, In::AdminJoins, S::PlaceYourBet, true, false, false},
    {S::PlaceYourBet, false, In::AdminJoins, S::PlaceYourBet, false, false, false},
    {S::MyBets, false, In::AdminLeaves, S::WaitForChanges, true, false, false},
    {S::PlaceYourBet, true, In::AdminLeaves, S::WaitForChanges, true, false, false},
    {S::NoMoreBets, false, In::RoundResult, S::RoundResult, true, false, false},
    {S::MyBets, false, In::RoundResult, S::RoundResult, true, false, false},
    {S::PlaceYourBet, true, In::RoundResult, S::RoundResult, true, false, false},
    {S::RoundResult, false, In::RoundResult, S::RoundResult, true, false, false},
    {S::RoundResult, false, In::BetsOpen, S::RoundResult, false, false, true},
    {S::PlaceYourBet, true, In::BetsOpen, S::PlaceYourBet, false, false, true},
    {S::WaitForChanges, false, In::BetsOpen, S::PlaceYourBet, true, false, true},
    {S::MyBets, false, In::BetsOpen, S::PlaceYourBet, true, false, true},
    {S::PlaceYourBet, true, In::BetsClosed, S::NoMoreBets, true, false, false},
    {S::NoMoreBets, false, In::BetsClosed, S::NoMoreBets, true, false, false},
    {S::MyBets, false, In::ChangeBet, S::PlaceYourBet, true, true, true},
    {S::NoMoreBets, false, In::ChangeBet, S::NoMoreBets, false, false, false},
    {S::RoundResult, false, In::ChangeBet, S::RoundResult, false, false, false},
    {S::PlaceYourBet, true, In::ChangeBet, S::PlaceYourBet, false, false, false},
    {S::PlaceYourBet, true, In::Roll, S::MyBets, true, false, false},
    {S::PlaceYourBet, false, In::Roll, S::PlaceYourBet, false, false, false},
    {S::MyBets, false, In::Roll, S::MyBets, true, false, true},
    {S::NoMoreBets, false, In::Roll, S::NoMoreBets, false, false, false},
    {S::WaitForChanges, false, In::Roll, S::WaitForChanges, false, false, false},
};

TEST(MemberController, FollowsTheTableEventsAndItsInputs) {
  RoundWorld w;
  for (const Case &k : kCases) {
    // Every row gets a fresh controller on the same world; the previous one has dropped its
    // listeners in its destructor.
    Member m(w);
    m.c.EnterController();
    m.At(k.from, k.fromDone);
    // Entering the controller and the starting state may have touched the flag, so it is cleared
    // to leave only the effect of the input.
    m.c.SentPlaceYourBetsRequest = false;
    GameManager_State_Template *target = m.Of(k.next);
    // The expected state gets a status that no start produces. If it reads Starting after the
    // input, it was really entered, even where it is the state the member was already in.
    target->stateStatus = P::NonExisting;
    // The line before has just erased the success that At set when the start state is also the
    // expected one. It is put back, because the controller judges the input by it.
    if (target == m.Of(k.from) && k.fromDone)
      target->stateStatus = P::Succesfull;
    const P before = target->stateStatus;
    // Allowed again after the switches above, so every row begins with betting open whatever they
    // did to it.
    w.parts.game->BetsController->SetGameToAllowUserBets();
    Apply(m, k.in);
    const std::string what = std::string(Name(k.in)) + " in state " + std::to_string(static_cast<int>(k.from));
    EXPECT_EQ(m.c.currentState, target) << what;
    // A (re)started state is back at Starting.
    EXPECT_EQ(target->stateStatus == P::Starting && before != P::Starting, k.restarted) << what;
    EXPECT_EQ(m.c.SentPlaceYourBetsRequest, k.placeYourBetsSent) << what;
    // An ASSERT, because the checks below index the first message and must not run on an empty
    // list.
    ASSERT_EQ(m.chat->sent.size(), k.betsFailed ? 1u : 0u) << what;
    if (k.betsFailed) {
      EXPECT_EQ(m.chat->sent[0].type, MessageType::bets_failed);
      EXPECT_EQ(m.chat->sent[0].to, "boss");
      EXPECT_EQ(m.chat->sent[0].content, "");
    }
  }
}

TEST(MemberController, AChangeWhileTheBetsTravelSendsNothing) {
  RoundWorld w;
  Member m(w);
  m.c.EnterController();
  m.At(S::MyBets);
  // Closed betting in MyBets marks bets that are on their way to the server. With betting allowed,
  // the same input would go back to PlaceYourBet and tell the admin that the bets failed.
  w.parts.game->BetsController->SetGameToNotAllowUserBets();
  m.c.SentPlaceYourBetsRequest = false;
  Apply(m, In::ChangeBet);
  EXPECT_EQ(m.c.currentState, &m.myBets);
  EXPECT_FALSE(m.c.SentPlaceYourBetsRequest);
  EXPECT_TRUE(m.chat->sent.empty());
}

TEST(MemberController, EnteringWaitsForTheAdminAndTheEventsWriteTheManager) {
  RoundWorld w;
  Member m(w);
  // Set beforehand to show that EnterController clears a flag left over from an earlier round.
  m.c.SentPlaceYourBetsRequest = true;
  m.c.EnterController();
  EXPECT_EQ(m.c.currentState, &m.wait);
  EXPECT_FALSE(m.c.SentPlaceYourBetsRequest);

  Apply(m, In::AdminJoins);
  EXPECT_TRUE(w.parts.game->IsAdminOnline);
  Apply(m, In::AdminLeaves);
  EXPECT_FALSE(w.parts.game->IsAdminOnline);

  Args result;
  // The payload's data is optional and has to be created before a field of it can be written.
  result.payload.d.emplace();
  result.payload.d->bankroll_change = 25;
  m.Events().NewRoundResultArrived.Raise(result);
  ASSERT_TRUE(w.parts.game->CurrentRoundResult);
  EXPECT_EQ(w.parts.game->CurrentRoundResult->payload.d->bankroll_change, 25);

  // Leaving the controller drops its listeners.
  m.c.ExitController();
  // Switching by hand still works after the exit. What must be gone is the reaction to the event,
  // which would otherwise lead to NoMoreBets.
  m.At(S::MyBets);
  Apply(m, In::BetsClosed);
  EXPECT_EQ(m.c.currentState, &m.myBets);
}

TEST(MemberController, TheAdminLeavingEndsTheMembersLiveVideo) {
  RoundWorld w;
  Member m(w);
  m.c.EnterController();
  round_world::Calls calls;
  auto *live = w.parts.hub->gameObject()->AddComponent<round_world::RecordingBroadcast>();
  live->calls = &calls;
  // Stop is expected because the device is watching when the admin goes.
  live->IsWatching = true;
  Apply(m, In::AdminLeaves);
  EXPECT_EQ(calls, round_world::Calls{"live.Stop"});
}

TEST(MemberController, FinishedStatesMoveOnByTheMembersTable) {
  // An empty next means that the controller stays where it is, and withWait false tests a
  // controller that has no waiting state to fall back on.
  struct T {
    S finished;
    P progress;
    std::optional<S> next;
    bool withWait = true;
  };
  // Success in PlaceYourBet, MyBets and NoMoreBets moves nothing, because the member leaves those
  // on a table event or a button. An error goes to the waiting state; without one, MyBets and
  // NoMoreBets fall back to PlaceYourBet and PlaceYourBet stays.
  const T cases[] = {
      {S::PlaceYourBet, P::Succesfull, std::nullopt},
      {S::MyBets, P::Succesfull, std::nullopt},
      {S::NoMoreBets, P::Succesfull, std::nullopt},
      {S::WaitForChanges, P::Succesfull, S::PlaceYourBet},
      {S::DiceRoll, P::Succesfull, S::RoundResult},
      {S::RoundResult, P::Succesfull, S::PlaceYourBet},
      {S::PlaceYourBet, P::Error, S::WaitForChanges},
      {S::PlaceYourBet, P::Error, std::nullopt, false},
      {S::MyBets, P::Error, S::WaitForChanges},
      {S::MyBets, P::Error, S::PlaceYourBet, false},
      {S::NoMoreBets, P::Error, S::WaitForChanges},
      {S::NoMoreBets, P::Error, S::PlaceYourBet, false},
      {S::WaitForChanges, P::Error, S::PlaceYourBet},
      {S::DiceRoll, P::Error, S::WaitForChanges},
      {S::RoundResult, P::Error, S::PlaceYourBet, false},
      {S::MyBets, P::Progressing, std::nullopt},
  };
  RoundWorld w;
  for (const T &t : cases) {
    Member m(w);
    if (!t.withWait)
      m.c.WaitingChanges = nullptr;
    // Assigned directly instead of switched, so no state is started and any move seen afterwards
    // comes from Handle_OnFullTaskDone alone.
    m.c.currentState = m.Of(t.finished);
    m.c.Handle_OnFullTaskDone(t.finished, t.progress, false);
    EXPECT_EQ(m.c.currentState, t.next ? m.Of(*t.next) : m.Of(t.finished))
        << static_cast<int>(t.finished) << " " << static_cast<int>(t.progress);
  }
  // In step mode only the step button moves on.
  Member m(w);
  // The same finished state that moved on by itself in the table above must now stay until
  // NextState is requested.
  m.c.DebugMode = true;
  m.c.currentState = &m.wait;
  m.wait.stateStatus = P::Succesfull;
  m.c.Handle_OnFullTaskDone(S::WaitForChanges, P::Succesfull, false);
  EXPECT_EQ(m.c.currentState, &m.wait);
  m.c.HandleUserButtonRequest(UserRequest::NextState);
  EXPECT_EQ(m.c.currentState, &m.placeYourBets);
}

TEST(MemberController, BetsGoByThemselvesFiveSecondsAfterTheLastChange) {
  RoundWorld w;
  Member m(w);
  // The automatic send needs the group button as roll type; the next test shows that another type
  // never sends by itself.
  w.parts.game->CurrentRollType = RollBtnType::GroupBtn;
  m.c.EnterController();
  m.At(S::PlaceYourBet, true);
  // Betting opens (ClickedMyBets); a change at 3 s restarts the wait.
  m.c.HandleUserButtonRequest(UserRequest::ClickedMyBets);
  EXPECT_TRUE(m.c.isAutoPlacing);
  w.world->RunFor(3);
  m.c.HandleUserButtonRequest(UserRequest::ClickedOnBets);
  // The change at 3 s moves the send from 5 s to 8 s. At 3 + 4.9 = 7.9 s nothing has gone yet, and
  // at 8.1 s the member is in MyBets.
  w.world->RunFor(4.9);
  EXPECT_EQ(m.c.currentState, &m.placeYourBets);
  w.world->RunFor(0.2);
  EXPECT_EQ(m.c.currentState, &m.myBets);
  EXPECT_FALSE(m.c.isAutoPlacing);

  // Any switch cancels a pending send.
  m.At(S::PlaceYourBet, true);
  m.c.HandleUserButtonRequest(UserRequest::ClickedMyBets);
  w.world->RunFor(2);
  Apply(m, In::AdminLeaves);
  m.At(S::PlaceYourBet, true);
  // The cancelled send was due 5 s after the request. The admin left at 2 s, and 2 + 6 = 8 s is
  // well past it, so a surviving wait would have moved the state.
  w.world->RunFor(6);
  EXPECT_EQ(m.c.currentState, &m.placeYourBets);
}

TEST(MemberController, WithoutTheGroupButtonOrAutoSendOnlyTheRollButtonSends) {
  struct C {
    RollBtnType roll;
    bool autoPlace;
  };
  // Each row takes away one of the two conditions for the automatic send and keeps the other, so
  // both are shown to be needed.
  for (const C c : {C{RollBtnType::RngRoll, true}, C{RollBtnType::GroupBtn, false}}) {
    RoundWorld w;
    Member m(w);
    w.parts.game->CurrentRollType = c.roll;
    m.c.AutoPlaceBets = c.autoPlace;
    m.c.EnterController();
    m.At(S::PlaceYourBet, true);
    m.c.HandleUserButtonRequest(UserRequest::ClickedMyBets);
    // Twice the 5 s wait, so a send that was merely late would show as well.
    w.world->RunFor(10);
    EXPECT_EQ(m.c.currentState, &m.placeYourBets);
    m.c.HandleUserButtonRequest(UserRequest::ClickedRollBtn);
    EXPECT_EQ(m.c.currentState, &m.myBets);
  }
}

TEST(MemberController, BettingClosedSetsTheStickCalls) {
  struct C {
    bool fullCall, fullRoll;
    int calls; // Full 0, Short 1, Turbo 2
  };
  RoundWorld w;
  Member m(w);
  m.c.EnterController();
  // full_roll decides first: when it is true the result is 2, whatever full_call says. Otherwise
  // full_call true gives 0 and false gives 1.
  for (const C c : {C{false, true, 2}, C{true, true, 2}, C{true, false, 0}, C{false, false, 1}}) {
    Args e;
    e.payload.d.emplace();
    e.payload.d->full_call = c.fullCall;
    e.payload.d->full_roll = c.fullRoll;
    m.Events().NewNoMoreBetsArrived.Raise(e);
    EXPECT_EQ(w.parts.settings->GetValueStickCalls(), c.calls) << c.fullCall << c.fullRoll;
    // Holds on each pass, because a further bets-closed event in NoMoreBets starts that state
    // again rather than leaving it.
    EXPECT_EQ(m.c.currentState, &m.noMoreBets);
  }
}

} // namespace

namespace {

TEST(MemberController, TheAdminCountsOnlyReadyPlayersStillAtTheTable) {
  // The admin controller is not handed this world, yet its count appears on the world's roll
  // button. The world therefore has to be built first.
  RoundWorld w;
  GameManager_State_Controller_AdminRealGroup admin;
  admin.ActivePlayers = {"boss", "ann"};
  // bob is not among ActivePlayers, so his ready bets are noted but not counted: the button shows
  // 1. Once ann, who is still at the table, is ready, it shows 2 and everyone is ready.
  admin.HandleUserAddPlayer("bob", true, false);
  EXPECT_FALSE(admin.AllPlayersAreReady()) << "bob left after his bets were in";
  EXPECT_EQ(w.parts.rollBtn->readyPlayers, 1);
  admin.HandleUserAddPlayer("ann", true, false);
  EXPECT_TRUE(admin.AllPlayersAreReady());
  EXPECT_EQ(w.parts.rollBtn->readyPlayers, 2);
}

} // namespace
