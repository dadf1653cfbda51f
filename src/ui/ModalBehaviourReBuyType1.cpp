/*
 * Offers a re-buy and reports the player's answer. Opening refreshes the bankroll, then
 * updateUIText combines it with the current table's re-buy settings, or with a default table when
 * none is set. StartStep puts its own confirm handler in place of the base one, so that YES
 * carries arguments.
 */
#include "ui/ModalBehaviourReBuyType1.h"

#include <cmath>

#include "lobby/ReBuyNW.h"
#include "platform/core/NumberFormat.h"
#include "round/GameManager.h"
#include "table/InGame_PlayerStatistics.h"
#include "table/UIManager.h"
#include "ui/TableMoneyFormat.h"

void ModalBehaviourReBuyType1::InstantiateModalMessage(ModalMessage *request) {
  // Only a request with extras refreshes the bankroll; otherwise the last value stays. It must
  // precede the base call, which fills the labels.
  if (request && request->NeccesaryNames && UIManager::ins && UIManager::ins->GameStatistic)
    UserBankroll = UIManager::ins->GameStatistic->bankroll;
  ModalBehaviour::InstantiateModalMessage(request);
}

std::string ModalBehaviourReBuyType1::RemainingLine(int remaining) {
  // The count includes the re-buy on offer, so the line shows one less: 5 gives 4, 2 gives the
  // singular 1, and 1 or below gives 0. Above 1000 counts as unlimited.
  if (remaining > 1000)
    return "You will have unlimited re-buys remaining after this";
  const auto line = [](int n, const char *tail) {
    return "You will have <color=#FE9700>" + platform::FormatN0(n) + tail;
  };
  if (remaining >= 3)
    return line(remaining - 1, "</color> re-buys remaining after this");
  if (remaining == 2)
    return line(1, "</color> re-buy remaining after this");
  return line(0, "</color> re-buys remaining after this");
}

void ModalBehaviourReBuyType1::updateUIText() {
  const Tables table =
      UIManager::ins && UIManager::ins->CurrentTableDetail ? *UIManager::ins->CurrentTableDetail : Tables{};
  const int amount = table.rebuys_amount;
  const std::string money = TableMoneyFormat();
  if (auto *t = CurrentBankrollText.get())
    t->text = platform::FormatNumber(UserBankroll, money);
  if (auto *t = AfterRebuyText.get())
    t->text = platform::FormatNumber(UserBankroll + amount, money);
  if (auto *t = RebuyAmountText.get())
    t->text = "REBUY FOR " + std::to_string(amount);
  if (auto *t = RemainingText.get())
    t->text = RemainingLine(table.rebuys_max - ReBuyNW::RebuysThatUserDid);
}

void ModalBehaviourReBuyType1::StartStep() {
  ModalBehaviour::StartStep();
  if (auto *confirm = buttonConfirm.get()) {
    confirm->onClick.RemoveAllListeners();
    confirm->onClick.AddListener([this] {
      // A re-buy the player cancelled, or that was closed from code, is never requested.
      if (isClosing() && !confirmed)
        return;
      confirmed = true;
      const float rack =
          UIManager::ins && UIManager::ins->GameStatistic ? UIManager::ins->GameStatistic->myRack : 0;
      // Only a negative rack is handed over, cut toward zero: -12.7 gives -12, while 40 gives 0.
      const int cashOut = rack < 0 ? static_cast<int>(std::trunc(rack)) : 0;
      const std::string name = GameManager::ins ? GameManager::ins->Get_UserScreenName() : std::string();
      onEvent(UIModal::EventType::YES, ModalArgs{cashOut, name});
      HideMessage();
    });
  }
}
