// The shooters tab against the loopback server: the join's compact shooters fill it, and its pages
// come over REST as the list is scrolled to its bottom.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ShootersWorld.h"
#include "TableAgainstTheServer.h"
#include "session/SocketCallsManager.h"
#include "ui/RecyclableScrollRect.h"

namespace {

using nlohmann::json;
using shooters_world::ShootersWorld;

constexpr const char *kToken = "tok-shooters-28";
constexpr const char *kTable = "T28";

// Shooters numbered from `newest` down to `oldest`, as the server lists them.
json ShooterRecords(int newest, int oldest) {
  json list = json::array();
  for (int n = newest; n >= oldest; --n)
    list.push_back({{"shooter_number", n}, {"all", 1 + n % 9}, {"green_other", n % 4}, {"win_loss", n % 3 - 1}});
  return list;
}

class ShootersServer : public AgainstTheServer<ShootersWorld> {
protected:
  void SetUp() override {
    OpenWorld();
    w->w.world.SetFrameTime(0.01);
    // The watch's time-out runs on the manual clock, which runs ahead of the loopback server.
    w->tab->LazyLoad.Maximum_Timer = 1e6f;
    SignIn(kToken);
  }

  // Joins over the socket and sits down as the join flow does.
  void SitDown() {
    std::optional<Velmora::Type::TableJoinAck> answer;
    auto *calls = w->w.world.scene().Find("SocketCallsManager")->GetComponent<SocketCallsManager>();
    calls->RequestSocketCallInMenu<Velmora::Type::TableJoinAck>(
        [&](const Velmora::Type::TableJoinAck &a) { answer = a; }, {}, {}, SocketCallsInMenu::JoinTable, kTable);
    ASSERT_TRUE(w->w.world.RunUntil([&] { return answer.has_value(); }, 10));
    ASSERT_TRUE(answer->table.has_value());
    Tables record = *answer->table;
    w->w.SitPrivate(record, &*answer);
  }

  // Scrolls to the bottom and waits until the page asked then is in.
  void ScrollToTheBottom() {
    RecyclableScrollRect *view = w->tab->LazyLoad._recyclableScrollRect.get();
    // Flicks down, each from a little above the end, as a player keeps scrolling.
    for (int i = 0; i < 60 && !w->tab->LazyLoad.dataFetchInProgress; ++i) {
      ui_content()->set_anchoredPosition(ui_content()->anchoredPosition() - platform::ui::Vector2(0, 20));
      w->w.world.Frame();
      view->set_verticalNormalizedPosition(0);
      w->w.world.Frame();
    }
    EXPECT_TRUE(w->tab->LazyLoad.dataFetchInProgress);
    w->w.world.RunUntil([&] { return !w->tab->LazyLoad.dataFetchInProgress; }, 600);
    w->w.world.RunFor(0.5);
  }

  platform::ui::RectTransform *ui_content() { return w->tab->LazyLoad._recyclableScrollRect->content.get(); }

  json ShooterPagesAsked() {
    json asked = json::array();
    for (const json &request : server.RestReceived())
      if (request["path"].get<std::string>().find("/shooters/") != std::string::npos)
        asked.push_back(request);
    return asked;
  }
};

TEST_F(ShootersServer, TheJoinFillsTheTabAndTheBottomFetchesTheNextPages) {
  server.JoinAnswer({{"table", {{"name", "Shooters"}, {"type", "private"}, {"no_of_players", "many"}}},
                     {"rolls", {{{"dice_one", 2}, {"dice_two", 3}, {"shooter_number", 120}, {"roll_number", 900}}}},
                     {"shooters", ShooterRecords(120, 91)}});
  server.ScriptShooters(kTable, ShooterRecords(120, 1));
  SitDown();
  ASSERT_EQ(w->tab->Get_TotalRows(), 30);
  EXPECT_EQ(w->tab->Shooter_Number, 120);
  EXPECT_EQ(w->ShooterCount(), 120);
  w->ShowTab();
  EXPECT_EQ(w->Rows().front()->_shooter->text, "S120");

  ScrollToTheBottom();
  json asked = ShooterPagesAsked();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0]["method"], "GET");
  EXPECT_EQ(asked[0]["url"], std::string("/tables/table/") + kTable + "/shooters/0?compress=1&header=true");
  EXPECT_EQ(asked[0]["headers"]["authorization"], std::string("Bearer ") + kToken);
  EXPECT_EQ(w->tab->Get_TotalRows(), 50); // the 20 of page 0 not held yet
  EXPECT_EQ(w->tab->Shooters_Tab.back().shooter_number, 71);

  ScrollToTheBottom();
  asked = ShooterPagesAsked();
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[1]["path"], std::string("/tables/table/") + kTable + "/shooters/1");
  EXPECT_EQ(w->tab->Get_TotalRows(), 100);
  EXPECT_EQ(w->tab->Shooters_Tab.back().shooter_number, 21);

  // A refused page keeps the rows and ends the loading.
  server.ScriptRest("GET", std::string("/tables/table/") + kTable + "/shooters/2", 500, {{"success", false}});
  ScrollToTheBottom();
  EXPECT_EQ(ShooterPagesAsked().size(), 3u);
  EXPECT_EQ(w->tab->Get_TotalRows(), 100);
  EXPECT_FALSE(w->tab->LazyLoad.dataFetchInProgress);
  EXPECT_FALSE(w->Rows().empty());
}

} // namespace
