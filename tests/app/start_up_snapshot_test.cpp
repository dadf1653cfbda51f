// What the player sees of start-up, drawn offscreen as the app draws it: the loading panel, the
// sign-in card with a warning, the menu with the reconnect banner (dots, then its button), and the
// profile and contact dialogs. Each is written to a PNG in the test's folder; the checks are that
// every text fits where it is drawn.

#include <string>

#include <gtest/gtest.h>

#include "platform/render/FrameBuffer.h"
#include "platform/render/UIRenderer.h"
#include "platform/ui/CanvasUpdate.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIObject.h"
#include "session/UserProfileDetails.h"
#include "support/StartUpWorld.h"

namespace {

using start_up::StartUpWorld;

// Draws the scene as it stands, without advancing time, so callers run the frames they need first.
// A failed write ends only this helper, not the calling test, because the assertion returns from
// the function it is in.
void Snapshot(StartUpWorld &w, const std::string &file) {
  platform::render::FrameBuffer frame(1920, 1080);
  frame.Clear(0xFF000000u);
  platform::render::UIRenderer().Draw(w.world->scene(), frame);
  ASSERT_TRUE(frame.WritePng(file)) << file;
}

// The text's laid-out lines fit its rect.
void ExpectFits(const platform::ui::Text *text) {
  // Callers may change a text just before this, so the canvases are updated first; otherwise the
  // rect and the preferred sizes could belong to the earlier layout.
  platform::ui::UpdateCanvases(text->gameObject()->scene());
  const auto rect = platform::ui::RectOf(text->gameObject())->rect();
  // Wrapped text breaks at the rect's width, so too long a text shows up as extra height; the
  // width is compared only for text that stays unwrapped.
  EXPECT_LE(text->preferredHeight(), rect.height) << text->text;
  if (!text->wrap)
    EXPECT_LE(text->preferredWidth(), rect.width) << text->text;
}

TEST(StartUpSnapshots, TheLoadingPanelAndTheCardWithEachWarning) {
  StartUpWorld w;
  Snapshot(w, "start_up_loading.png");
  ExpectFits(w.app()->txtLoadPanel);
  w.app()->txtLoadPanel->text = "Getting Back To The Game";
  ExpectFits(w.app()->txtLoadPanel);

  w.Start();
  w.Frames(2);
  ASSERT_TRUE(w.CardShown());
  Snapshot(w, "start_up_sign_in.png");
  w.Type("ann_the_shooter", "s3cret");
  w.PressSignIn();
  // The reply can only be given once the button has been pressed; its success:false leads to the
  // mismatch warning checked next.
  w.AnswerSignIn(FakeHttpClient::Ok(R"({"success":false})"));
  ASSERT_EQ(w.Warning(), "The ScreenName and Password combination do not match. Please try again");
  Snapshot(w, "start_up_sign_in_warning.png");
  const std::string warnings[] = {"Please fill in all details",
                                  "No Internet Connection",
                                  Loginmanager::GetVersionWarning(),
                                  "Update your Profile",
                                  "Login Failed",
                                  "Something went wrong, Please try again!",
                                  "Couldn't connect to the game server",
                                  "The ScreenName and Password combination do not match. Please try again"};
  for (const std::string &warning : warnings) {
    w.login()->ShowWarning(warning);
    ExpectFits(w.login()->ErrorMsg);
  }
  // The loop leaves its last warning on the card, so the version warning is put back before the
  // picture is taken.
  w.login()->ShowWarning(Loginmanager::GetVersionWarning());
  w.login()->hidepasswordbutton->Press();
  Snapshot(w, "start_up_sign_in_version.png");
}

TEST(StartUpSnapshots, TheMenuWithTheReconnectBannerAndThenItsButton) {
  StartUpWorld w;
  w.SignedIn("ann_the_shooter");
  w.Frames(1);
  Snapshot(w, "start_up_menu.png");
  // Without the credential every attempt is a socket attempt.
  velmora::session::ForgetStoredCredential();
  w.sockets->last().Drop("transport close");
  // The exact text is compared, dots included, so this time is tied to the pace of the banner:
  // after 0.95 seconds it must show three.
  w.world->RunFor(0.95);
  ASSERT_EQ(w.BannerText(), "Attempting to reconnect to the Velmora servers...");
  Snapshot(w, "start_up_reconnecting.png");
  w.world->RunFor(0.3);
  ExpectFits(w.banner()->WarningTxt);
  w.banner()->WarningTxt->text = w.banner()->WarningReconnectInternet + "....";
  ExpectFits(w.banner()->WarningTxt);
  // The latest socket is looked up on each pass, so a refusal goes to the newest attempt, and 1.3
  // seconds are run after it. Once the third has been refused the button must be there.
  for (int attempt = 0; attempt < 3; ++attempt) {
    w.sockets->last().Refuse("unknown token");
    w.world->RunFor(1.3);
  }
  ASSERT_TRUE(w.ReconnectButtonShown());
  Snapshot(w, "start_up_reconnect_button.png");
}

TEST(StartUpSnapshots, TheProfileAndContactDialogs) {
  StartUpWorld w;
  w.SignedIn("ann_the_shooter");
  // The long values go into the record before the dialog opens, so that the fit is checked with
  // them.
  auto &record = *w.manager()->PlayerDetailObj;
  record.first_name = "Annabel";
  record.last_name = "Featherstonehaugh";
  record.email = "annabel.featherstonehaugh@example.com";
  UserProfileDetails::ins->showProfile->Press();
  w.Frames(30);
  ASSERT_EQ(w.OpenDialog().first, "USER PROFILE");
  Snapshot(w, "start_up_profile.png");
  for (auto *text : {UserProfileDetails::ins->FirstName, UserProfileDetails::ins->SecondName,
                     UserProfileDetails::ins->Email, UserProfileDetails::ins->Screen_Name})
    ExpectFits(text);
  // The profile is hidden and given its frames before the contact dialog is asked for, so that
  // OpenDialog reports the new one.
  ModalQueueBehaviour::ModalQueue->Hide();
  w.Frames(30);
  UserProfileDetails::ins->contactUs->Press();
  w.Frames(30);
  ASSERT_EQ(w.OpenDialog().first, "CONTACT US");
  Snapshot(w, "start_up_contact.png");
}

} // namespace
