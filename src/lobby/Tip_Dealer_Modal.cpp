/*
 * Runs a tip from the choice of an amount to its transfer. Instantiate_Tipping binds the controls
 * for a table, OpenPanelOne resets the dialog, and TippedPressed reads the controls and lets
 * Decide pick between a note, the store offer and the confirmation. The latter two share one
 * warning panel, whose button runs whatever confirm_ holds; for a confirmed tip that is SendTip.
 * The amount travels from TippedPressed to SendTip in the static TipAmount.
 */
#include "lobby/Tip_Dealer_Modal.h"

#include "lobby/CoinManager.h"
#include "lobby/CoinTexts.h"
#include "lobby/IAP_Manager.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "ui/Shiny_ButtonWithEvent.h"
#include "ui/Toggle_Controller.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "session/TSocketManager.h"
#include "table/UIManager.h"

namespace {

// Writes the text unescaped, because the notes and descriptions carry colour tags and line breaks.
// A name or message has to be escaped before it is passed in.
void Show(platform::ui::Text *text, const std::string &value) {
  if (text != nullptr)
    text->text = value;
}

// Points into UIManager's own optional and is null without a current table, so it is fetched at
// each use and not kept across callbacks.
const Tables *Current() {
  return UIManager::ins != nullptr && UIManager::ins->CurrentTableDetail ? &*UIManager::ins->CurrentTableDetail
                                                                          : nullptr;
}

} // namespace

// A selected option wins over the free field, and the minimum is checked before the balance. With
// a balance of 500, 99 is TooLow, 500 is Confirm and 501 is NeedCoins; with a balance of 50, an
// amount of 80 is still TooLow.
Tip_Dealer_Modal::Decision Tip_Dealer_Modal::Decide(std::optional<int> option, const std::string &freeField,
                                                    int balance) {
  long long amount = 0;
  if (option) {
    amount = *option;
  } else if (!freeField.empty()) {
    const auto typed = coins::ReadWholeCoins(freeField);
    // The cap keeps the amount within an int, so the cast below loses nothing. A larger number is
    // treated like unreadable text and leads to Nothing.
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

// Cancelling first restarts the wait: otherwise the timer of an earlier note would put the normal
// text over a newer note too soon.
void Tip_Dealer_Modal::Note(const std::string &text, bool backToNormal) {
  Show(txt_Note, text);
  if (backToNormal) {
    CancelInvoke("ChangeUserNoteToNormal");
    Invoke("ChangeUserNoteToNormal", 1, [this] { ChangeUserNoteToNormal(); });
  }
}

void Tip_Dealer_Modal::ChangeUserNoteToNormal() { Show(txt_Note, NormalNote); }

// Can run again for a later table, so old listeners are removed before new ones are added and one
// press acts once. Without BroadcastTable the opening button is hidden and just the cancel and
// add-coins buttons are bound.
void Tip_Dealer_Modal::Instantiate_Tipping(bool BroadcastTable) {
  tipping = BroadcastTable;
  auto bind = [](platform::ui::Button *button, std::function<void()> action) {
    if (button == nullptr)
      return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
  };
  bind(WP_Cancel, [this] { Close_WPPanel(); });
  bind(addButton, [this] { OpenBuyButton(); });
  if (btn_OpenTipTheDealer != nullptr)
    btn_OpenTipTheDealer->gameObject()->SetActive(BroadcastTable);
  if (!BroadcastTable)
    return;
  CoinManager *wallet = CoinManager::ins;
  if (wallet != nullptr) {
    // The balance is asked for only with a token in hand; without one the token is requested
    // instead. The loading text appears only while no balance is known, so a known figure stays
    // visible during the refresh.
    if (!wallet->MySQL_Token.empty()) {
      if (!wallet->balanceKnown && wallet->txt_CreditCoins != nullptr)
        wallet->txt_CreditCoins->text = CoinManager::LoadingText;
      wallet->CheckAvailableCoins();
    } else {
      wallet->GetMySQLToken();
    }
  }
  if (btn_OpenTipTheDealer != nullptr) {
    btn_OpenTipTheDealer->Interactive = true;
    btn_OpenTipTheDealer->ResetEvents();
    btn_OpenTipTheDealer->btnClicked.Add(this, [this](bool) {
      // The panel is reset before the dialog shows, so the previous tip's amount and message do
      // not appear.
      OpenPanelOne();
      modal_TipDealer.Show();
    });
  }
  if (secondTip != nullptr) {
    // Typing an amount of one's own clears the options.
    secondTip->onValueChanged.RemoveAllListeners();
    secondTip->onValueChanged.AddListener([this](const std::string &) {
      if (controllerToggles != nullptr && controllerToggles->Get_Value() >= 0)
        controllerToggles->Set_To(-1);
    });
  }
  if (controllerToggles != nullptr) {
    // The group's own action runs first; it is kept once, as later table loads bind again.
    if (!groupActionKept_) {
      groupAction_ = controllerToggles->ToggleChanged;
      groupActionKept_ = true;
    }
    controllerToggles->ToggleEvent([this, before = groupAction_](int id) {
      if (before)
        before(id);
      // An id of -1 or one past TogglesValues leaves the field alone. The amount is written
      // without notifying, since the field's change listener would otherwise clear the option just
      // picked.
      if (id >= 0 && id < static_cast<int>(TogglesValues.size()) && secondTip != nullptr)
        secondTip->SetTextWithoutNotify(std::to_string(TogglesValues[static_cast<std::size_t>(id)]));
    });
  }
  bind(tipAdminButton, [this] { TippedPressed(); });
  bind(WP_Confirmation, [this] { ConfirmWarningPanel(); });
}

void Tip_Dealer_Modal::OpenPanelOne() {
  if (Gmj_PanelOne != nullptr)
    Gmj_PanelOne->SetActive(true);
  if (controllerToggles != nullptr)
    controllerToggles->Set_To(-1);
  selectedOption.reset();
  TipAmount = 0;
  freeAmount.clear();
  messageText.clear();
  if (secondTip != nullptr)
    secondTip->SetTextWithoutNotify("");
  if (message != nullptr)
    message->SetTextWithoutNotify("");
  // Drops a note timer left from the previous opening; the note itself is put back to normal at
  // the end.
  CancelInvoke();
  Close_WPPanel();
  const Tables *table = Current();
  Show(txt_SubTitleUser,
       "Select the tip amount to send to " + platform::ui::EscapeRichText(table != nullptr ? table->screen_name : ""));
  CoinManager *wallet = CoinManager::ins;
  // The token tells an empty wallet from one not loaded yet: with a token a balance of 0 reads
  // "0cc", without one it reads "Loading...".
  const bool token = wallet != nullptr && !wallet->MySQL_Token.empty();
  if (wallet != nullptr && !token)
    wallet->GetMySQLToken();
  else if (wallet != nullptr)
    Show(txt_UserBalance, std::to_string(wallet->creditCoins) + "cc");
  CurrentUserBalance = wallet != nullptr ? wallet->creditCoins : 0;
  if (CurrentUserBalance == 0 && !token)
    Show(txt_UserBalance, "Loading...");
  ChangeUserNoteToNormal();
}

void Tip_Dealer_Modal::OpenBuyButton() {
  if (IAPMan != nullptr)
    IAPMan->ShowPurchaseModal();
  else if (storePanel != nullptr)
    storePanel->SetActive(true);
}

void Tip_Dealer_Modal::ReadControls() {
  if (controllerToggles != nullptr) {
    const int id = controllerToggles->Get_Value();
    // With TogglesValues of 100 and 500, id 1 selects 500, while -1 selects no option and leaves
    // the decision to the free field.
    selectedOption = id >= 0 && id < static_cast<int>(TogglesValues.size())
                         ? std::optional<int>(TogglesValues[static_cast<std::size_t>(id)])
                         : std::nullopt;
  }
  if (secondTip != nullptr)
    freeAmount = secondTip->text();
  if (message != nullptr)
    messageText = message->text();
  // A balance that arrived after the dialog opened counts.
  if (CoinManager::ins != nullptr && CoinManager::ins->balanceKnown)
    CurrentUserBalance = CoinManager::ins->creditCoins;
}

void Tip_Dealer_Modal::TippedPressed() {
  ReadControls();
  const Decision d = Decide(selectedOption, freeAmount, CurrentUserBalance);
  // Leaves before TipAmount is written, so a press without a usable amount changes neither the
  // note nor the last amount.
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
    // The panel's button leads to the store here and sends nothing; the player has to press the
    // tip button again after buying.
    ShowWarningPanel("Credit Coins Needed",
                     "You don't have enough Credit Coins<br>to tip this amount.<br><br>Top up your credit coin balance",
                     " BUY NOW ", [this] { OpenBuyButton(); });
    return;
  case Outcome::Confirm: {
    const Tables *table = Current();
    ShowWarningPanel("PLEASE CONFIRM", ConfirmText(table ? table->screen_name : "", d.amount, messageText),
                     "SEND NOW", [this] { SendTip(); });
    return;
  }
  }
}

// Reads the current table and wallet again, as either may have gone while the panel was open;
// without one of them nothing is sent. The recipient's name and ID are stored before the transfer
// is requested.
void Tip_Dealer_Modal::SendTip() {
  const Tables *table = Current();
  CoinManager *wallet = CoinManager::ins;
  if (table == nullptr || wallet == nullptr)
    return;
  wallet->MySQL_Dealername = table->screen_name;
  if (TSocketManager::ins != nullptr)
    TSocketManager::ins->MySQL_dealerID = table->user_id;
  // A refusal can come as a false return or later as a callback with done false. Both show the
  // note and leave the dialog open, so the typed amount and message remain for another try.
  const bool sent = wallet->TransferUserSetData(messageText, true, TipAmount, [this](bool done) {
    if (!done) {
      Note(RefusedNote, true);
      return;
    }
    if (Gmj_PanelOne != nullptr)
      Gmj_PanelOne->SetActive(false);
    modal_TipDealer.Hide();
  });
  if (!sent)
    Note(RefusedNote, true);
}

void Tip_Dealer_Modal::ShowWarningPanel(const std::string &title, const std::string &description,
                                        const std::string &button, std::function<void()> confirm) {
  Show(WP_Title, title);
  Show(WP_Description, description);
  Show(WP_ButtonText, button);
  // Set before the panel appears and replaced by each call, so the button acts for the text
  // currently shown.
  confirm_ = std::move(confirm);
  if (WP_Panel != nullptr)
    WP_Panel->SetActive(true);
}

void Tip_Dealer_Modal::ConfirmWarningPanel() {
  // Runs a copy, so the function being executed stays alive even if the action assigns a new
  // confirm_. The panel is hidden after the action, whatever it did.
  auto action = confirm_;
  if (action)
    action();
  Close_WPPanel();
}

void Tip_Dealer_Modal::Close_WPPanel() {
  if (WP_Panel != nullptr)
    WP_Panel->SetActive(false);
}
