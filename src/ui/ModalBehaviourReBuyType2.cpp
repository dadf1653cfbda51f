/*
 * Explains whether a re-buy is open, and reports the player's answer. updateUIText has two
 * layouts: one for used-up re-buys, without the percentage, and one comparing the bankroll with
 * the table's starting bankroll. StartStep replaces the base button handlers, and both
 * replacements close the dialog along the confirmed path.
 */
#include "ui/ModalBehaviourReBuyType2.h"

#include <algorithm>
#include <string>

#include "lobby/ReBuyNW.h"
#include "platform/core/NumberFormat.h"
#include "table/InGame_PlayerStatistics.h"
#include "table/UIManager.h"
#include "ui/TableMoneyFormat.h"

void ModalBehaviourReBuyType2::updateUIText() {
  const Tables table =
      UIManager::ins && UIManager::ins->CurrentTableDetail ? *UIManager::ins->CurrentTableDetail : Tables{};
  const std::string money = TableMoneyFormat();
  const float bankroll =
      UIManager::ins && UIManager::ins->GameStatistic ? UIManager::ins->GameStatistic->bankroll : 0;
  const int remaining = table.rebuys_max - ReBuyNW::RebuysThatUserDid;
  const int shown = std::max(remaining, 0);
  if (auto *t = BankrollText.get())
    t->text = platform::FormatNumber(bankroll, money);

  // A negative count, when more re-buys were used than the table allows, is treated like zero.
  if (remaining <= 0) {
    if (auto *t = ExplanationText.get())
      t->text = "You have used <color=#FE9700>" + platform::FormatN0(table.rebuys_max) +
                (table.rebuys_max == 1 ? "</color> re-buy" : "</color> re-buys");
    if (auto *t = RemainingText.get())
      t->text = "You have <color=#FE9700>0</color> re-buys remaining";
    if (auto *t = PercentageText.get())
      t->gameObject()->SetActive(false);
    return;
  }

  const float start = table.starting_bankroll;
  // A table without a starting bankroll has no share to show; 0% keeps the line readable.
  const int percent = start > 0 ? static_cast<int>(bankroll / start * 100.0f) : 0;
  const std::string startText = platform::FormatNumber(start, money);
  if (auto *t = ExplanationText.get())
    t->text = "The starting bankroll for this table is " + startText +
              "\nYour bankroll must be at 20% or less of the\nstarting bankroll to be eligible for a re-buy";
  if (auto *t = RemainingText.get()) {
    if (shown > 1000)
      t->text = "You have unlimited re-buys remaining";
    else
      t->text = "You have <color=#FE9700>" + platform::FormatN0(shown) +
                (shown == 1 ? "</color> re-buy remaining" : "</color> re-buys remaining");
  }
  if (auto *t = PercentageText.get()) {
    // An earlier dialog with no re-buys left may have switched this object off, so it is switched
    // on again.
    t->gameObject()->SetActive(true);
    t->text = "or " + std::to_string(percent) + "% of " + startText;
  }
}

void ModalBehaviourReBuyType2::StartStep() {
  ModalBehaviour::StartStep();
  // RebuyAccepted is read here, when the buttons are wired, not at the click.
  if (auto *confirm = buttonConfirm.get(); confirm && !RebuyAccepted) {
    confirm->onClick.RemoveAllListeners();
    confirm->onClick.AddListener([this] {
      if (confirmed || isClosing())
        return;
      confirmed = true;
      HideMessage();
      // HideMessage only schedules the fade, so the request is still attached and receives this
      // event.
      onEvent(UIModal::EventType::YES, ModalArgs{});
    });
  }
  if (auto *cancel = buttonCancel.get()) {
    cancel->ResetEvents();
    cancel->btnClicked.Add(this, [this](bool) {
      if (isClosing())
        return;
      // Setting confirmed here makes the close pause and report OK before Closed, although the
      // answer itself goes out as NonN instead of Cancelled.
      confirmed = true;
      HideMessage();
      onEvent(UIModal::EventType::NonN, ModalArgs{});
    });
  }
}
