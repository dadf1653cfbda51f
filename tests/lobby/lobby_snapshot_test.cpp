// The lobby as the player sees it, drawn offscreen: the Private, Group and Live sub-tabs with rows of
// each kind, and the empty state. Each is written to a PNG in the test's folder.

#include <gtest/gtest.h>

#include <cairo.h>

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
    if (type == "published" && i == 3)
      r["connected_players"] = json::array({"bob"});
    rows.push_back(Row("T" + std::to_string(i), t, r));
  }
  return rows.dump();
}

// The sub-tab bar, the column header and the first rows of the frame, pasted at `y` of `out`.
void Paste(LobbyWorld &l, platform::render::FrameBuffer &out, int y) {
  platform::render::FrameBuffer frame(1920, 1080);
  frame.Clear(0xFF000000u);
  platform::render::UIRenderer().Draw(l.w.world->scene(), frame);
  cairo_t *cr = out.context();
  cairo_set_source_surface(cr, cairo_get_target(frame.context()), 0, y - 204);
  cairo_rectangle(cr, 0, y, 1920, 440);
  cairo_fill(cr);
}

TEST(LobbySnapshots, RowsOfEachKindAndTheEmptyState) {
  LobbyWorld l({{"private", Lists("private", 4)}, {"group", Lists("group", 14)}, {"published", Lists("published", 5)}});
  platform::render::FrameBuffer rows(1920, 3 * 440);
  rows.Clear(0xFF000000u);
  l.Snapshot("lobby_live.png");
  Paste(l, rows, 880);
  l.Open(table_type::Group);
  l.Snapshot("lobby_group.png");
  Paste(l, rows, 440);
  l.Open(table_type::Private);
  l.Snapshot("lobby_private.png");
  Paste(l, rows, 0);
  ASSERT_TRUE(rows.WritePng("lobby_rows.png"));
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
