// The owner's and the group admin's server tasks on the frame of every online task, against a fake
// socket on the manual clock: what each sends when, what it makes of each answer, its retries and
// time-outs, and the recovery after a failure.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/RoundWorld.h"

namespace {

using round_world::Calls;
using round_world::RoundWorld;
using json = nlohmann::json;

// These texts are compared whole with what the dealer panel shows, so the wording has to match to
// the letter, including the double space before "the".
const std::string kOwnerTimeOut = "It looks like there is an issue receiving communication from  the Velmora "
                                  "servers. If the problem persists, try rebooting Velmora.";
const std::string kRefused =
    "It looks like there is an issues with your messages to the Velmora servers. If the "
    "problem persists, try rebooting Velmora.";
const std::string kLost = "It looks like you have lost your connection to the Velmora servers.";

// A message and its time in seconds. Times are rounded to hundredths before they are stored, which
// is what makes the exact comparison of doubles usable.
struct Seen {
  double at;
  std::string banner;
  bool operator==(const Seen &) const = default;
};
// GoogleTest finds this by argument lookup and uses it to print a readable text and time when a
// comparison fails.
void PrintTo(const Seen &s, std::ostream *os) { *os << s.banner << " @" << s.at; }

// Runs `seconds` more, noting every message the dealer panel showed meanwhile, with the real
// time since `from` (the start of the run unless given).
std::vector<Seen> Banners(RoundWorld &w, double seconds, std::optional<double> from = std::nullopt) {
  // Remembered before running, so messages already shown earlier are left out even when the times
  // are counted from an earlier moment.
  const std::size_t first = w.shown.size();
  const double start = from.value_or(w.world->Now());
  w.world->RunFor(seconds);
  std::vector<Seen> seen;
  for (std::size_t i = first; i < w.shown.size(); ++i)
    seen.push_back({std::round((w.shown[i].at - start) * 100) / 100, w.shown[i].text});
  return seen;
}

int Count(const std::vector<std::string> &sent, const std::string &event) {
  return static_cast<int>(std::count(sent.begin(), sent.end(), event));
}

// An owner's (or admin's) table with betting open.
void OpenBetting(RoundWorld &w, UserStatus kind = UserStatus::Admin_Private,
                 RollBtnType roll = RollBtnType::RngRoll) {
  // A fatal assertion leaves only this helper. The calling test is marked as failed but runs on.
  ASSERT_TRUE(w.OpenBetting(kind, roll));
}

// From entering the table to the dice-roll state, its roll requested; `sentAt` gets the time it began.
void ToTheRoll(RoundWorld &w, UserStatus kind = UserStatus::Admin_Private,
               RollBtnType roll = RollBtnType::RngRoll, double *sentAt = nullptr) {
  ASSERT_TRUE(w.OpenBetting(kind, roll));
  const auto began = w.ToTheRoll();
  // Checked before the value is read, because an empty result means that the roll never began.
  ASSERT_TRUE(began.has_value());
  if (sentAt != nullptr)
    *sentAt = *began;
}

// A group table of the admin and two players, at the no-more-bets state.
void ToNoMoreBets(RoundWorld &w) {
  w.Enter(UserStatus::Admin_Group);
  w.Controller().HandleUserAddPlayerOnline("bob", true, false);
  w.Controller().HandleUserAddPlayerOnline("cat", true, false);
  ASSERT_TRUE(w.Answer("place-your-bets", true));
  ASSERT_TRUE(w.SendBets());
  // Callers run with a time scale of 0, under which waits in game time never end. Half a second at
  // normal scale lets the accepted bets finish, then the caller's scale is put back.
  const float scale = platform::Time::timeScale();
  w.world->SetTimeScale(1);
  w.world->RunFor(0.5);
  w.world->SetTimeScale(scale);
  ASSERT_EQ(w.State(), GameState::NoMoreBets);
}

TEST(OnlineTaskFrame, AnUnansweredCommandTimesOutAt18RealSecondsOrIsRetriedWithADotEach) {
  {
    RoundWorld w;
    // With game time stopped, only waits measured in real time can end, so the 18 s seen here are
    // real seconds.
    w.world->SetTimeScale(0);
    w.objects->ownerTasks.placeYourBets.CanRetry = false;
    w.Enter(UserStatus::Admin_Private);
    EXPECT_EQ(Banners(w, 20), (std::vector<Seen>{{18, kOwnerTimeOut}}));
    EXPECT_EQ(Count(w.Sent(), "place-your-bets"), 1);
  }
  RoundWorld w;
  w.world->SetTimeScale(0);
  w.Enter(UserStatus::Admin_Private);
  // Each attempt waits 18 s. The first three time-outs send again and add a dot, at 18, 36 and 54
  // s; the fourth, at 72 s, gives up. That makes four sends in all.
  EXPECT_EQ(Banners(w, 80), (std::vector<Seen>{{18, "Waiting For Server Response."},
                                               {36, "Waiting For Server Response.."},
                                               {54, "Waiting For Server Response..."},
                                               {72, kOwnerTimeOut}}));
  EXPECT_EQ(Count(w.Sent(), "place-your-bets"), 4);
}

TEST(OnlineTaskFrame, ARetryListensOnlyForItsOwnAnswerAndARefusalIsNeverRetried) {
  {
    RoundWorld w;
    w.Enter(UserStatus::Admin_Private);
    // Every send has an acknowledgement id of its own. The first one is kept so that it can be
    // answered after the retry has replaced it.
    const std::string first = *w.socket->emits().back().ack_id;
    w.world->RunFor(18);
    ASSERT_EQ(Count(w.Sent(), "place-your-bets"), 2);
    // The abandoned attempt's answer is no longer awaited; the retry's answer opens betting.
    EXPECT_FALSE(w.socket->AnswerAck(first, json::array({{{"success", true}}})));
    EXPECT_FALSE(w.BettingOpen());
    EXPECT_TRUE(w.Answer("place-your-bets", true));
    EXPECT_TRUE(w.Until([&] { return w.BettingOpen(); }, 5));
  }
  RoundWorld refused;
  refused.Enter(UserStatus::Admin_Private);
  ASSERT_TRUE(refused.Answer("place-your-bets", false));
  EXPECT_EQ(refused.Banner(), kRefused);
  // Short of the 0.2 s the recovery waits before it returns to betting, so a second send seen here
  // could only be a retry of the refused command.
  refused.world->RunFor(0.1);
  EXPECT_EQ(Count(refused.Sent(), "place-your-bets"), 1);
  EXPECT_EQ(refused.State(), GameState::WaitForChanges);
}

// A frame task that sends twice in one run, as a retry does.
struct TwoAttempts : GameManager_Task_Online_Template {
  void ForceEndTask() override { EndTaskNormally(); }
  void Send() { SendTaskCommand(SocketCallsInGame::PlaceYourBets); }
};

TEST(OnlineTaskFrame, AnAnswerCountsOnlyForTheAttemptItBelongsTo) {
  RoundWorld w;
  w.Enter(UserStatus::Admin_Private);
  TwoAttempts task;
  // A task refuses acknowledgements by default, so without this neither answer below would count.
  task.RefuseJoiningAck = false;
  std::vector<TaskOutputOnline> outcomes;
  ASSERT_TRUE(task.DoTask(w.parts.game, [&](TaskOutputOnline o) { outcomes.push_back(o); }));
  task.Send();
  const std::string first = *w.socket->emits().back().ack_id;
  task.Send();
  const std::string second = *w.socket->emits().back().ack_id;
  // The socket still had this answer waiting and delivers it, but the task has moved on to the
  // second attempt. Even a refusal of the first must yield no outcome.
  EXPECT_TRUE(w.socket->AnswerAck(first, json::array({{{"success", false}}})));
  EXPECT_TRUE(outcomes.empty());
  EXPECT_TRUE(w.socket->AnswerAck(second, json::array({{{"success", true}}})));
  EXPECT_EQ(outcomes, std::vector<TaskOutputOnline>{TaskOutputOnline::Done});
  // A stage of another id than the pending one changes nothing either.
  task.DoTask(w.parts.game, [&](TaskOutputOnline o) { outcomes.push_back(o); });
  task.Send();
  task.OnSocketTimeOut("not-this-one", TimeoutStages::TimeOut);
  EXPECT_EQ(outcomes.size(), 1u);
  EXPECT_TRUE(task.OnTask());
  // Ended while outcomes still exists, because the task's callback holds a reference to it.
  task.ForceEndTask();
}

TEST(OnlineTaskFrame, NotBeingAtATableLeavesTheCommandWaitingWithoutABanner) {
  RoundWorld w;
  OpenBetting(w);
  w.parts.game->IsInGame = false;
  // Without a dice-out call to wait for, the send would be due right after the press, so its
  // absence comes from IsInGame alone.
  w.parts.stickCalls->diceOutLength = 0;
  w.PressRoll();
  // Longer than the 18 s of a normal time-out: a command that never went out must not time out
  // either.
  w.world->RunFor(30);
  EXPECT_EQ(w.State(), GameState::MyBets);
  EXPECT_EQ(w.Progress(), GameState_Progress::Starting);
  EXPECT_EQ(Count(w.Sent(), "my-bets"), 0);
  EXPECT_EQ(w.Banner(), "");
}

TEST(OnlineTaskFrame, ConstructedDefaultsStallAsWritten) {
  RoundWorld w;
  // As constructed, acknowledgements are refused and the run ends only by its time-out.
  GameManager_Task_Online_PlaceYourBets fresh;
  EXPECT_TRUE(fresh.RefuseJoiningAck);
  EXPECT_FALSE(fresh.CanRetry);
  EXPECT_TRUE(GameManager_State_Controller_AdminGroup().DebugMode);
  // The world's own tasks are set up to accept answers and to retry; this puts one of them back to
  // the constructed values checked above.
  w.objects->ownerTasks.placeYourBets.RefuseJoiningAck = true;
  w.objects->ownerTasks.placeYourBets.CanRetry = false;
  w.Enter(UserStatus::Admin_Private);
  ASSERT_TRUE(w.Answer("place-your-bets", true));
  EXPECT_FALSE(w.BettingOpen());
  // The positive answer did not stop the clock: the run still ends by its time-out 18 s after
  // sending.
  EXPECT_EQ(Banners(w, 19), (std::vector<Seen>{{18, kOwnerTimeOut}}));
}

TEST(OnlineTaskFrame, InStepModeAFinishedStateStaysUntilTheStepButton) {
  RoundWorld step;
  step.objects->owner.DebugMode = true;
  OpenBetting(step);
  ASSERT_TRUE(step.SendBets());
  // Accepted bets are done after half a second, so 5 s show that the finished state is held by
  // step mode and not by its task.
  step.world->RunFor(5);
  EXPECT_EQ(step.State(), GameState::MyBets);
  step.PressNext();
  EXPECT_EQ(step.State(), GameState::DiceRoll);
}

TEST(PlaceYourBetsTask, OnlyAPositiveAnswerOpensTheNextRound) {
  struct Case {
    const char *name;
    json answer;          // the round-result task's "place-your-bets" answer; null: none in 18 s
    bool announcedBefore; // the result's presentation announced the next round before the answer
    bool announcedAfter;
    bool sendsAgain;
  };
  // The next round's command is sent again exactly where the answer was not positive. The
  // announcement, before or after it, makes no difference to that.
  const Case cases[] = {
      {"accepted", true, false, false, false},
      {"accepted, announced", true, true, true, false},
      {"refused", false, false, false, true},
      {"refused after the announcement", false, true, false, true},
      {"refused, then announced", false, false, true, true},
      {"unanswered", nullptr, true, true, true},
  };
  for (const auto &c : cases) {
    RoundWorld w;
    // Without this the unanswered row would send again after 18 s instead of failing, and the
    // extra send would spoil the count.
    w.objects->ownerTasks.roundResult.CanRetry = false;
    // The presentation's announcement is made by hand, before or after the answer.
    w.objects->ownerStates.roundResult.UITask = nullptr;
    ToTheRoll(w);
    w.PushRoundResult();
    ASSERT_EQ(w.State(), GameState::RoundResult) << c.name;
    // The round-result task sends its place-your-bets 0.2 s after starting, so the command is out
    // before the baseline below is taken.
    w.world->RunFor(0.2);
    auto &owner = w.Controller();
    if (c.announcedBefore)
      owner.AnnounceNextRound();
    const int before = Count(w.Sent(), "place-your-bets");
    if (c.answer.is_null())
      w.world->RunFor(18);
    else
      ASSERT_TRUE(w.Answer("place-your-bets", c.answer.get<bool>())) << c.name;
    if (c.announcedAfter)
      owner.AnnounceNextRound();
    // A failure goes through the recovery, a success straight on.
    ASSERT_TRUE(w.UntilState(GameState::PlaceYourBet, 1)) << c.name;
    // One more frame lets the newly entered state send, if it is going to.
    w.world->Frame();
    EXPECT_EQ(Count(w.Sent(), "place-your-bets") - before, c.sendsAgain ? 1 : 0) << c.name;
  }
}

TEST(PlaceYourBetsTask, TheOwnersNetGoesToTheRankTabOncePerResult) {
  RoundWorld w;
  // The table set-up's stored net of the owner.
  w.parts.game->CurrentRoundResult->payload.d->bankroll_change = 40;
  w.Enter(UserStatus::Admin_Private);
  // A refusal and the recovery enter place-your-bets again: nothing more is added.
  ASSERT_TRUE(w.Answer("place-your-bets", false));
  ASSERT_TRUE(w.UntilState(GameState::PlaceYourBet, 1));
  // This accepts the command repeated after the recovery. The 40 was already added on the first
  // entry and must not be added a second time.
  ASSERT_TRUE(w.Answer("place-your-bets", true));
  ASSERT_TRUE(w.ToTheRoll());
  // A new result with a net of its own, so the list below must hold 40 and -15 once each.
  w.PushRoundResult(RoundWorld::RoundResultData(-15));
  w.world->RunFor(0.2);
  ASSERT_TRUE(w.Answer("place-your-bets", true));
  // The result's presentation runs to its end before the next round's place-your-bets.
  ASSERT_TRUE(w.UntilState(GameState::PlaceYourBet, 15));
  // Keeps only calls whose text starts with the rank tab's win-loss entry, in the order in which
  // they were made.
  std::vector<std::string> netted;
  for (const auto &call : w.calls)
    if (call.rfind("rank.WinLoss", 0) == 0)
      netted.push_back(call);
  EXPECT_EQ(netted,
            (std::vector<std::string>{"rank.WinLoss(40,ann,refresh)", "rank.WinLoss(-15,ann,refresh)"}));
  // The result's roll counts on the rolls tab, so the next round refreshes the rank tab with it.
  EXPECT_EQ(Count(w.calls, "rank.Refresh(0)"), 2);
  EXPECT_EQ(Count(w.calls, "rank.Refresh(1)"), 1);
}

TEST(PlaceYourBetsTask, TheGroupAdminsNetIsNotAdded) {
  RoundWorld admin;
  admin.parts.game->CurrentRoundResult->payload.d->bankroll_change = 40;
  // The same stored net of 40 that the owner's table adds on entering; a group admin's table must
  // leave it out.
  admin.Enter(UserStatus::Admin_Group);
  for (const auto &call : admin.calls)
    EXPECT_EQ(call.rfind("rank.WinLoss", 0), std::string::npos) << call;
}

TEST(RoundResultTask, SendsOnce0Point2SecondsAfterItsLastStart) {
  RoundWorld w;
  ToTheRoll(w);
  w.PushRoundResult();
  const int before = Count(w.Sent(), "place-your-bets");
  // The second start at 0.1 s moves the send from 0.2 s to 0.3 s: nothing at 0.28 s, one command
  // at 0.32 s.
  w.world->RunFor(0.1);
  // The state entered again before the wait ended.
  w.Controller().SwitchToState(w.Controller().RoundResult, true, true);
  w.world->RunFor(0.18);
  EXPECT_EQ(Count(w.Sent(), "place-your-bets"), before);
  w.world->RunFor(0.04);
  EXPECT_EQ(Count(w.Sent(), "place-your-bets"), before + 1);
  // A further second shows that the wait of the first start was dropped, not just delayed.
  w.world->RunFor(1);
  EXPECT_EQ(Count(w.Sent(), "place-your-bets"), before + 1);
}

TEST(MyBetsTask, TheOwnerWaitsForTheDiceOutCallUnlessInTurboAndTheAdminNever) {
  struct Case {
    UserStatus kind;
    bool turbo;
    // 0 means that the command is already out when the press returns, without another frame.
    double sentAt; // seconds after the press
    bool call;
  };
  const Case cases[] = {
      {UserStatus::Admin_Private, false, 1.5, true},
      {UserStatus::Admin_Private, true, 0, false},
      {UserStatus::Admin_Group, false, 0, false},
  };
  for (const auto &c : cases) {
    RoundWorld w;
    if (c.turbo)
      w.parts.settings->SetTurboCalls();
    OpenBetting(w, c.kind);
    w.calls.clear();
    w.PressRoll();
    if (c.sentAt > 0) {
      // Stops 20 ms short of the expected moment, and the next run reaches it, so the send is
      // pinned down from both sides.
      w.world->RunFor(c.sentAt - 0.02);
      EXPECT_EQ(Count(w.Sent(), "my-bets"), 0);
      w.world->RunFor(0.02);
    }
    EXPECT_EQ(Count(w.Sent(), "my-bets"), 1) << static_cast<int>(c.kind) << c.turbo;
    EXPECT_EQ(Count(w.calls, "call.DiceOut(normal)"), c.call ? 1 : 0) << static_cast<int>(c.kind) << c.turbo;
  }
}

TEST(MyBetsTask, TheLinkIsNotedBeforeTheCallAndCheckedAgainWhenSending) {
  {
    // Down before the call: the send is given up even if the link is back after it.
    RoundWorld w;
    OpenBetting(w);
    w.socket->Drop("transport close");
    // The press comes while the link is down. It is restored right afterwards, so only a note
    // taken at the press can explain that nothing is sent.
    w.PressRoll();
    w.socket->Open();
    w.socket->Accept();
    w.world->RunFor(1.6);
    EXPECT_EQ(Count(w.Sent(), "my-bets"), 0);
    EXPECT_EQ(w.Banner(), kLost);
  }
  // Dropping during the call is caught when sending.
  RoundWorld late;
  OpenBetting(late);
  late.PressRoll();
  // One second into the call of 1.5 s: the link was good at the press and is lost before the send
  // at 1.5 s.
  late.world->RunFor(1);
  late.socket->Drop("transport close");
  late.world->RunFor(0.55);
  EXPECT_EQ(Count(late.Sent(), "my-bets"), 0);
  EXPECT_EQ(late.Banner(), kLost);
  EXPECT_EQ(late.State(), GameState::WaitForChanges);
}

TEST(MyBetsTask, ShowsWhichBetsTheServerAcceptedOrRefused) {
  struct Case {
    bool success;
    bool turbo;
    double doneAfter;
    bool glow;
  };
  // Acceptance finishes the state after 0.5 s, or after 0.2 s without a glow in turbo. A refusal
  // always glows and takes 1.5 s, or 1.7 s in turbo.
  const Case cases[] = {{true, false, 0.5, true},
                        {true, true, 0.2, false},
                        {false, false, 1.5, true},
                        {false, true, 1.7, true}};
  for (const auto &c : cases) {
    RoundWorld w;
    if (c.turbo)
      w.parts.settings->SetTurboCalls();
    OpenBetting(w);
    std::vector<std::string> glows;
    w.parts.hub->myBets.Add(&glows, [&](const std::vector<Velmora::Type::Bet> *bets, bool accepted, bool) {
      glows.push_back(std::to_string(bets ? bets->size() : 0) + (accepted ? " green" : " red"));
    });
    // Takes the call's length out of the timing, so doneAfter counts from the answer alone.
    w.parts.stickCalls->diceOutLength = 0;
    w.PressRoll();
    w.world->Frame();
    // A single bet, so the glow must report "1 green" or "1 red"; a size of 0 would mean that the
    // answer's bets did not reach the listener.
    json bets = json::array({{{"bet_type", "PASSLINE"}, {"bet_amount", 5}}});
    ASSERT_TRUE(w.Answer("my-bets", json{{"success", c.success}, {"bets_accepted", bets}}));
    if (!c.success) {
      EXPECT_EQ(w.Banner(), "Bets not accepted.  Please try again!");
      EXPECT_FALSE(w.parts.footer->Shown);
    }
    EXPECT_EQ(glows, c.glow ? std::vector<std::string>{c.success ? "1 green" : "1 red"}
                            : std::vector<std::string>{});
    // The state must still hold 20 ms before its time and have moved on at it: to the roll after
    // success, to the recovery after a refusal.
    w.world->RunFor(c.doneAfter - 0.02);
    EXPECT_EQ(w.State(), GameState::MyBets) << c.success << c.turbo;
    w.world->RunFor(0.02);
    EXPECT_EQ(w.State(), c.success ? GameState::DiceRoll : GameState::WaitForChanges) << c.success << c.turbo;
  }
}

// The count lasts one second longer than the timer: timer 2 takes 3 s, and a timer of 0 counts as
// ten and takes 11 s. A refusal with timer 1 still runs its 2 s before the recovery starts.
TEST(NoMoreBetsTask, CountsDownTheTablesTimerPlusOneRealSecondsUnlessAllAreReady) {
  struct Case {
    const char *name;
    int timer;
    bool success;
    int readyAtStart; // players whose bets are in when the answer comes
    std::vector<Seen> banners;
    double done; // seconds after the answer
  };
  const Case cases[] = {
      {"timer 2", 2, true, 0, {{0, "1 of 2 players ready"}}, 3},
      {"no timer: ten", 0, true, 0, {{0, "1 of 2 players ready"}}, 11},
      {"all ready at once", 2, true, 1, {}, 2},
      {"refused: the count still runs", 1, false, 0, {{0, "1 of 2 players ready"}}, 2},
  };
  for (const auto &c : cases) {
    RoundWorld w;
    // With game time stopped, the count can only advance in real seconds.
    w.world->SetTimeScale(0);
    w.parts.hub->CurrentTableDetail->timer = c.timer;
    ToNoMoreBets(w);
    EXPECT_EQ(w.Banner(), "No More Bets");
    EXPECT_TRUE(w.parts.message->outlineOn);
    if (c.readyAtStart > 0)
      w.Controller().HandleUserAddPlayer("bob", true, false);
    ASSERT_TRUE(w.Answer("no-more-bets", c.success)) << c.name;
    if (!c.success)
      EXPECT_EQ(w.Banner(), "1 of 2 players ready");
    const double answered = w.world->Now();
    // The limit of 20 s lies well above the longest row, 11 s, so reaching it means that the state
    // is stuck.
    ASSERT_TRUE(w.Until([&] { return w.State() != GameState::NoMoreBets; }, 20)) << c.name;
    // The tolerance is just over 0.02 s, since the end is only noticed on a frame.
    EXPECT_NEAR(w.world->Now() - answered, c.done, 0.021) << c.name;
    EXPECT_EQ(w.State(), c.success ? GameState::DiceRoll : GameState::WaitForChanges) << c.name;
  }
}

// The countdown counts the ready players as the roll button does: one whose bets were in but who has
// left the table since is no longer ready.
TEST(NoMoreBetsTask, TheCountdownCountsTheReadyPlayersStillAtTheTable) {
  struct Case {
    const char *name;
    std::vector<std::string> ready;
    std::vector<std::string> leave;
    const char *text;
  };
  const Case cases[] = {
      {"all ready players present", {"bob", "cat"}, {}, "3 of 4 players ready"},
      {"one ready player away", {"bob", "cat"}, {"cat"}, "2 of 3 players ready"},
      {"none ready", {}, {}, "1 of 4 players ready"},
  };
  for (const auto &c : cases) {
    RoundWorld w;
    w.world->SetTimeScale(0);
    // Timer 5 counts for six seconds, so the count is certainly still running when the state is
    // checked after about one.
    w.parts.hub->CurrentTableDetail->timer = 5;
    ToNoMoreBets(w);
    w.Controller().HandleUserAddPlayerOnline("dan", true, false);
    w.Controller().HandleUserAddPlayerOnline("eve", true, false);
    for (const std::string &name : c.ready)
      w.Controller().HandleUserAddPlayer(name, true, false);
    for (const std::string &name : c.leave)
      w.Controller().HandleUserAddPlayerOnline(name, false, false);
    ASSERT_TRUE(w.Answer("no-more-bets", true)) << c.name;
    // Built from the roll button's own numbers and held against the same text as the banner, so
    // the two counts cannot drift apart. With bob and cat ready among four players it reads 3 of
    // 4; when cat leaves, both numbers drop by one, to 2 of 3.
    const std::string plaque = std::to_string(w.parts.rollBtn->readyPlayers) + " of " +
                               std::to_string(w.parts.rollBtn->tablePlayers) + " players ready";
    EXPECT_EQ(plaque, c.text) << c.name;
    EXPECT_EQ(w.Banner(), c.text) << c.name;
    // Just past the first tick, which writes the text again and must arrive at the same count.
    w.world->RunFor(1.02);
    EXPECT_EQ(w.Banner(), c.text) << c.name;
    EXPECT_EQ(w.State(), GameState::NoMoreBets) << c.name << ": the count runs on";
  }
}

TEST(NoMoreBetsTask, EndsOneGameSecondAfterThePlayersAreAllReady) {
  RoundWorld w;
  // Long enough that the countdown cannot end the state during the test; only the players'
  // readiness can.
  w.parts.hub->CurrentTableDetail->timer = 10;
  ToNoMoreBets(w);
  ASSERT_TRUE(w.Answer("no-more-bets", true));
  w.world->RunFor(1.5);
  // Ready at 1.5 s, between two ticks: the banner keeps its old text until the tick at 2 s, and
  // the state ends one second after that.
  w.Controller().HandleUserAddPlayer("bob", true, true);
  EXPECT_EQ(w.Banner(), "1 of 2 players ready");
  w.world->RunFor(0.5);
  EXPECT_EQ(w.Banner(), "All players ready");
  // This reaches 2.98 s after the answer and the next step 3.02 s, on either side of the end at 3
  // s.
  w.world->RunFor(0.98);
  EXPECT_EQ(w.State(), GameState::NoMoreBets);
  w.world->RunFor(0.04);
  EXPECT_EQ(w.State(), GameState::DiceRoll);
}

TEST(DiceRollTask, ShowsTheWaitingDotsAtEachStageAndRejoinsAfterTheTimeOut) {
  RoundWorld w;
  double sent = 0;
  ToTheRoll(w, UserStatus::Admin_Private, RollBtnType::RngRoll, &sent);
  // Stopped only now, because getting to the roll needs game time, while the waiting stages below
  // are counted in real time.
  w.world->SetTimeScale(0);
  ASSERT_EQ(Count(w.Sent(), "roll-dice"), 1);
  // The first dot comes 6 s after sending and a further one every 25 s: 31, 56, 81 and 106 s. The
  // last stage also brings the time-out message at the same moment.
  EXPECT_EQ(Banners(w, 107, sent), (std::vector<Seen>{{6, "Waiting For Server Response."},
                                                      {31, "Waiting For Server Response.."},
                                                      {56, "Waiting For Server Response..."},
                                                      {81, "Waiting For Server Response...."},
                                                      {106, "Waiting For Server Response....."},
                                                      {106, kOwnerTimeOut}}));
  EXPECT_EQ(Count(w.Sent(), "roll-dice"), 1) << "a roll-dice is never sent twice";
  // The server may have rolled: the recovery rejoins the table, whose bets come back from it.
  EXPECT_EQ(w.State(), GameState::WaitForChanges);
  // The recovery's 0.2 s wait runs in game time, so it could not end while the scale was 0.
  w.world->SetTimeScale(1);
  w.world->RunFor(0.2);
  EXPECT_EQ(TSocketManager::ins->SocketRejoinTableID, "T1");
  EXPECT_EQ(w.Sent().back(), "leave-table");
}

TEST(DiceRollTask, EndsWhenTheResultArrivesBeforeOrAfterTheAnswer) {
  for (bool resultFirst : {true, false}) {
    RoundWorld w;
    ToTheRoll(w);
    if (!resultFirst)
      ASSERT_TRUE(w.Answer("roll-dice", true));
    // The server's acknowledgement alone does not end the roll; the state waits for the round
    // result.
    EXPECT_EQ(w.State(), GameState::DiceRoll);
    w.PushRoundResult(RoundWorld::RoundResultData(60));
    EXPECT_EQ(w.State(), GameState::RoundResult) << resultFirst;
    ASSERT_TRUE(w.parts.game->CurrentRoundResult.has_value());
    EXPECT_EQ(w.parts.game->CurrentRoundResult->payload.d->bankroll_change, 60);
    if (resultFirst)
      EXPECT_FALSE(w.Answer("roll-dice", true)) << "nobody listens any more";
    // A later result of the table reaches no dice-roll task.
    w.world->RunFor(0.2);
    // The roll task stopped listening when it ended, so the 99 is ignored and the stored net stays
    // 60.
    w.PushRoundResult(RoundWorld::RoundResultData(99));
    EXPECT_EQ(w.parts.game->CurrentRoundResult->payload.d->bankroll_change, 60);
  }
}

TEST(DiceRollTask, ARefusedRollRejoinsAndAClosedRollScreenGoesBackToBetting) {
  {
    RoundWorld w;
    ToTheRoll(w);
    ASSERT_TRUE(w.Answer("roll-dice", false));
    EXPECT_EQ(w.Banner(), kRefused);
    EXPECT_EQ(w.State(), GameState::WaitForChanges);
    // The recovery acts after 0.2 s. After a failed roll it leaves the table at once, even though
    // the socket is connected.
    w.world->RunFor(0.2);
    EXPECT_EQ(w.Sent().back(), "leave-table");
  }
  RoundWorld manual;
  ToTheRoll(manual, UserStatus::Admin_Private, RollBtnType::ManualRoll);
  ASSERT_TRUE(manual.Until([&] { return manual.RollScreenOpen(); }, 2));
  // Closing the screen is a choice and not a failure: no message, no command, and back to betting.
  manual.CloseRollScreen();
  ASSERT_TRUE(manual.UntilState(GameState::PlaceYourBet, 2));
  EXPECT_EQ(manual.Banner(), "");
  EXPECT_EQ(Count(manual.Sent(), "roll-dice"), 0);
}

TEST(DiceRollTask, OnlyAManualTableOpensTheRollScreenAndItsStaleAnswersAreIgnored) {
  for (RollBtnType roll : {RollBtnType::RngRoll, RollBtnType::TimerRoll, RollBtnType::GroupBtn}) {
    RoundWorld w;
    ToTheRoll(w, UserStatus::Admin_Private, roll);
    EXPECT_EQ(Count(w.Sent(), "roll-dice"), 1) << static_cast<int>(roll);
    // Where the screen is not used, the command carries 0 for the die, in contrast to the 2 and 5
    // entered on the manual table below.
    EXPECT_EQ(w.SentWithPayloads().back()["args"][0]["dice_one"], 0);
    w.world->RunFor(1);
    EXPECT_FALSE(w.RollScreenOpen());
  }
  RoundWorld w;
  ToTheRoll(w, UserStatus::Admin_Private, RollBtnType::ManualRoll);
  ASSERT_TRUE(w.Until([&] { return w.RollScreenOpen(); }, 2));
  // Kept before the roll is made, so the same request can be answered a second time afterwards.
  const int request = ModalContainerBehaviour::ins->RollIDManual;
  w.RollOnScreen(2, 5);
  ASSERT_EQ(Count(w.Sent(), "roll-dice"), 1);
  const json args = w.SentWithPayloads().back()["args"][0];
  EXPECT_EQ(args["dice_one"], 2);
  EXPECT_EQ(args["dice_two"], 5);
  // The screen's answer to that request, again, changes nothing; nor after the task ended.
  ModalContainerBehaviour::ins->OnClickedRoll(request);
  ModalContainerBehaviour::ins->OnClickedRefuse(request);
  EXPECT_EQ(w.State(), GameState::DiceRoll);
  w.PushRoundResult();
  // An id beyond the answered one, tried after the task has ended: neither a roll nor a refusal
  // may send a command or move the state.
  ModalContainerBehaviour::ins->OnClickedRoll(request + 1);
  ModalContainerBehaviour::ins->OnClickedRefuse(request + 1);
  EXPECT_EQ(Count(w.Sent(), "roll-dice"), 1);
  EXPECT_EQ(w.State(), GameState::RoundResult);
}

TEST(DiceRollTask, TheGroupAdminHearsTheDiceOutCallBeforeTheRoll) {
  RoundWorld w;
  ToTheRoll(w, UserStatus::Admin_Group);
  // The admin's bets go out without this call, so the one heard by now belongs to the steps
  // between the bets and the roll, and it must not be repeated.
  EXPECT_EQ(Count(w.calls, "call.DiceOut(normal)"), 1);
  EXPECT_EQ(Count(w.Sent(), "roll-dice"), 1);
}

TEST(RecoveryTask, GoesBackToBettingWhenConnectedAndRejoinsOtherwise) {
  RoundWorld w;
  w.Enter(UserStatus::Admin_Private);
  ASSERT_TRUE(w.Answer("place-your-bets", false));
  ASSERT_EQ(w.State(), GameState::WaitForChanges);
  EXPECT_TRUE(w.parts.message->Active);
  // The recovery waits 0.2 s: still there at 0.18 s, back in betting at 0.22 s with a second
  // place-your-bets sent.
  w.world->RunFor(0.18);
  EXPECT_EQ(w.State(), GameState::WaitForChanges);
  w.world->RunFor(0.04);
  EXPECT_EQ(w.State(), GameState::PlaceYourBet);
  EXPECT_EQ(Count(w.Sent(), "place-your-bets"), 2);
}

TEST(RecoveryTask, WithoutTheSocketLeavesTheTableToRejoinIt) {
  RoundWorld offline;
  offline.Enter(UserStatus::Admin_Private);
  ASSERT_TRUE(offline.Answer("place-your-bets", false));
  // The link is lost after the refusal, while the recovery is still waiting, so it has to look at
  // the socket at the end of its wait.
  offline.socket->Drop("transport close");
  offline.world->RunFor(0.1);
  const int loads = offline.world->scene().LoadCount();
  EXPECT_EQ(TSocketManager::ins->SocketRejoinTableID, "");
  // 0.1 + 0.15 = 0.25 s passes the end of the wait; only then is the table remembered for
  // rejoining and the scene loaded again.
  offline.world->RunFor(0.15);
  EXPECT_EQ(TSocketManager::ins->SocketRejoinTableID, "T1");
  EXPECT_EQ(offline.world->scene().LoadCount(), loads + 1);
  // The table's new scene has no round running until the rejoined table enters it.
  EXPECT_EQ(offline.parts.game->CurrentController, nullptr);
}

TEST(RecoveryTask, APersistentRefusalRejoinsOnTheThirdRecoveryInARow) {
  RoundWorld w;
  w.Enter(UserStatus::Admin_Private);
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(w.Answer("place-your-bets", false)) << i;
    // Enough for the 0.2 s recovery. The first two return to betting and send again, and the third
    // leaves the table instead, so only three place-your-bets are sent.
    w.world->RunFor(0.25);
  }
  EXPECT_EQ(Count(w.Sent(), "place-your-bets"), 3);
  EXPECT_EQ(w.Sent().back(), "leave-table");
  EXPECT_EQ(TSocketManager::ins->SocketRejoinTableID, "T1");
}

TEST(RecoveryTask, AStateThatSucceedsBetweenStartsTheCountAnew) {
  RoundWorld between;
  between.Enter(UserStatus::Admin_Private);
  // Two recoveries in a row, one short of the number that leaves the table.
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(between.Answer("place-your-bets", false));
    between.world->RunFor(0.25);
  }
  ASSERT_TRUE(between.Answer("place-your-bets", true));
  ASSERT_TRUE(between.Until([&] { return between.BettingOpen(); }, 5));
  between.parts.stickCalls->diceOutLength = 0;
  between.PressRoll();
  between.world->Frame();
  ASSERT_TRUE(between.Answer("my-bets", false));
  // Covers the 1.5 s for which refused bets are shown and the 0.2 s of recovery. This is the third
  // recovery overall, but the betting that succeeded in between makes it the first of a new count,
  // so the member of the table stays and bets again.
  between.world->RunFor(2);
  EXPECT_EQ(between.State(), GameState::PlaceYourBet);
  EXPECT_NE(between.Sent().back(), "leave-table");
}

} // namespace
