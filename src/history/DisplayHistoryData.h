#pragma once
// The roll-detail history: a past roll's facts, one player's bets and result at it on a small layout,
// and the table's leaderboard as of that roll (a private table shows the player's net instead). It
// also holds the win, lose, neutral and bot colours other parts write money texts in.

#include <functional>
#include <optional>
#include <string>

#include "history/PlayersHistoryAPI.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Instance.h"
#include "platform/scene/Object.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Text.h"
#include "session/TableRoll.h"
#include "ui/ModalMessage.h"

class InGame_DisplayHistory_Bets;
class InGame_DisplayHistory_CraplessTableInfo;
class InGame_DisplayHistory_Leaderboard;
class InGame_DisplayHistory_PuckStatus;
class InGame_DisplayHistory_RollData;
class InGame_DisplayHistory_TableRules;
class InGame_DisplayHistory_TopBar;
class LazyLoadScrollList;
class ModalBehaviour_Simple;
class RollsTab_UI_SetUp;

// The view holder of one of the history's two small layouts. Scene values; the two holders may share
// every part but the layout itself.
struct historyTab {
  ModalMessage modal_NewTable;
  // The dialog window whose open state is tested.
  ModalBehaviour_Simple *modalGameEvent = nullptr;
  platform::GameObject *Leaderboard_Group_Panel = nullptr;
  platform::GameObject *Leaderboard_Private_Panel = nullptr;
  platform::ui::Text *txt_PrivateNet = nullptr;
  platform::ui::Text *txt_UserOn = nullptr;
  // The parent of the layout's bet-spot views, and the small layout shown with this holder.
  platform::GameObject *BetsLocations = nullptr;
  platform::GameObject *LayoutView = nullptr;
  LazyLoadScrollList *LeaderboardLoading = nullptr;
  InGame_DisplayHistory_PuckStatus *Puck = nullptr;
  InGame_DisplayHistory_TopBar *TopBar = nullptr;
  InGame_DisplayHistory_TableRules *TableRules = nullptr;

  historyTab();
  // The dialog shows this holder's request now.
  bool IsOpen() const;
};

class DisplayHistoryData : public platform::Component {
public:
  static inline DisplayHistoryData *ins = nullptr;

  void Awake() override { platform::ClaimInstance(ins, this, platform::InstancePolicy::FirstWins); }

  // What the table set-up fills: the layout in use, chosen from the two.
  historyTab *HistoryTabData = nullptr;
  historyTab tradLables;
  historyTab CraplessLables;

  // The palette of money texts and round messages (the stickman's captions outline in the win, lose
  // and neutral colours).
  static constexpr platform::ui::Color kGreenColorWin{0.18f, 0.75f, 0.3f, 1};
  static constexpr platform::ui::Color kRedColorLose{0.898f, 0.157f, 0.157f, 1};
  static constexpr platform::ui::Color kBotsColor{0.55f, 0.6f, 0.7f, 1};
  platform::ui::Color RedColorLose = kRedColorLose;
  platform::ui::Color BotsColor = kBotsColor;
  platform::ui::Color GreenColorWin = kGreenColorWin;
  platform::ui::Color WhiteColorWin{1, 1, 1, 1};
  platform::ui::Color GreenColorWin2{0.45f, 0.9f, 0.5f, 1};

  // The rolls-tab row last shown, its roll, and its index in the rolls tab (-1 at practice tables).
  platform::Ref<RollsTab_UI_SetUp> LastRoll;
  std::optional<Velmora::Type::TableRoll> LastRollData;
  int lastRollDataID = -1;
  // The shown roll (roll number, "/", shooter number) and whose bets show; empty when none.
  std::string CurrentID;
  std::string CurrentPlayer;

  InGame_DisplayHistory_RollData *InRollData = nullptr;
  InGame_DisplayHistory_Leaderboard *Leaderboard = nullptr;
  InGame_DisplayHistory_Bets *TableBets = nullptr;
  InGame_DisplayHistory_CraplessTableInfo *CraplessInfo = nullptr;

  // While the roll-detail dialog shows, the header's chart button does nothing.
  bool EventDialogOpen = false;

  // Shows a roll (an empty name keeps the shown player, or the user) and answers whether it shows.
  // The rolls tab calls it with the row's index, roll and row; offline at practice tables.
  virtual bool DisplayHistory(const std::string &screen_name, int DataID, const Velmora::Type::TableRoll &rollData,
                              RollsTab_UI_SetUp *roll, bool OfflineIt, std::function<void()> ResetBtn);
  // The top bar's arrows: the newer and the older roll.
  void DisplayHistoryToLeft(std::function<void()> ResetBtn) { ShowRollData(lastRollDataID - 1, std::move(ResetBtn)); }
  void DisplayHistoryToRight(std::function<void()> ResetBtn) { ShowRollData(lastRollDataID + 1, std::move(ResetBtn)); }
  // Whether the history shows the roll with this key (roll number, "/", shooter number).
  virtual bool IsOnRoll(const std::string &RollID) const { return RollID == CurrentID; }
  bool IsOnUser(const std::string &Username) const { return Username == CurrentPlayer; }
  // Whether the puck was on at the shown roll.
  bool GetCurrentPuck() const;
  // The dialog's "Closed".
  void OnClose();
  // Another player's bets at the shown roll.
  void displayOnlyBets(int rollID, int shooterID, const std::string &username);
  // The answer of every record lookup.
  void ShowBets(const std::optional<PlayersHistoryAPI> &record);

  // The rolls tab's row of the shown roll (the row sets it while it shows that roll).
  platform::Ref<RollsTab_UI_SetUp> rollUI;

private:
  void ShowStats(const Velmora::Type::TableRoll &roll, bool ShowModal);
  void DisplayData(int rollNum, int shooterNum, bool RedSeven, const std::string &username,
                   std::function<void()> ResetBtn);
  void DisplayDataOffline(const std::string &username);
  void ShowRollData(int DataID, std::function<void()> ResetBtn);
  void OpenDialog();
  void HideDialog();
  bool DialogOpen() const;
  InGame_DisplayHistory_TopBar *TopBar() const;
};
