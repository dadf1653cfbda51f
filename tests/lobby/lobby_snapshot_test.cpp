// The lobby as the player sees it, drawn offscreen: the Private, Group and Live sub-tabs with rows of
// each kind, and the empty state. Each is written to a PNG in the test's folder.

#include <gtest/gtest.h>

#include "LobbyWorld.h"

namespace {

using lobby_world::LobbyWorld;
using lobby_world::Row;
using nlohmann::json;

std::string Lists(const std::string &type, int n) {
  json rows = json::array();
  for (int i = 0; i < n; ++i) {
    json t = {{"type", type}, {"name", "Shooters' Corner " + std::to_string(i + 1)}, {"crapless", i % 3 == 1},
              {"payout_whole", i % 3 != 2}, {"town_bets_allowed", i % 2 == 0}, {"x_odds_410", 3 + (i % 2)},
              {"rebuys_amount", 500}, {"published", type == "published" && i % 2 == 0},
              {"published_date", type == "published" ? 1798794000 + i * 86400 : 0},
              {"screen_name", i == 0 ? "ann" : "bob"}, {"vig_buy_before", i % 2 == 0}};
    json r = {{"bankroll", 900 + i * 150}, {"rebuys_complete", i % 2}, {"total_players", 2 + i}};
    if (type == "published" && i == 1)
      r["connected_players"] = json::array({"bob"});
    rows.push_back(Row("T" + std::to_string(i), t, r));
  }
  return rows.dump();
}

TEST(LobbySnapshots, RowsOfEachKindAndTheEmptyState) {
  LobbyWorld l({{"private", Lists("private", 4)}, {"group", Lists("group", 14)}, {"published", Lists("published", 5)}});
  l.Snapshot("lobby_live.png");
  l.Open(table_type::Group);
  l.Snapshot("lobby_group.png");
  l.Open(table_type::Private);
  l.Snapshot("lobby_private.png");
  l.Open(table_type::Guest);
  l.Snapshot("lobby_guest.png");
  l.Script("group", "[]");
  l.Open(table_type::Group);
  l.Script("group", "<html>busy</html>");
  l.content()->RefreshTab();
  l.Settle();
  l.Snapshot("lobby_empty.png");
}

} // namespace
