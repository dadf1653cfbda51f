// The shooters tab against the loopback server: the join's compact shooters fill it, and its pages
// come over REST as the list is scrolled to its bottom.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ShootersWorld.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/store/Settings.h"
#include "session/SocketCallsManager.h"
#include "support/TestServer.h"
#include "ui/RecyclableScrollRect.h"

namespace {

using nlohmann::json;
using shooters_world::ShootersWorld;

constexpr const char *kToken = "tok-shooters-28";
constexpr const char *kTable = "T28";

// Shooters numbered from `newest` down to `oldest`, as the server lists them.
json ShooterRecords(int newest, int oldest) {
  json list = json::array();
  for (int n = newest; n >= oldest; --n)
    list.push_back({{"shooter_number", n}, {"all", 1 + n % 9}, {"green_other", n % 4}, {"win_loss", n % 3 - 1}});
  return list;
}

class ShootersServer : public ::testing::Test {
protected:
  void SetUp() override {
    saved_ = platform::Settings::Current();
    platform::Settings::SetCurrent(platform::Settings::FromLayers({json{
        {"servers", {{"live", {{"rest", server.HttpBase()}}}, {"dev", {{"rest", server.HttpBase()}}}}}}}));
    s.emplace();
    http.emplace();
    platform::net::HttpClient::Use(&*http);
    s->w.world.SetFrameTime(0.01);
    // The watch's time-out runs on the manual clock, which runs ahead of the loopback server.
    s->tab->LazyLoad.Maximum_Timer = 1e6f;
    server.Register(kToken);
    Root session;
    session.token = kToken;
    session.screen_name = "ann";
    TSocketManager::ins->ConnectToServer(session, {}, {});
    ASSERT_TRUE(s->w.world.RunUntil([] { return TSocketManager::ins->SocketOpen(); }, 10));
  }
  void TearDown() override {
    platform::net::HttpClient::Use(nullptr);
    http.reset();
    s.reset();
    platform::Settings::SetCurrent(saved_);
  }

  // Joins over the socket and sits down as the join flow does.
  void SitDown() {
    std::optional<Velmora::Type::TableJoinAck> answer;
    auto *calls = s->w.world.scene().Find("SocketCallsManager")->GetComponent<SocketCallsManager>();
    calls->RequestSocketCallInMenu<Velmora::Type::TableJoinAck>(
        [&](const Velmora::Type::TableJoinAck &a) { answer = a; }, {}, {}, SocketCallsInMenu::JoinTable, kTable);
    ASSERT_TRUE(s->w.world.RunUntil([&] { return answer.has_value(); }, 10));
    ASSERT_TRUE(answer->table.has_value());
    Tables record = *answer->table;
    s->w.SitPrivate(record, &*answer);
  }

  // Scrolls to the bottom and waits until the page asked then is in.
  void ScrollToTheBottom() {
    RecyclableScrollRect *view = s->tab->LazyLoad._recyclableScrollRect.get();
    // Flicks down, each from a little above the end, as a player keeps scrolling.
    for (int i = 0; i < 60 && !s->tab->LazyLoad.dataFetchInProgress; ++i) {
      ui_content()->set_anchoredPosition(ui_content()->anchoredPosition() - platform::ui::Vector2(0, 20));
      s->w.world.Frame();
      view->set_verticalNormalizedPosition(0);
      s->w.world.Frame();
    }
    EXPECT_TRUE(s->tab->LazyLoad.dataFetchInProgress);
    s->w.world.RunUntil([&] { return !s->tab->LazyLoad.dataFetchInProgress; }, 600);
    s->w.world.RunFor(0.5);
  }

  platform::ui::RectTransform *ui_content() { return s->tab->LazyLoad._recyclableScrollRect->content.get(); }

  json ShooterPagesAsked() {
    json asked = json::array();
    for (const json &request : server.RestReceived())
      if (request["path"].get<std::string>().find("/shooters/") != std::string::npos)
        asked.push_back(request);
    return asked;
  }

  TestServer server;
  std::optional<ShootersWorld> s;
  std::optional<platform::net::CurlHttpClient> http;
  platform::Settings saved_;
};

TEST_F(ShootersServer, TheJoinFillsTheTabAndTheBottomFetchesTheNextPages) {
  server.JoinAnswer({{"table", {{"name", "Shooters"}, {"type", "private"}, {"no_of_players", "many"}}},
                     {"rolls", {{{"dice_one", 2}, {"dice_two", 3}, {"shooter_number", 120}, {"roll_number", 900}}}},
                     {"shooters", ShooterRecords(120, 91)}});
  server.ScriptShooters(kTable, ShooterRecords(120, 1));
  SitDown();
  ASSERT_EQ(s->tab->Get_TotalRows(), 30);
  EXPECT_EQ(s->tab->Shooter_Number, 120);
  EXPECT_EQ(s->ShooterCount(), 120);
  s->ShowTab();
  EXPECT_EQ(s->Rows().front()->_shooter->text, "S120");

  ScrollToTheBottom();
  json asked = ShooterPagesAsked();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0]["method"], "GET");
  EXPECT_EQ(asked[0]["url"], std::string("/tables/table/") + kTable + "/shooters/0?compress=1&header=true");
  EXPECT_EQ(asked[0]["headers"]["authorization"], std::string("Bearer ") + kToken);
  EXPECT_EQ(s->tab->Get_TotalRows(), 50); // the 20 of page 0 not held yet
  EXPECT_EQ(s->tab->Shooters_Tab.back().shooter_number, 71);

  ScrollToTheBottom();
  asked = ShooterPagesAsked();
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[1]["path"], std::string("/tables/table/") + kTable + "/shooters/1");
  EXPECT_EQ(s->tab->Get_TotalRows(), 100);
  EXPECT_EQ(s->tab->Shooters_Tab.back().shooter_number, 21);

  // A refused page keeps the rows and ends the loading.
  server.ScriptRest("GET", std::string("/tables/table/") + kTable + "/shooters/2", 500, {{"success", false}});
  ScrollToTheBottom();
  EXPECT_EQ(ShooterPagesAsked().size(), 3u);
  EXPECT_EQ(s->tab->Get_TotalRows(), 100);
  EXPECT_FALSE(s->tab->LazyLoad.dataFetchInProgress);
  EXPECT_FALSE(s->Rows().empty());
}

} // namespace
