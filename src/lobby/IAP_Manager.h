#pragma once
// The coin store: three coin packs bought through the platform's store billing. A purchase whose
// receipt the billing verified is reported to the credit-coin service and finished only once the
// service has it; a failed report stays open and is sent again with the next transaction events.
// Without billing the panel says so, buys nothing and offers the product site.

#include <set>
#include <string>

#include "platform/scene/Component.h"
#include "platform/services/StoreBilling.h"

class CoinManager;
namespace platform {
class GameObject;
}
namespace platform::ui {
class Button;
class Text;
} // namespace platform::ui

class IAP_Manager : public platform::Component {
public:
  static constexpr const char *NotAvailableText = "The store is not available on this system";

  struct Pack {
    const char *product;
    int coins;
    float price;
  };
  static constexpr Pack Packs[] = {{"velmora_200cc", 200, 2}, {"velmora_500cc", 500, 5}, {"velmora_1000cc", 1000, 10}};

  platform::GameObject *storePanel = nullptr;
  platform::ui::Button *PurchasefromWebsite = nullptr;
  platform::ui::Text *StoreStatus = nullptr;
  CoinManager *Wallet = nullptr;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void Purchase200cc() { Buy(0); }
  void Purchase500cc() { Buy(1); }
  void Purchase1000cc() { Buy(2); }
  void ShowPurchaseModal();
  void HidePurchaseModal();
  // Reports one pack to the wallet; false for a product that is none of the packs.
  bool RewardPurchase(const std::string &product, const std::string &transaction = "");

  // The product site the web-purchase button opens, by the server set.
  static std::string ProductSite();

private:
  void Buy(int pack);
  void OnTransactions(const std::vector<platform::services::StoreTransaction> &list);
  // Transactions whose report is under way, so a repeated event does not report them twice.
  std::set<std::string> reporting_;
};
