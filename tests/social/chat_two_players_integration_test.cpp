// Two players at one group table, each the whole app in a process of its own against one test
// server: a line typed by one shows once at the other, in the colour drawn for its sender and counted
// on the closed Chat tab, and once at its sender, whose echo from the server is dropped; markup
// arrives as typed, and an overlong line is cut. The admin of another table going live shows as a
// toast at the table.

#include <unistd.h>

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ForkedPlayer.h"
#include "SignIn.h"
#include "platform/services/Reachability.h"
#include "platform/store/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "round/GameManager.h"
#include "round/GameManager_State_Controller.h"
#include "session/TSocketManager.h"
#include "social/ChatText.h"
#include "social/InGame_Chat_MessageUI.h"
#include "social/Toast_Manager.h"
#include "support/TestServer.h"
#include "table/HeaderWorld.h"

namespace {

using nlohmann::json;
using table_world::TableWorld;

const std::string kMarkup = "<size=500><b>hi";

using chat_test::SignIn;

json Bubbles(const std::vector<InGame_Chat_MessageUI *> &list) {
  json out = json::array();
  for (const InGame_Chat_MessageUI *b : list) {
    const platform::ui::Color c = b->username != nullptr ? b->username->color : platform::ui::Color();
    out.push_back({{"from", b->username != nullptr ? platform::ui::ToPlainText(b->username->text) : ""},
                   {"line", platform::ui::ToPlainText(b->message->text)},
                   {"colour", {c.r, c.g, c.b}}});
  }
  return out;
}

// One player's process: the app's scene signed in on the server's socket, sitting at "T1" with the
// Chat tab closed at the receiver. The sender types his lines; the receiver waits for them. What each saw
// goes back to the test as JSON on `out`.
json Play(const TestServer &server, const std::string &name, const std::string &token, bool sender,
          int ready) {
  platform::Settings::SetCurrent(platform::Settings::FromLayers({json{
      {"servers", {{"live", {{"rest", server.HttpBase()}}}, {"dev", {{"rest", server.HttpBase()}}}}}}}));
  platform::services::Reachability::SetBackend(
      [] { return platform::services::NetworkReachability::ReachableViaLocalAreaNetwork; });
  TableWorld w;
  header_world::UseBuiltHeader(w);
  w.world.SetFrameTime(0.001);
  Root session;
  session.token = token;
  session.screen_name = name;
  TSocketManager::ins->ConnectToServer(session, {}, {});
  if (!w.world.RunUntil([] { return TSocketManager::ins->SocketOpen(); }, 10))
    return {{"error", "no socket"}};
  Tables record = TableWorld::TableRecord();
  record.id = "T1";
  record.type = "group";
  record.AdminName = "boss";
  w.SitGroup(record, table_world::Answer({{"success", true}, {"connected_players", {"ann", "cy", "boss"}}}),
             false);
  GameManager_State_Controller member;
  member.ControllerStatus = UserStatus::User_Group;
  GameManager::ins->CurrentController = &member;
  GameManager::ins->IsInGame = true;
  InGame_Chat_Controller *chat = w.hub()->GameChat;
  // The receiver looks at another tab; the sender types into the Chat tab.
  w.hub()->VerticalBar->ChangeSubTab(
      sender ? GameMenu_VerticalBar::CHATINDEX : GameMenu_VerticalBar::ROLLINDEX, false);
  json seen;
  if (!sender) {
    if (write(ready, "R", 1) != 1)
      return {{"error", "pipe"}};
    // The test also pushes that another table's admin went live.
    const platform::ui::Text *toast = w.hub()->Toaster->txt;
    auto watch = [&] {
      if (toast->gameObject()->activeInHierarchy())
        seen["toast"] = toast->text;
    };
    const bool first = w.world.RunUntil([&] { return watch(), !chat->MessagesUIOthers.empty(); }, 15);
    // A slow process may take in several lines in one frame; the badge counts what has arrived.
    seen["badgeAtFirst"] = chat->newMessages;
    seen["linesAtFirst"] = chat->MessagesUIOthers.size();
    seen["badgeShown"] = chat->_chatState->activeSelf();
    w.world.RunUntil([&] { return watch(), chat->MessagesUIOthers.size() >= 3; }, first ? 15 : 0);
    w.world.RunUntil([&] { return watch(), false; }, 0.5); // nothing more arrives
    seen["badgeAtLast"] = chat->newMessages;
    if (chat->SimpleChat_UsersColors.count("ann") != 0) {
      const platform::ui::Color c = chat->SimpleChat_UsersColors.at("ann");
      seen["annColour"] = {c.r, c.g, c.b};
    }
  } else {
    chat->messageInput->set_text("good roll everyone");
    chat->sendButton->Press();
    chat->messageInput->set_text(kMarkup);
    chat->sendButton->Press();
    chat->SendTableMessageWithSocket(std::string(10000, 'x'), "", MessageType::Chatting);
    w.world.RunUntil([] { return false; }, 1.5); // the server's echoes come back
  }
  seen["others"] = Bubbles(chat->MessagesUIOthers);
  seen["own"] = Bubbles(chat->MessagesUIUser);
  seen["errors"] = w.world.Errors();
  GameManager::ins->CurrentController = nullptr;
  return seen;
}

TEST(ChatTwoPlayers, ALineShowsOnceAtEachPlayerAsTypedAndBounded) {
  TestServer server;
  const std::string ann = SignIn(server, "ann"), cy = SignIn(server, "cy");
  ASSERT_FALSE(ann.empty());
  ASSERT_FALSE(cy.empty());
  server.AddTable({{"id", "T1"}, {"owner", "boss"}, {"type", "group"}, {"connected", {"boss", "ann", "cy"}}});

  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  forked_player::Child receiver = forked_player::Start([&] { return Play(server, "cy", cy, false, ready[1]); });
  char r = 0;
  ASSERT_EQ(read(ready[0], &r, 1), 1) << "the receiver never sat down";
  server.Control("admin-went-live", {{"table_id", "L9"}, {"admin", "boss"}});
  forked_player::Child sender = forked_player::Start([&] { return Play(server, "ann", ann, true, ready[1]); });
  close(ready[0]);
  close(ready[1]);
  const json atAnn = sender.Result(), atCy = receiver.Result();
  ASSERT_TRUE(atCy.is_object()) << "receiver";
  ASSERT_TRUE(atAnn.is_object()) << "sender";
  ASSERT_FALSE(atCy.contains("error")) << atCy.dump();
  ASSERT_FALSE(atAnn.contains("error")) << atAnn.dump();
  EXPECT_TRUE(atCy["errors"].empty()) << atCy["errors"].dump();
  EXPECT_TRUE(atAnn["errors"].empty()) << atAnn["errors"].dump();

  // At cy: each line once, under ann's name in the one colour drawn for her, counted on the tab.
  const json &others = atCy["others"];
  ASSERT_EQ(others.size(), 3u) << others.dump();
  EXPECT_EQ(others[0]["line"], "good roll everyone");
  EXPECT_EQ(others[1]["line"], kMarkup);
  std::string cut = others[2]["line"].get<std::string>();
  std::erase_if(cut, [](char c) { return c == ' ' || c == '\n'; });
  EXPECT_EQ(cut, std::string(256, 'x'));
  for (const json &b : others) {
    EXPECT_EQ(b["from"], "ann");
    EXPECT_EQ(b["colour"], atCy["annColour"]);
  }
  EXPECT_GE(atCy["badgeAtFirst"].get<int>(), 1);
  EXPECT_EQ(atCy["badgeAtFirst"], atCy["linesAtFirst"]);
  EXPECT_EQ(atCy["badgeAtLast"], 3);
  EXPECT_TRUE(atCy["badgeShown"].get<bool>());
  EXPECT_TRUE(atCy["own"].empty());
  EXPECT_EQ(atCy.value("toast", ""), "boss just went LIVE!");

  // At ann: her own two typed lines once each, the server's echoes dropped.
  const json &own = atAnn["own"];
  ASSERT_EQ(own.size(), 2u) << own.dump();
  EXPECT_EQ(own[0]["line"], "good roll everyone");
  EXPECT_EQ(own[1]["line"], kMarkup);
  EXPECT_TRUE(atAnn["others"].empty());
}

} // namespace
