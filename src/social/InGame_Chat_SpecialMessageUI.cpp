/*
 * Adds the title, tip label and colours to a bubble and sizes it twice. ShowMessage lets the base
 * class place the text and start the end-of-frame measurement, and SizeAgainLater repeats that
 * measurement after 0.3 seconds. Filling and enabling share later_, so a new start replaces a
 * waiting one.
 */
#include "social/InGame_Chat_SpecialMessageUI.h"

#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "social/ChatText.h"
#include "table/UIManager.h"

namespace ui = platform::ui;

void InGame_Chat_SpecialMessageUI::ShowMessage(const std::string &text, int coins, const std::string &from) {
  // The base only schedules the measurement, so the title and label set below are still part of
  // it.
  InGame_Chat_MessageUI::ShowMessage(text, coins, from);
  const UIManager *hub = UIManager::ins;
  const std::string admin =
      hub != nullptr && hub->CurrentTableDetail ? hub->CurrentTableDetail->AdminName : "";
  if (txt_Title != nullptr)
    txt_Title->text = "New tip for " + ui::EscapeRichText(chat_text::Clean(admin, chat_text::kMaxName));
  const bool low = coins < 300, middle = coins < 600;
  if (messageHolder != nullptr)
    messageHolder->color = low ? bc_Cc_Under300 : middle ? bc_Cc_Under1000 : bc_Cc_Over1000;
  if (username != nullptr) {
    username->color = low ? msg_CC_Under300 : middle ? msg_CC_Under1000 : msg_CC_Over1000;
    // Replaces the plain name that InstantiateMessage has put here.
    username->text = chat_text::TipLabel(from, coins, maxRowWords);
  }
  if (isActiveAndEnabled()) {
    StopRoutine(later_);
    later_ = StartRoutine(SizeAgainLater());
  }
}

// A tip's label is laid out a little later than a line's, so it is measured once more.
void InGame_Chat_SpecialMessageUI::OnEnable() {
  // The fitter is set by the first filling; before that there is nothing to size.
  if (filter == nullptr)
    return;
  filter->set_enabled(true);
  StartSizing();
  StopRoutine(later_);
  later_ = StartRoutine(SizeAgainLater());
}

platform::Routine InGame_Chat_SpecialMessageUI::SizeAgainLater() {
  co_await platform::WaitForSeconds(0.3f);
  StartSizing();
}
