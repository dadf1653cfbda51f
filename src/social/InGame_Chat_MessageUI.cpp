/*
 * Fills a bubble with cleaned text and fits its size to the result of the layout. Both
 * InstantiateMessage overloads lead to the virtual ShowMessage, which starts a routine that waits
 * for the end of the frame and then calls Measure. SetSize and OnEnable start the same routine, so
 * a bubble filled while inactive is sized once it is enabled. The list's fitter is shared state on
 * this path: SetSize switches it off and Measure switches it on again.
 */
#include "social/InGame_Chat_MessageUI.h"

#include <algorithm>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIObject.h"
#include "social/ChatText.h"

namespace ui = platform::ui;

void InGame_Chat_MessageUI::InstantiateMessage(const std::string &name, const std::string &text,
                                               ui::Color color, ui::ContentSizeFitter *fitter) {
  IsSized = false;
  if (username != nullptr)
    username->color = color;
  InstantiateMessage(name, text, fitter, 0);
}

void InGame_Chat_MessageUI::InstantiateMessage(const std::string &name, const std::string &text,
                                               ui::ContentSizeFitter *fitter, int coins) {
  filter = fitter;
  // SetSize acts once per filling, so a bubble that is used again has to be released for it here.
  IsSized = false;
  if (username != nullptr)
    username->text = ui::EscapeRichText(chat_text::Clean(name, chat_text::kMaxName));
  // The virtual call lets a tip bubble use the amount and the name, which a plain bubble ignores.
  ShowMessage(text, coins, name);
}

void InGame_Chat_MessageUI::ShowMessage(const std::string &text, int, const std::string &) {
  if (message != nullptr)
    message->text = SpamProof(text);
  StartSizing();
}

std::string InGame_Chat_MessageUI::SpamProof(const std::string &text) const {
  return chat_text::SpamProof(chat_text::Clean(text, chat_text::kMaxLine), maxRowWords);
}

void InGame_Chat_MessageUI::SetSize() {
  if (IsSized || filter == nullptr)
    return;
  filter->set_enabled(false);
  StartSizing();
  IsSized = true;
}

void InGame_Chat_MessageUI::OnEnable() { StartSizing(); }

void InGame_Chat_MessageUI::StartSizing() {
  if (!isActiveAndEnabled())
    return;
  // Of several starts within one frame only the last stays pending, so the bubble is measured
  // once.
  StopRoutine(sizing_);
  sizing_ = StartRoutine(Set_SizeDelta());
}

platform::Routine InGame_Chat_MessageUI::Set_SizeDelta() {
  co_await platform::EndOfFrame();
  Measure();
}

// The list's size fitter is off while its bubbles change size, then lays the list out once.
void InGame_Chat_MessageUI::Measure() {
  if (_rectSize == nullptr)
    return;
  platform::GameObject *list = gameObject()->parent() != nullptr ? gameObject()->parent()->parent() : nullptr;
  SizeDeltaX = list != nullptr ? ui::RectOf(list)->rect().width : _rectSize->rect().width;
  if (messageRect != nullptr) {
    // A row of wide letters or a long name is held to the list's width and wraps.
    std::vector<ui::LayoutElement *> held;
    for (ui::Text *text : {message, username})
      if (auto *element = text != nullptr ? text->gameObject()->GetComponent<ui::LayoutElement>() : nullptr) {
        // Drops the width held by an earlier measurement, so a refilled bubble is first laid out
        // by its new content.
        element->preferredWidth = -1;
        held.push_back(element);
      }
    ui::LayoutRebuilder::Rebuild(messageRect->gameObject());
    if (messageRect->rect().width > SizeDeltaX && !held.empty()) {
      const auto *group = messageRect->gameObject()->GetComponent<ui::LayoutGroup>();
      // With a list 300 wide and 20 of horizontal padding, widest is 280: a text laid out 350 wide
      // is held to 280, while a name 120 wide keeps its own width.
      const float widest = SizeDeltaX - (group != nullptr ? static_cast<float>(group->padding.horizontal()) : 0.0f);
      for (ui::LayoutElement *element : held)
        if (ui::RectOf(element->gameObject())->rect().width > widest)
          element->preferredWidth = std::max(widest, 1.0f);
      ui::LayoutRebuilder::Rebuild(messageRect->gameObject());
    }
  }
  SizeDeltay = messageRect != nullptr ? messageRect->rect().height : 0;
  // The image's height is added only when ModifySize is off: text 40 high and an image 25 high
  // give 65.
  if (!ModifySize && AddedImage != nullptr)
    SizeDeltay += AddedImage->rect().height;
  _rectSize->set_sizeDelta({SizeDeltaX, SizeDeltay});
  if (filter == nullptr)
    return;
  filter->set_enabled(true);
  ui::LayoutRebuilder::Rebuild(filter->gameObject());
  // The newest line is the one to read: a list showing its last bubble stays at the bottom.
  if (list != nullptr &&
      gameObject()->GetSiblingIndex() + 1 == static_cast<int>(gameObject()->parent()->children().size()))
    if (auto *scroll = list->GetComponent<ui::ScrollRect>())
      scroll->set_normalizedPosition({0, 0});
}
