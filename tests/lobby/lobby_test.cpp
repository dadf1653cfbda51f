// The lobby in the app's scene, signed in and online: the sub-tab table, the list's order, fields and
// failures, the rows of each kind and their actions, and the live tables' time rules.

#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "LobbyWorld.h"
#include "lobby/GameMenu_Header.h"
#include "lobby/LobbyTime.h"
#include "lobby/TableSettings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "session/AppManager.h"
#include "table/UIMFTable.h"
#include "ui/Shiny_ButtonWithEvent.h"

namespace {

using lobby_world::LobbyWorld;
using lobby_world::Row;
using nlohmann::json;

// Exercises the lobby inside the app's scene with scripted HTTP replies and a scripted socket, so
// no server is needed. A test builds a LobbyWorld with the replies for its lists, opens a sub-tab
// or presses a button, lets the world settle, and then reads the visible objects, the table list
// and the requests or socket messages sent. Player preferences, the publisher flag, the clock
// source and the time zone are shared by the process and outlive a LobbyWorld, so tests that
// depend on them set or clear them first.
std::string Array(std::initializer_list<json> rows) { return json(rows).dump(); }

// ---- sub-tabs -------------------------------------------------------------------------------------

struct SubTabCase {
  table_type tab;
  // When false, the socket is dropped before the sub-tab is opened.
  bool online;
  // In these cases it matters for the Live sub-tab, where a publisher gets the create button and
  // another player does not.
  bool publisher;
  int stored;              // "fromWhat" afterwards
  const char *header;      // "private", "group", "live" or "" (none)
  bool create, join;       // shown
  const char *caption;     // the create button's, when shown
  const char *requestPath; // "" for none
};

// Going offline takes away the buttons and the request, but the sub-tab is still stored and keeps
// its header. Guest borrows the private header and asks the server for nothing.
const SubTabCase kSubTabs[] = {
    {table_type::Guest, true, false, 0, "private", false, false, "", ""},
    {table_type::Private, true, false, 1, "private", true, false, "Open New Private Table", "tables/private"},
    {table_type::Group, true, false, 2, "group", true, true, "Open New Group Table", "tables/group"},
    {table_type::Live, true, false, 3, "live", false, false, "", "tables/published"},
    {table_type::Live, true, true, 3, "live", true, false, "Open New Live Table", "tables/published"},
    {table_type::Group, false, false, 2, "group", false, false, "", ""},
    {table_type::Private, false, true, 1, "private", false, false, "", ""},
};

TEST(LobbySubTabs, EachSubTabStoresItselfAndShowsItsHeaderButtonsAndList) {
  for (const auto &c : kSubTabs) {
    // Puts the case into one number for the failure message: a sub-tab of value 3, online and as a
    // publisher, reads 30 + 1 + 2 = 33.
    SCOPED_TRACE(static_cast<int>(c.tab) * 10 + c.online + 2 * c.publisher);
    LobbyWorld l;
    AppManager::IsPublisher = c.publisher;
    if (!c.online) {
      l.w.sockets->last().Drop("transport close");
      l.Settle(0.1);
    }
    // From another sub-tab, so the switch is not the no-op of the one shown.
    l.content()->ChangeSubTab(c.tab == table_type::Coins ? 1 : 4);
    // Cleared after the detour, so the value read below can come from opening c.tab alone; if
    // nothing were stored, the read would give -1.
    platform::PlayerPrefs::DeleteKey("fromWhat");
    // Requests made by start-up and by the detour lie before this mark and are left out of the
    // comparison.
    const std::size_t before = l.w.http->requests().size();
    l.Open(c.tab);
    EXPECT_EQ(platform::PlayerPrefs::GetInt("fromWhat", -1), c.stored);
    auto *content = l.content();
    EXPECT_EQ(l.Shown(content->header_PrivateTable), std::string(c.header) == "private");
    EXPECT_EQ(l.Shown(content->header_GroupTable), std::string(c.header) == "group");
    EXPECT_EQ(l.Shown(content->header_LiveTable), std::string(c.header) == "live");
    EXPECT_TRUE(l.Shown(content->panel_TableList));
    EXPECT_FALSE(l.Shown(content->panel_Coins));
    EXPECT_EQ(l.Shown(content->btn_CreateTable), c.create);
    EXPECT_EQ(l.Shown(content->btn_JoinTable), c.join);
    if (c.create)
      EXPECT_EQ(content->btn_CreateTable->txt_Label->text, c.caption);
    std::vector<std::string> paths;
    // Cuts off the live base address, so that "tables/group" is what remains to compare.
    for (std::size_t i = before; i < l.w.http->requests().size(); ++i)
      paths.push_back(l.w.http->requests()[i].request.url.substr(std::string(start_up::StartUpWorld::kLive).size()));
    // A zero first character means an empty string: no request at all is expected. Otherwise the
    // sub-tab must send exactly the one named, so a double fetch fails too.
    if (*c.requestPath == 0)
      EXPECT_TRUE(paths.empty());
    else
      EXPECT_EQ(paths, std::vector<std::string>{c.requestPath});
    // The flag is static and would carry over into the next case and the tests after it.
    AppManager::IsPublisher = false;
  }
}

TEST(LobbySubTabs, CoinsShowsTheWalletAndIsNeverStored) {
  LobbyWorld l;
  l.Open(table_type::Group);
  l.Open(table_type::Coins);
  EXPECT_TRUE(l.Shown(l.content()->panel_Coins));
  EXPECT_FALSE(l.Shown(l.content()->panel_TableList));
  // Still 2, the value Group stored; opening Coins did not overwrite it.
  EXPECT_EQ(platform::PlayerPrefs::GetInt("fromWhat", -1), 2);
  // A restart reopens the last table sub-tab.
  l.w.menu()->SetGameState(false, false, "ann", true);
  l.Settle();
  // The reopened sub-tab is Group and not the wallet that was showing, because the stored index
  // decides.
  EXPECT_EQ(l.content()->currentTabIndex, 2);
}

TEST(LobbySubTabs, TheShownSubTabAndSetWithoutRestartDoNothingRefreshReloads) {
  LobbyWorld l({{"group", "[]"}, {"private", "[]"}});
  l.Open(table_type::Group);
  // Counts afresh at every call, so the checks below compare totals from before and after a step.
  const auto requests = [&] { return l.Sent("GET", "tables/group").size(); };
  const std::size_t after = requests();
  l.Open(table_type::Group);
  l.content()->Set(table_type::Private, false);
  l.Settle();
  // Neither opening the sub-tab already shown nor Set with false as its second argument fetched
  // anything, and the player stays on Group.
  EXPECT_EQ(requests(), after);
  EXPECT_EQ(l.content()->currentTabIndex, 2);
  l.content()->RefreshTab();
  l.Settle();
  EXPECT_EQ(requests(), after + 1);
  // On the Guest sub-tab the same Set goes on to the requested sub-tab.
  l.Open(table_type::Guest);
  l.content()->Set(table_type::Private, false);
  l.Settle();
  // Guest is the exception: from there the same call does move on, here to Private at index 1.
  EXPECT_EQ(l.content()->currentTabIndex, 1);
}

TEST(LobbySubTabs, CreateAndJoinOpenWhatTheSubTabOffers) {
  LobbyWorld l({{"group", "[]"}, {"private", "[]"}});
  l.Open(table_type::Private);
  l.content()->Press_CreateTable();
  EXPECT_EQ(TableSettings::ins->LastOpened, "private");
  // The creation screen opened; closed again, Join on Private opens nothing.
  EXPECT_TRUE(TableSettings::ins->OnSettings);
  ModalContainerBehaviour::ins->modal_NewTable.Hide();
  // Gives the creation screen time to close, so that a dialog found open below could come from
  // Join alone.
  l.Settle(0.5);
  l.content()->Press_JoinTable();
  l.Settle(0.5);
  EXPECT_EQ(l.w.OpenDialog().first, "");
  l.Open(table_type::Group);
  l.content()->Press_CreateTable();
  EXPECT_EQ(TableSettings::ins->LastOpened, "group");
  l.content()->Press_JoinTable();
  l.Settle(0.5);
  EXPECT_TRUE(ModalQueueBehaviour::ModalQueue->isOpen);
}

// ---- the list -------------------------------------------------------------------------------------

TEST(LobbyList, RowsAreSortedAndCompletedWithTheClientFields) {
  // The table "started" was last active on 3 January and "mine" on 1 February, yet "started" comes
  // first because it began on 1 March. The order therefore cannot rest on the last activity alone.
  const std::string group = Array({
      Row("old", {{"start_date", "2026-01-01T10:00:00Z"}, {"last_active_date", "2026-01-02T10:00:00Z"}}),
      Row("started", {{"start_date", "2026-03-01T10:00:00Z"}, {"last_active_date", "2026-01-03T10:00:00Z"}},
          {{"bankroll", 1200.5}, {"connected_players", {"bob", "cy"}}}),
      Row("mine", {{"screen_name", "ann"}, {"last_active_date", "2026-02-01T10:00:00Z"}}, {{"rebuys_complete", 2}}),
  });
  LobbyWorld l({{"group", group}});
  l.Open(table_type::Group);
  auto &t = l.tables();
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0].id, "started");
  EXPECT_EQ(t[1].id, "mine");
  EXPECT_EQ(t[2].id, "old");
  EXPECT_FLOAT_EQ(t[0].current_bankroll, 1200.5f);
  EXPECT_EQ(t[0].connected_players.size(), 2u);
  EXPECT_EQ(t[0].AdminTableId, "row-started");
  EXPECT_EQ(t[0].AdminName, "bob");
  EXPECT_FALSE(t[0].isTableAdmin);
  // The row came without a bankroll, and -1 marks that, so it can be told from a bankroll of zero.
  EXPECT_FLOAT_EQ(t[2].current_bankroll, -1);
  EXPECT_TRUE(t[1].isTableAdmin);
  EXPECT_EQ(t[1].rebuys_complete, 2);
  EXPECT_EQ(t[1].total_players, 3);

  // Live tables go by publish time, newest first; every private table is the player's own.
  l.Script("published", Array({Row("early", {{"type", "published"}, {"published_date", 1000}}),
                               Row("late", {{"type", "published"}, {"published_date", 5000}})}));
  l.Open(table_type::Live);
  ASSERT_EQ(l.tables().size(), 2u);
  // Published at 5000 against 1000, so the later one leads although the reply listed it second.
  EXPECT_EQ(l.tables()[0].id, "late");
  l.Script("private", Array({Row("p", {{"type", "private"}, {"screen_name", "someone"}})}));
  l.Open(table_type::Private);
  ASSERT_EQ(l.tables().size(), 1u);
  // True although the screen name is another player's: on the private list the name does not
  // decide who the admin is.
  EXPECT_TRUE(l.tables()[0].isTableAdmin);
}

// One reply to a refresh and what the list must then show. The text is compared when the panel is
// expected; otherwise it is left unchecked.
struct ReplyCase {
  const char *name;
  platform::net::HttpResponse reply;
  bool panel;
  const char *text;
  bool refresh;
};

TEST(LobbyList, EmptyAndFailedRepliesSayWhatHappened) {
  // An empty object and an empty array both mean that there are no tables, which is not an error.
  // Any other object is a failure, even one that reports success with an empty list inside, and so
  // is a single row with a field of the wrong type.
  const ReplyCase cases[] = {
      {"empty object", FakeHttpClient::Ok("{}"), false, "", false},
      {"empty array", FakeHttpClient::Ok("[]"), false, "", false},
      {"another object", FakeHttpClient::Ok(R"({"success":true,"TableList":[]})"), true, TableList_Core::NoReplyText,
       true},
      {"not JSON", FakeHttpClient::Ok("<html>busy</html>"), true, TableList_Core::NoReplyText, true},
      {"a row that does not read", FakeHttpClient::Ok(R"([{"table":{"bet_min":"five"}}])"), true,
       TableList_Core::NoReplyText, true},
      {"server error", FakeHttpClient::Status(500, "{}"), true, TableList_Core::NoReplyText, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // Starts with one row, so the empty list checked below shows that the reply cleared it;
    // without that row it would have been empty from the start.
    LobbyWorld l({{"group", Array({Row("kept", {})})}});
    l.Open(table_type::Group);
    ASSERT_EQ(l.tables().size(), 1u);
    // Scripted after the first load, so the refresh is what receives it.
    l.w.http->Script(lobby_world::ListAddress("group"), c.reply);
    l.content()->RefreshTab();
    l.Settle();
    EXPECT_TRUE(l.tables().empty());
    EXPECT_EQ(l.EmptyShown(), c.panel);
    if (c.panel)
      EXPECT_EQ(l.EmptyText(), c.text);
    EXPECT_EQ(l.RefreshShown(), c.refresh);
  }
}

TEST(LobbyList, OfflineWaitsForTheConnectionAndRefreshReloads) {
  LobbyWorld l({{"group", "[]"}});
  l.Open(table_type::Group);
  // Changes what the app is told about the network; the socket is left alone.
  l.w.reach = platform::services::NetworkReachability::NotReachable;
  l.content()->RefreshTab();
  l.Settle();
  EXPECT_TRUE(l.EmptyShown());
  EXPECT_EQ(l.EmptyText(), TableList_Core::WaitingText);
  // No refresh button while offline: the text says that the list is waiting, and a reload could
  // not succeed yet.
  EXPECT_FALSE(l.RefreshShown());

  l.w.reach = platform::services::NetworkReachability::ReachableViaLocalAreaNetwork;
  l.Script("group", "oops");
  l.content()->RefreshTab();
  l.Settle();
  ASSERT_TRUE(l.RefreshShown());
  l.Script("group", Array({Row("back", {})}));
  // Presses the button itself and not RefreshTab, so its wiring to the reload is tested as well.
  l.list()->RefreshBtn->GetComponent<platform::ui::Button>()->Press();
  l.Settle();
  EXPECT_FALSE(l.EmptyShown());
  ASSERT_EQ(l.tables().size(), 1u);
}

TEST(LobbyList, TheGuestSubTabShowsThePracticeTablesWithoutARequest) {
  LobbyWorld l;
  const std::size_t before = l.w.http->requests().size();
  l.content()->ChangeSubTab(0);
  // The practice tables arrive after a short delay. At 0.18 s the list must not be complete yet:
  // it is empty, holds other rows or has another count. After a further 0.1 s it must be there in
  // full.
  l.Settle(0.18);
  EXPECT_TRUE(l.tables().empty() || l.tables()[0].id.rfind("practice", 0) != 0 ||
              l.tables().size() != UIManager::ins->OfflineTableData2.size());
  l.Settle(0.1);
  ASSERT_EQ(l.tables().size(), UIManager::ins->OfflineTableData2.size());
  EXPECT_EQ(l.w.http->requests().size(), before);
  EXPECT_TRUE(l.Shown(l.content()->panel_PracticeCards));
}

// ---- rows -----------------------------------------------------------------------------------------

TEST(LobbyRows, AGroupRowShowsTheTableAndThePlayersStanding) {
  // The dates of May, April and March fix the order, so the rows sit at indexes 0, 1 and 2.
  const std::string group = Array({
      Row("own", {{"screen_name", "ann"}, {"name", "Ann's"}, {"starting_bankroll", 1000}, {"rebuys_amount", 500},
                  {"town_bets_allowed", true}, {"town_bets_payout_low", true}, {"payout_matrix_TO", false},
                  {"roll_number", 4}, {"last_active_date", "2026-05-01T00:00:00Z"}},
          {{"rebuys_complete", 2}, {"bankroll", 2000}}),
      Row("bobs", {{"crapless", true}, {"starting_bankroll", 2000}, {"x_odds_410", 2}, {"x_odds_59", 2}, {"xOdds68", 2}, {"max_odds", 0},
                   {"published", true}, {"last_active_date", "2026-04-01T00:00:00Z"}},
          {{"bankroll", 1999.5}}),
      Row("third", {{"payout_whole", false}, {"starting_bankroll", 2000},
                    {"last_active_date", "2026-03-01T00:00:00Z"}},
          {{"bankroll", 2000.5}}),
  });
  LobbyWorld l({{"group", group}});
  l.Open(table_type::Group);
  auto *own = l.RowAt<TableList_UI_Group>(0);
  auto *bobs = l.RowAt<TableList_UI_Group>(1);
  auto *third = l.RowAt<TableList_UI_Group>(2);
  ASSERT_TRUE(own && bobs && third);

  EXPECT_EQ(own->txt_TableName->text, "Ann's");
  EXPECT_EQ(own->txt_TableType->text, "Traditional Craps");
  EXPECT_EQ(bobs->txt_TableType->text, "Crapless Craps");
  EXPECT_EQ(third->txt_TableType->text, "Bubble Craps");
  // The starting bankroll counts the rebuys taken: 1,000 + 2 × 500 = 2,000.
  EXPECT_EQ(own->txt_TableStartBankroll->text, "2,000");
  EXPECT_EQ(own->txt_TableUserBankroll->text, "2,000");
  // The colour compares the player's bankroll with that total. 2,000 against 2,000 stays white,
  // 1,999.5 turns red and 2,000.5 green, so half a coin is enough and the comparison comes before
  // any rounding.
  EXPECT_EQ(own->txt_TableUserBankroll->color, platform::ui::Color::white());
  EXPECT_EQ(bobs->txt_TableUserBankroll->color, spriteEdit::ins->redColor);
  EXPECT_EQ(third->txt_TableUserBankroll->color, spriteEdit::ins->greenColor);
  EXPECT_EQ(own->txt_TablexOddx->text, "3-4-5x");
  // Three equal multipliers are shortened to a single figure; differing ones are listed one by
  // one, as in 3-4-5x.
  EXPECT_EQ(bobs->txt_TablexOddx->text, "2x");
  EXPECT_EQ(own->txt_TableMaxOdds->text, "2,500");
  // A maximum of zero is shown as no text and not as "0".
  EXPECT_EQ(bobs->txt_TableMaxOdds->text, "");
  EXPECT_EQ(own->txt_TableBonusGame->text, "TOWN BETS");
  EXPECT_EQ(own->txt_PayoutMetric->text, "31-151-31");
  EXPECT_EQ(bobs->txt_TableBonusGame->text, " ");
  EXPECT_EQ(own->txt_TableCode->text, "Cown");
  // A published table shows this label in red in place of its join code, even on the Group
  // sub-tab.
  EXPECT_EQ(bobs->txt_TableCode->text, "Live Table");
  EXPECT_EQ(bobs->txt_TableCode->color, spriteEdit::ins->redColor);
  EXPECT_EQ(own->total_Players->text, "3");

  // The owner's row edits and deletes; another's only leaves; a live table has its video button.
  EXPECT_TRUE(l.Shown(own->btn_Setting));
  EXPECT_EQ(own->img_Delete->sprite, own->spr_DeleteBtn);
  // Locked because the table has a roll number of 4, so its settings can no longer be edited.
  EXPECT_EQ(own->img_Setting->sprite, own->spr_Setting_Locked);
  EXPECT_FALSE(l.Shown(bobs->btn_Setting));
  EXPECT_EQ(bobs->img_Delete->sprite, bobs->spr_LeaveBtn);
  EXPECT_TRUE(l.Shown(bobs->btn_Live));
  EXPECT_FALSE(l.Shown(own->btn_Live));
  // Backgrounds alternate by list index, the first row on the second colour.
  EXPECT_EQ(own->Backgrounds[0]->color, own->Background_Color_2);
  EXPECT_EQ(bobs->Backgrounds[3]->color, bobs->Background_Color_1);
  for (auto *image : third->Backgrounds)
    EXPECT_EQ(image->color, third->Background_Color_2);
}

TEST(LobbyRows, SettingsAreEditableWithoutRollsOrWhenLiveElseReadOnly) {
  // Rolls: missing or non-zero shooter and roll numbers.
  const std::string group = Array({
      Row("rolled", {{"screen_name", "ann"}, {"shooter_number", 2}, {"last_active_date", "2026-05-01T00:00:00Z"}}),
      Row("fresh", {{"screen_name", "ann"}, {"shooter_number", 0}, {"roll_number", 0},
                    {"last_active_date", "2026-04-01T00:00:00Z"}}),
      Row("live", {{"screen_name", "ann"}, {"published", true}, {"roll_number", 9}, {"last_active_date", "2026-03-01T00:00:00Z"}}),
      Row("missing", {{"screen_name", "ann"}, {"shooter_number", nullptr}, {"roll_number", 0},
                      {"last_active_date", "2026-02-01T00:00:00Z"}}),
  });
  LobbyWorld l({{"group", group}});
  l.Open(table_type::Group);
  // Rows in date order. Row 0 has a shooter number of 2 and is read-only; row 1 has both numbers
  // at zero and is editable; row 2 is published, which outweighs its 9 rolls; row 3 has a null
  // shooter number, which counts as rolled and not as zero.
  const struct {
    int row;
    bool editable;
  } cases[] = {{0, false}, {1, true}, {2, true}, {3, false}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.row);
    // Emptied before the press, so a read-only row is recognised by the name staying empty.
    TableSettings::ins->LastOpened.clear();
    auto *row = l.RowAt<TableList_UI_Group>(c.row);
    ASSERT_NE(row, nullptr);
    row->btn_Setting->btnClicked.Raise(false);
    EXPECT_EQ(TableSettings::ins->LastOpened, c.editable ? "settings" : "");
    EXPECT_EQ(row->img_Setting->sprite, c.editable ? row->spr_Setting_Unlocked : row->spr_Setting_Locked);
  }
}

TEST(LobbyRows, PlayOnAGroupOrPrivateRowJoinsTheTableById) {
  LobbyWorld l({{"group", Array({Row("g1", {})})}});
  l.Open(table_type::Group);
  l.RowAt<TableList_UI_Group>(0)->btn_Play->btnClicked.Raise(false);
  // Checked straight after the press, with no frame in between: the id is taken at once.
  EXPECT_EQ(l.w.join()->CurrentJoinTableID, "g1");
}

TEST(LobbyRows, APrivateRowsDeletePressedTwiceSendsOneDeleteAndTheRowGoes) {
  LobbyWorld l({{"private", Array({Row("p1", {{"type", "private"}}), Row("p2", {{"type", "private"}})})}});
  l.w.http->Script(std::string(start_up::StartUpWorld::kLive) + "tables/p1", FakeHttpClient::Ok(R"({"success":true})"));
  l.Open(table_type::Private);
  auto *row = l.RowAt<TableList_UI_Private>(0);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->txt_TableBuyVig->text, "BUY: On win");
  EXPECT_EQ(row->txt_TableLayVig->text, "LAY: On win");
  EXPECT_TRUE(l.Shown(row->btn_Delete));
  row->btn_Delete->btnClicked.Raise(false);
  // The second press comes before the world has run a frame, so the first delete is still
  // unanswered.
  row->btn_Delete->btnClicked.Raise(false);
  l.Settle();
  EXPECT_EQ(l.Sent("DELETE", "tables/p1").size(), 1u);
  ASSERT_EQ(l.tables().size(), 1u);
  EXPECT_EQ(l.tables()[0].id, "p2");
}

TEST(LobbyRows, AFailedDeleteKeepsTheTableAndWarns) {
  LobbyWorld l({{"private", Array({Row("p1", {{"type", "private"}})})}});
  l.w.http->Script(std::string(start_up::StartUpWorld::kLive) + "tables/p1", FakeHttpClient::Status(500, "{}"));
  l.Open(table_type::Private);
  l.RowAt<TableList_UI_Private>(0)->btn_Delete->btnClicked.Raise(false);
  l.Settle();
  // The row stays until the server agrees, so a failed request leaves the list as it was.
  EXPECT_EQ(l.tables().size(), 1u);
  EXPECT_EQ(l.w.OpenDialog(), std::make_pair(std::string("Warning!"), std::string(Apifunctions::NotDeletedText)));
  // The flag has to come down on failure as well as on success, otherwise the app would go on
  // reporting a delete in progress.
  EXPECT_FALSE(Apifunctions::Ins->IsDeletingATable);
}

TEST(LobbyRows, AGroupRowsDeleteAsksFirstTheOwnerToCloseAMemberToLeave) {
  LobbyWorld l({{"group", Array({Row("own", {{"screen_name", "ann"}, {"last_active_date", "2026-05-01T00:00:00Z"}}),
                                 Row("bobs", {})})}});
  // The owner's table needs no scripted reply, because its question is closed without being
  // confirmed.
  l.w.http->Script(std::string(start_up::StartUpWorld::kLive) + "tables/bobs", FakeHttpClient::Ok("{}"));
  l.Open(table_type::Group);
  l.RowAt<TableList_UI_Group>(0)->btn_Delete->btnClicked.Raise(false);
  l.Settle(0.5);
  EXPECT_EQ(l.w.OpenDialog().second, Apifunctions::CloseTableText);
  EXPECT_TRUE(l.Sent("DELETE", "tables/own").empty());
  // Dismissed without an answer, so the next press asks about the other table and "own" stays in
  // the list.
  ModalContainerBehaviour::ins->modal_DeleteTable.Hide();
  l.Settle(0.5);
  l.RowAt<TableList_UI_Group>(1)->btn_Delete->btnClicked.Raise(false);
  l.Settle(0.5);
  ASSERT_TRUE(ModalQueueBehaviour::ModalQueue->isOpen);
  // Takes no table id: it acts on the table the last press asked about, which is "bobs".
  Apifunctions::Ins->ConfirmDelete();
  l.Settle();
  EXPECT_EQ(l.Sent("DELETE", "tables/bobs").size(), 1u);
  EXPECT_EQ(l.tables().size(), 1u);
}

TEST(LobbyRows, ALiveRowShowsItsStartAndTheHostsPresence) {
  // POSIX time zone strings count westwards, so "LOC-2" is two hours ahead of UTC. The C library
  // takes up the new value when tzset is called.
  setenv("TZ", "LOC-2", 1);
  tzset();
  const std::string live = Array({
      Row("dated", {{"type", "published"}, {"published_date", 1767225600}}, {{"connected_players", {"bob"}}}),
      Row("undated", {{"type", "published"}, {"published_date", 0}}),
      Row("own", {{"type", "published"}, {"screen_name", "ann"}, {"published_date", 1}},
          {{"connected_players", {"ann"}}}),
  });
  LobbyWorld l({{"published", live}});
  auto *dated = l.RowAt<TableList_UI_Live>(0);
  ASSERT_NE(dated, nullptr);
  ASSERT_EQ(dated->table.id, "dated");
  EXPECT_EQ(dated->txt_DataDMY->text, "2026-01-01");
  // 1767225600 is midnight UTC on 1 January 2026, which is 02:00 in the zone set above.
  EXPECT_EQ(dated->txt_Hour->text, "02:00 local");
  // Shown because the host, bob, is among the connected players.
  EXPECT_TRUE(l.Shown(dated->liveIcon));
  EXPECT_FALSE(l.Shown(dated->btn_Setting));
  EXPECT_FALSE(l.Shown(dated->btn_Delete));
  // The list is newest first, so "own" with a publish time of 1 comes before "undated" with 0, and
  // the indexes differ from the order in the reply.
  auto *undated = l.RowAt<TableList_UI_Live>(2);
  auto *own = l.RowAt<TableList_UI_Live>(1);
  ASSERT_TRUE(undated && own);
  EXPECT_EQ(undated->txt_DataDMY->text, "NO DATE");
  EXPECT_EQ(undated->txt_Hour->text, "");
  EXPECT_FALSE(l.Shown(undated->liveIcon));
  // The host's own row never shows the marker; it edits and deletes.
  EXPECT_FALSE(l.Shown(own->liveIcon));
  EXPECT_TRUE(l.Shown(own->btn_Setting));
  EXPECT_TRUE(l.Shown(own->btn_Delete));
  unsetenv("TZ");
  tzset();
}

// ---- live tables' time rules -------------------------------------------------------------------

struct LiveCase {
  const char *name;
  std::int64_t startFromNow; // seconds
  // Whether the host is at the table, as told to JoinLiveTable.
  bool adminOn;
  const char *admin;
  const char *notice; // "" when joined
};

TEST(LobbyLive, TheTimeRulesRefuseEarlyAndAbandonedTablesButNeverTheHost) {
  setenv("TZ", "LOC-2", 1);
  tzset();
  // 10:00 UTC, plus the two hours of the zone.
  const std::int64_t now = 1767261600; // 2026-01-01 12:00 local
  // A fixed clock, so the minutes around the limits do not depend on when the test runs. It is
  // static and is reset at the end.
  UIMFTable::NowSource = [now] { return now; };
  // 12:00 plus 61 minutes is 13:01. The string has to outlive the table below, which keeps a
  // pointer to its characters.
  const std::string early = "This table is set to start at 13:01 local time today.<br>You can join this table "
                            "within 1 hour of the start time.";
  // 61 and 59 minutes ahead lie on either side of the one-hour limit. An hour after the start it
  // is the host's absence that refuses the join, and the host is let in hours ahead.
  const LiveCase cases[] = {
      {"61 minutes ahead", 61 * 60, true, "bob", early.c_str()},
      {"59 minutes ahead", 59 * 60, false, "bob", ""},
      {"61 minutes ago, host away", -61 * 60, false, "bob", Apifunctions::AdminGoneText},
      {"61 minutes ago, host there", -61 * 60, true, "bob", ""},
      {"the host, hours ahead", 5 * 3600, false, "ann", ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    LobbyWorld l;
    // Messages already sent at start-up are not counted.
    const std::size_t emitted = l.w.sockets->last().emits().size();
    Apifunctions::Ins->JoinLiveTable("CODE1", lobby_time::FromUnix(now + c.startFromNow), c.admin, c.adminOn);
    l.Settle(0.5);
    if (*c.notice != 0) {
      EXPECT_EQ(l.w.OpenDialog(), std::make_pair(std::string("NOTICE"), std::string(c.notice)));
      // A refused join ends with its notice; the checks below are for joins that went through.
      continue;
    }
    EXPECT_EQ(l.w.OpenDialog().first, "");
    l.Settle(5);
    const auto &emits = l.w.sockets->last().emits();
    // Exactly one more message, so the join was neither lost nor sent twice.
    ASSERT_EQ(emits.size(), emitted + 1);
    EXPECT_EQ(emits.back().event, "add-table");
    EXPECT_EQ(emits.back().args.at(0), "CODE1");
  }
  UIMFTable::NowSource = nullptr;
  unsetenv("TZ");
  tzset();
}

TEST(LobbyLive, TheDayWordCrossesMonthsAndOtherwiseNamesTheDate) {
  setenv("TZ", "LOC-2", 1);
  tzset();
  // 2026-01-31 23:00 local.
  const auto now = lobby_time::FromUnix(1769893200);
  EXPECT_EQ(lobby_time::DayWord(lobby_time::FromUnix(1769893200 + 1800), now), "today");
  // Ninety minutes on is 00:30 on 1 February. The word follows the local calendar day and not the
  // hours passed, and the step from the 31st to the 1st still counts as one day.
  EXPECT_EQ(lobby_time::DayWord(lobby_time::FromUnix(1769893200 + 5400), now), "tomorrow");
  EXPECT_EQ(lobby_time::DayWord(lobby_time::FromUnix(1769893200 - 3600), now), "today");
  // 31 January plus 28 days is 28 February, beyond tomorrow, so the date is written out.
  EXPECT_EQ(lobby_time::DayWord(lobby_time::FromUnix(1769893200 + 28 * 86400), now), "on 2026-02-28");
  EXPECT_EQ(lobby_time::HourText(lobby_time::FromUnix(1769893200 + 5400)), "00:30");
  unsetenv("TZ");
  tzset();
}

// ---- the menu shell --------------------------------------------------------------------------------

TEST(LobbyShell, TheMenuOpensOnTheStoredSubTabAndShowsOfflineWithoutAName) {
  // With nothing stored the menu falls back to its default sub-tab, index 3, the value that Live
  // stores.
  platform::PlayerPrefs::DeleteKey("fromWhat");
  LobbyWorld l;
  EXPECT_EQ(l.content()->currentTabIndex, 3);
  l.w.menu()->SetGameState(false, false, "", true);
  EXPECT_EQ(l.w.menu()->UpperTab->_username->text, "Offline");
  // The mark of an earlier sign-in is still set although the name is now empty.
  EXPECT_EQ(platform::PlayerPrefs::GetInt("IsloggedInBefore", 0), 1);
}

TEST(LobbyShell, MainTabsSwitchOnlyForASignedInPlayer) {
  LobbyWorld l;
  auto *header = l.w.menu()->LobbyContent->GetComponent<GameMenu_Header>();
  ASSERT_NE(header, nullptr);
  header->Change_MainTab(GameMenu_Header::COACHESINDEX, true, -1);
  EXPECT_EQ(header->currentTabIndex, GameMenu_Header::COACHESINDEX);
  EXPECT_TRUE(header->mainButtons[2].menu->activeSelf());
  EXPECT_FALSE(header->mainButtons[0].menu->activeSelf());
  // The same switch by way of the button, which must lead where the direct call does.
  header->mainButtons[3].btn->Press();
  l.Settle(0.1);
  EXPECT_EQ(header->currentTabIndex, GameMenu_Header::VERSIONINDEX);

  // Without this mark the player counts as never signed in, so the switch below is refused.
  platform::PlayerPrefs::DeleteKey("IsloggedInBefore");
  header->Change_MainTab(GameMenu_Header::PLAYINDEX, true, -1);
  EXPECT_EQ(header->currentTabIndex, GameMenu_Header::VERSIONINDEX);
  // The index keeps its old value, but the menu behind it is hidden and the login screen is
  // brought to full scale in its place.
  EXPECT_FALSE(header->mainButtons[3].menu->activeSelf());
  EXPECT_EQ(platform::ui::RectOf(UIManager::ins->LoginScreen)->localScale().x, 1);
}

TEST(LobbyShell, ThePressAnywhereClosesTheDropDownAQuarterSecondLater) {
  LobbyWorld l;
  auto *upper = l.w.menu()->UpperTab;
  upper->Open_SettingMenu();
  ASSERT_TRUE(upper->_settingsPanel->activeSelf());
  EXPECT_EQ(platform::ui::RectOf(upper->_img->gameObject())->localEulerAngles().z, 180);
  // A press at a point of the window, queued like real input, so it passes through the event
  // system as a player's would.
  platform::render::InputEvent down;
  down.kind = platform::render::InputEvent::PointerDown;
  down.x = 100;
  down.y = 900;
  down.button = 1;
  l.w.events->Queue(down);
  l.w.world->Frame();
  l.w.world->RunFor(0.2);
  // Still open at 0.2 s and closed by 0.3 s, which puts the delay between the two.
  EXPECT_TRUE(upper->_settingsPanel->activeSelf());
  l.w.world->RunFor(0.1);
  EXPECT_FALSE(upper->_settingsPanel->activeSelf());
  EXPECT_EQ(platform::ui::RectOf(upper->_img->gameObject())->localEulerAngles().z, 0);

  // Closed by its own button, the press that did it does not reopen it a quarter second later.
  upper->Open_SettingMenu();
  // This press starts the delayed close, and the menu's own button then closes the panel at once.
  // When the delay runs out the panel is already closed and has to stay so.
  l.w.events->Queue(down);
  l.w.world->Frame();
  upper->_SettingsMenu->btn->Press();
  ASSERT_FALSE(upper->_settingsPanel->activeSelf());
  // Longer than the quarter second, so the delayed close has had its turn.
  l.w.world->RunFor(0.4);
  EXPECT_FALSE(upper->_settingsPanel->activeSelf());
}

TEST(LobbyShell, APracticeCardPlaysItsTableOnce) {
  LobbyWorld l;
  l.Open(table_type::Guest);
  auto *card = l.content()->panel_PracticeCards->FindChild("Money")->GetComponent<OfflineTables>();
  ASSERT_NE(card, nullptr);
  card->PlayNowBtn->Press();
  // Switched off by the press itself, before any frame runs, so a quick second press finds the
  // button disabled.
  EXPECT_FALSE(card->PlayNowBtn->interactable);
  EXPECT_TRUE(UIManager::ins->CantSetTableValue);
  ASSERT_TRUE(UIManager::ins->CurrentTableDetail.has_value());
  EXPECT_EQ(UIManager::ins->CurrentTableDetail->id, "practice-money");
}

} // namespace
