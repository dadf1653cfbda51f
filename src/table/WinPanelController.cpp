/*
 * Turns wins and travelled bets into dialogs whose buttons change the bets. A trigger waits
 * TimerPanel seconds, then a builder reads the spot, labels the buttons and appends the panel to
 * SaveListModals through SentWinPanel; ShowAllModals later starts one routine that empties that
 * list into the dialog layer. The callbacks keep what the builder captured but read the stake and
 * maximum again when pressed, so the amount follows the bet as it then stands. Update watches the
 * betting state and, when it closes, withdraws what is queued or showing.
 */
#include "table/WinPanelController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "bets/InGame_BetsController.h"
#include "bets/MinMax.h"
#include "bets/ObjectDetails.h"
#include "bets/UIMFBet.h"
#include "platform/scene/Object.h"
#include "round/DiceManager.h"
#include "round/GameManager.h"
#include "table/InGame_GameSettings.h"
#include "table/InGame_PlayerStatistics.h"
#include "table/UIManager.h"
#include "table/WinPanelArithmetic.h"
#include "ui/ModalBehaviour_Simple.h"
#include "ui/ModalContainerBehaviour.h"
#include "ui/ModalQueueBehaviour.h"

using win_panels::Press;

namespace {

constexpr const char *kSubtitle = "What would you like to do with your bet?";
constexpr double kSpacing = 0.3;

using SpotRef = platform::Ref<ObjectDetails>;

const Tables *Table() {
  return UIManager::ins != nullptr && UIManager::ins->CurrentTableDetail
             ? &*UIManager::ins->CurrentTableDetail
             : nullptr;
}

int Roll() { return DiceManager::ins != nullptr ? DiceManager::ins->RolledDiceNumber() : 0; }

int Rack() {
  const InGame_PlayerStatistics *stats = UIManager::ins != nullptr ? UIManager::ins->GameStatistic : nullptr;
  // NaN and infinity are dealt with first and the floor is clamped before the cast, because
  // converting a double outside int's range is undefined. A rack of 57.9 counts as 57 chips, a
  // negative one as 0.
  if (stats == nullptr || !std::isfinite(stats->myRack))
    return 0;
  return static_cast<int>(std::clamp<double>(std::floor(stats->myRack), 0, INT32_MAX));
}

int Stake(const ObjectDetails *spot) { return spot != nullptr ? spot->myChipValueWithoutVig : 0; }
int Total(const ObjectDetails *spot) { return spot != nullptr ? spot->GetTotalChipValue() : 0; }
int Maximum(ObjectDetails *spot) { return spot != nullptr ? MinMax::GetMaximumBet(spot) : 0; }

// Whether the betting state lets the player change bets now, read without reporting a touch.
bool BettingOpen() {
  const GameManager *game = GameManager::ins;
  return game == nullptr || game->BetsController == nullptr || game->BetsController->AllowUserMakeBets;
}

// A button acts only while the bets gate lets the player bet; its change is then the game's.
bool MayAct() { return InGame_BetsController::Allows(Bet_Modifier_From::User); }

void Add(ObjectDetails *spot, int amount, bool sound) {
  // Drops zero and negative amounts, which the arithmetic returns for a bet at or over its
  // maximum, so callers can pass its results on unchecked.
  if (spot != nullptr && amount > 0)
    MinMax::AddAmountChip(spot, amount, Bet_Modifier_From::Game, sound, true, false, false);
}

void Remove(ObjectDetails *spot, int amount) {
  if (spot != nullptr && amount > 0)
    MinMax::RemoveAmountChip(spot, amount, Bet_Modifier_From::Game, true, true, false);
}

void RecordNewBet(int target, int room = 0) {
  if (WinPanelController *panels = WinPanelController::ins) {
    // Goes through the static instance, so button callbacks need not hold a controller pointer. A
    // call without room resets IfMaxVal to 0.
    panels->NewBet = target;
    panels->IfMaxVal = room;
  }
}

// Every answer closes its panel, so a press is never made twice by a second tap.
WinPanelCustomizationButton Shown(std::string label, std::function<void()> action = nullptr) {
  // The leading true is IsOn, which stays false on a button a builder leaves unassigned. Hide runs
  // after the action, and also when the action returned early because its spot was gone.
  return {true, std::move(label), [action = std::move(action)] {
            if (action)
              action();
            if (ModalQueueBehaviour::ModalQueue != nullptr)
              ModalQueueBehaviour::ModalQueue->Hide();
          }};
}

// A button that runs its action only while the player may bet.
WinPanelCustomizationButton Acting(std::string label, std::function<void()> action) {
  return Shown(std::move(label), [action = std::move(action)] {
    // Asked at the press, not when the panel is built, since betting can close in between. A
    // refusal skips the action, but the wrapper from Shown still closes the panel.
    if (MayAct())
      action();
  });
}

std::string HardwayTitle(const std::string &name) {
  if (name == "HARD 2-2")
    return "4";
  if (name == "HARD 3-3")
    return "6";
  if (name == "HARD 4-4")
    return "8";
  if (name == "HARD 5-5")
    return "10";
  return name;
}

win_panels::PlaceBet PlaceFigures(ObjectDetails *spot, int win, int roll) {
  const Tables *table = Table();
  // Filled by position, so this list must keep the field order of PlaceBet. The first six are
  // ints, and two of them swapped would still compile.
  return {roll,
          Stake(spot),
          Total(spot),
          win,
          Maximum(spot),
          Rack(),
          table != nullptr && table->crapless && table->crapless_payout};
}

// The odds panels: the odds spot, the bet the odds go against and the point just set.
struct OddsOffer {
  SpotRef odds;
  int base = 0;
  int point = 0;
  bool lay = false;
  bool evenOnFiveAndNine = false;
  bool limited = false; // the don't-come odds stop at the odds spot's maximum themselves
  int maxMultiple = 0;
};

void TakeOdds(const OddsOffer &offer, int multiple) {
  ObjectDetails *odds = offer.odds.get();
  if (odds == nullptr)
    return;
  const Tables *table = Table();
  const int target =
      offer.lay ? win_panels::LayOddsTarget(multiple, offer.base, offer.point,
                                            table != nullptr && table->payout_whole)
                : win_panels::TakeOddsTarget(multiple, offer.base, offer.point, offer.evenOnFiveAndNine);
  const int maximum = Maximum(odds);
  RecordNewBet(target, maximum - Total(odds));
  // The target is the whole bet aimed at, so choosing fewer odds takes chips off: with 20 already
  // up, a target of 10 gives -10 and goes to Remove. A multiple of 0, as when no table is known,
  // aims at no odds at all.
  std::int64_t change = static_cast<std::int64_t>(target) - Stake(odds);
  // With a maximum of 100, 20 up and a target of 120, the limited offer adds 80. The other offers
  // hand the whole difference to MinMax.
  if (offer.limited && target > maximum)
    change = static_cast<std::int64_t>(maximum) - Total(odds);
  const int size = static_cast<int>(std::clamp<std::int64_t>(change < 0 ? -change : change, 0, INT32_MAX));
  if (change > 0)
    Add(odds, size, true);
  else if (change < 0)
    Remove(odds, size);
}

WinPanelClass OddsButtons(const OddsOffer &offer) {
  WinPanelClass panel;
  panel.FirstButton = Shown("No Odds");
  // Captures the offer by value, since the builder's own copy is gone by the time a button is
  // pressed.
  panel.SecondButton = Acting("1x Odds", [offer] { TakeOdds(offer, 1); });
  panel.ThirdButton = Acting("2x Odds", [offer] { TakeOdds(offer, 2); });
  panel.FourthButton = Acting("Max Odds", [offer] { TakeOdds(offer, offer.maxMultiple); });
  return panel;
}

WinPanelClass WinnerButtons(SpotRef spot) {
  WinPanelClass panel;
  panel.FirstButton = Shown("Same Bet");
  panel.SecondButton = Acting("Parlay", [spot] {
    ObjectDetails *bet = spot.get();
    if (bet == nullptr)
      return;
    const int stake = Stake(bet), maximum = Maximum(bet);
    RecordNewBet(stake, maximum - stake);
    Add(bet, win_panels::ParlayCalculation(stake, maximum), true);
  });
  panel.ThirdButton = Acting("Remove Bet", [spot] {
    ObjectDetails *bet = spot.get();
    if (bet == nullptr)
      return;
    if (bet->ParentObj != nullptr)
      bet->ParentObj->SetActive(false);
    RecordNewBet(Stake(bet));
    Remove(bet, Stake(bet));
  });
  return panel;
}

int MaxOdds() {
  const Tables *table = Table();
  return table != nullptr ? table->max_odds : 0;
}

void CloseHopBoard() {
  if (UIMFBet::ins != nullptr)
    UIMFBet::ins->CloseHopBetsClick(false);
}

} // namespace

void WinPanelController::Awake() { platform::ClaimInstance(ins, this, platform::InstancePolicy::FirstWins); }

void WinPanelController::Update() {
  const bool open = BettingOpen();
  // Acts on the change from open to closed, so it runs once per closing; couldBet_ must be updated
  // after this test. It starts false, so a first frame with betting closed withdraws nothing.
  if (couldBet_ && !open)
    WithdrawPanels();
  couldBet_ = open;
}

void WinPanelController::SentWinPanel(const std::string &title, const std::string &subTitle,
                                      const WinPanelClass &buttons) {
  SaveListModals.emplace_back(title, subTitle, buttons);
}

void WinPanelController::Rebuild(const char *kind, void (WinPanelController::*build)()) {
  // The kind string is the key for both the cancel and the new timer, so each trigger needs its
  // own or it would cancel another's pending build. A repeated trigger also restarts the delay,
  // and the panel is built TimerPanel seconds after the last one.
  CancelInvoke(kind);
  Invoke(kind, TimerPanel, [this, build] { (this->*build)(); });
}

// Place and buy build one panel per trigger, each for the spot and win it was started with.
void WinPanelController::ActivePlaceWinPanel() { StartRoutine(PressLater(PlacewinObj, winAmount, false)); }

void WinPanelController::ActiveBuyWinPanel() { StartRoutine(PressLater(BuywinObj, buywinAmount, true)); }

// Spot and win are taken by value because the coroutine outlives the call: the copies live in its
// frame, so a second place win inside the delay can overwrite PlacewinObj and winAmount without
// changing the first panel.
platform::Routine WinPanelController::PressLater(platform::Ref<ObjectDetails> spot, int win, bool buy) {
  co_await platform::WaitForSeconds(TimerPanel);
  if (ObjectDetails *bet = spot.get())
    BuildPress(bet, win, buy);
}

// The other kinds build once for several triggers inside the delay, from the fields as they then stand.
void WinPanelController::ActiveHardwaysWinPanel() {
  Rebuild("Hardways", &WinPanelController::HardwaysButtonUpdate);
}
void WinPanelController::ActiveHopWinPanel() { Rebuild("Hop", &WinPanelController::HopButtonsUpdate); }
void WinPanelController::ActivePasslineWinPanel() {
  Rebuild("Passline", &WinPanelController::ActivePasslineWinPanelInvoker);
}
void WinPanelController::ActivePasslineOddsWinPanel() {
  Rebuild("PasslineOdds", &WinPanelController::ActivePasslineOddsWinPanelInvoker);
}
void WinPanelController::ActiveComeOddsWinPanel() {
  Rebuild("ComeOdds", &WinPanelController::ActiveComeOddsWinPanelInvoker);
}
void WinPanelController::ActiveDontPassWinPanel() {
  Rebuild("DontPass", &WinPanelController::ActiveDontPassWinPanelInvoker);
}
void WinPanelController::ActiveDontPassOddsWinPanel() {
  Rebuild("DontPassOdds", &WinPanelController::ActiveDontPassOddsWinPanelInvoker);
}
void WinPanelController::ActiveDCOddsWinPanel() {
  Rebuild("DCOdds", &WinPanelController::ActiveDCOddsWinPanelInvoker);
}

void WinPanelController::PlaceButtonUpdate() {
  if (PlacewinObj != nullptr)
    BuildPress(PlacewinObj, winAmount, false);
}

void WinPanelController::BuyButtonUpdate() {
  if (BuywinObj != nullptr)
    BuildPress(BuywinObj, buywinAmount, true);
}

namespace {

win_panels::PressResult PressFigures(ObjectDetails *bet, int win, int roll, bool buy, Press choice) {
  if (buy)
    return win_panels::BuyXCalculation(choice, {Stake(bet), win, Maximum(bet)});
  return win_panels::PlaceXCalculation(choice, PlaceFigures(bet, win, roll));
}

} // namespace

// Needs a non-null bet, which its callers check. The roll is read once here and captured with the
// win, because Roll() follows the dice and may differ by the time a button is pressed.
void WinPanelController::BuildPress(ObjectDetails *bet, int win, bool buy) {
  const int roll = Roll();
  const int total = Total(bet);
  const int base = buy ? Stake(bet) : total;
  int shown[3] = {};
  WinPanelClass panel;
  panel.FirstButton = Shown("Same Bet");
  WinPanelCustomizationButton *buttons[] = {&panel.SecondButton, &panel.ThirdButton, &panel.FourthButton};
  const Press choices[] = {Press::Half, Press::Full, Press::Up};
  for (int i = 0; i < 3; ++i) {
    const Press choice = choices[i];
    shown[i] = static_cast<int>(std::clamp<std::int64_t>(
        static_cast<std::int64_t>(PressFigures(bet, win, roll, buy, choice).amount) + base, INT32_MIN,
        INT32_MAX));
    // Offers a press when it beats both the present total and the choice before it. With rack and
    // maximum to spare, a place bet of 10 on the 5 that wins 15 comes to 15, 25 and 25, so press
    // up is left out; a bet of 5 that wins 7 has no half press, as 7 / 10 rounds down to 0 units.
    const bool on = shown[i] > total && (i == 0 || shown[i] > shown[i - 1]);
    if (!on)
      continue;
    SpotRef spot = bet;
    *buttons[i] = Acting("Press to " + std::to_string(shown[i]), [spot, win, roll, buy, choice] {
      ObjectDetails *target = spot.get();
      if (target == nullptr)
        return;
      // Worked out again from the current stake, so the amount added can differ from the label if
      // the bet changed since the panel was built.
      const win_panels::PressResult press = PressFigures(target, win, roll, buy, choice);
      RecordNewBet(press.target);
      Add(target, press.amount, true);
    });
  }
  SentWinPanel("NICE HIT ON YOUR " + bet->BetName, kSubtitle, panel);
}

void WinPanelController::HardwaysButtonUpdate() {
  ObjectDetails *bet = HardwinObj;
  const Tables *table = Table();
  if (bet == nullptr)
    return;
  const int maxHops = table != nullptr ? table->max_hops : 0;
  const int stake = Stake(bet), maximum = Maximum(bet), win = hardwinAmount;
  SpotRef spot = bet;
  WinPanelClass panel;
  panel.FirstButton = Shown("Same Bet");
  if (stake < maxHops) {
    if (const int up = win_panels::Hard2Calculation(stake, maximum); up > 0)
      panel.SecondButton = Acting("Up " + std::to_string(up), [spot] {
        if (ObjectDetails *target = spot.get())
          Add(target, win_panels::Hard2Calculation(Stake(target), Maximum(target)), false);
      });
    if (const int allUp = win_panels::Hard3Calculation(stake, maxHops); allUp > 0)
      panel.ThirdButton = Acting("All Up " + std::to_string(allUp), [spot] {
        ObjectDetails *winner = spot.get();
        if (winner == nullptr || UIManager::ins == nullptr)
          return;
        // Read once before the loop: if the winner is in the list too, its own rise from 20 to 25
        // would otherwise lift the step from 5 to 25 for the hardways after it.
        const int unit = win_panels::StepUnit(Stake(winner));
        for (ObjectDetails *hard : UIManager::ins->TableHardWays2)
          if (hard != nullptr)
            Add(hard, win_panels::AllUpShare(unit, Stake(hard), Maximum(hard)), false);
      });
    const int parlay = win_panels::Hard4Calculation(stake, win, maximum);
    panel.FourthButton = Acting("Parlay to " + std::to_string(parlay + Total(bet)), [spot, win] {
      if (ObjectDetails *target = spot.get())
        Add(target, win_panels::Hard4Calculation(Stake(target), win, Maximum(target)), true);
    });
  } else {
    panel.SecondButton = Acting("All To Max", [maxHops] {
      if (UIManager::ins == nullptr)
        return;
      // With maxHops as the unit, AllUpShare fills each hardway toward its own maximum, adding
      // maxHops at most: a stake of 40 under a maximum of 100, with maxHops 100, gets 60.
      for (ObjectDetails *hard : UIManager::ins->TableHardWays2)
        if (hard != nullptr)
          Add(hard, win_panels::AllUpShare(maxHops, Stake(hard), Maximum(hard)), false);
    });
  }
  SentWinPanel("NICE HIT ON YOUR HARD " + HardwayTitle(bet->BetName), kSubtitle, panel);
}

void WinPanelController::HopButtonsUpdate() {
  ObjectDetails *bet = HopwinObj;
  if (bet == nullptr)
    return;
  const int win = hopwinAmount;
  SpotRef spot = bet;
  WinPanelClass panel;
  panel.FirstButton = Shown("Same Bet");
  panel.SecondButton = Acting("Remove", [spot] {
    if (ObjectDetails *target = spot.get())
      MinMax::PutBetDown(target, false);
    CloseHopBoard();
  });
  panel.ThirdButton = Acting("Up 1", [spot] {
    if (ObjectDetails *target = spot.get())
      Add(target, win_panels::HopUpCalculation(Stake(target), Total(target), Maximum(target)), true);
    CloseHopBoard();
  });
  panel.FourthButton = Acting("Parlay", [spot, win] {
    if (ObjectDetails *target = spot.get()) {
      RecordNewBet(win);
      Add(target, win_panels::HopParlayCalculation(Total(target), win, Maximum(target)), true);
    }
    CloseHopBoard();
  });
  SentWinPanel("NICE HIT ON YOUR " + bet->BetName, kSubtitle, panel);
}

void WinPanelController::ActivePasslineWinPanelInvoker() {
  if (PasslineObj != nullptr)
    SentWinPanel("PASS LINE WINNER!", kSubtitle, WinnerButtons(PasslineObj));
}

void WinPanelController::ActiveDontPassWinPanelInvoker() {
  if (DontPassObj != nullptr)
    SentWinPanel("WINNER ON THE DON'T PASS!", kSubtitle, WinnerButtons(DontPassObj));
}

void WinPanelController::ActivePasslineOddsWinPanelInvoker() {
  const UIManager *hub = UIManager::ins;
  if (hub == nullptr || hub->PassLineOdds == nullptr)
    return;
  // The fields left out keep their defaults: lay stays false, so TakeOdds uses TakeOddsTarget, and
  // with evenOnFiveAndNine a target of 15 on the 5 becomes 16.
  const OddsOffer offer{.odds = hub->PassLineOdds,
                        .base = Stake(hub->PassLineBar),
                        .point = Roll(),
                        .evenOnFiveAndNine = true,
                        .maxMultiple = MaxOdds()};
  SentWinPanel("PASS LINE ODDS?", "Would you like to take odds\non your PASS LINE bet?", OddsButtons(offer));
}

void WinPanelController::ActiveComeOddsWinPanelInvoker() {
  if (ComeoddsObj == nullptr)
    return;
  // ComeValueint is copied now, so a later come bet doesn't change this offer's base.
  // evenOnFiveAndNine stays false, so 15 on the 5 stays 15.
  const OddsOffer offer{.odds = ComeoddsObj, .base = ComeValueint, .point = Roll(), .maxMultiple = MaxOdds()};
  SentWinPanel("COME ODDS", "Would you like to take odds\non your COME bet?", OddsButtons(offer));
}

void WinPanelController::ActiveDontPassOddsWinPanelInvoker() {
  const UIManager *hub = UIManager::ins;
  if (hub == nullptr || hub->DontPasslineOdds == nullptr)
    return;
  const OddsOffer offer{.odds = hub->DontPasslineOdds,
                        .base = Total(hub->DontPassLineBar),
                        .point = Roll(),
                        .lay = true,
                        .maxMultiple = MaxOdds()};
  SentWinPanel("DON'T PASS ODDS", "Would you like to lay odds\non your DON'T PASS bet?", OddsButtons(offer));
}

void WinPanelController::ActiveDCOddsWinPanelInvoker() {
  const Tables *table = Table();
  if (DcOddsObj == nullptr)
    return;
  const int point = Roll();
  int multiple = 0;
  // The largest multiple depends on the point here, not on max_odds. A point outside 4, 5, 9 and
  // 10 takes the multiple of the 6 and 8, and without a table it stays 0.
  if (table != nullptr)
    multiple = point == 4 || point == 10  ? table->x_odds_410
               : point == 5 || point == 9 ? table->x_odds_59
                                          : table->xOdds68;
  const OddsOffer offer{.odds = DcOddsObj,
                        .base = DcValueint,
                        .point = point,
                        .lay = true,
                        .limited = true,
                        .maxMultiple = multiple};
  SentWinPanel("DON'T COME ODDS", "Would you like to lay odds\non your DON'T COME bet?", OddsButtons(offer));
}

void WinPanelController::ShowAllModals() {
  const InGame_GameSettings *settings = UIManager::ins != nullptr ? UIManager::ins->gameSettings : nullptr;
  // A routine already running picks up newly queued panels itself; starting a second would have
  // two of them draining one list and break the spacing.
  if (settings == nullptr || !settings->GetMsgMode() || showing_.IsRunning())
    return;
  if (SaveListModals.empty()) {
    ResetModals();
    return;
  }
  showing_ = StartRoutine(ShowQueue());
}

platform::Routine WinPanelController::ShowQueue() {
  // Panels built while the queue is shown join it; a reset from outside ends it.
  while (!SaveListModals.empty()) {
    co_await platform::WaitForSeconds(kSpacing);
    // The list can be emptied during the wait, by WithdrawPanels for one, and front() on an empty
    // vector is undefined.
    if (SaveListModals.empty())
      break;
    // Taken out of the list before it is shown, so the loop advances even when the entry has no
    // title or there is no container, in which case it is dropped.
    const WinPanelCustonEditionList entry = std::move(SaveListModals.front());
    SaveListModals.erase(SaveListModals.begin());
    if (!entry.title.empty() && ModalContainerBehaviour::ins != nullptr)
      ModalContainerBehaviour::ins->ShowWinPanel(entry.title, entry.subTitle, entry.Custom);
  }
  ResetModals();
}

void WinPanelController::WithdrawPanels() {
  StopRoutine(showing_);
  ResetModals();
  // Messages are gathered before any is hidden, so a Hide that changes the dialog queues can't
  // invalidate the loops below. They come from three places: the shared queue, the queue of the
  // win type and the message the win window holds.
  std::vector<ModalMessage *> waiting;
  for (ModalMessage *message : ModalQueueBehaviour::queue)
    if (message != nullptr && message->Type == UIModal::Type::WIN)
      waiting.push_back(message);
  if (const auto *kind = ModalQueueBehaviour::Queue(UIModal::Type::WIN))
    for (const auto &entry : *kind)
      waiting.push_back(entry.message);
  const auto window = ModalQueueBehaviour::modalBehaviours.find(UIModal::Type::WIN);
  if (window != ModalQueueBehaviour::modalBehaviours.end() && window->second != nullptr)
    waiting.push_back(window->second->modalMessage);
  for (ModalMessage *message : waiting)
    if (message != nullptr)
      message->Hide();
}
