#pragma once
// One row of the coin history: date, action, coins, cost, description and balance on alternating
// backgrounds, the coins green when they came in and red when they left, and an icon that opens the
// purchase's receipt or the transfer's message.

#include "lobby/CoinManager_List.h"
#include "platform/scene/Component.h"
#include "platform/ui/Geometry.h"
#include "ui/ICell.h"

#include <string>

namespace platform::ui {
class Button;
class Image;
class Text;
} // namespace platform::ui

class CoinManager_UI_PurchaseHistory : public platform::Component, public ICell {
public:
  int IDTransfer = 0;
  bool purchase = false;
  platform::ui::Text *adate = nullptr;
  platform::ui::Text *action = nullptr;
  platform::ui::Text *ccamt = nullptr;
  platform::ui::Text *cost = nullptr;
  platform::ui::Text *adesc = nullptr;
  platform::ui::Text *ccbalance = nullptr;
  platform::ui::Image *Background_Row_adate = nullptr;
  platform::ui::Image *Background_Row_action = nullptr;
  platform::ui::Image *Background_Row_ccamt = nullptr;
  platform::ui::Image *Background_Row_cost = nullptr;
  platform::ui::Image *Background_Row_adesc = nullptr;
  platform::ui::Image *Background_Row_ccbalance = nullptr;
  platform::ui::Color Background_Color_1{0.12f, 0.15f, 0.20f, 0.96f};
  platform::ui::Color Background_Color_2{0.17f, 0.21f, 0.28f, 0.96f};
  platform::ui::Image *Unique_IconsHoler = nullptr;
  // The icon's button; clickable only where the entry has a receipt or message.
  platform::ui::Button *IconButton = nullptr;
  std::string BankIcon = "coins_bank";
  std::string TransactionIcon = "coins_transfer";
  std::string TransactionMessageIcon = "coins_message";

  void Start() override;
  void SetPrefabUI(const DataPurchase &entry, int dataID);
  void ClicksOnMessage();
};
