#pragma once
// The profile buttons of the menu: the signed-in player's profile dialog, the contact dialog, sign-out,
// and the product site's account page.

#include <optional>

#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"
#include "session/Root.h"
#include "ui/ModalMessage.h"

namespace platform::ui {
class Button;
class Text;
} // namespace platform::ui

class UserProfileDetails : public platform::Component {
public:
  static inline UserProfileDetails *ins = nullptr;

  UserProfileDetails();

  // The profile dialog's texts.
  platform::ui::Text *FirstName = nullptr;
  platform::ui::Text *SecondName = nullptr;
  platform::ui::Text *Email = nullptr;
  platform::ui::Text *Screen_Name = nullptr;
  platform::ui::Button *showProfile = nullptr;
  platform::ui::Button *contactUs = nullptr;
  platform::ui::Button *exitGame = nullptr;
  platform::ui::Button *deleteAccount = nullptr;
  platform::ui::Button *ClickOnLink = nullptr;

  ModalMessage modal_UserProfile;
  ModalMessage modal_Contact;

  void Awake() override { platform::ClaimInstance(ins, this, platform::InstancePolicy::FirstWins); }
  void Start() override;

  // Fills the profile texts and shows the dialog; nothing without a record.
  void ProfileDetails(const std::optional<Root> &PlayerDetails);
};
