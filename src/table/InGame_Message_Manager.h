#pragma once
// The dealer message panel: the banner over the table in which the dealer speaks ("place your bets",
// "no more bets", the stickman's caption of each roll, the round play's waiting and warning texts).
// One view per kind of message, at most one shown; on a published table the publisher's logos show
// beside it, and a connecting view stands in for the other special.

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Geometry.h"
#include "table/InGame_MessageTypes.h"
#include "table/InGame_Message_UIShow.h"

class InGame_Message_Manager : public platform::Component {
public:
  // Shows the panel, with the step button while the current round controller is in step mode.
  virtual void ShowPanel();
  // Hides the panel, its message and its special view.
  virtual void HidePanel();
  // Shows a message of that kind: the view's own default text, or `text`. The same kind only changes
  // the text; a kind without a view uses the view at `defaultMessage`. The panel itself is not shown.
  virtual void ShowMessage(InGame_MessageType type, bool useDefault, const std::string &text);
  // As ShowMessage, then the view's outline (when it has one) takes the colour and is turned on.
  virtual void ShowMessageWithOutline(InGame_MessageType type, platform::ui::Color outline, bool useDefault,
                                      const std::string &text);
  virtual void HideCurrentMessage();
  virtual void ShowSpecial(SpecialGameMessages special);
  virtual void HideSpecial();
  void ShowDebugNextButton();
  void HideDebugNextButton();

  InGame_MessageType onMessage = InGame_MessageType::Nothing;
  InGame_MessageType defaultMessage = InGame_MessageType::NormalMessage;
  InGame_Message_UIShow *currentMessage = nullptr;
  bool Active = false;
  SpecialGameMessages onSpecial = SpecialGameMessages::Nothing;
  // The publisher's logos beside the message.
  platform::GameObject *PublisherLogo = nullptr;
  InGame_Message_UIShow *ConnectingToServer = nullptr;
  // The panel's object, shown while the panel is.
  platform::GameObject *_panel = nullptr;
  std::vector<InGame_Message_UIShow *> Messages;
  bool IsShowingDebug = false;
  platform::GameObject *DebugNextBtn = nullptr;

  // What the panel shows, for the round play and its tests: the text given (empty for a view's
  // default text) and the outline.
  std::string shownText;
  bool outlineOn = false;
  platform::ui::Color outlineColor = platform::ui::Color::black();

  // The colour letter of the dealer message's main text, "G", "W", "R" or "B" (the round result sets
  // it from the roll's colour code); any other letter leaves it as it was.
  std::string MainTextColor = "W";
  virtual void SetMainTextColor(const std::string &letter);

private:
  InGame_Message_UIShow *ViewFor(InGame_MessageType type) const;
  void HideSpecialView();
};
