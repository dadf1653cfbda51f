#pragma once
// The table's leaderboard panel: every player of one table with rank, name, buy-in, rebuys, bankroll,
// win/loss and presence, paged 50 at a time from the game server. The table's admin also sees how
// many players watch the live video and can remove a player ("kick-user") or invite one as a joint
// broadcaster. It opens from the table header and from a lobby row through the LEADERBOARD dialog.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "session/Acks.h"
#include "session/ApiResponse.h"
#include "session/Leaderboard.h"
#include "session/SocketCallTypes.h"
#include "ui/Btn_Simple_Button.h"
#include "ui/CellPrototype.h"
#include "ui/ICell.h"
#include "ui/LazyLoadScrollList.h"
#include "ui/Shiny_ButtonWithEvent.h"

// A plain record of a player's place at a table; nothing fills or reads it.
struct LeaderBoard {
  bool is_admin = false;
  std::string table_id;
  std::string screen_name;
};

// What one row shows for a player, worked out apart from the row's widgets.
struct LeaderboardRowLook {
  std::string rank, name, totalBuyIn, rebuys, bankroll, winLoss;
  bool rebuysShown = false;
  // -1 loss, 0 nothing (or no value), 1 gain: picks the win/loss colour.
  int winLossSign = 0;
  bool crown = false;
  bool removeButton = false;
};

struct LeaderboardRowContext {
  std::string adminName;
  std::string ownName;
  bool payoutWhole = false;
  float startingBankroll = 0;
  int rebuysAmount = 0;
  // Practice tables rank by place in the list, not by the server's rank.
  bool rankByPlace = false;
  int place = 0;
};

LeaderboardRowLook LookOfRow(const Velmora::Type::Player &player, const LeaderboardRowContext &context);

// "3 of 5 players are active", or "Active Players 6" when more are active than the server counts.
std::string ActivePlayersText(int active, int totalPlayers);
// The viewer-count panel's line.
std::string PlayersWatchingText(int watching);

class Leaderboard_Core;

// One row of the panel.
class Leaderboard_UI_PrefabSet : public platform::Component, public ICell {
public:
  int dataID = 0;
  int rowID = 0;
  int rankID = 0;
  std::string Username;
  bool is_Bot = false;
  bool Is_Admin = false;
  bool Is_Connected = false;
  bool Is_HostAdmin = false;
  platform::Ref<platform::ui::Image> Background_Row_Rank, Background_Row_Player, Background_Row_TotalBuyIn,
      Background_Row_BankRoll, Background_Row_WinLoss, Background_Row_Admin, Background_Row_Status,
      Background_Row_Rebuy;
  platform::Ref<platform::ui::Text> txt_UserRank, txt_UserTotalBuyIn, txt_UserPlayerName, txt_UserBankroll,
      txt_UserWinLoss, txt_UserRebuys;
  platform::Ref<platform::ui::Image> img_UserAdminCrown, img_UserStatus, img_UserDot;
  platform::Ref<Shiny_ButtonWithEvent> kickUser, ModifyUserBroadcast;
  platform::ui::Color Background_Color_1{1, 1, 1, 0.07f};
  platform::ui::Color Background_Color_2{1, 1, 1, 0.03f};
  platform::ui::Color Background_Color_User{0.996f, 0.592f, 0, 0.28f};
  platform::ui::Color clr_UserStatusOnline{0.18f, 0.80f, 0.32f, 1};
  platform::ui::Color clr_UserStatusOffline{0.50f, 0.52f, 0.56f, 1};
  platform::ui::Color clr_UserStatusBot{0.35f, 0.62f, 0.95f, 1};
  std::string BroadcasterInvite = "lb_broadcast_invite";
  std::string BroadcasterRemove = "lb_broadcast_remove";
  std::string table_id;

  void Start() override;

  void Set_Table_UI(const Velmora::Type::Player &UserData, const std::string &AdminName, bool Payout_Whole,
                    float startingBankroll, int DataID, int RowID, const std::string &table_id);
  void UpdateDot();
  void Update_User_Status();
  void userKicked(bool Right);
  void RequestBroadcasting();

private:
  void BindButtons();
  bool bound_ = false;
};

class Leaderboard_Core : public platform::Component {
public:
  std::vector<Velmora::Type::Player> Leaderboard_Players;
  std::string Admin_Name;
  float Current_StartingBankroll = 0;
  int Leaderboard_CurrentTab = 1;
  static constexpr int Leaderboard_PerPageCount = 50;
  platform::ui::RectTransform *backgroundFull = nullptr;
  platform::ui::RectTransform *backgroundPartial = nullptr;
  platform::ui::RectTransform *thisBackground = nullptr;
  bool PayoutWhole = false;
  bool HasMorePlayers = true;
  int TotalPlayers = 0;
  CellPrototype RowTemplate;
  LazyLoadScrollList LazyLoad;
  platform::Ref<platform::GameObject> coverThem;
  platform::Ref<platform::GameObject> _guestPanel;
  platform::Ref<platform::ui::Text> _guestText;
  platform::Ref<Btn_Simple_Button> RefreshBtn;
  platform::Ref<platform::ui::Text> _TotalPlayers, _StartingAmt;
  // The screen name of the player the owner chose to remove from the table.
  std::string UserToKick;
  std::string CurrentTableID;
  platform::Ref<platform::GameObject> panelPlayerWatching;
  platform::Ref<platform::ui::Text> _playersWatching;
  platform::RoutineHandle TimeOutCouratine;
  std::string SocketTimeoutID;
  platform::Ref<platform::GameObject> ModifyUserModal;
  platform::Ref<Shiny_ButtonWithEvent> ExitModifyUserModal;
  platform::Ref<platform::ui::Button> KickUserBtn;
  platform::Ref<platform::ui::Image> KickUserBtnImg;
  platform::Ref<platform::ui::Text> txtModalTitle, txtModalButtonDescription, txtModal;
  std::string UserToBroadcast;
  bool RemoveOrAddBroadcaster = false;

  void Awake() override;
  void Start() override;

  // Starts the panel at page 1.
  virtual void Open();
  // Merges one page into the list, then calls Done (a routine on the panel).
  platform::Routine Set_Players(bool payoutWhole, float startingBankroll, std::string adminName,
                                std::vector<Velmora::Type::Player> players, int tab,
                                std::function<void(ApiResponse)> Done);
  // Starts Set_Players, stopping a merge still under way.
  void Merge(bool payoutWhole, float startingBankroll, std::string adminName,
             std::vector<Velmora::Type::Player> players, int tab, std::function<void(ApiResponse)> Done);
  // Keeps the first entry of each screen name, in order.
  static std::vector<Velmora::Type::Player>
  RemoveDuplicates(const std::vector<Velmora::Type::Player> &userList);

  void Spawn_User(ICell *cell, int dataID, int rowID);
  int Get_TotalRows() const { return static_cast<int>(Leaderboard_Players.size()); }
  void LoadMoreData(std::function<void()> Done);
  void CompletedDataFetch(ApiResponse response);

  // Presence change, told by the rank tab for every presence event.
  virtual void ModifyUserOnline(const std::string &User, bool is_Connected);
  // A viewer or joint broadcaster changed; the second argument has no effect.
  virtual void UpdateRow(const std::string &Username, bool OnOff);
  void ChangePlayerWatching(int PlayerWatching, bool Enable);
  void KickUser(const std::string &Screen_Name, const std::string &table_id);
  void RequestPlayerBroadcasting(const std::string &username, bool RequestOrRefuse);
  // The confirmation panel's confirm button.
  void DecideWhatToDo();
  void CloseConfirmation();

  void HandleKickErros(SocketResponse response, const std::string &id, platform::RoutineHandle handle);
  void SocketOnTimeOut(const std::string &id, TimeoutStages stage);
  void ReceiveKickUser(const Velmora::Type::GenericAck &ack);

  // The panel's object shows or hides (told by its relay).
  void PanelShown();
  void PanelHidden();
  bool PanelActive() const;

  // Each page request is numbered; only the answer to the newest one for the shown table is taken.
  int RequestSequence = 0;
  int NextRequest() { return ++RequestSequence; }
  bool IsCurrentRequest(int sequence, const std::string &tableID) const {
    return sequence == RequestSequence && tableID == CurrentTableID;
  }

private:
  void StartFetch(int tab, bool firstPage);
  void StopRunning();
  void ShowWarning(bool shown, const std::string &text, bool refresh);
  void OpenConfirmation(const std::string &title, const std::string &button, const std::string &message,
                        platform::ui::Color colour);
  void RemovePlayer();
  void KickAcknowledged(const Velmora::Type::GenericAck &ack, const std::string &name);
  void WriteActivePlayers();
  std::string OwnName() const;

  platform::RoutineHandle fetch_;
  platform::RoutineHandle watch_;
  platform::RoutineHandle merge_;
  std::string kickTableID_;
};
