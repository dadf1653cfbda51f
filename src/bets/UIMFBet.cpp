#include "bets/UIMFBet.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "bets/BRStaticBetBNR.h"
#include "bets/BetSounds.h"
#include "bets/ChipMath.h"
#include "bets/InGame_BetsController.h"
#include "bets/MainBetsRules.h"
#include "bets/MinMax.h"
#include "bets/ObjectDetails.h"
#include "bets/UndoLastMove.h"
#include "history/InGame_DisplayHistory_RollData.h"
#include "history/PlayersHistoryAPI.h"
#include "history/RollsTab_Core.h"
#include "platform/core/NumberFormat.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "table/LineBetNames.h"
#include "platform/ui/Text.h"
#include "round/DiceManager.h"
#include "round/GameManager.h"
#include "session/CurrentTable.h"
#include "session/Tables.h"
#include "table/UIManager.h"

namespace {

// The spot a row of last round's bets was made on; none for a bet this board does not hold.
ObjectDetails *SpotOfRow(const std::string &type) {
  // One normaliser for every spelling of the line bets, so don't-pass odds never land on the pass line's.
  const std::string name = LineBetNames::BoardName(type);
  UIManager *hub = UIManager::ins;
  if (hub != nullptr) {
    if (name == "DON'T PASS")
      return hub->DontPassLineBar;
    if (name == "PASSLINE")
      return hub->PassLineBar;
    if (name == "PASS ODDS")
      return hub->PassLineOdds;
    if (name == "DP ODDS")
      return hub->DontPasslineOdds;
  }
  if (DiceManager::ins == nullptr || DiceManager::ins->mainBets == nullptr)
    return nullptr;
  return DiceManager::ins->mainBets->FindBets(name);
}

// A stake from the history is outside input: a negative or unreadable one counts nothing.
int RowStake(float betAmount) { return std::max(0, ChipMath::ToChips(std::floor(betAmount))); }

bool Repeatable(const ObjectDetails *spot) {
  return spot != nullptr && spot->Status_Controller.Can_Increase() && spot->Status_Controller.Can_Decrease();
}

bool MayTakeDown(const ObjectDetails *spot, bool dark) {
  const auto &holder = spot->Status_Controller;
  return spot->myChipValueWithoutVig > 0 && holder.IsInteractive && holder.Can_Increase() &&
         (!dark || holder.Can_Decrease());
}

void Record(LastMoveType &record, ObjectDetails *spot, int before) {
  const int change = spot->myChipValueWithoutVig - before;
  if (change != 0)
    record._savedBets.push_back(MultipleBetsSaved{spot, static_cast<float>(std::abs(change)), change > 0});
}

void RackOut() {
  if (GameManager::ins != nullptr && GameManager::ins->CurrentController != nullptr)
    GameManager::ins->CurrentController->PlayRackOutAnimation();
}

// Asks the gate as the repeat itself, so that asking does not count as the player's own change of a bet
// and put the button back to its first stage.
bool RepeatAllowed() {
  const bool was = UIMFBet::IsRepeatingBet;
  UIMFBet::IsRepeatingBet = true;
  const bool allowed = InGame_BetsController::Allows(Bet_Modifier_From::User);
  UIMFBet::IsRepeatingBet = was;
  return allowed;
}

} // namespace

void UIMFBet::TakeAllDownInto(LastMoveType &record, bool dark) {
  if (UIManager::ins != nullptr && UIManager::ins->InteractionUI != nullptr)
    UIManager::ins->InteractionUI->SetActive(false);
  if (DiceManager::ins == nullptr)
    return;
  // Taking a bet down takes it off the active list.
  const std::vector<ObjectDetails *> active = DiceManager::ins->BetsActivated;
  for (ObjectDetails *spot : active) {
    if (spot == nullptr || !MayTakeDown(spot, dark))
      continue;
    record._savedBets.push_back(
        MultipleBetsSaved{spot, static_cast<float>(spot->myChipValueWithoutVig), false});
    MinMax::PutBetDown(spot, false);
  }
}

// Not gated: a bankroll cut below the chips on the table must take them down whatever the round's state.
void UIMFBet::AllBetsDownClick(bool dark) {
  UndoLastMove::AsOneStep(BRStaticBetBNR::lastMoveType, LastTypeUndoMove::Betoutadd,
                          [dark] { TakeAllDownInto(BRStaticBetBNR::lastMoveType, dark); });
}

void UIMFBet::RepeatLastBet(bool playSound) {
  if (!RepeatAllowed())
    return;
  if (playSound)
    BetSounds::Play(&SoundManager::AddChipsClip);
  const Tables *table = velmora::session::CurrentTableRecord();
  const std::string name = GameManager::ins != nullptr ? GameManager::ins->Get_UserScreenName() : "Guest";
  if (table != nullptr && table->no_of_players == "one") {
    if (DiceManager::ins == nullptr)
      return;
    const auto found = DiceManager::ins->LastHistoryAPI.find(name);
    if (found != DiceManager::ins->LastHistoryAPI.end())
      RepeatLastBet(&found->second);
    return;
  }
  UIManager *hub = UIManager::ins;
  if (hub == nullptr || hub->RollsTab_Core_ == nullptr || DisplayHistoryData::ins == nullptr ||
      DisplayHistoryData::ins->InRollData == nullptr)
    return;
  const auto roll = hub->RollsTab_Core_->Get_LastRoll();
  if (!roll)
    return;
  const std::string key = std::to_string(roll->roll_number) + "/" + std::to_string(roll->shooter_number);
  // The answer may come after this panel is gone: it goes to whichever instance is current then.
  DisplayHistoryData::ins->InRollData->getHistoryData(
      key, roll->roll_number, roll->shooter_number, name, [](std::optional<PlayersHistoryAPI> history) {
        if (UIMFBet::ins != nullptr)
          UIMFBet::ins->RepeatLastBet(history ? &*history : nullptr);
      });
}

void UIMFBet::RepeatLastBet(const PlayersHistoryAPI *history) {
  UIManager *hub = UIManager::ins;
  // Betting may have closed while the history was being fetched.
  if (hub == nullptr || !RepeatAllowed())
    return;
  if (history == nullptr || history->bet_result.empty()) {
    if (hub->NoHistoryTxtObj != nullptr)
      hub->NoHistoryTxtObj->SetActive(true);
    return;
  }
  IsRepeatingBet = true;
  const bool doubling = hub->RepeatDouble;

  // The rows' spots, each once: a doubled spot is doubled once however many rows name it.
  std::vector<std::pair<ObjectDetails *, int>> rows;
  for (const auto &row : history->bet_result) {
    ObjectDetails *spot = SpotOfRow(row.type);
    if (doubling && std::any_of(rows.begin(), rows.end(), [spot](const auto &r) { return r.first == spot; }))
      continue;
    rows.emplace_back(spot, RowStake(row.bet_amount));
  }

  // Whether the rack can pay is known before anything moves, so a repeat it cannot pay changes nothing:
  // the first stage counts what the take-down would give back, the second the stakes it would double.
  long long need = 0;
  long long rack = MinMax::WholeRack();
  if (doubling) {
    for (const auto &[spot, stake] : rows)
      if (Repeatable(spot))
        need += spot->myChipValueWithoutVig;
  } else {
    for (const auto &row : history->bet_result)
      need += RowStake(row.bet_amount);
    if (DiceManager::ins != nullptr)
      for (const ObjectDetails *spot : DiceManager::ins->BetsActivated)
        if (spot != nullptr && MayTakeDown(spot, true))
          rack += spot->GetTotalChipValue();
  }
  if (need > rack) {
    RackOut();
    IsRepeatingBet = false;
    return;
  }

  UndoLastMove::AsOneStep(lastMoveType, LastTypeUndoMove::BetRepeat, [&] {
    if (!doubling) {
      // The take-down belongs to the repeat's own undo step.
      TakeAllDownInto(lastMoveType, true);
      hub->RepeatDouble = true;
      if (hub->RepeatBtnTxt != nullptr)
        hub->RepeatBtnTxt->text = "Double";
    }
    for (const auto &[spot, stake] : rows) {
      if (!Repeatable(spot))
        continue;
      const int before = spot->myChipValueWithoutVig;
      if (doubling) {
        if (before > 0)
          MinMax::AddAmountChip(spot, before, Bet_Modifier_From::Game, false, false, false, false);
      } else {
        MinMax::DirectlySetChipToIt(spot, stake, Bet_Modifier_From::Game);
      }
      Record(lastMoveType, spot, before);
      if (spot->Status_Controller.ItsAPuckBet())
        spot->Status_Controller.Set_BetStatus(Bet_Status::ON);
    }
  });
  IsRepeatingBet = false;
}

void UIMFBet::ShowHopBets(bool shown) {
  UIManager *hub = UIManager::ins;
  if (hub == nullptr || hub->HopBetScreen == nullptr)
    return;
  auto *rect = hub->HopBetScreen->GetComponent<platform::ui::RectTransform>();
  const float scale = shown ? 1.0f : 0.0f;
  if (rect != nullptr)
    rect->set_localScale({scale, scale, scale});
}

void UIMFBet::OpenHopBetsClick() {
  BetSounds::Play(&SoundManager::ButtonClickClip);
  ShowHopBets(true);
}

void UIMFBet::CloseHopBetsClick(bool playSound) {
  if (playSound)
    BetSounds::Play(&SoundManager::ButtonClickClip);
  ShowHopBets(false);
}

void UIMFBet::AddToHopeValue(int newStake, int oldStake, Board_ID boardId) {
  UIManager *hub = UIManager::ins;
  if (boardId != Board_ID::HopTab || hub == nullptr)
    return;
  const long long total = static_cast<long long>(hub->HopsBoard_BetsValue) + newStake - oldStake;
  hub->HopsBoard_BetsValue = ChipMath::ToChips(static_cast<double>(std::max(0LL, total)));
  if (hub->txt_OpenHopBetsHalf != nullptr)
    hub->txt_OpenHopBetsHalf->text =
        "HOPS & PROPS  " + platform::FormatNumber(hub->HopsBoard_BetsValue, "{0:#,###0}");
}

void UIMFBet::UpdateSettingBtnClick() {
  const Tables *table = velmora::session::CurrentTableRecord();
  if (table != nullptr && table->type == "group")
    return;
  BetSounds::Play(&SoundManager::ButtonClickClip);
  if (UIManager::ins != nullptr)
    UIManager::ins->SetbacktoMenu(true);
}
