#pragma once
// The coin receipts: from a row of the coin history, the receipt of a store purchase (product,
// quantity, cost, store, date and transaction) in its own dialog, or the message that came with a
// transfer or tip in the shared warning dialog.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "ui/ModalMessage.h"

namespace platform::ui {
class Text;
}

class Tip_CCReceip : public platform::Component {
public:
  static constexpr const char *NoMessage = "No Message!";

  ModalMessage modal_CCreceip{UIModal::Type::CCRECEIP, "", "", "", std::nullopt, std::nullopt, {}};
  platform::GameObject *LoadingScreen = nullptr;
  platform::ui::Text *txt_Product = nullptr;
  platform::ui::Text *txt_Quantity = nullptr;
  platform::ui::Text *txt_Cost = nullptr;
  platform::ui::Text *txt_From = nullptr;
  platform::ui::Text *txt_Date = nullptr;
  platform::ui::Text *txt_TransactionID = nullptr;

  // A purchase's receipt; the cost is the history row's text.
  virtual void InstantiateMessage(int ID, const std::string &Cost);
  // A transfer's or tip's message.
  virtual void InstantiateGetMessageOnly(int ID, const std::string &From);
  void Instantiate_Tipping(const std::string &product, int quantity, const std::string &cost,
                           const std::string &from, const std::string &date, const std::string &transaction);
  void Instantiate_ShowingMessage(const std::string &msg, const std::string &dsname, const std::string &from);

  // The receipt's link and the message's, under the credit-coin service's base.
  static std::string ReceiptLink();
  static std::string MessageLink();

private:
  void Loading(bool shown);
  // Each request counts up, so a late answer to an earlier one is dropped.
  int asked_ = 0;
};

