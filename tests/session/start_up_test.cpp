// Start-up: the choice of the server set, the decision between the open socket, the kept session, a
// new sign-in with the stored credential, the offline menu and the sign-in card, the rejoin, the mode
// switches, sign-out, and what start-up asks of the push, permission and analytics services.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/services/PushMessaging.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/UIObject.h"
#include "round/GameManager.h"
#include "session/HideObj.h"
#include "session/Links.h"
#include "session/SetItAlwaysOn.h"
#include "session/TestHighLighting.h"
#include "support/StartUpWorld.h"

namespace {

using platform::services::NetworkReachability;
using start_up::StartUpWorld;

// The four outcomes a start can settle on. ScreenOf returns one of them only when panels and link
// state agree.
enum class Screen { OnlineMenu, OfflineMenu, SignInCard, Rejoining };

// Turns the outcome into words, so a failed comparison prints "offline menu" and not a bare enum
// value.
std::string Name(Screen s) {
  switch (s) {
  case Screen::OnlineMenu:
    return "online menu";
  case Screen::OfflineMenu:
    return "offline menu";
  case Screen::SignInCard:
    return "sign-in card";
  case Screen::Rejoining:
    return "rejoining";
  }
  return "";
}

// What the player is left with once start-up has decided.
std::optional<Screen> ScreenOf(const StartUpWorld &w) {
  // A rejoin joins the table fast from the online menu, under the loading panel.
  if (w.LoadingShown())
    return w.MenuShown() && w.State() == ServerGameState::SocketConnected && w.join()->JoiningTable &&
                   w.manager()->SocketRejoinTableID.empty()
               ? std::optional<Screen>(Screen::Rejoining)
               : std::nullopt;
  // Each outcome needs its own panel shown, the other hidden and the matching state. A mix, such
  // as the card over the menu, fits none of these and falls through to nullopt.
  if (w.CardShown() && !w.MenuShown() && w.State() == ServerGameState::Login)
    return Screen::SignInCard;
  // The two menus look the same to the panel checks; only the link state tells online from
  // offline.
  if (w.MenuShown() && !w.CardShown() && w.State() == ServerGameState::SocketConnected)
    return Screen::OnlineMenu;
  if (w.MenuShown() && !w.CardShown() && w.State() == ServerGameState::UserNoInternetConnected)
    return Screen::OfflineMenu;
  return std::nullopt;
}

// What a row puts into the session record before start-up. Empty strings stand for a first start,
// which differs from having no record at all.
struct Session {
  std::string screen_name;
  std::string token;
};

// One row of the decision table. Rows are filled by position, so a new field must be added to
// every row in the same place, or go last with a default as rejoin does.
struct DecisionCase {
  const char *name;
  bool network;
  // When true, the test connects and accepts a socket before Start, and that socket is not counted
  // among the requests.
  bool socketOpen; // still open from an earlier load of the scene
  // The session record; none after a sign-out. The first start has an empty one.
  std::optional<Session> session;
  std::optional<std::string> credential; // the stored user name (password "pw")
  // How the server answers a sign-in: accepted for this screen name, "refused", "down".
  std::string signInReply;
  // Matters only in rows where start-up opens a new socket; the others carry true without using
  // it.
  bool socketAccepts;
  Screen expected;
  // What start-up asked of the server, in order: "sign-in NAME", "socket TOKEN".
  std::vector<std::string> requests;
  // The table to join again once the socket connects.
  const char *rejoin = "";
};

// The rows with "12345678" and "1234567" sit on either side of the token length limit: 8
// characters go straight to the socket, while 7 cause a sign-in first and then a socket with
// "fresh-token". The refusal rows show that one failure ends at the card, with no second attempt
// in the list.
const DecisionCase kDecisions[] = {
    {"an open socket is reused",
     true,
     true,
     Session{"ann", "tok-0001"},
     "ann",
     "",
     true,
     Screen::OnlineMenu,
     {}},
    {"an open socket rejoins the table",
     true,
     true,
     Session{"ann", "tok-0001"},
     "ann",
     "",
     true,
     Screen::Rejoining,
     {},
     "T9"},
    {"a kept token reconnects and rejoins",
     true,
     false,
     Session{"ann", "12345678"},
     "ann",
     "",
     true,
     Screen::Rejoining,
     {"socket 12345678"},
     "T9"},
    {"an open socket without a screen name",
     true,
     true,
     Session{"", "tok-0001"},
     "ann",
     "",
     true,
     Screen::SignInCard,
     {}},
    {"a kept token of 8 reconnects",
     true,
     false,
     Session{"ann", "12345678"},
     "ann",
     "",
     true,
     Screen::OnlineMenu,
     {"socket 12345678"}},
    {"a kept token the socket refuses",
     true,
     false,
     Session{"ann", "12345678"},
     "ann",
     "",
     false,
     Screen::SignInCard,
     {"socket 12345678"}},
    {"a kept token of 7 signs in again",
     true,
     false,
     Session{"ann", "1234567"},
     "ann",
     "ann",
     true,
     Screen::OnlineMenu,
     {"sign-in ann", "socket fresh-token"}},
    {"the first start signs in with the credential",
     true,
     false,
     Session{"", ""},
     "ann",
     "ann",
     true,
     Screen::OnlineMenu,
     {"sign-in ann", "socket fresh-token"}},
    {"the reply's name in another letter case",
     true,
     false,
     Session{"", ""},
     "Ann",
     "aNN",
     true,
     Screen::OnlineMenu,
     {"sign-in Ann", "socket fresh-token"}},
    {"the reply names another player",
     true,
     false,
     Session{"", ""},
     "ann",
     "bob",
     true,
     Screen::SignInCard,
     {"sign-in ann"}},
    {"the server refuses the sign-in",
     true,
     false,
     Session{"", ""},
     "ann",
     "refused",
     true,
     Screen::SignInCard,
     {"sign-in ann"}},
    {"the sign-in request fails",
     true,
     false,
     Session{"", ""},
     "ann",
     "down",
     true,
     Screen::SignInCard,
     {"sign-in ann"}},
    {"the new session's socket is refused",
     true,
     false,
     Session{"", ""},
     "ann",
     "ann",
     false,
     Screen::SignInCard,
     {"sign-in ann", "socket fresh-token"}},
    {"no credential, even with a good token",
     true,
     false,
     Session{"ann", "12345678"},
     std::nullopt,
     "",
     true,
     Screen::SignInCard,
     {}},
    {"signed out: no record", true, false, std::nullopt, "ann", "", true, Screen::SignInCard, {}},
    {"no network, a known player",
     false,
     false,
     Session{"ann", "12345678"},
     "ann",
     "",
     true,
     Screen::OfflineMenu,
     {}},
    {"no network, the first start", false, false, Session{"", ""}, "ann", "", true, Screen::SignInCard, {}},
};

// Plays the server by hand for each row. It sets the starting state, starts the world, then
// answers each sign-in and socket as it appears while noting it down, and finally compares the
// notes, the screen and the stored credential with the row.
TEST(StartUp, DecidesBetweenTheSocketTheSessionASignInTheOfflineMenuAndTheCard) {
  for (const auto &c : kDecisions) {
    SCOPED_TRACE(c.name);
    StartUpWorld w;
    // A row without a session clears the record, which is how sign-out leaves it.
    if (c.session)
      w.Session(c.session->screen_name, c.session->token);
    else
      w.manager()->PlayerDetailObj.reset();
    if (c.credential)
      w.Credential(*c.credential, "pw");
    // Number of sockets already dealt with. A socket opened here as "still open" sets it to 1, so
    // the loop below reacts only to sockets that start-up itself creates.
    int before = 0;
    if (c.socketOpen) {
      w.manager()->ConnectToServer(w.manager()->PlayerDetailObj, {}, {});
      w.sockets->last().Accept();
      before = 1;
    }
    // Set before Start because start-up reads it when it decides. Rows that leave rejoin out pass
    // the empty string, meaning there is no table to return to.
    w.manager()->SocketRejoinTableID = c.rejoin;
    w.reach =
        c.network ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
    w.Start();
    w.Frames(2);
    // After two frames the player must see either the loading panel or a settled screen, never
    // something between the two.
    EXPECT_TRUE(w.LoadingShown() || ScreenOf(w).has_value());

    std::vector<std::string> requests;
    std::size_t signIns = 0;
    // The longest expected path has two requests, a sign-in and then a socket. Four passes leave
    // room for both and for an unexpected extra one, which would be noted and fail the comparison
    // below.
    for (int step = 0; step < 4; ++step) {
      // Comparing with the count already handled means each sign-in is noted and answered once,
      // even though SignIns keeps returning the earlier ones.
      if (w.SignIns().size() > signIns) {
        signIns = w.SignIns().size();
        requests.push_back("sign-in " + *c.credential);
        EXPECT_NE(w.SignIns().back()->body.find("username=" + *c.credential), std::string::npos);
        if (c.signInReply == "refused")
          w.AnswerSignIn(FakeHttpClient::Ok(R"({"success":false,"message":"Invalid username or password"})"));
        else if (c.signInReply == "down")
          w.AnswerSignIn(FakeHttpClient::Unreachable());
        else
          w.AnswerSignIn(StartUpWorld::Accepted(c.signInReply, "fresh-token"));
      }
      // Checked after the sign-in in the same pass, so a socket opened directly by the accepted
      // reply is picked up at once; one opened a frame later is found on the next pass.
      if (w.sockets->created() > before) {
        before = w.sockets->created();
        FakeSocket &socket = w.sockets->last();
        // The token is read from the socket itself, which shows whether the kept token or the one
        // from the reply was used.
        requests.push_back("socket " + StartUpWorld::TokenOf(socket));
        if (c.socketAccepts)
          socket.Accept();
        else
          socket.Refuse("unknown token");
      }
      w.Frames(1);
    }
    // Compares order as well as content, so a socket opened before its sign-in fails, and so does
    // any request in a row that expects none.
    EXPECT_EQ(requests, c.requests);
    const auto screen = ScreenOf(w);
    // When no outcome fits, the raw flags are printed, since there is no screen name to report.
    ASSERT_TRUE(screen.has_value()) << "loading " << w.LoadingShown() << " card " << w.CardShown() << " menu "
                                    << w.MenuShown() << " state " << static_cast<int>(w.State());
    EXPECT_EQ(Name(*screen), Name(c.expected));
    // A refused automatic sign-in or socket leaves the credential stored.
    EXPECT_EQ(velmora::session::ReadStoredCredential().has_value(), c.credential.has_value());
  }
}

// Checks which server set and version start-up settles on when the remote settings are fetched,
// come from a cache, or cannot be had, and when the development switch is on.
TEST(StartUp, TheServerSetFollowsWhereTheRemoteSettingsCameFrom) {
  struct Case {
    const char *name;
    // The text of the fetched document. With no value the request is scripted as unreachable.
    std::optional<std::string> reply; // none: the fetch fails
    bool cached;                      // a cached document from an earlier run
    bool devSwitch;
    bool dev;
    std::string version; // the version was "1.9.9", its built-in default "2.0.1"
  };
  // After the name and reply, the columns are cached, devSwitch, dev and version. In the third row
  // the fetched document says false but the switch is on, so dev is expected to be true.
  const Case cases[] = {
      {"fetched: the development set and a version", R"({"Version":"2.4.0","isDev_1.3.16":true})", false,
       false, true, "2.4.0"},
      {"fetched without the keys", "{}", false, false, false, "1.9.9"},
      {"the development switch wins", R"({"isDev_1.3.16":false})", false, true, true, "1.9.9"},
      {"a cached answer never picks the development set", std::nullopt, true, false, false, "1.9.9"},
      {"no answer: the built-in defaults", std::nullopt, false, false, false, "2.0.1"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    StartUpWorld w;
    // The switch, both versions and the settings source all have to be in place before Start,
    // which sets the fetch going.
    w.manager()->DevServerOverride = c.devSwitch;
    w.manager()->InGameVersionDefault = "2.0.1";
    w.manager()->VersionName = "1.9.9";
    platform::services::RemoteSettings::Options options;
    options.url = StartUpWorld::kRemote;
    options.environment_id = StartUpWorld::kEnvironment;
    // mkdtemp writes the final name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char dir[] = "/tmp/velmora-remote-XXXXXX";
    const std::string folder = ::mkdtemp(dir);
    // Without a cached document cache_file keeps its default, and the folder just stays empty.
    if (c.cached) {
      options.cache_file = folder + "/remote_settings.json";
      // The cached document asks for the development set and version 3.0.0. The row expects
      // neither to be taken: dev stays false and the version stays "1.9.9".
      std::ofstream(options.cache_file)
          << nlohmann::json{{"environment_id", StartUpWorld::kEnvironment},
                            {"settings", {{"isDev_1.3.16", true}, {"Version", "3.0.0"}}}}
                 .dump();
    }
    w.manager()->RemoteConfig = std::make_unique<platform::services::RemoteSettings>(*w.http, options);
    // Scripted before Start so that the answer is ready when the fetch is made.
    w.http->Script(StartUpWorld::RemoteAddress(),
                   c.reply ? FakeHttpClient::Ok(*c.reply) : FakeHttpClient::Unreachable());
    w.Start();
    w.Frames(2);
    EXPECT_TRUE(w.manager()->GotDevChanges);
    EXPECT_EQ(w.manager()->ItsOnDev, c.dev);
    EXPECT_EQ(w.manager()->VersionName, c.version);
    // With a cached answer the values flow the other way: the built-in default "2.0.1" is replaced
    // by the current "1.9.9". With no answer at all, VersionName takes the default instead.
    if (c.cached)
      EXPECT_EQ(w.manager()->InGameVersionDefault, "1.9.9");
    // The flag alone is not enough; the address the client will use has to follow it.
    EXPECT_EQ(Links::ServerLink(), c.dev ? StartUpWorld::kDev : StartUpWorld::kLive);
    std::filesystem::remove_all(folder);
  }
}

TEST(StartUp, AReloadAfterTheFetchDecidesAtOnceWithoutFetchingAgain) {
  StartUpWorld w;
  w.SignedIn();
  ASSERT_EQ(w.State(), ServerGameState::SocketConnected);
  // Loads the scene again in the same world, so the manager's fetched settings and its open socket
  // carry over.
  w.world->scene().LoadScene();
  w.Frames(2);
  int fetches = 0;
  for (const auto &sent : w.http->requests())
    fetches += sent.request.url == StartUpWorld::RemoteAddress();
  EXPECT_EQ(fetches, 1);
  EXPECT_EQ(w.State(), ServerGameState::SocketConnected);
  EXPECT_TRUE(w.MenuShown());
  EXPECT_FALSE(w.LoadingShown());
  // Still the first socket, so the reload reused the open connection.
  EXPECT_EQ(w.sockets->created(), 1);
}

TEST(StartUp, APendingRejoinKeepsTheLoadingPanelAndJoinsFast) {
  StartUpWorld w;
  w.Session("ann", "12345678");
  // Opened before the scene loads, so start-up finds a live socket and goes to the rejoin without
  // a sign-in.
  w.manager()->ConnectToServer(w.manager()->PlayerDetailObj, {}, {});
  w.sockets->last().Accept();
  w.manager()->SocketRejoinTableID = "T9";
  w.manager()->SetTurboMode = true;
  w.world->scene().LoadScene();
  w.Frames(1);
  // Read after a single frame, while the start is still being decided.
  EXPECT_EQ(w.LoadingText(), "Getting Back To The Game");
  w.Frames(2);
  EXPECT_EQ(w.State(), ServerGameState::SocketConnected);
  EXPECT_TRUE(w.LoadingShown());
  EXPECT_TRUE(w.join()->JoiningTable);
  EXPECT_EQ(w.join()->CurrentJoinTableID, "T9");
  // The table id has moved from the manager to the join in progress. Were it left behind, a later
  // load would find a rejoin still pending.
  EXPECT_TRUE(w.manager()->SocketRejoinTableID.empty());
  // A fast join that ends takes the panel with it.
  w.join()->ResetAll();
  EXPECT_FALSE(w.LoadingShown());
}

TEST(StartUp, TheFirstLoadSaysLoadingVelmora) {
  StartUpWorld w;
  // Nothing has called Start yet, so the panel and its text come from building the scene.
  EXPECT_TRUE(w.LoadingShown());
  EXPECT_EQ(w.LoadingText(), "Loading Velmora");
}

TEST(StartUp, AnAccountUsedElsewhereIsToldOnceAtTheNextStart) {
  StartUpWorld w;
  w.SignedIn();
  // The server's "signed.out": the record goes, the flag stays for the next load.
  w.app()->DisconnectUser(false);
  w.manager()->KickedByOtherPlayer = true;
  // The frames let the pending load run. It has to consume the flag, end at the card in spite of
  // the stored credential, and open the notice.
  w.Frames(4);
  EXPECT_FALSE(w.manager()->KickedByOtherPlayer);
  EXPECT_EQ(w.State(), ServerGameState::Login);
  EXPECT_TRUE(w.CardShown());
  EXPECT_EQ(w.OpenDialog(),
            std::make_pair(std::string("Notice!"),
                           std::string("You have been logged out of Velmora on this device because "
                                       "your account was used to log into another device!")));
  EXPECT_TRUE(velmora::session::ReadStoredCredential().has_value());
  // Shown once: the next load says nothing.
  w.world->scene().LoadScene();
  w.Frames(4);
  // An empty title means that no dialog is open.
  EXPECT_EQ(w.OpenDialog().first, "");
}

TEST(StartUp, SigningOutForgetsEverythingAndEndsAtTheCard) {
  StartUpWorld w;
  w.Session("ann", "12345678");
  w.Credential("ann", "pw");
  // Given a value first, so that its absence after sign-out shows it was erased.
  platform::PlayerPrefs::SetInt("fromWhat", 2);
  w.Start();
  w.Frames(2);
  // This reference is kept so the same socket can be checked for closure after sign-out.
  FakeSocket &socket = w.sockets->last();
  socket.Accept();
  // A static member, so it outlives the scene and has to be reset by sign-out itself.
  AppManager::IsPublisher = true;
  w.app()->DisconnectUser(true);
  // No frame has run since DisconnectUser, so everything down to IsPublisher must be cleared
  // within the call, before the next start can read it.
  EXPECT_FALSE(platform::PlayerPrefs::HasKey("fromWhat"));
  EXPECT_FALSE(velmora::session::ReadStoredCredential().has_value());
  EXPECT_EQ(platform::SecureStorage::Get("username"), std::nullopt);
  EXPECT_EQ(platform::SecureStorage::Get("password"), std::nullopt);
  EXPECT_EQ(socket.state(), platform::net::SocketState::Closed);
  EXPECT_FALSE(w.manager()->PlayerDetailObj.has_value());
  EXPECT_FALSE(AppManager::IsPublisher);
  w.Frames(3);
  EXPECT_EQ(w.State(), ServerGameState::Login);
  EXPECT_TRUE(w.CardShown());
  EXPECT_FALSE(w.LoadingShown());
  // The start that follows must not connect again with what was just forgotten.
  EXPECT_EQ(w.sockets->created(), 1);
}

TEST(StartUp, EnteringATablePicksThePlayersKindAndStopsTheMenuHearingTheLink) {
  struct Case {
    bool guest, admin, group;
    UserStatus status;
  };
  // Guest wins over the other two flags. For an admin, group chooses between Admin_Group and
  // Admin_Private; for an ordinary player both values give User_Group.
  const Case cases[] = {
      {true, true, true, UserStatus::Guest},           {false, true, true, UserStatus::Admin_Group},
      {false, true, false, UserStatus::Admin_Private}, {false, false, true, UserStatus::User_Group},
      {false, false, false, UserStatus::User_Group},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(static_cast<int>(c.status));
    StartUpWorld w;
    w.SignedIn();
    // Shown on purpose, so the check below proves that entering the table hides it.
    w.app()->ShowLoadingPanel();
    w.app()->SetAppInGame(c.guest, c.admin, c.group, nullptr, false);
    EXPECT_EQ(GameManager::ins->userStatus, c.status);
    EXPECT_EQ(GameManager::ins->IsAdminOnline, c.admin);
    EXPECT_FALSE(w.LoadingShown());
    EXPECT_EQ(w.State(), ServerGameState::InGame);
    // In the menu a drop changes the state and starts the reconnect loop. At a table the state
    // must stay InGame and no loop may start from here.
    w.sockets->last().Drop("transport close");
    EXPECT_EQ(w.State(), ServerGameState::InGame);
    EXPECT_FALSE(w.server()->ReconnectingSocket);
    // Leaves the table before the next row builds its own world.
    GameManager::ins->ExitGame();
  }
}

TEST(StartUp, SubscribesToPushAndAsksForTheNotificationPermissionUnlessGranted) {
  for (bool granted : {false, true}) {
    StartUpWorld w;
    // Set before Start, because that is when the permission is asked for.
    w.services.notificationsGranted = granted;
    w.Start();
    EXPECT_TRUE(platform::services::PushMessaging::TokenReceived().Has(w.app()));
    EXPECT_TRUE(platform::services::PushMessaging::MessageReceived().Has(w.app()));
    // The exact list is compared, so asking twice would fail as well as asking when already
    // granted.
    EXPECT_EQ(w.services.permissionRequests,
              granted ? std::vector<std::string>{}
                      : std::vector<std::string>{"android.permission.POST_NOTIFICATIONS"});
  }
}

TEST(StartUp, AnalyticsStartOncePerPlayerAndAgainForAnother) {
  StartUpWorld w;
  w.SignedIn();
  // The starting point for the counts below: two entries for one player.
  EXPECT_EQ(w.services.analytics, (std::vector<std::string>{"Initialize", "UserId ann"}));
  // The same player reconnecting, in this load and the next.
  w.sockets->last().Drop("transport close");
  // The loop needs this time to open its next socket. Without the wait, last() would still be the
  // dropped one and Accept would go to the wrong socket.
  w.world->RunFor(1.3);
  w.sockets->last().Accept();
  w.world->scene().LoadScene();
  w.Frames(3);
  // Neither the reconnect nor the reload added to the first two entries.
  EXPECT_EQ(w.services.analytics.size(), 2u);
  // Another player signs in in the same process.
  w.manager()->PlayerDetailObj->screen_name = "bob";
  w.sockets->last().Drop("transport close");
  w.world->RunFor(1.3);
  w.sockets->last().Accept();
  // The name is what decides: with "bob" in the record, the next connection starts analytics a
  // second time.
  EXPECT_EQ(w.services.analytics,
            (std::vector<std::string>{"Initialize", "UserId ann", "Initialize", "UserId bob"}));
}

TEST(StartUp, TheDevelopmentSwitchIsTheSettingServersUseDev) {
  // The settings are shared by the whole process, so they are saved here and put back at the end
  // for the tests that follow.
  const platform::Settings saved = platform::Settings::Current();
  // The empty optional is the third case, in which the use_dev key is left out altogether.
  for (const std::optional<bool> setting :
       {std::optional<bool>(true), std::optional<bool>(false), std::optional<bool>()}) {
    nlohmann::json servers = {{"live", {{"rest", "https://live.test/api/"}}}};
    if (setting)
      servers["use_dev"] = *setting;
    // Has to come before the world is built, since the switch is checked straight after
    // construction with no Start.
    platform::Settings::SetCurrent(platform::Settings::FromLayers({{{"servers", servers}}}));
    TestWorld world(velmora::app::BuildScene);
    // Without the setting the built-in default stands: on.
    EXPECT_EQ(TSocketManager::ins->DevServerOverride, setting.value_or(true));
  }
  platform::Settings::SetCurrent(saved);
}

TEST(StartUp, TheMenuOpensOnTheStoredTabUnlessOneShowsAlready) {
  StartUpWorld w;
  platform::PlayerPrefs::SetInt("fromWhat", 1);
  w.SignedIn();
  EXPECT_EQ(w.menu()->CurrentTab, 1);
  platform::PlayerPrefs::SetInt("fromWhat", 2);
  // The stored tab is now 2, but the menu is already showing tab 1 and the last argument is false,
  // so tab 1 stays.
  w.menu()->SetGameState(false, false, "ann", false);
  EXPECT_EQ(w.menu()->CurrentTab, 1);
  // With true as the last argument the stored tab is read again, giving 2. The empty name is shown
  // as "Offline".
  w.menu()->SetGameState(false, false, "", true);
  EXPECT_EQ(w.menu()->CurrentTab, 2);
  EXPECT_EQ(w.menu()->ScreenNameText->text, "Offline");
  platform::PlayerPrefs::DeleteKey("fromWhat");
  // With no stored value the menu falls back to tab 3.
  w.menu()->SetGameState(false, false, "ann", true);
  EXPECT_EQ(w.menu()->CurrentTab, 3);
}

TEST(SmallBehaviours, HideAgainKeepShownAndHighlightOnHover) {
  TestWorld world;
  auto *note = world.scene().CreateObject("Note");
  {
    // The braces close the construction scope with seconds already set to 2, before any time is
    // run.
    platform::Scene::Construction construction(world.scene());
    note->AddComponent<HideObj>()->seconds = 2;
  }
  // Together with the next step this brackets the limit: still shown at 1.98 seconds, hidden by
  // 2.02.
  world.RunFor(1.98);
  EXPECT_TRUE(note->activeSelf());
  world.RunFor(0.04);
  EXPECT_FALSE(note->activeSelf());
  note->SetActive(true);
  world.RunFor(1.0);
  note->SetActive(false);
  note->SetActive(true); // shown again: a new two seconds
  // 2.5 seconds of running since it was first shown again, but only 1.5 since the last time, so it
  // is still visible only if hiding it restarted the count.
  world.RunFor(1.5);
  EXPECT_TRUE(note->activeSelf());

  auto *target = world.scene().CreateObject("Target");
  world.scene().CreateObject("Keeper")->AddComponent<SetItAlwaysOn>()->toSetOn = target;
  target->SetActive(false);
  // A single frame is enough for the keeper to switch its target back on.
  world.Frame();
  EXPECT_TRUE(target->activeSelf());

  auto *label = platform::ui::CreateUIObject(world.scene(), "Link");
  auto *text = label->AddComponent<platform::ui::Text>();
  auto *hover = label->AddComponent<TestHighLighting>();
  hover->text = text;
  hover->ChangeColor = platform::ui::Color::red();
  hover->SavedColor = platform::ui::Color::white();
  platform::ui::PointerEventData data;
  // The handlers are called directly, so no pointer has to be moved over the label. Entering
  // applies ChangeColor and leaving puts SavedColor back.
  hover->OnPointerEnter(data);
  EXPECT_EQ(text->color, platform::ui::Color::red());
  hover->OnPointerExit(data);
  EXPECT_EQ(text->color, platform::ui::Color::white());
}

} // namespace
