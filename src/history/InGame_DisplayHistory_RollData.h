#pragma once
// Stand-in of the roll-detail history that the history subsystem completes: the fetch of one player's
// bets at one roll, and the history view holder that reaches it.

#include <functional>
#include <map>
#include <vector>
#include <optional>
#include <string>

#include "history/InGame_DisplayHistory_TableRules.h"
#include "history/PlayersHistoryAPI.h"
#include "platform/core/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Instance.h"
#include "platform/scene/Object.h"
#include "platform/ui/Geometry.h"
#include "session/Leaderboard.h"
#include "session/TableRoll.h"

class RollsTab_UI_SetUp;

class ApiManager;

// One cached roll: the players' records fetched so far and the last leaderboard page.
struct TestingGroupSaveRolls {
  std::map<std::string, PlayersHistoryAPI> players;
  std::vector<Velmora::Type::Player> PlayerRank;
};

// Fetches one player's record at one roll and keeps it, with the roll's leaderboard, while the table
// screen lives. Failures are not kept, so a later look asks again.
class InGame_DisplayHistory_RollData : public platform::Component {
public:
  using Callback = std::function<void(std::optional<PlayersHistoryAPI>)>;

  // Keyed by roll number, "/", shooter number.
  std::map<std::string, TestingGroupSaveRolls> RollsData;
  // Scene values: the REST client (round play's when unset) and the view's loading screen.
  ApiManager *TApi = nullptr;
  platform::Ref<platform::GameObject> LoadingScreen;

  virtual void getHistoryData(const std::string &ID, int rollNum, int shooterNum, const std::string &userName,
                              Callback Done, bool Loading, std::function<void()> ResetBtn);
  // The repeat-last-bet form: no loading screen, nothing to reset.
  void getHistoryData(const std::string &ID, int rollNum, int shooterNum, const std::string &userName,
                      Callback Done) {
    getHistoryData(ID, rollNum, shooterNum, userName, std::move(Done), false, nullptr);
  }
  // The practice table's own record of the name, kept by the local round.
  virtual void getHistoryDataOffline(const Callback &Done, const std::string &Username);
  std::vector<Velmora::Type::Player> addLeaderboardData(const std::string &ID,
                                                      const std::vector<Velmora::Type::Player> &players);
  const std::vector<Velmora::Type::Player> *getLeaderboardData(const std::string &ID) const;
  void FinishedFetching(const std::string &ID, const std::string &Username, const Callback &Done);
  virtual void Close();
  bool Fetching() const { return ApiRequest.IsRunning(); }

private:
  platform::Routine Fetch(std::string ID, int rollNum, int shooterNum, std::string userName, Callback Done,
                          std::function<void()> ResetBtn);
  ApiManager *Api() const;
  void HideLoading();
  platform::RoutineHandle ApiRequest;
};

// The view holder of one of the history's two small layouts.
struct historyTab {
  platform::GameObject *Leaderboard_Group_Panel = nullptr;
  platform::GameObject *Leaderboard_Private_Panel = nullptr;
  InGame_DisplayHistory_TableRules *TableRules = nullptr;
};

class DisplayHistoryData : public platform::Component {
public:
  static inline DisplayHistoryData *ins = nullptr;

  void Awake() override { platform::ClaimInstance(ins, this, platform::InstancePolicy::FirstWins); }

  InGame_DisplayHistory_RollData *InRollData = nullptr;

  // What the table set-up fills (added with it): the layout in use, chosen from the two.
  historyTab *HistoryTabData = nullptr;
  historyTab tradLables;
  historyTab CraplessLables;
  InGame_DisplayHistory_Leaderboard *Leaderboard = nullptr;
  InGame_DisplayHistory_Bets *TableBets = nullptr;
  InGame_DisplayHistory_CraplessTableInfo *CraplessInfo = nullptr;

  // While the roll-detail dialog shows, the header's chart button does nothing (added with it).
  bool EventDialogOpen = false;
  // The palette of money texts and round messages (added with the stickman's captions, which outline
  // in the win, lose and neutral colours).
  static constexpr platform::ui::Color kGreenColorWin{0.18f, 0.75f, 0.3f, 1};
  static constexpr platform::ui::Color kRedColorLose{0.898f, 0.157f, 0.157f, 1};
  static constexpr platform::ui::Color kBotsColor{0.55f, 0.6f, 0.7f, 1};
  platform::ui::Color RedColorLose = kRedColorLose;
  platform::ui::Color BotsColor = kBotsColor;
  platform::ui::Color GreenColorWin = kGreenColorWin;
  platform::ui::Color WhiteColorWin{1, 1, 1, 1};
  platform::ui::Color GreenColorWin2{0.45f, 0.9f, 0.5f, 1};

  // What the rolls tab calls (added with it). Shows a roll (the row's index, its roll and its row;
  // offline at practice tables) and answers whether it is shown; nothing is shown so far.
  virtual bool DisplayHistory(const std::string & /*screen_name*/, int /*DataID*/,
                              const Velmora::Type::TableRoll & /*rollData*/, RollsTab_UI_SetUp * /*roll*/,
                              bool /*OfflineIt*/, std::function<void()> ResetBtn) {
    if (ResetBtn)
      ResetBtn();
    return false;
  }
  // Whether the history shows the roll with this key (roll number, "/", shooter number).
  virtual bool IsOnRoll(const std::string & /*RollID*/) const { return false; }
  // The rolls tab's row of the shown roll.
  platform::Ref<RollsTab_UI_SetUp> rollUI;
};
