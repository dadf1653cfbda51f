#pragma once
// The table scene's hub. So far only what the server link and the bet board reach through it; the
// table screen completes it.

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"
#include "platform/scene/Prefab.h"
#include "session/Bet.h"
#include "session/Tables.h"

class InGame_Chat_Controller;
class InGame_GameSettings;
class InGame_PlayerStatistics;
class RankTab_Core;
class Toast_Manager;
namespace platform {
class GameObject;
}

class BoardData;
class InGame_TableRules;
class ObjectDetails;
class TableRulesValue;
class Leaderboard_Core;
class InGame_BetsNew_Travelling;
class InGame_BetAnalysis;
class InGame_TableBonusBet;
class InGame_TableStats;
class InGame_ComboBets;
class InGame_Footer_Toggles;
class RollsTab_Core;
class GameMenu_VerticalBar;
namespace platform::ui {
class Text;
}

class UIManager : public platform::Component {
public:
  static inline UIManager *ins = nullptr;

  void Awake() override { platform::ClaimInstance(ins, this, platform::InstancePolicy::FirstWins); }

  // The table being joined or played; no record or an empty id means the player is at no table.
  std::optional<Tables> CurrentTableDetail;
  InGame_PlayerStatistics *GameStatistic = nullptr;
  InGame_GameSettings *gameSettings = nullptr;

  // What the server event handlers reach (added with them).
  // Leaves the table for the menu through the in-game manager; the scene reloads.
  virtual void SetbacktoMenu(bool value);
  // The player's private tables as the lobby shows them.
  std::vector<Tables> PlayerPrivateTableList;
  // The private table list panel; shown while its object is active.
  platform::GameObject *TableList_PrivateCore = nullptr;
  RankTab_Core *RankTab_Core_ = nullptr;
  Toast_Manager *Toaster = nullptr;
  InGame_Chat_Controller *GameChat = nullptr;

  // What the bet board reads and raises through the hub.
  bool Sixand8Lock = false; // on: place 6 and 8 in units of 6
  InGame_TableRules *GameTableRules = nullptr;
  TableRulesValue *TableRules = nullptr;
  ObjectDetails *PassLineBar = nullptr;
  ObjectDetails *PassLineOdds = nullptr;
  ObjectDetails *DontPassLineBar = nullptr;
  ObjectDetails *DontPasslineOdds = nullptr;
  ObjectDetails *ComeBar = nullptr;
  ObjectDetails *DontComeBar = nullptr;
  ObjectDetails *FieldBar = nullptr;
  // The number boxes of the current layout in number order.
  std::vector<BoardData *> TradPointObjs;
  // The template of a spot's accepted-bet glow.
  platform::Prefab OnWinGlow;
  // The list may be absent; the spots then glow only when told to override.
  platform::Event<const std::vector<Velmora::Type::Bet> *, bool, bool> myBets;
  platform::Event<const std::vector<Velmora::Type::Bet> *> myBetsDespawn;
  void InstantiateMyBetsF(const std::vector<Velmora::Type::Bet> *bets, bool accepted, bool overrideAll) {
    myBets.Raise(bets, accepted, overrideAll);
  }
  void DespawnMyBetsF(const std::vector<Velmora::Type::Bet> *bets) { myBetsDespawn.Raise(bets); }
  // Lights the board briefly to show that there is nothing to take off.
  virtual void DecreaseWithoutChipsGlowEffect() {}

  // What the payout rules read and call (added with them).
  ObjectDetails *AnySevenBar = nullptr;
  ObjectDetails *AnyCrapsBar = nullptr;
  ObjectDetails *C_EBet = nullptr;
  ObjectDetails *ThreewayCraps = nullptr;
  ObjectDetails *HornBets = nullptr;
  ObjectDetails *HornHigh2 = nullptr;
  ObjectDetails *HornHigh3 = nullptr;
  ObjectDetails *HornHigh11 = nullptr;
  ObjectDetails *HornHigh12 = nullptr;
  ObjectDetails *WorldBets = nullptr;
  ObjectDetails *townAll = nullptr;
  ObjectDetails *upTown = nullptr;
  ObjectDetails *downTown = nullptr;
  // Each hop and hardway spot's object is named by its two faces joined by "-".
  std::vector<ObjectDetails *> HopBetsObjs;
  std::vector<ObjectDetails *> TableHardWays2;
  InGame_BetsNew_Travelling *BetsTravelling = nullptr;
  InGame_BetAnalysis *BetAnalysis = nullptr;
  // Record a pending travel of the come bar or the don't-come bar to that box; nothing moves yet.
  virtual void TravelComeBets(int boxIndex, float amount);
  virtual void TravelDontCome(int boxIndex, int amount);

  // What the puck, the travel, the town bets, the board commands and drag-and-drop reach (added with
  // them).
  InGame_TableBonusBet *GameBonusBet = nullptr;
  InGame_TableStats *GameTableStats = nullptr;
  InGame_ComboBets *GameComboBets = nullptr;
  InGame_Footer_Toggles *FooterToggles = nullptr;
  RollsTab_Core *RollsTab_Core_ = nullptr;
  // Speed factor of moving chips and the puck: a gliding chip moves 2 x this many units a second.
  float ChipMoveSpeed = 1;
  // The board panel; its anchors, as fractions of the screen, bound the board for drops.
  platform::GameObject *GameBoardPanel = nullptr;
  // The repeat button's second, doubling stage and its caption ("Repeat" or "Double").
  bool RepeatDouble = false;
  platform::ui::Text *RepeatBtnTxt = nullptr;
  platform::GameObject *HopBetScreen = nullptr;
  platform::GameObject *OpenHopBetsHalf = nullptr;
  int HopsBoard_BetsValue = 0;
  platform::ui::Text *txt_OpenHopBetsHalf = nullptr;
  platform::GameObject *NoHistoryTxtObj = nullptr;
  // The hint overlay, hidden when bets are taken down.
  platform::GameObject *InteractionUI = nullptr;
  // Applies the footer's bets-working toggle to every point box.
  virtual void SetPointsOddOn();

  // Read by the socket command senders.
  ::Leaderboard_Core *Leaderboard_Core = nullptr;

  // What the dialogs reach through the hub (the table screen completes these).
  virtual void OpenURLDirectly(const std::string & /*url*/) {}
  // Every face of the manual roll picker white, its confirm unusable, the picked faces 0.
  virtual void ManualRollReset();

  // What the dice view reads (added with it): the side bar, whose Rolls tab the dice return to.
  GameMenu_VerticalBar *VerticalBar = nullptr;
};
