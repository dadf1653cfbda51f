// The leaderboard panel: what a row shows, which roll a page is asked for, the bots' names, paging,
// answers that arrive late or for another table, failed answers, presence, the viewer count, and the
// removal and broadcaster confirmations.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "LeaderboardWorld.h"
#include "platform/ui/RichText.h"
#include "social/BroadcastingPanel.h"
#include "support/FakeHttpClient.h"
#include "ui/ModalContainerBehaviour.h"

namespace {

using leaderboard_world::Entry;
using leaderboard_world::LeaderboardWorld;
using leaderboard_world::Many;
using leaderboard_world::PageBody;
using Velmora::Type::Player;
using Velmora::Type::TableRoll;

// ---- a row's texts ----

struct LookCase {
  const char *name;
  Player player;
  LeaderboardRowContext context;
  // Expected texts. Rank and rebuys can be empty, which means there is nothing to show, whereas
  // "0" is a real count.
  const char *rank, *buyIn, *rebuys;
  bool rebuysShown;
  const char *bankroll, *winLoss;
  // Expected direction of the result: -1 for a loss, 1 for a win, and 0 both for an even result
  // and for none yet.
  int sign;
};

// By default ann is both the viewer and the table's admin. The start of 1,000 and rebuys of 500
// are the numbers that the buy-in cases are worked out from.
LeaderboardRowContext Context(bool whole = true, float start = 1000, int rebuy = 500) {
  LeaderboardRowContext c;
  c.adminName = "ann";
  c.ownName = "ann";
  c.payoutWhole = whole;
  c.startingBankroll = start;
  c.rebuysAmount = rebuy;
  return c;
}

TEST(LeaderboardRow, BuyInRebuysBankrollAndResult) {
  LeaderboardRowContext practice = Context();
  practice.rankByPlace = true;
  // The place counts from zero, so 6 is shown as rank "7"; the player's own rank of 0 is ignored
  // in this mode.
  practice.place = 6;
  const LookCase cases[] = {
      {"a rebuy", Entry("bob", -200, 1300, true, 3), Context(), "3", "1,500", "1", true, "1,300", "-200", -1},
      {"no rebuy taken", Entry("bob", 200, 1200, true, 1), Context(), "1", "1,000", "0", false, "1,200",
       "+200", 1},
      {"a table without rebuys", Entry("bob", -200, 1300, true, 3), Context(true, 1000, 0), "3", "1,500", "",
       false, "1,300", "-200", -1},
      {"no result yet", Entry("bob", std::nullopt, 1000, true, 4), Context(), "", "1,000", "0", false,
       "1,000", "-", 0},
      {"even", Entry("bob", 0, 1000, true, 2), Context(), "2", "1,000", "0", false, "1,000", "0", 0},
      {"cents", Entry("bob", 120.5f, 1120.5f, true, 2), Context(false), "2", "1,000", "0", false, "1,120.50",
       "+120.50", 1},
      {"practice ranks by place", Entry("bob", 5, 1005, true, 0), practice, "7", "1,000", "0", false, "1,005",
       "+5", 1},
  };
  for (const LookCase &c : cases) {
    // The buy-in is the bankroll less the result, and the rebuys are what it exceeds the start by,
    // divided by the rebuy size: 1,300 + 200 = 1,500, then 500 / 500 = 1. A missing result counts
    // as 0. With a rebuy size of 0 there is nothing to divide by, and the count stays empty.
    const LeaderboardRowLook look = LookOfRow(c.player, c.context);
    EXPECT_EQ(look.rank, c.rank) << c.name;
    EXPECT_EQ(look.totalBuyIn, c.buyIn) << c.name;
    EXPECT_EQ(look.rebuys, c.rebuys) << c.name;
    EXPECT_EQ(look.rebuysShown, c.rebuysShown) << c.name;
    EXPECT_EQ(look.bankroll, c.bankroll) << c.name;
    EXPECT_EQ(look.winLoss, c.winLoss) << c.name;
    EXPECT_EQ(look.winLossSign, c.sign) << c.name;
  }
}

TEST(LeaderboardRow, OnlyTheHostAdminRemovesAndOnlyConnectedOthers) {
  // Removing needs three things at once: the viewer is the admin, the row is someone else's, and
  // that player is connected. The crown depends on the row's name alone, so other viewers see it
  // too. In the last case both names are empty, and two equal empty names must not make the viewer
  // an admin.
  struct Case {
    const char *name, *own, *admin, *player;
    bool connected, crown, remove;
  } const cases[] = {
      {"admin sees a connected player", "ann", "ann", "bob", true, false, true},
      {"admin's own row", "ann", "ann", "ann", true, true, false},
      {"an offline player", "ann", "ann", "bob", false, false, false},
      {"a viewer who is not the admin", "bob", "ann", "cy", true, false, false},
      {"the admin's row seen by another", "bob", "ann", "ann", true, true, false},
      {"a table without an admin", "", "", "bob", true, false, false},
  };
  for (const Case &c : cases) {
    LeaderboardRowContext context = Context();
    context.ownName = c.own;
    context.adminName = c.admin;
    const LeaderboardRowLook look = LookOfRow(Entry(c.player, 1, 1001, c.connected), context);
    EXPECT_EQ(look.crown, c.crown) << c.name;
    EXPECT_EQ(look.removeButton, c.remove) << c.name;
  }
}

TEST(LeaderboardRow, OtherPlayersNamesShowAsTyped) {
  const LeaderboardRowLook look = LookOfRow(Entry("<b>bob</b>", 1), Context());
  // Reading the rich text back as plain text returns the typed name only if its tags were escaped;
  // real tags would vanish in this step.
  EXPECT_EQ(platform::ui::ToPlainText(look.name), "<b>bob</b>");
}

TEST(LeaderboardTexts, ActivePlayersAndViewers) {
  EXPECT_EQ(ActivePlayersText(3, 5), "3 of 5 players are active");
  EXPECT_EQ(ActivePlayersText(5, 5), "5 of 5 players are active");
  // More active players than the total would read oddly as "6 of 5", so the total is left out.
  EXPECT_EQ(ActivePlayersText(6, 5), "Active Players 6");
  EXPECT_EQ(PlayersWatchingText(0), "Waiting for the first viewer");
  EXPECT_EQ(PlayersWatchingText(1), "One player is watching");
  EXPECT_EQ(PlayersWatchingText(4), "4 players are watching");
}

// ---- the roll and shooter asked for ----

TableRoll Roll(int shooter, int roll, int d1, int d2, const char *color) {
  TableRoll r;
  r.shooter_number = shooter;
  r.roll_number = roll;
  r.dice_one = d1;
  r.dice_two = d2;
  r.color = color;
  return r;
}

TEST(LeaderboardQuery, TheNewestRollAtTheTableAndTheRecordsNumbersInTheLobby) {
  struct Case {
    const char *name;
    // Left empty when the table has no rolls yet, which asks for -1 and -1.
    std::optional<TableRoll> newest;
    // After a seven-out the question moves to the next shooter before his first roll: shooter 4
    // with a 7 coloured R or RR asks for roll 0 of shooter 5. The colour matters, since the same 7
    // coloured G stays with shooter 4. Negative numbers are sent as -1.
    int roll, shooter;
  } const atTable[] = {
      {"no rolls", std::nullopt, -1, -1},
      {"a roll", Roll(2, 3, 2, 3, "W"), 3, 2},
      {"seven-out RR", Roll(4, 9, 3, 4, "RR"), 0, 5},
      {"seven-out R", Roll(4, 9, 5, 2, "R"), 0, 5},
      {"a seven that wins", Roll(4, 1, 3, 4, "G"), 1, 4},
      {"negative numbers", Roll(-3, -2, 2, 2, "W"), -1, -1},
  };
  for (const Case &c : atTable) {
    const auto q = LeaderboardData::QueryAtTable(c.newest);
    EXPECT_EQ(q.roll, c.roll) << c.name;
    EXPECT_EQ(q.shooter, c.shooter) << c.name;
  }
  struct LobbyCase {
    const char *name;
    // The record may leave either number open, and each is handled by itself: a missing roll
    // becomes -1 while shooter 2 stays. Fractions are cut, so 3.9 asks for roll 3.
    std::optional<double> roll, shooter;
    int askRoll, askShooter;
  } const lobby[] = {
      {"the record's numbers", 3, 2, 3, 2},
      {"whole numbers", 3.9, 2.2, 3, 2},
      {"left open", std::nullopt, std::nullopt, -1, -1},
      {"roll left open", std::nullopt, 2, -1, 2},
      {"negative", -4, -1, -1, -1},
  };
  for (const LobbyCase &c : lobby) {
    Tables t;
    t.roll_number = c.roll;
    t.shooter_number = c.shooter;
    const auto q = LeaderboardData::QueryInLobby(t);
    EXPECT_EQ(q.roll, c.askRoll) << c.name;
    EXPECT_EQ(q.shooter, c.askShooter) << c.name;
  }
}

TEST(LeaderboardBots, APrivateTablesBotsGetTheirDisplayNames) {
  Tables t;
  BotData2 bots;
  // The switches set here decide who is marked as a bot. The display name is changed either way,
  // as the Molly entry shows.
  bots.ic_enabled = true;
  bots.p68_enabled = true;
  t.bot_settings = bots;
  std::vector<Player> players = {Entry("Iron Cross Bot", 1), Entry("3 Point Molly Bot", 2),
                                 Entry("LAY Hedge Bot", 3), Entry("Iron Cross", 4)};
  LeaderboardData::NameBots(players, t);
  ASSERT_EQ(players.size(), 4u);
  EXPECT_EQ(players[0].screen_name, "Iron Cross");
  EXPECT_TRUE(players[0].is_bot);
  EXPECT_EQ(players[1].screen_name, "3 Point Molly");
  EXPECT_FALSE(players[1].is_bot); // Molly is not enabled at this table
  EXPECT_EQ(players[2].screen_name, "Lay Hedge");
  EXPECT_TRUE(players[2].is_bot);
  EXPECT_EQ(players[3].screen_name, "Iron Cross");
  // This player's name equals a bot's display name but lacks the ending "Bot", so he is a person
  // and stays unmarked although that bot is enabled.
  EXPECT_FALSE(players[3].is_bot);
}

// ---- the panel on the table screen ----

struct Panel {
  // The world is declared first, so it exists before the fake client is made and is still there
  // when the client goes.
  LeaderboardWorld s;
  FakeHttpClient http;

  const FakeHttpClient::Sent &Last() const { return http.requests().back(); }
  void AnswerLast(const std::string &body) { http.Answer(Last().id, FakeHttpClient::Ok(body)); }
  bool Asked(const std::string &piece) const {
    // The emptiness test has to come first, because Last reads the newest request and there may be
    // none.
    return !http.requests().empty() && Last().request.url.find(piece) != std::string::npos;
  }
};

TEST(LeaderboardPanel, APageIsOrderedWithoutDuplicatesAndTheUsersRowStandsOut) {
  Panel p;
  // The admin is zed, so ann is an ordinary player here. The names in the list are those present
  // at the table, which the active count below relies on.
  p.s.AtTable(LeaderboardWorld::Group("G1", "zed"), {"ann", "a", "c"});
  p.s.OpenFromHeader();
  ASSERT_EQ(p.http.requests().size(), 1u);
  EXPECT_TRUE(p.Asked("tables/G1/leaderboard/50/1/?roll=-1&shooter=-1&latestRoll=True"))
      << p.Last().request.url;
  // The page comes out of order, repeats "a" with another result and reports ann as offline, so
  // that sorting, merging and presence are each put to work.
  p.AnswerLast(PageBody(
      {Entry("a", 10), Entry("b", std::nullopt), Entry("c", 30), Entry("a", 5), Entry("ann", -5, 995, false)},
      9));
  p.s.Settle();
  // Results run downward, 30, 10, -5, and the player without one comes last. Of the two entries
  // for "a" the first is kept, which the 10 in the next check confirms.
  EXPECT_EQ(p.s.Names(), (std::vector<std::string>{"c", "a", "ann", "b"}));
  EXPECT_FLOAT_EQ(*p.s.core->Leaderboard_Players[1].win_loss, 10);
  // In game the user is present whatever the page says.
  EXPECT_TRUE(p.s.core->Leaderboard_Players[2].is_connected);
  const auto rows = p.s.Rows();
  ASSERT_EQ(rows.size(), 4u);
  // The user's colour takes precedence over the alternation: row 2 is ann's and gets it, while
  // rows 0 and 1 get the two ordinary colours in turn.
  EXPECT_EQ(rows[2]->Background_Row_Player->color, rows[2]->Background_Color_User);
  EXPECT_EQ(rows[1]->Background_Row_Player->color, rows[1]->Background_Color_1);
  EXPECT_EQ(rows[0]->Background_Row_Player->color, rows[0]->Background_Color_2);
  // The 3 are ann, a and c, who are present at the table; the 9 is the total sent with the page.
  EXPECT_EQ(p.s.core->_TotalPlayers->text, "3 of 9 players are active");
  EXPECT_EQ(p.s.core->_StartingAmt->text, "Starting bankroll: 1,000");
  EXPECT_EQ(p.s.rank->calls, (std::vector<std::string>{"active 3"}));
  EXPECT_FALSE(p.s.core->_guestPanel->activeInHierarchy());
}

TEST(LeaderboardPanel, APrivateTablesBotsAreNamedInTheRows) {
  Panel p;
  Tables t = LeaderboardWorld::Group();
  t.type = "private";
  BotData2 bots;
  // This switch belongs to the Molly bot, so her row gets the bot's status colour as well as the
  // shorter name.
  bots.m3_enabled = true;
  t.bot_settings = bots;
  p.s.InLobby(t);
  p.s.w.hub()->HeaderButtons->IsGroupPlayerListShowIN();
  p.s.Settle(1.2);
  p.AnswerLast(PageBody({Entry("3 Point Molly Bot", 20), Entry("ann", 10)}));
  p.s.Settle();
  const auto rows = p.s.Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->txt_UserPlayerName->text, "3 Point Molly");
  EXPECT_EQ(rows[0]->img_UserStatus->color, rows[0]->clr_UserStatusBot);
  // In the lobby the line counts players, not presence.
  EXPECT_EQ(p.s.core->_TotalPlayers->text, "Total Players 2");
}

TEST(LeaderboardPanel, AFirstPageOf44EndsPagingAnd45AsksPage2AtTheBottom) {
  // These are the two sides of the limit for a first page. Each size gets its own panel, so no
  // request or row is carried over.
  for (const int first : {44, 45}) {
    Panel p;
    p.s.AtTable(LeaderboardWorld::Group());
    p.s.OpenFromHeader();
    // The total of 120 says that more players exist in both runs, yet paging is decided by the
    // number of rows received.
    p.AnswerLast(PageBody(Many(first), 120));
    p.s.Settle();
    ASSERT_EQ(p.s.core->Get_TotalRows(), first);
    EXPECT_EQ(p.s.core->HasMorePlayers, first == 45) << first;
    p.s.ScrollToBottom();
    p.s.Settle(0.5);
    if (first == 44) {
      EXPECT_EQ(p.http.requests().size(), 1u);
      continue;
    }
    ASSERT_EQ(p.http.requests().size(), 2u);
    EXPECT_TRUE(p.Asked("/leaderboard/50/2/")) << p.Last().request.url;
    // The next page appends its new names; repeats are skipped.
    std::vector<Player> next = Many(20, "q");
    // "p3" is on the first page already, so of these 21 entries 20 are new and the list grows from
    // 45 to 65.
    next.push_back(Entry("p3", 1));
    p.AnswerLast(PageBody(next, 120));
    p.s.Settle();
    EXPECT_EQ(p.s.core->Get_TotalRows(), 65);
    EXPECT_EQ(p.s.core->Leaderboard_CurrentTab, 2);
    // Twenty new names are too few for a later page to keep paging, whatever the total says.
    EXPECT_FALSE(p.s.core->HasMorePlayers);
  }
}

TEST(LeaderboardPanel, ALaterPageKeepsPagingOnlyWhenItAddsMoreThan45) {
  struct Case {
    // The limit is stricter than on the first page: 45 new names end the paging here and 46
    // continue it. A page that adds nothing also leaves the page number at 1.
    int added;
    bool more;
    int page;
  } const cases[] = {{45, false, 2}, {46, true, 2}, {0, false, 1}};
  for (const Case &c : cases) {
    Panel p;
    p.s.InLobby(LeaderboardWorld::Group());
    Leaderboard_Core *core = p.s.core;
    core->Leaderboard_Players = Many(50);
    core->HasMorePlayers = true;
    bool done = false;
    // The page is merged directly, without a request, on top of the 50 players set above. The
    // callback has to run even when nothing was added, since it reports that the fetch is over.
    core->Merge(true, 1000, "ann", Many(c.added, "n"), 2, [&](ApiResponse) { done = true; });
    p.s.Settle(0.3);
    EXPECT_TRUE(done) << c.added;
    EXPECT_EQ(core->HasMorePlayers, c.more) << c.added;
    EXPECT_EQ(core->Leaderboard_CurrentTab, c.page) << c.added;
    EXPECT_EQ(core->Get_TotalRows(), 50 + c.added) << c.added;
  }
}

TEST(LeaderboardPanel, AnAnswerToAnOlderRequestOrAnotherTableIsDropped) {
  Panel p;
  p.s.InLobby(LeaderboardWorld::Group("A"));
  p.s.OpenFromHeader();
  ASSERT_EQ(p.http.requests().size(), 1u);
  // The id is kept because this request is answered after a newer one exists, when AnswerLast
  // would no longer reach it.
  const auto first = p.http.requests()[0].id;
  // The player opens the panel again (the refresh) before the first answer came.
  p.s.core->Open();
  p.s.Settle(0.1);
  ASSERT_EQ(p.http.requests().size(), 2u);
  p.http.Answer(first, FakeHttpClient::Ok(PageBody({Entry("old", 1)})));
  p.s.Settle();
  // The old answer neither fills the list nor uses up the newer request, which is still answered
  // normally below.
  EXPECT_TRUE(p.s.Names().empty());
  p.AnswerLast(PageBody({Entry("new", 1)}));
  p.s.Settle();
  EXPECT_EQ(p.s.Names(), (std::vector<std::string>{"new"}));

  // Table A's answer arrives after the panel moved on to table B.
  p.s.core->Open();
  p.s.Settle(0.1);
  const auto forA = p.Last().id;
  p.s.InLobby(LeaderboardWorld::Group("B"));
  p.s.core->Open();
  p.s.Settle(0.1);
  EXPECT_TRUE(p.Asked("tables/B/leaderboard/")) << p.Last().request.url;
  p.http.Answer(forA, FakeHttpClient::Ok(PageBody({Entry("from A", 1)})));
  p.s.Settle();
  // Until table B answers, the rows of the last accepted page remain; the answer for A must not
  // replace them.
  EXPECT_EQ(p.s.Names(), (std::vector<std::string>{"new"}));
  p.AnswerLast(PageBody({Entry("from B", 1)}));
  p.s.Settle();
  EXPECT_EQ(p.s.Names(), (std::vector<std::string>{"from B"}));
}

TEST(LeaderboardPanel, AFailedAnswerWarnsKeepsTheRowsAndRefreshReopens) {
  struct Case {
    const char *name;
    // The cases cover a server error, no connection, text that is not JSON, JSON that is not an
    // object, and an object with a field of the wrong kind. The panel treats them alike.
    platform::net::HttpResponse answer;
  } const cases[] = {
      {"refused", FakeHttpClient::Status(500, "{}")},
      {"unreachable", FakeHttpClient::Unreachable()},
      {"not a page", FakeHttpClient::Ok("<html>")},
      {"a list", FakeHttpClient::Ok("[1, 2]")},
      {"a wrong field", FakeHttpClient::Ok(R"({"leaderboard": "none"})")},
  };
  for (const Case &c : cases) {
    Panel p;
    p.s.AtTable(LeaderboardWorld::Group());
    p.s.OpenFromHeader();
    // A good page comes first, so that bob's row can show whether the failure that follows leaves
    // the list alone.
    p.AnswerLast(PageBody({Entry("bob", 1)}));
    p.s.Settle();
    p.s.core->Open();
    p.s.Settle(0.1);
    p.http.Answer(p.Last().id, c.answer);
    p.s.Settle();
    EXPECT_TRUE(p.s.Warned("Server did not respond")) << c.name;
    EXPECT_TRUE(p.s.RefreshShown()) << c.name;
    EXPECT_EQ(p.s.Names(), (std::vector<std::string>{"bob"})) << c.name;
    // The count is taken before the press, so the check sees exactly the one request that the
    // button causes.
    const std::size_t asked = p.http.requests().size();
    p.s.core->RefreshBtn->btn->Press();
    p.s.Settle(0.1);
    EXPECT_EQ(p.http.requests().size(), asked + 1) << c.name;
    EXPECT_FALSE(p.s.RefreshShown()) << c.name;
    EXPECT_FALSE(p.s.core->_guestPanel->activeInHierarchy()) << c.name;
  }
}

TEST(LeaderboardPanel, WithoutANetworkItWaitsForTheConnection) {
  Panel p;
  p.s.reach = platform::services::NetworkReachability::NotReachable;
  p.s.AtTable(LeaderboardWorld::Group());
  p.s.OpenFromHeader();
  p.s.Settle();
  EXPECT_TRUE(p.http.requests().empty());
  EXPECT_TRUE(p.s.Warned("Waiting for connection"));
  // The button belongs to a request that failed; here none was sent, so there is nothing to
  // repeat.
  EXPECT_FALSE(p.s.RefreshShown());
}

TEST(LeaderboardPanel, ASinglePlayerTableShowsTheRankTabsListWithoutAsking) {
  Panel p;
  Tables t = LeaderboardWorld::Group();
  t.no_of_players = "one";
  // These entries stand in for a server page, so they must be set before the panel opens.
  p.s.rank->list = {Entry("ann", 40), Entry("Iron Cross", -10)};
  p.s.AtTable(t, {"ann"});
  p.s.OpenFromHeader();
  p.s.Settle();
  EXPECT_TRUE(p.http.requests().empty());
  EXPECT_EQ(p.s.Names(), (std::vector<std::string>{"ann", "Iron Cross"}));
  // The total is 1 although two rows are shown, and the line with the active players stays empty.
  EXPECT_EQ(p.s.core->TotalPlayers, 1);
  EXPECT_EQ(p.s.core->_TotalPlayers->text, "");
  EXPECT_FALSE(p.s.core->HasMorePlayers);
}

TEST(LeaderboardPanel, PresenceRedrawsTheRowAndTheActiveLine) {
  Panel p;
  p.s.AtTable(LeaderboardWorld::Group(), {"ann", "bob"});
  p.s.OpenFromHeader();
  p.AnswerLast(PageBody({Entry("bob", 5), Entry("ann", 1)}, 4));
  p.s.Settle();
  // The active line counts this list, so bob has to be gone from it before the panel is told; then
  // it reads 1 of 4.
  p.s.controller.ActivePlayers = {"ann"};
  p.s.core->ModifyUserOnline("bob", false);
  Leaderboard_UI_PrefabSet *bob = p.s.Rows()[0];
  EXPECT_FALSE(p.s.core->Leaderboard_Players[0].is_connected);
  EXPECT_EQ(bob->img_UserStatus->color, bob->clr_UserStatusOffline);
  EXPECT_FALSE(bob->kickUser->gameObject()->activeSelf());
  EXPECT_EQ(p.s.core->_TotalPlayers->text, "1 of 4 players are active");
  p.s.core->ModifyUserOnline("nobody", true); // not in the list: nothing
  // Closed, the panel changes nothing.
  p.s.w.hub()->Leaderboard_Core->thisBackground->gameObject()->SetActive(false);
  p.s.core->ModifyUserOnline("ann", false);
  // The list is emptied by the closing itself, so ann's change finds no row to alter.
  EXPECT_TRUE(p.s.core->Leaderboard_Players.empty());
}

TEST(LeaderboardPanel, TheAdminSeesViewersAndJointBroadcasters) {
  Panel p;
  BroadcastingPanel *video = BroadcastingPanel::Instance;
  // The viewer count and the broadcast buttons depend on this flag, so it is set before the panel
  // opens.
  video->isBroadcasting = true;
  video->PlayerWatching = {"bob"};
  video->BroadcastingPlayers = {"cy"};
  p.s.AtTable(LeaderboardWorld::Group(), {"ann", "bob", "cy", "dee"});
  p.s.OpenFromHeader();
  EXPECT_TRUE(p.s.core->panelPlayerWatching->activeInHierarchy());
  EXPECT_EQ(p.s.core->_playersWatching->text, "One player is watching");
  p.AnswerLast(PageBody({Entry("bob", 3), Entry("cy", 2), Entry("dee", 1)}));
  p.s.Settle();
  const auto rows = p.s.Rows();
  ASSERT_EQ(rows.size(), 3u);
  auto button = [](Leaderboard_UI_PrefabSet *row) {
    Shiny_ButtonWithEvent *b = row->ModifyUserBroadcast.get();
    // A hidden button gives an empty string, so one value tells both whether the button shows and
    // which picture it has.
    return b->gameObject()->activeSelf() ? b->gameObject()->GetComponent<platform::ui::Image>()->sprite : "";
  };
  // Bob watches, so he has the dot and can be invited. Cy broadcasts already and can be removed
  // from that. Dee does neither and gets no button.
  EXPECT_TRUE(rows[0]->img_UserDot->gameObject()->activeSelf());
  EXPECT_EQ(button(rows[0]), "lb_broadcast_invite");
  EXPECT_FALSE(rows[1]->img_UserDot->gameObject()->activeSelf());
  EXPECT_EQ(button(rows[1]), "lb_broadcast_remove");
  EXPECT_EQ(button(rows[2]), "");

  // A joint broadcaster's removal is asked first, then told to the video panel.
  rows[1]->ModifyUserBroadcast->btnClicked.Raise(false);
  EXPECT_TRUE(p.s.core->ModifyUserModal->activeInHierarchy());
  EXPECT_EQ(p.s.core->txtModalTitle->text, "REMOVE BROADCASTER");
  EXPECT_EQ(p.s.core->txtModal->text, "Remove cy\nfrom being a Joint Broadcaster?");
  // The same dialog also confirms removals from the table. An empty name here keeps the
  // confirmation from being taken as one of those.
  EXPECT_TRUE(p.s.core->UserToKick.empty());
  p.s.core->DecideWhatToDo();
  EXPECT_FALSE(p.s.core->ModifyUserModal->activeInHierarchy());
  EXPECT_TRUE(video->BroadcastingPlayers.empty());

  rows[0]->ModifyUserBroadcast->btnClicked.Raise(false);
  EXPECT_EQ(p.s.core->txtModalTitle->text, "INVITE BROADCASTER");
  EXPECT_EQ(p.s.core->txtModalButtonDescription->text, "Invite Now");

  video->isBroadcasting = false;
  // Turning the flag off changes nothing on screen by itself; updating a row makes the panel read
  // it again and hide the viewer line.
  p.s.core->UpdateRow("bob", true);
  EXPECT_FALSE(p.s.core->panelPlayerWatching->activeInHierarchy());
}

TEST(LeaderboardPanel, TheRemovalIsConfirmedAndItsAnswerMarksThePlayerOffline) {
  Panel p;
  p.s.AtTable(LeaderboardWorld::Group(), {"ann", "<i>bob</i>"});
  p.s.OpenFromHeader();
  p.AnswerLast(PageBody({Entry("<i>bob</i>", 3), Entry("ann", 1)}));
  p.s.Settle();
  Leaderboard_UI_PrefabSet *bob = p.s.Rows()[0];
  ASSERT_TRUE(bob->kickUser->gameObject()->activeSelf());
  bob->kickUser->btnClicked.Raise(false);
  // The name is kept as typed, because it is compared with names in the lists; just the text shown
  // in the dialog is escaped.
  EXPECT_EQ(p.s.core->UserToKick, "<i>bob</i>");
  EXPECT_EQ(p.s.core->txtModalTitle->text, "REMOVE PLAYER");
  EXPECT_EQ(
      platform::ui::ToPlainText(p.s.core->txtModal->text),
      "Remove <i>bob</i>\nfrom this table\nTheir rank in the leaderboard will remain.\nTo play the table, "
      "they will have to re-join");

  // Remembers what the rank tab had been told so far, so that a refusal can be shown to add
  // nothing to it.
  const std::vector<std::string> told = p.s.rank->calls;
  Velmora::Type::GenericAck refused;
  refused.success = false;
  // The answer carries no name and is applied to the player chosen above. A refusal must keep that
  // choice, since the accepted answer below still finds him.
  p.s.core->ReceiveKickUser(refused);
  EXPECT_TRUE(p.s.core->Leaderboard_Players[0].is_connected);
  EXPECT_EQ(p.s.rank->calls, told);
  EXPECT_TRUE(p.s.controller.calls.empty());

  // Bob is made a viewer too, because an accepted removal also has to take him off the list of
  // those watching.
  BroadcastingPanel::Instance->PlayerWatching = {"<i>bob</i>"};
  Velmora::Type::GenericAck accepted;
  accepted.success = true;
  p.s.core->ReceiveKickUser(accepted);
  p.s.Settle(0.3);
  EXPECT_FALSE(p.s.core->Leaderboard_Players[0].is_connected);
  EXPECT_EQ(p.s.rank->calls.back(), "online <i>bob</i> off");
  EXPECT_EQ(p.s.controller.calls, (std::vector<std::string>{"<i>bob</i> left"}));
  EXPECT_TRUE(BroadcastingPanel::Instance->PlayerWatching.empty());
  // The row is fetched again, as the list may have been redrawn; the older pointer just supplies
  // the colour to compare with.
  EXPECT_EQ(p.s.Rows()[0]->img_UserStatus->color, bob->clr_UserStatusOffline);
  EXPECT_FALSE(p.s.Rows()[0]->kickUser->gameObject()->activeSelf());
}

TEST(LeaderboardPanel, ClosingEmptiesTheListAndDropsTheAnswerOnItsWay) {
  Panel p;
  p.s.InLobby(LeaderboardWorld::Group());
  p.s.OpenFromHeader();
  // The panel closes while its first request is still open, so the answer given below arrives at a
  // closed panel.
  ModalContainerBehaviour::ins->modal_Leaderboard.Hide();
  p.s.Settle();
  EXPECT_FALSE(p.s.core->thisBackground->gameObject()->activeInHierarchy());
  p.AnswerLast(PageBody({Entry("late", 1)}));
  p.s.Settle();
  EXPECT_TRUE(p.s.Names().empty());
  // Closing also resets the paging to page 1 with more to come, so the next opening starts from
  // the beginning.
  EXPECT_TRUE(p.s.core->HasMorePlayers);
  EXPECT_EQ(p.s.core->Leaderboard_CurrentTab, 1);
}

} // namespace
