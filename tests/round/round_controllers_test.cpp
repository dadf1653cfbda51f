// The round controllers and the in-game manager: transitions, round inputs, step mode, banners,
// the ready count, the player lists, the rack notice, and entering and leaving a table.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bets/UIMFBet.h"
#include "round/GameManager_State_Controller_AdminGroup.h"
#include "round/GameManager_State_Controller_AdminRealGroup.h"
#include "round/GameManager_State_Controller_Guest.h"
#include "round/GameMenu_States.h"
#include "support/RoundWorld.h"

namespace {

using round_world::RoundWorld;
using P = GameState_Progress;
using S = GameState;

// A controller whose states hold no tasks: a switch starts nothing that could move on by itself.
struct Bare {
  // The controller gets plain pointers to the states inside this object, so a Bare has to stay
  // where it was built. The tests call ExitController before it goes out of scope, while the
  // states still exist.
  explicit Bare(std::unique_ptr<GameManager_State_Controller> c, bool withWait = true)
      : controller(std::move(c)) {
    // With DoOnlineFirst off, entering a state does not begin with a server request. All()
    // includes the wait state even when the controller is not given it.
    for (GameManager_State_Template *s : All())
      s->DoOnlineFirst = false;
    controller->PlaceYourBets = &placeYourBets;
    controller->MyBets = &myBets;
    controller->NoMoreBets = &noMoreBets;
    controller->DiceRolling = &diceRoll;
    controller->RoundResult = &roundResult;
    // A null WaitingChanges stands for a table without a wait state, where an error has to fall
    // back to place-your-bets or stay.
    controller->WaitingChanges = withWait ? &wait : nullptr;
    controller->DebugMode = false;
  }
  std::vector<GameManager_State_Template *> All() {
    return {&placeYourBets, &myBets, &noMoreBets, &diceRoll, &roundResult, &wait};
  }
  // Finds a state by its enum value, so the table can name states without holding pointers. It
  // returns null when no state has that name.
  GameManager_State_Template *Of(S s) {
    for (auto *state : All())
      if (state->stateName == s)
        return state;
    return nullptr;
  }
  std::unique_ptr<GameManager_State_Controller> controller;
  GameMenu_States_PlaceYourBets placeYourBets;
  GameMenu_States_MyBets myBets;
  GaneMenu_States_NoMoreBets noMoreBets;
  GameMenu_States_DiceRoll diceRoll;
  GaneMenu_States_RoundResult roundResult;
  GaneMenu_States_WaitForChanges wait;
};

enum class Kind { Guest, Owner, Admin };

// The kinds do not follow the class names: Owner is the AdminGroup controller and Admin the
// AdminRealGroup one. The rows and banners below go by the kind, so swapping the two classes would
// fail them.
std::unique_ptr<GameManager_State_Controller> Make(Kind kind) {
  switch (kind) {
  case Kind::Guest:
    return std::make_unique<GameManager_State_Controller_Guest>();
  case Kind::Owner:
    return std::make_unique<GameManager_State_Controller_AdminGroup>();
  case Kind::Admin:
    return std::make_unique<GameManager_State_Controller_AdminRealGroup>();
  }
  return nullptr;
}

const char *KindName(Kind k) { return k == Kind::Guest ? "guest" : k == Kind::Owner ? "owner" : "admin"; }

// One row: a controller of this kind sits in `finished`, which reports `progress`, and should end
// in `next`. The owner's MyBets with Error goes to WaitForChanges, but with withWait false the
// same report leads to PlaceYourBet.
struct TransitionCase {
  Kind kind;
  S finished;
  P progress;
  // The state switched to; nullopt to stay.
  std::optional<S> next;
  bool withWait = true;
  // The "roll-dice" before ended unanswered or refused.
  bool rollHidden = false;
};

// The kinds part at few points. After MyBets the admin goes through NoMoreBets while the others
// roll at once, and a finished wait state returns the owner and the admin to PlaceYourBet but
// leaves the guest where he is. Starting, Progressing and NonExisting move nobody.
const TransitionCase kTransitions[] = {
    {Kind::Guest, S::PlaceYourBet, P::Succesfull, std::nullopt},
    {Kind::Guest, S::MyBets, P::Succesfull, S::DiceRoll},
    {Kind::Guest, S::NoMoreBets, P::Succesfull, std::nullopt},
    {Kind::Guest, S::WaitForChanges, P::Succesfull, std::nullopt},
    {Kind::Guest, S::DiceRoll, P::Succesfull, S::RoundResult},
    {Kind::Guest, S::RoundResult, P::Succesfull, S::PlaceYourBet},
    {Kind::Guest, S::PlaceYourBet, P::Error, S::WaitForChanges},
    {Kind::Guest, S::PlaceYourBet, P::Error, std::nullopt, false},
    {Kind::Guest, S::DiceRoll, P::Error, S::PlaceYourBet},
    {Kind::Guest, S::MyBets, P::Error, S::PlaceYourBet},
    {Kind::Guest, S::RoundResult, P::Error, S::PlaceYourBet},
    {Kind::Guest, S::MyBets, P::Starting, std::nullopt},

    {Kind::Owner, S::PlaceYourBet, P::Succesfull, std::nullopt},
    {Kind::Owner, S::MyBets, P::Succesfull, S::DiceRoll},
    {Kind::Owner, S::NoMoreBets, P::Succesfull, std::nullopt},
    {Kind::Owner, S::WaitForChanges, P::Succesfull, S::PlaceYourBet},
    {Kind::Owner, S::DiceRoll, P::Succesfull, S::RoundResult},
    {Kind::Owner, S::RoundResult, P::Succesfull, S::PlaceYourBet},
    {Kind::Owner, S::PlaceYourBet, P::Error, S::WaitForChanges},
    {Kind::Owner, S::PlaceYourBet, P::Error, std::nullopt, false},
    {Kind::Owner, S::DiceRoll, P::Error, S::PlaceYourBet},
    {Kind::Owner, S::DiceRoll, P::Error, S::WaitForChanges, true, true},
    {Kind::Owner, S::DiceRoll, P::Error, S::PlaceYourBet, false, true},
    {Kind::Owner, S::MyBets, P::Error, S::WaitForChanges},
    {Kind::Owner, S::MyBets, P::Error, S::PlaceYourBet, false},
    {Kind::Owner, S::RoundResult, P::Error, S::WaitForChanges},
    {Kind::Owner, S::WaitForChanges, P::Error, S::WaitForChanges},
    {Kind::Owner, S::RoundResult, P::Progressing, std::nullopt},

    {Kind::Admin, S::PlaceYourBet, P::Succesfull, std::nullopt},
    {Kind::Admin, S::MyBets, P::Succesfull, S::NoMoreBets},
    {Kind::Admin, S::NoMoreBets, P::Succesfull, S::DiceRoll},
    {Kind::Admin, S::WaitForChanges, P::Succesfull, S::PlaceYourBet},
    {Kind::Admin, S::DiceRoll, P::Succesfull, S::RoundResult},
    {Kind::Admin, S::RoundResult, P::Succesfull, S::PlaceYourBet},
    {Kind::Admin, S::PlaceYourBet, P::Error, S::WaitForChanges},
    {Kind::Admin, S::DiceRoll, P::Error, S::PlaceYourBet},
    {Kind::Admin, S::DiceRoll, P::Error, S::WaitForChanges, true, true},
    {Kind::Admin, S::NoMoreBets, P::Error, S::WaitForChanges},
    {Kind::Admin, S::NoMoreBets, P::Error, S::PlaceYourBet, false},
    {Kind::Admin, S::MyBets, P::NonExisting, std::nullopt},
};

TEST(RoundControllers, SwitchByTheTransitionTable) {
  RoundWorld w;
  for (const auto &c : kTransitions) {
    Bare bare(Make(c.kind), c.withWait);
    auto &controller = *bare.controller;
    GameManager_State_Template *finished = bare.Of(c.finished);
    // The state is set directly instead of being entered, so each row starts from its state
    // without the steps that would normally lead there.
    controller.currentState = finished;
    // This matters for a failed DiceRoll only in the owner's and admin's rows: with it set they go
    // to the wait state, and without one the owner falls back to PlaceYourBet.
    controller.RollMayBeHidden = c.rollHidden;
    controller.Handle_OnFullTaskDone(c.finished, c.progress, false);
    // The pointers are compared, so staying means that the very same state object is still
    // current.
    GameManager_State_Template *expected = c.next ? bare.Of(*c.next) : finished;
    EXPECT_EQ(controller.currentState, expected)
        << KindName(c.kind) << " " << static_cast<int>(c.finished) << " " << static_cast<int>(c.progress)
        << (c.withWait ? "" : " (no wait state)") << (c.rollHidden ? " (roll hidden)" : "");
    controller.ExitController();
  }
}

TEST(RoundControllers, InStepModeOnlyTheStepButtonMovesOn) {
  RoundWorld w;
  Bare bare(Make(Kind::Owner));
  auto &controller = *bare.controller;
  controller.DebugMode = true;
  controller.currentState = &bare.myBets;
  bare.myBets.stateStatus = P::Succesfull;
  // The same report takes the owner from MyBets to DiceRoll in the table above. In step mode it is
  // held back, and the state stays.
  controller.Handle_OnFullTaskDone(S::MyBets, P::Succesfull, false);
  EXPECT_EQ(controller.currentState, &bare.myBets);

  // The step button acts on the progress the state has now: none while it is still starting.
  bare.myBets.stateStatus = P::Starting;
  controller.HandleUserButtonRequest(UserRequest::NextState);
  EXPECT_EQ(controller.currentState, &bare.myBets);
  bare.myBets.stateStatus = P::Error;
  // The button applies the same table as an automatic switch, using the state's current progress:
  // an Error in MyBets leads the owner to the wait state.
  controller.HandleUserButtonRequest(UserRequest::NextState);
  EXPECT_EQ(controller.currentState, &bare.wait);
  controller.ExitController();

  // The panel shows its step button while the controller is in step mode.
  w.Enter(UserStatus::Admin_Private);
  w.Controller().DebugMode = true;
  w.parts.message->ShowPanel();
  EXPECT_TRUE(w.parts.message->IsShowingDebug);
}

TEST(RoundControllers, ARollPressCountsOnlyOnceBettingIsOpen) {
  for (Kind kind : {Kind::Guest, Kind::Owner, Kind::Admin}) {
    RoundWorld w;
    Bare bare(Make(kind));
    auto &controller = *bare.controller;
    controller.EnterController();
    ASSERT_EQ(controller.currentState, &bare.placeYourBets);
    // The controller has just entered place-your-bets and its status is not yet Succesfull, so
    // this press is dropped. It is not kept for later either: the state changes only at the second
    // press below.
    controller.HandleUserButtonRequest(UserRequest::ClickedRollBtn);
    EXPECT_EQ(controller.currentState, &bare.placeYourBets) << KindName(kind) << ": betting not yet open";
    bare.placeYourBets.stateStatus = P::Succesfull;
    // The other bet buttons reach the same handler. They must not start the roll even though
    // betting is open by now.
    for (UserRequest other : {UserRequest::ClickedMyBets, UserRequest::ClickedOnBets})
      controller.HandleUserButtonRequest(other);
    EXPECT_EQ(controller.currentState, &bare.placeYourBets) << KindName(kind);
    controller.HandleUserButtonRequest(UserRequest::ClickedRollBtn);
    EXPECT_EQ(controller.currentState, &bare.myBets) << KindName(kind);
    // In any other state the button changes nothing.
    bare.myBets.stateStatus = P::Succesfull;
    controller.HandleUserButtonRequest(UserRequest::ClickedRollBtn);
    EXPECT_EQ(controller.currentState, &bare.myBets) << KindName(kind);
    controller.ExitController();
  }
}

TEST(RoundControllers, TheOwnerAndTheAdminClearTheDialogsWhenTheyRoll) {
  RoundWorld w;
  Bare bare(Make(Kind::Owner));
  bare.controller->EnterController();
  bare.placeYourBets.stateStatus = P::Succesfull;
  // The first dialog opens and the second waits behind it, so the roll has both an open dialog and
  // a queued one to clear.
  ModalContainerBehaviour::ins->SentWarningMessage("One", "open", false);
  ModalContainerBehaviour::ins->SentWarningMessage("Two", "waiting", false);
  w.world->RunFor(1);
  ASSERT_TRUE(w.parts.dialogs.queue->modalWindow()->_isOpen);
  bare.controller->HandleUserButtonRequest(UserRequest::ClickedRollBtn);
  // Two seconds give the open dialog time to close and a dialog left in the queue time to open, so
  // the closed window shows that both are gone.
  w.world->RunFor(2);
  EXPECT_FALSE(w.parts.dialogs.queue->modalWindow()->_isOpen);
  bare.controller->ExitController();
}

const std::string kLoading = "It looks like there is an issue loading Velmora. Please try rebooting Velmora.";
const std::string kOffline =
    "It looks like you are offline. Please check your connection settings and try again.";
const std::string kLost = "It looks like you have lost your connection to the Velmora servers.";
// The banners are compared letter for letter, including the double space in "from  the". The
// owner's and the admin's time-out texts differ by one word, so each has its own constant.
const std::string kOwnerTimeOut = "It looks like there is an issue receiving communication from  the Velmora "
                                  "servers. If the problem persists, try rebooting Velmora.";
const std::string kAdminTimeOut =
    "It looks like there is an issues receiving communication from  the Velmora "
    "servers. If the problem persists, try rebooting Velmora.";
const std::string kRefused =
    "It looks like there is an issues with your messages to the Velmora servers. If the "
    "problem persists, try rebooting Velmora.";

TEST(RoundControllers, AFailedServerTaskShowsItsBannerPerController) {
  // The expected banner for one outcome, per controller. There is no guest column because the
  // guest shows no banner for any of these outcomes.
  struct Case {
    TaskOutputOnline output;
    std::string owner, admin;
  };
  const Case cases[] = {
      {TaskOutputOnline::ManagerInvalid, kLoading, kLoading},
      {TaskOutputOnline::CallAccepted, kLoading, kLoading},
      {TaskOutputOnline::AlreadyOnTask, kLoading, kLoading},
      {TaskOutputOnline::InternetMissing, kOffline, kOffline},
      {TaskOutputOnline::SocketNotConnected, kLost, kLost},
      {TaskOutputOnline::CallTimeOut, kOwnerTimeOut, kAdminTimeOut},
      {TaskOutputOnline::CallDenied, kRefused, kRefused},
      {TaskOutputOnline::CallRefused, kRefused, kRefused},
      {TaskOutputOnline::Starting, "", ""},
      {TaskOutputOnline::NonExisting, "", ""},
      {TaskOutputOnline::Done, "", ""},
  };
  RoundWorld w;
  auto &message = *w.parts.message;
  for (const auto &c : cases) {
    for (Kind kind : {Kind::Guest, Kind::Owner, Kind::Admin}) {
      // The controller is made without states, which is enough because only its banner handler is
      // called.
      auto controller = Make(kind);
      // One panel and one footer serve all the cases, so both are put back first. Otherwise a
      // banner from the case before could pass for this one's, or a footer hidden earlier could
      // hide a failure.
      message.HidePanel();
      w.parts.footer->ShowFooter();
      controller->Handle_OnlineTaskOutput(c.output, S::MyBets);
      // The literal in the guest's branch makes the whole expression a temporary string. Binding
      // it to a const reference keeps it alive until the end of the loop body.
      const std::string &expected = kind == Kind::Guest ? "" : kind == Kind::Owner ? c.owner : c.admin;
      EXPECT_EQ(message.shownText, expected) << KindName(kind) << " " << static_cast<int>(c.output);
      if (expected.empty())
        continue;
      EXPECT_EQ(message.onMessage, InGame_MessageType::NormalMessage);
      EXPECT_FALSE(w.parts.footer->Shown);
      // The owner shows the panel himself; the admin's banner waits for whoever shows it.
      EXPECT_EQ(message.Active, kind == Kind::Owner) << KindName(kind);
    }
  }
}

TEST(RoundControllers, TheGroupAdminCountsTheReadyPlayersWithHimself) {
  RoundWorld w;
  w.Enter(UserStatus::Admin_Group);
  auto &admin = w.Controller();
  auto &button = *w.parts.rollBtn;
  // The admin counts as ready but not as a player at the table, so alone he shows 1 ready and 0
  // players, and that already passes as everyone ready.
  EXPECT_EQ(button.readyPlayers, 1);
  EXPECT_EQ(button.tablePlayers, 0);
  EXPECT_TRUE(admin.AllPlayersAreReady()) << "the admin alone";

  admin.HandleUserAddPlayerOnline("bob", true, true);
  admin.HandleUserAddPlayerOnline("cat", true, false);
  EXPECT_FALSE(admin.AllPlayersAreReady());
  EXPECT_EQ(button.readyPlayers, 1);
  EXPECT_EQ(button.tablePlayers, 2);

  // The same report twice leaves one entry in Players and counts bob once: the ready count goes
  // from 1 to 2, not 3.
  admin.HandleUserAddPlayer("bob", true, true);
  admin.HandleUserAddPlayer("bob", true, true);
  EXPECT_EQ(admin.Players, std::vector<std::string>{"bob"});
  EXPECT_EQ(button.readyPlayers, 2);
  EXPECT_TRUE(button.readySound);
  EXPECT_TRUE(admin.AllPlayersAreReady());
  // With the second argument false the name is taken out of the list again.
  admin.HandleUserAddPlayer("bob", false, false);
  EXPECT_TRUE(admin.Players.empty());
  // "P" only recounts.
  admin.HandleUserAddPlayer("P", true, false);
  EXPECT_TRUE(admin.Players.empty());
  EXPECT_EQ(button.readyPlayers, 1);
}

TEST(RoundControllers, ThePlayersAtTheTableAreKeptOnceEach) {
  RoundWorld w;
  w.Enter(UserStatus::Admin_Private);
  auto &owner = w.Controller();
  int changes = 0;
  // The address of the local counter serves as the key of the subscription. The counter must
  // outlive every report made through this controller, and it does, as both last until the test
  // ends.
  owner.OnActivePlayersChanged.Add(&changes, [&] { ++changes; });
  // Entering the table records calls of its own, so the list is emptied to leave only those of the
  // three reports below.
  w.calls.clear();
  owner.HandleUserAddPlayerOnline("bob", true, false);
  owner.HandleUserAddPlayerOnline("bob", true, false);
  owner.HandleUserAddPlayerOnline("zed", false, false);
  EXPECT_EQ(owner.ActivePlayers, std::vector<std::string>{"bob"});
  // Each report notifies, even when the list stays as it is: adding bob again and removing the
  // unknown zed change nothing, yet both count. The rank calls follow the same rule, two per
  // report, always with the size of the list.
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(w.calls, (round_world::Calls{"rank.Active(1)", "rank.Check(1)", "rank.Active(1)", "rank.Check(1)",
                                         "rank.Active(1)", "rank.Check(1)"}));

  // The next table starts with the list it is entered with, or an empty one.
  const std::vector<std::string> online = {"amy", "bob"};
  w.parts.game->EnterGame(UserStatus::Admin_Private, &online);
  EXPECT_EQ(w.Controller().ActivePlayers, online);
  w.parts.game->EnterGame(UserStatus::Admin_Private);
  EXPECT_TRUE(w.Controller().ActivePlayers.empty());
}

TEST(RoundControllers, EnteringTheMenuLeavesNoControllerAndAGuestNeedsNoServer) {
  RoundWorld w;
  w.Enter(UserStatus::Admin_Group);
  GameManager &game = *w.parts.game;
  EXPECT_TRUE(game.IsInGame);
  EXPECT_EQ(game.CurrentController->ControllerStatus, UserStatus::Admin_Group);
  EXPECT_EQ(game.ServerManager->ServerState, Tovarin::InGame::Server::InGameServerState::InGameOnline);
  // After this the current controller is null, so w.Controller() must not be used again until a
  // table has been entered.
  game.EnterGame(UserStatus::Menu);
  EXPECT_EQ(game.CurrentController, nullptr);
  EXPECT_EQ(game.userStatus, UserStatus::Menu);
  EXPECT_FALSE(game.IsInGame);
  EXPECT_EQ(game.ServerManager->ServerState, Tovarin::InGame::Server::InGameServerState::InMenu);

  // Each kind gets its own configured controller.
  for (UserStatus kind :
       {UserStatus::Guest, UserStatus::Admin_Private, UserStatus::Admin_Group, UserStatus::User_Group}) {
    w.Enter(kind);
    EXPECT_EQ(game.CurrentController->ControllerStatus, kind);
  }
  // A guest is in a game as well, but the server manager is set to InGameGuest instead of
  // InGameOnline.
  w.Enter(UserStatus::Guest);
  EXPECT_EQ(game.ServerManager->ServerState, Tovarin::InGame::Server::InGameServerState::InGameGuest);
  EXPECT_FALSE(game.CurrentController->DebugMode);
}

TEST(RoundControllers, TheRackNoticeShowsOnlyWhileBettingIsOpenAndRestartsItsWait) {
  RoundWorld w;
  w.Enter(UserStatus::Admin_Private);
  auto &owner = w.Controller();
  owner.PlayRackOutAnimation();
  EXPECT_EQ(w.Banner(), "") << "betting is not open yet";

  ASSERT_TRUE(w.Answer("place-your-bets", true));
  // The footer is shown first so that its disappearance below can be put down to the notice.
  w.parts.footer->ShowFooter();
  owner.PlayRackOutAnimation();
  EXPECT_EQ(w.Banner(), "All in!  You have emptied your rack!");
  EXPECT_FALSE(w.parts.footer->Shown);
  // The first notice alone would bring the footer back at 1.5 s. The second comes at 1 s and
  // restarts the wait, so at 2 s the footer is still hidden, and by 2.6 s, past 1 + 1.5 = 2.5, it
  // is back.
  w.world->RunFor(1);
  owner.PlayRackOutAnimation();
  w.world->RunFor(1);
  EXPECT_FALSE(w.parts.footer->Shown) << "the second notice waits its own 1.5 s";
  w.world->RunFor(0.6);
  EXPECT_TRUE(w.parts.footer->Shown);
  EXPECT_FALSE(w.parts.message->Active);
}

TEST(RoundControllers, ABetChangeResetsTheRepeatButtonUnlessTheRepeatIsPlacingBets) {
  RoundWorld w;
  w.Enter(UserStatus::Admin_Private);
  auto &hub = *w.parts.hub;
  platform::ui::Text caption;
  // The hub only points at this local text, so the pointer is cleared at the end of the test: the
  // caption is destroyed before the world that owns the hub.
  hub.RepeatBtnTxt = &caption;
  hub.RepeatDouble = true;
  caption.text = "Double";
  // IsRepeatingBet is static and shared by all bets. While it is set, a bet change is taken as the
  // repeat's own and leaves the double in place. It is false again before the test ends, so
  // nothing carries over.
  UIMFBet::IsRepeatingBet = true;
  w.parts.game->UserInteracted(UserRequest::ClickedOnBets);
  EXPECT_TRUE(hub.RepeatDouble);
  UIMFBet::IsRepeatingBet = false;
  w.parts.game->UserInteracted(UserRequest::ClickedOnBets);
  EXPECT_FALSE(hub.RepeatDouble);
  EXPECT_EQ(caption.text, "Repeat");
  hub.RepeatBtnTxt = nullptr;
}

TEST(RoundControllers, NamesAreFormEncodedForPaths) {
  // A space becomes a plus sign, and other reserved characters become a percent sign with two
  // upper-case hex digits. The encoding works on UTF-8 bytes, so the single letter ë (U+00EB)
  // takes two of them, C3 and AB, and comes out as %C3%AB.
  EXPECT_EQ(GameManager::Set_UserProtected("Ann Lee"), "Ann+Lee");
  EXPECT_EQ(GameManager::Set_UserProtected("a/b?c&d%"), "a%2Fb%3Fc%26d%25");
  EXPECT_EQ(GameManager::Set_UserProtected("Zoë"), "Zo%C3%AB");
  RoundWorld w;
  EXPECT_EQ(w.parts.game->Get_UserScreenNameProtected(), "ann");
  TSocketManager::ins->PlayerDetailObj->screen_name = "";
  EXPECT_EQ(w.parts.game->Get_UserScreenName(), "Guest");
}

} // namespace
