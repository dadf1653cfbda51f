#pragma once
// The table scene's hub of round play. The table set-up enters a table with the player's kind; the
// manager picks the round controller configured for that kind and starts it, and hands it every round
// input. The controllers, their states and tasks are configuration objects that outlive the scene;
// their routines run on this manager, so they end with it.

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"
#include "round/GameManager_State_Controller.h"
#include "round/RoundTypes.h"
#include "session/EventGenericMessageArgs.h"

class ApiManager;
class InGame_BetsController;
class InGame_DiceRolling_AnimationController;
class InGame_Footer_Manager;
class InGame_Message_Manager;
class SocketCallsManager;
namespace Tovarin::InGame::Server {
class InGame_Server_Manager;
}
namespace Tovarin::GameManager::Sound {
class Game_SoundsCalls;
}

class GameManager : public platform::Component {
public:
  static inline GameManager *ins = nullptr;

  void Awake() override { platform::ClaimInstance(ins, this, platform::InstancePolicy::FirstWins); }
  void OnDestroy() override;

  // The single entry of round inputs.
  virtual void UserInteracted(UserRequest request);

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
  // The player's screen name: the session record's, or "Guest".
  virtual std::string Get_UserScreenName() const;

  // Round play (added with it).
  // Enters round play at the current table with the player's kind; the player list, when given,
  // starts the controller's ActivePlayers.
  void EnterGame(UserStatus status, const std::vector<std::string> *playersOnline = nullptr);
  // Leaves round play without leaving the table.
  void ExitGame();
  // Leaves the table for the menu: "leave-table" goes out at online tables and the table is left on
  // the report of the send attempt, whatever it says; then the scene reloads.
  virtual void LeaveTable();
  std::string Get_UserScreenNameProtected() const { return Set_UserProtected(Get_UserScreenName()); }
  // A name form-encoded (spaces as "+", reserved characters as %XX), for paths and comparisons.
  static std::string Set_UserProtected(const std::string &name);
  // The device reaches a network (the REST client's check).
  bool HasInternetConnection() const;

  SocketCallsManager *Tocket = nullptr;
  ApiManager *TApi = nullptr;
  InGame_Message_Manager *Message = nullptr;
  Tovarin::GameManager::Sound::Game_SoundsCalls *CallManager = nullptr;
  // The configured controllers, one per kind of player.
  GameManager_State_Controller *ControllerAdminGroup = nullptr;     // owner of a private table
  GameManager_State_Controller *ControllerAdminRealGroup = nullptr; // admin of a group table
  GameManager_State_Controller *ControllerGuest = nullptr;
  GameManager_State_Controller *NormalUserGroup = nullptr;
  // The last "round.results" event. An empty one stands from the start: the table set-up writes its
  // data's bankroll_change (the owner's net so far); the dice-roll task forgets it while it waits.
  std::optional<Velmora::Events::EventGenericMessageArgs> CurrentRoundResult = EmptyRoundResult();
  // The owner's rank-tab net of CurrentRoundResult is in; a new result clears it.
  bool CurrentRoundResultCounted = false;
  // Stores a round result (or none) as not yet counted.
  void SetRoundResult(std::optional<Velmora::Events::EventGenericMessageArgs> result);

  // The dice view (added with the round-result presentation).
  InGame_DiceRolling_AnimationController *DiceAnimationController = nullptr;

private:
  static Velmora::Events::EventGenericMessageArgs EmptyRoundResult();
  GameManager_State_Controller *ControllerFor(UserStatus status) const;
  void TellLinkWatch(bool inGame, bool guest);
  // Stops the live video and reloads the scene, once.
  void LeaveTheTable();

  // The controller this manager entered: only that one is ended with it (others are not its own).
  GameManager_State_Controller *entered_ = nullptr;
  bool leaving_ = false;
};
