#pragma once
// The app's scene signed in and online on a FakeSocket, with the game server's table lists answered by
// a FakeHttpClient: a test scripts the lists, opens a sub-tab and reads the rows the lobby made.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "lobby/Apifunctions.h"
#include "lobby/GameMenu_Content_Controller.h"
#include "lobby/TableList_Core.h"
#include "lobby/TableList_UI.h"
#include "platform/render/FrameBuffer.h"
#include "platform/render/UIRenderer.h"
#include "platform/store/PlayerPrefs.h"
#include "support/StartUpWorld.h"
#include "platform/ui/UIObject.h"
#include "table/UIManager.h"
#include "table/spriteEdit.h"
#include "ui/ModalContainerBehaviour.h"
#include "ui/Btn_Simple_Button.h"

namespace lobby_world {

inline std::string ListAddress(const std::string &kind) {
  return std::string(start_up::StartUpWorld::kLive) + "tables/" + kind;
}

// A row of a list reply: the table's own fields over a small traditional table.
inline nlohmann::json Row(const std::string &id, nlohmann::json table, nlohmann::json row = nlohmann::json::object()) {
  nlohmann::json t = {{"id", id},          {"name", "Table " + id}, {"type", "group"},  {"screen_name", "bob"},
                      {"join_code", "C" + id}, {"bet_min", 5},       {"bet_max", 500},   {"x_odds_410", 3},
                      {"x_odds_59", 4},    {"xOdds68", 5},          {"max_odds", 2500}, {"starting_bankroll", 1000},
                      {"payout_whole", true}};
  if (table.is_object())
    t.update(table);
  nlohmann::json r = {{"id", "row-" + id}, {"table", t}, {"total_players", 3}, {"connected_players", nlohmann::json::array()}};
  if (row.is_object())
    r.update(row);
  return r;
}

inline std::string MethodName(platform::net::HttpMethod m) {
  switch (m) {
  case platform::net::HttpMethod::Get:
    return "GET";
  case platform::net::HttpMethod::Post:
    return "POST";
  case platform::net::HttpMethod::Patch:
    return "PATCH";
  case platform::net::HttpMethod::Delete:
    return "DELETE";
  }
  return "";
}

class LobbyWorld {
public:
  // Signed in as `name` with the lists answered by `lists` (kind -> body); the lobby opens on the
  // stored sub-tab (Live when none).
  explicit LobbyWorld(std::initializer_list<std::pair<std::string, std::string>> lists = {},
                      const std::string &name = "ann") {
    for (const auto &[kind, body] : lists)
      w.http->Script(ListAddress(kind), FakeHttpClient::Ok(body));
    w.SignedIn(name);
    Settle();
  }

  void Settle(double seconds = 1.5) { w.world->RunFor(seconds); }
  void Script(const std::string &kind, const std::string &body) {
    w.http->Script(ListAddress(kind), FakeHttpClient::Ok(body));
  }
  void Open(table_type tab) {
    content()->ChangeSubTab(static_cast<int>(tab));
    Settle();
  }

  GameMenu_Content_Controller *content() const { return w.menu()->Content; }
  TableList_Core *list() const { return TableList_Core::OfHub(); }
  std::vector<Tables> &tables() const { return TableList_Core::tables(); }
  bool EmptyShown() const { return list()->_guestPanel->activeSelf(); }
  std::string EmptyText() const { return list()->_guestText->text; }
  bool RefreshShown() const { return list()->RefreshBtn->gameObject()->activeInHierarchy(); }
  bool Shown(platform::Component *part) const { return part != nullptr && part->gameObject()->activeInHierarchy(); }
  bool Shown(platform::GameObject *object) const { return object != nullptr && object->activeInHierarchy(); }

  // The live row showing the entry at `dataID`, or none.
  template <class R> R *RowAt(int dataID) const {
    return dynamic_cast<R *>(list()->LazyLoad.Get_CellByDataID(dataID));
  }
  // The requests sent to `path` under the REST base, in order.
  std::vector<const platform::net::HttpRequest *> Sent(const std::string &method, const std::string &path) const {
    std::vector<const platform::net::HttpRequest *> out;
    for (const auto &sent : w.http->requests())
      if (sent.request.url == std::string(start_up::StartUpWorld::kLive) + path &&
          MethodName(sent.request.method) == method)
        out.push_back(&sent.request);
    return out;
  }

  void Snapshot(const std::string &file) {
    platform::render::FrameBuffer frame(1920, 1080);
    frame.Clear(0xFF000000u);
    platform::render::UIRenderer().Draw(w.world->scene(), frame);
    ASSERT_TRUE(frame.WritePng(file)) << file;
  }

  start_up::StartUpWorld w;
};

} // namespace lobby_world
