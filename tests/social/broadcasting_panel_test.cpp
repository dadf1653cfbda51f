// The broadcasting panel on a fake engine with recording video windows: who sees the live button and what
// it says, the windows it opens, places and closes, the admin's watcher count and lists, and the commands
// it sends the table.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VideoRig.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "round/GameManager.h"
#include "round/GameManager_State_Controller.h"
#include "social/BroadcastHandler.h"
#include "social/BroadcastingPanel.h"
#include "social/InGame_Chat_Controller.h"
#include "table/UIManager.h"
#include "ui/Shiny_ButtonWithEvent.h"

namespace {

using video_rig::VideoRig;
using Lines = std::vector<std::string>;

// The panel is placed in a small scene with a table, a chat, a game and a live button, then driven
// by clicks, engine events and direct commands. Its effects are read from two lists: log takes the
// calls on the video windows, sent takes the commands that go out through the chat. The button's
// text and its Interactive flag show the state in between. Sit chooses who is at the table and
// comes before InitializePanel, which sets up the button and the engine; joins then need scripted
// tokens and a few frames.
struct RecScreen : IVideoScreen {
  Lines *log;
  std::uint32_t uid = 0;
  std::string name, label;
  platform::ui::Vector3 at;
  explicit RecScreen(Lines *l) : log(l) {}
  void SetupVideoScreen(std::uint32_t u, const std::string &n, IBroadcastHandler *, IDeviceManager *,
                        platform::ui::Vector3 p) override {
    uid = u;
    name = n;
    at = p;
    // The x coordinate stands for the slot: the fixture's slots lie at 10, 20 and 30.
    log->push_back("setup(" + std::to_string(u) + "," + n + "," + std::to_string(static_cast<int>(p.x)) + ")");
  }
  void UpdateScreenName(const std::string &n) override {
    name = n;
    log->push_back("name(" + std::to_string(uid) + "," + n + ")");
  }
  // The multiplier is logged times ten as a whole number, so 1.5 reads 15.
  void UpdateVideoScreenSize(int index, float multiplier) override {
    log->push_back("size(" + std::to_string(uid) + "," + std::to_string(index) + "," +
                   std::to_string(static_cast<int>(multiplier * 10)) + ")");
  }
  void MuteUnmuteMic(bool mute, bool fromAdmin) override {
    log->push_back(std::string("mic(") + (mute ? "mute" : "unmute") + (fromAdmin ? ",admin" : "") + ")");
  }
  void DestroyVideoScreen() override { log->push_back("destroy(" + std::to_string(uid) + ")"); }
  // These two fixed values are what a window reports as its own size choice. They come back in the
  // log as "size(uid,2,15)" when the resolution changes.
  int SelectedAspectRatioIndex() const override { return 2; }
  float AspectRatioMultiplier() const override { return 1.5f; }
  // The label is kept in a field and left out of the log, so changes of the watcher count do not
  // disturb the exact log lists.
  void SetPublisherLabel(const std::string &text) override { label = text; }
};

// Both ways of sending end in one list. The prefix tells them apart, "table(" or "to name(", and
// the message type is written as its number, such as 11. The first argument is ignored.
struct RecChat : InGame_Chat_Controller {
  Lines *log = nullptr;
  void SendTableMessageWithSocket(const std::string &, const std::string &json, MessageType type) override {
    log->push_back("table(" + std::to_string(static_cast<int>(type)) + "," + json + ")");
  }
  void SendPrivateMessageWithSocket(const std::string &, const std::string &to, const std::string &json,
                                    MessageType type) override {
    log->push_back("to " + to + "(" + std::to_string(static_cast<int>(type)) + "," + json + ")");
  }
};

struct PanelTest : ::testing::Test {
  TestWorld world;
  VideoRig rig{world};
  Lines log, sent;
  // The fixture owns the windows, and the panel gets raw pointers. DestroyVideoScreen only logs,
  // so a test can still read a window's uid after the panel has closed it.
  std::vector<std::unique_ptr<RecScreen>> screens;
  UIManager *hub = nullptr;
  GameManager *game = nullptr;
  GameManager_State_Controller controller;
  BroadcastingPanel *panel = nullptr;
  Shiny_ButtonWithEvent *button = nullptr;
  platform::ui::Text *label = nullptr;

  // The table, its chat and the game come first, because Sit writes into the table's record and
  // the panel is built on top of them.
  void SetUp() override {
    auto &scene = world.scene();
    auto *table = scene.CreateObject("Table");
    hub = table->AddComponent<UIManager>();
    auto *chat = table->AddComponent<RecChat>();
    chat->log = &sent;
    hub->GameChat = chat;
    game = scene.CreateObject("GameManager")->AddComponent<GameManager>();
    game->CurrentController = &controller;
    Sit(true, true);

    // As the scene builder makes it: the fields are in place before the panel wakes.
    platform::Scene::Construction construction(scene);
    // The construction guard lasts to the end of SetUp, so the slots and the window factory set
    // below are also there when the panel wakes.
    auto *live = scene.CreateObject("LivePanel");
    auto *btn = scene.CreateObject("LiveButton", live);
    button = btn->AddComponent<Shiny_ButtonWithEvent>();
    label = btn->AddComponent<platform::ui::Text>();
    panel = live->AddComponent<BroadcastingPanel>();
    panel->_btnBroadcast = button;
    panel->_txtLive = label;
    panel->TApi = rig.api;
    panel->VideoPositions = {{10, 0, 0}, {20, 0, 0}, {30, 0, 0}};
    panel->videoScreenFactory = [this] {
      screens.push_back(std::make_unique<RecScreen>(&log));
      return screens.back().get();
    };
  }

  // The table record is replaced whole, while the player's details are changed in place on the
  // rig's socket.
  void Sit(bool admin, bool publisher, const std::string &name = "ann") {
    Tables t;
    t.name = "Lucky Seven";
    t.isTableAdmin = admin;
    hub->CurrentTableDetail = t;
    rig.socket->PlayerDetailObj->screen_name = name;
    rig.socket->PlayerDetailObj->is_publisher = publisher;
  }
  // Both roles get an answer, so a role switch needs no further script. The token's text names its
  // role, which lets the join call show which one was used.
  void Tokens(const std::string &account = "ann") {
    for (const char *role : {"publisher", "audience"})
      rig.http.Script(VideoRig::TokenUrl(std::string("Lucky%20Seven/") + role + "/userAccount/" + account),
                      FakeHttpClient::Ok(VideoRig::TokenBody(std::string("tok-") + role)));
  }
  // Looked up on each use, because no engine exists until the panel has been initialized.
  FakeVideoSdk *Sdk() { return FakeVideoSdk::Last(); }
  // A left click is raised with false. Three frames are enough for a whole join, or for a whole
  // leave, to settle.
  void Click() {
    button->btnClicked.Raise(false);
    world.Frames(3);
  }
};

// Before InitializePanel the commands must do nothing: the button stays hidden even when told to
// show, no engine is made and no token is asked for.
TEST_F(PanelTest, HiddenAndIdleUntilTheTableSetUp) {
  EXPECT_FALSE(button->gameObject()->activeSelf());
  panel->ActiveBroadcastButton(true);
  panel->ToggleLive();
  panel->StopLive();
  world.Frames(2);
  EXPECT_FALSE(button->gameObject()->activeSelf());
  EXPECT_EQ(FakeVideoSdk::Last(), nullptr);
  EXPECT_TRUE(rig.http.requests().empty());
}

// The button needs the admin flag, the publisher flag and a permitted name together: "bob" has
// both flags and is still refused. The last row leaves it hidden, so the command after the loop
// has something to change.
TEST_F(PanelTest, TheButtonShowsOnlyForThePermittedPublisherAdmin) {
  struct Case {
    bool admin, publisher;
    const char *name;
    bool shown;
  };
  for (const Case c : {Case{true, true, "ann", true}, Case{true, true, "bob", false}, Case{true, false, "ann", false},
                       Case{false, true, "ann", false}}) {
    Sit(c.admin, c.publisher, c.name);
    panel->InitializePanel();
    EXPECT_EQ(button->gameObject()->activeSelf(), c.shown) << c.name << c.admin << c.publisher;
  }
  // The admin's state (commands 9 and 11) shows it to the others.
  panel->ActiveBroadcastButton(true);
  EXPECT_TRUE(button->gameObject()->activeSelf());
}

// Each row goes through one full round: the text before, a click to enter, the text inside, a
// click to leave, and the first text again.
TEST_F(PanelTest, ButtonTextsByRoleAndState) {
  Tokens();
  struct Case {
    bool admin, publisher, jointBroadcaster;
    const char *out, *in;
  };
  for (const Case c : {Case{true, true, false, "Start Broadcast", "Stop Broadcast"},
                       Case{false, false, true, "Join Broadcast", "Leave Broadcast"},
                       Case{false, false, false, "Watch Broadcast", "Close Broadcast"}}) {
    Sit(c.admin, c.publisher);
    panel->InitializePanel();
    // The flag is set straight on the handler, past the panel, so UpdateUi has to run before the
    // label can follow.
    if (c.jointBroadcaster)
      panel->Handler()->SetIsBroadcaster(true);
    panel->UpdateUi();
    EXPECT_EQ(label->text, c.out);
    Click();
    EXPECT_TRUE(panel->IsLiveOn()) << c.out;
    EXPECT_EQ(label->text, c.in);
    EXPECT_TRUE(button->Interactive);
    Click();
    EXPECT_FALSE(panel->IsLiveOn()) << c.in;
    EXPECT_EQ(label->text, c.out);
  }
}

// The left click locks the button at once, before any frame has run, which keeps a second click
// from starting another join while the first is pending.
TEST_F(PanelTest, TheButtonWaitsForTheEngineAndAFailedJoinFreesIt) {
  panel->InitializePanel();
  button->btnClicked.Raise(true); // a right click does nothing
  EXPECT_TRUE(rig.http.requests().empty());
  button->btnClicked.Raise(false);
  EXPECT_FALSE(button->Interactive);
  world.Frame();
  ASSERT_EQ(rig.http.requests().size(), 1u);
  // No token is scripted, so the request is still open and is answered by hand through its id. The
  // failure must unlock the button and bring back the starting text.
  rig.http.Answer(rig.http.requests().back().id, FakeHttpClient::Status(500, "{}"));
  world.Frames(2);
  EXPECT_TRUE(button->Interactive);
  EXPECT_EQ(label->text, "Start Broadcast");
  EXPECT_FALSE(panel->IsLiveOn());
}

TEST_F(PanelTest, TheAdminGoingLiveOpensHisWindowAndAnnouncesHisUid) {
  Tokens();
  panel->InitializePanel();
  Click();
  ASSERT_EQ(screens.size(), 1u);
  const std::uint32_t uid = screens[0]->uid;
  EXPECT_EQ(log, (Lines{"setup(" + std::to_string(uid) + ",ann,10)"}));
  EXPECT_TRUE(panel->isBroadcasting);
  // The announcement carries the uid of the window just opened, which ties the message to the
  // stream the others will see.
  EXPECT_EQ(sent, (Lines{"table(11,{\"userState\":true,\"Broadcasting\":true,\"UID\":" + std::to_string(uid) + "})"}));
  // Only the admin at the table.
  controller.ActivePlayers = {"ann"};
  controller.OnActivePlayersChanged.Raise();
  EXPECT_EQ(screens[0]->label, "0");
  // Five players, two of them watching; a joint broadcaster also watching counts once.
  controller.ActivePlayers = {"ann", "bob", "cy", "dee", "eve"};
  controller.OnActivePlayersChanged.Raise();
  panel->AddPlayerWatching("bob");
  panel->AddUserBroadcaster("cy");
  panel->AddPlayerWatching("cy");
  // Five players less the admin himself make the 4; bob and cy make the 2. Cy is entered both as
  // broadcaster and as watcher and still adds one.
  EXPECT_EQ(screens[0]->label, "2/4");
  EXPECT_EQ(panel->PlayerWatching, (Lines{"bob", "cy"}));

  sent.clear();
  log.clear();
  Click();
  EXPECT_EQ(log, (Lines{"destroy(" + std::to_string(uid) + ")"}));
  // The closing message has Broadcasting false and UID 0, while userState stays true. Both lists
  // of players are emptied along with the window.
  EXPECT_EQ(sent, (Lines{"table(11,{\"userState\":true,\"Broadcasting\":false,\"UID\":0})"}));
  EXPECT_TRUE(panel->PlayerWatching.empty());
  EXPECT_TRUE(panel->BroadcastingPlayers.empty());
  // The count no longer follows the table once the window is gone.
  controller.OnActivePlayersChanged.Raise();
}

TEST_F(PanelTest, OneWindowPerBroadcasterInTheSlotsAndGoneWhenHeGoesOffline) {
  Tokens();
  panel->InitializePanel();
  Click();
  FakeVideoSdk *sdk = Sdk();
  // The engine can name 7 and 8 only. For 10 the name is saved beforehand through the panel, and
  // for 9 there is none anywhere.
  sdk->accounts[7] = "bob";
  sdk->accounts[8] = "<b>cy</b>";
  log.clear();
  sdk->FireUserJoined(7);
  sdk->FireUserJoined(7);
  sdk->FireUserJoined(8);
  sdk->FireUserJoined(9); // the engine knows no account: the name command 11 offered
  panel->AddUserScreenNameSaved(10, "dee");
  sdk->FireUserJoined(10);
  sdk->FireUserInfoUpdated(7, "bobby");
  sdk->FireUserOffline(8);
  sdk->FireUserOffline(42);
  // The admin's own window took slot 10 before the log was cleared, so 7 gets 20 and 8 gets 30;
  // with all three used, 9 and 10 fall back to the first slot. The repeated join of 7 opens
  // nothing, markup in a name is escaped, and uid 42, which has no window, leaves no line.
  EXPECT_EQ(log, (Lines{"setup(7,bob,20)", "setup(8," + platform::ui::EscapeRichText("<b>cy</b>") + ",30)",
                        "setup(9,Not Found !,10)", "setup(10,dee,10)", "name(7,bobby)", "destroy(8)"}));
  // Five windows were opened, the admin's own among them, and one was closed.
  EXPECT_EQ(panel->VideoScreens().size(), 4u);
  log.clear();
  panel->OnChangeResolution();
  EXPECT_EQ(log.size(), 4u);
  EXPECT_EQ(log.back(), "size(" + std::to_string(screens[0]->uid) + ",2,15)");
}

// With no channel joined, StopLive must not tell the engine to leave, and the button must stay
// usable.
TEST_F(PanelTest, StopLiveLeavesOnlyAJoinedChannel) {
  panel->InitializePanel();
  panel->StopLive();
  world.Frames(2);
  EXPECT_TRUE(Sdk()->CallsStartingWith("LeaveChannel").empty());
  EXPECT_TRUE(button->Interactive);
  // A join still waiting for its token is dropped.
  panel->StartLive();
  // No frame runs between start and stop. The good tokens are scripted only afterwards, so a join
  // that had survived the stop would now succeed and be seen.
  panel->StopLive();
  Tokens();
  world.Frames(3);
  EXPECT_TRUE(Sdk()->CallsStartingWith("JoinChannel").empty());
  EXPECT_TRUE(button->Interactive);
}

// A watcher opens no window of his own. Types 12 and 13 mark his coming and going; just the type
// is searched for, leaving the recipient and the JSON open.
TEST_F(PanelTest, AWatcherTellsTheAdminWhenHeComesAndGoes) {
  Sit(false, false, "bob");
  Tokens("bob");
  panel->InitializePanel();
  Click();
  EXPECT_TRUE(panel->IsWatching);
  EXPECT_TRUE(screens.empty());
  Click();
  EXPECT_FALSE(panel->IsWatching);
  EXPECT_EQ(sent.size(), 2u);
  EXPECT_NE(sent[0].find("(12,"), std::string::npos);
  EXPECT_NE(sent[1].find("(13,"), std::string::npos);
}

TEST_F(PanelTest, AJointBroadcasterSwitchesByOneLeaveAndOneJoinAndTheAdminMutesOnlyHisMicrophone) {
  Sit(false, false, "bob");
  Tokens("bob");
  panel->InitializePanel();
  Click();
  FakeVideoSdk *sdk = Sdk();
  sdk->ClearCalls();
  panel->SwitchWatcherToBroadcaster();
  // Four frames cover the chain of leave, leave event, token request and join. The window count of
  // 1 below shows that his own window opened with the new role, since a watcher has none.
  world.Frames(4);
  EXPECT_EQ(sdk->CallsStartingWith("LeaveChannel").size(), 1u);
  EXPECT_EQ(sdk->CallsStartingWith("JoinChannel"), (Lines{"JoinChannelWithUserAccount(tok-publisher,Lucky Seven,bob)"}));
  ASSERT_EQ(screens.size(), 1u);
  EXPECT_TRUE(panel->isBroadcasting);
  EXPECT_EQ(label->text, "Leave Broadcast");

  sdk->ClearCalls();
  log.clear();
  panel->AdminMute(true);
  // The full call list proves that the admin's mute touches the local audio and leaves the video
  // alone. The window is told as well, with the admin flag set.
  EXPECT_EQ(sdk->calls(), (Lines{"MuteLocalAudioStream(true)"}));
  EXPECT_EQ(log, (Lines{"mic(mute,admin)"}));

  // The admin stopped: no new join, the broadcaster flag goes.
  sdk->ClearCalls();
  panel->StopLive();
  // The role is dropped before the leave has had a frame to settle. The three frames that follow
  // must not turn it into a new join.
  panel->StopBeingBroadcaster();
  world.Frames(3);
  EXPECT_TRUE(sdk->CallsStartingWith("JoinChannel").empty());
  EXPECT_FALSE(panel->Handler()->IsBroadcaster());
  EXPECT_FALSE(panel->isBroadcasting);
}

} // namespace
