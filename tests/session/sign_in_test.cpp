// The sign-in card: every reply of a typed sign-in with its exact warning, the stored credential,
// the eye buttons, the keyboard, the site's pages; and the menu's profile and contact dialogs.

#include <SDL2/SDL_keycode.h>

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/ui/InputField.h"
#include "session/UserProfileDetails.h"
#include "support/StartUpWorld.h"
#include "ui/ModalContainerBehaviour.h"

namespace {

using platform::net::HttpResponse;
using platform::services::NetworkReachability;
using start_up::StartUpWorld;

// The card gives this text both for a refused username or password and for a body that is not
// JSON, so the two cases share it.
const char *const kMismatch = "The ScreenName and Password combination do not match. Please try again";
// Expected where the reply says nothing usable about the password: a success whose record does not
// read, a 403 with an empty body, a 500, an unreachable server and a request that runs out of
// time.
const char *const kWrong = "Something went wrong, Please try again!";

// A first start without a credential: the card is up.
class SignInCard : public ::testing::Test {
protected:
  SignInCard() {
    w.Start();
    w.Frames(2);
  }
  StartUpWorld w;
};

TEST(SignIn, EachReplyOfATypedSignInEndsWithItsWordsAndAUsableButton) {
  // The cases fill these members by position, so a new member goes at the end or every row must
  // change with it.
  struct Case {
    const char *name;
    std::string password = "pw";
    bool network = true;
    std::optional<HttpResponse> reply; // none: no answer at all
    std::string warning;
  };
  // The first two rows are refused before a request exists, so their reply is never read. In the
  // last row the same empty reply means that the request goes out and is left unanswered.
  const Case cases[] = {
      {"a field left empty", "", true, std::nullopt, "Please fill in all details"},
      {"no network", "pw", false, std::nullopt, "No Internet Connection"},
      {"an outdated client", "pw", true,
       FakeHttpClient::Ok(R"({"success":false,"message":"Invalid version : Please upgrade"})"),
       "You are on an outdated version of Velmora. Please go to the Google Play Store to download the latest "
       "version"},
      {"a profile to confirm", "pw", true,
       FakeHttpClient::Ok(R"({"success":false,"message":"Confirm it","profile_confirmed":false})"),
       "Update your Profile"},
      {"a wrong password", "pw", true,
       FakeHttpClient::Ok(R"({"success":false,"message":"Invalid username or password"})"), kMismatch},
      {"not JSON", "pw", true, FakeHttpClient::Ok("<html>"), kMismatch},
      {"yes, but no readable record", "pw", true, FakeHttpClient::Ok(R"({"success":true,"screen_name":5})"),
       kWrong},
      {"401", "pw", true, FakeHttpClient::Status(401, R"({"message":"Unauthorized"})"), "Login Failed"},
      {"403 with a body", "pw", true, FakeHttpClient::Status(403, R"({"message":"Forbidden"})"),
       "Login Failed"},
      {"403 without a body", "pw", true, FakeHttpClient::Status(403, ""), kWrong},
      {"a server error", "pw", true, FakeHttpClient::Status(500, "down"), kWrong},
      {"no server", "pw", true, FakeHttpClient::Unreachable(), kWrong},
      {"no answer in 50 s", "pw", true, std::nullopt, kWrong},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for each case keeps the request count, the warning and the stored credential of
    // one case out of the next.
    StartUpWorld w;
    w.Start();
    w.Frames(2);
    // Set after the card is up and before the press, so only the sign-in itself meets the missing
    // network.
    w.reach =
        c.network ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
    w.Type("ann", c.password);
    w.PressSignIn();
    // A request is expected only when the password is filled in and the network is there. The
    // other two cases must be refused on the card, which the else branch proves by finding no
    // request.
    if (!c.password.empty() && c.network) {
      // While the request runs, the button is grey and the loading panel covers the card.
      EXPECT_FALSE(w.SubmitUsable());
      EXPECT_NE(w.login()->LoginSubmitBtnText->color, platform::ui::Color::white());
      EXPECT_TRUE(w.LoadingShown());
      // Stops the test here if nothing was sent, because the next line indexes the first request.
      ASSERT_EQ(w.SignIns().size(), 1u);
      EXPECT_EQ(w.SignIns()[0]->body, "username=ann&password=pw&version=2.0.1&device=android");
      // An unanswered request is ended by the clock: 51 seconds is one more than the 50 named in
      // the case, so the time-out has passed when the warning is read.
      if (c.reply)
        w.AnswerSignIn(*c.reply);
      else
        w.world->RunFor(51);
    } else {
      EXPECT_TRUE(w.SignIns().empty());
    }
    // From here the checks are the same for refused, failed and timed-out sign-ins: the player is
    // back on a working card, and neither a credential nor a socket was created.
    EXPECT_EQ(w.Warning(), c.warning);
    EXPECT_FALSE(w.LoadingShown());
    EXPECT_TRUE(w.SubmitUsable());
    EXPECT_EQ(w.login()->LoginSubmitBtnText->color, platform::ui::Color::white());
    EXPECT_TRUE(w.CardShown());
    EXPECT_EQ(w.State(), ServerGameState::Login);
    EXPECT_FALSE(velmora::session::ReadStoredCredential().has_value());
    EXPECT_EQ(w.sockets->created(), 0);
  }
}

TEST_F(SignInCard, AnAcceptedSignInStoresTheCredentialBeforeTheSocketAndShowsTheMenu) {
  w.Type("ann", "s3cret");
  // Plants a table left over from an earlier session. If the sign-in did not clear it, the connect
  // further down would start a rejoin of that table.
  w.manager()->SocketRejoinTableID = "T-old";
  w.PressSignIn();
  w.AnswerSignIn(StartUpWorld::Accepted("ann", "tok-abcdef12"));
  // The accepted reply opens exactly one socket at once. It stays in the opening state until
  // Accept() below, so the checks in between see the moment between reply and connection.
  ASSERT_EQ(w.sockets->created(), 1);
  FakeSocket &socket = w.sockets->last();
  EXPECT_EQ(StartUpWorld::TokenOf(socket), "tok-abcdef12");
  // Stored while the socket is still opening; a fresh sign-in rejoins nothing.
  const auto stored = velmora::session::ReadStoredCredential();
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->username, "ann");
  EXPECT_EQ(stored->password, "s3cret");
  EXPECT_TRUE(w.manager()->SocketRejoinTableID.empty());
  // The panel stays up after the reply and goes only once the socket is accepted, so the player
  // waits through both steps behind one cover.
  EXPECT_TRUE(w.LoadingShown());
  socket.Accept();
  EXPECT_EQ(w.State(), ServerGameState::SocketConnected);
  EXPECT_TRUE(w.MenuShown());
  EXPECT_FALSE(w.CardShown());
  EXPECT_FALSE(w.LoadingShown());
  EXPECT_EQ(w.menu()->ScreenNameText->text, "ann");
  EXPECT_EQ(w.menu()->VersionText->text, "Version 2.0.1");
  // The fields are emptied on the way to the menu, not when the reply arrives; a socket that fails
  // leaves them filled, as the next test shows.
  EXPECT_TRUE(w.login()->UsernameField->text().empty());
  EXPECT_TRUE(w.login()->LoginPasswordField->text().empty());
  EXPECT_EQ(w.Warning(), "");
  EXPECT_TRUE(w.SubmitUsable());
}

TEST_F(SignInCard, AnAcceptedSignInWhoseSocketFailsKeepsTheFieldsAndTheCredential) {
  w.Type("ann", "s3cret");
  w.PressSignIn();
  w.AnswerSignIn(StartUpWorld::Accepted("ann", "tok-abcdef12"));
  // The reply was accepted, so the credential is already stored when the socket is refused, and
  // the refusal does not take it back. With both fields still filled the player can press the
  // button again.
  w.sockets->last().Refuse("unknown token");
  EXPECT_EQ(w.Warning(), "Couldn't connect to the game server");
  EXPECT_TRUE(w.CardShown());
  EXPECT_FALSE(w.LoadingShown());
  EXPECT_TRUE(w.SubmitUsable());
  EXPECT_EQ(w.login()->UsernameField->text(), "ann");
  EXPECT_EQ(w.login()->LoginPasswordField->text(), "s3cret");
  EXPECT_TRUE(velmora::session::ReadStoredCredential().has_value());
  EXPECT_EQ(w.State(), ServerGameState::Login);
}

TEST_F(SignInCard, AProfileToConfirmAlsoOpensTheActionRequiredDialog) {
  w.Type("ann", "pw");
  w.PressSignIn();
  // This reply has no message at all, so the profile flag alone must choose the dialog.
  w.AnswerSignIn(FakeHttpClient::Ok(R"({"success":false,"profile_confirmed":false})"));
  // The dialog is read a few frames after the reply, not in the same frame.
  w.Frames(4);
  EXPECT_EQ(w.OpenDialog(),
            std::make_pair(
                std::string("ACTION REQUIRED"),
                std::string("Thank you for updating to the latest version of Velmora!<br><br><color=#FE9700>"
                            "Profile confirmation needed</color><br>Click below to update your profile at "
                            "site.test<br>Once confirmed, you will be able to play Velmora.")));
  EXPECT_EQ(ModalContainerBehaviour::ins->modal_UpdateProfile.OKMessage, "Confirm Now");
}

TEST_F(SignInCard, TheEyeButtonsShowAndHideThePassword) {
  auto *field = w.login()->LoginPasswordField;
  // Judge these two by their state: hidepasswordbutton is on screen while the password is masked,
  // and pressing it reveals the text. showpasswordbutton then takes its place, and pressing that
  // one masks the text again.
  auto *show = w.login()->showpasswordbutton->gameObject();
  auto *hide = w.login()->hidepasswordbutton->gameObject();
  // The umlaut makes this eight characters but nine bytes in UTF-8, so a mask of eight asterisks
  // shows that characters are counted and not bytes.
  w.Type("ann", "pässwort");
  EXPECT_EQ(field->textComponent->text, "********");
  EXPECT_FALSE(show->activeSelf());
  EXPECT_TRUE(hide->activeSelf());
  w.login()->hidepasswordbutton->Press();
  EXPECT_TRUE(w.login()->isshow);
  EXPECT_EQ(field->contentType, platform::ui::InputField::ContentType::Standard);
  EXPECT_EQ(field->textComponent->text, "pässwort");
  EXPECT_TRUE(show->activeSelf());
  EXPECT_FALSE(hide->activeSelf());
  w.login()->showpasswordbutton->Press();
  EXPECT_FALSE(w.login()->isshow);
  EXPECT_EQ(field->contentType, platform::ui::InputField::ContentType::Password);
  EXPECT_EQ(field->textComponent->text, "********");
  EXPECT_FALSE(show->activeSelf());
  EXPECT_TRUE(hide->activeSelf());
  // Masking changes the displayed component only; the value that a sign-in would send is the same
  // before and after.
  EXPECT_EQ(field->text(), "pässwort");
}

TEST_F(SignInCard, TabMovesBetweenTheFieldsAndReturnSubmitsOnce) {
  EXPECT_TRUE(w.login()->UsernameField->isFocused());
  w.Typed("ann");
  w.Key(SDLK_TAB);
  EXPECT_TRUE(w.login()->LoginPasswordField->isFocused());
  w.Typed("pw");
  // Tab wraps round: from the password it goes back to the username, and the next Tab returns to
  // the password, which therefore has the focus when Return is pressed.
  w.Key(SDLK_TAB);
  EXPECT_TRUE(w.login()->UsernameField->isFocused());
  w.Key(SDLK_TAB);
  // Three Tabs have been pressed by now, and neither field has taken one as text or lost what was
  // typed.
  EXPECT_EQ(w.login()->UsernameField->text(), "ann");
  EXPECT_EQ(w.login()->LoginPasswordField->text(), "pw");
  w.Key(SDLK_RETURN);
  EXPECT_EQ(w.SignIns().size(), 1u);
  // Return with no field taking it submits too; not while the request runs.
  w.Key(SDLK_RETURN);
  EXPECT_EQ(w.SignIns().size(), 1u);
  // The failed reply ends the request but gives the focus to neither field, so the next Return can
  // be heard by the card alone, and it sends the second request.
  w.AnswerSignIn(FakeHttpClient::Ok(R"({"success":false})"));
  EXPECT_FALSE(w.login()->UsernameField->isFocused());
  EXPECT_FALSE(w.login()->LoginPasswordField->isFocused());
  w.Key(SDLK_RETURN);
  EXPECT_EQ(w.SignIns().size(), 2u);
  // Not while a dialog is open over the card.
  w.AnswerSignIn(FakeHttpClient::Ok(R"({"success":false,"profile_confirmed":false})"));
  w.Frames(4);
  ASSERT_EQ(w.OpenDialog().first, "ACTION REQUIRED");
  // The second request is answered and the button would be usable again, so the open dialog is
  // what holds this Return back.
  w.Key(SDLK_RETURN);
  EXPECT_EQ(w.SignIns().size(), 2u);
}

TEST_F(SignInCard, ForgotPasswordAndRegisterOpenTheirPagesOfTheSite) {
  w.login()->ForgotPasswordBtn->Press();
  w.login()->RegisterBtn->Press();
  // Comparing the whole list also pins the order and rules out a page opened twice.
  EXPECT_EQ(w.services.pagesOpened,
            (std::vector<std::string>{"https://site.test/?showforgot", "https://site.test/?showregister"}));
}

// Signed in: the menu's profile buttons.
class MenuProfile : public ::testing::Test {
protected:
  MenuProfile() { w.SignedIn(); }
  StartUpWorld w;
  UserProfileDetails *profile() { return UserProfileDetails::ins; }
};

TEST_F(MenuProfile, TheProfileDialogShowsTheRecordAsItIs) {
  // A reference into the manager's own record: the edits below are what the dialog reads when its
  // button is pressed.
  auto &record = *w.manager()->PlayerDetailObj;
  record.first_name = "Ann <b>";
  record.last_name = "Lee";
  record.email = "ann@example.com";
  profile()->showProfile->Press();
  w.Frames(4);
  EXPECT_EQ(w.OpenDialog().first, "USER PROFILE");
  EXPECT_EQ(profile()->FirstName->text, "Ann <b>");
  // With rich text off, the tag in the name is displayed as typed instead of turning the text
  // bold.
  EXPECT_FALSE(profile()->FirstName->richText);
  EXPECT_EQ(profile()->SecondName->text, "Lee");
  EXPECT_EQ(profile()->Email->text, "ann@example.com");
  EXPECT_EQ(profile()->Screen_Name->text, "ann");
  // The button deletes nothing in the game; it opens the sign-in page of the site.
  profile()->deleteAccount->Press();
  EXPECT_EQ(w.services.pagesOpened, std::vector<std::string>{"https://site.test/?showlogin"});
}

TEST_F(MenuProfile, NoRecordShowsNoProfileAndContactUsShowsItsDialog) {
  profile()->ProfileDetails(std::nullopt);
  w.Frames(4);
  // An empty title stands for no open dialog. The four frames before it are the same wait after
  // which the other dialogs are found open.
  EXPECT_EQ(w.OpenDialog().first, "");
  profile()->contactUs->Press();
  w.Frames(4);
  EXPECT_EQ(w.OpenDialog().first, "CONTACT US");
  profile()->ClickOnLink->Press();
  EXPECT_EQ(w.services.pagesOpened, std::vector<std::string>{"https://site.test/?showlogin"});
}

TEST_F(MenuProfile, SignOutIsTheMenusExit) {
  profile()->exitGame->Press();
  w.Frames(3);
  EXPECT_EQ(w.State(), ServerGameState::Login);
  EXPECT_TRUE(w.CardShown());
  // Signing out also removes the stored credential, which the sign-in had saved.
  EXPECT_FALSE(velmora::session::ReadStoredCredential().has_value());
}

} // namespace
