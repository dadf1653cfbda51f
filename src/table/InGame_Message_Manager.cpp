/*
 * Runs the dealer's message panel as a small state machine: onMessage names the kind now up,
 * currentMessage the view that draws it, and onSpecial the logos or connecting view beside it. A
 * message passes through ShowMessage, which first settles the special view, then retexts the
 * current view or swaps it for the one ViewFor picks. Views and scene objects may be null; the
 * state is still recorded, so callers can read it without any UI attached.
 */
#include "table/InGame_Message_Manager.h"

#include "round/GameManager.h"
#include "table/UIManager.h"
#include "table/msgSystem.h"

void InGame_Message_Manager::ShowPanel() {
  const GameManager_State_Controller *controller =
      GameManager::ins != nullptr ? GameManager::ins->CurrentController : nullptr;
  // DebugMode is read anew at each showing, and a missing game manager or controller hides the
  // button.
  if (controller != nullptr && controller->DebugMode)
    ShowDebugNextButton();
  else
    HideDebugNextButton();
  Active = true;
  if (_panel != nullptr)
    _panel->SetActive(true);
}

void InGame_Message_Manager::HidePanel() {
  Active = false;
  if (_panel != nullptr)
    _panel->SetActive(false);
  HideCurrentMessage();
  HideSpecial();
}

// The first view with a matching type wins. Otherwise defaultMessage serves as an index into
// Messages, not as a type to search for: NormalMessage is 1, so the second entry is used whatever
// its own type. Nothing (-1) or an index past the end gives null.
InGame_Message_UIShow *InGame_Message_Manager::ViewFor(InGame_MessageType type) const {
  for (InGame_Message_UIShow *view : Messages)
    if (view != nullptr && view->type == type)
      return view;
  const int fallback = static_cast<int>(defaultMessage);
  return fallback >= 0 && fallback < static_cast<int>(Messages.size()) ? Messages[fallback] : nullptr;
}

void InGame_Message_Manager::ShowMessage(InGame_MessageType type, bool useDefault, const std::string &text) {
  const bool published = UIManager::ins != nullptr && UIManager::ins->CurrentTableDetail &&
                         UIManager::ins->CurrentTableDetail->published;
  if (published)
    ShowSpecial(SpecialGameMessages::Logos);
  else
    HideSpecial();
  shownText = useDefault ? "" : text;
  // Cleared for each message because the view's ShowMessage also turns its outline off.
  outlineOn = false;
  if (onMessage != InGame_MessageType::Nothing) {
    // The same kind keeps its view but still calls the view's ShowMessage, so its outline is reset
    // and its sound is scheduled again.
    if (onMessage == type) {
      if (currentMessage != nullptr)
        currentMessage->ShowMessage(useDefault, text);
      return;
    }
    // Hiding comes before the next view is shown: two kinds without views of their own can share
    // the fallback view, which would otherwise end up hidden.
    if (currentMessage != nullptr)
      currentMessage->HideMessage();
    currentMessage = nullptr;
  }
  onMessage = type;
  currentMessage = ViewFor(type);
  if (currentMessage != nullptr)
    currentMessage->ShowMessage(useDefault, text);
}

void InGame_Message_Manager::ShowMessageWithOutline(InGame_MessageType type, platform::ui::Color outline,
                                                    bool useDefault, const std::string &text) {
  // The message must come first, since showing it switches the outline off. A view without an
  // outline leaves outlineOn false, though the colour is still recorded.
  ShowMessage(type, useDefault, text);
  outlineColor = outline;
  if (currentMessage != nullptr && currentMessage->selfOutline != nullptr) {
    currentMessage->selfOutline->effectColor = outline;
    currentMessage->selfOutline->set_enabled(true);
    outlineOn = true;
  } else if (currentMessage == nullptr) {
    // A panel without views still records what it was asked to outline.
    outlineOn = true;
  }
}

void InGame_Message_Manager::HideCurrentMessage() {
  if (onMessage == InGame_MessageType::Nothing)
    return;
  if (currentMessage != nullptr)
    currentMessage->HideMessage();
  onMessage = InGame_MessageType::Nothing;
  shownText.clear();
}

void InGame_Message_Manager::HideSpecialView() {
  if (onSpecial == SpecialGameMessages::Logos) {
    if (PublisherLogo != nullptr)
      PublisherLogo->SetActive(false);
  } else if (onSpecial != SpecialGameMessages::Nothing && ConnectingToServer != nullptr) {
    ConnectingToServer->HideMessage();
  }
}

void InGame_Message_Manager::ShowSpecial(SpecialGameMessages special) {
  // The old special is hidden while onSpecial still names it; setting the new value first would
  // hide the wrong view.
  HideSpecialView();
  onSpecial = special;
  if (special == SpecialGameMessages::Logos) {
    if (PublisherLogo != nullptr)
      PublisherLogo->SetActive(true);
  } else if (ConnectingToServer != nullptr) {
    ConnectingToServer->ShowMessage(true, "");
  }
}

void InGame_Message_Manager::HideSpecial() {
  if (onSpecial == SpecialGameMessages::Nothing)
    return;
  HideSpecialView();
  onSpecial = SpecialGameMessages::Nothing;
}

void InGame_Message_Manager::ShowDebugNextButton() {
  IsShowingDebug = true;
  if (DebugNextBtn != nullptr)
    DebugNextBtn->SetActive(true);
}

void InGame_Message_Manager::HideDebugNextButton() {
  IsShowingDebug = false;
  if (DebugNextBtn != nullptr)
    DebugNextBtn->SetActive(false);
}

void InGame_Message_Manager::SetMainTextColor(const std::string &letter) {
  if (letter != "G" && letter != "W" && letter != "R" && letter != "B")
    return;
  MainTextColor = letter;
  if (msgSystem::ins != nullptr)
    msgSystem::ins->MainTextColor = letter;
}
