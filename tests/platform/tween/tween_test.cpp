/*
 * Drives tweens and sequences through a TestWorld frame by frame and checks both the values they
 * write and the order and time of their callbacks. Track turns start, complete and kill into text
 * events stamped with game time in milliseconds, so one comparison covers order and timing
 * together. Frames last 0.02 s unless a test changes this, and a tween is stepped in the tween
 * phase, after that frame's update. Most cases build a Fixture, start tweens, advance the world
 * and then read the value and the events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "support/Probe.h"
#include "support/TestWorld.h"

namespace {

namespace tw = platform::tween;

struct Fixture {
  TestWorld world;
  // Members are initialised from top to bottom: the object needs the world, and the probe needs
  // both the object and the journal.
  Journal journal = NewJournal();
  platform::GameObject *go = world.scene().CreateObject("target");
  Probe *target = go->AddComponent<Probe>(journal, "target");
  float value = 0;
  std::vector<std::string> events;

  // The callbacks capture this fixture's address, so it must stay in place while its tweens can
  // still fire.
  tw::Tween Track(tw::Tween t, const std::string &tag) {
    t.OnStart([this, tag] { Note(tag + ".start"); })
        .OnComplete([this, tag] { Note(tag + ".complete"); })
        .OnKill([this, tag] { Note(tag + ".kill"); });
    return t;
  }
  // Gives only an end value. The start is read through the getter when the tween begins, so a
  // change to value before that moment moves the starting point.
  tw::Tween ValueTo(float end, double duration, const platform::Object *on = nullptr) {
    return tw::To<float>([this] { return value; }, [this](const float &v) { value = v; }, end, duration,
                         on ? on : target);
  }
  void Note(const std::string &what) {
    // Adding 0.5 rounds to the nearest millisecond. Without it, summed frame times that fall
    // slightly under 0.3 s would print as 299.
    events.push_back(what + "@" + std::to_string(static_cast<int>(world.GameTime() * 1000 + 0.5)));
  }
};

TEST(Tween, EndsOnTheFirstFrameAtOrAfterItsDurationWithTheExactEndValue) {
  struct Case {
    double frame;
    double duration;
    double delay;
    tw::Ease ease;
    int complete_ms;
  };
  // The expected time is the first frame boundary at or past delay plus duration. With 0.03 s
  // frames a 0.1 s tween is unfinished at 90 ms and ends at 120 ms.
  const Case cases[] = {
      {0.02, 0.3f, 0, tw::Ease::OutQuad, 300}, // a float duration still ends on its frame
      {0.02, 0.25, 0.5, tw::Ease::Linear, 750},   {0.03, 0.1, 0, tw::Ease::InOutBack, 120},
      {0.02, 0, 0, tw::Ease::OutBounce, 20}, // zero length: at its first step
      {0.02, 1.0, 0, tw::Ease::OutElastic, 1000},
  };
  for (const auto &c : cases) {
    Fixture f;
    f.world.SetFrameTime(c.frame);
    f.Track(f.ValueTo(10, c.duration), "v").SetEase(c.ease).SetDelay(c.delay);
    // Stops one frame short of the expected end, so the next Frame call alone must bring
    // completion.
    f.world.RunFor(c.complete_ms / 1000.0 - c.frame);
    EXPECT_TRUE(f.events.empty() || f.events.back().find("complete") == std::string::npos) << c.duration;
    f.world.Frame();
    ASSERT_GE(f.events.size(), 2u);
    // Completion is next to last because the kill event follows it.
    EXPECT_EQ(f.events[f.events.size() - 2], "v.complete@" + std::to_string(c.complete_ms));
    EXPECT_EQ(f.value, 10.0f);
    EXPECT_FALSE(tw::IsTweening(f.target));
  }
}

TEST(Tween, StartsInTheNextTweenPhaseAndReadsItsStartValueAfterTheDelay) {
  Fixture f;
  f.world.Frames(5); // game time 0.1
  f.value = 2;
  // Made at 100 ms with a 100 ms delay, so it starts at 200 ms. It then runs from 6 to 4 over 200
  // ms, passes 5 at 300 ms and ends at 400 ms.
  tw::Tween t = f.Track(f.ValueTo(4, 0.2), "v").SetDelay(0.1).SetEase(tw::Ease::Linear);
  f.world.Frames(4);
  f.value = 6; // changed during the delay: the tween starts from here
  f.world.Frame();
  EXPECT_EQ(f.events, (std::vector<std::string>{"v.start@200"}));
  EXPECT_FLOAT_EQ(f.value, 6);
  f.world.Frames(5);
  EXPECT_FLOAT_EQ(f.value, 5);
  f.world.Frames(5);
  EXPECT_EQ(f.value, 4.0f);
  EXPECT_EQ(f.events.back(), "v.kill@400");
  EXPECT_TRUE(t.IsComplete());
}

TEST(Tween, MadeDuringUpdateTakesItsFirstStepInThatFramesTweenPhase) {
  Fixture f;
  f.world.Frame();
  f.target->on_update = [&] {
    f.target->on_update = nullptr;
    f.Track(f.ValueTo(1, 0.1), "v");
  };
  // This is the second frame, at 40 ms. The tween counts from the moment it was made, so its first
  // step has no elapsed time and writes the start value, and it ends at 140 ms.
  f.world.Frame();
  EXPECT_EQ(f.events, (std::vector<std::string>{"v.start@40"}));
  EXPECT_EQ(f.value, 0.0f);
  f.world.RunFor(0.1);
  EXPECT_EQ(f.events.back(), "v.kill@140");
}

TEST(Tween, GameTimeTweensHoldAtTimeScaleZeroWhileRealTimeOnesRun) {
  Fixture f;
  float real = 0;
  f.ValueTo(1, 1.0);
  // SetUpdate(true) puts this tween on real time, so time scale zero does not hold it.
  tw::To<float>([&] { return real; }, [&](const float &v) { real = v; }, 1, 1.0).SetUpdate(true);
  f.world.SetTimeScale(0);
  f.world.RunFor(1.0);
  EXPECT_EQ(f.value, 0.0f);
  EXPECT_EQ(real, 1.0f);
  f.world.SetTimeScale(2);
  // At scale 2, half a second of frames gives one second of game time, exactly the length of the
  // held tween.
  f.world.RunFor(0.5);
  EXPECT_EQ(f.value, 1.0f);
}

TEST(Tween, KillAndCompleteByTarget) {
  struct Case {
    const char *name;
    std::function<int(platform::Object *)> op;
    float value;
    std::vector<std::string> events;
  };
  // Each operation hits a linear 0.2 s tween at 100 ms, when its value is 0.5. A plain kill leaves
  // it there, while the other two move it to 1 and fire complete before kill.
  const Case cases[] = {
      {"kill", [](platform::Object *o) { return tw::Kill(o); }, 0.5f, {"v.start@20", "v.kill@100"}},
      {"kill+complete",
       [](platform::Object *o) { return tw::Kill(o, true); },
       1,
       {"v.start@20", "v.complete@100", "v.kill@100"}},
      {"complete",
       [](platform::Object *o) { return tw::Complete(o); },
       1,
       {"v.start@20", "v.complete@100", "v.kill@100"}},
  };
  for (const auto &c : cases) {
    Fixture f;
    // A second target on the same object acts as a control: operations on the first target must
    // not touch its tween.
    auto *other = f.go->AddComponent<Probe>(f.journal, "other");
    float untouched = 0;
    tw::Value(
        0, 1, 0.2, [&](float v) { untouched = v; }, other)
        .SetEase(tw::Ease::Linear);
    f.Track(f.ValueTo(1, 0.2), "v").SetEase(tw::Ease::Linear);
    f.world.RunFor(0.1);
    EXPECT_TRUE(tw::IsTweening(f.target));
    EXPECT_EQ(c.op(f.target), 1) << c.name;
    EXPECT_FLOAT_EQ(f.value, c.value) << c.name;
    EXPECT_EQ(f.events, c.events) << c.name;
    EXPECT_FALSE(tw::IsTweening(f.target));
    EXPECT_TRUE(tw::IsTweening(other));
    f.world.RunFor(0.2);
    EXPECT_FLOAT_EQ(f.value, c.value) << c.name; // nothing writes after the end
    EXPECT_EQ(untouched, 1.0f);
    // The return value counts the tweens affected, so a repeat finds none.
    EXPECT_EQ(c.op(f.target), 0);
  }
}

TEST(Tween, ACompletedPendingTweenStillReadsItsStartAndLandsOnItsEnd) {
  Fixture f;
  f.value = 3;
  f.Track(f.ValueTo(8, 1.0).SetDelay(2), "v");
  // Completing during the delay skips the wait but no stage: start, complete and kill all fire at
  // once, at time 0.
  EXPECT_EQ(tw::Complete(f.target), 1);
  EXPECT_EQ(f.value, 8.0f);
  EXPECT_EQ(f.events, (std::vector<std::string>{"v.start@0", "v.complete@0", "v.kill@0"}));
}

TEST(Tween, JoinedSequenceRunsItsTweensOnOneTimeline) {
  Fixture f;
  float other = 0;
  auto seq = tw::NewSequence();
  // Append places a tween at the current end and Join starts it together with the one added
  // before. So a runs 0 to 0.2, b 0 to 0.4, c 0.4 to 0.5, and the interval stretches the total to
  // 0.7, where the last callback sits.
  seq.Append(f.Track(f.ValueTo(1, 0.2).SetEase(tw::Ease::Linear), "a"))
      .Join(f.Track(tw::Value(0, 5, 0.4, [&](float v) { other = v; }), "b"))
      .Append(f.Track(f.ValueTo(3, 0.1).SetEase(tw::Ease::Linear), "c")) // starts from a's end
      .InsertCallback(0.1, [&] { f.Note("at0.1"); })
      .AppendInterval(0.2)
      .AppendCallback([&] { f.Note("last"); });
  seq.OnComplete([&] { f.Note("seq.complete"); });
  EXPECT_DOUBLE_EQ(seq.Duration(), 0.7);
  f.world.RunFor(0.3);
  EXPECT_EQ(f.value, 1.0f);
  // Reaches 0.44 s, which is 40% of c. From 1 to 3 that gives 1.8.
  f.world.RunFor(0.14);
  EXPECT_FLOAT_EQ(f.value, 1.8f);
  f.world.RunFor(0.26);
  EXPECT_EQ(f.value, 3.0f);
  EXPECT_EQ(other, 5.0f);
  EXPECT_EQ(f.events,
            (std::vector<std::string>{"a.start@20", "b.start@20", "at0.1@100", "a.complete@200", "a.kill@200",
                                      "b.complete@400", "b.kill@400", "c.start@400", "c.complete@500",
                                      "c.kill@500", "last@700", "seq.complete@700"}));
}

TEST(Tween, InsertedTweensStartAtTheirTimeAndMayLengthenTheSequence) {
  Fixture f;
  auto seq = tw::NewSequence();
  // Insert puts "late" at 0.2 to 0.4, beyond the first tween's end at 0.3. Join then follows
  // "late", so "with-late" also starts at 0.2 and ends at 0.3.
  seq.Append(tw::Value(0, 1, 0.3, [](float) {}))
      .Insert(0.2, f.Track(f.ValueTo(1, 0.2), "late"))
      .Join(f.Track(tw::Value(0, 1, 0.1, [](float) {}), "with-late"));
  seq.OnComplete([&] { f.Note("seq"); });
  EXPECT_DOUBLE_EQ(seq.Duration(), 0.4);
  f.world.RunFor(0.4);
  EXPECT_EQ(f.events, (std::vector<std::string>{"late.start@200", "with-late.start@200",
                                                "with-late.complete@300", "with-late.kill@300",
                                                "late.complete@400", "late.kill@400", "seq@400"}));
}

TEST(Tween, ALongFrameRunsEverySequenceStepInOrder) {
  Fixture f;
  auto seq = tw::NewSequence();
  seq.Append(f.Track(f.ValueTo(1, 0.1), "a")).Append(f.Track(f.ValueTo(2, 0.1), "b"));
  seq.OnComplete([&] { f.Note("seq"); });
  // One frame spans both 0.1 s tweens. The first must finish completely before the second starts,
  // though all events carry the same time.
  f.world.SetFrameTime(0.3);
  f.world.Frame();
  EXPECT_EQ(f.value, 2.0f);
  EXPECT_EQ(f.events, (std::vector<std::string>{"a.start@300", "a.complete@300", "a.kill@300", "b.start@300",
                                                "b.complete@300", "b.kill@300", "seq@300"}));
}

TEST(Tween, KillingOrCompletingASequenceByItsTarget) {
  Fixture f;
  auto seq = tw::NewSequence();
  seq.Append(f.ValueTo(1, 0.2)).Append(f.ValueTo(5, 0.2));
  seq.SetTarget(f.go);
  int completed = 0;
  seq.OnComplete([&] { ++completed; });
  f.world.RunFor(0.1);
  EXPECT_FALSE(tw::IsTweening(f.target)); // the tweens inside run under the sequence
  EXPECT_TRUE(tw::IsTweening(f.go));
  // The sequence counts as one tween. Completing it carries both inner tweens through in order, so
  // the value ends at 5 and not at 1.
  EXPECT_EQ(tw::Complete(f.go), 1);
  EXPECT_EQ(f.value, 5.0f);
  EXPECT_EQ(completed, 1);
}

TEST(Tween, DiesSilentlyWithItsTarget) {
  Fixture f;
  auto *other = f.go->AddComponent<Probe>(f.journal, "other");
  float seq_value = 0;
  f.Track(f.ValueTo(10, 1.0).SetEase(tw::Ease::Linear), "v").OnUpdate([&] { f.Note("v.update"); });
  auto seq = tw::NewSequence();
  // The first part belongs to another, living target, yet the sequence as a whole ends when the
  // target of its second part is destroyed.
  seq.Append(tw::Value(
                 0, 1, 0.1, [&](float v) { seq_value = v; }, other))
      .Append(f.Track(f.ValueTo(10, 1.0), "in-seq"));
  f.Track(seq, "seq");
  f.world.RunFor(0.2);
  const float at_destroy = f.value;
  platform::Destroy(f.target);
  f.world.Frame(); // destroyed at the end of this frame; its tween still writes in it
  const float last = f.value;
  // Drops the events up to the destruction. What follows must stay empty: neither the tween nor
  // the sequence reports complete or kill.
  f.events.clear();
  f.world.RunFor(1.0);
  EXPECT_GT(last, at_destroy);
  EXPECT_EQ(f.value, last);
  EXPECT_TRUE(f.events.empty()) << f.events.front();
  EXPECT_FALSE(tw::IsTweening(f.target));
  EXPECT_EQ(tw::Kill(f.target, true), 0);
  EXPECT_FALSE(seq.IsActive());
  EXPECT_EQ(seq_value, 1.0f);
  EXPECT_TRUE(f.world.Errors().empty());
}

TEST(Tween, CallbacksMayKillCompleteOrStartTweens) {
  Fixture f;
  float b = 0;
  tw::Tween a = f.ValueTo(1, 1.0).SetEase(tw::Ease::Linear);
  // The handle kills its own tween while that tween is being stepped. Nothing may write
  // afterwards, so the value stays at 0.1.
  a.OnUpdate([&] {
    if (f.value >= 0.1f)
      a.Kill();
  });
  f.world.RunFor(0.5);
  EXPECT_FLOAT_EQ(f.value, 0.1f);

  tw::Tween c = tw::Value(0, 1, 1.0, [&](float v) { b = v; });
  c.OnUpdate([&] { c.Complete(); });
  int started_next = 0;
  // A zero-length tween calls its setter on its first step, so the counter shows in which frame
  // that step happened.
  c.OnComplete([&] { tw::Value(0, 1, 0, [&](float) { ++started_next; }); });
  float d = 0;
  tw::Tween killer = tw::Value(0, 4, 1.0, [&](float v) { d = v; });
  killer.OnUpdate([&] { killer.Kill(true); });
  f.world.Frame();
  EXPECT_EQ(b, 1.0f);
  EXPECT_EQ(d, 4.0f);         // killed with completion from its own callback: still lands on its end
  EXPECT_EQ(started_next, 0); // made in the tween phase: waits for the next one
  f.world.Frame();
  EXPECT_EQ(started_next, 1);
}

TEST(Tween, ASequenceRefusesTweensThatBeganOrSitInOneAlready) {
  Fixture f;
  tw::Tween begun = f.ValueTo(1, 1.0);
  f.world.Frame();
  auto seq = tw::NewSequence();
  auto inner = tw::NewSequence();
  tw::Tween fresh = tw::Value(0, 1, 0.5, [](float) {});
  inner.Append(fresh);
  // The first Append is refused because that tween has already run a frame; the second is
  // accepted, so the sequence is 0.5 s long.
  seq.Append(begun).Append(inner);
  seq.Append(fresh);                              // already inside `inner`
  inner.Append(tw::Value(0, 1, 9, [](float) {})); // `inner` sits in a sequence: its length is fixed
  inner.Append(seq);                              // would hold itself
  // Four refusals, each logged as an error: the begun tween, the tween already placed, the late
  // addition of 9 s, and the sequence put inside its own member.
  EXPECT_EQ(f.world.Errors().size(), 4u);
  EXPECT_DOUBLE_EQ(seq.Duration(), 0.5);
  f.world.RunFor(0.5);
  EXPECT_TRUE(fresh.IsComplete());
}

TEST(Tween, WithoutAnEngineHandlesDoNothing) {
  std::vector<platform::LogLine> lines;
  platform::Debug::SetSink([&](platform::LogLevel l, const std::string &t) { lines.push_back({l, t}); });
  // There is no TestWorld here, so this call logs the single expected line and returns an empty
  // handle. The chained calls and KillAll after it must add no further lines.
  tw::Tween t = tw::Value(0, 1, 1, [](float) {});
  t.SetEase(tw::Ease::InQuad).OnComplete([] {}).Kill(true);
  EXPECT_FALSE(t);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(tw::KillAll(), 0);
  platform::Debug::ResetSink();
  ASSERT_EQ(lines.size(), 1u);
}

} // namespace
