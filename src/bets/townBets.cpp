/*
 * Keeps the three town bet spots in line with the server's reports: it places stakes, marks wins,
 * locks empty spots and takes the bets down. A spot's WIN status is the shared marker that its
 * stake has already left the table's count. Won sets it, SetUpTown refuses such a spot, and
 * LoseBetUpTown reads it to settle the count before clearing. checkEveryWin chooses between
 * clearing all three and locking the unstaked ones.
 */
#include "bets/townBets.h"

#include <cstddef>
#include <vector>

#include "bets/BoardTypes.h"
#include "bets/MinMax.h"
#include "bets/ObjectDetails.h"
#include "platform/scene/Instance.h"
#include "table/InGame_TableBonusBet.h"
#include "table/UIManager.h"

namespace {

std::size_t Entries(const std::optional<std::vector<int>> &list) { return list ? list->size() : 0; }

bool Is(const ObjectDetails *spot, Bet_Status status) {
  return spot != nullptr && spot->Status_Controller.Get_Status() == status;
}

bool WonOrLocked(const ObjectDetails *spot) {
  return Is(spot, Bet_Status::WIN) || Is(spot, Bet_Status::LOCKED);
}

} // namespace

void townBets::Awake() { platform::ClaimInstance(ins, this, platform::InstancePolicy::LastWins); }

// Looked up on every call rather than kept; without a UIManager the spot is null, which the
// methods using it skip.
ObjectDetails *townBets::townAll() const {
  return UIManager::ins != nullptr ? UIManager::ins->townAll : nullptr;
}
ObjectDetails *townBets::upTown() const {
  return UIManager::ins != nullptr ? UIManager::ins->upTown : nullptr;
}
ObjectDetails *townBets::downTown() const {
  return UIManager::ins != nullptr ? UIManager::ins->downTown : nullptr;
}

void townBets::SetAllTown() { Won(townAll()); }
void townBets::SetUpTown() { Won(upTown()); }
void townBets::SetDownTOwn() { Won(downTown()); }

void townBets::Won(ObjectDetails *spot) {
  // A repeated report must not take the stake off the table a second time.
  if (spot == nullptr || Is(spot, Bet_Status::WIN))
    return;
  // A spot totalling 25 passes -25 here, and the WIN status set next is what stops a second -25.
  MinMax::AddDirectlyToRack(-spot->GetTotalChipValue());
  spot->Status_Controller.Set_BetStatus(Bet_Status::WIN);
}

// A late stake report must not put chips back on a won bet, whose stake is already counted off.
// The amount replaces the spot's stake instead of adding to it.
void townBets::SetUpTown(ObjectDetails *spot, int amount, bool contracted) {
  if (spot == nullptr || Is(spot, Bet_Status::WIN))
    return;
  if (contracted)
    spot->Status_Controller.Set_BetStatus(Bet_Status::Contracted);
  MinMax::DirectlySetChipToIt(spot, amount, Bet_Modifier_From::Server);
}

void townBets::checkEveryWin(const std::optional<Velmora::Type::TownBets> &record) {
  if (!record)
    return;
  // A list the server left out counts as one with nothing in it.
  const std::size_t all = Entries(record->TOWNALL);
  const std::size_t up = Entries(record->UPTOWN);
  const std::size_t down = Entries(record->DOWNTOWN);
  const bool upDone = WonOrLocked(upTown()) && up > 5;
  const bool downDone = Is(downTown(), Bet_Status::WIN) || (Is(downTown(), Bet_Status::LOCKED) && down > 11);
  if (WonOrLocked(townAll()) && all > 5 && upDone && downDone) {
    TakeAllDown();
    return;
  }
  // A record whose lists are all empty or absent clears the bets, whereas no record at all changes
  // nothing.
  if (all == 0 && up == 0 && down == 0) {
    TakeAllDown();
    return;
  }
  // Only spots without a stake are locked; a staked one keeps its status.
  for (ObjectDetails *spot : {upTown(), downTown(), townAll()})
    if (spot != nullptr && spot->myChipValueWithoutVig <= 0)
      spot->Status_Controller.Set_BetStatus(Bet_Status::LOCKED);
}

// Without a TOWNALL list the icons stay as they were rather than being cleared.
void townBets::TownBetsSetIt(const std::optional<Velmora::Type::TownBets> &record) {
  if (!record || !record->TOWNALL || UIManager::ins == nullptr || UIManager::ins->GameBonusBet == nullptr)
    return;
  UIManager::ins->GameBonusBet->SetTownIcons(record->TOWNALL);
}

void townBets::LoseBetUpTown(ObjectDetails *spot) {
  if (spot == nullptr)
    return;
  // A won bet's stake already left the table; count it back so that taking the bet down, which
  // takes the spot's whole total off the table, settles to what is really there.
  if (Is(spot, Bet_Status::WIN))
    MinMax::AddDirectlyToRack(spot->GetTotalChipValue());
  // This must follow the WIN check above, since it overwrites that status. It also lets Won and
  // SetUpTown accept the spot again later.
  spot->Status_Controller.Set_BetStatus(Bet_Status::ON);
  MinMax::PutBetDown(spot, false);
}

void townBets::LoseAllTown() {
  LoseBetUpTown(townAll());
  LoseBetUpTown(upTown());
  LoseBetUpTown(downTown());
}

// Going through LoseBetUpTown counts won stakes back first: a won 25 is added and then taken down,
// so the table total ends unchanged.
void townBets::TakeAllDown() {
  LoseBetUpTown(upTown());
  LoseBetUpTown(downTown());
  LoseBetUpTown(townAll());
}
