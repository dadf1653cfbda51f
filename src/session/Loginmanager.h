#pragma once
// The sign-in card: signs a player in with the screen name and password of an account of the game
// server, stores that credential, and opens the socket with the session record the server returns.
// Start-up and the menu's reconnect loop sign in through the same request with the stored credential.
// Accounts are made and given new passwords on the product site, which the card opens.

#include <cstdint>
#include <string>

#include "platform/scene/Component.h"
#include "session/ApiManager.h"
#include "session/Root.h"

class AppManager;
namespace platform {
class GameObject;
}
namespace platform::ui {
class Button;
class InputField;
class Text;
} // namespace platform::ui

class Loginmanager : public platform::Component {
public:
  // Set on the scene object. The component sits on an object that stays active; `panel` is the card.
  platform::GameObject *panel = nullptr;
  ::AppManager *AppManager = nullptr;
  platform::GameObject *ErrorMsgPanel = nullptr;
  platform::ui::Text *ErrorMsg = nullptr;
  platform::ui::InputField *UsernameField = nullptr;
  platform::ui::InputField *LoginPasswordField = nullptr;
  // The password shows in clear.
  bool isshow = false;
  platform::ui::Button *LoginSubmitBtn = nullptr;
  platform::ui::Text *LoginSubmitBtnText = nullptr;
  platform::ui::Button *ForgotPasswordBtn = nullptr;
  platform::ui::Button *RegisterBtn = nullptr;
  platform::ui::Button *showpasswordbutton = nullptr;
  platform::ui::Button *hidepasswordbutton = nullptr;

  void Start() override;
  // Tab moves between the two fields; Return submits while no field takes it.
  void Update() override;

  // With `Reset` both fields are emptied and the warning hidden first.
  void ShowLoginScreen(bool Reset);
  void HideLoginScreen();
  // The menu is shown: the card goes and its fields are emptied.
  void EnterGame();
  // Also hides the loading panel and makes the submit button usable again.
  void ShowWarning(const std::string &Warning);
  void HideWarning();
  void ServerSocketWarning();

  // The sign-in request ("auth/login" form). On done the callback gets the body and ""; on a failed
  // request the error text and the body; otherwise two empty texts.
  virtual void SendRequestLogin(const std::string &ScreenName, const std::string &Password,
                                ApiManager::OnLoginCallback OnReceive);
  // Stores the typed credential, then opens the socket with the record.
  void SuccesfullLogIn(const Root &PlayerDetails);
  static std::string GetVersionWarning();
  void ShowNonUpdatedWarning();

  // The submit path (the button, Return).
  void LoginToGame();
  // Either eye button.
  void ShowPasswordOperation();

private:
  void Submit();
  void GetMyData();
  void OnTypedSignIn(ApiResponse outcome, const std::string &first, const std::string &second);
  void SetSubmitUsable(bool usable);
  void ForgetTyped();
  void ShowFocus();

  // What was typed when the request went out, stored only once the server accepted it.
  std::string typedName_;
  std::string typedPassword_;
  std::int64_t submitFrame_ = -1;
};
