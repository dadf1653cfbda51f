#pragma once
// The rank tab on the server link's test scene, with the rolls tab it reads the roll count from, the
// header's net and player statistics, and a recording round controller as the current controller;
// REST answers come from a FakeHttpClient.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../support/FakeHttpClient.h"
#include "../support/ServerLinkRig.h"
#include "../support/TestWorld.h"
#include "history/Leaderboard_Core.h"
#include "history/RankTab_Core.h"
#include "platform/ui/UIObject.h"
#include "history/RollsTab_Core.h"
#include "round/GameManager_State_Controller.h"
#include "table/InGame_PlayerStatistics.h"
#include "table/InGame_UserNet.h"

namespace rank_rig {

using Velmora::Type::Player;

struct RecordingController : GameManager_State_Controller {
  std::vector<std::string> calls;
  void HandleUserAddPlayerOnline(const std::string &name, bool joined, bool playSound) override {
    calls.push_back((joined ? "joined " : "left ") + name);
    GameManager_State_Controller::HandleUserAddPlayerOnline(name, joined, playSound);
  }
};

struct RecordingNet : InGame_UserNet {
  std::vector<float> nets;
  void SetNet(float value) override { nets.push_back(value); }
};

struct RecordingBoard : Leaderboard_Core {
  std::vector<std::string> calls;
  void ModifyUserOnline(const std::string &user, bool connected) override {
    calls.push_back(user + (connected ? " on" : " off"));
  }
};

// A leaderboard entry as the server sends it: a missing result is left out.
inline nlohmann::json Entry(const std::string &name, std::optional<float> result, bool connected = true) {
  nlohmann::json e{{"rank", 0}, {"screen_name", name}, {"bankroll", 1000}, {"rebuys", 0},
                   {"is_connected", connected}, {"is_watchingBroadcast", false}, {"is_bot", false}};
  if (result)
    e["win_loss"] = *result;
  return e;
}

// A list, not one JSON value: a braced single entry would be read as the entry itself.
inline std::string Page(const std::vector<nlohmann::json> &entries, int total = -1, int connected = 0) {
  return nlohmann::json{{"leaderboard", entries},
                        {"total_players", total < 0 ? static_cast<int>(entries.size()) : total},
                        {"total_is_connected", connected}}
      .dump();
}

// Names and results in display order: "c 30, a 10, b -".
inline std::string Order(const std::vector<Player> &players) {
  std::string out;
  for (const Player &p : players) {
    if (!out.empty())
      out += ", ";
    out += p.screen_name + " " +
           (p.win_loss ? std::to_string(static_cast<int>(*p.win_loss)) : std::string("-"));
  }
  return out;
}

struct RankRig {
  TestWorld world;
  FakeHttpClient http;
  ServerLinkRig rig{world};
  RecordingController controller;
  RecordingNet *net = nullptr;
  RecordingBoard *board = nullptr;
  InGame_PlayerStatistics *stats = nullptr;
  RollsTab_Core *rolls = nullptr;
  RankTab_Core *rank = nullptr;
  platform::ui::Text *line = nullptr;

  RankRig() {
    rig.manager->PlayerDetailObj = ServerLinkRig::Session("SESSION1");
    rig.game->userStatus = UserStatus::User_Group;
    controller.ControllerStatus = UserStatus::User_Group;
    rig.game->CurrentController = &controller;
    rig.ui->CurrentTableDetail->type = "group";
    platform::GameObject *table = rig.ui->gameObject();
    net = table->AddComponent<RecordingNet>();
    rig.ui->GameUserNet = net;
    stats = table->AddComponent<InGame_PlayerStatistics>();
    rig.ui->GameStatistic = stats;
    board = table->AddComponent<RecordingBoard>();
    rig.ui->Leaderboard_Core = board;
    rolls = table->AddComponent<RollsTab_Core>();
    rolls->TApi = rig.api;
    rig.ui->RollsTab_Core_ = rolls;
    rank = table->AddComponent<RankTab_Core>();
    rank->TApi = rig.api;
    rig.ui->RankTab_Core_ = rank;
    line = platform::ui::CreateUIObject("Line")->AddComponent<platform::ui::Text>();
    rank->LPT_PlayersOnline = line;
    world.Frames(1);
  }
  ~RankRig() { rig.game->CurrentController = nullptr; }

  // Answers the newest request and lets the merge run to its end.
  void AnswerLast(platform::net::HttpResponse response, double settle = 0.4) {
    http.Answer(http.requests().back().id, std::move(response));
    world.RunFor(settle);
  }
  // Loads page 1 as the set-up does and answers it.
  void Load(const std::vector<nlohmann::json> &entries, int total = -1) {
    rank->Started({}, 0);
    world.RunFor(0.15);
    AnswerLast(FakeHttpClient::Ok(Page(entries, total)));
  }
  // The list's bottom asks for the next page; the request goes out in the next frame.
  void More(std::function<void()> done = [] {}) {
    rank->LoadMoreData(std::move(done));
    world.Frames(1);
  }
  std::string Url() const { return http.last().url; }
};

} // namespace rank_rig
