/*
 * Builds the chat tab inside the side bar's chat panel: a scrolling list, an input row under it
 * and a cover for the times when chat is not connected. The controller receives the list, the
 * input widgets and three factories, one for each kind of bubble. Bubbles are not made here; a
 * factory builds one under the parent it is given when called. Inside a bubble a layout group and
 * a size fitter shape the coloured holder, while the outer row keeps the list's width.
 */
#include "app/TableScreenChat.h"

#include <string>

#include "app/TableScreenParts.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIObject.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "social/InGame_Chat_Controller.h"
#include "social/InGame_Chat_Input.h"
#include "social/InGame_Chat_MessageUI.h"
#include "social/InGame_Chat_SpecialMessageUI.h"
#include "social/InputChat.h"
#include "table/GameMenu_VerticalBar.h"
#include "table/UIManager.h"

namespace velmora::app {

namespace ui = platform::ui;
using namespace table_screen;

namespace {

constexpr float kListWidth = 228, kInputHeight = 44;
const ui::Color kOwn{0.13f, 0.42f, 0.27f, 1};
const ui::Color kOthers{0.2f, 0.22f, 0.24f, 1};
const ui::Color kLine{0.97f, 0.97f, 0.95f, 1};
const ui::Color kHint{0.6f, 0.62f, 0.6f, 1};

enum class Kind { Own, Others, Tip };

// The bubble's background hugs its name and line; own bubbles sit at the right, others' at the left,
// tips across the list.
platform::GameObject *Bubble(platform::GameObject *parent, Kind kind) {
  // The outer object is a row as wide as the list, and the coloured holder inside it can be
  // narrower. The bubble component gets both rects, because the list stacks rows by the outer
  // one's size while the fitter changes only the holder.
  platform::GameObject *object =
      Place(parent, kind == Kind::Tip ? "TipBubble" : "Bubble", 0, 0, kListWidth, 30);
  InGame_Chat_MessageUI *bubble = kind == Kind::Tip ? object->AddComponent<InGame_Chat_SpecialMessageUI>()
                                                    : object->AddComponent<InGame_Chat_MessageUI>();
  bubble->_rectSize = ui::RectOf(object);
  platform::GameObject *holder = ui::CreateUIObject("Holder", object);
  ui::RectTransform *rect = ui::RectOf(holder);
  // Anchors and pivot share one point, the row's top right corner for own lines and its top left
  // otherwise, so the holder grows inwards and down as its text gets longer.
  const float side = kind == Kind::Own ? 1.0f : 0.0f;
  rect->set_anchorMin({side, 1});
  rect->set_anchorMax({side, 1});
  rect->set_pivot({side, 1});
  rect->set_anchoredPosition({0, 0});
  bubble->messageRect = rect;
  bubble->messageHolder = holder->AddComponent<ui::Image>();
  bubble->messageHolder->sprite = "button_rounded";
  bubble->messageHolder->color = kind == Kind::Own ? kOwn : kOthers;
  bubble->messageHolder->raycastTarget = false;
  auto *layout = holder->AddComponent<ui::VerticalLayoutGroup>();
  layout->padding = {9, 9, 5, 7};
  layout->spacing = 1;
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;
  layout->childAlignment = kind == Kind::Own ? ui::TextAnchor::UpperRight : ui::TextAnchor::UpperLeft;
  auto *fit = holder->AddComponent<ui::ContentSizeFitter>();
  // A tip keeps the fixed list width set below; the other kinds shrink or grow with their text.
  // Height follows the content in each case.
  fit->horizontalFit = kind == Kind::Tip ? ui::ContentSizeFitter::FitMode::Unconstrained
                                         : ui::ContentSizeFitter::FitMode::PreferredSize;
  fit->verticalFit = ui::ContentSizeFitter::FitMode::PreferredSize;
  if (kind == Kind::Tip) {
    rect->set_sizeDelta({kListWidth, 30});
    // The cast holds because a tip's component was created above as InGame_Chat_SpecialMessageUI.
    auto *tip = static_cast<InGame_Chat_SpecialMessageUI *>(bubble);
    tip->txt_Title =
        Lettering(holder, "Title", "", 0, 0, kListWidth - 18, 16, 12, true, kLine, ui::TextAnchor::UpperLeft);
    tip->bc_Cc_Under300 = ui::Color(0.16f, 0.3f, 0.52f, 1);
    tip->msg_CC_Under300 = ui::Color(0.74f, 0.88f, 1, 1);
    tip->bc_Cc_Under1000 = ui::Color(0.4f, 0.2f, 0.5f, 1);
    tip->msg_CC_Under1000 = ui::Color(1, 0.78f, 1, 1);
    tip->bc_Cc_Over1000 = ui::Color(0.5f, 0.37f, 0.08f, 1);
    tip->msg_CC_Over1000 = ui::Color(1, 0.9f, 0.5f, 1);
  }
  // Own lines carry no name, so the loop below checks for null. Child order is the order on
  // screen: a tip shows title, name, then line.
  if (kind != Kind::Own) {
    bubble->username =
        Lettering(holder, "Name", "", 0, 0, kListWidth - 18, 16, 12, true, kLine, ui::TextAnchor::UpperLeft);
  }
  bubble->message = Lettering(holder, "Line", "", 0, 0, kListWidth - 18, 18, 13, false, kLine,
                              kind == Kind::Own ? ui::TextAnchor::UpperRight : ui::TextAnchor::UpperLeft);
  for (ui::Text *text : {bubble->username, bubble->message})
    if (text != nullptr) {
      // With the texts and the holder ignoring the pointer, a drag over a bubble reaches the
      // viewport behind it and scrolls the list.
      text->raycastTarget = false;
      text->wrap = true; // only a row too wide for the list wraps: the rows are the wrap's own
      text->gameObject()->AddComponent<ui::LayoutElement>();
    }
  return object;
}

// The field the player types into and the button that sends it, under the list.
void InputRow(platform::GameObject *panel, InGame_Chat_Controller *chat, float top) {
  // The box runs from 4 to 180 and the button from 184 to 232, which is also the list's right
  // edge. The text inside is 228 - 72 = 156 wide, the box less 10 at both ends.
  platform::GameObject *box = Place(panel, "Input", 4, top, kListWidth - 52, kInputHeight);
  box->AddComponent<ui::Image>()->sprite = "button_rounded";
  auto *field = box->AddComponent<InputChat>();
  field->characterLimit = 256;
  field->transition = ui::Selectable::Transition::None;
  field->textComponent = Lettering(box, "Text", "", 10, 0, kListWidth - 72, kInputHeight, 14, false,
                                   ui::Color(0.1f, 0.1f, 0.1f, 1), ui::TextAnchor::MiddleLeft);
  field->textComponent->wrap = false;
  // Typed tags stay visible as plain characters in the field instead of being applied as
  // formatting.
  field->textComponent->richText = false;
  ui::Text *hint = Lettering(box, "Placeholder", "Say something...", 10, 0, kListWidth - 72, kInputHeight, 14,
                             false, kHint, ui::TextAnchor::MiddleLeft);
  hint->fontStyle = ui::FontStyle::Italic;
  field->placeholder = hint;
  chat->messageInput = field;

  platform::GameObject *send = Place(panel, "Send", kListWidth - 44, top, 48, kInputHeight);
  send->AddComponent<ui::Image>()->sprite = "button_rounded";
  send->GetComponent<ui::Image>()->color = kOwn;
  chat->sendButton = send->AddComponent<ui::Button>();
  Lettering(send, "Caption", "SEND", 0, 0, 48, kInputHeight, 12, true, kLine)->raycastTarget = false;

  // The key handler works on the same button and field as the controller, so both must be created
  // before this point.
  auto *keys = panel->AddComponent<InGame_Chat_Input>();
  keys->btn = chat->sendButton;
  keys->inputFieldNormal = field;
}

} // namespace

void BuildTableChat(TableScreen &screen) {
  UIManager *hub = screen.hub;
  InGame_Chat_Controller *chat = hub->GameChat;
  GameMenu_VerticalBar *bar = hub->VerticalBar;
  if (chat == nullptr || bar == nullptr || bar->subButtons.size() <= GameMenu_VerticalBar::CHATINDEX)
    return;
  platform::GameObject *panel = bar->subButtons[GameMenu_VerticalBar::CHATINDEX].menu;
  if (panel == nullptr)
    return;
  // The height is read once, so the panel must have its final size by now; a later resize would
  // not move the list or the input row.
  const float height = ui::RectOf(panel)->rect().height;
  // The 14 covers 4 above the list, 6 between list and input and 4 below. With a height of 600 the
  // list is 542 high and ends at 546, and the input runs from 552 to 596.
  const float listHeight = height - kInputHeight - 14;

  platform::GameObject *viewport = Place(panel, "Messages", 4, 4, kListWidth, listHeight);
  // Invisible, but it gives the empty parts of the list something for the pointer to hit when
  // scrolling.
  viewport->AddComponent<ui::Image>()->color = ui::Color(1, 1, 1, 0);
  viewport->AddComponent<ui::RectMask2D>();
  platform::GameObject *content = ui::CreateUIObject("Content", viewport);
  ui::RectTransform *rect = ui::RectOf(content);
  // The content is as wide as the viewport and hangs from its top edge, so the fitter's changes of
  // height extend it downwards.
  rect->set_anchorMin({0, 1});
  rect->set_anchorMax({1, 1});
  rect->set_pivot({0.5f, 1});
  rect->set_sizeDelta({0, 0});
  auto *layout = content->AddComponent<ui::VerticalLayoutGroup>();
  layout->padding = {0, 0, 4, 4};
  layout->spacing = 6;
  // The list only places the rows and leaves their size alone, so a row must be given its bubble's
  // height or its neighbours would overlap it.
  layout->childControlWidth = false;
  layout->childControlHeight = false;
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;
  auto *fitter = content->AddComponent<ui::ContentSizeFitter>();
  fitter->verticalFit = ui::ContentSizeFitter::FitMode::PreferredSize;
  auto *scroll = viewport->AddComponent<ui::ScrollRect>();
  scroll->content = rect;
  scroll->horizontal = false;
  scroll->movementType = ui::ScrollRect::MovementType::Clamped;
  chat->messageHolder = content;
  chat->contentFitter = fitter;
  // The factories capture nothing, so they can be called long after this function has returned.
  chat->UserMessageTemplate = [](platform::GameObject *parent) { return Bubble(parent, Kind::Own); };
  chat->OthersMessageTemplate = [](platform::GameObject *parent) { return Bubble(parent, Kind::Others); };
  chat->TipMessageTemplate = [](platform::GameObject *parent) { return Bubble(parent, Kind::Tip); };
  chat->SimpleChat_UserColors = {ui::Color(1, 0.8f, 0.35f, 1), ui::Color(0.45f, 0.85f, 1, 1),
                                 ui::Color(1, 0.55f, 0.5f, 1), ui::Color(0.6f, 0.95f, 0.5f, 1),
                                 ui::Color(0.8f, 0.65f, 1, 1), ui::Color(1, 0.65f, 0.25f, 1),
                                 ui::Color(0.5f, 1, 0.85f, 1), ui::Color(1, 0.6f, 0.85f, 1)};

  InputRow(panel, chat, listHeight + 10);

  // Over the list while the chat connects or is down; after the third automatic re-join the
  // player joins again with the button.
  platform::GameObject *cover = Place(panel, "Rejoining", 4, 4, kListWidth, listHeight);
  cover->AddComponent<ui::Image>()->color = ui::Color(0, 0, 0, 0.6f);
  chat->loadingText =
      Lettering(cover, "Text", "", 8, listHeight / 2 - 70, kListWidth - 16, 70, 15, true, kLine);
  platform::GameObject *loading = Place(cover, "Loading", 0, listHeight / 2, kListWidth, 24);
  Lettering(loading, "Dots", "\u25CF  \u25CF  \u25CF", 0, 0, kListWidth, 24, 12, true, kHint)->raycastTarget =
      false;
  // The dots take the 24 below the middle and this button starts 10 below it, so the two would
  // overlap if shown together.
  platform::GameObject *join = Place(cover, "Join", 24, listHeight / 2 + 10, kListWidth - 48, 44);
  join->AddComponent<ui::Image>()->sprite = "button_rounded";
  join->GetComponent<ui::Image>()->color = kOwn;
  chat->joinButton = join->AddComponent<ui::Button>();
  Lettering(join, "Caption", "JOIN CHAT", 0, 0, kListWidth - 48, 44, 15, true, kLine)->raycastTarget = false;
  chat->rejoiningPanel = cover;
  chat->loadingPanel = loading;
  // The dots and the button have their own switches besides the cover's, so showing either takes
  // two: the cover and the part itself.
  cover->SetActive(false);
  loading->SetActive(false);
  join->SetActive(false);
}

} // namespace velmora::app
