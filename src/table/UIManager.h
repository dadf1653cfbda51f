#pragma once
// The table scene's hub: the table the player sits at, the board's spots, boxes and bars, the panels
// and components of the table screen, and the few services the bet board and round play call. It binds
// the board's fixed buttons when the scene starts; it has no round logic of its own. The menu and the
// table are panels of one scene, so the hub also lives while the player is in the lobby.

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"
#include "platform/scene/Prefab.h"
#include "platform/ui/Geometry.h"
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
class InGame_HeaderButtons;
class InGame_UserNet;
class InGame_TableOutline;
class InGame_Footer_ComboBtn;
class InGame_Footer_PublisherLogo;
class GameMenu_VerticalBar;
class ShooterTab_Core;
class InGame_RollDistribution;
class ConferenceApp;
class Tip_Dealer_Modal;
class Tip_CCReceip;
class Shiny_ButtonWithEvent;
namespace platform::ui {
class Button;
class CanvasGroup;
class Image;
class Text;
class Toggle;
} // namespace platform::ui

class UIManager : public platform::Component {
public:
  static inline UIManager *ins = nullptr;

  void Awake() override { platform::ClaimInstance(ins, this, platform::InstancePolicy::FirstWins); }
  // Shows the game and menu panels and binds the board's buttons.
  void Start() override;

  // The table being joined or played; no record or an empty id means the player is at no table.
  std::optional<Tables> CurrentTableDetail;
  InGame_PlayerStatistics *GameStatistic = nullptr;
  InGame_GameSettings *gameSettings = nullptr;

  // What the server event handlers reach (added with them).
  // Leaves the table for the menu through the in-game manager; the scene reloads. With clearLeftOvers
  // the bets kept for a rejoin are forgotten first.
  virtual void SetbacktoMenu(bool clearLeftOvers);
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
  // Lights the board briefly to show that there is nothing to take off: the glow for 0.2 s of game
  // time (the bet board plays the sound).
  virtual void DecreaseWithoutChipsGlowEffect();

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

  // What the dialogs reach through the hub.
  // Opens an http or https link in the browser ("https://" is put in front of a link without a scheme).
  virtual void OpenURLDirectly(const std::string &url);
  // Every face of the manual roll picker white, its confirm unusable, the picked faces 0.
  virtual void ManualRollReset();

  // The table screen (added with it).
  // The current table and the table lists.
  // The practice tables, by card: "Bubble" 0, "Money" 1, "Strips" 2.
  std::vector<Tables> OfflineTableData2;
  bool CantSetTableValue = true;

  // The two layouts; exactly one shows at a table. The set-up repoints the line spots, the boxes and the
  // puck to the layout in use.
  platform::GameObject *CraplessBoard = nullptr;
  platform::GameObject *TraditionalBoard = nullptr;
  // The crapless layout's boxes, 2 to 12.
  std::vector<BoardData *> CrapsObjs;
  // The one-roll bets on 2, 12, 3 and 11 (hops on 1-1, 6-6, 1-2 and 5-6, on the layout's centre).
  ObjectDetails *OneRollbar1 = nullptr;
  ObjectDetails *OneRollbar2 = nullptr;
  ObjectDetails *OneRollbar3 = nullptr;
  ObjectDetails *OneRollbar4 = nullptr;
  platform::ui::Text *label_AnySevenLeft = nullptr;
  platform::ui::Text *label_AnySevenRight = nullptr;
  platform::ui::Text *label_AnyCrapsLeft = nullptr;
  platform::ui::Text *label_AnyCrapsRight = nullptr;
  platform::ui::Text *HopBetSoftTxt1 = nullptr;
  platform::ui::Text *HopBetSoftTxt2 = nullptr;
  platform::ui::Text *HopBetHardTxt3 = nullptr;
  platform::ui::Text *HopBetHardTxt4 = nullptr;
  // The barred-number pictures of the don't-pass bar and the don't-come bar.
  platform::ui::Image *Bar_ComeTraditional = nullptr;
  platform::ui::Image *Bar_DCTraditional = nullptr;
  // The town-bets area, and the logo and "no town bets" text shown in its place.
  platform::GameObject *AtsScreenObj = nullptr;
  platform::GameObject *ATSlogo = nullptr;
  platform::GameObject *NoAtsTxt = nullptr;
  // The 6-and-8 lock's switch, when the screen has one; it sets Sixand8Lock.
  platform::ui::Toggle *Sixand8LockToggle = nullptr;
  platform::GameObject *DecreaseWithoutChipsGlow = nullptr;

  // The board's buttons; repeat, undo and all-bets-down ignore right clicks.
  Shiny_ButtonWithEvent *Btn_RepeatLastBet = nullptr;
  Shiny_ButtonWithEvent *AllBetsDown = nullptr;
  Shiny_ButtonWithEvent *UndoLastBet = nullptr;
  Shiny_ButtonWithEvent *CloseHopBets = nullptr;

  // Panels.
  platform::GameObject *GameParentPanel = nullptr;
  platform::GameObject *MenuScreenPanel = nullptr;
  platform::GameObject *LoadingScreen = nullptr;
  platform::GameObject *LoginScreen = nullptr;
  platform::GameObject *BtnPanel = nullptr;
  platform::GameObject *GroupTableJoinedPopUp = nullptr;
  platform::GameObject *GroupTableStartingBrTxt = nullptr;
  platform::ui::CanvasGroup *GameExitPanel = nullptr;
  platform::GameObject *MainPanel = nullptr;
  platform::GameObject *CanvasSCALER = nullptr;
  platform::GameObject *RollsScrollPanel = nullptr;
  // The group invite: the text holding the join code and the "copied" notice, shown by its parent.
  platform::ui::Text *InviteGroupTxtCopyTxt = nullptr;
  platform::GameObject *NotifyGroupTableIDCopied = nullptr;
  platform::GameObject *NotifyPanel = nullptr;
  platform::ui::Button *CloseNotifyPanelBtn = nullptr;
  platform::ui::Toggle *DontShowNotifyPanelToggle = nullptr;
  std::string NotifyToggleOn = "toggle_on";
  std::string NotifyToggleOff = "toggle_off";

  // Components of the table screen.
  InGame_HeaderButtons *HeaderButtons = nullptr;
  InGame_UserNet *GameUserNet = nullptr;
  InGame_TableOutline *TableOutline = nullptr;
  InGame_Footer_ComboBtn *ComboBtns = nullptr;
  InGame_Footer_PublisherLogo *PublisherLogo = nullptr;
  GameMenu_VerticalBar *VerticalBar = nullptr;
  ShooterTab_Core *ShootersTab_Core = nullptr;
  InGame_RollDistribution *RollDistribution = nullptr;
  ConferenceApp *ConferanceController = nullptr;
  Tip_Dealer_Modal *IAP = nullptr;
  Tip_CCReceip *TipReceipt = nullptr;

  // Values.
  std::string RollersPrefix = "Shooter#";
  std::string barGroupName = "group1";
  int timerToGoOnTable = 3;
  bool isrollsTabend = false;
  platform::ui::Vector3 rollstabendPos;
  bool FirstJoinNonAdmin = false;

  // Services.
  // Forwards to the bet board's settings button.
  void UpdateSettingBtnClick();
  // Starts the practice table at that index of OfflineTableData2; an index outside it does nothing.
  virtual void PlayTableDirectlyGuest(int index);
  // Opens the live video link of the table at that index of the player's list.
  virtual void GoToVideo(int index);
  // Opens a link as it stands.
  virtual void VelmoraIntro(const std::string &url);
  // The invite text onto the clipboard, and the "copied" notice for 2 s.
  virtual void ShareGroupDetail();
  static std::string NumberFormat(float number);
  static std::string ToUpperFirstLetter(const std::string &text);
  virtual void ChangeNotifyPanelToggleIcon(bool state);
  virtual void CloseNotifyPanelBtnPressed();

private:
  platform::Routine GlowWithoutChips();
  void BindBoardButtons();
};
