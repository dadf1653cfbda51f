/*
 * Builds the coin controls of the table: the rebuy and tip buttons on the side band, the tip
 * dialog and the coin receipt dialog. BuildTableCoins is the entry; it registers the sprites, then
 * builds each part whose owning component exists. The widgets are stored in ReBuyNW,
 * Tip_Dealer_Modal and Tip_CCReceip, and texts that depend on the player or the purchase are left
 * empty for later. Both dialogs reuse existing windows, enlarged and stripped of their standard
 * title and confirm button.
 */
#include "app/TableScreenCoins.h"

#include <string>

#include "app/LobbyParts.h"
#include "app/TableScreenParts.h"
#include "app/TableScreenWins.h"
#include "lobby/ReBuyNW.h"
#include "lobby/Tip_CCReceip.h"
#include "lobby/Tip_Dealer_Modal.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "table/UIManager.h"
#include "ui/ModalBehaviour.h"
#include "ui/Shiny_ButtonWithEvent.h"
#include "ui/Toggle_Controller.h"
#include "ui/Toggles_Changable_Limited.h"

namespace velmora::app {

namespace ui = platform::ui;
using namespace lobby_parts;
using platform::GameObject;
using table_screen::Fill;
using table_screen::Lettering;
using table_screen::Place;

namespace {

const ui::Color kDarkInk{0.1f, 0.08f, 0.04f, 1};

// The window's own title and confirm button give way to the dialog's parts; its close button stays.
GameObject *DialogPanel(const ModalScene &dialogs, const std::string &window, float w, float h) {
  // Returns null when the window does not exist, and the callers then build nothing. The title and
  // the confirm button are hidden, not destroyed, so pointers to them stay valid.
  ModalBehaviour *dialog = GrowDialog(dialogs, window, w, h);
  if (dialog == nullptr)
    return nullptr;
  if (dialog->TitleText)
    dialog->TitleText->gameObject()->SetActive(false);
  if (dialog->buttonConfirm)
    dialog->buttonConfirm->gameObject()->SetActive(false);
  return dialog->ModalContainer.get();
}

// A small two-line button: its caption over a line of its own.
ui::Image *TwoLineButton(GameObject *parent, const std::string &name, float x, ui::Color colour,
                         const std::string &caption, const std::string &second, ui::Text **secondText = nullptr) {
  // At 92 wide, the buttons placed at 6 and 104 leave a gap of 6 between them.
  constexpr float kW = 92, kH = 40;
  ui::Image *back = Box(parent, name, x, 69, kW, kH, colour);
  Lettering(back->gameObject(), "Caption", caption, 0, 1, kW, 22, 17, true, kDarkInk);
  ui::Text *line = Lettering(back->gameObject(), "Second", second, 0, 21, kW, 17, 13, false, kDarkInk);
  if (secondText != nullptr)
    *secondText = line;
  return back;
}

// The two buttons are independent: either is left out when the hub lacks the component that would
// own it.
void BuildTableButtons(TableScreen &screen) {
  GameObject *side = screen.side;
  UIManager *hub = screen.hub;
  if (side == nullptr || hub == nullptr)
    return;
  // The free strip of the side band between its tabs and their panels, left of the refresh button.
  if (auto *rebuy = hub->gameObject()->GetComponent<ReBuyNW>()) {
    // The second line starts empty, and its text is stored in RebuyRemainingAmt so that the count
    // can be written there.
    ui::Image *back = TwoLineButton(side, "RebuyButton", 6, kGold, "Rebuy", "", &rebuy->RebuyRemainingAmt);
    rebuy->ReBuyButton = back->gameObject()->AddComponent<ui::Button>();
  }
  if (Tip_Dealer_Modal *tip = hub->IAP) {
    ui::Image *back = TwoLineButton(side, "TipButton", 104, kOrange, "Tip", "the dealer");
    auto *button = back->gameObject()->AddComponent<Shiny_ButtonWithEvent>();
    // The same colour as the box was made with, so the button does not change shade when the
    // effect first applies it.
    button->NormalColor = kOrange;
    button->HoveredColor = ui::Color(1, 0.72f, 0.3f, 1);
    tip->btn_OpenTipTheDealer = button;
    // Built hidden; opening the tip dialog from here needs the button to be switched on first.
    back->gameObject()->SetActive(false);
  }
}

// Expects a tip component that is not null; the caller checks it. Only the widgets are made here,
// and no button gets a click handler in this function.
void BuildTipDialog(Tip_Dealer_Modal *tip, const ModalScene &dialogs) {
  constexpr float w = 1100, h = 670;
  GameObject *panel = DialogPanel(dialogs, "ModalTIPEDEALER", w, h);
  if (panel == nullptr)
    return;
  GameObject *one = Fill(panel, "PanelOne");
  tip->Gmj_PanelOne = one;
  Lettering(one, "Heading", "TIP THE DEALER", 100, 26, w - 200, 60, 40, true, kOrange);
  tip->txt_SubTitleUser = Lettering(one, "SubTitle", "", 60, 96, w - 120, 40, 26, false);
  Lettering(one, "BalanceCaption", "Your balance:", 60, 146, 480, 44, 26, false, kCaption, ui::TextAnchor::MiddleRight);
  tip->txt_UserBalance = Lettering(one, "Balance", "", 556, 146, 400, 44, 30, true, kGold, ui::TextAnchor::MiddleLeft);

  GameObject *options = Place(one, "Amounts", 60, 210, w - 120, 84);
  auto *group = options->AddComponent<Toggle_Controller>();
  group->mainPanel = options;
  // Set before the loop, which letters the options from it. Option i stands for entry i, so the
  // third box reads "500 cc"; a change in the number of amounts must also be made in the loop and
  // the width below.
  tip->TogglesValues = {100, 250, 500, 1000};
  // Each share is 980 / 4 = 245. Boxes are 233 wide and inset by 6, which leaves 12 between
  // neighbours.
  const float each = (w - 120) / 4;
  for (int i = 0; i < 4; ++i)
    group->Toggles.emplace_back(OptionButton(options, i, std::to_string(tip->TogglesValues[i]) + " cc", each * i + 6, 0,
                                             each - 12, 84, 30));
  tip->controllerToggles = group;

  Lettering(one, "OtherCaption", "Or another amount", 60, 314, 300, 34, 22, false, kCaption, ui::TextAnchor::MiddleLeft);
  tip->secondTip = EntryField(one, "OtherAmount", 60, 352, 300, 70, "Coins", 9, ui::InputField::ContentType::IntegerNumber);
  Lettering(one, "MessageCaption", "Message to the dealer", 400, 314, 400, 34, 22, false, kCaption,
            ui::TextAnchor::MiddleLeft);
  tip->message = EntryField(one, "Message", 400, 352, w - 460, 70, "Good luck!", 200);
  ui::Text *note = Lettering(one, "Note", Tip_Dealer_Modal::NormalNote, 60, 446, w - 120, 44, 24, false, kCaption);
  tip->txt_Note = note;
  // The pair is centred: 190 to 530 and 570 to 910 in a width of 1100, with 40 between them.
  tip->addButton = CaptionedButton(one, "AddCoins", "Add Coins", 190, 530, 340, 84, kSlate, 30);
  tip->tipAdminButton = CaptionedButton(one, "SendTip", "Send Tip", w - 530, 530, 340, 84, kGreen, 30);

  // The confirmation panel over the amount panel.
  GameObject *wp = Shade(panel, "WP_Panel", 0.6f);
  // The shade keeps to the dialog's rounded corners.
  wp->GetComponent<ui::Image>()->sprite = "panel";
  tip->WP_Panel = wp;
  constexpr float bw = 820, bh = 440;
  GameObject *box = Box(wp, "Box", (w - bw) / 2, (h - bh) / 2, bw, bh, kPanel, true)->gameObject();
  tip->WP_Title = Lettering(box, "Title", "", 40, 24, bw - 80, 56, 34, true, kOrange);
  ui::Text *description = Lettering(box, "Description", "", 50, 90, bw - 100, 210, 26, false);
  description->wrap = true;
  tip->WP_Description = description;
  tip->WP_Cancel = CaptionedButton(box, "Cancel", "Cancel", 90, 320, 300, 84, kSlate, 30);
  // The caption is empty here, and its text is returned through WP_ButtonText so the wording can
  // differ from one confirmation to another.
  tip->WP_Confirmation =
      CaptionedButton(box, "Confirm", "", bw - 390, 320, 300, 84, kGreen, 30, &tip->WP_ButtonText);
}

void BuildReceiptDialog(Tip_CCReceip *receipt, const ModalScene &dialogs) {
  constexpr float w = 960, h = 700;
  GameObject *panel = DialogPanel(dialogs, "ModalCCRECEIP", w, h);
  if (panel == nullptr)
    return;
  Lettering(panel, "Heading", "RECEIPT", 100, 26, w - 200, 60, 40, true, kOrange);
  const char *captions[] = {"PRODUCT", "QUANTITY", "COST", "FROM", "DATE", "TRANSACTION ID"};
  // Addresses of the receipt's own pointers, in the same order as the captions, so the loop can
  // store each new text in the right field. Both arrays must change together, as must the count of
  // 6.
  ui::Text **values[] = {&receipt->txt_Product, &receipt->txt_Quantity, &receipt->txt_Cost,
                         &receipt->txt_From,    &receipt->txt_Date,     &receipt->txt_TransactionID};
  for (int i = 0; i < 6; ++i) {
    // Rows are 72 high with a gap of 12: the first starts at 120 and the last runs from 540 to
    // 612.
    const float y = 120 + i * 84.0f;
    Box(panel, std::string("Row") + captions[i], 50, y, w - 100, 72, i % 2 == 0 ? kInset : ui::Color{0.17f, 0.21f, 0.28f, 1});
    Lettering(panel, std::string("Caption") + captions[i], captions[i], 76, y, 280, 72, 22, true, kCaption,
              ui::TextAnchor::MiddleLeft);
    *values[i] = Lettering(panel, std::string("Value") + captions[i], "", 356, y, w - 430, 72, 26, true,
                           ui::Color::white(), ui::TextAnchor::MiddleLeft);
  }
  // Added last so that it lies over the rows, whose values are still empty.
  GameObject *loading = Shade(panel, "Loading", 0.85f);
  Lettering(loading, "Text", "Loading the receipt...", 0, h / 2 - 40, w, 80, 32, true);
  receipt->LoadingScreen = loading;
}

} // namespace

void BuildTableCoins(TableScreen &screen, const ModalScene &dialogs) {
  // Registered before any of the parts are built, so the sprite names they use can be found.
  RegisterCoinSprites();
  BuildTableButtons(screen);
  if (screen.hub == nullptr)
    return;
  if (screen.hub->IAP != nullptr)
    BuildTipDialog(screen.hub->IAP, dialogs);
  if (screen.hub->TipReceipt != nullptr)
    BuildReceiptDialog(screen.hub->TipReceipt, dialogs);
}

} // namespace velmora::app
