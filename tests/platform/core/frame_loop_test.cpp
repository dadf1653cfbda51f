/*
 * Fixes the order of work within a frame and the clocks that code sees there. Probes, routines and
 * phase hooks write into one shared journal, and comparing it with an expected list checks the
 * order across all of them. Other tests vary frame length and time scale to separate game time,
 * real time and the fixed physics step, and one makes a component throw to see that the rest of
 * the frame still runs.
 */
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "support/Probe.h"
#include "support/TestWorld.h"

using platform::FramePhase;

namespace {

// Never returns by itself; it goes on for as long as its host keeps it.
platform::Routine NoteEachFrame(Probe *p) {
  for (;;) {
    co_await platform::NextFrame();
    p->Note("routine");
  }
}

platform::Routine NoteAtEndOfFrame(Probe *p) {
  for (;;) {
    co_await platform::EndOfFrame();
    p->Note("end-of-frame");
  }
}

TEST(FrameLoop, RunsThePhasesInOrder) {
  TestWorld world;
  auto journal = NewJournal();
  auto *go = world.scene().CreateObject("probe");
  auto *probe = go->AddComponent<Probe>(journal, "p");
  // Gets Start out of the way, so that it does not show up in the frame that is compared.
  world.Frame(); // Start
  probe->StartRoutine(NoteEachFrame(probe));
  probe->StartRoutine(NoteAtEndOfFrame(probe));
  for (auto [phase, name] : {std::pair{FramePhase::Input, "input"},
                             {FramePhase::Network, "network"},
                             {FramePhase::Tweens, "tweens"},
                             {FramePhase::Render, "render"}})
    world.engine().AddHook(phase, &world, [probe, n = std::string(name)] { probe->Note(n); });
  // The doomed component is told of its destruction after the end-of-frame waiters.
  auto *doomed = go->AddComponent<Probe>(journal, "d");
  // The doomed probe passes its own first frame here. Recording is switched on and the journal
  // cleared only afterwards, so just the next frame is left in it.
  world.Frame();
  probe->record_frames = true;
  // Destruction is deferred: the callbacks come late in the coming frame, after the end-of-frame
  // waiters and before rendering.
  platform::Destroy(doomed);
  journal->clear();
  world.Frame();

  const std::vector<std::string> expected = {"p.input",     "p.network",   "p.FixedUpdate", "p.Update",
                                             "p.routine",   "p.tweens",    "p.LateUpdate",  "p.end-of-frame",
                                             "d.OnDisable", "d.OnDestroy", "p.render"};
  EXPECT_EQ(*journal, expected);
}

TEST(FrameLoop, StartComesBeforeTheFirstUpdateAndOnlyOnce) {
  TestWorld world;
  auto journal = NewJournal();
  auto *go = world.scene().CreateObject("probe");
  auto *probe = go->AddComponent<Probe>(journal, "p");
  probe->record_frames = true;
  // Two frames of 0.01 s add up to one step of 0.02 s, so FixedUpdate first appears in the second
  // frame.
  world.SetFrameTime(0.01); // no physics step in the first frame
  world.Frames(2);
  EXPECT_EQ(*journal,
            (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.LateUpdate",
                                      "p.FixedUpdate", "p.Update", "p.LateUpdate"}));
}

TEST(FrameLoop, ComponentDisabledBeforeItsFirstFrameStartsWhenEnabledAgain) {
  TestWorld world;
  auto journal = NewJournal();
  auto *probe = world.scene().CreateObject("probe")->AddComponent<Probe>(journal, "p");
  // Start is still owed at this point, since it waits for the first frame in which the component
  // is enabled.
  probe->set_enabled(false);
  world.Frames(3);
  EXPECT_EQ(std::count(journal->begin(), journal->end(), "p.Start"), 0);
  probe->set_enabled(true);
  world.Frames(3);
  EXPECT_EQ(std::count(journal->begin(), journal->end(), "p.Start"), 1);
}

// One run of the loop: frame_time and run are unscaled seconds, and steps is the number of physics
// steps expected.
struct StepCase {
  double frame_time;
  float scale;
  double run;
  int steps;
};

TEST(FrameLoop, PhysicsStepsFollowGameTimeAtFiftyHertz) {
  // The step is 0.02 s of game time, so only run * scale counts. Frames of 0.1 s take five steps
  // each, frames of 0.005 s take one step in every four, and half speed turns 1.0 s into 0.5 s, or
  // 25 steps.
  const StepCase cases[] = {
      {0.02, 1.0f, 1.0, 50}, {0.1, 1.0f, 1.0, 50}, {0.005, 1.0f, 1.0, 50},
      {0.02, 0.5f, 1.0, 25}, {0.02, 0.0f, 1.0, 0},
  };
  for (const auto &c : cases) {
    TestWorld world;
    int steps = 0;
    world.engine().AddHook(FramePhase::FixedStep, &world, [&] { ++steps; });
    world.SetFrameTime(c.frame_time);
    world.SetTimeScale(c.scale);
    world.RunFor(c.run);
    EXPECT_EQ(steps, c.steps) << c.frame_time << " " << c.scale;
  }
}

TEST(FrameLoop, TimeReadsTheCurrentFrame) {
  TestWorld world;
  double fixed_time = -1, fixed_delta = -1;
  world.engine().AddHook(FramePhase::FixedStep, &world, [&] {
    fixed_time = platform::Time::time();
    fixed_delta = platform::Time::deltaTime();
  });
  world.SetFrameTime(0.05);
  world.Frames(2);
  EXPECT_DOUBLE_EQ(platform::Time::time(), 0.1);
  EXPECT_DOUBLE_EQ(platform::Time::deltaTime(), 0.05);
  EXPECT_EQ(platform::Time::frameCount(), 2);
  // Two frames of 0.05 s hold five steps of 0.02 s, and the last of them stands at 0.1.
  EXPECT_DOUBLE_EQ(fixed_time, 0.1); // the step's own time, not the frame's
  EXPECT_DOUBLE_EQ(fixed_delta, 0.02);

  world.SetTimeScale(0);
  world.Frames(10);
  EXPECT_DOUBLE_EQ(platform::Time::time(), 0.1);
  EXPECT_DOUBLE_EQ(platform::Time::deltaTime(), 0.0);
  // Unscaled time counts the frozen frames too: 12 * 0.05 = 0.6.
  EXPECT_DOUBLE_EQ(platform::Time::unscaledTime(), 0.6);
  EXPECT_DOUBLE_EQ(platform::Time::unscaledDeltaTime(), 0.05);
}

TEST(FrameLoop, AStalledFrameAdvancesGameTimeByAtMostAThirdOfASecond) {
  TestWorld world;
  world.SetFrameTime(5.0);
  world.Frame();
  // Only game time is capped; the world's clock moves by the whole 5 s.
  EXPECT_NEAR(world.GameTime(), 1.0 / 3.0, 1e-9);
  EXPECT_DOUBLE_EQ(world.Now(), 5.0);
}

TEST(FrameLoop, AFailingComponentIsReportedAndTheFrameGoesOn) {
  TestWorld world;
  auto journal = NewJournal();
  auto *bad = world.scene().CreateObject("bad")->AddComponent<Probe>(journal, "bad");
  auto *good = world.scene().CreateObject("good")->AddComponent<Probe>(journal, "good");
  // The throw is repeated in each Update, and the other component must still get both of its own.
  bad->on_update = [] { throw std::runtime_error("boom"); };
  good->record_frames = true;
  world.Frames(2);
  EXPECT_EQ(std::count(journal->begin(), journal->end(), "good.Update"), 2);
  ASSERT_FALSE(world.Errors().empty());
  EXPECT_NE(world.Errors().front().find("boom"), std::string::npos);
}

} // namespace
