// The footer: the roll button's modes, presses, group countdown and ready count; the combo buttons;
// the working switches, their locks and the remove-bets switch; the publisher strip; and the
// footer's snapshots.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "TableWorld.h"
#include "bets/BettingRules.h"
#include "bets/BoardData.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioSink.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "round/GameManager_State_Controller.h"
#include "table/InGame_Footer_ComboBtn.h"
#include "table/InGame_Footer_RollBtn.h"
#include "table/UIMFToggle.h"
#include "ui/Toggle_Changer.h"

namespace {

using table_world::Answer;
using table_world::TableWorld;

// A round controller that acts on nothing and keeps the requests in arrival order, so a test can
// compare the whole list and catch a missing, extra or wrong one.
struct RecController : GameManager_State_Controller {
  void HandleUserButtonRequest(UserRequest request) override { requests.push_back(request); }
  std::vector<UserRequest> requests;
};

// The table screen with its own footer in place of the recorders, a recording round controller and
// a recording audio device.
struct FooterWorld {
  // Points the game manager and the hub at the scene's real footer parts. The members are built
  // before this body runs, so the scene and the singletons already exist here. The lookups are
  // used unchecked, so the scene must hold these objects under exactly these names.
  FooterWorld() {
    platform::GameObject *band = w.world.scene().Find("Canvas/TableScreen/FooterPanel");
    footer = band->GetComponent<InGame_Footer_Manager>();
    GameManager::ins->Footer = footer;
    roll = footer->RollBtn;
    UIManager *hub = w.hub();
    hub->FooterToggles = band->FindChild("Toggles")->GetComponent<InGame_Footer_Toggles>();
    hub->ComboBtns = band->FindChild("ComboButtons")->GetComponent<InGame_Footer_ComboBtn>();
    hub->PublisherLogo = band->FindChild("PublisherLogo")->GetComponent<InGame_Footer_PublisherLogo>();
    GameManager::ins->CurrentController = &controller;
  }
  // The controller is a member declared after the world and so dies before it. Clearing the global
  // pointer first keeps the table's teardown, and the next test, from reaching a destroyed
  // controller.
  ~FooterWorld() { GameManager::ins->CurrentController = nullptr; }

  InGame_Footer_Toggles *toggles() const { return w.hub()->FooterToggles; }
  // Reads the rectangle at the time of the call, so the object must already be in its final place
  // when a click is aimed at it.
  static platform::ui::Vector2 Middle(platform::GameObject *object) {
    return platform::ui::RectOf(object)->WorldRect().center();
  }
  // Searches the roll buttons by id and gives null when none carries the type; callers here ask
  // for one that exists.
  InGame_Footer_RollBtn_UIBtns *Variant(RollBtnType type) const {
    for (auto *button : roll->m_RollButtons)
      if (button->BtnID == type)
        return button;
    return nullptr;
  }
  // Empty while no button has been shown yet, so a test can compare names without a null check.
  std::string Shown() const { return roll->currentBtn != nullptr ? roll->currentBtn->gameObject()->name() : ""; }
  std::string CountdownText() const { return roll->_timerUGTBText->text; }
  // Clip names in the order they reached the audio device. The countdown's ticks are checked here,
  // while button sounds are checked through the world's own list.
  std::vector<std::string> Played() const {
    std::vector<std::string> clips;
    for (const auto &p : sink->played)
      clips.push_back(p.clip);
    return clips;
  }

  // The order of these three members matters: the sink must exist before the backend is built from
  // it, and both must be in place before the table is. Destruction runs in reverse, so the table
  // goes first while its audio device is still there.
  std::shared_ptr<platform::audio::RecordingAudioSink> sink = std::make_shared<platform::audio::RecordingAudioSink>();
  platform::audio::ScopedAudioBackend audio{sink};
  TableWorld w;
  InGame_Footer_Manager *footer = nullptr;
  InGame_Footer_RollBtn *roll = nullptr;
  RecController controller;
};

TEST(FooterRollButton, TheRollOptionPicksTheTablesModeAndZeroOrOutOfRangeKeepsIt) {
  FooterWorld f;
  // Options 1, 2 and 3 give manual, RNG and timer, 4 to 6 repeat that cycle, and 7 is the group
  // button. 0, 8 and -1 leave the mode as it was, which reads as the timer mode because each case
  // starts from it.
  const std::pair<int, RollBtnType> cases[] = {
      {0, RollBtnType::TimerRoll},      {1, RollBtnType::ManualRoll}, {2, RollBtnType::RngRoll},
      {3, RollBtnType::TimerRoll},      {4, RollBtnType::ManualRoll}, {5, RollBtnType::RngRoll},
      {6, RollBtnType::TimerRoll},      {7, RollBtnType::GroupBtn},   {8, RollBtnType::TimerRoll},
      {-1, RollBtnType::TimerRoll},
  };
  for (const auto &[option, expected] : cases) {
    // Reset for each case, or an option that keeps the mode would show the result of the case
    // before.
    GameManager::ins->CurrentRollType = RollBtnType::TimerRoll;
    f.footer->SetRollButton(option);
    EXPECT_EQ(GameManager::ins->CurrentRollType, expected) << option;
  }
  // The last case, -1, left the timer mode in place, so the default button is the timer one.
  f.footer->ShowDefaultRollBtn();
  EXPECT_EQ(f.Shown(), "Roll_timer");
}

TEST(FooterRollButton, AModeShowsItsOwnButtonOnceAndOneWithoutFallsBackToTheDefault) {
  FooterWorld f;
  f.footer->ShowRollBtn(RollBtnType::RngRoll);
  InGame_Footer_RollBtn_UIBtns *rng = f.Variant(RollBtnType::RngRoll);
  EXPECT_TRUE(rng->gameObject()->activeSelf());
  // Shown already: nothing happens, not even showing it again.
  rng->gameObject()->SetActive(false);
  // The button was hidden by hand, so a second call that did any work would switch it back on.
  f.footer->ShowRollBtn(RollBtnType::RngRoll);
  EXPECT_FALSE(rng->gameObject()->activeSelf());

  // This type has no button of its own, so the default one takes its place and the RNG button is
  // no longer current.
  f.footer->ShowRollBtn(RollBtnType::PrevState);
  EXPECT_EQ(f.roll->currentBtn, f.roll->defaultBtn);
  EXPECT_TRUE(f.roll->defaultBtn->gameObject()->activeSelf());
  f.footer->ShowRollBtn(RollBtnType::ManualRoll);
  EXPECT_FALSE(f.roll->defaultBtn->gameObject()->activeSelf()) << "the one shown before is hidden";
  // Counts over the whole list, since checking the new and the old button alone would miss a third
  // one left active.
  int shown = 0;
  for (auto *button : f.roll->m_RollButtons)
    shown += button->gameObject()->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 1);
}

TEST(FooterRollButton, PressesSendTheirRequestWithTheClickAndARightClickOnlyPresses) {
  FooterWorld f;
  f.w.SitPrivate(TableWorld::TableRecord(), nullptr);
  const std::pair<RollBtnType, UserRequest> cases[] = {
      {RollBtnType::RngRoll, UserRequest::ClickedRollBtn},
      {RollBtnType::NextState, UserRequest::NextState},
      {RollBtnType::GroupAdminRoll, UserRequest::ClickedRollBtn},
      {RollBtnType::GroupBtn, UserRequest::ClickedRollBtn},
  };
  for (const auto &[type, request] : cases) {
    f.footer->ShowRollBtn(type);
    f.w.world.RunFor(0.3);
    // Cleared after the button is shown, so what is recorded from here on comes from the clicks
    // alone.
    f.controller.requests.clear();
    f.w.sounds.clear();
    // Mouse button 3 is the right button; the click below without a number is the left one.
    f.w.Click(FooterWorld::Middle(f.roll->currentBtn->gameObject()), 3);
    f.w.world.RunFor(0.3);
    EXPECT_TRUE(f.controller.requests.empty()) << "a right click only plays the press";
    f.w.Click(FooterWorld::Middle(f.roll->currentBtn->gameObject()));
    EXPECT_EQ(f.controller.requests, std::vector<UserRequest>{request}) << static_cast<int>(type);
    // The list was cleared before the right click, so this single entry covers both clicks: the
    // left one sounds once and the right one adds nothing.
    EXPECT_EQ(f.w.sounds, std::vector<std::string>{"ButtonClick"});
  }
}

TEST(FooterCountdown, CountsDownInRealTimeAndReportsTheTimeOutSixSecondsAfterTheStart) {
  FooterWorld f;
  f.w.SitPrivate(TableWorld::TableRecord(), nullptr);
  // With game time stopped, a countdown that ran on scaled time would never leave its first
  // number.
  f.w.world.SetTimeScale(0);
  // A table timer of 0 falls back to a start of 5. The numbers 5 down to 0 each stay for one
  // second, which makes six seconds in all.
  f.w.hub()->CurrentTableDetail->timer = 0;
  std::vector<std::pair<int, bool>> reports;
  f.roll->PlayTimerUGTBAnimation([&](int id, bool byUser) { reports.emplace_back(id, byUser); }, 42);
  std::vector<std::string> shown;
  for (int second = 0; second < 6; ++second) {
    // The first step is a short 0.02 s, so the samples fall just after each change, at 0.02, 1.02
    // and so on up to 5.02 seconds.
    f.w.world.RunFor(second == 0 ? 0.02 : 1.0);
    shown.push_back(f.CountdownText());
    EXPECT_TRUE(f.roll->_timerInPrivateGroup->activeSelf());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
  EXPECT_TRUE(reports.empty());
  // 5.02 plus 0.96 is 5.98 seconds, still short of the end; the next 0.04 brings it to 6.02, just
  // past it.
  f.w.world.RunFor(0.96);
  EXPECT_TRUE(reports.empty()) << "not before six seconds";
  f.w.world.RunFor(0.04);
  // The report carries the id given at the start, and false because time ran out rather than the
  // player pressing.
  EXPECT_EQ(reports, (std::vector<std::pair<int, bool>>{{42, false}}));
  EXPECT_FALSE(f.roll->_timerInPrivateGroup->activeSelf());
  EXPECT_EQ(f.CountdownText(), "");
  // One tick for each number: a short one for 5 to 1 and the long one for 0.
  EXPECT_EQ(f.Played(), (std::vector<std::string>{"CountDownShort", "CountDownShort", "CountDownShort",
                                                   "CountDownShort", "CountDownShort", "CountDownLong"}));
  // Runs on to show that the time-out does not report a second time.
  f.w.world.RunFor(5);
  EXPECT_EQ(reports.size(), 1u);
}

TEST(FooterCountdown, APressReportsOnceStopsOnlyTheCountdownsOwnSoundAndNoTimeOutFollows) {
  FooterWorld f;
  f.w.SitPrivate(TableWorld::TableRecord(), nullptr);
  f.w.world.SetTimeScale(0);
  f.w.hub()->CurrentTableDetail->timer = 4;
  std::vector<std::pair<int, bool>> reports;
  // Must come before the countdown starts, because showing the group button ends a running one
  // without a report.
  f.footer->ShowRollBtn(RollBtnType::GroupBtn);
  f.roll->PlayTimerUGTBAnimation([&](int id, bool byUser) { reports.emplace_back(id, byUser); }, 7);
  // From 4, the number changes to 3 after one second, so at 1.5 seconds two ticks have played and
  // the second is the latest.
  f.w.world.RunFor(1.5);
  EXPECT_EQ(f.CountdownText(), "3");
  f.controller.requests.clear();
  // A chip sound on the sound bank's own source, playing when the player presses.
  auto *bank = f.w.world.scene().Find("Table")->GetComponent<SoundManager>();
  bank->playForOneShot(bank->AddChipsClip, 1);
  f.w.Click(FooterWorld::Middle(f.roll->currentBtn->gameObject()));
  EXPECT_EQ(reports, (std::vector<std::pair<int, bool>>{{7, true}}));
  EXPECT_EQ(f.controller.requests, std::vector<UserRequest>{UserRequest::ClickedRollBtn});
  EXPECT_FALSE(f.roll->_timerInPrivateGroup->activeSelf());
  // An assertion rather than an expectation, because the next lines index into this list and need
  // all three entries.
  ASSERT_EQ(f.Played(), (std::vector<std::string>{"CountDownShort", "CountDownShort", "AddChips"}));
  EXPECT_TRUE(f.sink->played[1].stopped) << "the tick playing when pressed";
  EXPECT_FALSE(f.sink->played[2].stopped) << "the chip sound plays on";
  f.w.world.RunFor(10);
  EXPECT_EQ(reports.size(), 1u) << "no time-out after the press";
  // The callback stays: a later press reports the same id again.
  f.w.world.RunFor(0.6);
  f.w.Click(FooterWorld::Middle(f.roll->currentBtn->gameObject()));
  EXPECT_EQ(reports.back(), std::make_pair(7, true));
}

TEST(FooterCountdown, RunsOnWhileTheFooterHidesAndACallbackMayStartTheNextOne) {
  FooterWorld f;
  f.w.SitPrivate(TableWorld::TableRecord(), nullptr);
  f.w.world.SetTimeScale(0);
  // A timer of 1 shows 1 and then 0, so each countdown lasts two seconds.
  f.w.hub()->CurrentTableDetail->timer = 1;
  std::vector<std::pair<int, bool>> reports;
  // Kept in a variable that outlives both countdowns, since the first callback hands it over only
  // when it fires.
  InGame_Footer_RollBtn::CountdownDone next = [&](int id, bool byUser) { reports.emplace_back(id, byUser); };
  f.roll->PlayTimerUGTBAnimation(
      [&](int id, bool byUser) {
        reports.emplace_back(id, byUser);
        // Starts the next countdown from inside the report of the first, so the ending of the old
        // one must not clear the state or callback the new one has just set.
        f.roll->PlayTimerUGTBAnimation(next, id + 1);
      },
      1);
  // Hidden for the whole first countdown: its time-out must still arrive, or the round would wait
  // for it.
  f.footer->HideFooter();
  f.w.world.RunFor(2.02);
  EXPECT_EQ(reports, (std::vector<std::pair<int, bool>>{{1, false}})) << "the round is not left waiting";
  f.footer->ShowFooter();
  EXPECT_TRUE(f.roll->PlayAnimUserGroup) << "the countdown the callback started runs";
  // The second countdown began at about two seconds, so it ends at about four; the total here is
  // 4.04.
  f.w.world.RunFor(2.02);
  EXPECT_EQ(reports, (std::vector<std::pair<int, bool>>{{1, false}, {2, false}}));
}

// The three ways are showing the group button, showing its bets-ready form, and resetting the
// special buttons. Each gets a fresh world, so no countdown carries over.
TEST(FooterCountdown, ShowingTheGroupButtonOrResettingEndsItWithoutAReport) {
  for (int way = 0; way < 3; ++way) {
    FooterWorld f;
    f.w.SitPrivate(TableWorld::TableRecord(), nullptr);
    int reports = 0;
    // Starts on another button, so that showing a group button below is a real change and not the
    // call that does nothing because it is already shown.
    f.footer->ShowRollBtn(RollBtnType::GroupAdminRoll);
    f.roll->PlayTimerUGTBAnimation([&](int, bool) { ++reports; }, 1);
    f.w.world.RunFor(1.5);
    if (way == 0)
      f.footer->ShowRollBtn(RollBtnType::GroupBtn);
    else if (way == 1)
      f.footer->ShowRollBtn(RollBtnType::GroupBtnUserBetsReady);
    else
      f.roll->ResetSpecialButtons();
    EXPECT_FALSE(f.roll->PlayAnimUserGroup) << way;
    f.w.world.RunFor(10);
    EXPECT_EQ(reports, 0) << way;
  }
}

TEST(FooterReadyCount, ShowsWhoIsInWithItsLookAndTheAllInSound) {
  FooterWorld f;
  // A negative count is read as 1 while zero stays zero: -2 players with 0 ready gives "0 of 1",
  // and 4 with -3 gives "1 of 4". More ready than players, as 5 of 3, counts as all in, and so
  // does 0 of 0. The last case is all in but silent, because its sound flag is off.
  struct Case {
    int players, ready;
    bool sound;
    const char *text;
    bool allIn;
  } cases[] = {
      {3, 5, true, "All players<br>ready", true}, {3, 1, true, "1 of 3<br>ready", false},
      {0, 0, true, "All players<br>ready", true}, {-2, 0, false, "0 of 1<br>ready", false},
      {4, -3, false, "1 of 4<br>ready", false},   {2, 2, false, "All players<br>ready", true},
  };
  for (const Case &c : cases) {
    f.w.sounds.clear();
    f.roll->ChangeHowManyUsersAreReady(c.players, c.ready, c.sound);
    EXPECT_EQ(f.roll->_usersOnlineAGT->text, c.text) << c.players << "," << c.ready;
    EXPECT_EQ(f.roll->MainAGTButton->sprite, c.allIn ? "ready_plaque_all" : "ready_plaque_waiting");
    // The sound needs both everyone in and the flag set; otherwise the list must stay empty.
    EXPECT_EQ(f.w.sounds, c.allIn && c.sound ? std::vector<std::string>{"AllPlayersIn"} : std::vector<std::string>{});
  }
}

// Reads the amount on the named spot with the vig left out. The spot must exist, as the result is
// used unchecked.
int Stake(TableWorld &w, const std::string &name) { return w.Spot(name)->myChipValueWithoutVig; }

TEST(FooterCombos, ALeftClickPutsTheChipOnTheCombosPlaceBetsAndARightClickTakesItDown) {
  const struct {
    const char *key;
    std::vector<int> numbers;
  } cases[] = {
      {"ACROSS", {4, 5, 6, 8, 9, 10}},
      {"INSIDE", {5, 6, 8, 9}},
      {"OUTSIDE", {4, 5, 9, 10}},
  };
  for (const auto &c : cases) {
    // A new table for each combo, so chips from the one before cannot pass for this one's.
    FooterWorld f;
    f.w.SitPrivate(TableWorld::TableRecord(), nullptr);
    BettingRules::ChipsValue = 5;
    platform::GameObject *key = f.w.hub()->ComboBtns->traditional->FindChild(c.key);
    f.w.Click(FooterWorld::Middle(key));
    f.w.world.RunFor(0.3);
    // Goes through all six numbers, not just the combo's own, so a chip on a wrong box fails too:
    // INSIDE must leave 4 and 10 empty.
    for (int n : {4, 5, 6, 8, 9, 10}) {
      const bool member = std::find(c.numbers.begin(), c.numbers.end(), n) != c.numbers.end();
      EXPECT_EQ(Stake(f.w, "PLACE " + std::to_string(n)) > 0, member) << c.key << " " << n;
    }
    f.w.Click(FooterWorld::Middle(key), 3);
    f.w.world.RunFor(0.3);
    for (int n : {4, 5, 6, 8, 9, 10})
      EXPECT_EQ(Stake(f.w, "PLACE " + std::to_string(n)), 0) << c.key << " " << n;
  }
}

// Finds the box by its object's name, which is the number itself, and picks the spot by its
// BoardData index. Numbers without a box, such as 7, give null, so callers must stay with 4, 5, 6,
// 8, 9 and 10.
ObjectDetails *BoxSpot(TableWorld &w, int number, std::size_t which) {
  for (BoardData *box : w.hub()->TradPointObjs)
    if (box->gameObject()->name() == std::to_string(number))
      return box->mineAllObj_Scripts[which];
  return nullptr;
}

// Looks up a part by group first, since the same part name, such as "Working" or "Lock", occurs in
// more than one group.
platform::GameObject *Switch(InGame_Footer_Toggles *toggles, const char *group, const char *part) {
  return toggles->gameObject()->FindChild(group)->FindChild(part);
}

TEST(FooterToggles, TurningPlaceBetsOffWorksOnEveryBoxAndRepaintsTheLock) {
  FooterWorld f;
  f.w.SitPrivate(TableWorld::TableRecord(), nullptr);
  InGame_Footer_Toggles *t = f.toggles();
  EXPECT_TRUE(t->isBetsOn());
  EXPECT_EQ(t->BetsOn_Locked_ImgOn->sprite, "lock_closed_red");
  // A come bet on the 8 alone, so that its odds spot can be told apart from those of the other
  // boxes below.
  BoxSpot(f.w, 8, BoardData::Come)->myChipValueWithoutVig = 10;
  f.w.sounds.clear();
  f.controller.requests.clear();
  f.w.Click(FooterWorld::Middle(Switch(t, "PlaceBets", "Working")));
  EXPECT_FALSE(t->isBetsOn());
  for (int n : {4, 5, 6, 8, 9, 10}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(BoxSpot(f.w, n, BoardData::Place)->Status_Controller.Get_Status(), Bet_Status::OFF);
    EXPECT_EQ(BoxSpot(f.w, n, BoardData::Buy)->Status_Controller.Get_Status(), Bet_Status::OFF);
    // Lay bets are not part of the place switch and stay working.
    EXPECT_EQ(BoxSpot(f.w, n, BoardData::Lay)->Status_Controller.Get_Status(), Bet_Status::ON);
    // Odds follow the switch where there is a come bet to back: the 8 goes off, while the 4, with
    // no come bet, stays locked.
    EXPECT_EQ(BoxSpot(f.w, n, BoardData::ComeOdds)->Status_Controller.Get_Status(),
              n == 8 ? Bet_Status::OFF : Bet_Status::LOCKED);
  }
  EXPECT_EQ(t->BetsOn_Locked_ImgOn->sprite, "lock_closed_green");
  EXPECT_EQ(t->BetsOn_Locked_ImgOff->sprite, "lock_open_green");
  // One sound for the whole switch, however many spots it changes.
  EXPECT_EQ(f.w.sounds, std::vector<std::string>{"SwitchOff"});
  EXPECT_EQ(f.controller.requests, std::vector<UserRequest>{UserRequest::ClickedOnBets});

  // Set from code this time instead of by a click; the lock's colour and the bets must follow in
  // the same way.
  t->SetPlaceBetsToggleTo(true);
  EXPECT_EQ(t->BetsOn_Locked_ImgOn->sprite, "lock_closed_red");
  EXPECT_EQ(BoxSpot(f.w, 6, BoardData::Place)->Status_Controller.Get_Status(), Bet_Status::ON);
}

TEST(FooterToggles, TurningHardwaysOnSetsTheFourOnWithOneSoundAndALockTapChangesNoBet) {
  FooterWorld f;
  f.w.SitPrivate(TableWorld::TableRecord(), nullptr);
  InGame_Footer_Toggles *t = f.toggles();
  // Turned off from code first, so the click below has something to turn on.
  t->SetHardwaysToggleTo(false);
  for (ObjectDetails *spot : f.w.hub()->TableHardWays2)
    EXPECT_EQ(spot->Status_Controller.Get_Status(), Bet_Status::OFF);
  f.w.sounds.clear();
  f.controller.requests.clear();
  f.w.Click(FooterWorld::Middle(Switch(t, "Hardways", "Working")));
  EXPECT_TRUE(t->isHardwaysOn());
  // Without this check an empty list would let the loop below pass without looking at a single
  // spot.
  EXPECT_EQ(f.w.hub()->TableHardWays2.size(), 4u);
  for (ObjectDetails *spot : f.w.hub()->TableHardWays2)
    EXPECT_EQ(spot->Status_Controller.Get_Status(), Bet_Status::ON);
  EXPECT_EQ(f.w.sounds, std::vector<std::string>{"SwitchOn"});
  EXPECT_EQ(f.controller.requests, std::vector<UserRequest>{UserRequest::ClickedOnBets});

  // A lock: the click sound and the lock's own value only.
  for (const char *group : {"PlaceBets", "Hardways"}) {
    f.w.sounds.clear();
    f.controller.requests.clear();
    f.w.Click(FooterWorld::Middle(Switch(t, group, "Lock")));
    EXPECT_EQ(f.w.sounds, std::vector<std::string>{"ButtonClick"}) << group;
    EXPECT_TRUE(f.controller.requests.empty()) << group;
  }
  // One tap on each lock closed both, and the place lock shows its closed picture and hides the
  // open one.
  EXPECT_TRUE(t->IsLocked());
  EXPECT_TRUE(t->isHardwayLockedOn());
  EXPECT_TRUE(t->BetsOn_Locked_ImgOn->gameObject()->activeSelf());
  EXPECT_FALSE(t->BetsOn_Locked_ImgOff->gameObject()->activeSelf());
  EXPECT_TRUE(t->isBetsOn() && t->isHardwaysOn());
}

TEST(FooterToggles, TheRemoveBetsSwitchMakesBoardTapsTakeChipsOff) {
  FooterWorld f;
  f.w.SitPrivate(TableWorld::TableRecord(), nullptr);
  BettingRules::ChipsValue = 5;
  // Two taps with a chip of 5 put 10 on the field, leaving 5 after one chip is taken off.
  f.w.Click(TableWorld::Middle(f.w.Spot("FIELD")));
  f.w.Click(TableWorld::Middle(f.w.Spot("FIELD")));
  EXPECT_EQ(Stake(f.w, "FIELD"), 10);
  f.w.Click(FooterWorld::Middle(Switch(f.toggles(), "RemoveBets", "Switch")));
  EXPECT_TRUE(f.toggles()->betIncrease->isOn());
  // The switch takes effect through the betting rules' own flag, so both must agree.
  EXPECT_TRUE(BettingRules::ins->RemoveBets.isOn);
  f.w.Click(TableWorld::Middle(f.w.Spot("FIELD")));
  EXPECT_EQ(Stake(f.w, "FIELD"), 5);
  f.w.Click(FooterWorld::Middle(Switch(f.toggles(), "RemoveBets", "Switch")));
  EXPECT_FALSE(BettingRules::ins->RemoveBets.isOn);
}

TEST(FooterPublisherLogo, ThePublishersOwnLogoOrTheDefaultOnBothEnds) {
  FooterWorld f;
  InGame_Footer_PublisherLogo *logo = f.w.hub()->PublisherLogo;
  logo->logos = {{"ann", "chip_500"}};
  // A publisher without an entry gets the default picture.
  EXPECT_EQ(logo->GetLogo("nobody"), logo->DefaultLogo);
  EXPECT_EQ(logo->GetLogo("ann"), "chip_500");
  // Looking a logo up also puts it on the right-hand end; the left end is set by SetPublisherLogo.
  EXPECT_EQ(logo->right_logoPlacement->sprite, "chip_500");

  logo->SetPublisherLogo(true, "ann");
  EXPECT_EQ(logo->left_logoPlacement->sprite, logo->DefaultLogo) << "Selected shows the default";
  // Selected is on at the start and overrides the publisher's own picture, so it must be off
  // before the same call can show it.
  logo->Selected = false;
  logo->SetPublisherLogo(true, "ann");
  EXPECT_EQ(logo->left_logoPlacement->sprite, "chip_500");
  EXPECT_TRUE(logo->logoPanel->activeSelf());
  logo->HidePublisherImages();
  EXPECT_FALSE(logo->gameObject()->activeSelf());
  logo->ShowPublisherImages();
  EXPECT_TRUE(logo->gameObject()->activeSelf());
  // Passing false turns the strip off for this table, and the later call to show it must respect
  // that.
  logo->SetPublisherLogo(false, "ann");
  EXPECT_FALSE(logo->logoPanel->activeSelf());
  logo->ShowPublisherImages();
  EXPECT_FALSE(logo->gameObject()->activeSelf()) << "a table without the strip keeps it hidden";
}

// Snapshots of the footer on three tables, at both sizes, into build/tests (docs/screens keeps copies).
void Snapshot(FooterWorld &f, const std::string &name) {
  // Lets what the test has just set up run through two frames before it is drawn.
  f.w.world.Frames(2);
  for (auto [width, height] : {std::pair{1920, 1080}, std::pair{1280, 720}}) {
    auto frame = f.w.Draw(width, height);
    const std::string path =
        "footer_" + name + "_" + std::to_string(width) + "x" + std::to_string(height) + ".png";
    // Checks that the picture could be written, not what it shows; a name looks like
    // footer_live_1280x720.png.
    EXPECT_TRUE(frame->WritePng(path)) << path;
  }
}

TEST(FooterSnapshots, PrivateGroupAndLiveTables) {
  {
    // Each table has its own block, so one world is gone before the next takes over the shared
    // game manager.
    FooterWorld f;
    Tables record = TableWorld::TableRecord();
    f.w.SitPrivate(record, nullptr);
    f.footer->ShowFooter();
    f.footer->ShowDefaultRollBtn();
    // The private table's record selects the RNG mode, so the default button is that one.
    EXPECT_EQ(f.roll->shownType, RollBtnType::RngRoll);
    Snapshot(f, "private");
  }
  {
    FooterWorld f;
    Tables record = TableWorld::TableRecord();
    record.type = "group";
    record.timer = 5;
    f.w.SitGroup(record, Answer({{"success", true}, {"connected_players", {"admin#bob", "carl", "dee"}}}), false);
    f.footer->ShowFooter();
    // Shown before the countdown starts, since showing it later would end the countdown.
    f.footer->ShowRollBtn(RollBtnType::GroupBtn);
    f.roll->ChangeHowManyUsersAreReady(3, 1, false);
    f.roll->PlayTimerUGTBAnimation([](int, bool) {}, 1);
    // From a timer of 5, the number after 2.1 seconds is 3, which puts a countdown in mid-run into
    // the picture.
    f.w.world.RunFor(2.1);
    EXPECT_EQ(f.CountdownText(), "3");
    Snapshot(f, "group");
  }
  {
    FooterWorld f;
    Tables record = TableWorld::TableRecord();
    record.type = "group";
    // Publishing the table is what makes the logo strip appear, as checked before the snapshot.
    record.published = true;
    record.AdminName = "bob";
    f.w.SitGroup(record, Answer({{"success", true}, {"connected_players", {"admin#bob", "carl"}}}), false);
    f.footer->ShowFooter();
    f.footer->ShowRollBtn(RollBtnType::GroupBtnUserBetsReady);
    f.roll->ChangeHowManyUsersAreReady(2, 2, false);
    EXPECT_TRUE(f.w.hub()->PublisherLogo->logoPanel->activeSelf());
    Snapshot(f, "live");
  }
}

} // namespace
