// The Coins sub-tab of the app's lobby: the balance, the history rows with their colours and icons,
// the history's wait for a sign-in, the find-and-transfer dialog driven through its buttons, the
// store without billing, and a receipt opened from a row. Snapshots of the panel, the transfer
// dialog, the store and the receipt are written to the test's folder.

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "LobbyWorld.h"
#include "lobby/CoinManager.h"
#include "lobby/CoinManager_List.h"
#include "lobby/CoinManager_UI_PurchaseHistory.h"
#include "lobby/IAP_Manager.h"
#include "lobby/Tip_CCReceip.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RichText.h"
#include "session/Links.h"
#include "table/SafeZone.h"
#include "ui/ModalQueueBehaviour.h"

namespace {

using lobby_world::LobbyWorld;
using nlohmann::json;

// The Coins sub-tab is driven inside the full lobby scene, with the coin service's replies
// scripted. CoinsLobby lets the lobby sign in and settle on its stored tab, then scripts the coin
// addresses, so they are ready when a test opens the Coins tab and so starts the coin sign-in,
// balance and history. From there the tests mostly press the panel's own buttons, run the clock
// and read the widgets and the recorded requests. Entry builds the history rows that the panel
// lists and that the receipt test opens.
json Entry(const std::string &type, const std::string &action, const std::string &coins, int id,
           const std::string &desc = "") {
  // The day comes from the id's last digit, so it stays within 20 to 29: id 41 gives 2026-12-21
  // and id 0 gives 2026-12-20.
  return {{"type", type},   {"adate", "2026-12-2" + std::to_string(id % 10)}, {"action", action}, {"ccamt", coins},
          {"cost", type == "purchase" ? "$5.00" : "-"}, {"adesc", desc},       {"ccbalance", "1,250"}, {"id", id}};
}

// The ids matter as much as the types: the entries with id 0 are the ones whose icons cannot be
// pressed, and 41 is the id the receipt request must carry.
const json kHistory = json::array({Entry("purchase", "Purchase", "+500", 41, "500 Credit Coins from the store"),
                                   Entry("transfer_out", "Sent", "-200", 42, "To bob: good luck at the table"),
                                   Entry("transfer_in", "Received", "+100", 0, "From deb: <3 thanks"),
                                   Entry("tip_out", "Tip", "-150", 43, "Tip to the dealer of Evening Dice"),
                                   Entry("purchase", "Purchase", "+200", 0, "200 Credit Coins from the store")});

struct CoinsLobby {
  // Declared before wallet, because CoinManager::ins is read as wallet is initialised and the
  // scene has to exist by then.
  LobbyWorld l;
  CoinManager *wallet = CoinManager::ins;

  // With signInAnswers false the coin sign-in gets no scripted reply, so no token arrives, while
  // the balance and history replies are still in place.
  explicit CoinsLobby(bool signInAnswers = true, const json &history = kHistory) {
    l.w.manager()->PlayerDetailObj->id = "U1";
    if (signInAnswers)
      l.w.http->Script(Links::MySQL_Login(), FakeHttpClient::Ok(R"({"token":"CT"})"));
    l.w.http->Script(Links::MySQL_AvailableCoins(),
                     FakeHttpClient::Ok(R"({"success":true,"coins_available":"1250","message":""})"));
    l.w.http->Script(Links::MySQL_PurchaseHistory(),
                     FakeHttpClient::Ok(json{{"success", true}, {"count", history.size()}, {"data", history}}.dump()));
  }
  // Counts by address alone, whatever the method or body; each match adds 1.
  size_t Posts(const std::string &url) const {
    size_t n = 0;
    for (const auto &s : l.w.http->requests())
      n += s.request.url == url;
    return n;
  }
  // Null when no live cell of this type shows entry i, so the tab has to be open before a row is
  // used.
  CoinManager_UI_PurchaseHistory *Row(int i) const {
    return dynamic_cast<CoinManager_UI_PurchaseHistory *>(wallet->CoManagerList->LazyLoad.Get_CellByDataID(i));
  }
  static bool Shown(platform::Component *c) { return c != nullptr && c->gameObject()->activeInHierarchy(); }
};

TEST(CoinsPanel, ShowsTheBalanceAndTheHistoryRowsColouredWithTheirIcons) {
  CoinsLobby c;
  ASSERT_NE(c.wallet, nullptr);
  c.l.Open(table_type::Coins);
  EXPECT_TRUE(c.l.Shown(c.l.content()->panel_Coins));
  EXPECT_EQ(c.wallet->txt_CreditCoins->text, "1250");
  ASSERT_EQ(c.wallet->CoManagerList->Get_TotalRows(), 5);

  // The colours are read from the running scene, so a change of palette does not break the test.
  const auto green = spriteEdit::ins->greenColor, red = spriteEdit::ins->redColor;
  // The amount's colour follows its sign and a press needs an id above 0. Row 4, a purchase with
  // id 0, keeps its icon but cannot be pressed; row 2, a received transfer with id 0, hides it.
  struct Expect {
    const char *sprite;
    bool iconShown, clickable, greenAmount;
  } rows[] = {{"coins_bank", true, true, true},
              {"coins_message", true, true, false},
              {"coins_transfer", false, false, true},
              {"coins_message", true, true, false},
              {"coins_bank", true, false, true}};
  for (int i = 0; i < 5; ++i) {
    auto *row = c.Row(i);
    ASSERT_NE(row, nullptr) << i;
    // The sprite is set even on a row whose icon is hidden, as row 2 shows with coins_transfer.
    EXPECT_EQ(row->Unique_IconsHoler->sprite, rows[i].sprite) << i;
    EXPECT_EQ(row->Unique_IconsHoler->gameObject()->activeSelf(), rows[i].iconShown) << i;
    EXPECT_EQ(row->IconButton->interactable, rows[i].clickable) << i;
    EXPECT_EQ(row->ccamt->color, rows[i].greenAmount ? green : red) << i;
    EXPECT_EQ(row->action->color, rows[i].greenAmount ? green : red) << i;
    // Odd rows take the second colour.
    EXPECT_EQ(row->Background_Row_adesc->color, i % 2 ? row->Background_Color_2 : row->Background_Color_1) << i;
  }
  // A resolution change rebuilds the rows the list shows.
  platform::GameObject *table = c.l.w.world->scene().Find("Canvas")->FindChild("TableScreen");
  EXPECT_EQ(table->GetComponent<SafeZone>()->CoinManager_, c.wallet->CoManagerList);
  // Another player's words never become markup.
  EXPECT_EQ(c.Row(2)->adesc->text, platform::ui::EscapeRichText("From deb: <3 thanks"));
  c.l.Snapshot("coins_panel.png");
}

TEST(CoinsPanel, TheHistoryWaitsUpToFiveSecondsForTheFirstSignIn) {
  CoinsLobby c(false);
  c.l.Open(table_type::Coins);
  // Signed in again at each opening; without a token yet, the history waits.
  EXPECT_EQ(c.Posts(Links::MySQL_PurchaseHistory()), 0u);
  EXPECT_EQ(c.wallet->txt_CreditCoins->text, CoinManager::LoadingText);
  // Open has already run 1.5 s, so this reaches 4.9 s, just inside the wait; the next 0.2 s passes
  // five seconds and the history goes out.
  c.l.Settle(3.4);
  EXPECT_EQ(c.Posts(Links::MySQL_PurchaseHistory()), 0u);
  c.l.Settle(0.2);
  EXPECT_EQ(c.Posts(Links::MySQL_PurchaseHistory()), 1u);
  // It went with the token held: none.
  for (const auto &[key, value] : c.l.w.http->last().headers)
    if (key == "Authorization")
      EXPECT_EQ(value, "Bearer ");

  // With a token the history goes at once, while a new sign-in runs beside it.
  c.l.w.http->Script(Links::MySQL_Login(), FakeHttpClient::Ok(R"({"token":"CT"})"));
  // The token is set by hand, so the history has one to go with although no sign-in has succeeded.
  c.wallet->MySQL_Token = "OLD";
  // Opening the tab has already posted sign-ins, so the check below compares with this count
  // instead of a fixed number.
  const size_t logins = c.Posts(Links::MySQL_Login());
  c.wallet->GetPurchaseandTransferHistory();
  // A single frame is enough: with a token held, the history does not wait for the new sign-in to
  // answer.
  c.l.w.Frames(1);
  EXPECT_EQ(c.Posts(Links::MySQL_PurchaseHistory()), 2u);
  EXPECT_EQ(c.Posts(Links::MySQL_Login()), logins + 1);
}

TEST(CoinsPanel, TheTransferDialogFindsAPlayerThenSendsOrSaysThereAreTooFewCoins) {
  CoinsLobby c;
  c.l.Open(table_type::Coins);
  c.wallet->Btn_Show_TransferCC_Modal->Press();
  c.l.w.Frames(1);
  ASSERT_TRUE(c.l.Shown(c.wallet->ModalTransferCreditCoin));
  // Only the name and the find button until a player is found.
  EXPECT_FALSE(CoinsLobby::Shown(c.wallet->text_TransferCCAmount));
  // Without a found player there is no target, so the transfer button has to stay hidden until the
  // search succeeds.
  EXPECT_FALSE(CoinsLobby::Shown(c.wallet->Btn_TransferCC));

  c.l.w.http->Script(Links::FindUserID(), FakeHttpClient::Ok(R"({"success":true,"screen_name":"bob","user_id":"C9"})"));
  c.wallet->txt_DealerName->set_text("bob");
  c.wallet->Btn_Find_User->Press();
  c.l.Settle(0.5);
  EXPECT_EQ(c.wallet->txt_screennameFound->text, "We found bob in our database!");
  EXPECT_TRUE(CoinsLobby::Shown(c.wallet->text_TransferCCAmount));
  EXPECT_TRUE(CoinsLobby::Shown(c.wallet->MessageToUser));
  EXPECT_TRUE(CoinsLobby::Shown(c.wallet->Btn_TransferCC));
  c.wallet->text_TransferCCAmount->set_text("300");
  c.wallet->MessageToUser->set_text("Good luck tonight!");
  c.l.Snapshot("coins_transfer.png");

  // No amount: the press does nothing.
  c.wallet->text_TransferCCAmount->set_text("");
  // Nothing is posted and no refusal is due, so the found player is still there for the next
  // press.
  c.wallet->Btn_TransferCC->Press();
  c.l.w.Frames(2);
  EXPECT_EQ(c.Posts(Links::MySQL_TipDealer()), 0u);

  // One coin more than the balance: refused in red, the dialog resets 5 s later.
  c.wallet->text_TransferCCAmount->set_text("1251");
  c.wallet->Btn_TransferCC->Press();
  c.l.w.Frames(2);
  EXPECT_EQ(c.Posts(Links::MySQL_TipDealer()), 0u);
  EXPECT_EQ(c.wallet->txt_transferSuccessful->text,
            "You do not have enough Credit Coins for this transfer. Get more Credit Coins by signing in to site.test");
  EXPECT_EQ(c.wallet->txt_transferSuccessful->color, spriteEdit::ins->redColor);
  // 4.9 s and then 0.2 s put the two checks on either side of the five-second reset.
  c.l.Settle(4.9);
  EXPECT_TRUE(CoinsLobby::Shown(c.wallet->Btn_TransferCC));
  c.l.Settle(0.2);
  EXPECT_FALSE(CoinsLobby::Shown(c.wallet->Btn_TransferCC));
  EXPECT_EQ(c.wallet->txt_DealerName->text(), "");

  // Exactly the balance is sent.
  c.wallet->txt_DealerName->set_text("bob");
  // The reset dropped the found player and cleared the name, so the search has to be repeated
  // before anything can be sent.
  c.wallet->Btn_Find_User->Press();
  c.l.Settle(0.5);
  c.l.w.http->Script(Links::MySQL_TipDealer(), FakeHttpClient::Ok(R"({"success":true})"));
  c.wallet->text_TransferCCAmount->set_text("1250");
  c.wallet->Btn_TransferCC->Press();
  c.l.Settle(0.5);
  // The count covers the whole test, so 1 also confirms that the empty and the too large amounts
  // were never posted.
  EXPECT_EQ(c.Posts(Links::MySQL_TipDealer()), 1u);
  EXPECT_EQ(c.wallet->txt_transferSuccessful->text, "We have transferred 1250cc to bob");

  c.wallet->Btn_Close_TransferCC_Modal->Press();
  c.l.w.Frames(1);
  EXPECT_FALSE(c.l.Shown(c.wallet->ModalTransferCreditCoin));
}

TEST(CoinsPanel, TheStoreSaysItIsNotAvailableBuysNothingAndOffersTheSite) {
  CoinsLobby c;
  c.l.Open(table_type::Coins);
  c.wallet->Btn_Show_PurchaseCC_Modal->Press();
  c.l.w.Frames(2);
  ASSERT_TRUE(c.l.Shown(c.wallet->ModalPurchaseCreditCoin));
  platform::GameObject *root = c.l.w.world->scene().Find("CoinWallet");
  auto *iap = root->GetComponent<IAP_Manager>();
  EXPECT_EQ(iap->StoreStatus->text, IAP_Manager::NotAvailableText);
  // Opening the lobby and the tab has already made requests, so the purchase is judged by whether
  // this count grows.
  const size_t before = c.l.w.http->requests().size();
  iap->Purchase500cc();
  c.l.w.Frames(2);
  EXPECT_EQ(c.l.w.http->requests().size(), before);
  ASSERT_TRUE(CoinsLobby::Shown(iap->PurchasefromWebsite));
  iap->PurchasefromWebsite->Press();
  EXPECT_EQ(c.l.w.services.pagesOpened.back(), "https://site.test/");
  c.l.Snapshot("coins_store.png");
  c.wallet->Btn_Close_PurchaseCC_Modal->Press();
  c.l.w.Frames(1);
  EXPECT_FALSE(c.l.Shown(c.wallet->ModalPurchaseCreditCoin));
}

TEST(CoinsPanel, ARowOpensItsReceiptOrItsMessage) {
  CoinsLobby c;
  c.l.Open(table_type::Coins);
  // The product has a number at both ends to show that only the leading 500 becomes the quantity;
  // "Credit Coins 500" remains.
  c.l.w.http->Script(Tip_CCReceip::ReceiptLink(),
                     FakeHttpClient::Ok(json{{"success", true},
                                             {"data",
                                              {{"purchase_Date", "2026-12-20T21:05:00"},
                                               {"product", "500 Credit Coins 500"},
                                               {"from", "Android"},
                                               {"paymentId", "GPA.3342-1187"}}}}
                                            .dump()));
  // Row 0 is the purchase with id 41, so its icon opens a receipt; row 1 below is a sent transfer
  // and opens a message.
  c.Row(0)->IconButton->Press();
  c.l.Settle(1.5);
  Tip_CCReceip *receipt = UIManager::ins->TipReceipt;
  EXPECT_EQ(receipt->txt_Quantity->text, "500");
  EXPECT_EQ(receipt->txt_Product->text, "Credit Coins 500");
  EXPECT_EQ(receipt->txt_From->text, "Google");
  // The scripted receipt holds no cost, so $5.00 can only come from the history row that was
  // pressed.
  EXPECT_EQ(receipt->txt_Cost->text, "$5.00");
  // 21:05 in the reply becomes 09:05PM, and the T between date and time becomes a blank.
  EXPECT_EQ(receipt->txt_Date->text, "2026-12-20 09:05PM");
  EXPECT_EQ(receipt->txt_TransactionID->text, "GPA.3342-1187");
  EXPECT_FALSE(receipt->LoadingScreen->activeSelf());
  // The id is sent as a string, although the history entry holds it as the number 41.
  EXPECT_EQ(json::parse(c.l.w.http->last().body), (json{{"id", "41"}}));
  c.l.Snapshot("tip_receipt.png");
  ModalQueueBehaviour::ModalQueue->Hide();
  c.l.Settle(1);

  // A message that cannot be read.
  c.l.w.http->Script(Tip_CCReceip::MessageLink(), FakeHttpClient::Status(500, "{}"));
  c.Row(1)->IconButton->Press();
  c.l.Settle(1.5);
  EXPECT_EQ(ModalContainerBehaviour::ins->modal_Warning4.Title, "MESSAGE TO ??");
  EXPECT_EQ(ModalContainerBehaviour::ins->modal_Warning4.Message, Tip_CCReceip::NoMessage);
}

} // namespace
