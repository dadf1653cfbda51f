#pragma once
// The credit-coin wallet: signs in to the credit-coin service with the service account of the server
// set (settings coins.account.dev / coins.account.live, never written to a log or shown), keeps its
// token, reads the balance, finds a player through the game server and sends coins or tips. One
// transfer, tip or find at a time; the balance shown stays while it reloads.

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"

class ApiManager;
namespace platform::ui {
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
  // The history entries each history reply hands on (the list's OpenThis).
  std::function<void(const nlohmann::json &entries)> OnHistory;
  // A tip that went through, for the table's chat channel: message, amount.
  std::function<void(const std::string &, int)> OnTipSent;

  void Awake() override { platform::ClaimInstance(ins, this, platform::InstancePolicy::FirstWins); }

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

  // The service account's user name and password of the current server set; empty when not set.
  static std::pair<std::string, std::string> ServiceAccount();

  bool busy = false;

private:
  ApiManager *Api() const;
  void Post(const std::string &link, const nlohmann::ordered_json &body, const std::string &token,
            std::function<void(bool done, const std::string &text)> then);
  void ShowBalance();
  void Result(const std::string &text, bool ok);
};
