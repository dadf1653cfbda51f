#pragma once
// The table world with the scene's own leaderboard panel and header, the player signed in as "ann",
// a reachable network, and recording neighbours the panel tells: the rank tab (which also lends its
// list to single-player tables) and a group table's round controller.

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "history/LeaderboardData.h"
#include "history/Leaderboard_Core.h"
#include "lobby/InMenu_Server_Manager.h"
#include "platform/services/Reachability.h"
#include "platform/ui/ScrollRect.h"
#include "round/GameManager.h"
#include "round/GameManager_State_Controller.h"
#include "session/TSocketManager.h"
#include "table/HeaderWorld.h"
#include "table/InGame_HeaderButtons.h"
#include "table/TableWorld.h"
#include "ui/RecyclableScrollRect.h"

namespace leaderboard_world {

using table_world::TableWorld;
using Velmora::Type::Player;

inline Player Entry(const std::string &name, std::optional<float> winLoss, float bankroll = 1000,
                    bool connected = true, int rank = 0) {
  Player p;
  p.screen_name = name;
  p.win_loss = winLoss;
  p.bankroll = bankroll;
  p.is_connected = connected;
  p.rank = rank;
  return p;
}

// A page as the server answers it.
inline std::string PageBody(const std::vector<Player> &players, int total = -2, int connected = 0) {
  nlohmann::json list = nlohmann::json::array();
  for (const Player &p : players) {
    nlohmann::json entry{{"rank", p.rank},
                         {"screen_name", p.screen_name},
                         {"bankroll", p.bankroll},
                         {"is_connected", p.is_connected},
                         {"is_bot", p.is_bot}};
    if (p.win_loss)
      entry["win_loss"] = *p.win_loss;
    list.push_back(entry);
  }
  return nlohmann::json{{"leaderboard", list},
                        {"total_players", total == -2 ? static_cast<int>(players.size()) : total},
                        {"total_is_connected", connected}}
      .dump();
}

inline std::vector<Player> Many(int count, const std::string &prefix = "p") {
  std::vector<Player> players;
  for (int i = 0; i < count; ++i)
    players.push_back(Entry(prefix + std::to_string(i), static_cast<float>(1000 - i)));
  return players;
}

struct RecordingRank : RankTab_Core {
  std::vector<std::string> calls;
  std::vector<Player> list;
  void ModifyUserOnline(const std::string &user, bool on) override {
    calls.push_back("online " + user + (on ? " on" : " off"));
  }
  void ChangeActivePlayers(int active) override { calls.push_back("active " + std::to_string(active)); }
  std::vector<Player> CopyLeaderboard() const override { return list; }
};

struct RecordingController : GameManager_State_Controller {
  std::vector<std::string> calls;
  void HandleUserAddPlayerOnline(const std::string &name, bool joined, bool sound) override {
    calls.push_back(name + (joined ? " joined" : " left") + (sound ? " sound" : ""));
  }
};

struct LeaderboardWorld {
  TableWorld w;
  Leaderboard_Core *core = nullptr;
  RecordingRank *rank = nullptr;
  RecordingController controller;

  LeaderboardWorld() {
    platform::services::Reachability::SetBackend([this] { return reach; });
    header_world::UseBuiltHeader(w);
    core = w.hub()->Leaderboard_Core;
    rank = w.world.scene().CreateObject("Rank")->AddComponent<RecordingRank>();
    w.hub()->RankTab_Core_ = rank;
    if (TSocketManager::ins != nullptr && TSocketManager::ins->PlayerDetailObj) {
      TSocketManager::ins->PlayerDetailObj->screen_name = "ann";
      TSocketManager::ins->PlayerDetailObj->token = "tok-board";
    }
  }
  ~LeaderboardWorld() {
    if (GameManager::ins != nullptr && GameManager::ins->CurrentController == &controller)
      GameManager::ins->CurrentController = nullptr;
    platform::services::Reachability::SetBackend(nullptr);
  }

  platform::services::NetworkReachability reach =
      platform::services::NetworkReachability::ReachableViaLocalAreaNetwork;

  // A group table record; `admin` is its admin's screen name.
  static Tables Group(const std::string &id = "G1", const std::string &admin = "ann") {
    Tables t = TableWorld::TableRecord();
    t.id = id;
    t.type = "group";
    t.AdminName = admin;
    t.starting_bankroll = 1000;
    t.rebuys_amount = 500;
    return t;
  }

  // At the table: the menu's link state is in game and a round controller runs with these players.
  void AtTable(const Tables &record, std::vector<std::string> active = {}) {
    w.LeaveTheMenu();
    w.hub()->CurrentTableDetail = record;
    if (InMenu_Server_Manager::ins != nullptr)
      InMenu_Server_Manager::ins->gameState = ServerGameState::InGame;
    controller.ActivePlayers = std::move(active);
    GameManager::ins->CurrentController = &controller;
  }
  // In the lobby with this table's row chosen.
  void InLobby(const Tables &record) {
    w.hub()->CurrentTableDetail = record;
    if (InMenu_Server_Manager::ins != nullptr)
      InMenu_Server_Manager::ins->gameState = ServerGameState::SocketConnected;
    GameManager::ins->CurrentController = nullptr;
  }

  // The header's button: the dialog opens and, once shown, the panel asks for page 1.
  void OpenFromHeader() {
    w.hub()->HeaderButtons->IsGroupPlayerListShowIN();
    w.world.RunFor(1.2);
  }
  void Settle(double seconds = 1) { w.world.RunFor(seconds); }

  bool Warned(const std::string &text) const {
    return core->_guestPanel->activeInHierarchy() && core->_guestText->text == text;
  }
  bool RefreshShown() const { return core->RefreshBtn->gameObject()->activeInHierarchy(); }

  // The rows on screen, top first.
  std::vector<Leaderboard_UI_PrefabSet *> Rows() const {
    std::vector<Leaderboard_UI_PrefabSet *> rows;
    auto *view = core->LazyLoad._recyclableScrollRect.get();
    if (view == nullptr || view->content == nullptr)
      return rows;
    for (platform::GameObject *child : view->content->gameObject()->children())
      if (child->activeInHierarchy())
        if (auto *row = child->GetComponent<Leaderboard_UI_PrefabSet>())
          rows.push_back(row);
    std::sort(rows.begin(), rows.end(), [](auto *a, auto *b) { return a->dataID < b->dataID; });
    return rows;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Player &p : core->Leaderboard_Players)
      names.push_back(p.screen_name);
    return names;
  }
  // Scrolls the list down until it reaches its bottom (the recycled rows follow a step at a time).
  void ScrollToBottom() {
    auto *view = core->LazyLoad._recyclableScrollRect.get();
    for (int i = 0; i < 300 && !core->LazyLoad.LoadingBottom_Data; ++i) {
      view->set_verticalNormalizedPosition(0);
      w.world.Frames(1);
    }
  }
};

} // namespace leaderboard_world
