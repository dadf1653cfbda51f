/*
 * Pins down when delayed and repeating calls fire, using a simulated world whose clock moves only
 * when a test runs frames. Calls are kept by name on the component that asked for them, which is
 * how they are cancelled and queried. They are due in game time, so the time scale stretches or
 * freezes them, while the length given to RunFor counts unscaled time.
 */
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "support/Probe.h"
#include "support/TestWorld.h"

namespace {

// The members are built in this order: the world has to exist before the object, and the object
// before its probe.
struct Fixture {
  TestWorld world;
  Journal journal = NewJournal();
  platform::GameObject *go = world.scene().CreateObject("host");
  Probe *host = go->AddComponent<Probe>(journal, "host");
  std::vector<int64_t> frames;
  void Mark() { frames.push_back(platform::Time::frameCount()); }
};

TEST(DelayedCall, ZeroDelayRunsInTheNextFrame) {
  Fixture f;
  f.world.Frame();
  f.host->on_update = [&] {
    f.host->on_update = nullptr;
    f.host->Invoke("Now", 0, [&] { f.Mark(); });
  };
  f.world.Frame(); // requested during frame 2's Update
  EXPECT_TRUE(f.frames.empty());
  f.world.Frame();
  EXPECT_EQ(f.frames, (std::vector<int64_t>{3}));
}

TEST(DelayedCall, ByNameCancelAndIsInvoking) {
  Fixture f;
  int cleared = 0;
  f.host->DefineInvokable("ClearBet", [&] { ++cleared; });
  f.host->Invoke("ClearBet", 0.2);
  f.host->Invoke("Other", 0.2, [] {});
  EXPECT_TRUE(f.host->IsInvoking("ClearBet"));
  EXPECT_TRUE(f.host->IsInvoking());
  f.world.RunFor(0.1);
  f.host->CancelInvoke("Other");
  EXPECT_FALSE(f.host->IsInvoking("Other"));
  // The second 0.1 s reaches the due time of 0.2 s.
  f.world.RunFor(0.1);
  EXPECT_EQ(cleared, 1);
  EXPECT_FALSE(f.host->IsInvoking());
  // A name that was never defined is reported as an error instead of being scheduled.
  f.host->Invoke("Unknown", 0.1);
  EXPECT_EQ(f.world.Errors().size(), 1u);
}

TEST(DelayedCall, RepeatingKeepsItsRateAndCanCancelItself) {
  Fixture f;
  int n = 0;
  f.host->InvokeRepeating("Tick", 0.5, 1.0, [&] {
    f.frames.push_back(platform::Time::frameCount());
    if (++n == 3)
      f.host->CancelInvoke("Tick");
  });
  f.world.SetFrameTime(0.1);
  f.world.RunFor(10);
  // With 0.1 s frames the first call at 0.5 s falls in frame 5, and each 1.0 s period is ten
  // frames more.
  EXPECT_EQ(f.frames, (std::vector<int64_t>{5, 15, 25}));
  EXPECT_FALSE(f.host->IsInvoking());
}

TEST(DelayedCall, GoesOnWhileTheObjectIsInactiveAndEndsWithIt) {
  Fixture f;
  int calls = 0;
  f.host->Invoke("Clear", 0.2, [&] { ++calls; });
  f.go->SetActive(false);
  f.world.RunFor(0.3);
  EXPECT_EQ(calls, 1);

  f.host->Invoke("Clear", 0.2, [&] { ++calls; });
  platform::Destroy(f.go);
  f.world.RunFor(0.3);
  EXPECT_EQ(calls, 1);
}

TEST(DelayedCall, RunsInGameTime) {
  Fixture f;
  int calls = 0;
  f.host->Invoke("Later", 1.0, [&] { ++calls; });
  f.world.SetTimeScale(0);
  f.world.RunFor(5);
  EXPECT_EQ(calls, 0);
  f.world.SetTimeScale(2);
  // 0.5 s of frames at double speed is the full 1.0 s of game time.
  f.world.RunFor(0.5);
  EXPECT_EQ(calls, 1);
}

TEST(DelayedCall, AFloatDelayEndsOnItsOwnFrame) {
  Fixture f;
  std::vector<double> at;
  f.host->Invoke("Fade", 0.1f, [&] { at.push_back(platform::Time::time()); });
  f.host->InvokeRepeating("Tick", 0.1f, 0.3f, [&] { at.push_back(platform::Time::time()); });
  // 0.1f widened to double lies slightly above 0.1, so an exact comparison would slip to the next
  // 0.02 s frame, at 0.12.
  f.world.RunFor(0.41);
  ASSERT_EQ(at.size(), 3u);
  EXPECT_NEAR(at[0], 0.1, 1e-9);
  EXPECT_NEAR(at[1], 0.1, 1e-9);
  EXPECT_NEAR(at[2], 0.4, 1e-9);
}

} // namespace
