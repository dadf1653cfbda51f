/*
 * Builds a scene in which recording subclasses replace chosen methods of the game's parts, while
 * the socket manager, game manager, statistics, settings and footer are the real classes. The
 * constructor creates and links the parts, sets a current table and then connects, so a test
 * starts with an accepted socket. From there a test pushes a message through the fake socket, the
 * handlers run, and whichever recorders they reach write to one shared list. That list is not
 * cleared here, not even on a new connection, so entries add up over the life of the world.
 */
#pragma once
// A table scene for the server link's tests: a socket manager on a fake socket with the channels wired,
// a current table, and recording stand-ins of every part the event handlers and the table link watch
// reach. Each recorder appends one line per call to `calls`, so a test compares what happened, in
// order, as a list of texts.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bets/InGame_Footer_ChipsPanel.h"
#include "bets/UIMFBet.h"
#include "history/RankTab_Core.h"
#include "lobby/Apifunctions.h"
#include "round/GameManager.h"
#include "round/GameManager_State_Controller.h"
#include "session/AppManager.h"
#include "session/TSocketManager.h"
#include "social/BroadcastingPanel.h"
#include "social/InGame_Chat_Controller.h"
#include "social/ToastAdminGroup_Manager.h"
#include "social/Toast_Manager.h"
#include "support/FakeSocket.h"
#include "support/TestWorld.h"
#include "table/InGame_Footer_Manager.h"
#include "table/InGame_GameSettings.h"
#include "table/InGame_PlayerStatistics.h"
#include "table/UIMFMenu.h"
#include "table/UIManager.h"

namespace server_events_world {

using Calls = std::vector<std::string>;

// Keeps the recorded texts short: true becomes "1" and false "0", in each recorder's argument
// list.
inline std::string Flag(bool b) { return b ? "1" : "0"; }

// Like the other recorders, this overrides without calling the base, so the base method's own
// effects do not happen. `calls` must be set before the first recorded call, since it is
// dereferenced unchecked.
struct RecordingUIManager : UIManager {
  Calls *calls = nullptr;
  void SetbacktoMenu(bool value) override { calls->push_back("ui.SetbacktoMenu(" + Flag(value) + ")"); }
};

struct RecordingController : GameManager_State_Controller {
  Calls *calls = nullptr;
  void HandleUserAddPlayerOnline(const std::string &name, bool joined, bool playSound) override {
    // Arguments are joined by commas in parameter order: user ann joining without a sound gives
    // "controller.Online(ann,1,0)".
    calls->push_back("controller.Online(" + name + "," + Flag(joined) + "," + Flag(playSound) + ")");
  }
};

struct RecordingRankTab : RankTab_Core {
  Calls *calls = nullptr;
  void ModifyUserOnline(const std::string &user, bool connected) override {
    calls->push_back("rank.Online(" + user + "," + Flag(connected) + ")");
  }
};

struct RecordingToaster : Toast_Manager {
  Calls *calls = nullptr;
  void ShowToastWithID(const std::string &admin, const std::string &table) override {
    calls->push_back("toast.Live(" + admin + "," + table + ")");
  }
};

struct RecordingConnectionToast : ToastAdminGroup_Manager {
  Calls *calls = nullptr;
  void ShowToastWithID(bool inactivity) override {
    calls->push_back("notice.Show(" + Flag(inactivity) + ")");
  }
};

struct RecordingBroadcast : BroadcastingPanel {
  Calls *calls = nullptr;
  void RemovePlayingWatching(const std::string &name) override {
    // The minus in the name marks a removal, here and in the method below: for ann the line reads
    // "live.Watching-(ann)".
    calls->push_back("live.Watching-(" + name + ")");
  }
  void RemoveUserBroadcaster(const std::string &name) override {
    calls->push_back("live.Broadcaster-(" + name + ")");
  }
};

struct RecordingChat : InGame_Chat_Controller {
  Calls *calls = nullptr;
  void OnGetMessages(const std::string &message, const std::string &from, const std::string &json,
                     MessageType type) override {
    // The type is written as its number, so reordering the enum's values changes the expected
    // texts. Nothing is quoted or escaped, and the JSON may hold commas itself, so compare the
    // whole line instead of splitting it.
    calls->push_back("chat.Get(" + message + "," + from + "," + json + "," +
                     std::to_string(static_cast<int>(type)) + ")");
  }
};

struct RecordingAppManager : AppManager {
  Calls *calls = nullptr;
  // Records sign-outs only: no start-up runs in this world.
  void Start() override {}
  void DisconnectUser(bool deletePref) override {
    calls->push_back("app.DisconnectUser(" + Flag(deletePref) + ")");
  }
};

struct RecordingBoard : UIMFBet {
  Calls *calls = nullptr;
  void AllBetsDownClick(bool fromServer) override {
    calls->push_back("board.AllBetsDown(" + Flag(fromServer) + ")");
  }
};

struct RecordingRack : InGame_Footer_ChipsPanel {
  Calls *calls = nullptr;
  void CheckDefaultChips() override { calls->push_back("rack.CheckDefaultChips"); }
};

struct RecordingLobby : Apifunctions {
  Calls *calls = nullptr;
  void DirectlyDeleteTable(const std::string &id, int index, bool isAdmin) override {
    calls->push_back("lobby.Delete(" + id + "," + std::to_string(index) + "," + Flag(isAdmin) + ")");
  }
};

struct RecordingMenu : UIMFMenu {
  Calls *calls = nullptr;
  void GoBackToMenu() override { calls->push_back("menu.GoBackToMenu"); }
};

class ServerEventsWorld {
public:
  // Used both in the player's record and in the socket's address, so the two agree.
  static constexpr const char *kToken = "TOKEN-4f9c2e1a";

  ServerEventsWorld() {
    auto &scene = world.scene();
    manager = Add<TSocketManager>(scene, "Socket");
    manager->PlayerDetailObj->screen_name = "me";
    manager->PlayerDetailObj->token = kToken;
    ui = Recorder<RecordingUIManager>(scene, "UI");
    game = Add<GameManager>(scene, "Game");
    rank = Recorder<RecordingRankTab>(scene, "Rank");
    toaster = Recorder<RecordingToaster>(scene, "Toaster");
    notice = Recorder<RecordingConnectionToast>(scene, "Notice");
    chat = Recorder<RecordingChat>(scene, "Chat");
    app = Recorder<RecordingAppManager>(scene, "App");
    board = Recorder<RecordingBoard>(scene, "Board");
    rack = Recorder<RecordingRack>(scene, "Rack");
    lobby = Recorder<RecordingLobby>(scene, "Lobby");
    menu = Recorder<RecordingMenu>(scene, "Menu");
    stats = Add<InGame_PlayerStatistics>(scene, "Stats");
    settings = Add<InGame_GameSettings>(scene, "Settings");
    footer = Add<InGame_Footer_Manager>(scene, "Footer");
    // A bare object without components, inactive at the start so that a test can tell when
    // something activates it.
    privateList = scene.CreateObject("PrivateList");
    privateList->SetActive(false);

    ui->RankTab_Core_ = rank;
    ui->Toaster = toaster;
    ui->GameChat = chat;
    ui->GameStatistic = stats;
    ui->gameSettings = settings;
    ui->TableList_PrivateCore = privateList;
    // With the next line this forms the path from the game manager through the real footer to the
    // recording rack.
    footer->ChipsPanel = rack;
    game->Footer = footer;
    // The controller is a plain member and not a scene component, so it does not pass through
    // Recorder() and needs its list set by hand.
    controller.calls = &calls;
    controller.ControllerStatus = UserStatus::User_Group;
    game->CurrentController = &controller;

    Tables table;
    table.id = "T1";
    table.type = "group";
    table.sync_id = "S1";
    // The UI gets its own copy; later changes must go through table(), not this local.
    ui->CurrentTableDetail = table;

    // Comes last, so the handlers find the scene linked and a current table set once the
    // connection opens.
    Connect();
  }

  // A new connection: a fresh client, wired as the socket manager wires every connection.
  void Connect() {
    // Automatic connecting is off so that the handlers can be attached before the socket opens;
    // otherwise they could miss its first events.
    platform::net::SocketOptions options;
    options.auto_connect = false;
    manager->socket =
        platform::net::Socket::Create(std::string("http://127.0.0.1/updates/") + kToken + "/", options);
    // The factory's newest socket is the one just created. The pointer must be refreshed on every
    // connection, or Push() would still address the earlier client.
    socket = &sockets.last();
    manager->HandlingData.SetEvents();
    socket->Open();
    socket->Accept();
  }

  // Records every raise of the five round-play events.
  void ListenToRoundPlay() {
    auto &h = manager->HandlingData;
    // Builds one listener per event name. The name is kept as a bare pointer, which is fine for
    // the string literals passed below; a temporary string's text would not live long enough. Only
    // the channel is logged, so "AdminJoins" raised on channel c1 gives "AdminJoins(c1)".
    auto record = [this](const char *name) {
      return [this, name](const Velmora::Events::EventGenericMessageArgs &e) {
        calls.push_back(std::string(name) + "(" + e.channel + ")");
      };
    };
    h.NewRoundResultArrived.Add(this, record("NewRoundResultArrived"));
    h.NewPlaceYourBetsArrived.Add(this, record("NewPlaceYourBetsArrived"));
    h.NewNoMoreBetsArrived.Add(this, record("NewNoMoreBetsArrived"));
    h.AdminJoins.Add(this, record("AdminJoins"));
    h.AdminLeaves.Add(this, record("AdminLeaves"));
  }

  // Pushes one envelope {a, d} on a channel; `d` null leaves the data out.
  void Push(const std::string &channel, const std::string &action, nlohmann::json d) {
    nlohmann::json envelope = {{"a", action}};
    if (!d.is_null())
      envelope["d"] = std::move(d);
    // The envelope travels as the sole element of an array: action "x" with data {"n":1} is sent
    // as [{"a":"x","d":{"n":1}}], and with null data as [{"a":"x"}]. An empty object is not null
    // and is still sent as "d".
    socket->Push(channel, nlohmann::json::array({envelope}));
  }

  // Gives the UI's own table, so edits take effect there directly. A current table must be set, as
  // the constructor leaves it.
  Tables &table() { return *ui->CurrentTableDetail; }

  TestWorld world;
  // Must exist before the constructor's body runs, because Connect() creates a socket there and
  // takes it from this factory.
  FakeSocket::Factory sockets;
  Calls calls;
  RecordingController controller;
  TSocketManager *manager = nullptr;
  FakeSocket *socket = nullptr;
  RecordingUIManager *ui = nullptr;
  GameManager *game = nullptr;
  RecordingRankTab *rank = nullptr;
  RecordingToaster *toaster = nullptr;
  RecordingConnectionToast *notice = nullptr;
  RecordingChat *chat = nullptr;
  RecordingAppManager *app = nullptr;
  RecordingBoard *board = nullptr;
  RecordingRack *rack = nullptr;
  RecordingLobby *lobby = nullptr;
  RecordingMenu *menu = nullptr;
  InGame_PlayerStatistics *stats = nullptr;
  InGame_GameSettings *settings = nullptr;
  InGame_Footer_Manager *footer = nullptr;
  platform::GameObject *privateList = nullptr;

  // The live-video panel exists only at tables with live video.
  RecordingBroadcast *AddBroadcast() { return Recorder<RecordingBroadcast>(world.scene(), "Live"); }

private:
  template <class T> static T *Add(platform::Scene &scene, const char *name) {
    return scene.CreateObject(name)->AddComponent<T>();
  }
  // Not static, unlike Add(), because it hands the new component this world's list. T needs a
  // `calls` field, which is still null while AddComponent runs.
  template <class T> T *Recorder(platform::Scene &scene, const char *name) {
    T *t = Add<T>(scene, name);
    t->calls = &calls;
    return t;
  }
};

} // namespace server_events_world
