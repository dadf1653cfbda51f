/*
 * Assembles the whole app scene for a practice round and undoes its global effects afterwards. A
 * test queues dice, clicks at canvas positions and runs frames until a condition on the game state
 * holds, then reads the bankroll, `calls` or the socket. The game's objects are reached through
 * static `ins` pointers and the settings are global too, so worlds should live one after another,
 * not side by side.
 */
#pragma once
// A practice table as `velmora --practice NAME` sits the player at it: the app's scene with the
// practice seat, an event system on a 1920 x 1080 screen, the world's scripted dice, and a socket manager holding
// an open FakeSocket, so that anything a practice round sent would show in `socket->emits()`. The
// rank tab and the local ranking are recorders that append to `calls`.
//
//   PracticeWorld w("Money");
//   w.Roll(3, 4);             // the next draw gives these dice
//   w.PickChip(ChipType::c25);
//   w.Click(w.Middle("PASSLINE"));
//   w.PressRollButton();
//   w.UntilBettingOpen();

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/PracticeSeat.h"
#include "app/SceneBuilder.h"
#include "bets/InGame_BetsController.h"
#include "bets/InGame_Footer_ChipsPanel.h"
#include "bets/InGame_Footer_ChipsSelector.h"
#include "bets/MainBetsRules.h"
#include "bets/ObjectDetails.h"
#include "history/AllMangerOn.h"
#include "history/RankTab_Core.h"
#include "history/RollsTab_Core.h"
#include "platform/core/Random.h"
#include "platform/render/FrameBuffer.h"
#include "platform/render/InputEvent.h"
#include "platform/render/UIRenderer.h"
#include "platform/store/Settings.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UIObject.h"
#include "round/DiceManager.h"
#include "round/GameManager.h"
#include "round/GameManager_State_Template.h"
#include "round/GameManager_Task_UI_DiceRoll.h"
#include "session/TSocketManager.h"
#include "support/FakeSocket.h"
#include "support/TestWorld.h"
#include "table/InGame_Footer_Manager.h"
#include "table/InGame_Footer_RollBtn.h"
#include "table/InGame_PlayerStatistics.h"
#include "table/UIManager.h"

namespace practice_world {

using Calls = std::vector<std::string>;

// `calls` must be set before a method runs, as there is no null check. The const method can still
// append, because const covers the pointer and not the vector behind it. The copy holds one player
// named Guest.
struct RecordingRank : RankTab_Core {
  Calls *calls = nullptr;
  void RefreshGuest(bool toTop) override { calls->push_back(toTop ? "rank.RefreshGuest(top)" : "rank.RefreshGuest"); }
  std::vector<Velmora::Type::Player> CopyLeaderboard() const override {
    calls->push_back("rank.Copy");
    Velmora::Type::Player me;
    me.screen_name = "Guest";
    return {me};
  }
};

struct RecordingRanking : AllMangerOn {
  Calls *calls = nullptr;
  void SetRollEvent(int total) override { calls->push_back("ranking.Rolled(" + std::to_string(total) + ")"); }
};

class PracticeWorld {
public:
  // The name must be one PracticeTableIndex finds, since its result is dereferenced unchecked. The
  // present settings are saved in the initialiser list, before the body replaces them.
  explicit PracticeWorld(const std::string &table = "Money")
      : index_(*velmora::app::PracticeTableIndex(table)), saved_settings_(platform::Settings::Current()) {
    // Both server entries point at the loopback address, so either choice stays on this machine.
    // This comes before the scene is built, so the scene's code reads these settings.
    platform::Settings::SetCurrent(platform::Settings::FromLayers({nlohmann::json{
        {"servers", {{"live", {{"rest", kBase}}}, {"dev", {{"rest", kBase}}}}}}}));
    platform::ui::Screen::SetSize(1920, 1080);
    // The builder works on the scene it is handed, because `world` is not assigned until
    // make_unique returns.
    world = std::make_unique<TestWorld>([this](platform::Scene &scene) {
      velmora::app::BuildScene(scene);
      velmora::app::SitAtPracticeTable(scene, index_);
    });
    random = &world->random();
    events = std::make_unique<platform::ui::EventSystem>(world->engine(), world->scene());
    // The socket is open before the first frame, and the recorders are put in after it, replacing
    // what the scene left in those places.
    OpenSocket();
    world->Frame();
    Record();
  }
  // Any error logged during the test fails it here, so the log is read while the world still
  // exists. The event system was built on the world's engine and scene and goes before them; the
  // old settings return last.
  ~PracticeWorld() {
    for (const auto &error : world->Errors())
      ADD_FAILURE() << "logged: " << error;
    events.reset();
    world.reset();
    platform::Settings::SetCurrent(saved_settings_);
  }
  // The recorders hold the address of `calls`, so a copy would leave them writing to the first
  // world.
  PracticeWorld(const PracticeWorld &) = delete;
  PracticeWorld &operator=(const PracticeWorld &) = delete;

  // These read the static pointers afresh on each call, so they follow a reload instead of keeping
  // objects that are gone.
  UIManager *hub() const { return UIManager::ins; }
  DiceManager *dice() const { return DiceManager::ins; }
  GameManager *game() const { return GameManager::ins; }
  GameManager_State_Template *Current() const { return game()->CurrentController->currentState; }
  GameState State() const { return Current()->stateName; }
  float Bankroll() const { return hub()->GameStatistic->bankroll; }

  // The next draw gives these two dice.
  void Roll(int die1, int die2) { random->QueueInt((die2 - 1) * 6 + (die1 - 1)); }

  // Betting is open and the place-your-bets presentation over.
  bool BettingOpen() const {
    // The null check comes first because Current() goes through the same controller.
    const GameManager_State_Controller *controller = game()->CurrentController;
    return controller != nullptr && controller->IsReadyPlaceYourBets() && game()->BetsController->AllowUserMakeBets &&
           (Current()->UITask == nullptr || !Current()->UITask->OnTask());
  }
  bool UntilBettingOpen(double seconds = 30) {
    return world->RunUntil([this] { return BettingOpen(); }, seconds);
  }
  bool UntilState(GameState state, double seconds = 30) {
    return world->RunUntil([&] { return State() == state; }, seconds);
  }

  ObjectDetails *Spot(const std::string &name) const { return dice()->mainBets->FindBets(name); }
  static platform::ui::Vector2 Middle(const platform::GameObject *object) {
    return platform::ui::RectOf(const_cast<platform::GameObject *>(object))->WorldRect().center();
  }
  platform::ui::Vector2 Middle(const std::string &spot) const { return Middle(Spot(spot)->gameObject()); }

  // A click through the event system, as the window delivers it (canvas units are pixels here).
  void Click(platform::ui::Vector2 at, int button = 1) {
    using K = platform::render::InputEvent;
    // The move puts the pointer over the target before the press. The three events are queued
    // together and handled by the one frame below.
    for (K::Kind kind : {K::PointerMove, K::PointerDown, K::PointerUp}) {
      K e;
      e.kind = kind;
      e.x = at.x;
      // Canvas y grows upwards and window y downwards: a spot at 200 is sent as 880.
      e.y = 1080 - at.y;
      e.button = button;
      events->Queue(e);
    }
    world->Frame();
  }
  // If no selector carries this chip, nothing is clicked and no failure is added.
  void PickChip(ChipType chip) {
    for (InGame_Footer_ChipsSelector *selector : game()->Footer->ChipsPanel->Chips)
      if (selector->OwnChip == chip)
        Click(Middle(selector->gameObject()));
  }
  void PressRollButton() {
    // The footer has more than one roll button, and the first one shown is used.
    for (auto *button : game()->Footer->RollBtn->m_RollButtons)
      if (button != nullptr && button->gameObject()->activeInHierarchy())
        return Click(Middle(button->gameObject()));
    ADD_FAILURE() << "no roll button shown";
  }

  // The screen as the window would show it, written to build/tests.
  void Snapshot(const std::string &file) {
    platform::render::FrameBuffer frame(1920, 1080);
    frame.Clear(0xFF000000);
    platform::render::UIRenderer().Draw(world->scene(), frame);
    std::string error;
    EXPECT_TRUE(frame.WritePng(file, &error)) << error;
  }

  // After a reload the recorders are made again.
  void Record() {
    // `calls` belongs to this class, so entries from before a reload are kept when new recorders
    // are made.
    auto *object = world->scene().CreateObject("Recorders");
    rank = object->AddComponent<RecordingRank>();
    rank->calls = &calls;
    hub()->RankTab_Core_ = rank;
    auto *ranking = object->AddComponent<RecordingRanking>();
    // The pointer is set before the claim below makes this recorder the one others find.
    ranking->calls = &calls;
    platform::ClaimInstance(AllMangerOn::ins, static_cast<AllMangerOn *>(ranking),
                            platform::InstancePolicy::LastWins);
  }

  static constexpr const char *kBase = "http://127.0.0.1:9/";
  Calls calls;
  // Declared before `world`, so it exists when the socket is created and outlasts the scene.
  FakeSocket::Factory fakes;
  // Owned by `world`. Roll() packs both dice into one draw from 0 to 35: Roll(3, 4) queues 3 * 6 +
  // 2 = 20.
  platform::ScriptedRandom *random = nullptr;
  std::unique_ptr<TestWorld> world;
  std::unique_ptr<platform::ui::EventSystem> events;
  FakeSocket *socket = nullptr;
  RecordingRank *rank = nullptr;

private:
  // The session is stored first, then the socket is made without connecting by itself. The
  // handlers are registered before Open() and Accept(), so they are in place when the connection
  // events arrive.
  void OpenSocket() {
    TSocketManager *sockets = TSocketManager::ins;
    Root session;
    session.token = "tok-practice-1";
    sockets->PlayerDetailObj = session;
    platform::net::SocketOptions options;
    options.auto_connect = false;
    sockets->socket = platform::net::Socket::Create(std::string(kBase) + "updates/tok-practice-1/", options);
    socket = &fakes.last();
    sockets->HandlingData.SetEvents();
    socket->Open();
    socket->Accept();
  }

  int index_;
  platform::Settings saved_settings_;
};

} // namespace practice_world
