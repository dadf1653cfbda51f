// One player of a group table in a process of his own: the round world of tests/support with a board,
// the table chat and his own manual clock, connected to a test server another process runs. It joins
// the table as the table set-up does (the server's join answer names the admin and the players
// present) and then plays what the lines on its standard input say, answering each with one line:
//
//   join admin|member           sit down at table "T1" and enter round play: "ok" once seated
//   leave                       leave the table ("leave-table", then the scene reloads)
//   bet SPOT AMOUNT             the player's own change of a bet (through the bets gate)
//   roll                        a press of the roll button
//   run SECONDS                 let the clock run
//   until SECONDS PROBE VALUE   run until the probe reads VALUE: "ok <clock>", else "fail <reading>"
//   get PROBE                   "ok <reading>"
//   quit
//
// Probes: state, banner, open (betting open: 1/0), button (the roll button's mode), ready (players
// ready/players, as the admin's button counts them), bankroll, betsIn (1/0), call (the last stick
// call), errors (the number of errors logged).
//
//   group_player PORT TOKEN SCREEN_NAME

#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "bets/MinMax.h"
#include "round/RoundBoard.h"
#include "session/Acks.h"
#include "social/InGame_Chat_Controller.h"
#include "support/RoundWorld.h"

namespace {

using round_world::RoundWorld;

constexpr const char *kAdminMarker = "admin#";

std::string StateName(GameState s) {
  static const char *names[] = {"PlaceYourBet",   "MyBets",   "NoMoreBets",
                                "WaitForChanges", "DiceRoll", "RoundResult"};
  return names[static_cast<int>(s)];
}

class Player {
public:
  Player(TestServer &server, const std::string &token, const std::string &name)
      : w_(round_world::RoundWorldOptions{&server, token, name}) {
    w_.errorsExpected = true;
    // Fiftieths keep minutes of play to a few thousand frames.
    w_.world->SetFrameTime(0.02);
  }

  // The answer line of one command, or "" to quit.
  std::string Do(const std::string &line) {
    std::istringstream in(line);
    std::string verb;
    in >> verb;
    if (verb == "join") {
      std::string kind;
      in >> kind;
      return Join(kind == "admin");
    }
    if (verb == "leave") {
      const platform::Ref<GameManager> before = w_.parts.game;
      w_.parts.game->LeaveTable();
      // The reload builds a new table scene.
      return w_.Until([&] { return !before; }, 5) ? "ok" : "fail still seated";
    }
    if (verb == "bet") {
      std::string spot;
      int amount = 0;
      in >> spot >> amount;
      for (char &c : spot)
        c = c == '_' ? ' ' : c;
      ObjectDetails *target = board_ ? (*board_)[spot] : nullptr;
      if (target == nullptr)
        return "fail no spot " + spot;
      return MinMax::AddAmountChip(target, amount, Bet_Modifier_From::User, false, true, false, false)
                 ? "ok"
                 : "fail refused";
    }
    if (verb == "roll") {
      w_.PressRoll();
      return "ok";
    }
    if (verb == "run") {
      double seconds = 0;
      in >> seconds;
      w_.world->RunFor(seconds);
      return "ok " + Clock();
    }
    if (verb == "until") {
      double seconds = 0;
      std::string probe;
      in >> seconds >> probe;
      std::string value;
      std::getline(in >> std::ws, value);
      if (w_.Until([&] { return Probe(probe) == value; }, seconds))
        return "ok " + Clock();
      return "fail " + Probe(probe);
    }
    if (verb == "get") {
      std::string probe;
      in >> probe;
      return "ok " + Probe(probe);
    }
    if (verb == "quit")
      return "";
    return "fail unknown command " + verb;
  }

private:
  // "join-table", then the seat as the table set-up makes it from the answer.
  std::string Join(bool admin) {
    Furnish();
    std::optional<Velmora::Type::TableJoinAck> answer;
    w_.parts.front->RequestSocketCallInMenu<Velmora::Type::TableJoinAck>(
        [&answer](const Velmora::Type::TableJoinAck &ack) { answer = ack; }, nullptr, nullptr,
        SocketCallsInMenu::JoinTable, "T1");
    if (!w_.Until([&] { return answer.has_value(); }, 10) || !answer->success || !answer->table)
      return "fail no join answer";
    Tables &record = *w_.parts.hub->CurrentTableDetail;
    record = *answer->table;
    record.isTableAdmin = admin;
    // The join names the table's owner its admin.
    record.AdminName = record.screen_name;
    std::vector<std::string> present;
    bool adminHere = false;
    for (const std::string &entry : answer->connected_players) {
      const bool isAdmin = entry.rfind(kAdminMarker, 0) == 0;
      const std::string player = isAdmin ? entry.substr(std::string(kAdminMarker).size()) : entry;
      if (isAdmin) {
        record.AdminName = player;
        adminHere = true;
      }
      present.push_back(player);
    }
    w_.parts.game->IsAdminOnline = adminHere;
    if (admin)
      w_.Enter(UserStatus::Admin_Group, RollBtnType::RngRoll);
    else
      w_.Enter(UserStatus::User_Group, RollBtnType::GroupBtn);
    // The rank tab's loading tells the controller who sits at the table.
    for (const std::string &player : present)
      w_.Controller().HandleUserAddPlayerOnline(player, true, false);
    chat_->JoinServer(static_cast<int>(present.size()));
    return "ok " + Clock();
  }

  // What the round world's scene lacks of a table: the bet spots and the chat. Again after a reload.
  void Furnish() {
    if (furnished_)
      return;
    furnished_ = w_.parts.game;
    board_ = std::make_unique<round_world::Board>(w_);
    chat_ = w_.parts.hub->gameObject()->AddComponent<InGame_Chat_Controller>();
    w_.parts.hub->GameChat = chat_;
  }

  std::string Probe(const std::string &probe) {
    GameManager *game = w_.parts.game;
    if (probe == "state")
      return game->CurrentController != nullptr && w_.Current() != nullptr ? StateName(w_.State()) : "none";
    if (probe == "banner")
      return w_.Banner();
    if (probe == "open")
      return w_.BettingOpen() ? "1" : "0";
    if (probe == "button")
      return std::to_string(static_cast<int>(w_.parts.rollBtn->shownType));
    if (probe == "ready")
      return std::to_string(w_.parts.rollBtn->readyPlayers) + "/" +
             std::to_string(w_.parts.rollBtn->tablePlayers);
    if (probe == "bankroll")
      return w_.parts.hub->GameStatistic != nullptr
                 ? std::to_string(static_cast<int>(w_.parts.hub->GameStatistic->getBankroll()))
                 : "none";
    if (probe == "betsIn")
      return game->betsSent ? "1" : "0";
    if (probe == "call")
      return w_.calls.empty() ? "" : w_.calls.back();
    if (probe == "errors")
      return std::to_string(w_.world->Errors().size());
    return "unknown probe " + probe;
  }

  std::string Name() const { return w_.parts.game->Get_UserScreenName(); }
  std::string Clock() const { return std::to_string(w_.world->Now()); }

  RoundWorld w_;
  // The scene furnished last; null once a reload has destroyed it.
  platform::Ref<GameManager> furnished_;
  std::unique_ptr<round_world::Board> board_;
  InGame_Chat_Controller *chat_ = nullptr;
};

} // namespace

int main(int argc, char **argv) {
  if (argc != 4) {
    std::cerr << "usage: group_player PORT TOKEN SCREEN_NAME\n";
    return 2;
  }
  TestServer server(TestServer::Options{false, std::atoi(argv[1])});
  Player player(server, argv[2], argv[3]);
  std::cout << "ready" << std::endl;
  std::string line;
  while (std::getline(std::cin, line)) {
    const std::string answer = player.Do(line);
    if (answer.empty())
      break;
    std::cout << answer << std::endl;
  }
  return 0;
}
