// The dealer's banner over the table: one view per kind of message, the place-your-bets chip sound, the
// publisher's logos and the connecting view, the outlined caption; and the idle check of a one-player
// table.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TableWorld.h"
#include "lobby/InMenu_Server_Manager.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UIObject.h"
#include "round/GameManager.h"
#include "social/ToastAdminGroup_Manager.h"
#include "support/TestWorld.h"
#include "table/Game_SoundsCalls.h"
#include "table/InGame_IdleChec.h"
#include "table/InGame_Message_Manager.h"
#include "table/UIManager.h"

namespace {

using table_world::TableWorld;
using Tovarin::InGame::DiceAnimations::RollSound;

// The members depend on their order: w is built first, and only then is the banner read from
// GameManager::ins. The constructor gives the hub a table record without seating anyone; the
// snapshot tests call SitPrivate themselves.
struct BannerWorld {
  TableWorld w;
  InGame_Message_Manager *message = GameManager::ins->Message;

  BannerWorld() { w.hub()->CurrentTableDetail = TableWorld::TableRecord(); }
  // Returns the first view of the given type, or null if there is none. The tests dereference the
  // result at once, so a type they ask for needs a view in Messages.
  InGame_Message_UIShow *View(InGame_MessageType type) const {
    for (auto *view : message->Messages)
      if (view->type == type)
        return view;
    return nullptr;
  }
  long ChipSounds() const { return std::count(w.sounds.begin(), w.sounds.end(), "ChipsSelection"); }
  // True only if the object and all its parents are active, so the tests call ShowPanel before
  // they expect a view to be shown.
  bool Shown(const platform::GameObject *object) const { return object->activeInHierarchy(); }
};

TEST(DealerBanner, PlaceYourBetsTwiceOnlyChangesTheTextAndSoundsTheChipsASecondAfterEach) {
  BannerWorld b;
  b.message->ShowPanel();
  // With true the view supplies its own caption, here "Place your bets"; with false the passed
  // text is shown.
  b.message->ShowMessage(InGame_MessageType::PlaceYourBets, true, "");
  InGame_Message_UIShow *view = b.View(InGame_MessageType::PlaceYourBets);
  ASSERT_TRUE(b.Shown(view->_message));
  EXPECT_EQ(view->message->text, "Place your bets");
  b.w.world.RunFor(0.5);
  b.message->ShowMessage(InGame_MessageType::PlaceYourBets, false, "Place your bets now");
  EXPECT_EQ(b.message->currentMessage, view);
  EXPECT_EQ(view->message->text, "Place your bets now");
  // Goes through all views, so a second view left on beside the current one fails as well.
  for (auto *other : b.message->Messages)
    EXPECT_EQ(b.Shown(other->_message), other == view);

  // The first message came at 0 s and the second at 0.5 s. The checks fall at 0.98, 1.02 and 1.52
  // s, which shows that the second message neither cancels nor delays the chip sound of the first.
  b.w.world.RunFor(0.48); // 0.98 s after the first
  EXPECT_EQ(b.ChipSounds(), 0);
  b.w.world.RunFor(0.04);
  EXPECT_EQ(b.ChipSounds(), 1);
  b.w.world.RunFor(0.5); // 1.02 s after the second
  EXPECT_EQ(b.ChipSounds(), 2);
}

TEST(DealerBanner, AnotherKindHidesTheViewShownAndTheCaptionIsOutlinedOnlyWhereItCanBe) {
  BannerWorld b;
  b.message->ShowPanel();
  b.message->ShowMessage(InGame_MessageType::NoMoreBets, true, "");
  // Asks for a red outline on a view that has none: the caption must still change, and outlineOn
  // must stay false.
  b.message->ShowMessageWithOutline(InGame_MessageType::NormalMessage, platform::ui::Color(1, 0, 0, 1), false,
                                    "Waiting for the admin");
  EXPECT_FALSE(b.Shown(b.View(InGame_MessageType::NoMoreBets)->_message));
  EXPECT_EQ(b.View(InGame_MessageType::NormalMessage)->message->text, "Waiting for the admin");
  EXPECT_FALSE(b.message->outlineOn); // the plain view has no outline

  b.message->HidePanel();
  EXPECT_FALSE(b.Shown(b.message->_panel));
  EXPECT_EQ(b.message->onMessage, InGame_MessageType::Nothing);
  // Uses activeSelf because activeInHierarchy is also false under a hidden parent; this proves
  // that the view itself was switched off.
  EXPECT_FALSE(b.View(InGame_MessageType::NormalMessage)->_message->activeSelf());
}

TEST(DealerBanner, APublishedTableShowsTheLogosWithEveryMessageAndOthersHideTheSpecialView) {
  BannerWorld b;
  b.message->ShowPanel();
  b.message->ShowSpecial(SpecialGameMessages::ConnectingToServer);
  EXPECT_TRUE(b.Shown(b.message->ConnectingToServer->_message));
  EXPECT_EQ(b.message->ConnectingToServer->message->text, "Connecting to the server...");
  // An ordinary message replaces the special view and, while the table is unpublished, leaves
  // onSpecial at Nothing.
  b.message->ShowMessage(InGame_MessageType::NormalMessage, false, "Hello");
  EXPECT_FALSE(b.Shown(b.message->ConnectingToServer->_message));
  EXPECT_EQ(b.message->onSpecial, SpecialGameMessages::Nothing);

  // Changed on the hub's current record after earlier messages, so the next ShowMessage has to
  // pick it up. Two kinds are tried because the logos accompany the message whatever its view.
  b.w.hub()->CurrentTableDetail->published = true;
  for (auto kind : {InGame_MessageType::PlaceYourBets, InGame_MessageType::RoundResult}) {
    b.message->ShowMessage(kind, true, "");
    EXPECT_TRUE(b.Shown(b.message->PublisherLogo));
    EXPECT_EQ(b.message->onSpecial, SpecialGameMessages::Logos);
  }
  b.message->HidePanel();
  EXPECT_FALSE(b.message->PublisherLogo->activeSelf());
}

TEST(DealerBannerSnapshot, AWinningCallOutlinedGreen) {
  BannerWorld b;
  b.w.SitPrivate(TableWorld::TableRecord(), nullptr);
  b.message->ShowPanel();
  // The puck stands on 8 and the dice below show 4 + 4, so the roll hits the point, with a win of
  // 120. The number is set before PlayCall.
  DiceManager::ins->PuckNumber = 8;
  Tovarin::GameManager::Sound::Game_SoundsCalls::Settings roll;
  roll.DiceNumber1 = roll.DiceNumber2 = 4;
  roll.IsPuckOn = true;
  roll.RollSound = RollSound::Full;
  roll.WinLoss = 120;
  GameManager::ins->CallManager->PlayCall(roll, true);
  b.w.WriteShots("calls_banner_green");
}

TEST(DealerBannerSnapshot, PlaceYourBetsAtAPublishedTable) {
  BannerWorld b;
  Tables table = TableWorld::TableRecord();
  // Set in the record before sitting down, so the table is published from the start.
  table.published = true;
  b.w.SitPrivate(table, nullptr);
  b.message->ShowPanel();
  b.message->ShowMessage(InGame_MessageType::PlaceYourBets, true, "");
  b.w.WriteShots("calls_banner_published");
}

// A one-player table's idle check: a hub that records the way back to the menu, the menu's link state
// and a toast queue that records the notices.
struct IdleHub : UIManager {
  // Counts the calls and does nothing else, so a test can run past the limit without leaving the
  // table.
  int backToMenu = 0;
  void SetbacktoMenu(bool) override { ++backToMenu; }
};
struct IdleToasts : ToastAdminGroup_Manager {
  int inactivity = 0;
  // Counts only calls that pass true; any other toast leaves the number alone.
  void ShowToastWithID(bool inactivity_) override { inactivity += inactivity_ ? 1 : 0; }
};

// The three pointers stand before world because the lambda fills them while world is being built.
// Declared after it, their null initializers would run later and wipe them out. The events object
// uses the engine and scene of world, so it comes after and is destroyed first.
struct IdleWorld {
  IdleHub *hub = nullptr;
  IdleToasts *toasts = nullptr;
  InMenu_Server_Manager *link = nullptr;
  TestWorld world{[this](platform::Scene &scene) {
    platform::GameObject *object = scene.CreateObject("Table");
    hub = object->AddComponent<IdleHub>();
    link = object->AddComponent<InMenu_Server_Manager>();
    toasts = object->AddComponent<IdleToasts>();
    object->AddComponent<InGame_IdleChec>()->ToastManagerShow = toasts;
  }};
  platform::ui::EventSystem events{world.engine(), world.scene()};

  explicit IdleWorld(const std::string &players = "one") {
    Tables table;
    table.id = "T1";
    table.no_of_players = players;
    hub->CurrentTableDetail = table;
    // The table and the link state are set before the first Frame, so the idle check does not run
    // a frame without them.
    link->gameState = ServerGameState::InGame;
    world.Frame();
  }
  // Sends press and release in separate frames, so that each is handled on its own. The event is
  // reused, so both carry the same button and position.
  void Touch() {
    platform::render::InputEvent e;
    e.kind = platform::render::InputEvent::PointerDown;
    e.button = 1;
    events.Queue(e);
    world.Frame();
    e.kind = platform::render::InputEvent::PointerUp;
    events.Queue(e);
    world.Frame();
  }
};

TEST(IdleCheck, OneToastAfterSixMinutesAndBackToTheMenuAfterSixteen) {
  IdleWorld w;
  // The toast is due at 360 s and the return to the menu at 960 s. Each limit is bracketed by 0.1
  // s on both sides: 359.9 and 360.1, then 959.9 and 960.1.
  w.world.RunFor(359.9);
  EXPECT_EQ(w.toasts->inactivity, 0);
  w.world.RunFor(0.2);
  EXPECT_EQ(w.toasts->inactivity, 1);
  w.world.RunFor(599.8); // 959.9 s
  EXPECT_EQ(w.toasts->inactivity, 1);
  EXPECT_EQ(w.hub->backToMenu, 0);
  w.world.RunFor(0.2);
  EXPECT_EQ(w.hub->backToMenu, 1);
  EXPECT_EQ(platform::PlayerPrefs::GetInt("KickedForInactivity", 0), 1);
}

TEST(IdleCheck, ATouchRestartsTheCountAndAllowsANewToast) {
  IdleWorld w;
  w.world.RunFor(361);
  EXPECT_EQ(w.toasts->inactivity, 1);
  w.world.RunFor(139); // 500 s
  w.Touch();
  // The touch at 500 s starts a new count: 359 s later no second toast is due, and 2 s more pass
  // the 360 s limit again.
  w.world.RunFor(359);
  EXPECT_EQ(w.toasts->inactivity, 1);
  w.world.RunFor(2);
  EXPECT_EQ(w.toasts->inactivity, 2);
  EXPECT_EQ(w.hub->backToMenu, 0);
}

TEST(IdleCheck, OnlyOnePlayerTablesInGameAreWatched) {
  IdleWorld group("many");
  group.world.RunFor(1000);
  // Neither number can go below zero, so a sum of 0 means that both are 0. The 1000 s run is
  // beyond both the 360 s and the 960 s limit.
  EXPECT_EQ(group.toasts->inactivity + group.hub->backToMenu, 0);
}

TEST(IdleCheck, NothingHappensInTheMenu) {
  IdleWorld menu;
  // The constructor has already run one frame in the game, so this also covers leaving the game
  // after the check has started.
  menu.link->gameState = ServerGameState::SocketConnected;
  menu.world.RunFor(1000);
  EXPECT_EQ(menu.toasts->inactivity + menu.hub->backToMenu, 0);
}

} // namespace
