#pragma once
// The roll-detail history's fetcher: one player's bets at one roll, kept per roll with the roll's
// leaderboard while the table screen lives.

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
#include "session/Leaderboard.h"
#include "session/TableRoll.h"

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

#include "history/DisplayHistoryData.h"
