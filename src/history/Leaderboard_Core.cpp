/*
 * Shows the leaderboard, loads it page by page and lets the table's admin remove players or change
 * joint broadcasters. Open starts the fetch of page 1, the answer comes back through Merge into
 * Leaderboard_Players, and the lazy list then draws rows from that vector through Spawn_User. The
 * list's dataID is a position in the vector, so sorting and appending decide which player a row
 * shows. Row buttons do not act directly: they store a pending name and open a confirmation, and
 * DecideWhatToDo carries it out. Kicks go over the socket and change the list once acknowledged.
 */
#include "history/Leaderboard_Core.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "history/InGame_DisplayHistory_RollData.h"
#include "history/LeaderboardData.h"
#include "history/RankTab_Core.h"
#include "history/RankingOrder.h"
#include "lobby/InMenu_Server_Manager.h"
#include "platform/core/NumberFormat.h"
#include "platform/ui/RichText.h"
#include "round/GameManager.h"
#include "round/GameManager_State_Controller.h"
#include "session/CurrentTable.h"
#include "session/SocketCallsManager.h"
#include "social/BroadcastingPanel.h"
#include "social/InGame_Chat_Controller.h"
#include "table/UIManager.h"
#include "table/spriteEdit.h"

using Velmora::Type::Player;

namespace {

void Show(const platform::Ref<platform::GameObject> &object, bool shown) {
  if (platform::GameObject *o = object.get())
    o->SetActive(shown);
}

// Switches the whole object that carries the component, not the component alone.
template <class T> void Show(const platform::Ref<T> &component, bool shown) {
  if (T *c = component.get())
    c->gameObject()->SetActive(shown);
}

void Write(const platform::Ref<platform::ui::Text> &text, const std::string &value) {
  if (platform::ui::Text *t = text.get())
    t->text = value;
}

void Paint(const platform::Ref<platform::ui::Image> &image, platform::ui::Color colour) {
  if (platform::ui::Image *i = image.get())
    i->color = colour;
}

bool InGame() {
  return InMenu_Server_Manager::ins != nullptr &&
         InMenu_Server_Manager::ins->gameState == ServerGameState::InGame;
}

std::string OwnScreenName() {
  return GameManager::ins != nullptr ? GameManager::ins->Get_UserScreenName() : "";
}

GameManager_State_Controller *Controller() {
  return GameManager::ins != nullptr ? GameManager::ins->CurrentController : nullptr;
}

SocketCallsManager *Calls() { return GameManager::ins != nullptr ? GameManager::ins->Tocket : nullptr; }

// The screen name is the key by which the panel finds a player; the first match wins and -1 means
// not listed.
int IndexOf(const std::vector<Player> &players, const std::string &name) {
  for (std::size_t i = 0; i < players.size(); ++i)
    if (players[i].screen_name == name)
      return static_cast<int>(i);
  return -1;
}

bool Contains(const std::vector<std::string> &names, const std::string &name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

// Works out a row's texts and flags from its arguments alone, without touching the scene, so
// Set_Table_UI just has to write the result.
LeaderboardRowLook LookOfRow(const Player &player, const LeaderboardRowContext &context) {
  LeaderboardRowLook look;
  const std::string money = context.payoutWhole ? "N0" : "N2";
  // The place counts from 0, so the first row shows 1.
  look.rank = std::to_string(context.rankByPlace ? context.place + 1 : player.rank);
  // Escaped so that markup characters in a player's name appear as text instead of formatting the
  // row.
  look.name = platform::ui::EscapeRichText(player.screen_name);
  const float winLoss = player.win_loss.value_or(0.0f);
  // A bankroll of 1200 with a result of +200 means 1000 was bought in. Without a result the whole
  // bankroll counts as the buy-in.
  const float buyIn = player.bankroll - winLoss;
  look.totalBuyIn = platform::FormatNumber(buyIn, "N0");
  // A rebuy amount of 0 would divide by zero, so the rebuys then stay unset. With a buy-in of
  // 1600, a start of 1000 and rebuys of 250, the 600 extra gives 2.4, shown as 2; a result of 0 or
  // less is kept hidden.
  if (context.rebuysAmount != 0) {
    const int rebuys = static_cast<int>(
        std::trunc((buyIn - context.startingBankroll) / static_cast<float>(context.rebuysAmount)));
    look.rebuysShown = rebuys > 0;
    look.rebuys = std::to_string(rebuys);
  }
  look.bankroll = platform::FormatNumber(player.bankroll, money);
  // A missing result differs from a result of 0: it shows a dash and takes back the rank written
  // above, while 0 keeps its rank and shows as a number.
  if (!player.win_loss) {
    look.winLoss = "-";
    look.rank.clear();
  } else {
    look.winLossSign = winLoss > 0 ? 1 : (winLoss < 0 ? -1 : 0);
    look.winLoss = (winLoss > 0 ? "+" : "") + platform::FormatNumber(winLoss, money);
  }
  // The empty check matters: with no admin known and no own name, two empty strings would match
  // and the viewer would count as the host.
  const bool isAdmin = !context.adminName.empty() && player.screen_name == context.adminName;
  const bool hostAdmin = !context.adminName.empty() && context.ownName == context.adminName;
  look.crown = isAdmin;
  // The host can remove connected players but not the admin, which here is the host's own row.
  look.removeButton = hostAdmin && player.is_connected && !isAdmin;
  return look;
}

std::string ActivePlayersText(int active, int totalPlayers) {
  // Avoids a line such as "5 of 4 players": when the active count is ahead of the total, the total
  // is left out. Equal numbers still use the longer form.
  if (active > totalPlayers)
    return "Active Players " + std::to_string(active);
  return std::to_string(active) + " of " + std::to_string(totalPlayers) + " players are active";
}

std::string PlayersWatchingText(int watching) {
  if (watching <= 0)
    return "Waiting for the first viewer";
  if (watching == 1)
    return "One player is watching";
  return std::to_string(watching) + " players are watching";
}

// ---- one row ----

void Leaderboard_UI_PrefabSet::Start() { BindButtons(); }

void Leaderboard_UI_PrefabSet::BindButtons() {
  // Both Start and each filling of the row come here, so the flag keeps the handlers from being
  // set up again.
  if (bound_)
    return;
  bound_ = true;
  if (Shiny_ButtonWithEvent *button = kickUser.get()) {
    button->ResetEvents();
    button->btnClicked.Add(this, [this](bool right) { userKicked(right); });
  }
  if (Shiny_ButtonWithEvent *button = ModifyUserBroadcast.get()) {
    button->ResetEvents();
    button->btnClicked.Add(this, [this](bool) { RequestBroadcasting(); });
  }
}

void Leaderboard_UI_PrefabSet::Set_Table_UI(const Player &UserData, const std::string &AdminName,
                                            bool Payout_Whole, float startingBankroll, int DataID, int RowID,
                                            const std::string &tableId) {
  // A row filled in the frame it was made has not started yet; its buttons work at once all the same.
  BindButtons();
  // Kept for later: the button handlers and the status updates run after this call and no longer
  // have the player's record.
  table_id = tableId;
  Username = UserData.screen_name;
  dataID = DataID;
  rowID = RowID;
  rankID = UserData.rank;
  // Both buttons start hidden because UpdateDot shows the broadcast button but does not hide it; a
  // row filled again would otherwise keep the button of the player it showed before.
  Show(ModifyUserBroadcast, false);
  Show(kickUser, false);

  const std::string own = OwnScreenName();
  // These repeat the admin rules of LookOfRow as fields, so that Update_User_Status can redraw the
  // row when a player goes on or offline.
  Is_Admin = !AdminName.empty() && UserData.screen_name == AdminName;
  Is_HostAdmin = !AdminName.empty() && own == AdminName;
  Is_Connected = UserData.is_connected;
  is_Bot = UserData.is_bot;

  LeaderboardRowContext context;
  context.adminName = AdminName;
  context.ownName = own;
  context.payoutWhole = Payout_Whole;
  context.startingBankroll = startingBankroll;
  if (const Tables *record = velmora::session::CurrentTableRecord())
    context.rebuysAmount = record->rebuys_amount;
  const GameManager_State_Controller *controller = Controller();
  // A guest's rows are numbered by their position in the list; other viewers see the rank the
  // record carries.
  context.rankByPlace = controller != nullptr && controller->ControllerStatus == UserStatus::Guest;
  context.place = DataID;
  const LeaderboardRowLook look = LookOfRow(UserData, context);

  Write(txt_UserRank, look.rank);
  Write(txt_UserPlayerName, look.name);
  Write(txt_UserTotalBuyIn, look.totalBuyIn);
  Write(txt_UserBankroll, look.bankroll);
  Write(txt_UserWinLoss, look.winLoss);
  Write(txt_UserRebuys, look.rebuys);
  Show(txt_UserRebuys, look.rebuysShown);

  // The viewer's own row has its own colour, ahead of the stripes. The stripes follow DataID, so 0
  // takes colour 2, 1 takes colour 1, and neighbours in the list differ.
  const bool ownRow = !own.empty() && UserData.screen_name == own;
  const platform::ui::Color back =
      ownRow ? Background_Color_User : (DataID % 2 == 1 ? Background_Color_1 : Background_Color_2);
  for (const auto *cell :
       {&Background_Row_Rank, &Background_Row_Player, &Background_Row_TotalBuyIn, &Background_Row_BankRoll,
        &Background_Row_WinLoss, &Background_Row_Admin, &Background_Row_Status})
    Paint(*cell, back);

  Update_User_Status();
  if (platform::ui::Text *text = txt_UserWinLoss.get()) {
    // The colours come from the history's settings when it exists and from its fixed defaults
    // otherwise, so the row can be painted without it.
    const DisplayHistoryData *history = DisplayHistoryData::ins;
    const platform::ui::Color win = history ? history->GreenColorWin : DisplayHistoryData::kGreenColorWin;
    const platform::ui::Color lose = history ? history->RedColorLose : DisplayHistoryData::kRedColorLose;
    const platform::ui::Color even = history ? history->WhiteColorWin : platform::ui::Color::white();
    text->color = look.winLossSign > 0 ? win : (look.winLossSign < 0 ? lose : even);
  }
  UpdateDot();
}

// Draws from the row's fields alone, so a caller changes Is_Connected first and then calls this. A
// bot keeps its own colour whether connected or not.
void Leaderboard_UI_PrefabSet::Update_User_Status() {
  Paint(img_UserStatus,
        is_Bot ? clr_UserStatusBot : (Is_Connected ? clr_UserStatusOnline : clr_UserStatusOffline));
  Show(img_UserAdminCrown, Is_Admin);
  Show(kickUser, Is_HostAdmin && Is_Connected && !Is_Admin);
}

void Leaderboard_UI_PrefabSet::UpdateDot() {
  const BroadcastingPanel *panel = BroadcastingPanel::Instance;
  // Without a host who is broadcasting there is nothing to offer, and the dot and button stay as
  // they are.
  if (!Is_HostAdmin || panel == nullptr || !panel->isBroadcasting)
    return;
  const bool joint = panel->IsJointBroadcaster(Username);
  auto showButton = [this](const std::string &sprite) {
    if (Shiny_ButtonWithEvent *button = ModifyUserBroadcast.get()) {
      button->gameObject()->SetActive(true);
      if (auto *image = button->gameObject()->GetComponent<platform::ui::Image>())
        image->sprite = sprite;
    }
  };
  // A watching player can be invited, or removed if already a joint broadcaster. One who is joint
  // but not watching can still be removed, though the dot is off.
  if (Contains(panel->PlayerWatching, Username)) {
    Show(img_UserDot, true);
    showButton(joint ? BroadcasterRemove : BroadcasterInvite);
    return;
  }
  if (joint)
    showButton(BroadcasterRemove);
  Show(img_UserDot, false);
}

void Leaderboard_UI_PrefabSet::userKicked(bool Right) {
  // A press reported as Right does nothing. Other presses just open the panel's confirmation; the
  // kick itself waits for the confirm button.
  if (Right)
    return;
  if (UIManager::ins != nullptr && UIManager::ins->Leaderboard_Core != nullptr)
    UIManager::ins->Leaderboard_Core->KickUser(Username, table_id);
}

void Leaderboard_UI_PrefabSet::RequestBroadcasting() {
  const BroadcastingPanel *panel = BroadcastingPanel::Instance;
  // The state is read again at the press, not taken from the sprite, so the request is the
  // opposite of what holds now: a joint broadcaster is removed, anyone else invited.
  const bool joint = panel != nullptr && panel->IsJointBroadcaster(Username);
  if (UIManager::ins != nullptr && UIManager::ins->Leaderboard_Core != nullptr)
    UIManager::ins->Leaderboard_Core->RequestPlayerBroadcasting(Username, !joint);
}

// ---- the panel ----

void Leaderboard_Core::Awake() {
  // A controller already set is kept.
  if (!LazyLoad.MainController)
    LazyLoad.MainController = this;
}

void Leaderboard_Core::Start() {
  // The list works through these three callbacks, which fill a cell, count the rows and load more,
  // so they are given to it before it is reset with the row template.
  LazyLoad.Set_It([this](ICell *cell, int dataID, int rowID) { Spawn_User(cell, dataID, rowID); },
                  [this] { return Get_TotalRows(); },
                  [this](std::function<void()> done) { LoadMoreData(std::move(done)); });
  if (RowTemplate)
    LazyLoad.Reset_List(RowTemplate, true);
  // A refresh is a full reopening: it starts again from page 1 instead of repeating the page that
  // failed.
  if (Btn_Simple_Button *refresh = RefreshBtn.get())
    refresh->Set_Event([this](int) {
      Show(RefreshBtn, false);
      Open();
    });
  if (Shiny_ButtonWithEvent *exit = ExitModifyUserModal.get()) {
    exit->ResetEvents();
    exit->btnClicked.Add(this, [this](bool) { CloseConfirmation(); });
  }
  // One button confirms both kinds of request; DecideWhatToDo tells them apart by which pending
  // name is filled.
  if (platform::ui::Button *confirm = KickUserBtn.get())
    confirm->onClick.AddListener([this] { DecideWhatToDo(); });
  Show(ModifyUserModal, false);
}

std::string Leaderboard_Core::OwnName() const { return OwnScreenName(); }

bool Leaderboard_Core::PanelActive() const {
  // Asks about the hierarchy, so a background that is itself switched on still counts as hidden
  // under an inactive parent.
  return thisBackground != nullptr && thisBackground->gameObject()->activeInHierarchy();
}

// Stops the fetch, the list's wait on it and a merge still in its delay, whose callback then does
// not run. The handles are emptied so a later stop cannot act on finished routines. A request
// already sent goes on, and its answer is sorted out by its number.
void Leaderboard_Core::StopRunning() {
  StopRoutine(fetch_);
  StopRoutine(watch_);
  StopRoutine(merge_);
  fetch_ = {};
  watch_ = {};
  merge_ = {};
}

void Leaderboard_Core::ShowWarning(bool shown, const std::string &text, bool refresh) {
  Show(_guestPanel, shown);
  if (shown)
    Write(_guestText, text);
  Show(RefreshBtn, refresh);
}

void Leaderboard_Core::Open() {
  // The background goes on before PanelActive is asked, as the fetch depends on it. If a parent is
  // inactive, the fetch is skipped and just the viewer line is updated.
  if (thisBackground != nullptr)
    thisBackground->gameObject()->SetActive(true);
  ShowWarning(false, "", false);
  // Fixed here for the whole list: the fetches, the check of their answers and the rows' kick
  // requests use this id.
  CurrentTableID = velmora::session::CurrentTableId();
  if (PanelActive()) {
    Leaderboard_CurrentTab = 1;
    // Set again at each opening because a full first page leaves the flag untouched; a false left
    // from the last list would stop the paging after page 1.
    HasMorePlayers = true;
    StopRunning();
    StartFetch(1, true);
  }
  const BroadcastingPanel *panel = BroadcastingPanel::Instance;
  ChangePlayerWatching(panel != nullptr ? static_cast<int>(panel->PlayerWatching.size()) : 0,
                       panel != nullptr && panel->isBroadcasting);
}

void Leaderboard_Core::StartFetch(int tab, bool firstPage) {
  const Tables *record = velmora::session::CurrentTableRecord();
  // Stands in for a missing record and has to live as long as the reference below, so it is a
  // named local.
  const Tables none;
  const Tables &table = record != nullptr ? *record : none;
  fetch_ = StartRoutine(LeaderboardData::isGroupPlayerList(
      this, CurrentTableID, table.AdminName, table.payout_whole, table.starting_bankroll,
      Leaderboard_PerPageCount, tab, [this](ApiResponse r) { CompletedDataFetch(r); }));
  watch_ =
      LazyLoad.Instantiate_Getting_Data(fetch_, RowTemplate, firstPage, true, true, firstPage, true, false);
}

void Leaderboard_Core::LoadMoreData(std::function<void()> Done) {
  // With nothing left to load, Done is answered at once. When a page is fetched, the list hears of
  // its end through Complete_DataFetch in CompletedDataFetch instead.
  if (!HasMorePlayers) {
    if (Done)
      Done();
    return;
  }
  StopRunning();
  // The current tab is not advanced here but in Set_Players, once the page has arrived, so a fetch
  // that fails is asked for again under the same number.
  StartFetch(Leaderboard_CurrentTab + 1, false);
}

void Leaderboard_Core::CompletedDataFetch(ApiResponse response) {
  // Called for each outcome, failures included, so the list does not go on waiting for a page that
  // will not come.
  LazyLoad.Complete_DataFetch();
  if (response == ApiResponse::Done)
    ShowWarning(false, "", false);
  else if (response == ApiResponse::NoInternet)
    ShowWarning(true, "Waiting for connection", false);
  else
    ShowWarning(true, "Server did not respond", true);
}

void Leaderboard_Core::Merge(bool payoutWhole, float startingBankroll, std::string adminName,
                             std::vector<Player> players, int tab, std::function<void(ApiResponse)> Done) {
  // A merge still in its delay is replaced, and its callback with it; the players it had already
  // put in the list remain.
  StopRoutine(merge_);
  merge_ = StartRoutine(Set_Players(payoutWhole, startingBankroll, std::move(adminName), std::move(players),
                                    tab, std::move(Done)));
}

platform::Routine Leaderboard_Core::Set_Players(bool payoutWhole, float startingBankroll,
                                                std::string adminName, std::vector<Player> players, int tab,
                                                std::function<void(ApiResponse)> Done) {
  // Spawn_User reads these when the list asks for a row, which can be long after this routine has
  // ended.
  Current_StartingBankroll = startingBankroll;
  Admin_Name = adminName;
  PayoutWhole = payoutWhole;
  Leaderboard_CurrentTab = tab;
  const Tables *record = velmora::session::CurrentTableRecord();
  if (record != nullptr && record->no_of_players == "one") {
    Leaderboard_Players = std::move(players);
    HasMorePlayers = false;
  } else if (tab <= 1) {
    // Fewer than 45 players on the first page means there is no second: 44 ends the paging, while
    // 45 leaves the flag as Open set it.
    if (players.size() < 45)
      HasMorePlayers = false;
    Leaderboard_Players = std::move(players);
  } else if (!players.empty()) {
    int appended = 0;
    // A player can turn up on two pages, for instance when the ranking moves between requests. The
    // entry already listed is kept and the later one skipped.
    for (Player &player : players)
      if (IndexOf(Leaderboard_Players, player.screen_name) < 0) {
        Leaderboard_Players.push_back(std::move(player));
        ++appended;
      }
    // Counts the names that were new, not the size of the page, so a page of players already
    // listed ends the paging.
    HasMorePlayers = appended > 45;
  } else {
    HasMorePlayers = false;
    // An empty page does not count as reached: after asking for tab 3 the current tab goes back to
    // 2.
    Leaderboard_CurrentTab = std::max(1, tab - 1);
  }
  // In game the viewer is at the table, so their own row is marked connected even if the page says
  // otherwise.
  if (InGame()) {
    const std::string own = OwnName();
    for (Player &player : Leaderboard_Players)
      if (player.screen_name == own)
        player.is_connected = true;
  }
  // Runs after the pages are joined, so later players take their place among the earlier ones, and
  // it also removes repeats within the first page, which the check above does not cover.
  history::SortAndRemoveDuplicates(Leaderboard_Players);
  // The list is complete before this wait, so rows drawn meanwhile already show the new players;
  // Done follows afterwards.
  co_await platform::WaitForSeconds(0.2f);
  if (Done)
    Done(ApiResponse::Done);
}

std::vector<Player> Leaderboard_Core::RemoveDuplicates(const std::vector<Player> &userList) {
  return history::RemoveDuplicates(userList);
}

void Leaderboard_Core::Spawn_User(ICell *cell, int dataID, int rowID) {
  auto *row = dynamic_cast<Leaderboard_UI_PrefabSet *>(cell);
  // A cell of another type or an index outside the list is left unfilled, which keeps the vector
  // access below within its bounds.
  if (row == nullptr || dataID < 0 || dataID >= Get_TotalRows())
    return;
  row->Set_Table_UI(Leaderboard_Players[static_cast<std::size_t>(dataID)], Admin_Name, PayoutWhole,
                    Current_StartingBankroll, dataID, rowID, CurrentTableID);
}

void Leaderboard_Core::WriteActivePlayers() {
  const GameManager_State_Controller *controller = Controller();
  if (controller == nullptr)
    return;
  Write(_TotalPlayers, ActivePlayersText(static_cast<int>(controller->ActivePlayers.size()), TotalPlayers));
}

void Leaderboard_Core::ModifyUserOnline(const std::string &User, bool is_Connected) {
  if (!PanelActive())
    return;
  const int index = IndexOf(Leaderboard_Players, User);
  if (index < 0)
    return;
  // The record is changed even if the player has no cell now, so a row filled later shows the
  // right state. A visible row has its own copy of the flag and is updated separately.
  Leaderboard_Players[static_cast<std::size_t>(index)].is_connected = is_Connected;
  if (auto *row = dynamic_cast<Leaderboard_UI_PrefabSet *>(LazyLoad.Get_CellByDataID(index))) {
    row->Is_Connected = is_Connected;
    row->Update_User_Status();
    WriteActivePlayers();
  }
}

void Leaderboard_Core::UpdateRow(const std::string &Username, bool /*OnOff*/) {
  if (!PanelActive())
    return;
  const int index = IndexOf(Leaderboard_Players, Username);
  if (index >= 0)
    if (auto *row = dynamic_cast<Leaderboard_UI_PrefabSet *>(LazyLoad.Get_CellByDataID(index)))
      row->UpdateDot();
  // The viewer count is refreshed even when the named player is not in the loaded list.
  const BroadcastingPanel *panel = BroadcastingPanel::Instance;
  ChangePlayerWatching(panel != nullptr ? static_cast<int>(panel->PlayerWatching.size()) : 0,
                       panel != nullptr && panel->isBroadcasting);
}

void Leaderboard_Core::ChangePlayerWatching(int PlayerWatching, bool Enable) {
  const Tables *record = velmora::session::CurrentTableRecord();
  // The current table's record decides who the admin is; the name from the last merged page serves
  // when there is none.
  const std::string admin = record != nullptr ? record->AdminName : Admin_Name;
  const bool isAdmin = !admin.empty() && OwnName() == admin;
  if (!isAdmin || !Enable) {
    Show(panelPlayerWatching, false);
    return;
  }
  Show(panelPlayerWatching, true);
  Write(_playersWatching, PlayersWatchingText(PlayerWatching));
}

void Leaderboard_Core::OpenConfirmation(const std::string &title, const std::string &button,
                                        const std::string &message, platform::ui::Color colour) {
  // The dialog is filled before it is shown, so it does not appear with the texts of the previous
  // question.
  Write(txtModalTitle, title);
  Write(txtModalButtonDescription, button);
  Write(txtModal, message);
  Paint(KickUserBtnImg, colour);
  Show(ModifyUserModal, true);
}

void Leaderboard_Core::CloseConfirmation() { Show(ModifyUserModal, false); }

void Leaderboard_Core::KickUser(const std::string &Screen_Name, const std::string &table_id) {
  // The raw name is kept for the request and for finding the player; the escaped one goes into the
  // message alone.
  UserToKick = Screen_Name;
  // One request is pending at a time. Each kind clears the other's name, so confirming cannot
  // carry out an earlier question that was closed without an answer.
  UserToBroadcast.clear();
  kickTableID_ = table_id;
  const platform::ui::Color red = spriteEdit::ins != nullptr ? spriteEdit::ins->redColor : spriteEdit::kRed;
  OpenConfirmation(
      "REMOVE PLAYER", "Remove Now",
      "Remove " + platform::ui::EscapeRichText(Screen_Name) +
          "\nfrom this table\nTheir rank in the leaderboard will remain.\nTo play the table, they "
          "will have to re-join",
      red);
}

void Leaderboard_Core::RequestPlayerBroadcasting(const std::string &username, bool RequestOrRefuse) {
  UserToBroadcast = username;
  RemoveOrAddBroadcaster = RequestOrRefuse;
  UserToKick.clear();
  const std::string name = platform::ui::EscapeRichText(username);
  if (RequestOrRefuse) {
    const platform::ui::Color green =
        spriteEdit::ins != nullptr ? spriteEdit::ins->greenColor : platform::ui::Color(0.18f, 0.75f, 0.3f, 1);
    OpenConfirmation("INVITE BROADCASTER", "Invite Now",
                     "Invite " + name + "\nto this table to be a \nJoint Broadcaster?", green);
  } else {
    const platform::ui::Color red = spriteEdit::ins != nullptr ? spriteEdit::ins->redColor : spriteEdit::kRed;
    OpenConfirmation("REMOVE BROADCASTER", "Remove Now",
                     "Remove " + name + "\nfrom being a Joint Broadcaster?", red);
  }
}

void Leaderboard_Core::DecideWhatToDo() {
  // The pending name is not cleared after the confirmation, and ReceiveKickUser still needs it
  // when an answer comes without a name.
  if (!UserToKick.empty()) {
    RemovePlayer();
  } else if (!UserToBroadcast.empty()) {
    if (UIManager::ins != nullptr && UIManager::ins->GameChat != nullptr)
      UIManager::ins->GameChat->Send_UserBroadcasterRequest(RemoveOrAddBroadcaster, UserToBroadcast);
    // A removal is applied to the local broadcasting panel at once; an invitation is just sent.
    if (!RemoveOrAddBroadcaster && BroadcastingPanel::Instance != nullptr)
      BroadcastingPanel::Instance->RemoveUserBroadcaster(UserToBroadcast);
  }
  CloseConfirmation();
}

void Leaderboard_Core::RemovePlayer() {
  SocketCallsManager *calls = Calls();
  if (calls == nullptr)
    return;
  // The panel remembers a single timeout, so that of an earlier kick is withdrawn before the new
  // request can overwrite its handle and id.
  if (!SocketTimeoutID.empty()) {
    calls->StopRoutine(TimeOutCouratine);
    calls->RemoveSocketTimeOut(SocketTimeoutID);
    TimeOutCouratine = {};
    SocketTimeoutID.clear();
  }
  if (UserToKick.empty() || kickTableID_.empty())
    return;
  // The callbacks may run after the panel is gone; through this reference they then find null and
  // do nothing.
  platform::Ref<Leaderboard_Core> self(this);
  const std::string name = UserToKick;
  calls->RequestSocketCallInGame<Velmora::Type::GenericAck>(
      [self, name](const Velmora::Type::GenericAck &ack) {
        // The answer is for the name sent, whoever was chosen since.
        if (Leaderboard_Core *panel = self.get())
          panel->KickAcknowledged(ack, name);
      },
      [self](SocketResponse response, const std::string &id, platform::RoutineHandle handle) {
        if (Leaderboard_Core *panel = self.get())
          panel->HandleKickErros(response, id, handle);
      },
      [self](const std::string &id, TimeoutStages stage) {
        if (Leaderboard_Core *panel = self.get())
          panel->SocketOnTimeOut(id, stage);
      },
      SocketCallsInGame::KickUser, false);
}

void Leaderboard_Core::HandleKickErros(SocketResponse response, const std::string &id,
                                       platform::RoutineHandle handle) {
  // Of the responses, Sent is the one that brings a running timeout. Its handle and id are kept so
  // that the answer, a new kick or the timeout itself can end it.
  if (response != SocketResponse::Sent)
    return;
  TimeOutCouratine = handle;
  SocketTimeoutID = id;
}

void Leaderboard_Core::SocketOnTimeOut(const std::string &id, TimeoutStages stage) {
  // Earlier stages are ignored, and so is a timeout with another id: a late one from a previous
  // kick must not clear the one now running.
  if (stage != TimeoutStages::TimeOut || id != SocketTimeoutID)
    return;
  if (SocketCallsManager *calls = Calls()) {
    calls->RemoveSocketTimeOut(id);
    calls->StopRoutine(TimeOutCouratine);
  }
  TimeOutCouratine = {};
  SocketTimeoutID.clear();
}

void Leaderboard_Core::ReceiveKickUser(const Velmora::Type::GenericAck &ack) {
  KickAcknowledged(ack, UserToKick);
}

// The name can be a reference to UserToKick itself, as in the call from ReceiveKickUser, so that
// field must not change before the last use of the name here.
void Leaderboard_Core::KickAcknowledged(const Velmora::Type::GenericAck &ack, const std::string &name) {
  if (SocketCallsManager *calls = Calls())
    calls->StopRoutine(TimeOutCouratine);
  // The timeout is over with any answer, a refusal included, so it is cleared before success is
  // checked.
  TimeOutCouratine = {};
  SocketTimeoutID.clear();
  if (!ack.success)
    return;
  const int index = IndexOf(Leaderboard_Players, name);
  if (index < 0)
    return;
  // The player stays in the list and is just marked offline, as the confirmation promised that the
  // rank remains. The refresh then redraws the rows, and the remove button goes because it needs a
  // connected player.
  Leaderboard_Players[static_cast<std::size_t>(index)].is_connected = false;
  LazyLoad.Refresh_List(true, true);
  // The rank tab, the broadcast's viewers and the controller keep their own records of the player,
  // so each is told separately.
  if (UIManager::ins != nullptr && UIManager::ins->RankTab_Core_ != nullptr)
    UIManager::ins->RankTab_Core_->ModifyUserOnline(name, false);
  if (BroadcastingPanel::Instance != nullptr)
    BroadcastingPanel::Instance->RemovePlayingWatching(name);
  if (GameManager_State_Controller *controller = Controller())
    controller->HandleUserAddPlayerOnline(name, false, false);
}

void Leaderboard_Core::PanelShown() { LazyLoad.Open(); }

void Leaderboard_Core::PanelHidden() {
  // The routines are stopped before the list is emptied, so a merge or fetch cannot resume on a
  // closed panel.
  StopRunning();
  // An answer still on its way belongs to the list just closed.
  NextRequest();
  Leaderboard_Players = {};
  // The paging goes back to its starting state, so the next list begins at page 1 with loading
  // allowed.
  HasMorePlayers = true;
  Leaderboard_CurrentTab = 1;
  LazyLoad.Close();
  Show(coverThem, true);
  CloseConfirmation();
}
