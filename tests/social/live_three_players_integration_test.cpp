// Three players at one group table, each the whole app in a process of its own against one test
// server, on the fake video engine that shares its channel through the server: the admin goes live,
// the other two watch, the admin invites one of them, who accepts and broadcasts beside him; the
// admin mutes him and removes him again, and the admin's stop hides every live button. The chat
// commands between them travel through the server's relay.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ForkedPlayer.h"
#include "SignIn.h"
#include "VideoRig.h"
#include "platform/ui/Button.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "round/GameManager.h"
#include "round/GameManager_State_Controller.h"
#include "session/TSocketManager.h"
#include "social/BroadcastingPanel.h"
#include "social/UIVideoScreen.h"
#include "support/FakeVideoSdk.h"
#include "support/TestServer.h"
#include "table/HeaderWorld.h"
#include "ui/ModalBehaviour_Simple.h"
#include "ui/ModalContainerBehaviour.h"
#include "ui/ModalQueueBehaviour.h"
#include "ui/UIModal.h"
#include "ui/Shiny_ButtonWithEvent.h"

namespace {

using forked_player::Signal;
using nlohmann::json;
using table_world::TableWorld;

constexpr double kWait = 30; // seconds of the player's own clock

// Who sees what: the windows by their names, the lists the admin keeps.
json Windows(const BroadcastingPanel *panel) {
  json names = json::array();
  for (const auto &[uid, screen] : panel->VideoScreens())
    if (const auto *window = dynamic_cast<const UIVideoScreen *>(screen))
      names.push_back(platform::ui::ToPlainText(window->txtPublisherName->text));
  std::sort(names.begin(), names.end());
  return names;
}
const UIVideoScreen *WindowOf(const BroadcastingPanel *panel, const std::string &name) {
  for (const auto &[uid, screen] : panel->VideoScreens())
    if (const auto *window = dynamic_cast<const UIVideoScreen *>(screen))
      if (platform::ui::ToPlainText(window->txtPublisherName->text) == name)
        return window;
  return nullptr;
}
json Lists(const BroadcastingPanel *panel) {
  return {{"watching", panel->PlayerWatching}, {"broadcasting", panel->BroadcastingPlayers}};
}

// One player's app, signed in on the server's socket and sitting at the group table "T1" of "ann".
struct Seat {
  TableWorld w;
  // After the world: it answers in the world's network phase.
  video_rig::ServerVideo video;
  BroadcastingPanel *panel = nullptr;
  GameManager_State_Controller controller;
  json seen;

  Seat(const TestServer &server, const std::string &name, const std::string &token)
      : video(server, true,
              json{{"servers", {{"live", {{"rest", server.HttpBase()}}}, {"dev", {{"rest", server.HttpBase()}}}}},
                   {"video", {{"broadcaster", "ann"}}}}) {
    header_world::UseBuiltHeader(w);
    panel = header_world::ScenePanel(w);
    w.world.SetFrameTime(0.001);
    Root session;
    session.token = token;
    session.screen_name = name;
    TSocketManager::ins->ConnectToServer(session, {}, {});
    if (!w.world.RunUntil([] { return TSocketManager::ins->SocketOpen(); }, 10)) {
      seen["error"] = "no socket";
      return;
    }
    const bool admin = name == "ann";
    TSocketManager::ins->PlayerDetailObj->is_publisher = admin;
    Tables record = header_world::GroupRecord(false);
    record.id = "T1";
    record.AdminName = "ann";
    record.isTableAdmin = admin;
    w.SitGroup(record, table_world::Answer({{"success", true}, {"connected_players", {"ann", "bob", "cy"}}}),
               admin);
    controller.ControllerStatus = admin ? UserStatus::Admin_Group : UserStatus::User_Group;
    controller.ActivePlayers = {"ann", "bob", "cy"};
    GameManager::ins->CurrentController = &controller;
    GameManager::ins->IsInGame = true;
  }
  ~Seat() { GameManager::ins->CurrentController = nullptr; }
  bool Until(const std::function<bool()> &done, double seconds = kWait) { return w.world.RunUntil(done, seconds); }
  // Fails the player's run with what it waited for.
  bool Step(const char *what, const std::function<bool()> &done) {
    if (Until(done))
      return true;
    seen["error"] = std::string("timed out: ") + what;
    return false;
  }
  bool ButtonShown() const { return panel->_btnBroadcast->gameObject()->activeInHierarchy(); }
  std::string ButtonText() const { return platform::ui::ToPlainText(panel->_txtLive->text); }
  void PressLive() {
    w.Click(platform::ui::RectOf(panel->_btnBroadcast->gameObject())->WorldRect().center());
    w.world.Frames(3);
  }
  json Finish() {
    seen["errors"] = w.world.Errors();
    return seen;
  }
  // A player other than the admin: sits, says so, and watches once the admin's broadcast shows the button.
  bool WatchTheAdmin(const Signal &sat) {
    if (seen.contains("error"))
      return false;
    sat.Raise();
    if (!Step("the live button", [&] { return ButtonShown(); }))
      return false;
    seen["buttonShown"] = ButtonText();
    PressLive();
    if (!Step("the admin's window", [&] { return WindowOf(panel, "ann") != nullptr; }))
      return false;
    seen["buttonWatching"] = ButtonText();
    return true;
  }
  // The admin's stop hides the button and ends the watching.
  json SeeTheStop(const Signal &stopped) {
    if (!Step("the admin's stop", [&] { return !ButtonShown(); }))
      return Finish();
    Until([&] { return !panel->IsLiveOn(); }, 5);
    seen["liveAfterStop"] = panel->IsLiveOn();
    seen["windowsAfterStop"] = Windows(panel);
    stopped.Raise();
    return Finish();
  }
};

// The turns the players hand each other, so every run plays the same: each is raised after what it
// names has been sent on the chat.
struct Turns {
  Signal bobReady, cyReady, bobBroadcasting, cySawBob, bobWatchingAgain, cySawBobGone, bobStopped, cyStopped;
};

// The admin: live, both watching, bob invited and broadcasting beside him, muted, removed, stopped.
json Admin(const TestServer &server, const std::string &token, const Turns &turns) {
  Seat s(server, "ann", token);
  if (s.seen.contains("error"))
    return s.seen;
  s.seen["buttonAtStart"] = s.ButtonText();
  s.PressLive();
  if (!s.Step("going live", [&] { return s.panel->IsLiveOn(); }))
    return s.Finish();
  s.seen["buttonLive"] = s.ButtonText();
  if (!s.Step("both watching", [&] { return s.panel->PlayerWatching.size() == 2; }))
    return s.Finish();
  s.seen["bothWatching"] = Lists(s.panel);
  s.seen["labelBothWatching"] = Windows(s.panel);

  s.w.hub()->GameChat->Send_UserBroadcasterRequest(true, "bob");
  if (!s.Step("bob's window", [&] {
        return turns.bobBroadcasting.Raised() && WindowOf(s.panel, "bob") != nullptr &&
               s.panel->IsJointBroadcaster("bob") && s.panel->PlayerWatching.size() == 2;
      }))
    return s.Finish();
  s.seen["afterAccept"] = Lists(s.panel);
  s.seen["windowsAfterAccept"] = Windows(s.panel);
  const UIVideoScreen *bob = WindowOf(s.panel, "bob");
  s.seen["bobHasMuteAndLeave"] =
      bob->Mute_Btn->gameObject()->activeInHierarchy() && bob->button_LeaveQuit->gameObject()->activeInHierarchy();
  bob->Mute_Btn->Press();
  // Removed only once the watcher has seen him.
  if (!s.Step("cy seeing bob", [&] { return turns.cySawBob.Raised(); }))
    return s.Finish();
  WindowOf(s.panel, "bob")->button_LeaveQuit->Press();
  // He watches again.
  if (!s.Step("bob watching again", [&] {
        return turns.bobWatchingAgain.Raised() && WindowOf(s.panel, "bob") == nullptr &&
               s.panel->PlayerWatching.size() == 2;
      }))
    return s.Finish();
  s.seen["afterRemove"] = Lists(s.panel);
  s.seen["windowsAfterRemove"] = Windows(s.panel);

  if (!s.Step("cy seeing bob gone", [&] { return turns.cySawBobGone.Raised(); }))
    return s.Finish();
  s.PressLive();
  if (!s.Step("stopping", [&] { return !s.panel->IsLiveOn(); }))
    return s.Finish();
  // The others' goodbyes leave the lists empty.
  if (!s.Step("the others gone", [&] {
        return turns.bobStopped.Raised() && turns.cyStopped.Raised() && s.panel->PlayerWatching.empty() &&
               s.panel->BroadcastingPlayers.empty();
      }))
    return s.Finish();
  s.Until([] { return false; }, 0.5);
  s.seen["afterStop"] = Lists(s.panel);
  s.seen["windowsAfterStop"] = Windows(s.panel);
  s.seen["buttonAfterStop"] = s.ButtonText();
  return s.Finish();
}

// The invited player: watches, accepts, broadcasts, is muted, removed, and the admin's stop hides his button.
json Invited(const TestServer &server, const std::string &token, const Turns &turns) {
  Seat s(server, "bob", token);
  if (!s.WatchTheAdmin(turns.bobReady))
    return s.Finish();

  ModalContainerBehaviour *dialogs = ModalContainerBehaviour::ins;
  auto *dialog = ModalQueueBehaviour::modalBehaviours.at(UIModal::Type::CLOSENOX);
  if (!s.Step("the invitation", [&] {
        return dialog->_isOpen && dialog->buttonConfirm->gameObject()->activeInHierarchy() &&
               dialogs->modal_BroacastAccepting.Title == "BROADCASTER INVITE";
      }))
    return s.Finish();
  s.seen["invitation"] = platform::ui::ToPlainText(dialogs->modal_BroacastAccepting.Message);
  s.w.world.RunFor(0.5); // read before answering
  dialog->buttonConfirm->Press();
  if (!s.Step("broadcasting", [&] { return s.panel->isBroadcasting && s.panel->IsLiveOn(); }))
    return s.Finish();
  s.seen["buttonBroadcasting"] = s.ButtonText();
  turns.bobBroadcasting.Raise();
  if (!s.Step("the admin's mute", [&] { return s.panel->Muted; }))
    return s.Finish();
  FakeVideoSdk *sdk = FakeVideoSdk::Last();
  s.seen["micMuted"] = sdk != nullptr && sdk->localAudioMuted;
  s.seen["cameraStillOn"] = sdk != nullptr && !sdk->localVideoMuted;
  if (!s.Step("the removal", [&] { return !s.panel->isBroadcasting && s.panel->IsWatching; }))
    return s.Finish();
  s.seen["removedNotice"] = platform::ui::ToPlainText(dialogs->modal_Warning4.Message);
  s.seen["buttonWatchingAgain"] = s.ButtonText();
  s.seen["windowsWatchingAgain"] = Windows(s.panel);
  turns.bobWatchingAgain.Raise();

  return s.SeeTheStop(turns.bobStopped);
}

// The watcher: watches the admin, sees bob's window come and go, and the admin's stop hides his button.
json Watcher(const TestServer &server, const std::string &token, const Turns &turns) {
  Seat s(server, "cy", token);
  if (!s.WatchTheAdmin(turns.cyReady))
    return s.Finish();
  if (!s.Step("bob's window", [&] { return WindowOf(s.panel, "bob") != nullptr; }))
    return s.Finish();
  s.seen["windowsWithBob"] = Windows(s.panel);
  const UIVideoScreen *bob = WindowOf(s.panel, "bob");
  s.seen["bobRemovableHere"] = bob->button_LeaveQuit->gameObject()->activeInHierarchy();
  turns.cySawBob.Raise();
  if (!s.Step("bob's window gone", [&] { return WindowOf(s.panel, "bob") == nullptr; }))
    return s.Finish();
  s.seen["windowsAfterBob"] = Windows(s.panel);
  turns.cySawBobGone.Raise();
  return s.SeeTheStop(turns.cyStopped);
}

TEST(LiveThreePlayers, InviteAcceptMuteRemoveAndTheAdminsStopReachEveryone) {
  TestServer server;
  const std::string ann = chat_test::SignIn(server, "ann"), bob = chat_test::SignIn(server, "bob"),
                    cy = chat_test::SignIn(server, "cy");
  ASSERT_FALSE(ann.empty() || bob.empty() || cy.empty());
  server.AddTable({{"id", "T1"}, {"owner", "ann"}, {"type", "group"}, {"connected", {"ann", "bob", "cy"}}});

  Turns turns;
  forked_player::Child invited = forked_player::Start([&] { return Invited(server, bob, turns); });
  forked_player::Child watcher = forked_player::Start([&] { return Watcher(server, cy, turns); });
  ASSERT_TRUE(turns.bobReady.Wait()) << "bob never sat down";
  ASSERT_TRUE(turns.cyReady.Wait()) << "cy never sat down";
  forked_player::Child admin = forked_player::Start([&] { return Admin(server, ann, turns); });
  const json atAnn = admin.Result(), atBob = invited.Result(), atCy = watcher.Result();
  for (const auto &[who, seen] : {std::pair{"ann", &atAnn}, std::pair{"bob", &atBob}, std::pair{"cy", &atCy}}) {
    ASSERT_TRUE(seen->is_object()) << who;
    EXPECT_FALSE(seen->contains("error")) << who << ": " << seen->dump();
    EXPECT_TRUE(seen->value("errors", json::array()).empty()) << who << ": " << (*seen)["errors"].dump();
  }

  // The admin's button and lists through the whole broadcast; his own window counts the watchers.
  EXPECT_EQ(atAnn["buttonAtStart"], "Start Broadcast");
  EXPECT_EQ(atAnn["buttonLive"], "Stop Broadcast");
  EXPECT_EQ(atAnn["bothWatching"]["broadcasting"], json::array());
  EXPECT_EQ(atAnn["bothWatching"]["watching"].size(), 2u);
  EXPECT_EQ(atAnn["labelBothWatching"], json({"2/2"}));
  EXPECT_EQ(atAnn["afterAccept"]["broadcasting"], json({"bob"}));
  EXPECT_EQ(atAnn["windowsAfterAccept"], json({"2/2", "bob"}));
  EXPECT_TRUE(atAnn["bobHasMuteAndLeave"].get<bool>());
  EXPECT_EQ(atAnn["afterRemove"]["broadcasting"], json::array());
  EXPECT_EQ(atAnn["afterRemove"]["watching"].size(), 2u);
  EXPECT_EQ(atAnn["windowsAfterRemove"], json({"2/2"}));
  EXPECT_EQ(atAnn["afterStop"], json({{"watching", json::array()}, {"broadcasting", json::array()}}));
  EXPECT_EQ(atAnn["windowsAfterStop"], json::array());
  EXPECT_EQ(atAnn["buttonAfterStop"], "Start Broadcast");

  // The invited player: his own window beside the admin's, only his microphone muted, then watching again.
  EXPECT_EQ(atBob["buttonShown"], "Watch Broadcast");
  EXPECT_EQ(atBob["buttonWatching"], "Close Broadcast");
  EXPECT_EQ(atBob["invitation"], "ann has invited\nyou to be a Joint Broadcaster");
  EXPECT_EQ(atBob["buttonBroadcasting"], "Leave Broadcast");
  EXPECT_TRUE(atBob["micMuted"].get<bool>());
  EXPECT_TRUE(atBob["cameraStillOn"].get<bool>());
  EXPECT_EQ(atBob["removedNotice"], "You now had been removed\nfrom being a Joint Broadcaster");
  EXPECT_EQ(atBob["buttonWatchingAgain"], "Close Broadcast");
  EXPECT_EQ(atBob["windowsWatchingAgain"], json({"ann"}));
  EXPECT_FALSE(atBob["liveAfterStop"].get<bool>());
  EXPECT_EQ(atBob["windowsAfterStop"], json::array());

  // The watcher sees the joint broadcaster's window come and go, with no right to remove him.
  EXPECT_EQ(atCy["buttonShown"], "Watch Broadcast");
  EXPECT_EQ(atCy["buttonWatching"], "Close Broadcast");
  EXPECT_EQ(atCy["windowsWithBob"], json({"ann", "bob"}));
  EXPECT_FALSE(atCy["bobRemovableHere"].get<bool>());
  EXPECT_EQ(atCy["windowsAfterBob"], json({"ann"}));
  EXPECT_FALSE(atCy["liveAfterStop"].get<bool>());
  EXPECT_EQ(atCy["windowsAfterStop"], json::array());
}

} // namespace
