#pragma once
// A table world against the loopback server: the game's REST bases point at it, the network is
// reachable, REST goes through curl, and the player signs in over the socket ("ann" unless named). A test sets
// up its own parts between OpenWorld and SignIn, then joins a group table as a player.

#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/net/CurlHttpClient.h"
#include "platform/services/Reachability.h"
#include "platform/store/Settings.h"
#include "session/SocketCallsManager.h"
#include "session/TSocketManager.h"
#include "support/TestServer.h"
#include "table/TableWorld.h"

template <class World = table_world::TableWorld> class AgainstTheServer : public ::testing::Test {
protected:
  table_world::TableWorld &Table() {
    if constexpr (std::is_same_v<World, table_world::TableWorld>)
      return *w;
    else
      return w->w;
  }

  void OpenWorld() {
    saved_ = platform::Settings::Current();
    platform::Settings::SetCurrent(platform::Settings::FromLayers({nlohmann::json{
        {"servers", {{"live", {{"rest", server.HttpBase()}}}, {"dev", {{"rest", server.HttpBase()}}}}}}}));
    platform::services::Reachability::SetBackend(
        [] { return platform::services::NetworkReachability::ReachableViaLocalAreaNetwork; });
    w.emplace();
    Table().world.SetFrameTime(0.001);
    http.emplace(); // made while the world's engine runs, which pumps it
    platform::net::HttpClient::Use(&*http);
  }
  void SignIn(const std::string &token, const std::string &screenName = "ann") {
    server.Register(token);
    Root session;
    session.token = token;
    session.screen_name = screenName;
    TSocketManager::ins->ConnectToServer(session, {}, {});
    ASSERT_TRUE(Table().world.RunUntil([] { return TSocketManager::ins->SocketOpen(); }, 10));
  }
  void TearDown() override {
    platform::net::HttpClient::Use(nullptr);
    http.reset();
    w.reset();
    platform::services::Reachability::SetBackend(nullptr);
    platform::Settings::SetCurrent(saved_);
  }

  // Joins group table T9 as a player, the server answering the join with `joinScript`.
  void JoinGroup(nlohmann::json joinScript) {
    server.JoinAnswer(std::move(joinScript));
    table_world::TableWorld &table = Table();
    std::optional<Velmora::Type::TableJoinAck> answer;
    auto *calls = table.world.scene().Find("SocketCallsManager")->GetComponent<SocketCallsManager>();
    calls->RequestSocketCallInMenu<Velmora::Type::TableJoinAck>(
        [&](const Velmora::Type::TableJoinAck &a) { answer = a; }, {}, {}, SocketCallsInMenu::JoinTable, "T9");
    ASSERT_TRUE(table.world.RunUntil([&] { return answer.has_value(); }, 10));
    Tables record = table_world::TableWorld::TableRecord();
    record.id = "T9";
    record.type = "group";
    table.SitGroup(record, *answer, false);
  }

  TestServer server;
  std::optional<World> w;
  std::optional<platform::net::CurlHttpClient> http;
  platform::Settings saved_;
};

using TableAgainstTheServer = AgainstTheServer<>;
