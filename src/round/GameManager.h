#pragma once
// The table scene's hub of round play. So far only what the server link and the bet board read and
// call; round play completes it.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"
#include "round/GameManager_State_Controller.h"
#include "round/RoundTypes.h"

class InGame_BetsController;
class InGame_Footer_Manager;
namespace Tovarin::InGame::Server {
class InGame_Server_Manager;
}

class GameManager : public platform::Component {
public:
  static inline GameManager *ins = nullptr;

  void Awake() override { platform::ClaimInstance(ins, this, platform::InstancePolicy::FirstWins); }

  // The single entry of round inputs.
  virtual void UserInteracted(UserRequest /*request*/) {}

  UserStatus userStatus = UserStatus::Menu;
  bool IsInGame = false;
  bool IsAdminOnline = false;
  bool betsSent = false;
  RollBtnType CurrentRollType = RollBtnType::HaltBetting;
  // Written by the table header when the table is set up.
  ::Table_Type Table_Type = ::Table_Type::Traditional;
  InGame_BetsController *BetsController = nullptr;
  // None outside a table.
  GameManager_State_Controller *CurrentController = nullptr;

  // What the server link reaches (added with it).
  InGame_Footer_Manager *Footer = nullptr;
  Tovarin::InGame::Server::InGame_Server_Manager *ServerManager = nullptr;
  // The player's screen name as the re-buy confirm sends it: the session record's, or "Guest".
  virtual std::string Get_UserScreenName() const;
};
