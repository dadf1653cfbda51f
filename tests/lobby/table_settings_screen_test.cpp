/*
 * Drives the table settings screen with scripted HTTP answers and checks what it sends and what
 * the player then sees. A test opens the screen for a new or stored table, fills in the name,
 * scripts the answer and then creates, plays or saves. Settling the world moves the game clock on,
 * which delivers the answer and runs the wait before a second post. The publisher flag, the screen
 * instance and the saved table id are static, so they are set or reset around the tests.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "LobbyWorld.h"
#include "lobby/InMenu_TableJoin_Manager.h"
#include "lobby/InMenu_TableSettings.h"
#include "lobby/TableSettings.h"
#include "session/AppManager.h"
#include "table/UIMFTable.h"
#include "ui/ModalQueueBehaviour.h"

using lobby_world::LobbyWorld;

namespace {

// Members are initialised in order: the lobby world has to exist before ts picks up the screen
// instance that lives in it.
struct Screen {
  LobbyWorld l;
  TableSettings *ts = TableSettings::ins;
  Screen() { AppManager::IsPublisher = true; }
  ~Screen() { AppManager::IsPublisher = false; }
  // The answer is tied to the full address. Scripting the same path again sets the answer for
  // later requests, which is how a refusal can be followed by an acceptance.
  void Reply(const std::string &path, const std::string &body) {
    l.w.http->Script(std::string(start_up::StartUpWorld::kLive) + path, FakeHttpClient::Ok(body));
  }
  void Name(const std::string &name) { ts->UIController->GeneralSettings->TableName->field->set_text(name); }
  // The text counts only while its object is active, so words left in a hidden label read as no
  // warning.
  std::string Warning() const {
    return ts->WarningMessage->gameObject()->activeSelf() ? ts->WarningMessage->text : std::string();
  }
  bool Loading() const { return ts->LoadingScreen->activeSelf(); }
};

// The first post goes out at once and is refused. At about 7 s there is still one post, and at
// about 10 s there are two, which puts the second between those checks.
TEST(TableSettingsScreen, RefusedCreateIsPostedOnceMoreEightSecondsLater) {
  Screen s;
  ASSERT_NE(s.ts->UIController.get(), nullptr);
  s.ts->Open_NewGroupTable();
  s.Name("Late Night");
  s.Reply("tables", R"({"success": false})");
  s.ts->OpenTable(false, false);
  s.l.Settle(1);
  ASSERT_EQ(s.l.Sent("POST", "tables").size(), 1u);
  // Only the final answer is shown; meanwhile the buttons do nothing.
  EXPECT_EQ(s.Warning(), "");
  EXPECT_TRUE(s.ts->Busy());
  EXPECT_FALSE(s.ts->btn_Create->interactable);
  // A press while busy has to be dropped: if it were queued or sent, the count after the next wait
  // would be two.
  s.ts->OpenTable(false, false);
  s.Reply("tables", R"({"success": true, "data": {"id": "n1"}})");
  s.l.Settle(6);
  EXPECT_EQ(s.l.Sent("POST", "tables").size(), 1u);
  s.l.Settle(3);
  const auto posts = s.l.Sent("POST", "tables");
  ASSERT_EQ(posts.size(), 2u);
  // The second post repeats the first body exactly, so the settings are not read from the controls
  // in a different state.
  EXPECT_EQ(posts[0]->body, posts[1]->body);
  EXPECT_EQ(nlohmann::json::parse(posts[1]->body)["type"], "group");
  EXPECT_FALSE(s.ts->Busy());
  EXPECT_FALSE(s.Loading());
  EXPECT_EQ(s.Warning(), "");
}

// Only an outright refusal earns a second post. A success without a table id, or an answer that is
// not an object, fails at once, and every case ends with the same connection warning.
TEST(TableSettingsScreen, AnswersThatFail) {
  struct Case {
    const char *reply;
    int posts;
  };
  const Case cases[] = {
      {R"({"success": false})", 2},        // refused twice
      {R"({"success": true})", 1},         // no table id
      {R"({"success": true, "data": {}})", 1},
      {R"([1, 2])", 1},                    // not an object
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.reply);
    // A new screen for each case keeps request counts, warnings and the join id from running over
    // into the next one.
    Screen s;
    s.ts->Open_NewPrivateTable();
    s.Name("Dice Night");
    s.Reply("tables", k.reply);
    s.ts->OpenTable(true, false);
    // Ten seconds covers the 8 s wait, so a wrongly repeated post would show up in the count as
    // well.
    s.l.Settle(10);
    EXPECT_EQ(s.l.Sent("POST", "tables").size(), static_cast<std::size_t>(k.posts));
    EXPECT_EQ(s.Warning(), TableSettings::ConnectionWarning);
    EXPECT_FALSE(s.Loading());
    EXPECT_EQ(s.l.w.join()->CurrentJoinTableID, "");
  }
}

TEST(TableSettingsScreen, EmptyNameSendsNothing) {
  Screen s;
  s.ts->Open_NewPrivateTable();
  // The warning text is set here so that the test can tell this warning from others.
  s.ts->UIController->GeneralSettings->Warning_TableNameMissing = "Name the table";
  s.ts->OpenTable(false, false);
  s.l.Settle(1);
  EXPECT_TRUE(s.l.Sent("POST", "tables").empty());
  EXPECT_EQ(s.Warning(), "Name the table");
}

TEST(TableSettingsScreen, PlayJoinsTheReturnedId) {
  Screen s;
  s.ts->Open_NewPrivateTable();
  s.Name("Dice Night");
  s.Reply("tables", R"({"success": true, "data": {"id": "t9"}})");
  s.ts->PlayTable();
  s.l.Settle(1);
  // The id to join comes from the answer, so joining cannot start before the create is accepted.
  EXPECT_EQ(s.l.w.join()->CurrentJoinTableID, "t9");
  EXPECT_EQ(nlohmann::json::parse(s.l.Sent("POST", "tables").at(0)->body)["type"], "private");
}

TEST(TableSettingsScreen, SaveOfAPublishedTableKeepsItsTypeAndPublishing) {
  Screen s;
  Tables t;
  t.id = "p1";
  t.name = "Live Lounge";
  t.type = "published";
  t.starting_bankroll = 1500;
  t.bet_min = 15;
  t.bet_max = 5000;
  t.max_hops = 250;
  t.x_odds_410 = 3;
  t.x_odds_59 = 4;
  t.xOdds68 = 5;
  t.max_odds = 5000;
  t.hard_way = 30;
  t.field_amount_two = 2;
  t.field_amount_twelve = 3;
  t.payout_whole = true;
  t.timer = 10;
  t.published = true;
  t.published_url = "https://live.example/lounge";
  t.published_date = 1700000000; // long past: the table stays published
  s.ts->OpenSettings(t);
  // Opening a stored table puts the screen in update mode and hides Create. Save then sends a
  // PATCH to the table's own path, where a new table would be a POST to "tables".
  EXPECT_TRUE(s.ts->UpdateTable);
  EXPECT_FALSE(s.ts->btn_Create->gameObject()->activeSelf());
  s.Reply("tables/p1", R"({"success": true})");
  s.ts->SaveTable();
  s.l.Settle(1);
  const auto patches = s.l.Sent("PATCH", "tables/p1");
  ASSERT_EQ(patches.size(), 1u);
  const nlohmann::json body = nlohmann::json::parse(patches[0]->body);
  EXPECT_EQ(body["type"], "published");
  EXPECT_EQ(body["published"], true);
  EXPECT_EQ(body["published_url"], "https://live.example/lounge");
  // The stored date comes back to the second, though it lies in the past and no day option can
  // stand for it.
  EXPECT_EQ(body["published_date"], 1700000000);
  EXPECT_EQ(s.Warning(), "");
}

TEST(TableSettingsScreen, AnAcceptedCreateReloadsTheListAndClosingTheDialogEndsTheScreen) {
  Screen s;
  s.l.Open(table_type::Group);
  // Opening the lobby has already fetched the list, so the reload is measured against this count.
  const size_t lists = s.l.Sent("GET", "tables/group").size();
  s.ts->Open_NewGroupTable();
  s.l.Settle(1);
  EXPECT_TRUE(s.ts->OnSettings);
  s.Name("Late Night");
  s.Reply("tables", R"({"success": true, "data": {"id": "n1"}})");
  s.ts->OpenTable(false, false);
  s.l.Settle(2);
  EXPECT_EQ(s.l.Sent("GET", "tables/group").size(), lists + 1);
  EXPECT_FALSE(s.ts->OnSettings);

  // Closed from its own close button.
  s.ts->Open_NewGroupTable();
  s.l.Settle(1);
  ASSERT_TRUE(s.ts->OnSettings);
  // The dialog is hidden through the modal queue, without telling the settings screen. OnSettings
  // must still drop, or the screen would believe it is open.
  ModalQueueBehaviour::ModalQueue->Hide();
  s.l.Settle(1);
  EXPECT_FALSE(s.ts->OnSettings);
}

TEST(TableSettingsScreen, ATableReadFromTheServerGoesToTheTableSetUp) {
  Screen s;
  // The saved id is static, so a value from an earlier test could make the check below pass by
  // itself.
  UIMFTable::SavedTableID.clear();
  s.Reply("tables/table/L9", R"({"id": "L9", "name": "Ann live", "type": "published"})");
  s.ts->GetTableFromDBAndPlayIt("L9", true);
  s.l.Settle(1);
  ASSERT_EQ(s.l.Sent("GET", "tables/table/L9").size(), 1u);
  EXPECT_EQ(UIMFTable::SavedTableID, "L9");
  EXPECT_TRUE(UIMFTable::Published);

  // No id: the table screen's loading panel goes, and nothing is asked.
  UIManager::ins->LoadingScreen->SetActive(true);
  // The panel was switched on by hand just before, so finding it off proves that this call took it
  // down. An empty id would make the path end in "table/", and that request must not appear.
  s.ts->GetTableFromDBAndPlayIt("", false);
  s.l.Settle(1);
  EXPECT_FALSE(UIManager::ins->LoadingScreen->activeSelf());
  EXPECT_EQ(s.l.Sent("GET", "tables/table/").size(), 0u);
}

TEST(TableSettingsScreen, UnknownTableTypesOpenNothing) {
  Screen s;
  Tables t;
  t.id = "x1";
  t.type = "tournament";
  // With a type the screen does not know, the call returns with neither update mode nor the open
  // flag set, so nothing can be saved from it.
  s.ts->OpenSettings(t);
  EXPECT_FALSE(s.ts->UpdateTable);
  EXPECT_FALSE(s.ts->OnSettings);
}

} // namespace

namespace {

// The screen as the player sees it, written to PNGs in the test's folder.
TEST(TableSettingsScreenSnapshots, SectionsWarningAndBusyOverlay) {
  // Nothing is asserted here; the pictures are for looking at. One screen is used throughout, so
  // each picture builds on the state left by the steps before it.
  Screen s;
  s.ts->Open_NewGroupTable();
  s.l.Settle(1);
  s.l.Snapshot("table_settings_general.png");
  auto *header = s.ts->UIController->HeaderController.get();
  for (int tab : {1, 2, 5, 6, 7}) {
    header->Set_To(tab);
    s.l.Settle(0.2);
    s.l.Snapshot("table_settings_tab" + std::to_string(tab) + ".png");
  }
  // Back to the general section, which holds the name field, before the empty name is tried.
  header->Set_To(0);
  s.ts->UIController->GeneralSettings->Warning_TableNameMissing = "Give the table a name";
  s.ts->OpenTable(false, false);
  s.l.Settle(0.2);
  s.l.Snapshot("table_settings_warning.png");
  s.Name("Evening Dice");
  // The name now set gets this call past the check that stopped the one before.
  s.ts->OpenTable(false, false);
  s.l.Settle(0.2);
  s.l.Snapshot("table_settings_busy.png");
}

} // namespace
