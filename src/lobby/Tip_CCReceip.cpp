/*
 * Looks up a coin-history row by its ID through CoinManager and shows the answer: a purchase fills
 * the receipt dialog's texts, a message opens in the shared ModalContainerBehaviour dialog. Both
 * kinds of request number themselves from the one asked_ counter, so starting either makes a
 * pending answer to the other stale. Text from the server is escaped before display, so markup in
 * it appears literally.
 */
#include "lobby/Tip_CCReceip.h"

#include <nlohmann/json.hpp>

#include "lobby/CoinManager.h"
#include "lobby/CoinTexts.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "session/Links.h"
#include "session/TSocketManager.h"
#include "ui/ModalContainerBehaviour.h"

namespace {

void Show(platform::ui::Text *text, const std::string &value) {
  if (text != nullptr)
    text->text = platform::ui::EscapeRichText(value);
}

// Gives an empty string for a key that is absent or holds something other than a string, a number
// for instance. The contains test has to come first, because reading a missing key of a const
// object is undefined.
std::string Member(const nlohmann::json &object, const char *key) {
  return object.contains(key) && object[key].is_string() ? object[key].get<std::string>() : "";
}

} // namespace

std::string Tip_CCReceip::ReceiptLink() { return Links::MySQLServerLink() + "User/GetReceiptInfo"; }
std::string Tip_CCReceip::MessageLink() { return Links::MySQLServerLink() + "User/GetMessage"; }

void Tip_CCReceip::Loading(bool shown) {
  if (LoadingScreen != nullptr)
    LoadingScreen->SetActive(shown);
}

void Tip_CCReceip::InstantiateMessage(int ID, const std::string &Cost) {
  // Counted before the checks below, so even a call with an ID of 0 makes an earlier answer stale.
  const int asked = ++asked_;
  if (ID <= 0 || CoinManager::ins == nullptr)
    return;
  modal_CCreceip.Show();
  Loading(true);
  CoinManager::ins->PostCoins(
      ReceiptLink(), {{"id", std::to_string(ID)}}, [this, asked, Cost](bool done, const std::string &text) {
        // After two calls the first callback holds 1 while asked_ is 2, so it returns without
        // touching the dialog.
        if (asked != asked_)
          return;
        // Parsing without exceptions turns malformed text into a discarded value, and a failed
        // request gives null. Neither is an object, so the test below catches both along with a
        // wrongly shaped reply.
        const auto reply = done ? nlohmann::json::parse(text, nullptr, false) : nlohmann::json();
        // Without its data a receipt has nothing to show: the dialog closes rather than stay loading.
        if (!reply.is_object() || !reply.contains("data") || !reply["data"].is_object()) {
          Loading(false);
          modal_CCreceip.Hide();
          return;
        }
        const nlohmann::json &data = reply["data"];
        const std::string product = Member(data, "product");
        Instantiate_Tipping(coins::ProductWithoutQuantity(product), coins::ExtractQuantity(product), Cost,
                            coins::ExtractFrom(Member(data, "from")), coins::ReceiptDate(Member(data, "purchase_Date")),
                            Member(data, "paymentId"));
        Loading(false);
      });
}

void Tip_CCReceip::Instantiate_Tipping(const std::string &product, int quantity, const std::string &cost,
                                       const std::string &from, const std::string &date,
                                       const std::string &transaction) {
  Show(txt_Product, product);
  Show(txt_Quantity, std::to_string(quantity));
  Show(txt_Cost, cost);
  Show(txt_From, from);
  Show(txt_Date, date);
  Show(txt_TransactionID, transaction);
}

void Tip_CCReceip::InstantiateGetMessageOnly(int ID, const std::string & /*From*/) {
  const int asked = ++asked_;
  if (ID <= 0 || CoinManager::ins == nullptr)
    return;
  CoinManager::ins->PostCoins(MessageLink(), {{"id", std::to_string(ID)}},
                              [this, asked](bool done, const std::string &text) {
                                if (asked != asked_)
                                  return;
                                const auto reply = done ? nlohmann::json::parse(text, nullptr, false)
                                                        : nlohmann::json();
                                if (!reply.is_object()) {
                                  Instantiate_ShowingMessage(NoMessage, "??", "??");
                                  return;
                                }
                                Instantiate_ShowingMessage(Member(reply, "message"), Member(reply, "dsname"),
                                                           Member(reply, "usname"));
                              });
}

void Tip_CCReceip::Instantiate_ShowingMessage(const std::string &msg, const std::string &dsname,
                                              const std::string &from) {
  // Stays empty until the player's details are there; MessageTitle gets it beside the two names of
  // the transfer.
  const std::string own = TSocketManager::ins != nullptr && TSocketManager::ins->PlayerDetailObj
                              ? TSocketManager::ins->PlayerDetailObj->screen_name
                              : "";
  if (ModalContainerBehaviour::ins != nullptr)
    ModalContainerBehaviour::ins->SentWarningMessage(
        platform::ui::EscapeRichText(coins::MessageTitle(own, dsname, from)), platform::ui::EscapeRichText(msg),
        false, false);
}

