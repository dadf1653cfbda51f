/*
 * Fills one recycled history row from an entry and opens what stands behind its icon. SetPrefabUI
 * keeps the entry's id and whether it is a purchase, and ClicksOnMessage uses these two later to
 * choose between a receipt and a message. A row is reused for other entries, so each fill sets
 * texts, colours, icon and clickability anew.
 */
#include "lobby/CoinManager_UI_PurchaseHistory.h"

#include "lobby/CoinManager.h"
#include "lobby/Tip_CCReceip.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "table/UIManager.h"

namespace {

// The service's texts carry other players' names and messages: shown as they are, never as markup.
void Show(platform::ui::Text *text, const std::string &value) {
  if (text != nullptr)
    text->text = platform::ui::EscapeRichText(value);
}

} // namespace

void CoinManager_UI_PurchaseHistory::Start() {
  if (IconButton != nullptr) {
    // Clearing first keeps a single listener on the button, so one click opens one receipt.
    IconButton->onClick.RemoveAllListeners();
    IconButton->onClick.AddListener([this] { ClicksOnMessage(); });
  }
}

void CoinManager_UI_PurchaseHistory::SetPrefabUI(const DataPurchase &entry, int dataID) {
  purchase = entry.type == "purchase";
  IDTransfer = entry.id;
  Show(adate, entry.adate);
  Show(action, entry.action);
  Show(ccamt, entry.ccamt);
  Show(cost, entry.cost);
  Show(ccbalance, entry.ccbalance);
  Show(adesc, entry.adesc);
  // Row 0 takes the first colour, row 1 the second, row 2 the first again.
  const platform::ui::Color back = dataID % 2 == 1 ? Background_Color_2 : Background_Color_1;
  for (platform::ui::Image *image : {Background_Row_adate, Background_Row_action, Background_Row_ccamt,
                                     Background_Row_cost, Background_Row_adesc, Background_Row_ccbalance})
    if (image != nullptr)
      image->color = back;

  bool shown = true, clickable = false;
  std::string sprite;
  // Coins that left the player are red; purchases and coins received are green.
  const bool incoming = purchase || entry.type.find("out") == std::string::npos;
  // A purchase keeps its bank icon even without a receipt and is then just not clickable; a
  // transfer with id 0 hides its icon altogether.
  if (purchase) {
    sprite = BankIcon;
    clickable = entry.id > 0;
  } else {
    sprite = entry.id > 0 ? TransactionMessageIcon : TransactionIcon;
    shown = entry.id > 0;
    clickable = entry.id > 0;
  }
  for (platform::ui::Text *text : {action, ccamt})
    if (text != nullptr)
      text->color = CoinManager::Tone(incoming);
  if (Unique_IconsHoler != nullptr) {
    Unique_IconsHoler->sprite = sprite;
    Unique_IconsHoler->gameObject()->SetActive(shown);
  }
  if (IconButton != nullptr)
    IconButton->interactable = clickable;
}

void CoinManager_UI_PurchaseHistory::ClicksOnMessage() {
  // An id of 0 or less has nothing to open, and the receipt window is reached only through the UI
  // manager.
  if (IDTransfer <= 0 || UIManager::ins == nullptr || UIManager::ins->TipReceipt == nullptr)
    return;
  if (purchase)
    UIManager::ins->TipReceipt->InstantiateMessage(IDTransfer, cost != nullptr ? cost->text : "");
  else
    UIManager::ins->TipReceipt->InstantiateGetMessageOnly(IDTransfer, "");
}
