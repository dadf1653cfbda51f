/*
 * Describes how coroutine routines run on a host component: when they start, when each kind of
 * wait resumes, and what ends them. StartRoutine runs the first segment at once, and later
 * segments are resumed by the world's frames, so each test starts routines, runs frames and
 * compares what they recorded. A routine belongs to the host that started it and ends for good
 * when that host is deactivated or destroyed. Game-time waits follow the time scale; real-time
 * waits do not.
 */
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "support/Probe.h"
#include "support/TestWorld.h"

namespace {

using platform::Routine;

// The world comes first because the object and its probe are created from it.
struct Fixture {
  TestWorld world;
  Journal journal = NewJournal();
  platform::GameObject *go = world.scene().CreateObject("host");
  Probe *host = go->AddComponent<Probe>(journal, "host");
  std::vector<double> stamps; // real time of each step a routine reports
};

// Leaves one stamp at the start and one after each wait, so n waits give n + 1 stamps. The waits
// are taken by value because the coroutine outlives the call that creates it; out is only a
// pointer and must stay valid until the routine ends.
Routine Steps(std::vector<double> *out, std::vector<double> waits, bool realtime) {
  out->push_back(platform::Time::unscaledTime());
  for (double w : waits) {
    if (realtime)
      co_await platform::WaitForSecondsRealtime(w);
    else
      co_await platform::WaitForSeconds(w);
    out->push_back(platform::Time::unscaledTime());
  }
}

TEST(Routine, FirstSegmentRunsInsideTheStartCall) {
  Fixture f;
  f.world.Frames(3);
  auto h = f.host->StartRoutine(Steps(&f.stamps, {1.0}, false));
  // Three frames of 0.02 s have passed, and the stamp is there before another one runs.
  EXPECT_EQ(f.stamps, (std::vector<double>{0.06}));
  EXPECT_TRUE(h.IsRunning());
  f.world.RunFor(1.0);
  EXPECT_EQ(f.stamps, (std::vector<double>{0.06, 1.06}));
  EXPECT_FALSE(h.IsRunning());
}

TEST(Routine, WaitsResumeOnTheFirstFrameAtOrAfterTheirTime) {
  // Frame length, the waits in turn, and the times at which the routine should report.
  struct Case {
    double frame;
    std::vector<double> waits;
    std::vector<double> stamps;
  };
  // A wait ends on a frame boundary: with 0.03 s frames, 0.1 s is over only in the fourth, at
  // 0.12.
  const Case cases[] = {
      {0.02, {1.0, 0.5}, {0, 1.0, 1.5}},
      {0.03, {0.1}, {0, 0.12}},
      {0.02, {0.0, 0.0}, {0, 0.02, 0.04}}, // a zero wait still takes a frame
      // Waits written as floats are held to the microsecond, so they do not slip a frame.
      {0.02, {double(0.1f), double(0.3f)}, {0, 0.1, 0.4}},
  };
  for (const auto &c : cases) {
    Fixture f;
    f.world.SetFrameTime(c.frame);
    f.host->StartRoutine(Steps(&f.stamps, c.waits, false));
    f.world.RunFor(3);
    ASSERT_EQ(f.stamps.size(), c.stamps.size());
    for (size_t i = 0; i < c.stamps.size(); ++i)
      EXPECT_NEAR(f.stamps[i], c.stamps[i], 1e-9) << i;
  }
}

TEST(Routine, GameTimeWaitsStandStillAtTimeScaleZeroWhileRealTimeWaitsGoOn) {
  Fixture f;
  std::vector<double> game, real;
  f.world.SetTimeScale(0);
  f.host->StartRoutine(Steps(&game, {1.0}, false));
  f.host->StartRoutine(Steps(&real, {6.0, 3.0}, true));
  f.world.RunForRealtime(120);
  // Only the stamp from the start; 120 s of real time brought the game-time wait no nearer.
  EXPECT_EQ(game.size(), 1u);
  EXPECT_EQ(real, (std::vector<double>{0, 6, 9}));
  f.world.SetTimeScale(1);
  f.world.RunFor(1.0);
  // Stamps are in real time: 120 s frozen and then the 1 s wait.
  EXPECT_EQ(game, (std::vector<double>{0, 121}));
}

TEST(Routine, StoppedFromInsideItselfNeverResumes) {
  Fixture f;
  platform::RoutineHandle self;
  int after = 0;
  // The captures live in this closure and not in the coroutine frame, so the lambda must be a
  // named variable that outlasts the run.
  auto body = [&]() -> Routine {
    co_await platform::NextFrame();
    // By now the handle has been assigned. Before the first wait it would still be empty, because
    // that part runs inside StartRoutine.
    f.host->StopRoutine(self);
    f.host->StopRoutine(self); // idempotent
    co_await platform::NextFrame();
    ++after;
  };
  self = f.host->StartRoutine(body());
  f.world.Frames(5);
  EXPECT_EQ(after, 0);
  EXPECT_FALSE(self.IsRunning());
  EXPECT_EQ(f.host->RunningRoutineCount(), 0u);
}

TEST(Routine, StopEndsAWaitingRoutineAndLeavesOthers) {
  Fixture f;
  std::vector<double> a, b;
  auto ha = f.host->StartRoutine(Steps(&a, {0.5}, false));
  f.host->StartRoutine(Steps(&b, {0.5}, false));
  auto *other = f.world.scene().CreateObject("other")->AddComponent<Probe>(f.journal, "other");
  other->StopRoutine(ha); // only the host a routine runs on can stop it
  EXPECT_TRUE(ha.IsRunning());
  f.host->StopRoutine(ha);
  f.world.RunFor(1);
  // Its first stamp only; the routine started beside it, with the same wait, has both.
  EXPECT_EQ(a.size(), 1u);
  EXPECT_EQ(b.size(), 2u);
}

TEST(Routine, HostDeactivatedOrDestroyedStopsItsRoutinesForGood) {
  // The first pass deactivates the host and the second destroys it.
  for (int destroy = 0; destroy < 2; ++destroy) {
    Fixture f;
    int calls = 0;
    auto body = [&]() -> Routine {
      co_await platform::WaitForSeconds(0.5);
      ++calls;
    };
    auto h = f.host->StartRoutine(body());
    f.world.RunFor(0.2);
    if (destroy)
      platform::Destroy(f.go);
    else
      f.go->SetActive(false);
    f.world.RunFor(0.1);
    // Activating the object again must not bring the stopped routine back.
    if (!destroy)
      f.go->SetActive(true);
    f.world.RunFor(2);
    EXPECT_EQ(calls, 0) << destroy;
    EXPECT_FALSE(h.IsRunning());
  }
}

TEST(Routine, DeactivatingItsOwnHostEndsTheRoutineAtItsNextWait) {
  Fixture f;
  int steps = 0;
  auto body = [&]() -> Routine {
    ++steps;
    co_await platform::NextFrame();
    // Stops the routine that is running right now, which cannot be cut off in mid-segment.
    f.go->SetActive(false);
    ++steps; // the current segment runs to its end
    co_await platform::NextFrame();
    ++steps;
  };
  f.host->StartRoutine(body());
  f.world.Frames(5);
  EXPECT_EQ(steps, 2);
}

TEST(Routine, InactiveHostRefusesToStartOne) {
  Fixture f;
  f.go->SetActive(false);
  int ran = 0;
  auto body = [&]() -> Routine {
    ++ran;
    co_return;
  };
  auto h = f.host->StartRoutine(body());
  // Calling the lambda only creates the routine; its body waits for StartRoutine, which refuses
  // here.
  EXPECT_EQ(ran, 0);
  EXPECT_FALSE(h.IsRunning());
  EXPECT_EQ(f.world.Errors().size(), 1u);
}

// Takes the log as a pointer, so the log has to outlive the parent that awaits this.
Routine Child(std::vector<std::string> *log) {
  log->push_back("child start");
  co_await platform::WaitForSeconds(0.1);
  log->push_back("child end");
}

TEST(Routine, AwaitedRoutineRunsAsPartOfItsParent) {
  // The second pass stops the parent while it is waiting inside the child.
  for (int stop = 0; stop < 2; ++stop) {
    Fixture f;
    std::vector<std::string> log;
    auto parent = [&]() -> Routine {
      log.push_back("parent start");
      co_await Child(&log);
      log.push_back("parent after child");
      co_await platform::WaitForSeconds(0.1);
      log.push_back("parent end");
    };
    auto h = f.host->StartRoutine(parent());
    // The child's first segment also runs within the start call, with no frame in between.
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
    if (stop)
      f.host->StopRoutine(h);
    // Stopping the parent ended the child as well, so on that pass the log stays at two entries.
    f.world.RunFor(1);
    if (stop)
      EXPECT_EQ(log.size(), 2u);
    else
      EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start", "child end",
                                               "parent after child", "parent end"}));
  }
}

TEST(Routine, WaitUntilIsCheckedEachFrameFromTheNext) {
  Fixture f;
  bool open = true;
  int64_t resumed_at = -1;
  auto body = [&]() -> Routine {
    co_await platform::WaitUntil([&] { return open; });
    resumed_at = platform::Time::frameCount();
  };
  open = true;
  f.host->StartRoutine(body());
  // The condition already holds, yet it is first looked at in the next frame.
  EXPECT_EQ(resumed_at, -1);
  f.world.Frame();
  EXPECT_EQ(resumed_at, 1);

  open = false;
  resumed_at = -1;
  f.host->StartRoutine(body());
  f.world.Frames(3);
  EXPECT_EQ(resumed_at, -1);
  open = true;
  f.world.Frame();
  // One frame for the first part, three with the condition false, then the fifth lets it through.
  EXPECT_EQ(resumed_at, 5);
}

TEST(Routine, DueRoutinesRunInDueTimeThenStartOrder) {
  Fixture f;
  std::vector<std::string> order;
  auto wait = [&](std::string name, double s) -> Routine {
    co_await platform::WaitForSeconds(s);
    order.push_back(name);
  };
  // One long frame makes all four due together, so only the ordering rule decides.
  f.world.SetFrameTime(0.3);
  f.host->StartRoutine(wait("b-0.2", 0.2));
  f.host->StartRoutine(wait("a-0.25", 0.25));
  f.host->StartRoutine(wait("c-0.2", 0.2));
  f.host->Invoke("call-0.1", 0.1, [&] { order.push_back("call-0.1"); });
  f.world.Frame();
  // Delayed calls and routine waits share one order. "c-0.2" passes "a-0.25", which started
  // earlier, and follows "b-0.2" by start order alone.
  EXPECT_EQ(order, (std::vector<std::string>{"call-0.1", "b-0.2", "c-0.2", "a-0.25"}));
}

TEST(Routine, FrameWaitsRunInStartOrderWhateverOrderTheyBeganIn) {
  Fixture f;
  std::vector<std::string> order;
  // The first one waits on the clock, so the second's frame wait is older in the first frame; both
  // then wait for the next frame, the second beginning first, and run in start order again.
  auto first = [&]() -> Routine {
    co_await platform::WaitForSeconds(0.02);
    order.push_back("first");
    co_await platform::NextFrame();
    order.push_back("first");
  };
  auto second = [&]() -> Routine {
    co_await platform::NextFrame();
    order.push_back("second");
    co_await platform::NextFrame();
    order.push_back("second");
  };
  f.host->StartRoutine(first());
  f.host->StartRoutine(second());
  f.world.Frames(2);
  // Frame 1 gives "second", "first"; frame 2 goes by start order and gives "first", "second".
  EXPECT_EQ(order, (std::vector<std::string>{"second", "first", "first", "second"}));
}

TEST(Routine, StoppingManyWaitsLeavesTheOthersOnTime) {
  Fixture f;
  std::vector<platform::RoutineHandle> far;
  // Each leaves its first stamp at once and then waits far beyond the end of the test.
  for (int i = 0; i < 300; ++i)
    far.push_back(f.host->StartRoutine(Steps(&f.stamps, {1000}, false)));
  std::vector<double> near;
  f.host->StartRoutine(Steps(&near, {0.1, 0.1}, false));
  // The -1 marks the delayed call among the time stamps.
  f.host->Invoke("later", 0.3, [&] { near.push_back(-1); });
  for (auto &h : far) // enough stopped waits to clear out of the clock's queue at once
    f.host->StopRoutine(h);
  f.world.RunFor(0.4);
  EXPECT_EQ(near, (std::vector<double>{0, 0.1, 0.2, -1}));
  EXPECT_EQ(f.stamps.size(), 300u) << "the stopped routines never went on";
}

TEST(Routine, AFailingRoutineIsReportedAndEnds) {
  Fixture f;
  auto body = [&]() -> Routine {
    co_await platform::NextFrame();
    // Thrown after a wait, so it surfaces in the frame that resumes the routine and not in
    // StartRoutine.
    throw std::runtime_error("dice fell off the table");
  };
  auto h = f.host->StartRoutine(body());
  f.world.Frames(2);
  EXPECT_FALSE(h.IsRunning());
  // Reported once: the failed routine is not resumed in the second frame.
  ASSERT_EQ(f.world.Errors().size(), 1u);
  EXPECT_NE(f.world.Errors()[0].find("dice fell off the table"), std::string::npos);
}

} // namespace
