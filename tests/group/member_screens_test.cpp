// What a member of a group table sees on the app's own table screen while the round goes: the dealer
// banner, the glows of his sent bets and the roll button's looks, with snapshots into build/tests
// (docs/screens keeps copies).

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "bets/MinMax.h"
#include "platform/services/Reachability.h"
#include "platform/ui/Text.h"
#include "round/GameManager_State_Controller.h"
#include "round/GameManager_State_Template.h"
#include "session/TSocketManager.h"
#include "support/FakeSocket.h"
#include "table/HeaderWorld.h"
#include "table/InGame_Footer_RollBtn.h"
#include "table/InGame_Message_Manager.h"
#include "table/TableWorld.h"

namespace {

using nlohmann::json;
using table_world::Answer;
using table_world::TableWorld;

// The app's table screen with its own footer in place of the recorder, an open socket, and the member
// "ann" seated at admin bob's group-button table, round play entered.
struct MemberScreen {
  MemberScreen() {
    platform::services::Reachability::SetBackend(
        [] { return platform::services::NetworkReachability::ReachableViaLocalAreaNetwork; });
    header_world::UseBuiltHeader(w);
    platform::GameObject *band = w.world.scene().Find("Canvas/TableScreen/FooterPanel");
    footer = band->GetComponent<InGame_Footer_Manager>();
    GameManager::ins->Footer = footer;
    TSocketManager *sockets = TSocketManager::ins;
    Root session;
    session.token = "tok-member-1";
    session.screen_name = "ann";
    sockets->PlayerDetailObj = session;
    platform::net::SocketOptions options;
    options.auto_connect = false;
    sockets->socket = platform::net::Socket::Create("http://127.0.0.1:9/updates/tok-member-1/", options);
    socket = &fakes.last();
    sockets->HandlingData.SetEvents();
    socket->Open();
    socket->Accept();

    Tables record = TableWorld::TableRecord();
    record.type = "group";
    record.timer = 5;
    record.AdminName = "bob";
    w.SitGroup(
        record,
        Answer({{"success", true}, {"bankroll", 1500}, {"connected_players", {"admin#bob", "ann", "carl"}}}),
        false);
    GameManager::ins->CurrentRollType = RollBtnType::GroupBtn;
    GameManager::ins->EnterGame(UserStatus::User_Group);
  }
  ~MemberScreen() { platform::services::Reachability::SetBackend(nullptr); }

  GameState State() const { return GameManager::ins->CurrentController->currentState->stateName; }
  InGame_Footer_RollBtn *Roll() const { return footer->RollBtn; }
  const std::string &Banner() const { return GameManager::ins->Message->shownText; }
  void Stake(const std::string &spot, int amount) {
    ASSERT_TRUE(
        MinMax::AddAmountChip(w.Spot(spot), amount, Bet_Modifier_From::User, false, true, false, false))
        << spot;
  }
  // The server's answer to the newest "my-bets": every bet sent listed, accepted or not.
  void AnswerBets(bool accepted) {
    const auto &emits = socket->emits();
    for (auto it = emits.rbegin(); it != emits.rend(); ++it)
      if (it->event == "my-bets" && it->ack_id) {
        // The server lists a bet under its own spelling of the type: "PassLine" comes back "PASSLINE".
        json listed = json::array();
        for (const auto &bet : it->args[0]["bets"]) {
          const std::string type = bet["type"] == "PassLine" ? "PASSLINE" : bet["type"].get<std::string>();
          listed.push_back({{"bet_type", type},
                            {"bet_amount", bet["bet_amount"]},
                            {"place_number", bet.value("place_number", 0)}});
        }
        socket->AnswerAck(*it->ack_id, json::array({{{"success", accepted}, {"bets_accepted", listed}}}));
        return;
      }
    ADD_FAILURE() << "no my-bets sent";
  }
  // The admin is at the table: a second of waiting, the banner, then two bets that go by themselves.
  void SendBets() {
    w.world.RunFor(1.1);
    EXPECT_EQ(Banner(), "Place Your Bets");
    w.world.RunFor(2);
    ASSERT_EQ(State(), GameState::PlaceYourBet);
    Stake("PASSLINE", 25);
    Stake("PLACE 6", 30);
    w.world.RunFor(5.1);
    ASSERT_EQ(State(), GameState::MyBets);
  }
  void Push(const std::string &action) {
    socket->Push("table.active", json::array({{{"a", action}, {"d", {{"table_id", "T7"}}}}}));
  }
  void Snapshot(const std::string &name) {
    w.world.Frames(2);
    auto frame = w.Draw(1920, 1080);
    EXPECT_TRUE(frame->WritePng(name + ".png")) << name;
  }

  TableWorld w;
  FakeSocket::Factory fakes;
  FakeSocket *socket = nullptr;
  InGame_Footer_Manager *footer = nullptr;
};

// The server's answer shows on the bets a second later, in the button's look; a member's button has no
// ready plaque, since only the admin counts the players.
TEST(MemberScreens, AcceptedAndRefusedBetsThenTheLastChanceCountdown) {
  const std::pair<bool, RollBtnType> answers[] = {{true, RollBtnType::GroupBtnUserBetsReady},
                                                  {false, RollBtnType::GroupBtnUserBetsNotAccepted}};
  for (const auto &[accepted, button] : answers) {
    MemberScreen m;
    m.SendBets();
    m.AnswerBets(accepted);
    m.w.world.RunFor(1.1);
    EXPECT_EQ(m.Roll()->shownType, button);
    EXPECT_FALSE(m.Roll()->readyPanel->activeSelf());
    m.Snapshot(accepted ? "member_bets_ready" : "member_bets_refused");
    if (accepted)
      continue;
    // Betting closes with the bets refused: the last chance counts down on the button.
    m.Push("bets.closed");
    m.w.world.RunFor(2.05);
    ASSERT_EQ(m.State(), GameState::NoMoreBets);
    EXPECT_TRUE(m.Roll()->PlayAnimUserGroup);
    m.Snapshot("member_last_chance");
    m.w.world.RunFor(4);
    EXPECT_EQ(m.Banner(), "Bet Changes Not Submitted");
    m.Snapshot("member_changes_not_submitted");
  }
}

} // namespace
