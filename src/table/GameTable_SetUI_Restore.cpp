// The set-up's restoring steps: a joined table back to the state the server reports (its unresolved
// bets, the puck from the newest roll, the history tabs), and the practice table's empty history.

#include <cmath>
#include <optional>

#include "bets/BettingRules.h"
#include "bets/ChipMath.h"
#include "bets/MainBetsRules.h"
#include "bets/MinMax.h"
#include "bets/ObjectDetails.h"
#include "bets/betsCalculation.h"
#include "bets/townBets.h"
#include "history/RollHistory.h"
#include "history/RollStats.h"
#include "history/RollsTab_Core.h"
#include "history/ShooterStats.h"
#include "history/ShooterTab_Core.h"
#include "history/TabRollData.h"
#include "platform/core/Log.h"
#include "round/DiceManager.h"
#include "session/JsonParsing.h"
#include "session/WireJson.h"
#include "table/GameTable_SetUI.h"
#include "table/LineBetNames.h"
#include "table/UIManager.h"

namespace {

using betsUtilities::betsCalculation;

// A compact payload read into its record; anything that cannot be parsed or read is an empty record.
template <class Record> Record ReadPayload(const char *parent, const velmora::wire::Json &payload) {
  // Absent or empty text gives an empty record without a log line; only text that is there but
  // does not fit the record is logged. Callers therefore need no error path and treat both as no
  // history.
  const std::optional<std::string> text = JsonParsing::Program::ParseJson(parent, payload);
  if (!text || text->empty())
    return Record{};
  std::string error;
  if (auto record = velmora::wire::ParseRecord<Record>(*text, &error))
    return *record;
  platform::Debug::LogWarning(std::string("Join answer: unreadable ") + parent + " history: " + error);
  return Record{};
}

RollsTab_Core *RollsTab() { return UIManager::ins != nullptr ? UIManager::ins->RollsTab_Core_ : nullptr; }
ShooterTab_Core *ShootersTab() {
  return UIManager::ins != nullptr ? UIManager::ins->ShootersTab_Core : nullptr;
}

// The puck is held in two places, the dice manager and the bet calculation, and both must be
// cleared or they would disagree about the point.
void SetPuckOff() {
  if (DiceManager::ins != nullptr)
    DiceManager::ins->PuckNumber = 0;
  betsCalculation::PuckValue = 0;
}

void PuckToggleTo(int puck) {
  if (BettingRules::ins != nullptr)
    BettingRules::ins->SetPuckToggle(puck, true, true);
}

// Drops any fraction before the conversion, so 25.9 becomes 25 and never rounds up to more than
// the server reported.
int WholeAmount(double amount) { return ChipMath::ToChips(std::trunc(amount)); }

ObjectDetails *TownSpot(const std::string &type) {
  UIManager *hub = UIManager::ins;
  if (hub == nullptr)
    return nullptr;
  if (type == "TOWNALL")
    return hub->townAll;
  if (type == "DOWNTOWN")
    return hub->downTown;
  if (type == "UPTOWN")
    return hub->upTown;
  return nullptr;
}

// Must list the same names as TownSpot. The second pass over the bets skips these types, so a name
// known here but not there would be placed by neither pass.
bool IsTownType(const std::string &type) {
  return type == "TOWNALL" || type == "DOWNTOWN" || type == "UPTOWN";
}

} // namespace

// Treats puckNumber as the point before the roll. Point 6 with 3+3 is made and gives 0, as does
// any 7; point 8 with 2+3 stays 8. With the puck off, 2+3 sets 5, while 1+2 sets 3 only on a
// crapless table and otherwise leaves 0.
int GameTable_SetUI::PuckOfNewestRoll(int die1, int die2, int puckNumber, bool crapless) {
  const int total = die1 + die2;
  if (total == 7 || total == puckNumber)
    return 0;
  if (total != 0 && puckNumber == 0 && (crapless || (total >= 4 && total <= 10)))
    return total;
  return puckNumber;
}

void GameTable_SetUI::OpenEmptyHistoryTabs() {
  if (RollsTab_Core *rolls = RollsTab())
    rolls->Open();
  if (ShooterTab_Core *shooters = ShootersTab())
    shooters->Open();
  if (TabRollData::ins != nullptr)
    TabRollData::ins->SetNullStats();
}

// Needs no answer: the puck is cleared before the tabs open empty, and the board's toggle is moved
// last.
void GameTable_SetUI::SetOfflineData() {
  if (TabRollData::ins != nullptr)
    TabRollData::ins->SetNullStats();
  SetPuckOff();
  if (RollsTab_Core *rolls = RollsTab())
    rolls->Open();
  if (ShooterTab_Core *shooters = ShootersTab())
    shooters->Open();
  PuckToggleTo(0);
}

void GameTable_SetUI::SetOnlineData(const Velmora::Type::TableJoinAck *answer) {
  if (answer == nullptr)
    return;
  if (UIManager::ins != nullptr && UIManager::ins->MenuScreenPanel != nullptr)
    UIManager::ins->MenuScreenPanel->SetActive(false);
  const auto history = ReadPayload<RollHistory>("rolls", answer->roll_history);
  const auto distribution = ReadPayload<RollStats_Main>("rolls", answer->roll_distribution);
  const auto shooters = ReadPayload<ShooterStats>("shooters", answer->shooters);

  // Also reached when the history was unreadable, since that yields an empty record. The table
  // then opens like a new one even if the distribution or shooters held data.
  if (history.rolls.empty()) {
    SetPuckOff();
    if (RollsTab_Core *rolls = RollsTab())
      rolls->Open();
    if (ShooterTab_Core *tab = ShootersTab())
      tab->Open();
    PuckToggleTo(0);
    if (TabRollData::ins != nullptr)
      TabRollData::ins->SetNullStats();
    return;
  }
  // The list is taken as newest first, so the front roll decides the puck. The layout step must
  // already have set isCrapless, or totals like 3 and 11 would be judged by the wrong rules.
  const Velmora::Type::TableRoll &newest = history.rolls.front();
  const int puck =
      PuckOfNewestRoll(newest.dice_one, newest.dice_two, newest.puck_number, betsCalculation::isCrapless);
  if (TabRollData::ins != nullptr)
    TabRollData::ins->CalculateStats(distribution.rolls, puck);
  if (RollsTab_Core *rolls = RollsTab())
    rolls->Started(history.rolls);
  // Stored before the shooters tab starts and the toggle moves, so code they call finds the
  // restored point and not the previous table's.
  betsCalculation::PuckValue = puck;
  if (ShooterTab_Core *tab = ShootersTab())
    tab->Started(shooters.shooters, history.rolls);
  PuckToggleTo(puck);
}

void GameTable_SetUI::SetTableBetsAfterLoading(const Velmora::Type::TableJoinAck &answer) {
  bool contractedTown = false;
  // Contracted only when TOWNALL is present and not empty. The flag is worked out before any bet
  // is placed, because the first pass below hands it on with each town bet.
  if (answer.table && answer.table->town_bets && answer.table->town_bets->TOWNALL) {
    contractedTown = !answer.table->town_bets->TOWNALL->empty();
    if (townBets::ins != nullptr) {
      townBets::ins->TownBetsSetIt(answer.table->town_bets);
      townBets::ins->checkEveryWin(answer.table->town_bets);
    }
  }
  if (answer.unresolved_bets.empty())
    return;
  for (const Velmora::Type::Bet &bet : answer.unresolved_bets) {
    if (!IsTownType(bet.type) || townBets::ins == nullptr)
      continue;
    if (ObjectDetails *spot = TownSpot(bet.type))
      townBets::ins->SetUpTown(spot, WholeAmount(bet.amount), contractedTown);
  }
  const MainBetsRules *index = DiceManager::ins != nullptr ? DiceManager::ins->mainBets : nullptr;
  // Each bet is copied because its type is rewritten to the board's name before the lookup, and
  // the answer must stay as received. Bets without a positive amount or a matching spot are
  // skipped.
  for (Velmora::Type::Bet bet : answer.unresolved_bets) {
    if (!(bet.amount > 0) || IsTownType(bet.type))
      continue;
    bet.type = LineBetNames::BoardName(bet.type);
    ObjectDetails *spot = index != nullptr ? index->FindBets(bet.type) : nullptr;
    if (spot == nullptr)
      continue;
    // The chips go down first, marked as coming from the server, and the status then takes the
    // contract flag for that placed bet.
    MinMax::DirectlySetChipToIt(spot, WholeAmount(bet.amount), Bet_Modifier_From::Server);
    spot->Status_Controller.Get_Bet_Server(bet.is_contract);
  }
}
