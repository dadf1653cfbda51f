#pragma once
// The credit-coin wallet: signs in to the credit-coin service with the service account of the server
// set (settings coins.account.dev / coins.account.live, never written to a log or shown), keeps its
// token, reads the balance, finds a player through the game server and sends coins or tips. One
// transfer, tip or find at a time; the balance shown stays while it reloads.

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"
#include "platform/ui/Geometry.h"

class ApiManager;
class CoinManager_List;
namespace platform {
class GameObject;
}
namespace platform::ui {
class Button;
class InputField;
class Text;
} // namespace platform::ui

class CoinManager : public platform::Component {
public:
  static inline CoinManager *ins = nullptr;

  static constexpr const char *LoadingText = "Loading Coins...";
  static constexpr const char *NotFoundText = "Not found in our database. Please try again";
  static constexpr const char *FailedText = "We could not complete the transfer.  Please try again!";

  std::string MySQL_Token;
  int creditCoins = 0;
  // The balance has been read at least once.
  bool balanceKnown = false;
  std::string MySQL_Userid, MySQL_Screenname, MySQL_Dealername;
  int tranferCCamount = 0;
  std::string MySQL_PaymentIDfromMobileDevices;
  int MySQL_PurchasedCCamount = 0;
  float MySQL_Price_of_CCamount = 0;
  std::string MySQL_TagPurchased;

  // The REST client; the round hub's when unset.
  ApiManager *ApiManager_ = nullptr;
  platform::ui::Text *txt_CreditCoins = nullptr;
  platform::ui::Text *txt_UserBalance = nullptr;
  platform::ui::Text *txt_screennameFound = nullptr;
  platform::ui::Text *txt_transferSuccessful = nullptr;
  // The transfer dialog: the name field and find button, then (once a player is found) the title,
  // amount and message fields and the send button.
  platform::GameObject *ModalTransferCreditCoin = nullptr;
  platform::GameObject *ModalPurchaseCreditCoin = nullptr;
  platform::ui::InputField *txt_DealerName = nullptr;
  platform::ui::Text *txt_transferTitle = nullptr;
  platform::ui::InputField *text_TransferCCAmount = nullptr;
  platform::ui::InputField *MessageToUser = nullptr;
  platform::ui::Button *Btn_TransferCC = nullptr;
  platform::ui::Button *Btn_Find_User = nullptr;
  platform::ui::Button *Btn_Show_TransferCC_Modal = nullptr;
  platform::ui::Button *Btn_Show_PurchaseCC_Modal = nullptr;
  platform::ui::Button *Btn_Close_PurchaseCC_Modal = nullptr;
  platform::ui::Button *Btn_Close_TransferCC_Modal = nullptr;
  // The history list the history replies fill.
  CoinManager_List *CoManagerList = nullptr;
  // The history entries each history reply hands on (the list's OpenThis).
  std::function<void(const nlohmann::json &entries)> OnHistory;
  // A tip that went through, for the table's chat channel: message, amount.
  std::function<void(const std::string &, int)> OnTipSent;

  void Awake() override { platform::ClaimInstance(ins, this, platform::InstancePolicy::FirstWins); }
  void Start() override;

  // How long the history waits for a first sign-in to answer.
  static constexpr double TokenWait = 5;

  virtual void GetMySQLToken();
  virtual void CheckAvailableCoins();
  virtual void GetPurchaseandTransferHistory();
  virtual void FindUserData(const std::string &screenname);
  // Sends `amount` coins to the current target (MySQL_Dealername, and the socket manager's dealer id).
  // False, with nothing sent, when the amount is not a whole number from 1 (100 for a tip) to the
  // balance or another request is under way.
  // `done` hears whether the service took it.
  virtual bool TransferUserSetData(const std::string &Message, bool Tip, long long amount,
                                   std::function<void(bool)> done = nullptr);
  // Reports the purchase held in the purchase fields (user id and screen name from the session);
  // `reported` tells whether the service took it.
  virtual void PostPurchaseCoinToServer(std::function<void(bool reported)> reported = nullptr);
  void ResetTranferModal();
  // The send button: the amount field's whole number (nothing happens for an empty or other text), or
  // the tip dialog's amount at a table. Too few coins says so and resets the dialog 5 s later.
  void SendPressed();
  void ShowPurchaseCreditCoinModal();
  void HidePurchaseCreditCoinModal();
  void ShowTransferCreditCoinModal();
  void HideTransferCreditCoinModal();
  // "You do not have enough Credit Coins ..." with the product site's host.
  static std::string NotEnoughText();
  // A POST to the credit-coin service with the coin token held now (receipts and messages).
  void PostCoins(const std::string &link, const nlohmann::ordered_json &body,
                 std::function<void(bool done, const std::string &text)> then);

  // The palette's green for coins that came in or a success, its red otherwise.
  static platform::ui::Color Tone(bool green);
  // The service account's user name and password of the current server set; empty when not set.
  static std::pair<std::string, std::string> ServiceAccount();

  bool busy = false;

private:
  ApiManager *Api() const;
  void Post(const std::string &link, const nlohmann::ordered_json &body, const std::string &token,
            std::function<void(bool done, const std::string &text)> then);
  void ShowBalance();
  void Result(const std::string &text, bool ok);
  void FoundFields(bool shown);
  platform::Routine History();
};
