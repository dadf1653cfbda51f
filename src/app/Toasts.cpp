/*
 * Builds the pop-up messages near the top of the screen and hands their parts to the manager
 * components that drive them. The entry function makes one layer under the dialogs; a builder per
 * message then creates a root with a fully transparent canvas group, a panel, texts and a button,
 * and stores them in its manager. Two of the managers already exist when this runs, while the tip
 * manager is added here and given to the chat. The went-live message also carries a small
 * component that moves it while the menu is open.
 */
#include "app/Toasts.h"

#include <algorithm>
#include <string>

#include "app/TableScreenParts.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIObject.h"
#include "social/InGame_Chat_Controller.h"
#include "social/ToastAdminGroup_Manager.h"
#include "social/ToastTipsGroup_Manager.h"
#include "social/Toast_Manager.h"
#include "table/UIManager.h"
#include "ui/Shiny_ButtonWithEvent.h"

namespace velmora::app {

namespace ui = platform::ui;
using namespace table_screen;

namespace {

const ui::Color kPanel{0.07f, 0.08f, 0.09f, 0.94f};
const ui::Color kText{0.98f, 0.97f, 0.93f, 1};
const ui::Color kGold{0.98f, 0.8f, 0.36f, 1};
const ui::Color kLive{0.84f, 0.13f, 0.16f, 1};
const ui::Color kGreen{0.13f, 0.42f, 0.27f, 1};

// A toast's root: centred at the top of the screen, `top` units down, faded by its canvas group.
platform::GameObject *ToastRoot(platform::GameObject *layer, const std::string &name, float w, float h,
                                ui::CanvasGroup *&group) {
  platform::GameObject *root = ui::CreateUIObject(name, layer);
  ui::RectTransform *rect = ui::RectOf(root);
  // Anchors and pivot all lie at the top middle, so the position is that of the root's top edge:
  // 96 down and 120 left of the centre.
  rect->set_anchorMin({0.5f, 1});
  rect->set_anchorMax({0.5f, 1});
  rect->set_pivot({0.5f, 1});
  // The board's middle, under the table's header.
  rect->set_anchoredPosition({-120, -96});
  rect->set_sizeDelta({w, h});
  group = root->AddComponent<ui::CanvasGroup>();
  // Starts invisible; the manager receives the group through the reference and can raise the
  // alpha.
  group->alpha = 0;
  return root;
}

Shiny_ButtonWithEvent *ToastButton(platform::GameObject *parent, const std::string &caption, float x, float y,
                                   float w, float h, ui::Color color, ui::Text **label = nullptr) {
  // Hovering lightens each channel by a fifth plus 0.05, capped at 1, and keeps the alpha: a
  // channel of 0.84 would reach 1.058 and becomes 1, while 0.13 becomes 0.206.
  const ui::Color hovered(std::min(color.r * 1.2f + 0.05f, 1.0f), std::min(color.g * 1.2f + 0.05f, 1.0f),
                          std::min(color.b * 1.2f + 0.05f, 1.0f), color.a);
  Shiny_ButtonWithEvent *button = ShinyBox(parent, "Button", x, y, w, h, color, hovered);
  ui::Text *text = Lettering(button->gameObject(), "Caption", caption, 0, 0, w, h, 17, true, kText);
  // The caption covers the whole box, so it must let the pointer through to the button.
  text->raycastTarget = false;
  if (label != nullptr)
    *label = text;
  return button;
}

// Where a toast stands: over the board, clear of the table's header, or in the menu at the right of
// its main tabs, where nothing of the lobby lies.
class ToastPlace : public platform::Component {
public:
  platform::GameObject *menu = nullptr;
  ui::Vector2 atTable{-120, -96}, inMenu{-120, -96};
  bool right = false;

  // Checks the menu on each update, so opening or closing it moves the toast without an event.
  // Anchors and pivot change together: at side 1 the toast's right edge is measured from the
  // screen's right edge, so an x of -30 leaves 30 free. Without a menu the toast stays at
  // `atTable`.
  void LateUpdate() override {
    const bool menuShown = menu != nullptr && menu->activeInHierarchy();
    ui::RectTransform *rect = ui::RectOf(gameObject());
    const float side = menuShown && right ? 1.0f : 0.5f;
    rect->set_anchorMin({side, 1});
    rect->set_anchorMax({side, 1});
    rect->set_pivot({side, 1});
    rect->set_anchoredPosition(menuShown ? inMenu : atTable);
  }
};

// A one-line toast: its panel (the toast's image, which holds its button) and its text beside it.
ui::Image *TextToast(platform::GameObject *root, float w, float h, float textX, float textW, float size,
                     platform::GameObject *&img, ui::Text *&txt) {
  // The text is a sibling of the panel, not its child, so hiding `img` alone leaves the text.
  // `img` and the returned image are on the same object.
  ui::Image *back = Picture(root, "Back", "button_rounded", 0, 0, w, h, kPanel);
  img = back->gameObject();
  txt = Lettering(root, "Text", "", textX, 0, textW, h, size, true, kText, ui::TextAnchor::MiddleLeft);
  txt->raycastTarget = false;
  return back;
}

void WentLiveToast(platform::GameObject *layer, Toast_Manager *toast, platform::GameObject *menu) {
  // Across the 640 the pill takes 18 to 82, the text 98 to 478 and the button 490 to 622.
  const float w = 640, h = 72;
  platform::GameObject *root = ToastRoot(layer, "WentLiveToast", w, h, toast->bg);
  auto *place = root->AddComponent<ToastPlace>();
  place->menu = menu;
  place->right = true;
  place->inMenu = {-30, -128};
  ui::Image *back = TextToast(root, w, h, 98, w - 260, 21, toast->img, toast->txt);
  Picture(back->gameObject(), "LivePill", "button_rounded", 18, 22, 64, 28, kLive);
  Lettering(back->gameObject(), "Live", "LIVE", 18, 22, 64, 28, 15, true, kText)->raycastTarget = false;
  toast->btnLeave = ToastButton(back->gameObject(), "WATCH", w - 150, 14, 132, h - 28, kLive);
}

void ConnectionToast(platform::GameObject *layer, ToastAdminGroup_Manager *toast) {
  const float w = 760, h = 76;
  // Without a ToastPlace this toast keeps the position ToastRoot gave it, in the menu as well as
  // at the table.
  platform::GameObject *root = ToastRoot(layer, "ConnectionToast", w, h, toast->bg);
  ui::Image *back = TextToast(root, w, h, 24, w - 284, 19, toast->img, toast->txt);
  // The caption starts empty and is stored in btn_txt, so the manager can set the button's words.
  toast->btnLeave = ToastButton(back->gameObject(), "", w - 244, 14, 226, h - 28, kGreen, &toast->btn_txt);
}

void TipToast(platform::GameObject *layer, ToastTipsGroup_Manager *toast) {
  const float w = 600, h = 164;
  platform::GameObject *root = ToastRoot(layer, "TipToast", w, h, toast->bg);
  toast->Main_Obj = root;
  Picture(root, "Back", "button_rounded", 0, 0, w, h, kPanel);
  toast->txt_Title =
      Lettering(root, "Title", "", 22, 10, w - 170, 34, 21, true, kGold, ui::TextAnchor::MiddleLeft);
  // Each line's text is a child of its own backing, so hiding the backing hides the line too.
  toast->img_WhoTipped =
      Picture(root, "WhoBack", "button_rounded", 16, 50, w - 32, 38, ui::Color(1, 1, 1, 0.08f));
  toast->txt_WhoTipped = Lettering(toast->img_WhoTipped->gameObject(), "Who", "", 12, 0, w - 56, 38, 18,
                                   false, kText, ui::TextAnchor::MiddleLeft);
  toast->img_TippedMessage = Picture(root, "MessageBack", "button_rounded", 16, 96, w - 32, 52);
  toast->txt_TippedMessage = Lettering(toast->img_TippedMessage->gameObject(), "Message", "", 12, 0, w - 56,
                                       52, 17, false, kText, ui::TextAnchor::MiddleLeft);
  toast->bg_Under300 = ui::Color(0.16f, 0.3f, 0.52f, 1);
  toast->bg_Under600 = ui::Color(0.4f, 0.2f, 0.5f, 1);
  toast->bg_Over600 = ui::Color(0.5f, 0.37f, 0.08f, 1);
  toast->btnSkip = ToastButton(root, "SKIP", w - 128, 10, 108, 34, ui::Color(1, 1, 1, 0.16f));
  for (ui::Text *text : {toast->txt_Title, toast->txt_WhoTipped, toast->txt_TippedMessage})
    text->raycastTarget = false;
}

} // namespace

// Builds nothing, not even the layer, unless the table carries a UIManager with a Toaster. Each
// call adds a new layer and another tip manager, so it is to run once.
void BuildToasts(platform::Scene &scene, platform::GameObject *canvas) {
  platform::GameObject *table = scene.Find("Table");
  UIManager *hub = table != nullptr ? table->GetComponent<UIManager>() : nullptr;
  if (hub == nullptr || hub->Toaster == nullptr)
    return;
  platform::GameObject *layer = ui::CreateUIObject("Toasts", canvas);
  Stretch(layer);
  // Taking the dialogs' index puts the layer just before them, so dialogs cover toasts.
  if (platform::GameObject *dialogs = canvas->FindChild("ModalQueue"))
    layer->SetSiblingIndex(dialogs->GetSiblingIndex());

  WentLiveToast(layer, hub->Toaster, hub->MenuScreenPanel);
  if (auto *connection = table->GetComponent<ToastAdminGroup_Manager>())
    ConnectionToast(layer, connection);
  auto *tips = table->AddComponent<ToastTipsGroup_Manager>();
  TipToast(layer, tips);
  if (hub->GameChat != nullptr)
    hub->GameChat->ToastTipper = tips;
}

} // namespace velmora::app
