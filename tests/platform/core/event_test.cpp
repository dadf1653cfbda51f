/*
 * Checks how an event keeps and calls its listeners, above all when a listener changes the event
 * while it is being raised. A listener is identified by the address given as its key, so adding
 * under a known key replaces the old callback. Removal takes effect at once, even within a running
 * dispatch, while additions and replacements wait for the next one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Event.h"

namespace {

TEST(Event, AddingTheSameListenerTwiceCallsItOnce) {
  platform::Event<int> e;
  int a = 0, b = 0;
  // Only the addresses of the keys matter; their values are not read.
  int key_a = 0, key_b = 0;
  e.Add(&key_a, [&](int v) { a += v; });
  e.Add(&key_a, [&](int v) { a += 10 * v; }); // replaces
  e.Add(&key_b, [&](int v) { b += v; });
  e.Raise(1);
  // The replacement alone ran: 10 * 1.
  EXPECT_EQ(a, 10);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(e.Count(), 2u);
}

TEST(Event, ListenerRemovedDuringDispatchIsNotCalled) {
  platform::Event<> e;
  int first_key = 0, second_key = 0;
  int second = 0;
  e.Add(&first_key, [&] { e.Remove(&second_key); });
  e.Add(&second_key, [&] { ++second; });
  e.Raise();
  EXPECT_EQ(second, 0);
  EXPECT_FALSE(e.Has(&second_key));
}

TEST(Event, ListenerAddedOrReplacedDuringDispatchWaitsForTheNextRaise) {
  platform::Event<> e;
  int k1 = 0, k2 = 0;
  std::vector<std::string> calls;
  e.Add(&k1, [&] {
    calls.push_back("first");
    e.Add(&k2, [&] { calls.push_back("added"); });
    e.Add(&k1, [&] { calls.push_back("replacement"); });
  });
  e.Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  e.Raise();
  // The replacement runs last because it was added after k2; replacing does not keep the old place
  // in the order.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "added", "replacement"}));
}

TEST(Event, ClearEmptiesAndAListenerMayDestroyTheEvent) {
  auto e = std::make_unique<platform::Event<>>();
  int k1 = 0, k2 = 0, calls = 0;
  // The event is destroyed while its own Raise is still on the stack, so Raise must not touch it
  // after this callback returns.
  e->Add(&k1, [&] { e.reset(); });
  e->Add(&k2, [&] { ++calls; });
  e->Raise(); // the second listener went with the event
  EXPECT_EQ(e, nullptr);
  EXPECT_EQ(calls, 0);

  platform::Event<> f;
  f.Add(&k1, [&] { ++calls; });
  f.Clear();
  f.Raise();
  EXPECT_EQ(calls, 0);
}

} // namespace
