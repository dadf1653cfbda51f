#pragma once
// The dealer message panel: the banner over the table in which the dealer speaks. So far the least
// that round play shows and reads (the panel, the kind and text shown, its outline, the step button);
// the table screen completes the views.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Geometry.h"

enum class InGame_MessageType {
  Nothing = -1,
  RoundResult = 0,
  NormalMessage = 1,
  PlaceYourBets = 2,
  NoMoreBets = 3
};

class InGame_Message_Manager : public platform::Component {
public:
  // Shows the panel, with the step button while the current round controller is in step mode.
  virtual void ShowPanel();
  // Hides the panel and the message it showed.
  virtual void HidePanel();
  // Shows a message of that kind: the view's own default text, or `text`. The panel itself is not
  // shown by this call.
  virtual void ShowMessage(InGame_MessageType type, bool useDefault, const std::string &text);
  virtual void ShowMessageWithOutline(InGame_MessageType type, platform::ui::Color outline, bool useDefault,
                                      const std::string &text);
  virtual void HideCurrentMessage();

  // The panel's object, shown while the panel is.
  platform::GameObject *_panel = nullptr;
  bool Active = false;
  InGame_MessageType onMessage = InGame_MessageType::Nothing;
  // The text of the message shown; empty for a view's default text.
  std::string shownText;
  bool outlineOn = false;
  platform::ui::Color outlineColor = platform::ui::Color::black();
  bool IsShowingDebug = false;

  // The colour letter of the dealer message's main text, "G", "W", "R" or "B" (added with the round
  // result, which sets it from the roll's colour code); any other letter leaves it as it was.
  std::string MainTextColor = "W";
  virtual void SetMainTextColor(const std::string &letter) {
    if (letter == "G" || letter == "W" || letter == "R" || letter == "B")
      MainTextColor = letter;
  }
};
