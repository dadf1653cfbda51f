/*
 * Builds the coin wallet's part of the Coins panel in code: the balance card, the purchase
 * history, the transfer dialog and the coin store. Each builder creates its widgets and stores
 * pointers to them in the CoinManager or IAP_Manager, which use them later; little behaviour is
 * attached here. BuildCoinWallet runs the builders in order and then ties the results to the
 * table: the safe zone, the tip dialog and the chat. Positions are worked out by hand from the
 * panel size, so the constants depend on one another.
 */
#include "app/CoinsScreen.h"

#include <string>

#include "app/LobbyParts.h"
#include "app/TableScreenParts.h"
#include "lobby/CoinManager.h"
#include "lobby/CoinManager_List.h"
#include "lobby/CoinManager_UI_PurchaseHistory.h"
#include "lobby/IAP_Manager.h"
#include "lobby/Tip_Dealer_Modal.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIObject.h"
#include "social/InGame_Chat_Controller.h"
#include "table/SafeZone.h"
#include "table/UIManager.h"
#include "ui/RecyclableScrollRect.h"

namespace velmora::app {

namespace ui = platform::ui;
using namespace lobby_parts;
using platform::GameObject;
using table_screen::Fill;
using table_screen::Lettering;
using table_screen::Picture;
using table_screen::Place;

namespace {

// The margins come to 30 on each side: the balance card starts at 30 and ends at 510, the list
// starts at 540 and ends at 1810 of 1840.
constexpr float kPanelW = 1840, kPanelH = 766;
constexpr float kListX = 540, kListW = 1270, kRowH = 72;

// Header and rows both step through these widths, which keeps them aligned. The seven widths add
// up to 1270, the list's width, so changing one means changing another.
struct Column {
  const char *caption;
  float width;
};
// Date, action, coins, cost, description, balance and the receipt icon.
constexpr Column kColumns[] = {{"DATE", 210}, {"ACTION", 180}, {"COINS", 140}, {"COST", 130},
                               {"DESCRIPTION", 370}, {"BALANCE", 150}, {"", 90}};

// Makes one row as a pattern for the list's cells. Its texts stay empty; the row component gets
// pointers to them to fill in later.
GameObject *BuildHistoryRow(GameObject *parent) {
  GameObject *object = Place(parent, "Row", 0, 0, kListW, kRowH);
  auto *row = object->AddComponent<CoinManager_UI_PurchaseHistory>();
  // This array and the texts below must follow the order of the first six columns, because the
  // loop pairs them by index. The seventh column is the icon, added after the loop.
  ui::Image **backs[] = {&row->Background_Row_adate, &row->Background_Row_action, &row->Background_Row_ccamt,
                         &row->Background_Row_cost,  &row->Background_Row_adesc,  &row->Background_Row_ccbalance};
  ui::Text **texts[] = {&row->adate, &row->action, &row->ccamt, &row->cost, &row->adesc, &row->ccbalance};
  float x = 0;
  for (int i = 0; i < 6; ++i) {
    const float w = kColumns[i].width;
    // The cell is inset by 2 on every side, which leaves a gap of 4 between neighbours.
    auto *back = Place(object, std::string("Background_Row_") + kColumns[i].caption, x + 2, 2, w - 4, kRowH - 4)
                     ->AddComponent<ui::Image>();
    back->color = row->Background_Color_1;
    // The backgrounds ignore the pointer; in this row the icon is the part set up to be clicked.
    back->raycastTarget = false;
    *backs[i] = back;
    // The description may be long: it keeps to its cell, left-aligned.
    const bool wide = i == 4;
    // The text starts 10 inside a background of w - 4 and is w - 24 wide, so 10 is left on the
    // right too.
    ui::Text *text = Lettering(back->gameObject(), "Text", "", 10, 0, w - 24, kRowH - 4, wide ? 20 : 22, i == 2,
                               ui::Color::white(), wide ? ui::TextAnchor::MiddleLeft : ui::TextAnchor::MiddleCenter);
    text->wrap = wide;
    *texts[i] = text;
    x += w;
  }
  // After six columns x is 1180. An offset of 17 centres the 56 wide icon in its 90 wide column,
  // and 8 centres it in the 72 high row.
  ui::Image *icon = Picture(object, "Icon", row->TransactionIcon, x + 17, 8, 56, 56);
  icon->raycastTarget = true;
  row->Unique_IconsHoler = icon;
  row->IconButton = icon->gameObject()->AddComponent<ui::Button>();
  return object;
}

// Fills in the wallet's balance text and the two buttons that show the dialogs. No listeners are
// added here. The balance reads as loading until something writes a number to it.
void BuildBalanceCard(GameObject *panel, CoinManager *wallet) {
  GameObject *card = Box(panel, "BalanceCard", 30, 30, 480, kPanelH - 60, kInset, true)->gameObject();
  Lettering(card, "Caption", "CREDIT COINS", 0, 30, 480, 50, 34, true, kOrange);
  Picture(card, "Coin", "coins_coin", 180, 100, 120, 120);
  wallet->txt_CreditCoins = Lettering(card, "Balance", CoinManager::LoadingText, 20, 240, 440, 90, 56, true);
  Lettering(card, "Unit", "your balance", 0, 330, 480, 40, 24, false, kCaption);
  wallet->Btn_Show_TransferCC_Modal =
      CaptionedButton(card, "ShowTransfer", "Send Coins", 60, 420, 360, 84, kGreen, 32);
  wallet->Btn_Show_PurchaseCC_Modal =
      CaptionedButton(card, "ShowPurchase", "Buy Coins", 60, 530, 360, 84, kOrange, 32, nullptr, ui::Color::black());
}

CoinManager_List *BuildHistory(GameObject *panel, CoinManager *wallet) {
  // The header ends at 88 and the list starts at 96. The list is kPanelH - 126 = 640 high, so it
  // ends at 736, 30 above the panel's edge.
  GameObject *header = Box(panel, "HistoryHeader", kListX, 30, kListW, 58, ui::Color{0.06f, 0.08f, 0.11f, 0.97f})
                           ->gameObject();
  float x = 0;
  for (const Column &c : kColumns) {
    Lettering(header, std::string("Column") + c.caption, c.caption, x, 0, c.width, 58, 20, true, kOrange);
    x += c.width;
  }
  GameObject *listObject = Place(panel, "History", kListX, 96, kListW, kPanelH - 126);
  GameObject *viewport = Fill(listObject, "Viewport");
  viewport->AddComponent<ui::Image>()->color = ui::Color(0.03f, 0.05f, 0.07f, 0.55f);
  viewport->AddComponent<ui::RectMask2D>();
  GameObject *content = ui::CreateUIObject("Content", viewport);
  auto *contentRect = ui::RectOf(content);
  // Anchored along the top edge with the pivot at the top: the content is as wide as the viewport,
  // starts with no height and grows downwards as rows need room.
  contentRect->set_anchorMin({0, 1});
  contentRect->set_anchorMax({1, 1});
  contentRect->set_pivot({0.5f, 1});
  contentRect->set_sizeDelta({0, 0});
  auto *view = viewport->AddComponent<RecyclableScrollRect>();
  view->content = contentRect;
  // The view must not set itself up, since its content, prototype cell and owner are only being
  // wired here.
  view->SelfInitialize = false;
  view->horizontal = false;
  view->movementType = ui::ScrollRect::MovementType::Clamped;
  view->scrollSensitivity = 46;

  auto *list = listObject->AddComponent<CoinManager_List>();
  list->Manager = wallet;
  // The list and the scroll view share one prototype, so a change to the row's layout reaches
  // both.
  list->Prefab = CellPrototype(BuildHistoryRow);
  view->PrototypeCell = list->Prefab;
  list->LazyLoad._recyclableScrollRect = view;
  list->LazyLoad.Maximum_Timer = 60;
  // BuildCoinWallet reads this pointer for the safe zone, so the history has to be built before
  // that step.
  wallet->CoManagerList = list;
  return list;
}

// The find-and-transfer dialog over the Coins panel.
void BuildTransferDialog(GameObject *panel, CoinManager *wallet) {
  GameObject *shade = Shade(panel, "ModalTransferCreditCoin", 0.7f);
  // The wallet holds the shade, not the box inside it, so hiding this one object takes the whole
  // dialog away.
  wallet->ModalTransferCreditCoin = shade;
  constexpr float w = 940, h = 660;
  // Centred in the panel, not the screen: (1840 - 940) / 2 = 450 and (766 - 660) / 2 = 53.
  GameObject *box = Box(shade, "Dialog", (kPanelW - w) / 2, (kPanelH - h) / 2, w, h, kPanel, true)->gameObject();
  Lettering(box, "Heading", "SEND CREDIT COINS", 60, 24, w - 120, 60, 38, true, kOrange);
  wallet->Btn_Close_TransferCC_Modal = CaptionedButton(box, "Close", "X", w - 84, 20, 64, 64, kSlate, 30);
  Lettering(box, "NameCaption", "Player's screen name", 60, 100, 500, 36, 24, false, kCaption, ui::TextAnchor::MiddleLeft);
  wallet->txt_DealerName = EntryField(box, "DealerName", 60, 140, 600, 70, "Screen name", 40);
  // The name field ends at 660 and this button runs from 680 to 880, which keeps the margin of 60
  // on the right.
  wallet->Btn_Find_User = CaptionedButton(box, "FindUser", "Find", 680, 140, 200, 70, kSlate, 28);
  wallet->txt_screennameFound = Lettering(box, "Found", "", 60, 220, w - 120, 40, 24, true, ui::Color::white(),
                                          ui::TextAnchor::MiddleLeft);
  wallet->txt_transferTitle = Lettering(box, "TransferTitle", "Coins to send and a message", 60, 274, w - 120, 36,
                                        24, false, kCaption, ui::TextAnchor::MiddleLeft);
  wallet->text_TransferCCAmount = EntryField(box, "Amount", 60, 316, 240, 70, "Coins", 9,
                                             ui::InputField::ContentType::IntegerNumber);
  wallet->MessageToUser = EntryField(box, "Message", 320, 316, w - 380, 70, "Message (optional)", 200);
  auto *send = CaptionedButton(box, "Send", "Send", (w - 300) / 2, 420, 300, 80, kGreen, 32);
  wallet->Btn_TransferCC = send;
  ui::Text *result = Lettering(box, "Result", "", 60, 520, w - 120, 110, 24, true, ui::Color::white());
  // The result can be a sentence, so it wraps within its 110 high area instead of running out of
  // the box.
  result->wrap = true;
  wallet->txt_transferSuccessful = result;
}

// The coin store, above every dialog so the tip dialog can open it too.
IAP_Manager *BuildStore(GameObject *canvas, GameObject *root, CoinManager *wallet) {
  // Without a ModalQueue the store goes straight onto the canvas, so it still exists. Either way
  // its box is centred on 1920 by 1080, not on the Coins panel.
  GameObject *dialogs = canvas->FindChild("ModalQueue");
  GameObject *shade = Shade(dialogs != nullptr ? dialogs : canvas, "CoinStore", 0.75f);
  constexpr float w = 1100, h = 640;
  GameObject *box = Box(shade, "Dialog", (1920 - w) / 2, (1080 - h) / 2, w, h, kPanel, true)->gameObject();
  Lettering(box, "Heading", "BUY CREDIT COINS", 60, 24, w - 120, 60, 38, true, kOrange);
  wallet->Btn_Close_PurchaseCC_Modal = CaptionedButton(box, "Close", "X", w - 84, 20, 64, 64, kSlate, 30);

  auto *store = root->AddComponent<IAP_Manager>();
  store->Wallet = wallet;
  store->storePanel = shade;
  // The wallet and the store hold the same shade, and the tip dialog gets it later, so all three
  // show or hide one object.
  wallet->ModalPurchaseCreditCoin = shade;
  // Asked once, while building: billing that becomes available later does not enable the buttons
  // until the scene is built again.
  const bool billing = platform::services::StoreBilling::Current().Available();
  // The purchase methods, the prices and IAP_Manager::Packs are matched by index, so a new or
  // reordered pack must change in all three and in the loop's count.
  void (IAP_Manager::*buys[])() = {&IAP_Manager::Purchase200cc, &IAP_Manager::Purchase500cc,
                                   &IAP_Manager::Purchase1000cc};
  const char *prices[] = {"$2", "$5", "$10"};
  for (int i = 0; i < 3; ++i) {
    // The cards start at 70, 400 and 730; the last ends at 1030, leaving 70 on the right as on the
    // left.
    const float x = 70 + i * 330.0f;
    GameObject *card = Box(box, "Pack" + std::to_string(i), x, 110, 300, 250, kInset)->gameObject();
    Picture(card, "Coin", "coins_coin", 110, 20, 80, 80);
    Lettering(card, "Coins", std::to_string(IAP_Manager::Packs[i].coins) + " cc", 0, 110, 300, 56, 36, true);
    auto *buy = CaptionedButton(card, "Buy", prices[i], 60, 176, 180, 56, billing ? kGreen : kSlate, 28);
    // Nothing can be bought here without the store's billing; the packs only show what it would sell.
    buy->interactable = billing;
    // The method pointer is copied into the listener because the array is a local that is gone by
    // the time of a click.
    buy->onClick.AddListener([store, buy = buys[i]] { (store->*buy)(); });
  }
  ui::Text *status = Lettering(box, "Status", "", 60, 390, w - 120, 50, 28, true, ui::Color::white());
  store->StoreStatus = status;
  Lettering(box, "WebNote", "Coins can be bought on the Velmora site:", 60, 450, w - 120, 40, 24, false, kCaption);
  store->PurchasefromWebsite = CaptionedButton(box, "Website", "Buy on the Velmora site", (w - 460) / 2, 510, 460,
                                               84, kOrange, 30, nullptr, ui::Color::black());
  return store;
}

} // namespace

// The order matters: sprites before the pictures that name them, the history before the safe zone,
// and the store before the tip dialog that borrows it.
void BuildCoinWallet(platform::Scene &scene, GameObject *canvas, GameObject *coinsPanel, UIManager *hub,
                     ApiManager *api) {
  if (coinsPanel == nullptr)
    return;
  RegisterCoinSprites();
  GameObject *root = scene.CreateObject("CoinWallet");
  auto *wallet = root->AddComponent<CoinManager>();
  wallet->ApiManager_ = api;
  BuildBalanceCard(coinsPanel, wallet);
  BuildHistory(coinsPanel, wallet);
  BuildTransferDialog(coinsPanel, wallet);
  IAP_Manager *store = BuildStore(canvas, root, wallet);
  // The history's rows are rebuilt after a resolution change, as the table's lists are.
  if (GameObject *table = canvas->FindChild("TableScreen"))
    if (auto *safe = table->GetComponent<SafeZone>())
      safe->CoinManager_ = wallet->CoManagerList;

  // Without a hub the wallet, its dialogs and the store are still complete; only the links to the
  // tip dialog and the chat are left out.
  if (hub == nullptr)
    return;
  if (Tip_Dealer_Modal *tip = hub->IAP) {
    tip->IAPMan = store;
    tip->storePanel = store->storePanel;
    // The tip dialog's balance line is the wallet's second balance text.
    wallet->txt_UserBalance = tip->txt_UserBalance;
  }
  // A tip that went through is announced to the table.
  wallet->OnTipSent = [hub](const std::string &message, int amount) {
    // Tested when the tip happens, not while building, because the chat and the table may be set
    // or cleared in between. With either missing, the tip is simply not announced.
    if (hub->GameChat != nullptr && hub->CurrentTableDetail)
      hub->GameChat->Send_EveryoneTipping(message, amount, hub->CurrentTableDetail->screen_name);
  };
}

} // namespace velmora::app
