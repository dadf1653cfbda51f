// The lobby against the loopback game server and its table store: the Private and Group sub-tabs list
// the player's tables as the server holds them, a member's confirmed Leave on a Group row sends DELETE
// and the row goes, and a Private row's Delete pressed twice sends one.

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "lobby/Apifunctions.h"
#include "lobby/GameMenu_Content_Controller.h"
#include "lobby/TableList_Core.h"
#include "lobby/TableList_UI.h"
#include "support/StartUpWorld.h"
#include "support/TestServer.h"
#include "table/UIManager.h"
#include "ui/ModalQueueBehaviour.h"
#include "ui/Shiny_ButtonWithEvent.h"

namespace {

using json = nlohmann::json;
using start_up::StartUpWorld;

// Checks the lobby list against a loopback server that holds five tables, with ann signed in. The
// constructor fills the store before the client starts, then waits for the game socket and the
// menu content. Tests switch sub-tabs, wait until the list holds the expected ids in order, and
// press the buttons of its rows. The outcome is read from both ends: the client's table list, and
// the server's received requests and store.
class LobbyAgainstTheServer : public ::testing::Test {
protected:
  LobbyAgainstTheServer() : w(start_up::Options{&server}) {
    server.AddAccount("ann", "pw-9");
    server.AddTable({{"id", "P1"}, {"owner", "ann"}, {"type", "private"}, {"join_code", "AAA111"},
                     {"last_active_date", "2026-03-01T10:00:00Z"}, {"rules", {{"name", "Ann's own"}}},
                     {"players", {{"ann", {{"bankroll", 1200}}}}}});
    // No players entry, so ann has no bankroll here; the list reports that as -1, unlike P1's
    // 1200.
    server.AddTable({{"id", "P2"}, {"owner", "ann"}, {"type", "private"}, {"join_code", "AAA222"},
                     {"last_active_date", "2026-02-01T10:00:00Z"}, {"rules", {{"name", "Ann's older"}}}});
    // The owner bob plus the players ann and cy make the total of 3 that the list test expects.
    server.AddTable({{"id", "G1"}, {"owner", "bob"}, {"type", "group"}, {"join_code", "BOB111"},
                     {"last_active_date", "2026-04-01T10:00:00Z"}, {"rules", {{"name", "Bob's crew"}}},
                     {"players", {{"ann", {{"bankroll", 800}, {"rebuys", 1}}}, {"cy", json::object()}}},
                     {"connected", {"bob"}}});
    server.AddTable({{"id", "G2"}, {"owner", "ann"}, {"type", "group"}, {"join_code", "ANN333"},
                     {"last_active_date", "2026-01-01T10:00:00Z"}, {"rules", {{"name", "Ann's group"}}}});
    // Not in ann's list.
    server.AddTable({{"id", "G3"}, {"owner", "dee"}, {"type", "group"}, {"rules", {{"name", "Dee's"}}}});
    server.SetPing(100, 600000);
    w.Credential("ann", "pw-9");
    w.Start();
    // Both conditions are needed: the socket can be connected before the menu has its content,
    // which the tests use at once.
    EXPECT_TRUE(Until([&] { return w.State() == ServerGameState::SocketConnected && w.menu()->Content != nullptr; }));
  }

  bool Until(const std::function<bool()> &done, double seconds = 10) { return w.world->RunUntil(done, seconds); }
  GameMenu_Content_Controller *content() { return w.menu()->Content; }
  std::vector<Tables> &tables() { return TableList_Core::tables(); }
  // The list shows exactly these table ids, in order.
  bool Lists(const std::vector<std::string> &ids) {
    // A fetch still running counts as no match, so rows left from before are not taken for its
    // result. The size check also keeps the index below in range.
    if (TableList_Core::OfHub()->LazyLoad.dataFetchInProgress || tables().size() != ids.size())
      return false;
    for (std::size_t i = 0; i < ids.size(); ++i)
      if (tables()[i].id != ids[i])
        return false;
    return true;
  }
  // Matches the whole path, so a request for another table is not counted.
  int Deletes(const std::string &id) {
    int n = 0;
    for (const auto &r : server.RestReceived())
      if (r["method"] == "DELETE" && r["path"] == "/tables/" + id)
        ++n;
    return n;
  }
  // Null when the list has no cell for the index and also when the cell is another kind of row, so
  // tests wait for a non-null result before using it.
  template <class R> R *RowAt(int i) { return dynamic_cast<R *>(TableList_Core::OfHub()->LazyLoad.Get_CellByDataID(i)); }

  // Built before w, which is handed its address.
  TestServer server;
  StartUpWorld w;
};

TEST_F(LobbyAgainstTheServer, ThePrivateAndGroupSubTabsListThePlayersTables) {
  content()->ChangeSubTab(1);
  ASSERT_TRUE(Until([&] { return Lists({"P1", "P2"}); }));
  EXPECT_FLOAT_EQ(tables()[0].current_bankroll, 1200);
  EXPECT_FLOAT_EQ(tables()[1].current_bankroll, -1);
  EXPECT_TRUE(tables()[1].isTableAdmin);

  content()->ChangeSubTab(2);
  // April comes before January, and G3 is absent because ann neither owns it nor plays there.
  ASSERT_TRUE(Until([&] { return Lists({"G1", "G2"}); }));
  const Tables &bobs = tables()[0];
  EXPECT_EQ(bobs.AdminName, "bob");
  EXPECT_FALSE(bobs.isTableAdmin);
  EXPECT_EQ(bobs.total_players, 3);
  EXPECT_EQ(bobs.rebuys_complete, 1);
  EXPECT_TRUE(tables()[1].isTableAdmin);
  // The table data can be there before the cells that show it, so the row gets its own wait.
  ASSERT_TRUE(Until([&] { return RowAt<TableList_UI_Group>(0) != nullptr; }));
  EXPECT_EQ(RowAt<TableList_UI_Group>(0)->txt_TableName->text, "Bob's crew");
  EXPECT_EQ(RowAt<TableList_UI_Group>(0)->txt_TableCode->text, "BOB111");
}

TEST_F(LobbyAgainstTheServer, AMembersConfirmedLeaveSendsDeleteAndTheRowGoes) {
  content()->ChangeSubTab(2);
  ASSERT_TRUE(Until([&] { return Lists({"G1", "G2"}) && RowAt<TableList_UI_Group>(0) != nullptr; }));
  w.Frames(3); // the rows bind their buttons when they start
  RowAt<TableList_UI_Group>(0)->btn_Delete->btnClicked.Raise(false);
  ASSERT_TRUE(Until([&] { return ModalQueueBehaviour::ModalQueue->isOpen; }));
  // The press has opened the question and sent nothing; the request waits for ConfirmDelete.
  EXPECT_EQ(Deletes("G1"), 0);
  Apifunctions::Ins->ConfirmDelete();
  ASSERT_TRUE(Until([&] { return Lists({"G2"}); }));
  EXPECT_EQ(Deletes("G1"), 1);
  // The server kept the table for its owner and took it off ann's list.
  const json store = server.Tables();
  // All five tables are still stored, and index 2 is G1, the third one added.
  ASSERT_EQ(store.size(), 5u);
  EXPECT_FALSE(store[2]["players"].contains("ann"));
  // A new fetch gives the same list, so the row is gone on the server's side too and was not just
  // dropped locally.
  content()->RefreshTab();
  ASSERT_TRUE(Until([&] { return Lists({"G2"}); }));
}

TEST_F(LobbyAgainstTheServer, APrivateRowsDeletePressedTwiceSendsOne) {
  content()->ChangeSubTab(1);
  ASSERT_TRUE(Until([&] { return Lists({"P1", "P2"}) && RowAt<TableList_UI_Private>(1) != nullptr; }));
  w.Frames(3);
  auto *row = RowAt<TableList_UI_Private>(1);
  row->btn_Delete->btnClicked.Raise(false);
  // No frame runs between the two presses, so the second comes before the first could be answered.
  row->btn_Delete->btnClicked.Raise(false);
  ASSERT_TRUE(Until([&] { return Lists({"P1"}); }));
  // Time for a second DELETE to show up, if one had been sent.
  w.world->RunFor(0.5);
  EXPECT_EQ(Deletes("P2"), 1);
  // Five tables less one: deleting a private table removes it from the store, where leaving a
  // group table did not.
  EXPECT_EQ(server.Tables().size(), 4u);
}

} // namespace
