/*
 * Runs the sign-in card from key press to socket connection. The button, a field's Return and the
 * frame's key check all meet in Submit, which leads through LoginToGame and GetMyData to the
 * request; OnTypedSignIn then either hands the record to SuccesfullLogIn or shows a warning. The
 * submit button doubles as the busy flag: it is disabled when an attempt starts, and both
 * ShowWarning and HideWarning enable it again. An end of an attempt that calls neither would leave
 * the card locked.
 */
#include "session/Loginmanager.h"

#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "round/GameManager.h"
#include "session/AppManager.h"
#include "session/Links.h"
#include "session/ProductSite.h"
#include "session/SignInReply.h"
#include "session/StoredCredential.h"
#include "session/TSocketManager.h"
#include "session/WireJson.h"
#include "table/SoundManager.h"
#include "ui/ModalContainerBehaviour.h"
#include "ui/ModalQueueBehaviour.h"

using platform::ui::InputField;
using platform::ui::KeyCode;

namespace {

const platform::ui::Color kCaptionUsable = platform::ui::Color::white();
const platform::ui::Color kCaptionGrey{0.62f, 0.64f, 0.68f, 1};

// A dialog over the card takes the keyboard's Return for itself.
bool DialogOpen() {
  return ModalQueueBehaviour::ModalQueue != nullptr && ModalQueueBehaviour::ModalQueue->isOpen;
}

void PlayClick() {
  if (SoundManager *sound = SoundManager::instance)
    sound->playForOneShot(sound->ButtonClickClip, sound->gamesoundsVol);
}

std::string ProfileConfirmationText() {
  // The text is shown as rich text, so the domain, which is not a literal, is escaped while the
  // tags written here keep working.
  return "Thank you for updating to the latest version of Velmora!<br><br><color=#FE9700>Profile "
         "confirmation "
         "needed</color><br>Click below to update your profile at " +
         platform::ui::EscapeRichText(velmora::session::ProductSiteDomain()) +
         "<br>Once confirmed, you will be able to play Velmora.";
}

} // namespace

void Loginmanager::Start() {
  if (LoginSubmitBtn != nullptr)
    LoginSubmitBtn->onClick.AddListener([this] { Submit(); });
  if (ForgotPasswordBtn != nullptr)
    ForgotPasswordBtn->onClick.AddListener([] { velmora::session::OpenProductSitePage("?showforgot"); });
  if (RegisterBtn != nullptr)
    RegisterBtn->onClick.AddListener([] { velmora::session::OpenProductSitePage("?showregister"); });
  // Both eye buttons share one handler, because it toggles the state whichever is pressed.
  for (platform::ui::Button *eye : {showpasswordbutton, hidepasswordbutton})
    if (eye != nullptr)
      eye->onClick.AddListener([this] { ShowPasswordOperation(); });
  // Covers Return inside a field; Update covers it when neither field has focus.
  for (InputField *field : {UsernameField, LoginPasswordField})
    if (field != nullptr)
      field->onSubmit.AddListener([this](const std::string &) { Submit(); });
}

void Loginmanager::Update() {
  if (panel == nullptr || !panel->activeInHierarchy() || UsernameField == nullptr ||
      LoginPasswordField == nullptr)
    return;
  using platform::ui::Input;
  if (Input::GetKeyDown(KeyCode::Tab)) {
    // With neither field focused, Tab goes to the screen name.
    InputField *next = UsernameField->isFocused() ? LoginPasswordField : UsernameField;
    next->ActivateInputField();
  } else if ((Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) &&
             !UsernameField->isFocused() && !LoginPasswordField->isFocused() && !DialogOpen()) {
    // Reached only when no field has focus and no dialog is open, so Return in a dialog does not
    // also sign in.
    Submit();
  }
  ShowFocus();
}

// Uses both fields without a null check; Update, its caller, has already returned if either is
// missing.
void Loginmanager::ShowFocus() {
  for (InputField *field : {UsernameField, LoginPasswordField})
    if (auto *outline = field->gameObject()->GetComponent<platform::ui::Outline>())
      outline->set_enabled(field->isFocused());
}

void Loginmanager::Submit() {
  // A field's Return and the frame's key both arrive for one press; the second finds it handled.
  const std::int64_t frame = platform::Time::frameCount();
  // The disabled button alone would not stop the second event: a submit with an empty field
  // enables it again within the same frame, and the warning path would run twice.
  if (LoginSubmitBtn == nullptr || !LoginSubmitBtn->IsInteractable() || frame == submitFrame_)
    return;
  submitFrame_ = frame;
  LoginToGame();
}

// Without `Reset` the typed text stays, so the player can try again after a failed connection.
void Loginmanager::ShowLoginScreen(bool Reset) {
  if (Reset) {
    if (UsernameField != nullptr)
      UsernameField->set_text("");
    if (LoginPasswordField != nullptr)
      LoginPasswordField->set_text("");
    HideWarning();
  }
  if (panel != nullptr)
    panel->SetActive(true);
  // Focus is requested only after the panel has been made active.
  if (Reset && UsernameField != nullptr)
    UsernameField->ActivateInputField();
}

void Loginmanager::HideLoginScreen() {
  if (panel != nullptr)
    panel->SetActive(false);
  if (UsernameField != nullptr)
    UsernameField->set_text("");
  if (LoginPasswordField != nullptr)
    LoginPasswordField->set_text("");
  if (ErrorMsgPanel != nullptr)
    ErrorMsgPanel->SetActive(false);
}

// HideLoginScreen leaves the submit button as it is; HideWarning enables it, so the card is usable
// the next time it appears.
void Loginmanager::EnterGame() {
  HideWarning();
  HideLoginScreen();
}

void Loginmanager::SetSubmitUsable(bool usable) {
  if (LoginSubmitBtn != nullptr)
    LoginSubmitBtn->interactable = usable;
  if (LoginSubmitBtnText != nullptr)
    LoginSubmitBtnText->color = usable ? kCaptionUsable : kCaptionGrey;
}

// The shared end of a failed attempt: whatever LoginToGame locked or covered is released here, so
// failure paths need no cleanup of their own for the card.
void Loginmanager::ShowWarning(const std::string &Warning) {
  if (AppManager != nullptr)
    AppManager->HideLoadingPanel();
  if (ErrorMsg != nullptr) {
    // With rich text off, markup in a warning appears as typed characters.
    ErrorMsg->richText = false;
    ErrorMsg->text = Warning;
  }
  if (ErrorMsgPanel != nullptr)
    ErrorMsgPanel->SetActive(true);
  SetSubmitUsable(true);
}

void Loginmanager::HideWarning() {
  if (ErrorMsgPanel != nullptr)
    ErrorMsgPanel->SetActive(false);
  SetSubmitUsable(true);
}

void Loginmanager::ServerSocketWarning() {
  // The card may already be hidden when the connection fails, so it is brought back before the
  // warning is set.
  ShowLoginScreen(false);
  ShowWarning("Couldn't connect to the game server");
}

void Loginmanager::SendRequestLogin(const std::string &ScreenName, const std::string &Password,
                                    ApiManager::OnLoginCallback OnReceive) {
  // The game manager's ApiManager is preferred; the one on AppManager serves when there is no game
  // manager or it has none.
  ApiManager *api = GameManager::ins != nullptr ? GameManager::ins->TApi : nullptr;
  if (api == nullptr && AppManager != nullptr)
    api = AppManager->TApi;
  // The callback still runs, at once and inside this call, so a caller waiting for an answer is
  // not left with a disabled button and a loading panel.
  if (api == nullptr) {
    if (OnReceive)
      OnReceive(ApiResponse::NotDone, "", "");
    return;
  }
  StartRoutine(api->RequestLoginApi(Links::NewLoginlink(), Password, ScreenName, std::move(OnReceive)));
}

void Loginmanager::LoginToGame() {
  PlayClick();
  // The locking has to come before GetMyData, which can fail at once on an empty field. In the
  // reverse order the warning would unlock the card first and these lines would lock it for good.
  SetSubmitUsable(false);
  if (AppManager != nullptr)
    AppManager->ShowLoadingPanel();
  GetMyData();
}

void Loginmanager::GetMyData() {
  const std::string name = UsernameField != nullptr ? UsernameField->text() : "";
  const std::string password = LoginPasswordField != nullptr ? LoginPasswordField->text() : "";
  // Only emptiness is checked; a single space counts as filled in.
  if (name.empty() || password.empty()) {
    ShowWarning("Please fill in all details");
    return;
  }
  // Set before the request, because without an ApiManager the callback runs inside
  // SendRequestLogin and clears them. Set afterwards, they would outlive the failed attempt.
  typedName_ = name;
  typedPassword_ = password;
  SendRequestLogin(name, password,
                   [this](ApiResponse outcome, const std::string &first, const std::string &second) {
                     OnTypedSignIn(outcome, first, second);
                   });
}

// Sorts the answer from transport to content: no connection, failed request, unreadable record,
// success, then the server's reasons for refusing.
void Loginmanager::OnTypedSignIn(ApiResponse outcome, const std::string &first, const std::string &second) {
  using namespace velmora::session;
  if (outcome == ApiResponse::NoInternet) {
    ForgetTyped();
    ShowWarning("No Internet Connection");
    return;
  }
  if (outcome != ApiResponse::Done) {
    ForgetTyped();
    // The status is searched for in the error text. A text with "401" is a refusal on its own; one
    // with "403" counts only when a body came with it, and otherwise gets the general message.
    const bool refused =
        first.find("401") != std::string::npos || (first.find("403") != std::string::npos && !second.empty());
    ShowWarning(refused ? "Login Failed" : "Something went wrong, Please try again!");
    return;
  }
  // Done means only that the request completed; the reply itself may still refuse the sign-in.
  const nlohmann::json reply = ReadSignInReply(first);
  if (SignInSucceeded(reply)) {
    // A reply that says yes but carries no readable record cannot be signed in with.
    auto record = velmora::wire::ReadRecord<Root>(reply);
    if (!record) {
      ForgetTyped();
      ShowWarning("Something went wrong, Please try again!");
      return;
    }
    // The typed texts are not cleared here, since SuccesfullLogIn stores them first and then
    // clears them.
    SuccesfullLogIn(*record);
    return;
  }
  ForgetTyped();
  // The more specific reasons are tested first, and any other refusal is shown as a wrong name or
  // password.
  if (RefusalMessage(reply) == kOutdatedVersionMessage)
    ShowWarning(GetVersionWarning());
  else if (NeedsProfileConfirmation(reply))
    ShowNonUpdatedWarning();
  else
    ShowWarning("The ScreenName and Password combination do not match. Please try again");
}

// Each outcome in OnTypedSignIn leads here, directly or through SuccesfullLogIn, so a password is
// not held past its answer.
void Loginmanager::ForgetTyped() {
  typedName_.clear();
  typedPassword_.clear();
}

// When no typed sign-in is under way both texts are empty, and the stored credential is left
// untouched.
void Loginmanager::SuccesfullLogIn(const Root &PlayerDetails) {
  // Stored before the socket is tried, so a failed connection still leaves it for the next start.
  if (!typedName_.empty() && !typedPassword_.empty())
    velmora::session::StoreCredential(typedName_, typedPassword_);
  ForgetTyped();
  TSocketManager *sockets = TSocketManager::ins;
  // Without a socket manager the player sees the same card and message as after a failed
  // connection.
  if (sockets == nullptr) {
    ServerSocketWarning();
    return;
  }
  // A fresh sign-in never rejoins an earlier table.
  sockets->SocketRejoinTableID.clear();
  // The first callback brings the card back with a warning; the second clears the warning and
  // enables the submit button again.
  sockets->ConnectToServer(
      PlayerDetails, [this] { ServerSocketWarning(); }, [this] { HideWarning(); });
}

std::string Loginmanager::GetVersionWarning() {
  return std::string("You are on an outdated version of Velmora. ") +
         "Please go to the Google Play Store to download the latest version";
}

void Loginmanager::ShowNonUpdatedWarning() {
  // The warning comes first because it also removes the loading panel. Without a modal container,
  // it is all the player sees.
  ShowWarning("Update your Profile");
  if (ModalContainerBehaviour::ins != nullptr)
    ModalContainerBehaviour::ins->ShowConfirm("ACTION REQUIRED", ProfileConfirmationText());
}

void Loginmanager::ShowPasswordOperation() {
  // Keeps the state from before the flip, which the rest of the method works from. On a first
  // press it is false: `isshow` becomes true and the field goes from Password to Standard.
  const bool wasShown = isshow;
  isshow = !isshow;
  if (showpasswordbutton != nullptr)
    showpasswordbutton->gameObject()->SetActive(!wasShown);
  if (hidepasswordbutton != nullptr)
    hidepasswordbutton->gameObject()->SetActive(wasShown);
  InputField *field = LoginPasswordField;
  if (field == nullptr)
    return;
  // The mode the field should be in before the switch. A field in any other mode keeps it,
  // although the flag and the buttons have already changed.
  const auto leaving = wasShown ? InputField::ContentType::Standard : InputField::ContentType::Password;
  if (field->contentType != leaving)
    return;
  field->contentType = wasShown ? InputField::ContentType::Password : InputField::ContentType::Standard;
  // The shown characters follow the new mode only when the label is written again.
  field->SetTextWithoutNotify(field->text());
}
