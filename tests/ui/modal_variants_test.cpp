/*
 * Checks the dialog kinds that fill in their own texts or hand values to their callbacks: re-buy
 * offer and notice, join by code, settings, the two-button window and the win panel. A test
 * prepares the shared state a window reads, such as the hub's table, the bankroll and the static
 * re-buy count, and does so before Show, since the texts are compared as soon as the dialog
 * appears. Recording turns callbacks into lines of text, so order and arguments are compared
 * together. Presses come about 0.3 s after opening, when the buttons have gone live.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "lobby/ReBuyNW.h"
#include "platform/ui/UIObject.h"
#include "ui/Modal.h"
#include "ui/ModalBehaviourGameSettings.h"
#include "ui/ModalBehaviourJOINTABLE.h"
#include "ui/ModalBehaviourReBuyType1.h"
#include "ui/ModalBehaviourReBuyType2.h"
#include "ui/ModalBehaviourType1.h"
#include "ui/ModalBehaviourWinPanel.h"
#include "ui/ModalTestWorld.h"

using UIModal::EventType;
using UIModal::Type;

namespace {

// The re-buy amount is fixed at 500, so an expected balance after a re-buy is the bankroll plus
// 500.
Tables Table(int rebuysMax, float startingBankroll, bool whole) {
  Tables t;
  t.rebuys_max = rebuysMax;
  t.rebuys_amount = 500;
  t.starting_bankroll = startingBankroll;
  t.payout_whole = whole;
  return t;
}

// Every event name with its list's first element, when it is a text or a number.
ModalCallbacks Recording(Calls calls) {
  ModalCallbacks callbacks;
  // Opening and Opened have no callback here, so a recorded list begins with the button that was
  // pressed.
  for (const char *name : {"YES", "OK", "NonN", "Cancelled", "Closed"})
    callbacks[name] = [calls, name](const ModalArgs &args) {
      std::string line = name;
      // Texts go in brackets and whole numbers stand bare, so a list of 0 and "Player One" on YES
      // reads "YES 0 [Player One]". Elements of another type leave no trace in the line.
      for (const auto &a : args) {
        if (const auto *s = std::any_cast<std::string>(&a))
          line += " [" + *s + "]";
        else if (const auto *i = std::any_cast<int>(&a))
          line += " " + std::to_string(*i);
      }
      calls->push_back(line);
    };
  return callbacks;
}

} // namespace

// One row of the offer test. The count in the text already treats the offered re-buy as spent:
// with a maximum of 5 and 3 done, 5 - 3 - 1 leaves 1.
struct ReBuyOfferCase {
  int rebuysMax;
  int done;
  const char *remaining;
};

TEST(ReBuyOffer, WritesBankrollsAmountAndRemainingReBuys) {
  // The rows cover the singular for 1, the plural for 0 and for 4, and a maximum of 9999, which is
  // written as unlimited instead of as a number.
  const ReBuyOfferCase cases[] = {
      {5, 3, "You will have <color=#FE9700>1</color> re-buy remaining after this"},
      {5, 4, "You will have <color=#FE9700>0</color> re-buys remaining after this"},
      {5, 0, "You will have <color=#FE9700>4</color> re-buys remaining after this"},
      {9999, 0, "You will have unlimited re-buys remaining after this"},
  };
  for (const auto &c : cases) {
    ModalTestWorld w;
    w.hub->CurrentTableDetail = Table(c.rebuysMax, 500, true);
    // The count is static and outlives the world of a single case, so each case sets it again.
    ReBuyNW::RebuysThatUserDid = c.done;
    w.stats->SetBankroll(1250);
    auto *window = w.WindowAs<ModalBehaviourReBuyType1>(Type::REB);
    w.holder()->modal_Requests.Show();
    ASSERT_TRUE(w.RunUntilShown(w.holder()->modal_Requests));
    EXPECT_EQ(window->RemainingText->text, c.remaining) << c.rebuysMax << "/" << c.done;
    EXPECT_EQ(window->CurrentBankrollText->text, "1,250");
    // 1250 plus 500, written with a thousands separator and no decimals because the table pays
    // whole units.
    EXPECT_EQ(window->AfterRebuyText->text, "1,750");
    EXPECT_EQ(window->RebuyAmountText->text, "REBUY FOR 500");
  }
}

TEST(ReBuyOffer, MoneyUsesTwoDecimalsOffWholeUnitTablesAndConfirmSendsCashOutAndName) {
  ModalTestWorld w;
  // The last argument turns whole units off, which is what brings the two decimals: 75.5 is
  // written as 75.50 and, with 500 added, as 575.50.
  w.hub->CurrentTableDetail = Table(3, 500, false);
  w.stats->SetBankroll(75.5f);
  auto request = Modal::CreateMessage(Type::REB, "", "", "", ModalArgs{}, Recording(w.calls));
  request.Show();
  ASSERT_TRUE(w.RunUntilShown(request));
  auto *window = w.WindowAs<ModalBehaviourReBuyType1>(Type::REB);
  EXPECT_EQ(window->CurrentBankrollText->text, "75.50");
  EXPECT_EQ(window->AfterRebuyText->text, "575.50");
  w.world().RunFor(0.3); // buttons are live once the dialog has opened
  w.PressConfirm(Type::REB);
  w.world().RunFor(1);
  // The confirm passes the number 0 and the player's name with YES, while OK and Closed carry no
  // text or number.
  EXPECT_EQ(*w.calls, (std::vector<std::string>{"YES 0 [Player One]", "OK", "Closed"}));
}

TEST(ReBuyNotice, AllReBuysUsedHidesThePercentage) {
  // A maximum of 1 checks the singular wording and 3 the plural. In both, the re-buys done equal
  // the maximum, which selects the used-up text.
  for (const int max : {1, 3}) {
    ModalTestWorld w;
    w.hub->CurrentTableDetail = Table(max, 500, true);
    ReBuyNW::RebuysThatUserDid = max;
    w.holder()->modal_ReqRefused.Show();
    ASSERT_TRUE(w.RunUntilShown(w.holder()->modal_ReqRefused));
    auto *window = w.WindowAs<ModalBehaviourReBuyType2>(Type::REBA);
    EXPECT_EQ(window->ExplanationText->text, "You have used <color=#FE9700>" + std::to_string(max) +
                                                 (max == 1 ? "</color> re-buy" : "</color> re-buys"));
    EXPECT_EQ(window->RemainingText->text, "You have <color=#FE9700>0</color> re-buys remaining");
    EXPECT_FALSE(window->PercentageText->gameObject()->activeSelf());
  }
}

TEST(ReBuyNotice, EligibleShowsTheShareOfTheStartingBankroll) {
  struct Case {
    int max, done;
    const char *remaining;
  };
  // Unlike the offer, the notice does not count a coming re-buy: 5 allowed and 4 done leave 1, and
  // 5 with 1 done leave 4.
  const Case cases[] = {{5, 4, "You have <color=#FE9700>1</color> re-buy remaining"},
                        {5, 1, "You have <color=#FE9700>4</color> re-buys remaining"},
                        {9999, 0, "You have unlimited re-buys remaining"}};
  for (const auto &c : cases) {
    ModalTestWorld w;
    w.hub->CurrentTableDetail = Table(c.max, 500, true);
    ReBuyNW::RebuysThatUserDid = c.done;
    w.stats->SetBankroll(75);
    w.holder()->modal_ReqRefused.Show();
    ASSERT_TRUE(w.RunUntilShown(w.holder()->modal_ReqRefused));
    auto *window = w.WindowAs<ModalBehaviourReBuyType2>(Type::REBA);
    // 75 of 500 is 15 percent, which is under the 20 percent limit named in the explanation text.
    EXPECT_EQ(window->PercentageText->text, "or 15% of 500");
    EXPECT_TRUE(window->PercentageText->gameObject()->activeSelf());
    EXPECT_EQ(window->BankrollText->text, "75");
    EXPECT_EQ(window->ExplanationText->text,
              "The starting bankroll for this table is 500\nYour bankroll must be at 20% or less of the\n"
              "starting bankroll to be eligible for a re-buy");
    EXPECT_EQ(window->RemainingText->text, c.remaining);
  }
}

TEST(ReBuyNotice, CancelReportsNonNThenOkAndClosedAsAConfirm) {
  ModalTestWorld w;
  w.hub->CurrentTableDetail = Table(5, 0, true); // no starting bankroll: 0%, no division by zero
  auto request = Modal::CreateMessage(Type::REBA, "", "", "", ModalArgs{}, Recording(w.calls));
  request.Show();
  ASSERT_TRUE(w.RunUntilShown(request));
  EXPECT_EQ(w.WindowAs<ModalBehaviourReBuyType2>(Type::REBA)->PercentageText->text, "or 0% of 0");
  w.world().RunFor(0.3);
  w.PressCancel(Type::REBA);
  w.world().RunFor(1);
  // A cancel here is reported as NonN, not Cancelled, and OK follows as it would after a confirm.
  // Code that treats OK as consent would misread this kind.
  EXPECT_EQ(*w.calls, (std::vector<std::string>{"NonN", "OK", "Closed"}));
}

// A confirm pressed while a cancelled or hidden dialog fades out would run the dialog's action
// after the player said no.
TEST(DialogVariants, AConfirmWhileClosingUnconfirmedReportsNoYes) {
  // The four kinds are each closed both ways, by the cancel button and from code, which makes
  // eight runs.
  for (const Type kind : {Type::WARNING3, Type::REB, Type::REBA, Type::JOINTABLE}) {
    for (const bool cancel : {true, false}) {
      ModalTestWorld w;
      w.hub->CurrentTableDetail = Table(5, 500, true);
      auto request = Modal::CreateMessage(kind, "t", "m", "ok", ModalArgs{}, Recording(w.calls));
      request.Show();
      ASSERT_TRUE(w.RunUntilShown(request));
      w.world().RunFor(0.3);
      if (cancel)
        w.PressCancel(kind);
      else
        w.queue()->Hide();
      // The fade-out lasts 0.2 s, so after 0.05 s the window is still on screen and its confirm
      // button can still be pressed.
      w.world().RunFor(0.05);
      w.PressConfirm(kind);
      w.world().RunFor(1);
      // The label is attached to failures from here to the end of this run, telling which of the
      // eight combinations broke.
      SCOPED_TRACE(UIModal::TypeName(kind) + (cancel ? " cancelled" : " hidden"));
      // Comparing the start of the line is needed because YES can be followed by arguments, as in
      // "YES 0 [Player One]".
      EXPECT_TRUE(std::none_of(w.calls->begin(), w.calls->end(),
                               [](const std::string &call) { return call.starts_with("YES"); }));
      EXPECT_EQ(w.calls->back(), "Closed");
      EXPECT_FALSE(w.queue()->isOpen);
    }
  }
}

TEST(JoinByCode, TheInputStartsEmptyAndConfirmHandsOverExactlyTheTypedText) {
  ModalTestWorld w;
  auto request = Modal::CreateMessage(Type::JOINTABLE, "", "", "", std::nullopt, Recording(w.calls));
  auto *window = w.WindowAs<ModalBehaviourJOINTABLE>(Type::JOINTABLE);
  for (const std::string typed : {"AB12CD", ""}) {
    // Stands in for text left by an earlier use of the window, which the next opening has to
    // clear.
    window->CodeInput->set_text("left over");
    request.Show();
    ASSERT_TRUE(w.RunUntilShown(request));
    EXPECT_EQ(window->CodeInput->text(), "");
    EXPECT_EQ(window->TitleText->text, "JOIN BY CODE"); // the scene's own title stays
    window->CodeInput->set_text(typed);
    w.world().RunFor(0.3);
    w.PressConfirm(Type::JOINTABLE);
    // The same request and window serve the second round, so the first dialog must be fully closed
    // before Show is called again.
    ASSERT_TRUE(w.world().RunUntil([&] { return !w.queue()->isOpen; }, 2));
  }
  EXPECT_EQ(*w.calls, (std::vector<std::string>{"YES [AB12CD]", "OK", "Closed", "YES []", "OK", "Closed"}));
}

TEST(SettingsWindow, EmptyTitleKeepsTheScenesTextAndTheRollScreenMarksTheManualRoll) {
  ModalTestWorld w;
  w.holder()->modal_GameSettings.Message = "Rules of this table";
  w.holder()->modal_GameSettings.Show();
  ASSERT_TRUE(w.RunUntilShown(w.holder()->modal_GameSettings));
  auto *settings = w.WindowAs<ModalBehaviourGameSettings>(Type::GAMESET);
  EXPECT_EQ(settings->TitleText->text, "TABLE SETTINGS");
  EXPECT_EQ(settings->MessageText->text, "Rules of this table");
  EXPECT_EQ(settings->ButtonCaption->text, "Close");
  EXPECT_FALSE(DiceManager::ins->Admin_ManualRoll);
  w.queue()->Hide();
  // Gives the settings dialog time to close, so that the roll screen opens from a clean queue and
  // the flag can be tied to it.
  w.world().RunFor(1);

  // The manual-roll flag was still off after the settings dialog, so opening this screen is what
  // must set it.
  w.holder()->showRollScreen(nullptr, nullptr, 1);
  ASSERT_TRUE(w.RunUntilShown(w.holder()->modal_rollscreen));
  EXPECT_TRUE(DiceManager::ins->Admin_ManualRoll);
}

// The two-button window is in no kind of the game's scene; a queue with one such window.
TEST(TwoButtonWindow, SecondCaptionComesFromTheFirstExtraAndStaysWithoutOne) {
  UiWorld ui;
  auto *queueObject = platform::ui::CreateUIObject("Queue", ui.canvas_object);
  ModalBehaviourType2 *window = nullptr;
  {
    // The window is wired up inside this scope and the first frame runs after it, so the window
    // starts with its fields already set.
    platform::Scene::Construction construction(ui.world.scene());
    auto *queue = queueObject->AddComponent<ModalQueueBehaviour>();
    queue->AlwaysOpen = true;
    // The object's name ends in the kind it serves, and the requests below are made for that same
    // kind, WARNING3.
    auto *object = platform::ui::CreateUIObject("ModalWARNING3", queueObject);
    auto *panel = platform::ui::CreateUIObject("Panel", object);
    auto *cancel = platform::ui::CreateUIObject("Cancel", panel);
    auto *second = platform::ui::CreateUIObject("SecondButton", panel);
    auto *caption = platform::ui::CreateUIObject("Text", second);
    window = object->AddComponent<ModalBehaviourType2>();
    window->ModalContainer = panel;
    window->buttonCancel = cancel->AddComponent<Shiny_ButtonWithEvent>();
    second->AddComponent<platform::ui::Button>();
    caption->AddComponent<platform::ui::Text>();
    // Must come after the children and their components are in place, since the lookup goes by
    // object name. Renaming "SecondButton" or "Text" above would break it.
    window->ModalInit(); // finds the second button and its caption by name
  }
  ui.world.Frame();
  auto calls = std::make_shared<std::vector<std::string>>();
  auto retry = Modal::CreateMessage(Type::WARNING3, "Table Error", "m", "Close",
                                    ModalArgs{std::string("Retry")}, Recording(calls));
  auto plain = Modal::CreateMessage(Type::WARNING3, "Warning", "m", "Close", ModalArgs{}, Recording(calls));
  retry.Show();
  plain.Show();
  ASSERT_TRUE(ui.world.RunUntil([&] { return window->modalMessage == &retry; }, 1));
  EXPECT_EQ(window->SecondButtonCaption->text, "Retry");
  ui.world.RunFor(0.3);
  window->SecondButton->Press();
  ASSERT_TRUE(ui.world.RunUntil([&] { return window->modalMessage == &plain; }, 2));
  // The second request brings no extra, so the caption from the previous dialog remains. Callers
  // who want another caption have to pass one.
  EXPECT_EQ(window->SecondButtonCaption->text, "Retry");
  EXPECT_EQ(calls->front(), "YES");
  ui.world.RunFor(0.3);
  // The first dialog has already added a YES, so the count is taken now and compared after the
  // close instead of being expected to be zero.
  const auto yes = std::count(calls->begin(), calls->end(), "YES");
  window->HideMessage();
  window->SecondButton->Press(); // closing from code: no YES
  ui.world.RunFor(1);
  EXPECT_EQ(std::count(calls->begin(), calls->end(), "YES"), yes);
}

TEST(WinPanelWindow, ShowsTheButtonsThatAreOnAndRunsTheirActionsWithoutClosing) {
  ModalTestWorld w;
  w.settings->SetMsg(true);
  int pressed = 0;
  WinPanelClass panel;
  // The three values are whether the button is shown, its caption and its action. The second and
  // fourth buttons are left at their defaults and stay hidden.
  panel.FirstButton = {true, "Press", [&] { ++pressed; }};
  panel.ThirdButton = {true, "Take Down", nullptr};
  w.holder()->ShowWinPanel("HARD 8 WINS", "Press it?", panel);
  auto *window = w.WindowAs<ModalBehaviourWinPanel>(Type::WIN);
  // The request is made inside ShowWinPanel and the test has no address to wait for, so it watches
  // the queue's open flag instead.
  ASSERT_TRUE(w.world().RunUntil([&] { return w.queue()->isOpen; }, 1));
  EXPECT_EQ(window->TitleText->text, "HARD 8 WINS");
  EXPECT_EQ(window->MessageText->text, "Press it?");
  EXPECT_TRUE(window->Button1->gameObject()->activeSelf());
  EXPECT_FALSE(window->Button2->gameObject()->activeSelf());
  EXPECT_TRUE(window->Button3->gameObject()->activeSelf());
  EXPECT_FALSE(window->Button4->gameObject()->activeSelf());
  EXPECT_EQ(window->Button1->gameObject()->GetComponentInChildren<platform::ui::Text>(true)->text, "Press");
  w.world().RunFor(0.3);
  window->Button1->Press();
  window->Button3->Press(); // no action: nothing happens
  // A confirm would have closed the dialog after 0.7 s, so finding it open a second later shows
  // that these buttons do not close it.
  w.world().RunFor(1);
  EXPECT_EQ(pressed, 1);
  EXPECT_TRUE(w.queue()->isOpen);
}

TEST(WinPanelWindow, ARequestWithoutItsPanelIsReportedAndTheQueueMovesOn) {
  ModalTestWorld w;
  // Without arguments the request has no panel description to read its buttons from. It has to be
  // dropped with one error, or next would never open.
  auto bare = Modal::CreateMessage(Type::WIN, "t", "m", "", std::nullopt, std::nullopt);
  auto next = Modal::CreateMessage(Type::WARNING3, "t", "m", "", std::nullopt, std::nullopt);
  bare.ShowNoRules();
  next.Show();
  ASSERT_TRUE(w.RunUntilShown(next, 1));
  EXPECT_EQ(w.world().Errors().size(), 1u);
}
