// The coin store: without billing it says so and buys nothing; with a fake billing a verified pack is
// reported to the credit-coin service and finished only once reported.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "lobby/CoinManager.h"
#include "lobby/IAP_Manager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "session/Links.h"
#include "support/FakeHttpClient.h"
#include "support/ServerLinkRig.h"
#include "support/TestWorld.h"

namespace {

using platform::services::StoreBilling;
using platform::services::StoreTransaction;
using platform::services::TransactionState;

// A fake billing backend records what the store asks of it and hands back transactions on demand,
// so the tests can follow a purchase from the buy call to its finish. Store installs the backend,
// builds a wallet with a token and links it to an IAP_Manager. Deliver plays the platform's
// callback; the resulting reports are read from the HTTP client and the finished ids from the
// fake. A purchase has to stay unfinished until its report succeeds, since an open one can be
// delivered again.
struct FakeBilling : StoreBilling {
  bool Available() const override { return true; }
  void Initialise(const std::vector<std::string> &products) override { initialised = products; }
  bool CanMakePayments() const override { return true; }
  void Buy(const std::string &product, int quantity) override {
    bought.push_back(product + " x" + std::to_string(quantity));
  }
  void Finish(const std::string &id) override { finished.push_back(id); }
  // Does nothing when no listener is set, so the store must be enabled before a delivery counts.
  void Deliver(std::vector<StoreTransaction> list) {
    if (OnTransactions)
      OnTransactions(list);
  }
  std::vector<std::string> initialised, bought, finished;
};

struct Store {
  // Installed before the store is made, since the store listens from when it is enabled.
  struct Installed {
    explicit Installed(std::shared_ptr<StoreBilling> billing) { StoreBilling::SetBackend(std::move(billing)); }
    // Clearing the backend keeps one test's billing from reaching the next.
    ~Installed() { StoreBilling::SetBackend(nullptr); }
  };

  explicit Store(std::shared_ptr<StoreBilling> billing) : installed(std::move(billing)) {
    Root session = ServerLinkRig::Session("SESSION1");
    session.id = "U1";
    rig.manager->PlayerDetailObj = session;
    wallet->ApiManager_ = rig.api;
    // Holding a token from the start spares the sign-in, so the first test can expect no requests
    // at all.
    wallet->MySQL_Token = "CT";
    store->Wallet = wallet;
    store->PurchasefromWebsite = web;
    store->StoreStatus = status;
    world.Frame();
  }
  std::vector<nlohmann::json> Reports() const {
    std::vector<nlohmann::json> out;
    for (const auto &s : http.requests())
      if (s.request.url == Links::MySQL_PostPurchaseCoinToServer())
        out.push_back(nlohmann::json::parse(s.request.body));
    return out;
  }

  // Declared first and so destroyed last: the backend stays installed until the store and its
  // world are gone.
  Installed installed;
  TestWorld world;
  FakeHttpClient http;
  ServerLinkRig rig{world};
  platform::GameObject *object = world.scene().CreateObject("Store");
  CoinManager *wallet = object->AddComponent<CoinManager>();
  platform::ui::Button *web = world.scene().CreateObject("Web")->AddComponent<platform::ui::Button>();
  platform::ui::Text *status = object->AddComponent<platform::ui::Text>();
  IAP_Manager *store = object->AddComponent<IAP_Manager>();
};

TEST(CoinStore, WithoutBillingItSaysSoOffersTheWebAndBuysNothing) {
  Store s(nullptr);
  EXPECT_EQ(s.status->text, IAP_Manager::NotAvailableText);
  EXPECT_TRUE(s.web->gameObject()->activeSelf());
  s.store->Purchase500cc();
  s.world.RunFor(1);
  EXPECT_TRUE(s.http.requests().empty());
}

TEST(CoinStore, AVerifiedPackIsReportedAndFinishedOnlyOnceReported) {
  auto billing = std::make_shared<FakeBilling>();
  Store s(billing);
  EXPECT_EQ(billing->initialised, (std::vector<std::string>{"velmora_200cc", "velmora_500cc", "velmora_1000cc"}));
  EXPECT_FALSE(s.web->gameObject()->activeSelf());
  s.store->Purchase1000cc();
  // Buying only starts the purchase; nothing is reported until the billing delivers a transaction.
  EXPECT_EQ(billing->bought, std::vector<std::string>{"velmora_1000cc x1"});

  s.http.Script(Links::MySQL_PostPurchaseCoinToServer(), FakeHttpClient::Status(500, "{}"));
  // Only t1 is both purchased and verified; t2 is unverified and t3 failed, so neither may be
  // reported.
  billing->Deliver({{"t1", "velmora_500cc", TransactionState::Purchased, true},
                    {"t2", "velmora_200cc", TransactionState::Purchased, false},
                    {"t3", "velmora_200cc", TransactionState::Failed, true}});
  billing->Deliver({{"t1", "velmora_500cc", TransactionState::Purchased, true}}); // still under way
  s.world.RunFor(1);
  // Four delivered entries give one report: t2 and t3 are dropped, and the second t1 arrives while
  // its first report is unanswered.
  ASSERT_EQ(s.Reports().size(), 1u);
  EXPECT_EQ(s.http.requests().back().request.body,
            R"({"paymentId":"velmora_500cc","userId":"U1","coins":500,"price":5.0,"from":"Android","usname":"ann"})");
  // The report was answered with a 500, so t1 stays open.
  EXPECT_TRUE(billing->finished.empty());

  // The open purchase comes again and is reported again.
  s.http.Script(Links::MySQL_PostPurchaseCoinToServer(), FakeHttpClient::Ok(R"({"success":true})"));
  // The failed report must have released t1, or this delivery would be ignored as still under way.
  billing->Deliver({{"t1", "velmora_500cc", TransactionState::Purchased, true}});
  s.world.RunFor(1);
  EXPECT_EQ(s.Reports().size(), 2u);
  EXPECT_EQ(billing->finished, std::vector<std::string>{"t1"});
  // An id outside the products offered earns no reward.
  EXPECT_FALSE(s.store->RewardPurchase("velmora_3cc"));
}

} // namespace
