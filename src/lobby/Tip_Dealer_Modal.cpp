#include "lobby/Tip_Dealer_Modal.h"

#include "lobby/CoinManager.h"
#include "lobby/CoinTexts.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "session/TSocketManager.h"
#include "table/UIManager.h"

namespace {

void Show(platform::ui::Text *text, const std::string &value) {
  if (text != nullptr)
    text->text = value;
}

const Tables *Current() {
  return UIManager::ins != nullptr && UIManager::ins->CurrentTableDetail ? &*UIManager::ins->CurrentTableDetail
                                                                          : nullptr;
}

} // namespace

Tip_Dealer_Modal::Decision Tip_Dealer_Modal::Decide(std::optional<int> option, const std::string &freeField,
                                                    int balance) {
  long long amount = 0;
  if (option) {
    amount = *option;
  } else if (!freeField.empty()) {
    const auto typed = coins::ReadWholeCoins(freeField);
    if (!typed || *typed > 2'000'000'000)
      return {};
    amount = *typed;
  }
  const int value = static_cast<int>(amount);
  if (amount <= 0)
    return {Outcome::Nothing, 0};
  if (amount < 100)
    return {Outcome::TooLow, value};
  if (amount > balance)
    return {Outcome::NeedCoins, value};
  return {Outcome::Confirm, value};
}

std::string Tip_Dealer_Modal::ConfirmText(const std::string &admin, int amount, const std::string &message) {
  return "Sending " + platform::ui::EscapeRichText(admin) + " " + std::to_string(amount) +
         " Credit Coins<br>along with the message:<br> <i>" + platform::ui::EscapeRichText(message) + "</i>";
}

void Tip_Dealer_Modal::Note(const std::string &text, bool backToNormal) {
  Show(txt_Note, text);
  if (backToNormal) {
    CancelInvoke("ChangeUserNoteToNormal");
    Invoke("ChangeUserNoteToNormal", 1, [this] { ChangeUserNoteToNormal(); });
  }
}

void Tip_Dealer_Modal::ChangeUserNoteToNormal() { Show(txt_Note, NormalNote); }

void Tip_Dealer_Modal::TippedPressed() {
  const Decision d = Decide(selectedOption, freeAmount, CurrentUserBalance);
  if (d.outcome == Outcome::Nothing)
    return;
  TipAmount = d.amount;
  switch (d.outcome) {
  case Outcome::Nothing:
    return;
  case Outcome::TooLow:
    Note(TooLowNote, true);
    return;
  case Outcome::NeedCoins:
    Note(LackNote, true);
    ShowWarningPanel("Credit Coins Needed",
                     "You don't have enough Credit Coins<br>to tip this amount.<br><br>Top up your credit coin balance",
                     " BUY NOW ", [this] {
                       if (OpenBuyButton)
                         OpenBuyButton();
                     });
    return;
  case Outcome::Confirm: {
    const Tables *table = Current();
    ShowWarningPanel("PLEASE CONFIRM", ConfirmText(table ? table->screen_name : "", d.amount, messageText),
                     "SEND NOW", [this] { SendTip(); });
    return;
  }
  }
}

void Tip_Dealer_Modal::SendTip() {
  const Tables *table = Current();
  CoinManager *wallet = CoinManager::ins;
  if (table == nullptr || wallet == nullptr)
    return;
  wallet->MySQL_Dealername = table->screen_name;
  if (TSocketManager::ins != nullptr)
    TSocketManager::ins->MySQL_dealerID = table->user_id;
  const bool sent = wallet->TransferUserSetData(messageText, true, TipAmount, [this](bool done) {
    if (!done) {
      Note(RefusedNote, true);
      return;
    }
    if (Gmj_PanelOne != nullptr)
      Gmj_PanelOne->SetActive(false);
  });
  if (!sent)
    Note(RefusedNote, true);
}

void Tip_Dealer_Modal::ShowWarningPanel(const std::string &title, const std::string &description,
                                        const std::string &button, std::function<void()> confirm) {
  Show(WP_Title, title);
  Show(WP_Description, description);
  Show(WP_ButtonText, button);
  confirm_ = std::move(confirm);
  if (WP_Panel != nullptr)
    WP_Panel->SetActive(true);
}

void Tip_Dealer_Modal::ConfirmWarningPanel() {
  auto action = confirm_;
  if (action)
    action();
  Close_WPPanel();
}

void Tip_Dealer_Modal::Close_WPPanel() {
  if (WP_Panel != nullptr)
    WP_Panel->SetActive(false);
}
