#pragma once
// The server link's scene for tests: the socket manager, the REST client, the command front and the
// table-side objects the commands read (a current table, the round hub, the dice, the chat, the
// leaderboard, the stick-call selector), with the server bases as settings and the network's
// reachability in the test's hands.
//
//   TestWorld world;
//   ServerLinkRig rig(world, "http://127.0.0.1:1234/");
//   rig.sockets->... / rig.calls->RequestSocketCallInGame<GenericAck>(...)

#include <string>

#include <nlohmann/json.hpp>

#include "history/Leaderboard_Core.h"
#include "platform/services/Reachability.h"
#include "platform/store/Settings.h"
#include "round/DiceManager.h"
#include "round/GameManager.h"
#include "session/ApiManager.h"
#include "session/SocketCallsManager.h"
#include "session/TSocketManager.h"
#include "social/InGame_Chat_Controller.h"
#include "support/TestWorld.h"
#include "table/InGame_GameSettings.h"
#include "table/UIManager.h"

class ServerLinkRig {
public:
  // `live` and `dev` are the game server's REST bases of the two sets; the coin bases follow them.
  explicit ServerLinkRig(TestWorld &world, const std::string &live = "https://live.test/api/",
                         const std::string &dev = "https://dev.test/api/")
      : saved_settings_(platform::Settings::Current()) {
    platform::Settings::SetCurrent(platform::Settings::FromLayers(
        {nlohmann::json{{"servers", {{"live", {{"rest", live}}}, {"dev", {{"rest", dev}}}}},
                        {"coins", {{"rest", live + "coins/"}, {"dev_rest", dev + "coins/"}}}}}));
    platform::services::Reachability::SetBackend([this] { return reach; });

    auto &scene = world.scene();
    manager = scene.CreateObject("SocketManager")->AddComponent<TSocketManager>();
    api = scene.CreateObject("ApiManager")->AddComponent<ApiManager>();
    game = scene.CreateObject("GameManager")->AddComponent<GameManager>();
    calls = scene.CreateObject("SocketCallsManager")->AddComponent<SocketCallsManager>();
    calls->SendOnlyNotSuccesful = false;
    calls->TApi = api;
    calls->GManager = game;
    game->IsInGame = true;

    auto *table = scene.CreateObject("Table");
    ui = table->AddComponent<UIManager>();
    settings = table->AddComponent<InGame_GameSettings>();
    chat = table->AddComponent<InGame_Chat_Controller>();
    leaderboard = table->AddComponent<Leaderboard_Core>();
    dice = table->AddComponent<DiceManager>();
    ui->gameSettings = settings;
    ui->GameChat = chat;
    ui->Leaderboard_Core = leaderboard;
    Tables current;
    current.id = "T1";
    current.sync_id = "S1";
    ui->CurrentTableDetail = current;
  }

  ~ServerLinkRig() {
    platform::services::Reachability::SetBackend(nullptr);
    platform::Settings::SetCurrent(saved_settings_);
  }

  ServerLinkRig(const ServerLinkRig &) = delete;
  ServerLinkRig &operator=(const ServerLinkRig &) = delete;

  // A signed-in player's session record.
  static Root Session(const std::string &token) {
    Root r;
    r.token = token;
    r.screen_name = "ann";
    return r;
  }

  platform::services::NetworkReachability reach =
      platform::services::NetworkReachability::ReachableViaLocalAreaNetwork;
  TSocketManager *manager = nullptr;
  ApiManager *api = nullptr;
  GameManager *game = nullptr;
  SocketCallsManager *calls = nullptr;
  UIManager *ui = nullptr;
  InGame_GameSettings *settings = nullptr;
  InGame_Chat_Controller *chat = nullptr;
  Leaderboard_Core *leaderboard = nullptr;
  DiceManager *dice = nullptr;

private:
  platform::Settings saved_settings_;
};
