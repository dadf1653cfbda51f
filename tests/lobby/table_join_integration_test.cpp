// From the lobby to a table and back against the loopback game server and its table store: sign in,
// list the Private sub-tab, join a table by its row's Play, play one owner round, leave, find the lobby
// on the same sub-tab, and join another table by its code through the join-by-code dialog.

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "bets/InGame_BetsController.h"
#include "lobby/GameMenu_Content_Controller.h"
#include "lobby/GameMenu_Controller.h"
#include "lobby/InMenu_TableJoin_Manager.h"
#include "lobby/TableList_Core.h"
#include "lobby/TableList_UI.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerEventData.h"
#include "round/GameManager.h"
#include "round/GameManager_State_Controller.h"
#include "round/GameManager_State_Template.h"
#include "support/StartUpWorld.h"
#include "support/TestServer.h"
#include "table/UIManager.h"
#include "ui/Btn_Simple_Button.h"
#include "ui/ModalBehaviourJOINTABLE.h"
#include "ui/ModalContainerBehaviour.h"
#include "ui/ModalQueueBehaviour.h"
#include "ui/Shiny_ButtonWithEvent.h"

namespace {

using json = nlohmann::json;
using start_up::StartUpWorld;

constexpr const char *kPassword = "table-pw-3";

json Rules(const std::string &name) {
  return {
      {"name", name},         {"bet_min", 5},          {"bet_max", 500},        {"starting_bankroll", 1000},
      {"payout_whole", true}, {"roll_type", "button"}, {"max_odds", 3},         {"x_odds_410", 3},
      {"x_odds_59", 4},       {"xOdds68", 5},          {"no_of_players", "one"}};
}

class JoinAgainstTheServer : public ::testing::Test {
protected:
  JoinAgainstTheServer() : w(start_up::Options{&server}) {
    server.AddAccount("ann", kPassword);
    server.AddTable({{"id", "P1"},
                     {"owner", "ann"},
                     {"type", "private"},
                     {"join_code", "PRV111"},
                     {"rules", Rules("Ann's Table")},
                     {"players", {{"ann", {{"bankroll", 1200}}}}}});
    server.AddTable({{"id", "P2"},
                     {"owner", "cy"},
                     {"type", "private"},
                     {"join_code", "CODE42"},
                     {"rules", Rules("Cy's Table")}});
    server.RoundResults("after", {{"bankroll", 1210},
                                  {"bankroll_change", 10},
                                  {"roll", {{"dice_one", 5}, {"dice_two", 6}, {"puck_number", 0}}}});
    // The manual clock runs far ahead of the server's: a long ping window keeps the link up.
    server.SetPing(100, 600000);
    w.Credential("ann", kPassword);
    w.Start();
  }

  bool Until(const std::function<bool()> &done, double seconds = 10) {
    return w.world->RunUntil(done, seconds);
  }
  // The lobby is on screen: the hub's menu panel is up with its content.
  bool MenuOnScreen() {
    return UIManager::ins != nullptr && UIManager::ins->MenuScreenPanel->activeSelf() && w.MenuShown();
  }
  bool Online() { return w.State() == ServerGameState::SocketConnected && MenuOnScreen(); }
  GameManager *Game() const { return GameManager::ins; }
  bool InRound() {
    return Game() != nullptr && Game()->CurrentController != nullptr &&
           Game()->CurrentController->currentState;
  }
  GameState State() { return Game()->CurrentController->currentState->stateName; }
  bool BettingOpen() {
    return InRound() && Game()->CurrentController->IsReadyPlaceYourBets() &&
           Game()->BetsController != nullptr && Game()->BetsController->AllowUserMakeBets;
  }
  GameMenu_Content_Controller *Content() { return w.menu()->Content; }
  void PressSubTab(table_type tab) { Content()->subButtons.at(static_cast<std::size_t>(tab))->btn->Press(); }
  // The row of the list entry with that table id, once the list shows it.
  template <class Row> Row *RowOf(const std::string &id) {
    TableList_Core *list = TableList_Core::OfHub();
    if (list == nullptr)
      return nullptr;
    const auto &entries = TableList_Core::tables();
    for (std::size_t i = 0; i < entries.size(); ++i)
      if (entries[i].id == id)
        return dynamic_cast<Row *>(list->LazyLoad.Get_CellByDataID(static_cast<int>(i)));
    return nullptr;
  }
  static void Click(Shiny_ButtonWithEvent *button) {
    platform::ui::PointerEventData data;
    data.button = platform::ui::PointerButton::Left;
    button->OnPointerClick(data);
  }
  std::vector<std::string> Sent() {
    std::vector<std::string> out;
    for (const auto &e : server.Received(w.manager()->PlayerDetailObj->token))
      if (e["kind"] == "event")
        out.push_back(e["event"].get<std::string>() + " " + e["args"][0].dump());
    return out;
  }

  TestServer server;
  StartUpWorld w;
};

TEST_F(JoinAgainstTheServer, JoinPlayARoundLeaveAndJoinAnotherByItsCode) {
  ASSERT_TRUE(Until([&] { return Online(); }));
  w.world->SetFrameTime(0.01);

  // The Private sub-tab lists her own table, not Cy's; Play on its row.
  PressSubTab(table_type::Private);
  ASSERT_TRUE(Until([&] { return RowOf<TableList_UI_Private>("P1") != nullptr; }));
  // The list settles (its rows bound, the loading cover gone) before the press.
  w.world->RunFor(1);
  TableList_UI_Private *row = RowOf<TableList_UI_Private>("P1");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(TableList_Core::tables().size(), 1u);
  EXPECT_EQ(platform::PlayerPrefs::GetInt("fromWhat", -1), static_cast<int>(table_type::Private));
  Click(row->btn_Play);
  ASSERT_TRUE(Until([&] { return BettingOpen(); }, 20));
  EXPECT_FALSE(MenuOnScreen());
  EXPECT_FALSE(w.join()->LoadingScreen->activeSelf());
  const Tables &table = *UIManager::ins->CurrentTableDetail;
  EXPECT_EQ(table.id, "P1");
  EXPECT_EQ(table.name, "Ann's Table");
  EXPECT_EQ(table.current_bankroll, 1200);
  EXPECT_EQ(table.AdminName, "ann");
  EXPECT_EQ(Game()->CurrentController->ControllerStatus, UserStatus::Admin_Private);

  // One round rolled by the server, back to open betting.
  Game()->UserInteracted(UserRequest::ClickedRollBtn);
  ASSERT_TRUE(Until([&] { return InRound() && State() == GameState::RoundResult; }, 30));
  ASSERT_TRUE(Until([&] { return BettingOpen(); }, 30));

  // Leaving reloads the scene into the lobby on the same link.
  Game()->LeaveTable();
  ASSERT_TRUE(Until([&] { return Online() && !InRound(); }, 20));
  EXPECT_EQ(server.Connections(w.manager()->PlayerDetailObj->token), 1);
  EXPECT_EQ(Content()->currentTable, table_type::Private) << "back on the sub-tab she left";
  ASSERT_TRUE(Until([&] { return RowOf<TableList_UI_Private>("P1") != nullptr; }));

  // Join by code from the Group sub-tab: the dialog hands the code to the lobby, whose add-table
  // answer joins.
  PressSubTab(table_type::Group);
  ASSERT_TRUE(Until([&] { return Content()->btn_JoinTable->gameObject()->activeInHierarchy(); }));
  // Pressed once the list has loaded and its cover is gone.
  w.world->RunFor(1);
  Content()->btn_JoinTable->btn->Press();
  auto *window = dynamic_cast<ModalBehaviourJOINTABLE *>(
      ModalQueueBehaviour::modalBehaviours.at(UIModal::Type::JOINTABLE));
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(
      Until([&] { return window->_isOpen && window->buttonConfirm->gameObject()->activeInHierarchy(); }));
  window->CodeInput->set_text("CODE42");
  window->buttonConfirm->Press();
  ASSERT_TRUE(Until([&] { return BettingOpen(); }, 20));
  EXPECT_EQ(UIManager::ins->CurrentTableDetail->id, "P2");
  EXPECT_EQ(UIManager::ins->CurrentTableDetail->name, "Cy's Table");

  std::vector<std::string> tableCommands;
  for (const std::string &line : Sent())
    if (line.rfind("join-table", 0) == 0 || line.rfind("add-table", 0) == 0 ||
        line.rfind("leave-table", 0) == 0)
      tableCommands.push_back(line);
  EXPECT_EQ(tableCommands,
            (std::vector<std::string>{R"(join-table "P1")", R"(leave-table "P1")", R"(add-table "CODE42")"}));
  // The code put the table in her list.
  bool member = false;
  for (const auto &t : server.Tables())
    if (t["id"] == "P2")
      member = t["players"].contains("ann");
  EXPECT_TRUE(member);
}

} // namespace
