#pragma once
// A table scene for round-play tests, built as the app builds it: the app's own round-play
// configuration (a fresh set per world), the in-game manager with its socket front, REST client,
// bets gate and table link watch, the table hub with a current table "T1", the dialog layer (the
// manual roll screen), the footer with its roll button and the dealer message panel (their least
// forms keep what they show), and recording stand-ins of the stick calls and the rank tab, which
// append one line per call to `calls`. A reload builds the same table again; the socket manager and
// its connection survive it. One world at a time: the scene's managers are static instances.
//
// The server is a FakeSocket the test answers (Answer, PushRoundResult), or, given a TestServer, a
// real connection to it:
//
//   RoundWorld w;                          // or RoundWorld w({&server});
//   w.Enter(UserStatus::Admin_Private);
//   w.Answer("place-your-bets", true);     // fake socket only
//   w.PressRoll();
//   EXPECT_EQ(w.State(), GameState::MyBets);

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/RoundPlayObjects.h"
#include "app/RoundPresentationObjects.h"
#include "bets/BettingRules.h"
#include "bets/InGame_BetsController.h"
#include "bets/UndoLastMove.h"
#include "history/RankTab_Core.h"
#include "history/RollsTab_Core.h"
#include "platform/core/Time.h"
#include "platform/services/Reachability.h"
#include "platform/store/Settings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIObject.h"
#include "round/DiceManager.h"
#include "round/GameManager.h"
#include "round/GameManager_State_Template.h"
#include "round/GameManager_Task_UI_Template.h"
#include "session/ApiManager.h"
#include "session/InGame_Server_Manager.h"
#include "session/SocketCallsManager.h"
#include "session/TSocketManager.h"
#include "social/BroadcastingPanel.h"
#include "support/FakeSocket.h"
#include "support/TestServer.h"
#include "support/TestWorld.h"
#include "table/Game_SoundsCalls.h"
#include "table/InGame_Footer_Manager.h"
#include "table/InGame_Footer_RollBtn.h"
#include "table/InGame_GameSettings.h"
#include "table/InGame_Message_Manager.h"
#include "table/SoundManager.h"
#include "table/UIManager.h"
#include "ui/ModalBehaviour_Simple.h"
#include "ui/ModalContainerBehaviour.h"
#include "ui/ModalQueueBehaviour.h"
#include "ui/ModalScene.h"

namespace round_world {

using Calls = std::vector<std::string>;

// The dice-out call waits this long unless a test sets `diceOutLength`, a roll's call `callLength`.
struct RecordingSoundCalls : Tovarin::GameManager::Sound::Game_SoundsCalls {
  Calls *calls = nullptr;
  float diceOutLength = 1.5f;
  float callLength = 1.5f;
  float PlayDiceAreOut(bool turbo) override {
    calls->push_back(std::string("call.DiceOut(") + (turbo ? "turbo" : "normal") + ")");
    return diceOutLength;
  }
  std::pair<float, std::string> PlayCall(const Tovarin::InGame::DiceAnimations::DiceAnimationSettings &roll,
                                         bool showCaption) override {
    calls->push_back("call.Roll(" + std::to_string(roll.DiceNumber1) + "," + std::to_string(roll.DiceNumber2) +
                     (showCaption ? ",caption" : "") + ")");
    return {callLength, std::to_string(roll.DiceNumber1 + roll.DiceNumber2)};
  }
};

struct RecordingRankTab : RankTab_Core {
  Calls *calls = nullptr;
  void Refresh(const std::string &id, bool force) override {
    calls->push_back("rank.Refresh(" + id + (force ? ",forced" : "") + ")");
  }
  void AddUserWinLoss(float amount, const std::string &name, bool refresh) override {
    calls->push_back("rank.WinLoss(" + std::to_string(static_cast<int>(amount)) + "," + name +
                     (refresh ? ",refresh" : "") + ")");
  }
  void ChangeActivePlayers(int players) override {
    calls->push_back("rank.Active(" + std::to_string(players) + ")");
  }
  void CheckPlayers(const std::vector<std::string> &players) override {
    calls->push_back("rank.Check(" + std::to_string(players.size()) + ")");
  }
};

// Keeps every message the dealer panel was asked to show, with the real time it showed.
struct RecordingMessage : InGame_Message_Manager {
  struct Shown {
    double at;
    std::string text;
  };
  std::vector<Shown> *shown = nullptr;
  void ShowMessage(InGame_MessageType type, bool useDefault, const std::string &text) override {
    InGame_Message_Manager::ShowMessage(type, useDefault, text);
    shown->push_back({platform::Time::realtimeSinceStartup(), shownText});
  }
};

struct RecordingBroadcast : BroadcastingPanel {
  Calls *calls = nullptr;
  void StopLive() override { calls->push_back("live.Stop"); }
};

// The table scene's parts of the current load.
struct TableParts {
  TSocketManager *sockets = nullptr;
  ApiManager *api = nullptr;
  SocketCallsManager *front = nullptr;
  GameManager *game = nullptr;
  UIManager *hub = nullptr;
  InGame_GameSettings *settings = nullptr;
  InGame_Footer_Manager *footer = nullptr;
  InGame_Footer_RollBtn *rollBtn = nullptr;
  RecordingMessage *message = nullptr;
  RecordingSoundCalls *stickCalls = nullptr;
  RecordingRankTab *rank = nullptr;
  RollsTab_Core *rolls = nullptr;
  DiceManager *dice = nullptr;
  SoundManager *sounds = nullptr;
  ModalScene dialogs;
  velmora::app::RoundPresentation presentation;
};

inline constexpr const char *kRoundToken = "tok-round-7e1";

struct RoundWorldOptions {
  // A running test server to play against; none plays against a FakeSocket.
  TestServer *server = nullptr;
  // The session's token and screen name (a signed-in account's, where the server must know who plays).
  std::string token = kRoundToken;
  std::string screenName = "ann";
};

class RoundWorld {
public:
  static constexpr const char *kToken = kRoundToken;
  using Options = RoundWorldOptions;

  explicit RoundWorld(Options options = Options{})
      : server_(options.server), token_(options.token), saved_settings_(platform::Settings::Current()) {
    platform::services::Reachability::SetBackend([this] { return reach; });
    const std::string base = server_ != nullptr ? server_->HttpBase() : "http://127.0.0.1:9/";
    platform::Settings::SetCurrent(platform::Settings::FromLayers(
        {nlohmann::json{{"servers", {{"live", {{"rest", base}}}, {"dev", {{"rest", base}}}}}}}));
    if (server_ == nullptr)
      fakes.emplace();
    world = std::make_unique<TestWorld>([this](platform::Scene &scene) { Build(scene); });
    Root session;
    session.token = token_;
    session.screen_name = options.screenName;
    if (server_ != nullptr) {
      world->SetFrameTime(0.001);
      // The manual clock runs far ahead of the server's: a long ping window keeps the link up
      // over minutes of manual time.
      server_->SetPing(100, 600000);
      server_->Register(token_);
      parts.sockets->ConnectToServer(session, {}, {});
      world->RunUntil([this] { return parts.sockets->SocketOpen(); }, 10);
    } else {
      parts.sockets->PlayerDetailObj = session;
      platform::net::SocketOptions socketOptions;
      socketOptions.auto_connect = false;
      parts.sockets->socket = platform::net::Socket::Create(base + "updates/" + token_ + "/", socketOptions);
      socket = &fakes->last();
      parts.sockets->HandlingData.SetEvents();
      socket->Open();
      socket->Accept();
    }
  }

  // A world fails its test when an error was logged, unless the test expects one.
  ~RoundWorld() {
    if (!errorsExpected)
      for (const auto &error : world->Errors())
        ADD_FAILURE() << "logged: " << error;
    world.reset();
    platform::services::Reachability::SetBackend(nullptr);
    platform::Settings::SetCurrent(saved_settings_);
  }

  RoundWorld(const RoundWorld &) = delete;
  RoundWorld &operator=(const RoundWorld &) = delete;

  // Enters round play at the current table as that kind of player.
  void Enter(UserStatus kind, RollBtnType roll = RollBtnType::RngRoll) {
    parts.game->CurrentRollType = roll;
    parts.game->EnterGame(kind);
  }
  GameManager_State_Controller &Controller() { return *parts.game->CurrentController; }
  GameManager_State_Template *Current() { return parts.game->CurrentController->currentState; }
  GameState State() { return Current()->stateName; }
  GameState_Progress Progress() { return Current()->stateStatus; }
  // Betting is open: the place-your-bets state has finished (its presentation too) and the gate lets
  // the player bet.
  bool BettingOpen() {
    const GameManager_State_Controller *controller = parts.game->CurrentController;
    if (controller == nullptr || !controller->IsReadyPlaceYourBets() || !parts.game->BetsController->AllowUserMakeBets)
      return false;
    const GameManager_Task_UI_Template *presentation = controller->currentState->UITask;
    return presentation == nullptr || !presentation->OnTask();
  }
  // What the dealer message panel shows now.
  const std::string &Banner() const { return parts.message->shownText; }

  void PressRoll() { parts.game->UserInteracted(UserRequest::ClickedRollBtn); }

  // Fake socket, round steps; each answers false when the round did not get there.
  // Enters as that kind of player and has the server open betting.
  bool OpenBetting(UserStatus kind = UserStatus::Admin_Private, RollBtnType roll = RollBtnType::RngRoll) {
    Enter(kind, roll);
    return Answer("place-your-bets", true) && Until([this] { return BettingOpen(); }, 5);
  }
  // From open betting: the roll press (its dice-out call silent) and the server accepting the bets.
  bool SendBets() {
    parts.stickCalls->diceOutLength = 0;
    PressRoll();
    world->Frame();
    return Answer("my-bets", true);
  }
  // From open betting through my-bets (and, at a group table, no-more-bets with every player ready)
  // to the dice-roll state with its roll requested; gives the time the state began.
  std::optional<double> ToTheRoll() {
    if (!SendBets())
      return std::nullopt;
    if (Controller().ControllerStatus == UserStatus::Admin_Group) {
      world->RunFor(0.6);
      if (!Answer("no-more-bets", true))
        return std::nullopt;
      Controller().Players = Controller().ActivePlayers;
    }
    if (!UntilState(GameState::DiceRoll, 20))
      return std::nullopt;
    const double began = world->Now();
    world->Frame();
    return began;
  }
  void PressNext() { parts.game->UserInteracted(UserRequest::NextState); }
  // The manual roll screen's buttons: a face picked in each row, then the confirm.
  void RollOnScreen(int die1, int die2) {
    parts.dice->diceToggle1.at(static_cast<std::size_t>(die1 - 1))->set_isOn(true);
    parts.dice->diceToggle2.at(static_cast<std::size_t>(die2 - 1))->set_isOn(true);
    ModalQueueBehaviour::modalBehaviours.at(UIModal::Type::ROLLSCREEN)->buttonConfirm->Press();
  }
  void CloseRollScreen() {
    platform::ui::PointerEventData data;
    data.button = platform::ui::PointerButton::Left;
    ModalQueueBehaviour::modalBehaviours.at(UIModal::Type::ROLLSCREEN)->buttonCancel->OnPointerClick(data);
  }
  // The manual roll screen is shown and its buttons are live.
  bool RollScreenOpen() {
    auto *window = parts.dialogs.queue->modalWindow();
    return window != nullptr && window->_isOpen &&
           window->modalMessage == &ModalContainerBehaviour::ins->modal_rollscreen && window->buttonConfirm &&
           window->buttonConfirm->gameObject()->activeInHierarchy();
  }

  // The commands sent so far, in order.
  std::vector<std::string> Sent() {
    std::vector<std::string> out;
    for (const auto &e : SentWithPayloads())
      out.push_back(e["event"]);
    return out;
  }
  // [{event, args}] of every command sent, in order.
  nlohmann::json SentWithPayloads() {
    nlohmann::json out = nlohmann::json::array();
    if (server_ != nullptr) {
      for (const auto &e : server_->Received(token_))
        if (e["kind"] == "event")
          out.push_back({{"event", e["event"]}, {"args", e["args"]}});
    } else {
      for (const auto &e : socket->emits())
        out.push_back({{"event", e.event}, {"args", e.args}});
    }
    return out;
  }

  // Fake socket: answers the newest command of that name still awaiting its acknowledgement.
  bool Answer(const std::string &event, nlohmann::json ack) {
    const auto &emits = socket->emits();
    for (auto it = emits.rbegin(); it != emits.rend(); ++it)
      if (it->event == event && it->ack_id && socket->AnswerAck(*it->ack_id, nlohmann::json::array({ack})))
        return true;
    return false;
  }
  bool Answer(const std::string &event, bool success) {
    return Answer(event, nlohmann::json{{"success", success}, {"table_id", "T1"}, {"sync_id", "S1"}});
  }
  // Fake socket: the server's round result on the player's private channel.
  void PushRoundResult(nlohmann::json d) {
    socket->Push("private", nlohmann::json::array({{{"a", "round.results"}, {"d", std::move(d)}}}));
  }
  void PushRoundResult() { PushRoundResult(RoundResultData(25)); }
  static nlohmann::json RoundResultData(float bankrollChange) {
    return {{"table_id", "T1"},
            {"bankroll", 1025},
            {"bankroll_change", bankrollChange},
            {"roll", {{"dice_one", 3}, {"dice_two", 4}, {"puck_number", 0}}}};
  }

  bool Until(const std::function<bool()> &done, double seconds = 10) {
    return world->RunUntil(done, seconds);
  }
  bool UntilState(GameState state, double seconds = 10) {
    return Until(
        [&] { return parts.game->CurrentController != nullptr && Current() != nullptr && State() == state; },
        seconds);
  }

  // Declared first: the configuration outlives the scene, which ends its rounds when it goes.
  std::unique_ptr<velmora::app::RoundPlayObjects> objects = velmora::app::MakeRoundPlayObjects();
  // Hands out the fake sockets, unless the world plays against a server.
  std::optional<FakeSocket::Factory> fakes;
  Calls calls;
  std::vector<RecordingMessage::Shown> shown;
  TableParts parts;
  platform::services::NetworkReachability reach =
      platform::services::NetworkReachability::ReachableViaLocalAreaNetwork;
  std::unique_ptr<TestWorld> world;
  FakeSocket *socket = nullptr;
  bool errorsExpected = false;

private:
  void Build(platform::Scene &scene) {
    TableParts p;
    // A second socket manager gives way to the one that survived the reload.
    p.sockets = scene.CreateObject("SocketManager")->AddComponent<TSocketManager>();
    if (TSocketManager::ins != nullptr)
      p.sockets = TSocketManager::ins;
    p.api = scene.CreateObject("ApiManager")->AddComponent<ApiManager>();
    p.front = scene.CreateObject("SocketCallsManager")->AddComponent<SocketCallsManager>();
    p.front->SendOnlyNotSuccesful = false;
    p.front->TApi = p.api;
    p.game = velmora::app::BuildRoundPlay(scene, *objects);

    auto *table = scene.CreateObject("Table");
    p.hub = table->AddComponent<UIManager>();
    p.settings = table->AddComponent<InGame_GameSettings>();
    p.hub->gameSettings = p.settings;
    p.rank = table->AddComponent<RecordingRankTab>();
    p.rank->calls = &calls;
    p.hub->RankTab_Core_ = p.rank;
    p.rolls = table->AddComponent<RollsTab_Core>();
    p.hub->RollsTab_Core_ = p.rolls;
    p.dice = table->AddComponent<DiceManager>();
    table->AddComponent<BettingRules>();
    table->AddComponent<UndoLastMove>();
    p.sounds = table->AddComponent<SoundManager>();
    Tables current;
    current.id = "T1";
    current.sync_id = "S1";
    p.hub->CurrentTableDetail = current;

    p.footer = table->AddComponent<InGame_Footer_Manager>();
    p.rollBtn = table->AddComponent<InGame_Footer_RollBtn>();
    p.footer->RollBtn = p.rollBtn;
    p.message = table->AddComponent<RecordingMessage>();
    p.message->shown = &shown;
    p.stickCalls = table->AddComponent<RecordingSoundCalls>();
    p.stickCalls->calls = &calls;
    p.game->Footer = p.footer;
    p.game->Message = p.message;
    p.game->CallManager = p.stickCalls;

    auto *canvas = platform::ui::CreateUIObject(scene, "Canvas");
    canvas->AddComponent<platform::ui::Canvas>();
    p.dialogs = BuildModalScene(canvas);
    p.dice->UsePicker(p.dialogs.rollPicker);
    // The dice view in the board's dice area and the chip effects above the board.
    auto *diceArea = platform::ui::CreateUIObject(scene, "DiceArea", canvas);
    auto *effectLayer = platform::ui::CreateUIObject(scene, "EffectLayer", canvas);
    p.presentation = velmora::app::BuildRoundPresentation(diceArea, effectLayer, p.game);
    parts = p;
  }

  TestServer *server_ = nullptr;
  std::string token_;
  platform::Settings saved_settings_;
};

} // namespace round_world
