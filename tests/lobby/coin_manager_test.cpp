// The wallet against a scripted credit-coin service: sign-in and balance, find, and the transfer
// and tip rules with their texts and timed resets.

#include <algorithm>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "lobby/CoinManager.h"
#include "lobby/Tip_Dealer_Modal.h"
#include "platform/core/Log.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "session/Links.h"
#include "support/FakeHttpClient.h"
#include "support/ServerLinkRig.h"
#include "support/TestWorld.h"

namespace {

using nlohmann::json;

// The tests run a CoinManager against scripted replies, with player U1 signed in to the game. A
// test scripts an address, calls a wallet method, runs the clock, then reads the texts, the fields
// and the recorded requests. Ready chains sign-in, balance and find, and the transfer and tip
// tests start from it because a send needs both a balance and a target. The dialog tests either
// call Decide directly or put a Tip_Dealer_Modal on the wallet's own object, so its tips go out
// through the same wallet.
struct Wallet {
  // Members are built in the order declared: rig and object need the world, and coins and balance
  // need object. Reordering them would use a member before it exists.
  TestWorld world;
  FakeHttpClient http;
  ServerLinkRig rig{world};
  platform::GameObject *object = world.scene().CreateObject("Wallet");
  CoinManager *coins = object->AddComponent<CoinManager>();
  platform::ui::Text *balance = object->AddComponent<platform::ui::Text>();
  platform::ui::Text *found = world.scene().CreateObject("Found")->AddComponent<platform::ui::Text>();
  platform::ui::Text *result = world.scene().CreateObject("Result")->AddComponent<platform::ui::Text>();

  Wallet() {
    // The rig's bases with the live service account added (the rig restores its own settings).
    platform::Settings::SetCurrent(platform::Settings::FromLayers({json{
        {"servers", {{"live", {{"rest", "https://live.test/api/"}}}}},
        {"coins",
         {{"rest", "https://live.test/api/coins/"},
          {"account", {{"live", {{"user", "svc"}, {"password", "s3cret@pass"}}}}}}}}}));
    // SESSION1 is the bearer token the coin sign-in must carry. U1 must come back as userid in the
    // balance body and userId in a transfer body.
    Root session = ServerLinkRig::Session("SESSION1");
    session.id = "U1";
    rig.manager->PlayerDetailObj = session;
    coins->ApiManager_ = rig.api;
    coins->txt_CreditCoins = balance;
    coins->txt_screennameFound = found;
    coins->txt_transferSuccessful = result;
    world.Frame();
  }
  // The amount is passed as text because the service sends coins_available as a string; that also
  // lets a test send a word such as "lots".
  void Balance(const std::string &coinsText) {
    http.Script(Links::MySQL_AvailableCoins(),
                FakeHttpClient::Ok(json{{"success", true}, {"coins_available", coinsText}, {"message", ""}}.dump()));
  }
  // The pointers refer to entries of the client's own list, so read them before more requests are
  // made: a growing list may move its entries.
  std::vector<const FakeHttpClient::Sent *> To(const std::string &url) const {
    std::vector<const FakeHttpClient::Sent *> out;
    for (const auto &s : http.requests())
      if (s.request.url == url)
        out.push_back(&s);
    return out;
  }
  // The name must match exactly, case included, and the first match wins. A missing header gives
  // "", which fails the bearer checks.
  static std::string Header(const platform::net::HttpRequest &r, const std::string &name) {
    for (const auto &[k, v] : r.headers)
      if (k == name)
        return v;
    return "";
  }
  // Signed in with `have` coins and bob found as the target.
  void Ready(int have) {
    http.Script(Links::MySQL_Login(), FakeHttpClient::Ok(R"({"token":"CT"})"));
    Balance(std::to_string(have));
    // Only the sign-in is called; its answer leads to the balance request by itself. Both replies
    // therefore have to be scripted before this call.
    coins->GetMySQLToken();
    world.RunFor(1);
    http.Script(Links::FindUserID(), FakeHttpClient::Ok(R"({"success":true,"screen_name":"bob","user_id":"C9"})"));
    // A successful find leaves C9 as the dealer id and bob as the name that later transfers carry.
    coins->FindUserData("bob");
    world.RunFor(1);
  }
};

TEST(Wallet, SignsInWithTheServiceAccountThenReadsTheBalanceWithItsToken) {
  Wallet w;
  platform::Debug::ClearLines();
  w.Ready(250);
  const auto login = w.To(Links::MySQL_Login());
  ASSERT_EQ(login.size(), 1u);
  // Compared as raw text, so the member order is fixed too. The balance body below is parsed
  // first, which leaves order and spacing free.
  EXPECT_EQ(login[0]->request.body, R"({"username":"svc","password":"s3cret@pass"})");
  EXPECT_EQ(Wallet::Header(login[0]->request, "Authorization"), "Bearer SESSION1");
  const auto balance = w.To(Links::MySQL_AvailableCoins());
  ASSERT_EQ(balance.size(), 1u);
  EXPECT_EQ(json::parse(balance[0]->request.body), (json{{"userid", "U1"}}));
  EXPECT_EQ(Wallet::Header(balance[0]->request, "Authorization"), "Bearer CT");
  EXPECT_EQ(w.coins->MySQL_Token, "CT");
  EXPECT_EQ(w.coins->creditCoins, 250);
  EXPECT_EQ(w.balance->text, "250");
  EXPECT_EQ(w.found->text, "We found bob in our database!");
  EXPECT_EQ(w.rig.manager->MySQL_dealerID, "C9");

  // A refused sign-in keeps the token and never writes the password.
  w.http.Script(Links::MySQL_Login(), FakeHttpClient::Status(401, R"({"echo":"s3cret@pass"})"));
  w.coins->GetMySQLToken();
  w.world.RunFor(1);
  EXPECT_EQ(w.coins->MySQL_Token, "CT");
  // The refusal's body repeats the password, so logging the reply would be caught here as well as
  // logging the request.
  for (const auto &line : platform::Debug::Lines())
    EXPECT_EQ(line.text.find("s3cret"), std::string::npos) << line.text;
}

TEST(Wallet, TheBalanceStaysWhileItReloadsAndABadReplyKeepsIt) {
  Wallet w;
  w.Ready(250);
  w.Balance("lots");
  w.coins->CheckAvailableCoins();
  // Checked before the clock runs: the old number stays up during the request instead of giving
  // way to a loading text.
  EXPECT_EQ(w.balance->text, "250");
  w.world.RunFor(1);
  EXPECT_EQ(w.coins->creditCoins, 250);
  EXPECT_EQ(w.balance->text, "250");
}

TEST(Wallet, AnUnknownPlayerIsNotFound) {
  // A refusal, a success without a user, JSON of the wrong shape and text that is not JSON all
  // have to end the same way.
  for (const char *reply : {R"({"success":false})", R"({"success":true})", "[]", "oops"}) {
    Wallet w;
    w.rig.manager->MySQL_dealerID = "OLD";
    w.http.Script(Links::FindUserID(), FakeHttpClient::Ok(reply));
    w.coins->FindUserData("<b>zed</b>");
    w.world.RunFor(1);
    EXPECT_EQ(w.found->text, CoinManager::NotFoundText) << reply;
    // The OLD id must be emptied, or a failed search would leave an earlier player as the target.
    EXPECT_EQ(w.rig.manager->MySQL_dealerID, "") << reply;
    EXPECT_EQ(json::parse(w.To(Links::FindUserID())[0]->request.body), (json{{"screen_name", "<b>zed</b>"}}));
  }
}

TEST(Wallet, TransferAndTipAmountsAreWholeCoinsUpToTheBalance) {
  // With 500 coins a transfer may be 1 to 500 and a tip 100 to 500, so each limit is tried on both
  // sides: 99 and 100, 500 and 501.
  struct Case {
    long long amount;
    bool tip;
    bool sent;
  } cases[] = {{500, false, true}, {501, false, false}, {1, false, true},  {0, false, false},
               {-5, false, false}, {100, true, true},   {99, true, false}, {500, true, true}, {501, true, false}};
  for (const auto &c : cases) {
    // A new wallet for each case, since an accepted send would block the next one and add to the
    // request count.
    Wallet w;
    w.Ready(500);
    EXPECT_EQ(w.coins->TransferUserSetData("hi", c.tip, c.amount), c.sent) << c.amount << " tip " << c.tip;
    // The clock has not run since the call, so an accepted amount must be posted within the call
    // itself.
    EXPECT_EQ(w.To(Links::MySQL_TipDealer()).size(), c.sent ? 1u : 0u) << c.amount;
  }
}

TEST(Wallet, ATransferIsSentOnceReportedAndTheDialogResetsTwoSecondsLater) {
  Wallet w;
  w.Ready(500);
  w.http.Script(Links::MySQL_TipDealer(), FakeHttpClient::Ok(R"({"success":true})"));
  ASSERT_TRUE(w.coins->TransferUserSetData(R"(say "hi")", false, 300));
  // One more coin would fit the balance (300 + 1 of 500), so the refusal comes from the first
  // transfer still being unanswered.
  EXPECT_FALSE(w.coins->TransferUserSetData("again", false, 1)); // one at a time
  w.world.RunFor(0.5);
  const auto sent = w.To(Links::MySQL_TipDealer());
  ASSERT_EQ(sent.size(), 1u);
  // The raw text shows the quotes in the message escaped, coins sent as a number and type as a
  // string: "2" for a transfer, "1" for a tip.
  EXPECT_EQ(sent[0]->request.body, R"({"userId":"U1","dealerId":"C9","coins":300,"usname":"ann","dsname":"bob",)"
                                   R"("message":"say \"hi\"","type":"2"})");
  EXPECT_EQ(w.result->text, "We have transferred 300cc to bob");
  // An accepted transfer asks for the history once; Ready does not ask for it.
  EXPECT_EQ(w.To(Links::MySQL_PurchaseHistory()).size(), 1u);
  // 0.5 + 1.4 is 1.9 s, just before the reset; the 0.2 s below brings it to 2.1 s, just after.
  w.world.RunFor(1.4);
  EXPECT_EQ(w.result->text, "We have transferred 300cc to bob");
  w.world.RunFor(0.2);
  EXPECT_EQ(w.result->text, "");
  EXPECT_EQ(w.coins->MySQL_Dealername, "");
}

TEST(Wallet, AFailedTipSaysSoAndAnAcceptedOneIsAnnounced) {
  Wallet w;
  w.Ready(500);
  std::vector<std::string> announced;
  w.coins->OnTipSent = [&](const std::string &m, int amount) { announced.push_back(m + " " + std::to_string(amount)); };
  w.http.Script(Links::MySQL_TipDealer(), FakeHttpClient::Status(500, "{}"));
  // True means the tip was sent, not that the service accepted it: this one is answered with a
  // 500.
  ASSERT_TRUE(w.coins->TransferUserSetData("thanks", true, 100));
  w.world.RunFor(0.5);
  EXPECT_EQ(w.result->text, CoinManager::FailedText);
  EXPECT_TRUE(announced.empty());
  w.http.Script(Links::MySQL_TipDealer(), FakeHttpClient::Ok(R"({"success":true})"));
  // The failure must have released the one-at-a-time hold by now, 0.5 s later, or this tip would
  // be refused.
  ASSERT_TRUE(w.coins->TransferUserSetData("thanks", true, 100));
  w.world.RunFor(0.5);
  EXPECT_EQ(announced, std::vector<std::string>{"thanks 100"});
  EXPECT_EQ(json::parse(w.To(Links::MySQL_TipDealer()).back()->request.body)["type"], "1");
}

TEST(TipDialog, TheAmountAndItsChecks) {
  using O = Tip_Dealer_Modal::Outcome;
  // An amount that is too low or above the balance is still returned, but unreadable text gives
  // Nothing and 0: "1.5e2" is not taken as 150.
  struct Case {
    std::optional<int> option;
    const char *field;
    int balance;
    O outcome;
    int amount;
  } cases[] = {
      {std::nullopt, "100", 100, O::Confirm, 100}, {std::nullopt, "99", 100, O::TooLow, 99},
      {std::nullopt, "101", 100, O::NeedCoins, 101}, {std::nullopt, "", 100, O::Nothing, 0},
      {std::nullopt, "1.5e2", 500, O::Nothing, 0},  {std::nullopt, "-200", 500, O::Nothing, 0},
      {250, "999", 300, O::Confirm, 250}, // a selected option wins over the field
  };
  for (const auto &c : cases) {
    const auto d = Tip_Dealer_Modal::Decide(c.option, c.field, c.balance);
    EXPECT_EQ(d.outcome, c.outcome) << c.field;
    EXPECT_EQ(d.amount, c.amount) << c.field;
  }
  // The name and the message are escaped, while the dialog's own <br> and <i> stay markup.
  EXPECT_EQ(Tip_Dealer_Modal::ConfirmText("<b>Deb</b>", 150, "gl <3"),
            "Sending " + platform::ui::EscapeRichText("<b>Deb</b>") +
                " 150 Credit Coins<br>along with the message:<br> <i>" + platform::ui::EscapeRichText("gl <3") + "</i>");
}

TEST(TipDialog, TheTipGoesToTheAdminAndTheDialogClosesOnlyWhenItIsDone) {
  Wallet w;
  w.Ready(500);
  // Ready left bob and C9 as the target, so deb and D7 in the final body prove that the tip
  // replaces the found player.
  w.rig.ui->CurrentTableDetail->screen_name = "deb";
  w.rig.ui->CurrentTableDetail->user_id = "D7";
  auto *tip = w.object->AddComponent<Tip_Dealer_Modal>();
  auto *dialog = w.world.scene().CreateObject("TipDialog");
  auto *note = dialog->AddComponent<platform::ui::Text>();
  tip->Gmj_PanelOne = dialog;
  tip->txt_Note = note;
  tip->CurrentUserBalance = 500;
  tip->freeAmount = "150";
  tip->messageText = "nice roll";

  w.http.Script(Links::MySQL_TipDealer(), FakeHttpClient::Status(500, "{}"));
  tip->TippedPressed();
  tip->ConfirmWarningPanel();
  w.world.RunFor(0.5);
  EXPECT_TRUE(dialog->activeSelf());
  EXPECT_EQ(note->text, Tip_Dealer_Modal::RefusedNote);
  // The refusal note is temporary: it is back to normal by 1.5 s after the confirmation, with the
  // dialog still open for another try.
  w.world.RunFor(1);
  EXPECT_EQ(note->text, Tip_Dealer_Modal::NormalNote);

  w.http.Script(Links::MySQL_TipDealer(), FakeHttpClient::Ok(R"({"success":true})"));
  tip->TippedPressed();
  tip->ConfirmWarningPanel();
  // Still open straight after the confirmation, because closing waits for the service's answer.
  EXPECT_TRUE(dialog->activeSelf());
  w.world.RunFor(0.5);
  EXPECT_FALSE(dialog->activeSelf());
  const auto body = json::parse(w.To(Links::MySQL_TipDealer()).back()->request.body);
  EXPECT_EQ(body["dealerId"], "D7");
  EXPECT_EQ(body["dsname"], "deb");
  EXPECT_EQ(body["coins"], 150);
  EXPECT_EQ(body["type"], "1");
}

} // namespace
