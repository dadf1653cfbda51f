#pragma once
// The tip bubble: "New tip for <admin>", the amount and the tipper over the tip's message, in the
// colour pair of the amount's band.

#include "platform/core/Routine.h"
#include "social/InGame_Chat_MessageUI.h"

class InGame_Chat_SpecialMessageUI : public InGame_Chat_MessageUI {
public:
  platform::ui::Text *txt_Title = nullptr;
  platform::ui::Color bc_Cc_Under300, msg_CC_Under300;
  platform::ui::Color bc_Cc_Under1000, msg_CC_Under1000;
  platform::ui::Color bc_Cc_Over1000, msg_CC_Over1000;

  void ShowMessage(const std::string &text, int coins, const std::string &from) override;
  void OnEnable() override;

private:
  platform::Routine SizeAgainLater();
  platform::RoutineHandle later_;
};
