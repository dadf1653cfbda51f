/*
 * Runs a rebuy from the button press to the server's answer. A press closes the queued modal and,
 * after a short delay, Decide picks a warning, a notice or the offer from the current table, the
 * header's bankroll and the count of rebuys. SentRequestBankRoll then posts the table id, and both
 * outcomes end in FinishRequest, which updates the shared count and frees the button.
 */
#include "lobby/ReBuyNW.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "round/GameManager.h"
#include "session/ApiManager.h"
#include "session/Links.h"
#include "table/InGame_PlayerStatistics.h"
#include "table/UIManager.h"
#include "ui/ModalContainerBehaviour.h"
#include "ui/ModalQueueBehaviour.h"

namespace {

// Points into UIManager's own record, so the methods here fetch it anew each time and do not store
// it.
const Tables *Current() {
  return UIManager::ins != nullptr && UIManager::ins->CurrentTableDetail ? &*UIManager::ins->CurrentTableDetail
                                                                          : nullptr;
}

// Without a header the bankroll reads 0, which Decide measures as 0 percent.
float HeaderBankroll() {
  return UIManager::ins != nullptr && UIManager::ins->GameStatistic != nullptr
             ? UIManager::ins->GameStatistic->getBankroll()
             : 0.0f;
}

void Warn(const std::string &title, const std::string &text) {
  if (ModalContainerBehaviour::ins != nullptr)
    ModalContainerBehaviour::ins->ShowAnyError(title, text, false);
}

} // namespace

void ReBuyNW::Start() {
  if (ReBuyButton != nullptr) {
    ReBuyButton->onClick.RemoveAllListeners();
    ReBuyButton->onClick.AddListener([this] { ReBuyFunction(); });
  }
}

// With 3 allowed and 1 done this gives "2 left". Exactly 1000 allowed is still counted; 1001 gives
// the blank text.
std::string ReBuyNW::CounterText(int allowed, int done) {
  if (allowed > UnlimitedAbove)
    return "";
  return std::to_string(std::max(0, allowed - done)) + " left";
}

void ReBuyNW::SetUpRebuys(int AllowedRebuys, int CurrentRebuys) {
  allowedRebuys = AllowedRebuys;
  RebuysThatUserDid = CurrentRebuys;
  if (RebuyRemainingAmt != nullptr)
    RebuyRemainingAmt->text = CounterText(AllowedRebuys, CurrentRebuys);
  // A single-player table ignores a press, so it shows no button to press.
  const Tables *table = Current();
  if (ReBuyButton != nullptr)
    ReBuyButton->gameObject()->SetActive(table == nullptr || table->no_of_players != "one");
}

// Reads the limit from the current table record, not from allowedRebuys, and leaves the text alone
// when there is no table.
void ReBuyNW::RefreshRebuys() {
  const Tables *table = Current();
  if (table != nullptr && RebuyRemainingAmt != nullptr)
    RebuyRemainingAmt->text = CounterText(table->rebuys_max, RebuysThatUserDid);
}

void ReBuyNW::ReBuyFunction() {
  if (ModalQueueBehaviour::ModalQueue != nullptr)
    ModalQueueBehaviour::ModalQueue->Hide();
  // Drops a call still waiting from an earlier press, so quick repeated presses open one modal.
  CancelInvoke("ShowModal");
  Invoke("ShowModal", 0.3, [this] { ShowModal(); });
}

// The order of the tests matters: a single-player table is ignored even if rebuys are disabled,
// and the check on the starting bankroll guards the division below.
ReBuyNW::Decision ReBuyNW::Decide(const Tables &table, float bankroll, int done) {
  if (table.no_of_players == "one")
    return Decision::Ignore;
  if (!table.rebuys_enabled)
    return Decision::Disabled;
  if (table.rebuys_max - done <= 0 || table.starting_bankroll <= 0)
    return Decision::Notice;
  // The cast cuts off the fraction, so with a start of 1000, a bankroll of 209 gives 20 and is
  // offered a rebuy, while 215 gives 21 and gets the notice.
  const int percent = static_cast<int>(bankroll / table.starting_bankroll * 100);
  return percent <= 20 ? Decision::Offer : Decision::Notice;
}

void ReBuyNW::ShowModal() {
  const Tables *table = Current();
  if (table == nullptr)
    return;
  // Decided when the delay ends, so it uses the table and bankroll of that moment, not those of
  // the press.
  switch (Decide(*table, HeaderBankroll(), RebuysThatUserDid)) {
  case Decision::Ignore:
    return;
  case Decision::Disabled:
    Warn("Rebuy Warning", "Rebuy Is Disabled on this table");
    return;
  case Decision::Offer:
    ShowRealRebuyPanel();
    return;
  case Decision::Notice:
    if (ModalContainerBehaviour::ins != nullptr)
      ModalContainerBehaviour::ins->modal_ReqRefused.Show();
    return;
  }
}

void ReBuyNW::ShowRealRebuyPanel() {
  if (ModalContainerBehaviour::ins != nullptr)
    ModalContainerBehaviour::ins->modal_Requests.Show();
}

void ReBuyNW::SentRequestBankRoll(const std::vector<std::any> & /*list*/) {
  const Tables *table = Current();
  ApiManager *api = TApi != nullptr ? TApi : (GameManager::ins != nullptr ? GameManager::ins->TApi : nullptr);
  if (table == nullptr || table->id.empty() || requesting)
    return;
  if (api == nullptr) {
    FinishRequest(false);
    return;
  }
  // Set before the routine starts, so a second call returns early until FinishRequest clears it.
  requesting = true;
  if (ReBuyButton != nullptr)
    ReBuyButton->interactable = false;
  const std::string body = nlohmann::json{{"table_id", table->id}}.dump();
  auto reply = [this](ApiResponse outcome, const std::string &text, const ApiReply &) {
    // Only an explicit success counts: a reply without it has not granted a bankroll.
    const auto parsed = nlohmann::json::parse(text, nullptr, false);
    const bool accepted = outcome == ApiResponse::Done && parsed.is_object() && parsed.contains("success") &&
                          parsed["success"].is_boolean() && parsed["success"].get<bool>();
    FinishRequest(accepted);
  };
  StartRoutine(api->RequestPostApi(Links::AskForNewBankRoll(), body, reply, false, ApiManager::SessionToken));
}

// The count rises before RefreshRebuys so that the counter shows the new number. A failure leaves
// it unchanged and lets the player try again.
void ReBuyNW::FinishRequest(bool accepted) {
  requesting = false;
  if (accepted)
    ++RebuysThatUserDid;
  else
    Warn("Re-buy Warning", "There was an issue connecting with the server, please try again!");
  RefreshRebuys();
  if (ReBuyButton != nullptr)
    ReBuyButton->interactable = true;
}
