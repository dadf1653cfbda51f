/*
 * Applies a server result to the board in a fixed order. Reset_Bets takes settled bets down first,
 * so that Result_Bets can put back those that stay without having them removed again. Result_Bets
 * also rewrites each row's type to the board's name and returns the town wins, which TownBets uses
 * after the puck and the new bets are handled. The steps share one result, passed by reference,
 * and read the dice total from DiceManager, so the dice must already be set.
 */
#include "round/GameEvents.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "bets/BettingRules.h"
#include "bets/BoardData.h"
#include "bets/ChipMath.h"
#include "bets/InGame_BetsNew_Travelling.h"
#include "bets/MainBetsRules.h"
#include "bets/MinMax.h"
#include "bets/ObjectDetails.h"
#include "bets/betsCalculation.h"
#include "bets/townBets.h"
#include "history/RollsTab_Core.h"
#include "platform/core/Log.h"
#include "round/DiceManager.h"
#include "round/GameManager.h"
#include "session/CurrentTable.h"
#include "session/ProtocolLog.h"
#include "session/WireJson.h"
#include "table/InGame_Message_Manager.h"
#include "table/InGame_PlayerStatistics.h"
#include "table/UIManager.h"
#include "table/WinPanelController.h"

namespace {

using Velmora::Type::GenericMessageData;

bool Has(const std::string &text, const char *word) { return text.find(word) != std::string::npos; }

bool CarriesTownProgress(const Velmora::Type::TownBets &town) {
  return town.TOWNALL.has_value() || town.UPTOWN.has_value() || town.DOWNTOWN.has_value();
}

// With no current table the ordinary rules apply.
bool Crapless() {
  const Tables *table = velmora::session::CurrentTableRecord();
  return table != nullptr && table->crapless;
}

// Gives null for a missing hub, a position outside the list or an empty box, so callers can loop
// over positions and test only the result. `place` is not checked and has to be one of BoardData's
// indices.
ObjectDetails *BoxSpot(int position, std::size_t place) {
  const UIManager *hub = UIManager::ins;
  if (hub == nullptr || position < 0 || static_cast<std::size_t>(position) >= hub->TradPointObjs.size())
    return nullptr;
  const BoardData *box = hub->TradPointObjs[static_cast<std::size_t>(position)];
  return box != nullptr ? box->mineAllObj_Scripts[place] : nullptr;
}

// A missing spot counts as an empty one, so a stake of 0 does not prove that the spot exists.
int Stake(const ObjectDetails *spot) { return spot != nullptr ? spot->myChipValueWithoutVig : 0; }

} // namespace

int GameEvents::RolledTotal() {
  return DiceManager::ins != nullptr ? DiceManager::ins->RolledDiceNumber() : 0;
}

bool GameEvents::IsBoardAmount(double amount) {
  // The absolute value is compared because a lost bet's amount is negative. The finite test keeps
  // NaN and infinity away from the casts to int further down.
  return std::isfinite(amount) && std::fabs(amount) <= ChipMath::kLimit;
}

int GameEvents::Get_BoardIndexBy(int number) {
  const UIManager *hub = UIManager::ins;
  if (hub == nullptr || hub->TradPointObjs.empty() || hub->TradPointObjs.front() == nullptr)
    return -1;
  // Seven has no box: the plain arithmetic would land it on the eight's.
  const int position = BoardData::PositionOf(number, hub->TradPointObjs.front()->BoardIndex);
  if (position < 0 || static_cast<std::size_t>(position) >= hub->TradPointObjs.size())
    return -1;
  return position;
}

int GameEvents::Get_BoardIndexBy(const std::string &number) {
  int value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  // from_chars stops at the first character it cannot use, so "6x" would pass as 6 without the
  // test of `end`. A number too large for int sets the error and becomes 0 too.
  if (error != std::errc{} || end != number.data() + number.size())
    value = 0;
  return Get_BoardIndexBy(value);
}

std::string GameEvents::NormalisedType(const std::string &type) {
  // The odds are kept out of this test because "PASSLINE ODDS" contains "PASSLINE" as well; they
  // become "PASS ODDS" below. Other odds, such as "COME 6 ODDS", keep their type.
  if (Has(type, "PASSLINE") && !Has(type, "PASSLINE ODDS"))
    return "PASSLINE";
  if (Has(type, "ODDS")) {
    if (Has(type, "PASS"))
      return "PASS ODDS";
    if (Has(type, "DP"))
      return "DP ODDS";
    return type;
  }
  if (Has(type, "DONT PASS"))
    return "DON'T PASS";
  return type;
}

bool GameEvents::PuckAfterRoll(const GenericMessageData &result, int total) {
  const int point = result.roll ? result.roll->puck_number : 0;
  // With the point at 6, a total of 6 or 7 turns the puck off and an 8 leaves it on.
  if (point != 0)
    return total != 7 && total != point;
  // With no point, a 5 turns the puck on. An 11 does so only on a crapless table, where 7 is the
  // one exception.
  return total != 7 && (Crapless() || (total >= 4 && total <= 10));
}

// The result is taken by value because the routine still reads it after its waits, when the
// caller's own may be gone, and because the steps change it.
platform::Routine GameEvents::GetRoundResult(GenericMessageData R, bool /*beQuick*/,
                                             bool /*noWinAnimation*/) {
  if (R.roll && GameManager::ins != nullptr && GameManager::ins->Message != nullptr)
    GameManager::ins->Message->SetMainTextColor(R.roll->color);
  const Tables *table = velmora::session::CurrentTableRecord();
  // Without a table nothing on the board is touched; only the message colour above has been set.
  if (table == nullptr || table->id.empty())
    co_return;
  UIManager *hub = UIManager::ins;
  if (hub != nullptr && hub->RollsTab_Core_ != nullptr)
    hub->RollsTab_Core_->AdditionalPages += 1;
  Reset_Bets(R);
  const TownFlags flags = Result_Bets(R);
  if (hub != nullptr && hub->GameStatistic != nullptr) {
    // A bankroll no number can be is not the player's: the one shown stays.
    if (std::isfinite(R.bankroll))
      hub->GameStatistic->SetBankroll(R.bankroll);
    else
      platform::Debug::LogWarning("Round result: a bankroll that is not a number was left out");
  }
  Puck_Bets(R);
  New_Bets(R);
  TownBets(R, flags);
  co_await platform::WaitForSeconds(0.2);
  // A result with none of the three town entries leaves the progress on show untouched.
  const bool progress = CarriesTownProgress(R.town_bets);
  if (progress && townBets::ins != nullptr)
    townBets::ins->checkEveryWin(R.town_bets);
  co_await platform::WaitForSeconds(0.2);
  // The instance is looked up again after the wait, since it may have gone in the meantime.
  if (progress && townBets::ins != nullptr)
    townBets::ins->TownBetsSetIt(R.town_bets);
}

void GameEvents::Reset_Bets(GenericMessageData &R) {
  const DiceManager *dice = DiceManager::ins;
  if (dice == nullptr)
    return;
  // Gathered during the walk and taken down after it, so each status is tested on the board as the
  // roll left it.
  std::vector<ObjectDetails *> settled;
  for (ObjectDetails *spot : dice->objs) {
    if (spot == nullptr || spot->myChipValueWithoutVig <= 0)
      continue;
    // Bets that are off, contracted or dark stay on the layout with their stake.
    const Bet_Status_Controller &status = spot->Status_Controller;
    // A won town bet is already off the table; the town rules take it down when its round is over.
    if (status.Is_OFF() || status.Is_Contracted() || status.Is_Dark() ||
        status.Get_Status() == Bet_Status::WIN)
      continue;
    const bool resolved = std::any_of(R.bets_result.begin(), R.bets_result.end(),
                                      [spot](const auto &row) { return row.type == spot->BetName; });
    // A puck bet the server sent no result for is switched off and keeps its stake; the others are
    // taken down.
    if (status.ItsAPuckBet() && !resolved)
      spot->Status_Controller.Set_BetStatus(Bet_Status::OFF);
    else
      settled.push_back(spot);
  }
  // The results put back, at the server's stake, every bet that stays.
  for (ObjectDetails *spot : settled)
    MinMax::PutBetDown(spot, false);
}

GameEvents::TownFlags GameEvents::Result_Bets(GenericMessageData &R) {
  TownFlags flags;
  const DiceManager *dice = DiceManager::ins;
  const MainBetsRules *board = dice != nullptr ? dice->mainBets : nullptr;
  // Worked out once, before the rows, so each spot gets its status from the same puck state.
  const bool puckAfter = PuckAfterRoll(R, RolledTotal());
  for (auto &row : R.bets_result) {
    // Written back into the row, so the lookup, the warning and the log at the end use the board's
    // name.
    row.type = NormalisedType(row.type);
    // A figure no stake can be would turn into an arbitrary whole number: the row is not applied.
    if (!IsBoardAmount(row.amount) || !IsBoardAmount(row.bet_amount)) {
      platform::Debug::LogWarning("Round result: the result of " + row.type +
                                  " is out of range and was left out");
      continue;
    }
    // Without a DiceManager or a board no spot is found, so no row is applied and the flags stay
    // false.
    ObjectDetails *spot = board != nullptr ? board->FindBets(row.type) : nullptr;
    // A won town bet keeps what it shows: its chips are off the table already.
    if (spot == nullptr || spot->Status_Controller.Get_Status() == Bet_Status::WIN)
      continue;
    // A bet amount of 0 sets no stake and leaves the spot as it stands.
    if (row.bet_amount > 0)
      MinMax::DirectlySetChipToIt(spot, static_cast<int>(std::trunc(row.bet_amount)),
                                  Bet_Modifier_From::Server);
    spot->Status_Controller.Get_Bet_Server(puckAfter);
    const float amount = static_cast<float>(row.amount);
    // Sign and letter have to agree. A row with amount 0, or a positive one marked "L", writes no
    // BetResult, though the status and the bet's details are still updated.
    if (row.amount < 0 && row.result == "L") {
      spot->BetResult = amount;
    } else if (row.amount > 0 && row.result == "W") {
      // The exact win stays on the spot (a 37.5 hop shows 37.5); only the win panel's figures are whole.
      spot->BetResult = amount;
      const std::string &type = row.type;
      // Lay, come, don't-come and odds wins stay on their spot only and do not reach the win panel
      // or GetWinObjectDetail. The test is by part of the name, so "COME 6" is left out as well.
      if (!Has(type, "LAY") && !Has(type, "COME") && !Has(type, "DC") && !Has(type, "ODDS")) {
        if (WinPanelController *panels = WinPanelController::ins) {
          // The panel gets 37 for a win of 37.5.
          const int whole = static_cast<int>(std::trunc(row.amount));
          if (Has(type, "HOP")) {
            panels->HopwinObj = spot;
            panels->hopwinAmount = whole;
          } else if (Has(type, "HARD")) {
            panels->HardwinObj = spot;
            panels->hardwinAmount = whole;
          }
        }
        betsUtilities::betsCalculation::GetWinObjectDetail(spot, amount);
      }
      // Joined with the earlier value, so a later row cannot clear a win already found.
      flags.all = flags.all || type == "TOWNALL";
      flags.down = flags.down || type == "DOWNTOWN";
      flags.up = flags.up || type == "UPTOWN";
    }
    betsUtilities::betsCalculation::GetbetsObjectDetail(spot);
  }
  Velmora::Debug::Print("Round Player Bet Result", velmora::wire::ToJsonText(R.bets_result));
  return flags;
}

void GameEvents::Puck_Bets(GenericMessageData &R) {
  UIManager *hub = UIManager::ins;
  if (R.roll) {
    // The change in bankroll comes with the result, not the roll, so it is copied in before the
    // row goes to the rolls tab.
    R.roll->bankroll_change = R.bankroll_change;
    if (hub != nullptr && hub->RollsTab_Core_ != nullptr)
      hub->RollsTab_Core_->Add_Roll(*R.roll);
  }
  if (hub == nullptr)
    return;
  // The puck still shows the point the roll was thrown under.
  const bool puckOn = BettingRules::ins != nullptr && BettingRules::ins->puckToggle.isOn;
  const int n = RolledTotal();
  bool comeOutOrSevenOut = true;
  // Puck on and an 8 rolled: the point round goes on, the don't pass bar goes dark and the come
  // odds stay. A 7, or a roll with the puck off, takes the other branch.
  if (puckOn && n != 7) {
    if (hub->DontPassLineBar != nullptr)
      hub->DontPassLineBar->Status_Controller.Set_BetStatus(Bet_Status::Dark);
    comeOutOrSevenOut = false;
  } else {
    // Come odds go only where their come spot has no stake; odds that still have a bet beside them
    // stay.
    for (std::size_t i = 0; i < hub->TradPointObjs.size(); ++i)
      if (Stake(BoxSpot(static_cast<int>(i), BoardData::Come)) == 0)
        if (ObjectDetails *odds = BoxSpot(static_cast<int>(i), BoardData::ComeOdds))
          odds->ClearBetLater();
  }
  // The don't-come spots below are left as they are on a crapless table.
  if (Crapless())
    return;
  for (std::size_t i = 0; i < hub->TradPointObjs.size(); ++i) {
    ObjectDetails *dontCome = BoxSpot(static_cast<int>(i), BoardData::DontCome);
    // Null is tested first because Stake would report it as 0. A don't-come spot with a stake
    // keeps its status and its odds.
    if (dontCome == nullptr || Stake(dontCome) != 0)
      continue;
    if (comeOutOrSevenOut) {
      dontCome->Status_Controller.Set_BetStatus(Bet_Status::ON);
      if (ObjectDetails *odds = BoxSpot(static_cast<int>(i), BoardData::DontComeOdds))
        odds->ClearBetLater();
    } else {
      dontCome->Status_Controller.Set_BetStatus(Bet_Status::Dark);
    }
  }
}

void GameEvents::New_Bets(const GenericMessageData &R) {
  UIManager *hub = UIManager::ins;
  InGame_BetsNew_Travelling *travel = hub != nullptr ? hub->BetsTravelling : nullptr;
  const int n = RolledTotal();
  // -1 when the total has no box, as with 7; then neither travel below is recorded.
  const int box = Get_BoardIndexBy(n);
  for (const auto &bet : R.bets_new) {
    if (!IsBoardAmount(bet.amount)) {
      platform::Debug::LogWarning("Round result: the new bet " + bet.type +
                                  " is out of range and was left out");
      continue;
    }
    const int amount = static_cast<int>(std::trunc(bet.amount));
    if (bet.is_contract && Has(bet.type, "COME")) {
      // Skips the five characters of "COME ", so "COME 10" gives "10". A plain "COME" gives empty
      // text, which matches no total.
      const std::string number = bet.type.size() > 5 ? bet.type.substr(5) : std::string();
      // Only the come bet of the rolled number travels; a contract on another number was on its
      // box before this roll.
      if (number == std::to_string(n) && box >= 0 && travel != nullptr)
        travel->ComeChipsValueTransfer(amount, box);
    } else if (Has(bet.type, "DC")) {
      // The box comes from the dice alone; the number in the type is not compared.
      if (box >= 0 && travel != nullptr)
        travel->DcChipsValueTransfer(amount, box);
    } else if (bet.is_contract && (bet.type == "TOWNALL" || bet.type == "DOWNTOWN" || bet.type == "UPTOWN")) {
      if (townBets::ins != nullptr && hub != nullptr) {
        ObjectDetails *spot = bet.type == "TOWNALL"    ? hub->townAll
                              : bet.type == "DOWNTOWN" ? hub->downTown
                                                       : hub->upTown;
        // Used here for all three town bets: the spot passed in says which one is meant.
        townBets::ins->SetUpTown(spot, amount, true);
      }
    }
  }
}

void GameEvents::TownBets(const GenericMessageData & /*R*/, TownFlags flags) {
  townBets *town = townBets::ins;
  if (town == nullptr)
    return;
  // Separate tests, since one roll can win more than one of them. SetUpTown without arguments
  // stands for the up-town win, unlike the call with a spot in New_Bets.
  if (flags.all)
    town->SetAllTown();
  if (flags.down)
    town->SetDownTOwn();
  if (flags.up)
    town->SetUpTown();
}
