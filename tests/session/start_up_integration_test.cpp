// Start-up, sign-in and the menu's link state against the loopback game server: a cold start with the
// stored credential, a dropped link, refused sessions and sign-ins, an expired token, and sign-out
// with the credential in the Secret Service.

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "platform/store/PlayerPrefs.h"
#include "session/UserProfileDetails.h"
#include "support/SecretTool.h"
#include "support/StartUpWorld.h"

namespace {

using json = nlohmann::json;
using start_up::StartUpWorld;

// The space, '&' and '=' all have a meaning in an encoded form body, so the form comparison in the
// cold start test holds only if the client escapes the password and the server gets it back whole.
constexpr const char *kPassword = "pw s3cret&=";

// Fixture with a real loopback server and the client world pointed at it. The server is declared
// before the world, so it exists when the world takes its address and is destroyed after it.
class StartUpAgainstTheServer : public ::testing::Test {
protected:
  explicit StartUpAgainstTheServer(bool keyring = false) : w(start_up::Options{&server, keyring}) {
    server.AddAccount("ann", kPassword, {{"first_name", "Ann"}});
  }

  // The fixture's destructor runs after each test body while both members are still alive, so
  // every scenario here gets the log check without asking for it.
  ~StartUpAgainstTheServer() override {
    // Neither the password nor a session token ever reaches the log.
    for (const auto &line : w.world->Log()) {
      EXPECT_EQ(line.text.find(kPassword), std::string::npos) << line.text;
      // TokensOf still lists a token after it has expired, so replaced tokens are searched for
      // too.
      for (const auto &token : server.TokensOf("ann"))
        EXPECT_EQ(line.text.find(token), std::string::npos) << line.text;
    }
  }

  // Runs the world until the condition holds or the seconds are used up. Callers assert the
  // result, so a state that is not reached in time fails the test instead of hanging it.
  bool Until(const std::function<bool()> &done, double seconds = 10) {
    return w.world->RunUntil(done, seconds);
  }

  // A cold start with the stored credential, until the menu is online.
  void SignedIn() {
    w.Credential("ann", kPassword);
    w.Start();
    // A failed ASSERT in a helper returns from the helper only; the calling test goes on with its
    // own checks.
    ASSERT_TRUE(Until([&] { return w.State() == ServerGameState::SocketConnected; }));
  }

  // Needs a session record. Sign-out empties PlayerDetailObj, so a test that wants the token
  // afterwards must copy it first.
  std::string Token() const { return w.manager()->PlayerDetailObj->token; }

  // Collects the sign-in requests the server received, whatever it answered: a refused one counts
  // here but adds nothing to TokensOf.
  json SignIns() {
    json out = json::array();
    for (const auto &r : server.RestReceived())
      if (r["path"] == "/auth/login")
        out.push_back(r);
    return out;
  }

  TestServer server;
  StartUpWorld w;
};

TEST_F(StartUpAgainstTheServer, AColdStartSignsInWithTheStoredCredentialAndOpensTheSocket) {
  SignedIn();
  const json signIns = SignIns();
  ASSERT_EQ(signIns.size(), 1u);
  EXPECT_EQ(
      signIns[0]["form"],
      json({{"username", "ann"}, {"password", kPassword}, {"version", "2.0.1"}, {"device", "android"}}));
  const auto tokens = server.TokensOf("ann");
  ASSERT_EQ(tokens.size(), 1u);
  EXPECT_EQ(Token(), tokens[0]);
  EXPECT_EQ(server.Connections(tokens[0]), 1);
  EXPECT_EQ(w.manager()->PlayerDetailObj->first_name, "Ann");
  EXPECT_TRUE(w.MenuShown());
  EXPECT_FALSE(w.CardShown());
  EXPECT_FALSE(w.LoadingShown());
  EXPECT_EQ(w.menu()->ScreenNameText->text, "ann");
}

TEST_F(StartUpAgainstTheServer, ADroppedLinkIsReconnectedByTheLoop) {
  SignedIn();
  const std::string token = Token();
  server.Drop(token, "close");
  // The dropped state has to be seen first. Straight after Drop the client may still report
  // SocketConnected, and the second wait would then pass without any reconnect.
  ASSERT_TRUE(Until([&] { return w.State() == ServerGameState::InternetConnected; }));
  EXPECT_TRUE(w.BannerShown());
  ASSERT_TRUE(Until([&] { return w.State() == ServerGameState::SocketConnected; }));
  EXPECT_FALSE(w.BannerShown());
  EXPECT_EQ(Token(), token);
  EXPECT_EQ(server.Connections(token), 1);
  // Same token and still one sign-in: the loop reconnected with the kept session and did not send
  // the credential again.
  EXPECT_EQ(SignIns().size(), 1u);
}

TEST_F(StartUpAgainstTheServer, AnExpiredTokenIsReplacedByOneNewSignIn) {
  SignedIn();
  const std::string old = Token();
  server.Expire(old);
  server.Drop(old, "disconnect");
  // The state alone could still be the old connection's, so the wait also asks for a different
  // token.
  ASSERT_TRUE(Until([&] { return w.State() == ServerGameState::SocketConnected && Token() != old; }));
  EXPECT_EQ(SignIns().size(), 2u);
  const auto tokens = server.TokensOf("ann");
  ASSERT_EQ(tokens.size(), 2u);
  EXPECT_EQ(Token(), tokens[1]);
  EXPECT_EQ(server.Connections(tokens[1]), 1);
  EXPECT_FALSE(w.BannerShown());
}

TEST_F(StartUpAgainstTheServer, ARefusedTokenAndSignInEndAtTheReconnectButton) {
  SignedIn();
  const std::string token = Token();
  server.Expire(token);
  // One refusal is queued and the second attempt uses it up, which is why the later press needs no
  // reset of the server.
  server.RefuseSignIns({"401"});
  server.Drop(token, "disconnect");
  // Twice the usual limit, because the button appears only after the loop has gone through its
  // three attempts.
  ASSERT_TRUE(Until([&] { return w.ReconnectButtonShown(); }, 20));
  EXPECT_EQ(w.State(), ServerGameState::InternetConnected);
  EXPECT_EQ(w.BannerText(), "");
  // The first and third attempts tried the refused token; the second signed in, and was refused.
  EXPECT_EQ(SignIns().size(), 2u);
  // The refused sign-in issued no token, so the expired one is still the only entry.
  EXPECT_EQ(server.TokensOf("ann").size(), 1u);
  EXPECT_EQ(server.Connections(token), 0);
  // Pressed again with the server back to normal: a new loop signs in again and gets through.
  w.PressReconnect();
  ASSERT_TRUE(Until([&] { return w.State() == ServerGameState::SocketConnected; }, 20));
  EXPECT_EQ(SignIns().size(), 3u);
}

class SignOutAgainstTheServer : public StartUpAgainstTheServer {
protected:
  SignOutAgainstTheServer() : StartUpAgainstTheServer(true) {}
};

TEST_F(SignOutAgainstTheServer, SigningOutEmptiesThePreferencesTheKeyringAndTheLink) {
  // The probe writes under the same key as the real user name. SignedIn later overwrites it, as
  // the lookup of "ann" below confirms.
  if (platform::SecureStorage::Set("username", "probe") != platform::SecretKept::Stored)
    GTEST_SKIP() << "no Secret Service in this session (scripts/test provides one)";
  SignedIn();
  // Both entries must be present before sign-out, or finding them empty afterwards would prove
  // nothing.
  ASSERT_EQ(SecretToolLookup("username"), "ann");
  ASSERT_EQ(SecretToolLookup("password"), kPassword);
  platform::PlayerPrefs::SetInt("fromWhat", 1);
  platform::PlayerPrefs::SetString("GameSound", "on");
  const std::string token = Token();

  UserProfileDetails::ins->exitGame->Press();
  ASSERT_TRUE(Until([&] { return w.State() == ServerGameState::Login && w.CardShown(); }));
  EXPECT_FALSE(platform::PlayerPrefs::HasKey("fromWhat"));
  EXPECT_FALSE(platform::PlayerPrefs::HasKey("GameSound"));
  EXPECT_EQ(SecretToolLookup("username"), "");
  EXPECT_EQ(SecretToolLookup("password"), "");
  EXPECT_FALSE(w.manager()->PlayerDetailObj.has_value());
  EXPECT_FALSE(w.manager()->SocketOpen());
  // The client's side is closed already, but the server learns of it over the network, so this
  // check waits.
  ASSERT_TRUE(Until([&] { return server.Connections(token) == 0; }));
  EXPECT_FALSE(w.LoadingShown());
  EXPECT_FALSE(w.MenuShown());
  EXPECT_TRUE(w.login()->UsernameField->text().empty());
}

} // namespace
