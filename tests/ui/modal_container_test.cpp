/*
 * Checks the dialogs that ModalContainerBehaviour keeps ready: their stored texts and callbacks,
 * and the helpers that fill and queue them. Some tests run a stored callback directly and compare
 * the calls recorded by the test world; others queue a request, advance simulated time until its
 * window shows, then press its buttons or hide it. Requests are members of the holder and are
 * reused, so a helper overwrites the texts its previous call left there. TakeCalls empties the
 * record, which lets a test check one stage at a time.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/store/Settings.h"
#include "platform/ui/RichText.h"
#include "table/spriteEdit.h"
#include "ui/ModalTestWorld.h"

using UIModal::Type;

namespace {

// The expected state of one request before any helper has touched it.
struct Kept {
  const char *field;
  // A pointer to member, so the table can be built without a holder; the test applies it to the
  // holder of its own world.
  ModalMessage ModalContainerBehaviour::*request;
  Type kind;
  const char *title;
  const char *message;
  const char *button;
  // -1: no extras list at all.
  int extras;
  // Compared as an ordered list, so the names must stand in the order the dictionary yields them,
  // which here is alphabetical: "Closed", "OK", "Opening", "YES".
  std::vector<std::string> callbacks;
};

// Yields both the field's name as text and the pointer to it, so the name in a failure trace
// cannot drift from the member tested.
#define KEPT(name) #name, &ModalContainerBehaviour::name
const Kept kKept[] = {
    {KEPT(modal_Warning4A),
     Type::WARNING3A,
     "Warning",
     "The game couldn't get you into the table",
     "Close",
     0,
     {}},
    {KEPT(modal_Warning4),
     Type::WARNING3,
     "Warning",
     "The game couldn't get you into the table",
     "Close",
     0,
     {}},
    {KEPT(modal_tableJoinError),
     Type::WARNING3,
     "Table Error",
     "The game couldn't get you into the table",
     "Close",
     2,
     {"YES"}},
    {KEPT(modal_GameSettings), Type::GAMESET, "", "", "", -1, {}},
    {KEPT(modal_TableFullRules), Type::TABRULES, "", "", "", -1, {}},
    {KEPT(modal_Requests),
     Type::REB,
     "Re-Buy",
     "You can request any re-buy amount. To cash some of your bankroll out, enter a negative amount",
     "Submit Request",
     2,
     {"YES"}},
    {KEPT(modal_ReqRefused),
     Type::REBA,
     "Re-Buy",
     "You can request to restore your original bankroll or request a specfic amount from the table admin",
     "Submit Request",
     0,
     {}},
    {KEPT(modal_JoinTable), Type::JOINTABLE, "", "", "", -1, {"YES"}},
    {KEPT(modal_Errors), Type::WARNING3, "ErrorTitle", "Error", "Close", 0, {}},
    {KEPT(modal_UpdateProfile), Type::CLOSENOX, "ErrorTitle", "Error", "Close", 0, {"YES"}},
    {KEPT(modal_NewTable), Type::NEWTABLE, "ErrorTitle", "Error", "Close", 0, {"Opened"}},
    {KEPT(modal_Leaderboard), Type::LEADERBOARD, "ErrorTitle", "Error", "Close", -1, {"Opened"}},
    {KEPT(modal_DeleteTable), Type::DELETETABLE, "", "", "", -1, {"YES"}},
    {KEPT(modal_MENULeaveTable), Type::DELETETABLE, "", "", "", -1, {"YES"}},
    {KEPT(modal_rollscreen), Type::ROLLSCREEN, "", "", "", -1, {"Closed", "OK", "Opening", "YES"}},
    {KEPT(modal_copyTable), Type::TABLECODE, "", "", "", -1, {"Closed", "OK", "Opening", "YES"}},
    {KEPT(modal_BroacastAccepting), Type::CLOSENOX, "ErrorTitle", "Error", "Close", 0, {"Cancelled", "YES"}},
    {KEPT(modal_SHOWCHART), Type::CHART, "ErrorTitle", "Error", "Close", 0, {}},
    {KEPT(modal_Definition), Type::DEFINITIONS, "DEFINITION", "", "", 0, {}},
    {KEPT(modal_RollStatistics), Type::ROLLSTATISTICS, "DEFINITION", "", "", 0, {}},
};
#undef KEPT

// Returns a marker instead of throwing when the index is out of range or the entry holds another
// type. std::any matches the exact type, so a stored const char* would also give the marker.
std::string Text(const ModalArgs &list, std::size_t i) {
  const auto *s = i < list.size() ? std::any_cast<std::string>(&list[i]) : nullptr;
  return s ? *s : "<not a text>";
}

// Runs the request's stored callback by name, as its window would.
void Fire(ModalMessage &request, const std::string &name, const ModalArgs &list = {}) {
  // at() throws for a name that is not stored, so a misspelt or missing callback fails the test
  // instead of being skipped.
  request.callbacks->at(name)(list);
}

} // namespace

TEST(FixedDialogs, EveryKeptRequestHasItsKindTextsExtrasAndCallbacks) {
  ModalTestWorld w;
  for (const auto &k : kKept) {
    const ModalMessage &m = w.holder()->*k.request;
    // Adds the field's name to failures inside the loop, which would otherwise all point at the
    // same lines.
    SCOPED_TRACE(k.field);
    EXPECT_EQ(m.Type, k.kind);
    EXPECT_EQ(m.Title, k.title);
    EXPECT_EQ(m.Message, k.message);
    EXPECT_EQ(m.OKMessage, k.button);
    if (k.extras < 0)
      EXPECT_FALSE(m.NeccesaryNames.has_value());
    else
      EXPECT_EQ(m.NeccesaryNames->size(), static_cast<std::size_t>(k.extras));
    ASSERT_TRUE(m.callbacks.has_value()); // "none stored" is an empty dictionary
    std::vector<std::string> names;
    for (const auto &[name, fn] : *m.callbacks)
      names.push_back(name);
    EXPECT_EQ(names, k.callbacks);
  }
  const auto &retry = *w.holder()->modal_tableJoinError.NeccesaryNames;
  EXPECT_EQ(Text(retry, 0), "Retry");
  const auto *settings = std::any_cast<ModalSettings>(&retry[1]);
  // The pointer form of any_cast gives null on a type mismatch, so the test must stop here before
  // reading through it.
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->generalSettings.size(), 4u);
  const auto &rebuy = *w.holder()->modal_Requests.NeccesaryNames;
  EXPECT_EQ(Text(rebuy, 0), "Restore Bankroll");
  EXPECT_EQ(Text(rebuy, 1), "How much would you like to buy-in for?");
}

// Nine callbacks are fired without opening a window, and eleven calls are expected, in order:
// accepting the broadcast makes three of them (the switch, the response and the state), while
// every other callback makes one.
TEST(FixedDialogs, CallbacksReachTheirSubsystems) {
  ModalTestWorld w;
  platform::Settings::SetCurrent(
      platform::Settings::FromLayers({{{"sites", {{"product", "https://site.test/"}}}}}));
  auto &h = *w.holder();
  Fire(h.modal_tableJoinError, "YES");
  Fire(h.modal_Requests, "YES", ModalArgs{0, std::string("me")});
  // Wrapped in std::string because the list keeps exact types; a bare literal would be stored as a
  // const char*.
  Fire(h.modal_JoinTable, "YES", ModalArgs{std::string("AB12")});
  Fire(h.modal_UpdateProfile, "YES");
  Fire(h.modal_Leaderboard, "Opened");
  Fire(h.modal_DeleteTable, "YES");
  Fire(h.modal_MENULeaveTable, "YES");
  Fire(h.modal_BroacastAccepting, "YES");
  Fire(h.modal_BroacastAccepting, "Cancelled");
  EXPECT_EQ(w.TakeCalls(), (std::vector<std::string>{
                               "ReTryingTable",
                               "SentRequestBankRoll 2",
                               "AddTableinMyList AB12 notlive []",
                               "OpenURLDirectly https://site.test/?showlogin",
                               "Leaderboard.Open",
                               "ConfirmDelete",
                               "ConfirmDelete",
                               "SwitchWatcherToBroadcaster",
                               "BroadcasterResponse 10",
                               "BroadcastState 1",
                               "BroadcasterResponse 00",
                           }));
  // An empty list (no window supplies one) is reported, never a crash.
  Fire(h.modal_JoinTable, "YES");
  // One error for the missing code, and no call may reach a subsystem.
  EXPECT_EQ(w.world().Errors().size(), 1u);
  EXPECT_TRUE(w.TakeCalls().empty());
  // The settings are global to the process, so they are put back for the tests that follow.
  platform::Settings::SetCurrent(platform::Settings());
}

// Confirming runs the roll action and then the refuse action with the same id; cancelling runs the
// refuse action alone.
TEST(FixedDialogs, RollScreenRollsOnConfirmThenRefusesAndOnlyRefusesOnCancel) {
  ModalTestWorld w;
  std::vector<std::string> seen;
  auto roll = [&](int id) { seen.push_back("roll " + std::to_string(id)); };
  auto refuse = [&](int id) { seen.push_back("refuse " + std::to_string(id)); };
  w.holder()->showRollScreen(roll, refuse, 7);
  EXPECT_EQ(w.TakeCalls(), std::vector<std::string>{"ManualRollReset"});
  ASSERT_TRUE(w.RunUntilShown(w.holder()->modal_rollscreen, 1));
  w.world().RunFor(0.3);
  w.PressConfirm(Type::ROLLSCREEN);
  w.world().RunFor(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"roll 7", "refuse 7"}));

  // Emptied so that the second screen is judged on its own entries.
  seen.clear();
  w.holder()->showRollScreen(roll, refuse, 8);
  ASSERT_TRUE(w.RunUntilShown(w.holder()->modal_rollscreen, 1));
  w.world().RunFor(0.3);
  w.PressCancel(Type::ROLLSCREEN);
  // Short enough that the cancelled window is still fading out when its confirm button is pressed.
  w.world().RunFor(0.05);
  w.PressConfirm(Type::ROLLSCREEN); // while the cancelled screen fades out: no roll
  w.world().RunFor(1);
  EXPECT_EQ(seen, std::vector<std::string>{"refuse 8"});

  // Actions never set are skipped.
  w.holder()->showRollScreen(nullptr, nullptr, 9);
  ASSERT_TRUE(w.RunUntilShown(w.holder()->modal_rollscreen, 1));
  // Hidden without pressing a button; with both actions null, the closing must log no error.
  w.queue()->Hide();
  w.world().RunFor(1);
  EXPECT_TRUE(w.world().Errors().empty());
}

TEST(FixedDialogs, RollScreenOpensRightAfterTheOpenDialogAheadOfTheGeneralQueue) {
  ModalTestWorld w;
  w.holder()->SentWarningMessage("Notice!", "first", false, true);
  ASSERT_TRUE(w.RunUntilShown(w.holder()->modal_Warning4));
  // Queued before the roll screen, so plain call order would open the table code next.
  w.holder()->ShowTableCode();
  w.holder()->showRollScreen(nullptr, nullptr, 1);
  w.queue()->Hide();
  ASSERT_TRUE(
      w.world().RunUntil([&] { return w.Showing() && w.Showing() != &w.holder()->modal_Warning4; }, 2));
  // The wait above skips the gap in which nothing shows and stops at the next request, so this
  // tells which of the two waiting dialogs came first.
  EXPECT_EQ(w.Showing(), &w.holder()->modal_rollscreen);
}

TEST(ShowHelpers, WarningsAndErrorsFillTheirRequestAndColourTheTitle) {
  ModalTestWorld w;
  auto &h = *w.holder();
  h.SentWarningMessage("Notice!", "Logged out", false, true);
  EXPECT_EQ(h.modal_Warning4.Title, "Notice!");
  EXPECT_EQ(h.modal_Warning4.Message, "Logged out");
  // The title object is shared by the helpers, so its colour has to be read before another call
  // repaints it: red here, orange after ShowAnyError below.
  EXPECT_EQ(h.ErModal_Title->color, spriteEdit::kRed);
  h.ShowAnyError("Table not found", "No table has that code", false);
  EXPECT_EQ(h.modal_Errors.Title, "TABLE NOT FOUND");
  // Markup and escaped player text keep working: only what the player reads is upper-cased.
  h.ShowAnyError("<color=#FE9700>Table</color> " + platform::ui::EscapeRichText("<b>x"), "m", false);
  // The colour tag vanishes in plain text, while the escaped "<b>" stays visible and is
  // upper-cased with the rest. Upper-casing the raw string would have altered the markup too.
  EXPECT_EQ(platform::ui::ToPlainText(h.modal_Errors.Title), "TABLE <B>X");
  EXPECT_EQ(h.ErModal_Title->color, spriteEdit::kOrange);
  h.ShowConfirm("ACTION REQUIRED", "Confirm your profile");
  EXPECT_EQ(h.modal_UpdateProfile.OKMessage, "Confirm Now");
  h.ShowDeleteTable("Delete the table?");
  EXPECT_EQ(h.modal_DeleteTable.Message, "Delete the table?");
  h.SentWarningMessageTypeA("Short", "warning");
  // Six helper calls, six entries: ShowAnyError was called twice and counts twice although both
  // calls fill modal_Errors. No frame has run yet, so nothing has left the queue.
  EXPECT_EQ(ModalQueueBehaviour::Count(), 6u);

  // They open in call order, the warning first with its texts in the window.
  ASSERT_TRUE(w.RunUntilShown(h.modal_Warning4));
  EXPECT_EQ(w.Window(Type::WARNING3)
                ->gameObject()
                ->FindChild("Panel/Title")
                ->GetComponent<platform::ui::Text>()
                ->text,
            "Notice!");
}

// With dealer help off a win panel is not queued at all. With it on, panels wait behind an open
// dialog, and ResetAllWin must remove them before they get their turn.
TEST(ShowHelpers, WinPanelsWaitForDealerHelpAndResetAllWinDropsThem) {
  ModalTestWorld w;
  WinPanelClass panel;
  panel.FirstButton = {true, "Press", nullptr};
  w.holder()->ShowWinPanel("WIN", "sub", panel);
  EXPECT_EQ(ModalQueueBehaviour::Count(), 0u); // dealer help is off

  w.settings->SetMsg(true);
  // Added by hand so that ResetAllWin has a saved entry to clear.
  WinPanelController::ins->SaveListModals.push_back(panel);
  // Holds the screen, so the three win panels below are still waiting when the reset comes.
  w.holder()->SentWarningMessage("Open", "now", false, false);
  ASSERT_TRUE(w.RunUntilShown(w.holder()->modal_Warning4));
  for (int i = 0; i < 3; ++i)
    w.holder()->ShowWinPanel("WIN " + std::to_string(i), "sub", panel);
  w.world().RunFor(0.1);
  w.holder()->ResetAllWin();
  EXPECT_TRUE(WinPanelController::ins->SaveListModals.empty());
  w.queue()->Hide();
  // Long enough for a leftover panel to open once the warning is gone.
  w.world().RunFor(2);
  EXPECT_EQ(w.Showing(), nullptr);
  // Still null, so no win request ever reached the window, not even briefly.
  EXPECT_EQ(w.Window(Type::WIN)->modalMessage, nullptr);
}

// The admin's name is a player's text: markup in it shows as typed.
TEST(ShowHelpers, ConferenceInvitationFollowsTheOpenDialogWithTheAdminNameEscaped) {
  ModalTestWorld w;
  Tables table;
  table.AdminName = "<b>Boss</b>";
  w.hub->CurrentTableDetail = table;
  w.holder()->SentWarningMessage("Open", "now", false, false);
  ASSERT_TRUE(w.RunUntilShown(w.holder()->modal_Warning4));
  w.world().RunFor(0.3);
  // Taken just before the call, to measure the delay of at least 200 ms before the invitation
  // shows. The test does not hide the open warning itself.
  const long asked = w.Ms();
  w.holder()->ShowConference();
  auto &invite = w.holder()->modal_BroacastAccepting;
  ASSERT_TRUE(w.RunUntilShown(invite, 2));
  EXPECT_GE(w.Ms(), asked + 200);
  EXPECT_EQ(invite.Title, "BROADCASTER INVITE");
  EXPECT_EQ(invite.OKMessage, "Accept");
  // Compared as plain text because the stored message holds the name in escaped form; the tags
  // must come out as visible characters.
  EXPECT_EQ(platform::ui::ToPlainText(invite.Message),
            "<b>Boss</b> has invited\nyou to be a Joint Broadcaster");
}

TEST(ShowHelpers, AcceptRefuseLaterClosesTheDialogAndRunsTheActionAfterAFifthOfASecond) {
  ModalTestWorld w;
  w.holder()->SentWarningMessage("Open", "now", false, false);
  ASSERT_TRUE(w.RunUntilShown(w.holder()->modal_Warning4));
  // Stays at -1 if the action never runs, which puts the difference below far outside its
  // tolerance.
  double ranAt = -1;
  const double asked = w.world().Now();
  // The helper returns a routine, which makes progress once the holder has started it and frames
  // run.
  w.holder()->StartRoutine(w.holder()->ShowConferenceAcceptRefuseLater([&] { ranAt = w.world().Now(); }));
  w.world().RunFor(1);
  // The tolerance is just over 0.02 s, since an action can run only on a frame and may land
  // slightly after the 0.2 s mark.
  EXPECT_NEAR(ranAt - asked, 0.2, 0.021);
  EXPECT_EQ(w.Showing(), nullptr);
}
