#pragma once
// The table's leaderboard as of the roll the history shows, paged in from the server 50 at a time and
// kept per roll; a practice table shows the local round's copy. Private tables have none.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "session/Leaderboard.h"
#include "ui/CellPrototype.h"
#include "ui/ICell.h"
#include "ui/LazyLoadScrollList.h"

class ApiManager;
class InGame_DisplayHistory_LeaderboardShow;
class InGame_DisplayHistory_RollData;

class InGame_DisplayHistory_Leaderboard : public platform::Component {
public:
  // Scene values: the REST client (round play's when unset), the fetcher that caches each roll's list,
  // the row template.
  ApiManager *TApi = nullptr;
  InGame_DisplayHistory_RollData *inRollData = nullptr;
  CellPrototype RowTemplate;
  // The list behind the rows; the history's layout holders point at it.
  LazyLoadScrollList LeaderboardList;

  std::vector<Velmora::Type::Player> leaderboard;
  int PageSize = 50;
  int currentPage = 1; // the next page to fetch
  bool HasMorePlayers = false;
  bool Serialize = false; // the list's data source is bound
  std::string ID;
  int rollID = 0;
  int shooterID = 0;
  bool RedSeven = false;
  platform::Ref<InGame_DisplayHistory_LeaderboardShow> lastUser;
  std::string lastUserScreeName;

  // The table set-up binds the list once the layout is known.
  virtual void Serializations();
  // The screen changed: the rows are laid out again.
  virtual void RefreshListOnResolutionUpdate();
  virtual void showLeaderboard(const std::string &ID, int rollID, int shooterID, bool RedSeven,
                               std::function<void()> ResetBtn);
  // A practice table: the local round's copy, and its first entry's result as the net.
  virtual void showOfflineLeaderboard();
  virtual void Close();
  // A row was tapped: that player's bets at the roll.
  void GetPlayersBets(const std::string &username, InGame_DisplayHistory_LeaderboardShow *row);

  // The list's data source.
  void SpawnUser(ICell *cell, int dataID, int rowID);
  int GetTotalRows() const { return static_cast<int>(leaderboard.size()); }
  void LoadMoreData(std::function<void()> done);

  bool Fetching() const { return ApiRequest.IsRunning(); }

private:
  LazyLoadScrollList *List() const;
  void Bind();
  platform::Routine GetPlayers(std::string ID, int rollNum, int shooterNum, bool RedSeven, int PageSize, int tab,
                               std::function<void()> Done, std::function<void()> ResetBtn);
  void Merge(const std::vector<Velmora::Type::Player> &page);
  ApiManager *Api() const;

  platform::RoutineHandle ApiRequest;
  platform::RoutineHandle watch_;
};
