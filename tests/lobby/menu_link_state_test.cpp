// The menu's link-state machine: its states under every link event with and without network, the
// reconnect loop and the wait for the network on the manual clock, the Reconnect button, the one new
// sign-in of a loop, and the joins a lost link ends.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/StartUpWorld.h"

namespace {

using platform::services::NetworkReachability;
using start_up::StartUpWorld;
using S = ServerGameState;
using E = SocketEvent;

constexpr NetworkReachability kUp = NetworkReachability::ReachableViaLocalAreaNetwork;
constexpr NetworkReachability kDown = NetworkReachability::NotReachable;

// Signed in as "ann" with the socket open: the menu is online.
class MenuLink : public ::testing::Test {
protected:
  explicit MenuLink(bool credential = false) {
    w.SignedIn();
    if (!credential)
      velmora::session::ForgetStoredCredential();
    w.world->ClearLog();
  }
  ~MenuLink() override {
    // The socket manager reports every lost link as an error line of its own.
    for (const auto &line : w.world->Errors())
      EXPECT_NE(line.find("Socket is Getting Disconnected"), std::string::npos) << line;
  }

  // The frames until the next socket attempt opens one; its time after now, or -1 within 10 s.
  double UntilNextAttempt() {
    const int made = w.sockets->created();
    const double from = w.world->Now();
    if (!w.world->RunUntil([&] { return w.sockets->created() > made; }, 10))
      return -1;
    return w.world->Now() - from;
  }

  StartUpWorld w;
};

TEST_F(MenuLink, EachLinkEventMovesTheStateAndStartsItsLoop) {
  struct Case {
    S from;
    E event;
    NetworkReachability net;
    bool socketOpen; // the link is still up when the event comes
    S to;
    const char *loop; // "", "reconnect" or "wait"
  };
  const Case cases[] = {
      {S::SocketConnected, E::Disconnected, kUp, false, S::InternetConnected, "reconnect"},
      {S::SocketConnected, E::Disconnected, kDown, false, S::UserNoInternetConnected, "wait"},
      // An error that closed the link is a lost link; one with the link up changes nothing.
      {S::SocketConnected, E::Error, kUp, false, S::InternetConnected, "reconnect"},
      {S::SocketConnected, E::Error, kDown, false, S::UserNoInternetConnected, "wait"},
      {S::SocketConnected, E::Error, kUp, true, S::SocketConnected, ""},
      {S::SocketConnected, E::Connecting, kUp, true, S::SocketConnected, ""},
      {S::SocketConnected, E::Disconnecting, kUp, true, S::SocketConnected, ""},
      {S::SocketConnected, E::Reconnecting, kUp, false, S::InternetConnected, ""},
      {S::SocketConnected, E::Failed, kDown, false, S::UserNoInternetConnected, ""},
      {S::InternetConnected, E::Disconnected, kUp, false, S::InternetConnected, "reconnect"},
      {S::InternetConnected, E::Failed, kDown, false, S::UserNoInternetConnected, ""},
      {S::InternetConnected, E::Connected, kUp, true, S::SocketConnected, ""},
      // Offline with a signed-in name, nothing the link says without network changes that.
      {S::UserNoInternetConnected, E::Disconnected, kDown, false, S::UserNoInternetConnected, ""},
      {S::UserNoInternetConnected, E::Error, kDown, false, S::UserNoInternetConnected, ""},
      {S::UserNoInternetConnected, E::ReconnectingFailed, kDown, false, S::UserNoInternetConnected, ""},
      {S::UserNoInternetConnected, E::Failed, kUp, false, S::InternetConnected, ""},
      {S::UserNoInternetConnected, E::Connected, kUp, true, S::SocketConnected, ""},
      {S::Login, E::Disconnected, kUp, false, S::Login, ""},
      {S::Login, E::Error, kDown, false, S::Login, ""},
      {S::Login, E::Connected, kUp, true, S::SocketConnected, ""},
      {S::InGame, E::Disconnected, kUp, false, S::InGame, ""},
      {S::InGame, E::Connected, kUp, true, S::InGame, ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.from)) + " " + std::to_string(static_cast<int>(c.event)) +
                 (c.net == kUp ? " up" : " down"));
    if (!c.socketOpen)
      w.manager()->DisconnectSocket();
    else if (!w.manager()->SocketOpen()) {
      w.manager()->ConnectToServer(w.manager()->PlayerDetailObj, {}, {});
      w.sockets->last().Accept();
    }
    w.server()->StopReconnectingSocket(true);
    w.server()->StopWaitingInternet(true);
    w.server()->gameState = c.from;
    w.reach = c.net;
    w.server()->ReceiveEventFromSocket(c.event, platform::net::SocketState::Closed);
    EXPECT_EQ(static_cast<int>(w.State()), static_cast<int>(c.to));
    const std::string loop = w.server()->ReconnectingSocket ? "reconnect"
                             : w.server()->WaitingInternet  ? "wait"
                                                            : "";
    EXPECT_EQ(loop, c.loop);
    EXPECT_FALSE(w.server()->ReconnectingSocket && w.server()->WaitingInternet);
  }
}

TEST_F(MenuLink, ALostLinkRetriesThreeTimesAfterTheDotsAndLeavesTheReconnectButton) {
  w.sockets->last().Drop("transport close");
  EXPECT_EQ(w.State(), S::InternetConnected);
  EXPECT_TRUE(w.BannerShown());
  EXPECT_TRUE(w.MenuShown());
  EXPECT_FALSE(w.ReconnectButtonShown());
  for (int attempt = 0; attempt < 3; ++attempt) {
    SCOPED_TRACE(attempt);
    w.Frames(1);
    EXPECT_EQ(w.BannerText(), "Attempting to reconnect to the Velmora servers");
    w.world->RunFor(0.3);
    EXPECT_EQ(w.BannerText(), "Attempting to reconnect to the Velmora servers.");
    w.world->RunFor(0.6);
    EXPECT_EQ(w.BannerText(), "Attempting to reconnect to the Velmora servers...");
    // One frame and 1.2 s after the banner showed.
    EXPECT_NEAR(UntilNextAttempt(), 0.3, 1e-9);
    EXPECT_EQ(w.BannerText(), "Attempting to reconnect to the Velmora servers....");
    EXPECT_EQ(StartUpWorld::TokenOf(w.sockets->last()), "12345678");
    EXPECT_EQ(w.server()->RecconectingCurrentAttempt, attempt);
    // While the attempt runs, the dots go on without starting another.
    w.world->RunFor(2.5);
    EXPECT_NE(w.BannerText().find("Attempting"), std::string::npos);
    EXPECT_EQ(w.sockets->created(), attempt + 2);
    w.sockets->last().Refuse("unknown token");
  }
  EXPECT_FALSE(w.server()->ReconnectingSocket);
  EXPECT_TRUE(w.BannerShown());
  EXPECT_EQ(w.BannerText(), "");
  EXPECT_TRUE(w.ReconnectButtonShown());
  EXPECT_EQ(w.State(), S::InternetConnected);
  EXPECT_EQ(UntilNextAttempt(), -1);

  // The button starts afresh with the whole budget; a connection ends the loop and the banner.
  w.PressReconnect();
  EXPECT_FALSE(w.ReconnectButtonShown());
  EXPECT_EQ(w.server()->RecconectingCurrentAttempt, 0);
  EXPECT_NEAR(UntilNextAttempt(), 1.22, 1e-9);
  w.sockets->last().Refuse("unknown token");
  EXPECT_NEAR(UntilNextAttempt(), 1.22, 1e-9);
  w.sockets->last().Accept();
  EXPECT_EQ(w.State(), S::SocketConnected);
  EXPECT_FALSE(w.BannerShown());
  EXPECT_FALSE(w.server()->ReconnectingSocket);
  EXPECT_EQ(w.server()->RecconectingCurrentAttempt, 0);
}

TEST_F(MenuLink, StartingTheLoopAgainWhileItRunsChangesNothing) {
  w.sockets->last().Drop("transport close");
  w.world->RunFor(1.3);
  w.sockets->last().Refuse("unknown token");
  ASSERT_EQ(w.server()->RecconectingCurrentAttempt, 1);
  w.server()->StartReconnectingSocket();
  EXPECT_EQ(w.server()->RecconectingCurrentAttempt, 1);
  EXPECT_NEAR(UntilNextAttempt(), 1.22, 1e-9);
  EXPECT_EQ(w.sockets->created(), 3);
}

TEST_F(MenuLink, WithoutNetworkItWaitsThreeChecksThenOffersReconnecting) {
  w.reach = kDown;
  w.sockets->last().Drop("transport close");
  EXPECT_EQ(w.State(), S::UserNoInternetConnected);
  EXPECT_TRUE(w.server()->WaitingInternet);
  w.Frames(1);
  EXPECT_EQ(w.BannerText(), "Attempting to reconnect to the internet");
  w.world->RunFor(3 * 1.22 + 0.1);
  EXPECT_FALSE(w.server()->WaitingInternet);
  EXPECT_TRUE(w.ReconnectButtonShown());
  EXPECT_EQ(w.sockets->created(), 1);
  // The network returns: on the next physics step the reconnect loop starts.
  w.reach = kUp;
  w.Frames(1);
  EXPECT_TRUE(w.server()->ReconnectingSocket);
  EXPECT_FALSE(w.ReconnectButtonShown());
  EXPECT_NEAR(UntilNextAttempt(), 1.22, 1e-9);
  w.sockets->last().Accept();
  EXPECT_EQ(w.State(), S::SocketConnected);
  EXPECT_FALSE(w.BannerShown());
}

TEST_F(MenuLink, TheNetworkLostDuringTheLoopTurnsItIntoTheWait) {
  w.sockets->last().Drop("transport close");
  w.world->RunFor(1.3);
  w.reach = kDown;
  w.sockets->last().Refuse("timeout");
  EXPECT_FALSE(w.server()->ReconnectingSocket);
  EXPECT_TRUE(w.server()->WaitingInternet);
  w.Frames(1);
  EXPECT_EQ(w.BannerText(), "Attempting to reconnect to the internet");
  // Back during the wait: the reconnect loop takes the banner over, and the wait is over.
  w.reach = kUp;
  w.server()->gameState = S::UserNoInternetConnected;
  w.Frames(1);
  EXPECT_TRUE(w.server()->ReconnectingSocket);
  EXPECT_FALSE(w.server()->WaitingInternet);
  EXPECT_GT(UntilNextAttempt(), 1.0);
  w.sockets->last().Accept();
  // A later loss without network waits again.
  w.reach = kDown;
  w.sockets->last().Drop("transport close");
  EXPECT_TRUE(w.server()->WaitingInternet);
}

TEST_F(MenuLink, AJoinTheLostLinkEndsWarnsThatTheSocketFailed) {
  w.join()->JoinOnlineTable("T7", false, false, "");
  ASSERT_TRUE(w.join()->JoiningTable);
  w.sockets->last().Drop("transport close");
  EXPECT_FALSE(w.join()->JoiningTable);
  w.Frames(4);
  EXPECT_EQ(w.OpenDialog(),
            std::make_pair(std::string("Oops!"), std::string(InMenu_TableJoin_Manager::NoSocketText)));
}

TEST_F(MenuLink, AJoinRefusesToStartUnlessTheMenuIsOnline) {
  w.sockets->last().Drop("transport close");
  w.join()->JoinOnlineTable("T7", true, false, "");
  EXPECT_FALSE(w.join()->JoiningTable);
  w.Frames(4);
  EXPECT_EQ(w.OpenDialog().second, InMenu_TableJoin_Manager::UserOfflineText);
}

TEST_F(MenuLink, TheStartUpsOfflineMenuReconnectsWhenTheNetworkComes) {
  StartUpWorld &world = w;
  world.manager()->DisconnectSocket();
  world.reach = kDown;
  world.world->scene().LoadScene();
  world.Frames(2);
  EXPECT_EQ(world.State(), S::UserNoInternetConnected);
  EXPECT_TRUE(world.MenuShown());
  EXPECT_EQ(world.menu()->ScreenNameText->text, "ann");
  EXPECT_FALSE(world.BannerShown());
  world.reach = kUp;
  world.Frames(1);
  EXPECT_TRUE(world.server()->ReconnectingSocket);
  EXPECT_NEAR(UntilNextAttempt(), 1.22, 1e-9);
}

TEST_F(MenuLink, GivingUpOfflineWithTheNetworkUpDoesNotStartAgainBehindTheButton) {
  w.manager()->DisconnectSocket();
  w.manager()->PlayerDetailObj->token.clear(); // every attempt fails at once, with no link event
  w.reach = kDown;
  w.world->scene().LoadScene();
  w.Frames(2);
  ASSERT_EQ(w.State(), S::UserNoInternetConnected);
  w.reach = kUp;
  w.world->RunFor(4);
  EXPECT_FALSE(w.server()->ReconnectingSocket);
  EXPECT_TRUE(w.ReconnectButtonShown());
  EXPECT_EQ(w.State(), S::InternetConnected);
  w.world->RunFor(4);
  EXPECT_TRUE(w.ReconnectButtonShown());
}

// With the credential stored, as after every sign-in.
class MenuLinkSignedIn : public MenuLink {
protected:
  MenuLinkSignedIn() : MenuLink(true) {}
};

TEST_F(MenuLinkSignedIn, ARefusedSessionIsSignedInAgainOncePerLoop) {
  w.sockets->last().Drop("transport close");
  w.world->RunFor(1.3);
  w.sockets->last().Refuse("unknown token");
  // The second attempt signs in with the stored credential instead of the refused token.
  const int sockets = w.sockets->created();
  ASSERT_TRUE(w.world->RunUntil([&] { return w.SignIns().size() == 1; }, 2));
  EXPECT_EQ(w.sockets->created(), sockets);
  EXPECT_EQ(w.SignIns()[0]->body, "username=ann&password=pw&version=2.0.1&device=android");
  w.AnswerSignIn(StartUpWorld::Accepted("ANN", "fresh-token-2"));
  ASSERT_EQ(w.sockets->created(), sockets + 1);
  EXPECT_EQ(StartUpWorld::TokenOf(w.sockets->last()), "fresh-token-2");
  w.sockets->last().Refuse("unknown token");
  // The third is the socket again, with the newest record; then the button.
  EXPECT_GT(UntilNextAttempt(), 1.0);
  EXPECT_EQ(StartUpWorld::TokenOf(w.sockets->last()), "fresh-token-2");
  w.sockets->last().Refuse("unknown token");
  w.world->RunFor(2);
  EXPECT_TRUE(w.ReconnectButtonShown());
  EXPECT_EQ(w.SignIns().size(), 1u);
  // A new loop may sign in once more.
  w.PressReconnect();
  w.world->RunFor(1.3);
  w.sockets->last().Refuse("unknown token");
  EXPECT_TRUE(w.world->RunUntil([&] { return w.SignIns().size() == 2; }, 2));
  w.AnswerSignIn(StartUpWorld::Accepted("ann", "fresh-token-3"));
  w.sockets->last().Accept();
  EXPECT_EQ(w.State(), S::SocketConnected);
  EXPECT_EQ(w.manager()->PlayerDetailObj->token, "fresh-token-3");
}

TEST_F(MenuLinkSignedIn, ARefusedSignInCountsAsTheFailedAttempt) {
  w.sockets->last().Drop("transport close");
  w.world->RunFor(1.3);
  w.sockets->last().Refuse("unknown token");
  ASSERT_TRUE(w.world->RunUntil([&] { return w.SignIns().size() == 1; }, 2));
  w.AnswerSignIn(FakeHttpClient::Status(401, "{}"));
  EXPECT_EQ(w.server()->RecconectingCurrentAttempt, 2);
  EXPECT_GT(UntilNextAttempt(), 1.0);
  EXPECT_EQ(StartUpWorld::TokenOf(w.sockets->last()), "12345678");
}

} // namespace
