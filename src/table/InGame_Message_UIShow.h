#pragma once
// One view of the dealer message panel, serving one kind of message: its own default text, its text
// element, an optional outline and, for the place-your-bets view, the chip sound a second after it shows.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Outline.h"
#include "platform/ui/Text.h"
#include "table/InGame_MessageTypes.h"

class InGame_Message_UIShow : public platform::Component {
public:
  InGame_MessageType type = InGame_MessageType::NormalMessage;
  std::string defaultMessage;
  platform::GameObject *_message = nullptr;
  platform::ui::Text *message = nullptr;
  bool PlayPlaceYourBetsSound = false;
  platform::ui::Outline *selfOutline = nullptr;

  // Shows the view with its default text or `text`, its outline off.
  virtual void ShowMessage(bool useDefault, const std::string &text);
  virtual void HideMessage();
  // The place-your-bets chip sound.
  void PlayPlaceYourBetsSoundF();
};
