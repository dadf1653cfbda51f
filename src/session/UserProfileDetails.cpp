/*
 * Connects the profile menu's buttons to their actions once the component starts. A profile click
 * takes the player record held by the socket manager, writes it into the dialog's texts, shrinking
 * long values to fit, and then shows the dialog. The other buttons open the contact dialog,
 * disconnect the user or open the product site. Buttons, texts and managers may be missing, and
 * the step that needs them is then skipped.
 */
#include "session/UserProfileDetails.h"

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIObject.h"
#include "session/AppManager.h"
#include "session/ProductSite.h"
#include "session/TSocketManager.h"
#include "table/SoundManager.h"

namespace {

// Silent while no SoundManager exists, so the button's action still runs.
void PlayClick() {
  if (SoundManager *sound = SoundManager::instance)
    sound->playForOneShot(sound->ButtonClickClip, sound->gamesoundsVol);
}

// The profile dialog's values stand on one line; a long one (an e-mail address) is drawn smaller.
constexpr float kValueSize = 30;
// The size falls in steps of 1 from 30, so at most 12 steps are taken; a value still too wide at
// 18 is left overflowing.
constexpr float kLeastValueSize = 18;

void Write(platform::ui::Text *text, const std::string &value) {
  if (text == nullptr)
    return;
  // The server's values are shown as they are, never read as markup.
  text->richText = false;
  text->text = value;
  // Start again from full size, or a short value shown after a long one would keep the reduced
  // size. Text and markup mode are set first because the measured width depends on them.
  text->fontSize = kValueSize;
  const float width = platform::ui::RectOf(text->gameObject())->rect().width;
  while (text->fontSize > kLeastValueSize && text->preferredWidth() > width)
    text->fontSize -= 1;
}

} // namespace

UserProfileDetails::UserProfileDetails()
    : modal_UserProfile(UIModal::Type::USERPROFILE, "USER PROFILE", "", "Close", ModalArgs{}, std::nullopt,
                        {}),
      modal_Contact(UIModal::Type::CONTACTUS, "CONTACT US", "", "Close", ModalArgs{}, std::nullopt, {}) {}

void UserProfileDetails::Start() {
  // Listeners are added, not replaced, so a second call to Start would run each action twice per
  // click.
  if (showProfile != nullptr)
    showProfile->onClick.AddListener([this] {
      // The record is looked up at click time, so one that arrives after Start is still shown.
      // Without a manager or a record the click does nothing.
      ProfileDetails(TSocketManager::ins != nullptr ? TSocketManager::ins->PlayerDetailObj : std::nullopt);
    });
  if (contactUs != nullptr)
    contactUs->onClick.AddListener([this] { modal_Contact.Show(); });
  if (exitGame != nullptr)
    exitGame->onClick.AddListener([] {
      PlayClick();
      if (AppManager::ins != nullptr)
        AppManager::ins->DisconnectUser(true);
    });
  // Both buttons lead to the same page; deleteAccount deletes nothing here itself.
  for (platform::ui::Button *link : {deleteAccount, ClickOnLink})
    if (link != nullptr)
      link->onClick.AddListener([] {
        PlayClick();
        velmora::session::OpenProductSitePage("?showlogin");
      });
}

// Without a record this returns before touching the texts, so earlier values stay in place. With
// one, the texts are filled before the dialog is shown.
void UserProfileDetails::ProfileDetails(const std::optional<Root> &PlayerDetails) {
  if (!PlayerDetails)
    return;
  Write(FirstName, PlayerDetails->first_name);
  Write(SecondName, PlayerDetails->last_name);
  Write(Email, PlayerDetails->email);
  Write(Screen_Name, PlayerDetails->screen_name);
  modal_UserProfile.Show();
}
