#pragma once
// The rank tab of the side panel: the table's players, best result first, each with his result at the
// table, a rank die and a presence dot, and a strip under the list counting the players present. Rows
// come from the server's leaderboard in pages of 50 and are merged with the presence round play and
// the table's join and leave events report; at practice tables the local scorer fills it.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/ui/Text.h"
#include "session/Leaderboard.h"
#include "ui/CellPrototype.h"
#include "ui/ICell.h"
#include "ui/LazyLoadScrollList.h"

class ApiManager;
class GameManager_State_Controller;

class RankTab_Core : public platform::Component {
public:
  using Player = Velmora::Type::Player;

  // The ranking in display order; row i shows element i.
  std::vector<Player> rankTab;
  bool isInitialized = false;
  // The roll-count id the rows last showed, and the one the ranking was last fetched for.
  std::string currentShowID;
  std::string currentID;
  static constexpr int PageSize = 50;
  int currentPage = 1;
  bool HasMorePlayers = false;
  bool ResetListOnResolutionUpdate = false;
  // The table's players as far as known (the leaderboard panel sets it too).
  int TotalPlayers = 0;

  // Scene values: the strip under the list and its line, the row template, the paged list, the tab's
  // object, and the REST client (round play's when unset).
  platform::Ref<platform::GameObject> LowerPlayersTab;
  platform::ui::Text *LPT_PlayersOnline = nullptr;
  CellPrototype RowTemplate;
  LazyLoadScrollList lazyLoad;
  platform::Ref<platform::GameObject> TabObject;
  ApiManager *TApi = nullptr;
  // The conference view's full update of its tiles' names; nothing until a view is wired.
  std::function<void()> ConferenceUpdateAll;

  // Names handed to the last Started.
  std::vector<std::string> SavedConnectedPlayers;

  RankTab_Core() = default;
  RankTab_Core(const RankTab_Core &) = delete;
  RankTab_Core &operator=(const RankTab_Core &) = delete;

  void Awake() override { Initialise(); }

  // Round play and the table screen.
  // The table has been joined: the first page loads 0.1 s later; a net of 0 keeps the header's.
  virtual void Started(const std::vector<std::string> &ConnectedPlayers, float Usernet);
  // At every place-your-bets, with the table's roll count as the id; a forced one always reloads and
  // leaves the ids alone. Nothing for the owner of a private table.
  virtual void Refresh(const std::string &newCurrentID, bool BruteForce);
  // Re-sorts a practice table's local ranking and redraws its rows, scrolled to the top when asked.
  virtual void RefreshGuest(bool ToTop);
  // A deep copy of the ranking as it stands.
  virtual std::vector<Player> CopyLeaderboard() const;
  // Adds a round's amount to a player's result; an unknown player is appended with it.
  virtual void AddUserWinLoss(float Amt, const std::string &username, bool refresh);
  // Rewrites the strip's line for that many active players.
  virtual void ChangeActivePlayers(int PlayersActive);
  // A player joined or left; a name not yet listed gets a row.
  virtual void ModifyUserOnline(const std::string &user, bool is_connected);
  // Flags present every listed player in the list, and the user; no redraw.
  virtual void CheckPlayers(const std::vector<std::string> &PlayersOnline);
  // The strip: hidden on private tables, its line cleared.
  virtual void SetLowerPanel(bool Private);
  // The side bar opened this tab; its refresh button was pressed.
  virtual void RefreshListOnEnabled();
  virtual void RefreshTopWithButton();
  // The screen changed: the rows are laid out again, now or when next shown.
  virtual void RefreshListOnResolutionUpdate();

  // The local scorer of practice tables.
  // A listed name takes the whole record (false); a new one gets a row with the name and the two
  // flags only, so it shows no result yet (true).
  virtual bool AddUser(const Player &player, bool is_connected, bool is_bot);
  virtual void ModifyUserWinLoss(float Winloss, const std::string &username, bool refresh);
  // Replaces the entry of that name; an unknown name is not added.
  virtual void ModifyUser(const Player &user, bool refresh);

  // Queries.
  std::optional<Player> GetPlayer(const std::string &screen_name) const;
  bool IsPlayerOnline(const std::string &name) const;
  bool IsAdminOnline() const;
  bool IsInTheLeaderboard() const;
  // The round controller serves a group table's admin or player.
  static bool IsGroupTable();

  // The paged list's row binder, row count and bottom handler.
  void SpawnUser(ICell *cell, int dataID, int rowID);
  int GetTotalRows() const { return static_cast<int>(rankTab.size()); }
  void LoadMoreData(std::function<void()> done);

  // The tab's object was shown or hidden (its relay calls these).
  void Shown();
  void Hidden();

protected:
  // The first load, 0.1 s after Started.
  void WaitUntilRefreshed();
  // Asks the server for a page and merges the answer; exposed to tests through the routine handle.
  platform::Routine GetPlayersFromTable(int tab, int perTab, std::string LastIDOnError,
                                        std::vector<std::string> ConnectedPlayers, std::function<void()> done,
                                        bool FullyReset);
  // The conference view's full update.
  virtual void UpdateConferenceView();

private:
  void Initialise();
  bool IsShown() const;
  void StartPageOne(const std::string &lastIDOnError, std::vector<std::string> connected, bool trueReset);
  // Steps of a page's merge that take no time.
  void MergePage(std::vector<Player> page, const std::vector<std::string> &connected, bool FullyReset);
  void ReplaceEntry(std::size_t index, const Player &player, bool redraw);
  void RebindRow(std::size_t index);
  void SetUserNet(float net);
  void ActiveFromController();
  int FindIndex(const std::string &name) const;
  std::string UserName() const;
  std::string RollCountID() const;
  ApiManager *Api() const;

  platform::RoutineHandle watch_;
  // Every page request takes the next number; an answer to any but the newest is dropped.
  std::uint64_t requestSeq_ = 0;
};

// Sits on the tab's object and tells the tab when that object shows or hides.
class RankTab_Panel : public platform::Component {
public:
  platform::Ref<RankTab_Core> Core;
  void OnEnable() override;
  void OnDisable() override;
};
