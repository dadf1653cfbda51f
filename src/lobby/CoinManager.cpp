/*
 * Looks after the player's credit coins: balance, history, purchases reported to the server, and
 * transfers or tips to another user. GetMySQLToken signs in with a service account and stores
 * MySQL_Token, which the balance, history, purchase and transfer requests carry. A transfer needs
 * a successful FindUserData first, since that stores the receiver's id in TSocketManager and the
 * name in MySQL_Dealername. The busy flag keeps lookups and transfers from overlapping. Requests
 * go through Post, which reduces every outcome to a bool and the reply text.
 */
#include "lobby/CoinManager.h"

#include "lobby/CoinManager_List.h"
#include "lobby/CoinTexts.h"
#include "lobby/IAP_Manager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/store/Settings.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "round/GameManager.h"
#include "session/ApiManager.h"
#include "session/Links.h"
#include "session/TSocketManager.h"
#include "table/spriteEdit.h"

namespace {

// Null unless a player with a non-empty id is present. The pointer leads into the socket manager's
// own object, so fetch it again after a wait instead of keeping it.
const Root *Session() {
  auto *sockets = TSocketManager::ins;
  return sockets != nullptr && sockets->PlayerDetailObj && !sockets->PlayerDetailObj->id.empty()
             ? &*sockets->PlayerDetailObj
             : nullptr;
}

void Show(platform::ui::Text *text, const std::string &value) {
  if (text != nullptr)
    text->text = value;
}

void Shown(platform::Component *part, bool shown) {
  if (part != nullptr)
    part->gameObject()->SetActive(shown);
}

void Empty(platform::ui::InputField *field) {
  if (field != nullptr)
    field->set_text("");
}

void Bind(platform::ui::Button *button, std::function<void()> action) {
  if (button == nullptr)
    return;
  // Earlier listeners go first, so binding a button again does not make one press act twice. This
  // also removes listeners added elsewhere.
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener(std::move(action));
}

} // namespace

platform::ui::Color CoinManager::Tone(bool green) {
  // The shared palette decides the colours when it exists; the fixed ones serve only without it.
  if (const auto *palette = spriteEdit::ins)
    return green ? palette->greenColor : palette->redColor;
  return green ? platform::ui::Color{0.18f, 0.75f, 0.3f, 1} : spriteEdit::kRed;
}

std::pair<std::string, std::string> CoinManager::ServiceAccount() {
  // Without a TSocketManager the live keys are read. On dev the first key is
  // "coins.account.dev.user".
  const bool dev = TSocketManager::ins != nullptr && TSocketManager::ins->ItsOnDev;
  const std::string base = dev ? "coins.account.dev." : "coins.account.live.";
  const auto &settings = platform::Settings::Current();
  return {settings.GetString(base + "user"), settings.GetString(base + "password")};
}

void CoinManager::Start() {
  // The field is read inside the lambda, at the press, so the search uses what is typed then and
  // not what it held at Start.
  Bind(Btn_Find_User, [this] { FindUserData(txt_DealerName != nullptr ? txt_DealerName->text() : ""); });
  Bind(Btn_TransferCC, [this] { SendPressed(); });
  Bind(Btn_Show_PurchaseCC_Modal, [this] { ShowPurchaseCreditCoinModal(); });
  Bind(Btn_Show_TransferCC_Modal, [this] { ShowTransferCreditCoinModal(); });
  Bind(Btn_Close_PurchaseCC_Modal, [this] { HidePurchaseCreditCoinModal(); });
  Bind(Btn_Close_TransferCC_Modal, [this] { HideTransferCreditCoinModal(); });
  Shown(txt_transferSuccessful, false);
  FoundFields(false);
}

std::string CoinManager::NotEnoughText() {
  std::string site = IAP_Manager::ProductSite();
  // The scheme has to go before the path: its own slashes would otherwise be the first ones found,
  // and the cut would leave nothing but the scheme.
  if (const auto scheme = site.find("://"); scheme != std::string::npos)
    site.erase(0, scheme + 3);
  if (const auto path = site.find('/'); path != std::string::npos)
    site.erase(path);
  return "You do not have enough Credit Coins for this transfer. Get more Credit Coins by signing in to " + site;
}

void CoinManager::FoundFields(bool shown) {
  Shown(txt_transferTitle, shown);
  Shown(text_TransferCCAmount, shown);
  Shown(MessageToUser, shown);
  Shown(Btn_TransferCC, shown);
}

void CoinManager::PostCoins(const std::string &link, const nlohmann::ordered_json &body,
                            std::function<void(bool, const std::string &)> then) {
  Post(link, body, MySQL_Token, std::move(then));
}

ApiManager *CoinManager::Api() const {
  // A manager set on this component wins over the GameManager's; with neither, the result is null
  // and Post reports failure.
  if (ApiManager_ != nullptr)
    return ApiManager_;
  return GameManager::ins != nullptr ? GameManager::ins->TApi : nullptr;
}

void CoinManager::Post(const std::string &link, const nlohmann::ordered_json &body, const std::string &token,
                       std::function<void(bool, const std::string &)> then) {
  ApiManager *api = Api();
  if (api == nullptr) {
    // Without an ApiManager the callback runs at once, before Post returns. Callers must therefore
    // set their state, such as busy, before they call Post.
    then(false, "");
    return;
  }
  auto reply = [then](ApiResponse outcome, const std::string &text, const ApiReply &) {
    then(outcome == ApiResponse::Done, text);
  };
  StartRoutine(api->RequestPostApi(link, body.dump(), reply, false, token));
}

void CoinManager::GetMySQLToken() {
  const Root *session = Session();
  // The request does not carry the player's id; the session only decides whether to sign in at
  // all.
  if (session == nullptr)
    return;
  const auto [user, password] = ServiceAccount();
  Post(Links::MySQL_Login(), nlohmann::ordered_json{{"username", user}, {"password", password}}, ApiManager::SessionToken,
       [this](bool done, const std::string &text) {
         const auto token = done ? coins::ReadCoinToken(text) : std::nullopt;
         // On failure the token held before stays in place, so later requests still carry it.
         if (!token) {
           // The reply of a refused sign-in may echo what was sent; only its outcome is logged.
           platform::Debug::LogError(done ? "Error: the coin sign-in reply holds no token"
                                          : "Error: the coin sign-in failed");
           return;
         }
         MySQL_Token = *token;
         // Each successful sign-in reloads the balance, so callers of GetMySQLToken need not ask
         // for it.
         CheckAvailableCoins();
       });
}

void CoinManager::ShowBalance() {
  Show(txt_CreditCoins, std::to_string(creditCoins));
  // The tip dialog's balance line, written as the dialog writes it.
  Show(txt_UserBalance, std::to_string(creditCoins) + "cc");
}

void CoinManager::CheckAvailableCoins() {
  const Root *session = Session();
  if (session == nullptr)
    return;
  MySQL_Userid = session->id;
  // The last balance stays usable (and shown) while the new one loads.
  if (!balanceKnown)
    Show(txt_CreditCoins, LoadingText);
  Post(Links::MySQL_AvailableCoins(), {{"userid", MySQL_Userid}}, MySQL_Token,
       [this](bool done, const std::string &text) {
         if (!done)
           return;
         // With exceptions turned off, a malformed body gives a discarded value, which fails the
         // is_object test below.
         const auto reply = nlohmann::json::parse(text, nullptr, false);
         if (!reply.is_object() || !reply.contains("coins_available") || !reply["coins_available"].is_string())
           return;
         const auto coins = coins::ReadWholeCoins(reply["coins_available"].get<std::string>());
         // The limit keeps the cast to int exact, as a 32-bit int ends at 2,147,483,647. An
         // unusable reply leaves the last balance and balanceKnown as they were.
         if (!coins || *coins > 2'000'000'000)
           return;
         creditCoins = static_cast<int>(*coins);
         balanceKnown = true;
         ShowBalance();
       });
}

void CoinManager::GetPurchaseandTransferHistory() { StartRoutine(History()); }

platform::Routine CoinManager::History() {
  if (!balanceKnown)
    Show(txt_CreditCoins, LoadingText);
  // This only starts the sign-in. When a token is already held, the history request below goes out
  // with it and does not wait for the new one.
  GetMySQLToken();
  // A first sign-in is waited for, up to 5 s; after that the history goes with the token held.
  if (MySQL_Token.empty()) {
    const double until = platform::Time::time() + TokenWait;
    co_await platform::WaitUntil([this, until] { return !MySQL_Token.empty() || platform::Time::time() >= until; });
  }
  // Asked for only after the wait, as the player may have signed out during those seconds.
  const Root *session = Session();
  if (session == nullptr)
    co_return;
  MySQL_Userid = session->id;
  Post(Links::MySQL_PurchaseHistory(), {{"userid", MySQL_Userid}}, MySQL_Token,
       [this](bool done, const std::string &text) {
         if (!done)
           return;
         const auto reply = nlohmann::json::parse(text, nullptr, false);
         // A completed request with an unusable body counts as an empty history, so the list still
         // opens. A failed request leaves the list as it is.
         const nlohmann::json entries = reply.is_object() && reply.contains("data") && reply["data"].is_array()
                                            ? reply["data"]
                                            : nlohmann::json::array();
         if (CoManagerList != nullptr)
           CoManagerList->OpenThis(CoinManager_List::ReadEntries(entries), true);
         if (OnHistory)
           OnHistory(entries);
       });
}

void CoinManager::FindUserData(const std::string &screenname) {
  // Shares busy with the transfer, so the receiver cannot be looked up anew while coins are being
  // sent.
  if (busy)
    return;
  busy = true;
  // The name as typed is kept; the transfer sends it as "dsname" and shows it in the result line.
  MySQL_Dealername = screenname;
  Post(Links::FindUserID(), {{"screen_name", screenname}}, ApiManager::SessionToken,
       [this](bool done, const std::string &text) {
         busy = false;
         const auto reply = done ? nlohmann::json::parse(text, nullptr, false) : nlohmann::json();
         const bool found = reply.is_object() && reply.value("success", false) == true &&
                            reply.contains("user_id") && reply["user_id"].is_string() &&
                            reply.contains("screen_name") && reply["screen_name"].is_string();
         // A failed search empties the id, and TransferUserSetData refuses an empty one, so coins
         // cannot go to the user found before.
         if (TSocketManager::ins != nullptr)
           TSocketManager::ins->MySQL_dealerID = found ? reply["user_id"].get<std::string>() : "";
         Shown(txt_screennameFound, true);
         Shown(txt_transferSuccessful, found);
         FoundFields(found);
         if (auto *t = txt_screennameFound) {
           t->color = Tone(found);
           // The name comes from the reply and is escaped so that markup in it is not applied to
           // the label.
           t->text = found ? "We found " + platform::ui::EscapeRichText(reply["screen_name"].get<std::string>()) +
                                 " in our database!"
                           : NotFoundText;
         }
       });
}

void CoinManager::Result(const std::string &text, bool ok) {
  Shown(txt_transferSuccessful, true);
  if (auto *t = txt_transferSuccessful) {
    t->color = Tone(ok);
    t->text = text;
  }
}

// True means only that the request was handed to Post; the outcome reaches finished. When the
// result is false, finished is never called.
bool CoinManager::TransferUserSetData(const std::string &Message, bool Tip, long long amount,
                                      std::function<void(bool)> finished) {
  const Root *session = Session();
  const long long least = Tip ? 100 : 1;
  // A tip starts at 100 and a transfer at 1. With 250 coins, a tip of 99 and a transfer of 251 are
  // refused, while a tip of 100 passes.
  if (session == nullptr || busy || amount < least || amount > creditCoins)
    return false;
  const std::string dealerId = TSocketManager::ins != nullptr ? TSocketManager::ins->MySQL_dealerID : "";
  if (dealerId.empty())
    return false;
  MySQL_Screenname = session->screen_name;
  MySQL_Userid = session->id;
  // The cast loses nothing, because amount is at most creditCoins, itself an int. The reply reads
  // this member for its message.
  tranferCCamount = static_cast<int>(amount);
  busy = true;
  // "coins" goes out as a number but "type" as text: "1" for a tip, "2" for a transfer.
  const nlohmann::ordered_json body = {{"userId", MySQL_Userid},      {"dealerId", dealerId},
                               {"coins", tranferCCamount},    {"usname", MySQL_Screenname},
                               {"dsname", MySQL_Dealername}, {"message", Message},
                               {"type", Tip ? "1" : "2"}};
  Post(Links::MySQL_TipDealer(), body, MySQL_Token, [this, Tip, Message, finished](bool done, const std::string &) {
    busy = false;
    if (finished)
      finished(done);
    if (!done) {
      Result(FailedText, false);
      // The two seconds leave the message readable before the transfer dialog is emptied. A tip
      // does not use that dialog's fields, so nothing is reset for it.
      if (!Tip)
        Invoke("ResetTranferModal", 2, [this] { ResetTranferModal(); });
      return;
    }
    // Built now, since the reset scheduled below clears MySQL_Dealername.
    Result("We have transferred " + std::to_string(tranferCCamount) + "cc to " +
               platform::ui::EscapeRichText(MySQL_Dealername),
           true);
    // creditCoins is not lowered here; the new balance comes from the server's answer.
    CheckAvailableCoins();
    GetPurchaseandTransferHistory();
    if (Tip && OnTipSent)
      OnTipSent(Message, tranferCCamount);
    if (!Tip)
      Invoke("ResetTranferModal", 2, [this] { ResetTranferModal(); });
  });
  return true;
}

// The payment id, coin amount, price and tag must be set before the call. Without a session, the
// user id and name stored last are sent.
void CoinManager::PostPurchaseCoinToServer(std::function<void(bool)> reported) {
  if (const Root *session = Session()) {
    MySQL_Userid = session->id;
    MySQL_Screenname = session->screen_name;
  }
  const nlohmann::ordered_json body = {{"paymentId", MySQL_PaymentIDfromMobileDevices},
                               {"userId", MySQL_Userid},
                               {"coins", MySQL_PurchasedCCamount},
                               {"price", MySQL_Price_of_CCamount},
                               {"from", MySQL_TagPurchased},
                               {"usname", MySQL_Screenname}};
  Post(Links::MySQL_PostPurchaseCoinToServer(), body, MySQL_Token,
       [this, reported](bool done, const std::string &) {
         // Only an accepted purchase reloads the history, which also signs in again and so
         // refreshes the balance. The caller hears of either outcome.
         if (done)
           GetPurchaseandTransferHistory();
         if (reported)
           reported(done);
       });
}

// Puts the dialog back to its state before a search: the amount, message and send button stay
// hidden until FindUserData finds someone.
void CoinManager::ResetTranferModal() {
  MySQL_Dealername.clear();
  Empty(txt_DealerName);
  Empty(text_TransferCCAmount);
  Empty(MessageToUser);
  Show(txt_screennameFound, "");
  Show(txt_transferSuccessful, "");
  Shown(txt_screennameFound, false);
  Shown(txt_transferSuccessful, false);
  FoundFields(false);
}

void CoinManager::SendPressed() {
  if (busy || text_TransferCCAmount == nullptr)
    return;
  const auto amount = coins::ReadWholeCoins(text_TransferCCAmount->text());
  if (!amount || *amount > 2'000'000'000)
    return;
  // Checked here as well as in TransferUserSetData, because that method refuses without a message
  // and the player should see why.
  if (*amount > creditCoins) {
    Result(NotEnoughText(), false);
    // A reset still pending from an earlier transfer would wipe this message too soon, so it is
    // dropped and a new one set for five seconds.
    CancelInvoke("ResetTranferModal");
    Invoke("ResetTranferModal", 5, [this] { ResetTranferModal(); });
    return;
  }
  TransferUserSetData(MessageToUser != nullptr ? MessageToUser->text() : "", false, *amount);
}

void CoinManager::ShowPurchaseCreditCoinModal() {
  if (ModalPurchaseCreditCoin != nullptr)
    ModalPurchaseCreditCoin->SetActive(true);
}

void CoinManager::HidePurchaseCreditCoinModal() {
  if (ModalPurchaseCreditCoin != nullptr)
    ModalPurchaseCreditCoin->SetActive(false);
}

void CoinManager::ShowTransferCreditCoinModal() {
  if (ModalTransferCreditCoin != nullptr)
    ModalTransferCreditCoin->SetActive(true);
}

void CoinManager::HideTransferCreditCoinModal() {
  // A reset left pending could fire after the dialog is opened again and erase what was typed, so
  // it is cancelled and done at once.
  CancelInvoke("ResetTranferModal");
  ResetTranferModal();
  if (ModalTransferCreditCoin != nullptr)
    ModalTransferCreditCoin->SetActive(false);
}
