#pragma once
// The menu's one entry into a server table: sends "join-table", watches the acknowledgement with the
// socket front's staged time-out, retries a failed or unanswered join three times, warns in fixed
// words when it gives up, applies the acknowledgement (also that of "add-table") to the current table
// and hands the table to the set-up 0.5 s later. It also starts the practice tables.

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "session/Acks.h"
#include "session/SocketCallTypes.h"
#include "session/Tables.h"

class SocketCallsManager;
class InMenu_Server_Manager;
class InGame_Footer_PublisherLogo;
namespace platform::ui {
class Image;
}

enum class JoinTableWarnings { TableNotFound = 0, UserOffline = 1, NoSocket = 2, NotSuccesful = 3 };

class InMenu_TableJoin_Manager : public platform::Component {
public:
  static constexpr const char *WarningTitle = "Oops!";
  static constexpr const char *TableNotFoundText =
      "It looks like this table no longer exists.  The Admin may have deleted it. \nPlease reload the table "
      "list and try again.";
  static constexpr const char *UserOfflineText =
      "It looks like you are offline.Please check your connection settings and try again";
  static constexpr const char *NoSocketText =
      "Something went wrong when trying to get you on this table.Please "
      "try again.  \nIf the problem persists, try rebooting Velmora.";
  static constexpr const char *NotSuccesfulText =
      "There seems to be an issue connecting you to this table.  There could be a few reasons why this is "
      "happening.  Reboot Velmora and try again.";
  // Retries after the first attempt: a join is sent four times at most.
  static constexpr int JoinMaxRetries = 3;
  // The pause between an accepted join and the set-up, in seconds of game time.
  static constexpr double HandOverSeconds = 0.5;
  // How long a live table's publisher screen shows before the join goes out, in real seconds.
  static constexpr double PublisherScreenSeconds = 5;

  static const char *WarningText(JoinTableWarnings warning);

  // Scene references.
  SocketCallsManager *Tocket = nullptr;
  // The menu's link state; the scene's instance when unset.
  InMenu_Server_Manager *ServerManager = nullptr;
  InGame_Footer_PublisherLogo *SpecialLogos = nullptr;
  platform::GameObject *LoadingScreen = nullptr;
  platform::GameObject *LoadingScreen_Publisher = nullptr;
  platform::ui::Image *LoadingScreenPublisherImg = nullptr;

  // A join is under way; further joins are ignored.
  bool JoiningTable = false;
  std::string CurrentJoinTableID;
  // The acknowledgement id of the attempt now waited for.
  std::string CurrentSocketJoinTableID;
  platform::RoutineHandle TimeOutCouratine;
  bool RetryingJoin = false;
  int JoinRetries = 0;
  // A diagnostic switch: while on every acknowledgement is ignored, so each join ends through its
  // time-outs. The scene turns it off.
  bool RefuseJoiningAck = true;

  // Joins a server table; Fast shows no loading screens (a rejoin after a reconnect), Live first shows
  // the publisher screen with AdminName's logo.
  virtual void JoinOnlineTable(const std::string &TableID, bool Fast, bool Live,
                               const std::string &AdminName);
  // Sits down at a practice table: no server, set up as a guest.
  virtual void JoinOfflineTable(const std::string &TableID, const Tables &Table);
  // Applies an acknowledgement of "join-table" or "add-table".
  virtual void ReceiveJoinTable(const Velmora::Type::TableJoinAck &Payload);
  // Ends any join and hides both loading screens; a fast one also hides the start-up loading panel it
  // left up.
  virtual void ResetAll();
  // ResetAll, and when a join was under way the no-socket warning with `Socket`, else the offline
  // warning with `Internet`.
  virtual void ResetAllFromServer(bool Socket, bool Internet);

protected:
  // The set-up of the table screen; tests record here.
  virtual void HandOverGroup(bool IsAdmin, bool Crapless, const Velmora::Type::TableJoinAck &payload,
                             int ConnectedPlayers);
  virtual void HandOverPrivate(bool GuestMode, bool Crapless, const Velmora::Type::TableJoinAck *payload,
                               int ConnectedPlayers);
  virtual void ShowTableWarningMessage(JoinTableWarnings warning);

private:
  struct Attempt {
    std::string id;
    platform::RoutineHandle timeOut;
  };

  bool LinkUp() const;
  platform::Routine JoinTableServerSide(bool Fast, bool Live, std::string AdminName);
  platform::Routine SetUITableValues(Tables table, std::optional<Velmora::Type::TableJoinAck> payload,
                                     int connectedPlayers, bool guest);
  void SendJoin();
  void HandleJoinTableErrors(SocketResponse response, const std::string &id, platform::RoutineHandle timeOut);
  void SocketOnTimeOut(const std::string &id, TimeoutStages stage);
  void OnAttemptAck(int join, int attempt, const Velmora::Type::TableJoinAck &ack);
  void StopSocketTimeOut(const std::string &id);
  void StopEveryAttempt();
  void RetryJoinTable();
  void ShowPublisherScreen(bool on, const std::string &adminName);
  static void Show(platform::GameObject *object, bool on);

  bool fast_ = false;
  platform::RoutineHandle sending_;
  // Every join and every attempt has its number, so an acknowledgement knows whose it is.
  int join_ = 0;
  int attempt_ = 0;
  std::vector<Attempt> attempts_;
};
