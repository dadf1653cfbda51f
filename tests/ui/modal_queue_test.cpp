/*
 * Runs the dialog queue on simulated time and checks which callbacks fire, in what order and at
 * which millisecond. A test builds its requests with Request, queues them through Show or
 * ShowNoRules, runs until one is on screen, then presses a button or hides it and runs on until
 * the close has finished. Callback names collect in w.calls, which the requests of a test share,
 * while w.Watch keeps a separate timed record for one request. The shown dialog is recognised by
 * the address of its request, so requests stay named locals.
 */
#include <gtest/gtest.h>

#include "ui/Modal.h"
#include "ui/ModalCustomScript.h"
#include "ui/ModalTestWorld.h"

using UIModal::EventType;
using UIModal::Type;

namespace {

// A request whose callbacks write their event names into `calls`, under the exact names and once
// more under a lower-case one that must never be called.
ModalMessage Request(Type kind, Calls calls, const std::string &tag = "") {
  ModalCallbacks callbacks;
  for (const char *name : {"Opening", "Opened", "YES", "OK", "NO", "Cancelled", "Closed"})
    callbacks[name] = [calls, name, tag](const ModalArgs &args) {
      // A call with an empty list is written as the bare name, otherwise the list's length
      // follows: two elements on NO with the tag "a." give "a.NO+2".
      calls->push_back(tag + name + (args.empty() ? "" : "+" + std::to_string(args.size())));
    };
  callbacks["yes"] = [calls](const ModalArgs &) { calls->push_back("lower-case yes"); };
  return Modal::CreateMessage(kind, "Title", "Message", "OK", ModalArgs{}, std::move(callbacks));
}

} // namespace

// Closing by confirm takes 700 ms, against 200 ms for a cancel or a hide. YES comes at the press
// itself, while OK and Closed share the later time stamp.
TEST(DialogTimeline, ConfirmReportsYesAtOnceThenOkAndClosedSevenTenthsLater) {
  ModalTestWorld w;
  auto request = Request(Type::WARNING3, w.calls);
  auto seen = w.Watch(request);
  request.Show();
  ASSERT_TRUE(w.RunUntilShown(request));
  // No simulated time passes between the wait and this reading, so it equals the time stamp of
  // Opening.
  const long taken = w.Ms();
  EXPECT_TRUE(w.queue()->isOpen);
  // Opened comes 220 ms after Opening, so half a second puts the press well after it.
  w.world().RunFor(0.5);
  w.PressConfirm(Type::WARNING3);
  const long pressed = w.Ms();
  // The lists below hold one YES, so this press has to be swallowed. A second YES would run the
  // dialog's action twice.
  w.PressConfirm(Type::WARNING3); // a second press while closing
  w.world().RunFor(1.0);

  const std::vector<Seen> expected{{"Opening", taken},
                                   {"Opened", taken + 20 + 200},
                                   {"YES", pressed},
                                   {"OK", pressed + 700},
                                   {"Closed", pressed + 700}};
  EXPECT_EQ(*seen, expected);
  EXPECT_EQ(*w.calls, (std::vector<std::string>{"Opening", "Opened", "YES", "OK", "Closed"}));
  EXPECT_FALSE(w.queue()->isOpen);
}

TEST(DialogTimeline, CancelReportsCancelledThenClosedWithTheUndoSound) {
  ModalTestWorld w;
  auto request = Request(Type::WARNING3, w.calls);
  auto seen = w.Watch(request);
  request.Show();
  ASSERT_TRUE(w.RunUntilShown(request));
  w.world().RunFor(0.5);
  // Sounds played while the dialog opened are dropped here, so the later check sees the closing
  // sound alone.
  w.sink->played.clear();
  w.PressCancel(Type::WARNING3, platform::ui::PointerButton::Left);
  const long pressed = w.Ms();
  w.world().RunFor(1.0);

  // The four events are Opening, Opened, Cancelled and Closed, which leaves no room for YES or OK.
  // It is an ASSERT because the next lines index into the list.
  ASSERT_EQ(seen->size(), 4u);
  EXPECT_EQ((*seen)[2], (Seen{"Cancelled", pressed}));
  EXPECT_EQ((*seen)[3], (Seen{"Closed", pressed + 200}));
  EXPECT_EQ(w.sink->Clips(), std::vector<std::string>{"UndoLastMove"});
  EXPECT_FALSE(w.queue()->isOpen);
}

TEST(DialogTimeline, HideFromCodeReportsClosedOnly) {
  ModalTestWorld w;
  auto request = Request(Type::WARNING3, w.calls);
  auto seen = w.Watch(request);
  request.Show();
  ASSERT_TRUE(w.RunUntilShown(request));
  w.world().RunFor(0.5);
  w.queue()->Hide();
  const long hidden = w.Ms();
  w.world().RunFor(1.0);
  // Three events mean Opening, Opened and Closed: closing from code does not count as a cancel, so
  // Cancelled must be missing.
  ASSERT_EQ(seen->size(), 3u);
  EXPECT_EQ(seen->back(), (Seen{"Closed", hidden + 200}));
}

TEST(DialogTimeline, CustomButtonFiresNoWithItsListAndCloses) {
  ModalTestWorld w;
  auto request = Request(Type::WARNING3, w.calls);
  auto seen = w.Watch(request);
  request.Show();
  ASSERT_TRUE(w.RunUntilShown(request));
  w.world().RunFor(0.5);
  w.calls->clear();
  auto *script = w.Window(Type::WARNING3)->gameObject()->AddComponent<ModalCustomScript>();
  // The event sent is the one set here, not the one in the method's name: CustomYes reports NO.
  script->EventTY = EventType::NO;
  script->CustomYes();
  w.world().RunFor(1.0);
  // The callback hears NO with ["a", "b"]; the request's Events do not.
  EXPECT_EQ(*w.calls, (std::vector<std::string>{"NO+2", "Closed"}));
  EXPECT_EQ(seen->back().event, "Closed");
}

TEST(DialogRequests, CreateActionWrapsAFunctionOfTheWholeCallbackTable) {
  // Without a function there is no event at all, so callers have to be ready for a null result.
  EXPECT_EQ(Modal::CreateAction(nullptr), nullptr);
  std::size_t seen = 0;
  auto event = Modal::CreateAction([&](const ModalEventCallbacks &table) { seen = table.size(); });
  ASSERT_NE(event, nullptr);
  // Entries with a null callback still count. The function receives the table as a whole and none
  // of its entries is run.
  event->Invoke(ModalEventCallbacks{{EventType::YES, nullptr}, {EventType::Closed, nullptr}});
  EXPECT_EQ(seen, 2u);
}

TEST(DialogQueue, ShowsRequestsOneAtATimeInCallOrder) {
  ModalTestWorld w;
  auto a = Request(Type::WARNING3, w.calls, "a.");
  auto b = Request(Type::NEWTABLE, w.calls, "b.");
  auto c = Request(Type::CHART, w.calls, "c.");
  a.Show();
  b.Show();
  c.Show();
  a.Show(); // the same kept request twice is shown twice
  // The list repeats a at the end because its second Show must wait its turn behind b and c rather
  // than merge with the first.
  for (const ModalMessage *next : {&a, &b, &c, &a}) {
    ASSERT_TRUE(w.RunUntilShown(*next)) << w.calls->size();
    const long opened = w.Ms();
    w.world().RunFor(0.3);
    w.PressConfirm(next->Type);
    const long pressed = w.Ms();
    ASSERT_TRUE(w.world().RunUntil([&] { return !w.queue()->isOpen; }, 2));
    // A lower bound is enough here: the exact 700 ms is checked in the timeline test, and this one
    // cares that no dialog is cut short.
    EXPECT_GE(w.Ms(), pressed + 700);
    EXPECT_GT(opened, 0);
  }
  std::vector<std::string> closed;
  for (const auto &call : *w.calls)
    if (call.ends_with("Closed"))
      closed.push_back(call);
  EXPECT_EQ(closed, (std::vector<std::string>{"a.Closed", "b.Closed", "c.Closed", "a.Closed"}));
  EXPECT_EQ(std::count(w.calls->begin(), w.calls->end(), "lower-case yes"), 0);
}

TEST(DialogQueue, ShowNoRulesGoesAheadOfTheGeneralQueue) {
  ModalTestWorld w;
  auto first = Request(Type::WARNING3, w.calls, "first.");
  auto waiting = Request(Type::CHART, w.calls, "waiting.");
  auto direct = Request(Type::TABLECODE, w.calls, "direct.");
  first.Show();
  ASSERT_TRUE(w.RunUntilShown(first));
  waiting.Show();
  direct.ShowNoRules();
  w.queue()->Hide();
  // Nothing may be showing for a moment between two dialogs, and first is still there while it
  // fades, so the wait skips both states before the next line compares.
  ASSERT_TRUE(w.world().RunUntil([&] { return w.Showing() && w.Showing() != &first; }, 2));
  EXPECT_EQ(w.Showing(), &direct);
  w.queue()->Hide();
  ASSERT_TRUE(w.RunUntilShown(waiting));
}

TEST(DialogQueue, TwoWaitingOfOneKindKeepTheBackgroundAndOpenInTheNextFrame) {
  ModalTestWorld w;
  auto a = Request(Type::WARNING3, w.calls, "a.");
  auto b = Request(Type::WARNING3, w.calls, "b.");
  a.ShowNoRules();
  b.ShowNoRules();
  ASSERT_TRUE(w.RunUntilShown(a));
  w.world().RunFor(0.3);
  w.queue()->Hide();
  auto *background = w.Window(Type::WARNING3)->BackgroundObject.get();
  ASSERT_TRUE(w.world().RunUntil([&] { return !w.queue()->isOpen; }, 1));
  // The second request needs the same window, so its background stays on between the two dialogs.
  // Switching it off would make the screen flicker for a frame.
  EXPECT_TRUE(background->activeSelf());
  w.world().Frame();
  EXPECT_EQ(w.Showing(), &b);
}

TEST(DialogQueue, ResetQueQueDropsTheWaitingAndKeepsTheOpenDialog) {
  ModalTestWorld w;
  auto open = Request(Type::WARNING3, w.calls, "open.");
  auto dropped = Request(Type::CHART, w.calls, "dropped.");
  open.Show();
  ASSERT_TRUE(w.RunUntilShown(open));
  dropped.Show();
  w.queue()->ResetQueQue();
  // Count covers waiting requests and not the open one, so it is zero although a dialog is still
  // on screen.
  EXPECT_EQ(ModalQueueBehaviour::Count(), 0u);
  EXPECT_EQ(w.Showing(), &open);
  w.queue()->Hide();
  w.world().RunFor(2);
  EXPECT_EQ(w.Showing(), nullptr);
  EXPECT_EQ(std::count(w.calls->begin(), w.calls->end(), "dropped.Opening"), 0);
}

TEST(DialogQueue, HideWithNothingOpenDoesNothing) {
  ModalTestWorld w;
  w.queue()->Hide();
  // This request was never queued or shown, and hiding it must leave the queue alone and log no
  // error.
  ModalMessage idle;
  idle.Hide();
  w.world().RunFor(1);
  EXPECT_FALSE(w.queue()->isOpen);
  EXPECT_TRUE(w.world().Errors().empty());
}

TEST(DialogQueue, AlwaysOpenOffKeepsTheGeneralQueueButNotShowNoRules) {
  ModalTestWorld w;
  w.queue()->AlwaysOpen = false;
  auto held = Request(Type::WARNING3, w.calls);
  auto direct = Request(Type::CHART, w.calls);
  auto flagged = Request(Type::TABLECODE, w.calls);
  held.Show();
  direct.ShowNoRules();
  ModalQueueBehaviour::Enqueue(&flagged, true); // straight onto its kind's queue too
  for (const ModalMessage *next : {&direct, &flagged}) {
    ASSERT_TRUE(w.RunUntilShown(*next));
    w.queue()->Hide();
  }
  // Two seconds would be ample for held to open if the switch did not stop it. The one request
  // still counted afterwards is held.
  w.world().RunFor(2);
  EXPECT_EQ(w.Showing(), nullptr);
  EXPECT_EQ(ModalQueueBehaviour::Count(), 1u);
}

// Mended: a kind without a window used to lose the request silently or throw at the caller.
TEST(DialogQueueMends, AKindWithoutAWindowIsReportedAndDroppedWithoutBlocking) {
  ModalTestWorld w;
  auto orphan = Request(Type::LOGOUT, w.calls, "orphan.");
  auto direct = Request(Type::TESTPANEL, w.calls, "direct.");
  auto next = Request(Type::WARNING3, w.calls, "next.");
  orphan.Show();
  next.Show();
  direct.ShowNoRules();
  ASSERT_TRUE(w.RunUntilShown(next, 1));
  // One error for each of the two kinds without a window, whether the request came through Show or
  // ShowNoRules.
  EXPECT_EQ(w.world().Errors().size(), 2u);
  EXPECT_EQ(ModalQueueBehaviour::Count(), 0u);
}

// Mended: a window destroyed while it was opening kept every other dialog from opening.
TEST(DialogQueueMends, AWindowDestroyedWhileOpenFreesTheQueue) {
  ModalTestWorld w;
  auto lost = Request(Type::CHART, w.calls, "lost.");
  auto next = Request(Type::WARNING3, w.calls, "next.");
  lost.Show();
  next.Show();
  ASSERT_TRUE(w.RunUntilShown(lost));
  platform::Destroy(w.Window(Type::CHART)->gameObject());
  w.world().Frame();
  ASSERT_TRUE(w.RunUntilShown(next, 2));
  // The kind's entry must go together with its window, or later requests would be sent to a
  // destroyed object.
  EXPECT_FALSE(ModalQueueBehaviour::modalBehaviours.contains(Type::CHART));
}

// Mended: hiding one request closed whatever dialog was open, and a late close after a confirm
// could close the next dialog too.
TEST(DialogQueueMends, HidingARequestHidesThatDialogOnly) {
  ModalTestWorld w;
  auto shown = Request(Type::WARNING3, w.calls, "shown.");
  auto waiting = Request(Type::CHART, w.calls, "waiting.");
  shown.Show();
  ASSERT_TRUE(w.RunUntilShown(shown));
  waiting.Show();
  waiting.Hide(); // withdrawn; the open dialog stays
  w.world().RunFor(1);
  EXPECT_EQ(w.Showing(), &shown);
  EXPECT_EQ(ModalQueueBehaviour::Count(), 0u);

  shown.Hide();
  w.world().RunFor(1);
  EXPECT_EQ(w.Showing(), nullptr);
}

TEST(DialogQueueMends, ALateHideAfterAConfirmClosesOnceAndLeavesTheNextDialog) {
  ModalTestWorld w;
  auto first = Request(Type::WARNING3, w.calls, "first.");
  auto second = Request(Type::CHART, w.calls, "second.");
  first.Show();
  second.Show();
  ASSERT_TRUE(w.RunUntilShown(first));
  w.world().RunFor(0.3);
  w.PressConfirm(Type::WARNING3);
  // The fade-out ends 0.2 s after the press and the close completes at 0.7 s, so 0.4 s falls
  // between them.
  w.world().RunFor(0.4); // inside the pause after the fade-out
  w.queue()->Hide();
  ASSERT_TRUE(w.RunUntilShown(second, 2));
  // A stray close would need 0.2 s to finish, so a full second gives it time to show up as a
  // missing second dialog.
  w.world().RunFor(1);
  EXPECT_EQ(std::count(w.calls->begin(), w.calls->end(), "first.Closed"), 1);
  EXPECT_EQ(w.Showing(), &second);
}

// Mended: which of two waiting kinds opened first depended on the windows' update order.
TEST(DialogQueueMends, WaitingKindsOpenInArrivalOrder) {
  ModalTestWorld w;
  // The settings window updates before the warning window; arrival order still decides.
  auto warning = Request(Type::WARNING3, w.calls, "warning.");
  auto settings = Request(Type::GAMESET, w.calls, "settings.");
  warning.ShowNoRules();
  settings.ShowNoRules();
  ASSERT_TRUE(w.RunUntilShown(warning, 1));
  w.queue()->Hide();
  ASSERT_TRUE(w.RunUntilShown(settings, 2));
}

TEST(DialogQueueMends, ARequestDestroyedWhileWaitingIsForgotten) {
  ModalTestWorld w;
  auto next = Request(Type::CHART, w.calls, "next.");
  {
    auto gone = Request(Type::WARNING3, w.calls, "gone.");
    gone.Show();
    // The request now waits in the general queue and in its kind's queue. Both must let go of it
    // when the scope ends, or they would hold a pointer to a dead local.
    gone.ShowNoRules();
  }
  next.Show();
  ASSERT_TRUE(w.RunUntilShown(next, 1));
  EXPECT_EQ(std::count(w.calls->begin(), w.calls->end(), "gone.Opening"), 0);
}

// Mended: a close asked in the frame a dialog opened was cancelled by its fade-in.
TEST(DialogQueueMends, AHideBeforeTheFadeInStillCloses) {
  ModalTestWorld w;
  auto request = Request(Type::WARNING3, w.calls);
  auto seen = w.Watch(request);
  request.Show();
  ASSERT_TRUE(w.RunUntilShown(request));
  const long hidden = w.Ms();
  w.queue()->Hide();
  w.world().RunFor(1);
  // Opened is absent because the hide came before the fade-in finished, and Closed still follows
  // 200 ms after the hide.
  EXPECT_EQ(*seen, (std::vector<Seen>{{"Opening", hidden}, {"Closed", hidden + 200}}));
  EXPECT_FALSE(w.queue()->isOpen);
}

TEST(DialogQueueMends, AnInactiveWindowDoesNotHoldUpTheOtherKinds) {
  ModalTestWorld w;
  auto stuck = Request(Type::CHART, w.calls, "stuck.");
  auto next = Request(Type::WARNING3, w.calls, "next.");
  // The request for this window arrives first, so a queue that waited strictly for the oldest one
  // would never reach the warning.
  w.Window(Type::CHART)->gameObject()->SetActive(false);
  stuck.ShowNoRules();
  next.ShowNoRules();
  ASSERT_TRUE(w.RunUntilShown(next, 1));
}
