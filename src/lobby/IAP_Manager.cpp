/*
 * Sells coin packs through the store billing and passes each paid transaction on to the wallet.
 * Start sets up the panel and hands the pack products to the billing, while OnEnable and OnDisable
 * attach and detach the event handlers. A purchase travels from OnTransactions to RewardPurchase,
 * which fills the wallet's purchase fields, posts them and finishes the transaction from the
 * reply. An id stays in reporting_ from the post until that reply.
 */
#include "lobby/IAP_Manager.h"

#include "lobby/CoinManager.h"
#include "platform/scene/GameObject.h"
#include "platform/services/WebPages.h"
#include "platform/store/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "session/TSocketManager.h"

using platform::services::StoreBilling;
using platform::services::StoreTransaction;
using platform::services::TransactionState;

std::string IAP_Manager::ProductSite() {
  const auto &settings = platform::Settings::Current();
  const bool dev = TSocketManager::ins != nullptr && TSocketManager::ins->ItsOnDev;
  // The normal product site is the fallback when no dev site is set.
  return dev ? settings.GetString("sites.dev_product", settings.GetString("sites.product"))
             : settings.GetString("sites.product");
}

void IAP_Manager::Start() {
  if (PurchasefromWebsite != nullptr) {
    PurchasefromWebsite->onClick.RemoveAllListeners();
    PurchasefromWebsite->onClick.AddListener([] { platform::services::WebPages::Open(ProductSite()); });
  }
  auto &billing = StoreBilling::Current();
  // Without billing the web purchase is the only way to buy coins, so its button stays.
  if (PurchasefromWebsite != nullptr)
    PurchasefromWebsite->gameObject()->SetActive(!billing.Available());
  if (StoreStatus != nullptr)
    StoreStatus->text = billing.Available() ? "" : NotAvailableText;
  if (billing.Available()) {
    std::vector<std::string> products;
    for (const auto &pack : Packs)
      products.emplace_back(pack.product);
    billing.Initialise(products);
  }
}

void IAP_Manager::OnEnable() {
  auto &billing = StoreBilling::Current();
  billing.OnInitialised = [] {};
  billing.OnTransactions = [this](const std::vector<StoreTransaction> &list) { OnTransactions(list); };
}

// The transaction handler holds this, so it is taken off before the component stops handling
// events.
void IAP_Manager::OnDisable() {
  auto &billing = StoreBilling::Current();
  billing.OnInitialised = nullptr;
  billing.OnTransactions = nullptr;
}

void IAP_Manager::Buy(int pack) {
  auto &billing = StoreBilling::Current();
  if (billing.Available() && billing.CanMakePayments())
    billing.Buy(Packs[pack].product, 1);
}

// Purchases that are unverified, not in the Purchased state or already being reported are passed
// over without being finished.
void IAP_Manager::OnTransactions(const std::vector<StoreTransaction> &list) {
  for (const auto &t : list)
    if (t.state == TransactionState::Purchased && t.verified && !reporting_.count(t.transaction_id))
      RewardPurchase(t.product_id, t.transaction_id);
}

bool IAP_Manager::RewardPurchase(const std::string &product, const std::string &transaction) {
  // The wired wallet comes first and the shared instance second; with neither, nothing is posted
  // and the transaction stays open.
  CoinManager *wallet = Wallet != nullptr ? Wallet : CoinManager::ins;
  if (wallet == nullptr)
    return false;
  for (const auto &pack : Packs) {
    if (product != pack.product)
      continue;
    wallet->MySQL_PaymentIDfromMobileDevices = product;
    wallet->MySQL_TagPurchased = "Android";
    wallet->MySQL_PurchasedCCamount = pack.coins;
    wallet->MySQL_Price_of_CCamount = pack.price;
    // The id goes in before the post, so even a reply that came at once would find it there to
    // erase.
    reporting_.insert(transaction);
    wallet->PostPurchaseCoinToServer([this, transaction](bool reported) {
      reporting_.erase(transaction);
      // An unreported purchase stays open, so the billing delivers it again.
      if (reported && !transaction.empty())
        StoreBilling::Current().Finish(transaction);
    });
    return true;
  }
  return false;
}

void IAP_Manager::ShowPurchaseModal() {
  if (storePanel != nullptr)
    storePanel->SetActive(true);
}

void IAP_Manager::HidePurchaseModal() {
  if (storePanel != nullptr)
    storePanel->SetActive(false);
}
