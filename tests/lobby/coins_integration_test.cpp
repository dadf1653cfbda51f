// The wallet and the rebuy against the loopback servers: the credit-coin service under its own base
// signs the service account in, reads the balance, finds a player through the game server, moves the
// coins of a transfer and a tip, and refuses what it is scripted to; "tables/rebuy" counts a rebuy
// only when it succeeds.

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "lobby/CoinManager.h"
#include "lobby/ReBuyNW.h"
#include "platform/store/Settings.h"
#include "platform/ui/Text.h"
#include "session/TSocketManager.h"
#include "support/StartUpWorld.h"
#include "support/TestServer.h"
#include "table/UIManager.h"
#include "ui/ModalContainerBehaviour.h"

namespace {

using json = nlohmann::json;

// Runs the coin wallet and the rebuy panel against a loopback server, so a check can compare the
// client's fields with what the server recorded. The constructor points the coin settings at that
// server, seeds an account, a balance and a name to look up, then starts the client and waits for
// its game socket. A test acts, lets the world run until the client's own flag says it is done,
// and reads both sides. Waits carry a time limit, so a reply that does not come ends the wait
// instead of hanging.
class WalletAgainstTheServer : public ::testing::Test {
protected:
  WalletAgainstTheServer() : w(start_up::Options{&server}) {
    // The coin service's own base and the live service account, over the world's settings.
    platform::Settings::SetCurrent(platform::Settings::FromLayers(
        {platform::Settings::Current().document(),
         json{{"coins",
               {{"rest", server.HttpBase() + "coin-service/api/"},
                {"account", {{"live", {{"user", "svc-velmora"}, {"password", "Pa55w0rd@x"}}}}}}}}}));
    server.AddAccount("ann", "pw-9", {{"id", "U1"}});
    server.Control("coins", {{"account", {{"user", "svc-velmora"}, {"password", "Pa55w0rd@x"}}},
                             {"balances", {{"U1", 800}}},
                             {"users", {{"bob", "C9"}}}});
    server.SetPing(100, 600000);
    w.Credential("ann", "pw-9");
    w.Start();
    // EXPECT and not ASSERT, because a fatal assertion returns from its function and a constructor
    // cannot do that.
    EXPECT_TRUE(w.world->RunUntil([&] { return w.State() == ServerGameState::SocketConnected; }, 10));
    wallet = CoinManager::ins;
  }

  json Coins() { return server.Query("coins"); }
  // Keeps the server's recorded order, so at(0) is the first request to the route and at(1) the
  // second. With too few requests at() throws, which fails the test.
  std::vector<json> Bodies(const std::string &route) {
    std::vector<json> out;
    // Held in a local because the loop refers into it; looping over Coins()["bodies"] directly
    // could leave the loop reading a destroyed temporary.
    const json coins = Coins();
    for (const auto &b : coins["bodies"])
      if (b["route"] == route)
        out.push_back(b);
    return out;
  }
  // Waits for the balance and not just for the token, since the tests go on to spend from it.
  bool SignedIn() {
    wallet->GetMySQLToken();
    return w.world->RunUntil([&] { return wallet->balanceKnown; }, 5);
  }
  bool Idle() {
    return w.world->RunUntil([&] { return !wallet->busy; }, 5);
  }

  // Declared before w: members are built in order and w is given the server's address.
  TestServer server;
  start_up::StartUpWorld w;
  CoinManager *wallet = nullptr;
};

TEST_F(WalletAgainstTheServer, SignsInReadsTheBalanceFindsAPlayerAndMovesCoins) {
  ASSERT_NE(wallet, nullptr);
  ASSERT_TRUE(SignedIn());
  EXPECT_EQ(wallet->creditCoins, 800);
  EXPECT_EQ(wallet->MySQL_Token, "coin-token-1");
  EXPECT_EQ(Bodies("login").at(0)["body"], (json{{"username", "svc-velmora"}, {"password", "Pa55w0rd@x"}}));

  wallet->FindUserData("bob");
  ASSERT_TRUE(Idle());
  EXPECT_EQ(w.manager()->MySQL_dealerID, "C9");

  ASSERT_TRUE(wallet->TransferUserSetData("for the \"field\"", false, 300));
  ASSERT_TRUE(Idle());
  EXPECT_EQ(wallet->txt_transferSuccessful->text, "We have transferred 300cc to bob");
  // The whole object is compared: 800 - 300 leaves 500, and C9, which had no entry, now holds 300.
  EXPECT_EQ(Coins()["balances"], (json{{"U1", 500}, {"C9", 300}}));
  EXPECT_EQ(Bodies("User/TipDealer").at(0)["body"]["message"], "for the \"field\"");
  EXPECT_EQ(Bodies("User/TipDealer").at(0)["auth"], "Bearer coin-token-1");
  // Waited for apart from Idle, as the wallet no longer being busy does not by itself promise that
  // the new balance has been read.
  ASSERT_TRUE(w.world->RunUntil([&] { return wallet->creditCoins == 500; }, 5));

  // A tip of at least 100 coins to the same target.
  ASSERT_TRUE(wallet->TransferUserSetData("thanks", true, 100));
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Coins()["balances"], (json{{"U1", 400}, {"C9", 400}}));
  // Transfers and tips share one route, so the tip is the second body there.
  EXPECT_EQ(Bodies("User/TipDealer").at(1)["body"]["type"], "1");
}

TEST_F(WalletAgainstTheServer, RefusalsKeepTheCoinsAndSaySo) {
  ASSERT_TRUE(SignedIn());
  wallet->FindUserData("nobody");
  ASSERT_TRUE(Idle());
  EXPECT_EQ(wallet->txt_screennameFound->text, CoinManager::NotFoundText);
  EXPECT_FALSE(wallet->TransferUserSetData("hi", false, 10)); // no target

  wallet->FindUserData("bob");
  ASSERT_TRUE(Idle());
  server.Control("coins", {{"refuse", {{"User/TipDealer", 500}}}});
  ASSERT_TRUE(wallet->TransferUserSetData("hi", false, 10));
  ASSERT_TRUE(Idle());
  EXPECT_EQ(wallet->txt_transferSuccessful->text, CoinManager::FailedText);
  // C9 has no entry at all, so nothing was credited either.
  EXPECT_EQ(Coins()["balances"], (json{{"U1", 800}}));
  EXPECT_EQ(wallet->creditCoins, 800);

  // A sign-in refused for its account keeps the token it had.
  server.Control("coins", {{"refuse", json::object()}, {"account", {{"user", "svc-velmora"}, {"password", "other"}}}});
  wallet->GetMySQLToken();
  w.world->RunUntil([&] { return Bodies("login").size() == 2; }, 5);
  // The second login body proves that the request arrived; the extra half second lets the refusal
  // travel back before the token is checked.
  w.world->RunFor(0.5);
  EXPECT_EQ(wallet->MySQL_Token, "coin-token-1");
}

TEST_F(WalletAgainstTheServer, ARebuyCountsOnlyWhenTheServerGrantsIt) {
  ReBuyNW *rebuy = ReBuyNW::ins;
  ASSERT_NE(rebuy, nullptr);
  Tables t;
  t.id = "G5";
  t.rebuys_enabled = true;
  t.rebuys_max = 3;
  UIManager::ins->CurrentTableDetail = t;
  // Three rebuys allowed and none used, so the granted one leaves 3 - 1 = 2.
  rebuy->SetUpRebuys(3, 0);

  rebuy->SentRequestBankRoll({});
  ASSERT_TRUE(w.world->RunUntil([&] { return !rebuy->requesting; }, 5));
  EXPECT_EQ(ReBuyNW::RebuysThatUserDid, 1);
  EXPECT_EQ(rebuy->RebuyRemainingAmt->text, "2 left");
  EXPECT_EQ(Bodies("tables/rebuy").at(0)["body"], (json{{"table_id", "G5"}}));

  server.Control("coins", {{"refuse", {{"tables/rebuy", 500}}}});
  rebuy->SentRequestBankRoll({});
  ASSERT_TRUE(w.world->RunUntil([&] { return !rebuy->requesting; }, 5));
  EXPECT_EQ(ReBuyNW::RebuysThatUserDid, 1);
  EXPECT_EQ(rebuy->RebuyRemainingAmt->text, "2 left");
  // The button can be pressed again after a refusal, as no rebuy was used up.
  EXPECT_TRUE(rebuy->ReBuyButton->interactable);
  EXPECT_EQ(ModalContainerBehaviour::ins->modal_Errors.Title, "RE-BUY WARNING");
}

} // namespace
