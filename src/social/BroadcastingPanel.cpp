/*
 * Turns clicks on the live button and the handler's callbacks into windows, button state and chat
 * commands. InitializePanel must run first and may run again for the next table; it ends the old
 * session before building a new handler. A click sets waiting_ and locks the button, then joins or
 * leaves; the join, leave or error callback unlocks it and, except for an error, sets _isLiveOn.
 * Windows are kept by uid, with a second pointer to the player's own one, whose label the admin's
 * watcher list feeds.
 */
#include "social/BroadcastingPanel.h"

#include "history/Leaderboard_Core.h"
#include "platform/scene/GameObject.h"
#include "platform/store/Settings.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "round/GameManager.h"
#include "round/GameManager_State_Controller.h"
#include "session/TSocketManager.h"
#include "social/BroadcastHandler.h"
#include "social/InGame_Chat_Controller.h"
#include "table/UIManager.h"
#include "ui/ModalContainerBehaviour.h"
#include "ui/Shiny_ButtonWithEvent.h"

namespace {

// The session's player record comes first; a missing or empty name falls back to the game's, and
// without a game to "".
std::string OwnScreenName() {
  if (TSocketManager::ins != nullptr && TSocketManager::ins->PlayerDetailObj &&
      !TSocketManager::ins->PlayerDetailObj->screen_name.empty())
    return TSocketManager::ins->PlayerDetailObj->screen_name;
  return GameManager::ins != nullptr ? GameManager::ins->Get_UserScreenName() : "";
}

InGame_Chat_Controller *Chat() { return UIManager::ins != nullptr ? UIManager::ins->GameChat : nullptr; }

GameManager_State_Controller *RoundController() {
  return GameManager::ins != nullptr ? GameManager::ins->CurrentController : nullptr;
}

// Keeps the list free of duplicates, so its size can serve as a head count and one erase is enough
// to remove a name.
void AddName(std::vector<std::string> &list, const std::string &name) {
  if (std::find(list.begin(), list.end(), name) == list.end())
    list.push_back(name);
}

void EraseName(std::vector<std::string> &list, const std::string &name) {
  list.erase(std::remove(list.begin(), list.end(), name), list.end());
}

} // namespace

// Constructor and destructor are defined here because the header only declares BroadcastHandler,
// and unique_ptr needs the full type to delete it.
BroadcastingPanel::BroadcastingPanel() = default;
BroadcastingPanel::~BroadcastingPanel() = default;

void BroadcastingPanel::Awake() {
  platform::ClaimInstance(Instance, this, platform::InstancePolicy::FirstWins);
  userDataSaved.clear();
  // Hidden until the table set-up says who may use it.
  SetButton(false);
}

// The click handler, the player listener and the engine callbacks all capture this panel, so each
// is cut off before it goes.
void BroadcastingPanel::OnDestroy() {
  if (_btnBroadcast != nullptr)
    _btnBroadcast->ResetEvents();
  ListenToActivePlayers(false);
  if (_broadcastHandler)
    _broadcastHandler->DisposeEngine();
}

// The wish is recorded even when no button is assigned, so BroadcastButtonShown can be read
// without one.
void BroadcastingPanel::SetButton(bool shown) {
  BroadcastButtonShown = shown;
  if (_btnBroadcast != nullptr)
    _btnBroadcast->gameObject()->SetActive(shown);
}

// Separate from visibility: a locked button stays on screen while a join or leave is under way.
void BroadcastingPanel::SetButtonUsable(bool usable) {
  if (_btnBroadcast != nullptr)
    _btnBroadcast->Interactive = usable;
}

void BroadcastingPanel::InitializePanel() {
  // A table after another: the last table's session ends here.
  CloseWindows();
  ListenToActivePlayers(false);
  if (_broadcastHandler)
    _broadcastHandler->DisposeEngine();
  // The windows hold plain pointers to the old handler, so they had to be closed, and its engine
  // disposed, before it is replaced here.
  _broadcastHandler = std::make_unique<BroadcastHandler>(this);
  _broadcastHandler->TApi = TApi;
  // The old handler is gone and can no longer report a leave, so the flags its event would clear
  // are reset by hand.
  _isLiveOn = isBroadcasting = IsWatching = waiting_ = false;

  if (_btnBroadcast != nullptr) {
    // Without this reset each new table would add one more click handler to the same button.
    _btnBroadcast->ResetEvents();
    _btnBroadcast->btnClicked.Add(this, [this](bool rightClick) {
      if (!rightClick)
        ToggleLive();
    });
  }
  const auto *record = TSocketManager::ins != nullptr && TSocketManager::ins->PlayerDetailObj
                           ? &*TSocketManager::ins->PlayerDetailObj
                           : nullptr;
  // A record without the publisher field counts as not being a publisher.
  _isPublisher = record != nullptr && record->is_publisher.value_or(false);
  const auto *table = UIManager::ins != nullptr && UIManager::ins->CurrentTableDetail
                          ? &*UIManager::ins->CurrentTableDetail
                          : nullptr;
  _isAdmin = table != nullptr && table->isTableAdmin;

  const std::string own = OwnScreenName();
  // Name, channel and role go in before InitEngine, which registers the screen name. Without table
  // details the handler keeps its built-in channel name.
  _broadcastHandler->SetScreenName(own);
  if (table != nullptr)
    _broadcastHandler->SetChannelId(table->name);
  _broadcastHandler->SetIsBroadcaster(_isPublisher && _isAdmin);

  const std::string permitted = platform::Settings::Current().GetString("video.broadcaster");
  initialized_ = true;
  // Only the publisher who is also table admin and whose name equals the setting sees the button
  // now; an empty setting admits nobody. For other players it appears later through
  // ActiveBroadcastButton.
  SetButton(_isPublisher && _isAdmin && !permitted.empty() && own == permitted);
  SetButtonUsable(true);
  gameObject()->SetActive(true);

  UpdateLiveButton(false);
  _broadcastHandler->InitEngine([this](int code, const std::string &m) { OnError(code, m); },
                                [this](std::uint32_t uid, const std::string &ch) { OnJoinChannelSuccess(uid, ch); },
                                [this] { OnLeaveChannel(); }, [this](std::uint32_t uid) { OnUserJoined(uid); },
                                [this](std::uint32_t uid) { OnUserOffline(uid); },
                                [this](std::uint32_t uid, const std::string &name) { OnUserInfoUpdated(uid, name); });
}

void BroadcastingPanel::UpdateLiveButton(bool inChannel) {
  if (_txtLive == nullptr)
    return;
  // The admin is ruled out first because he is a broadcaster too. A player with the broadcaster
  // role who is not admin reads "Join Broadcast" outside the channel and "Leave Broadcast" in it;
  // without the role he reads "Watch" or "Close".
  const bool joint = !_isAdmin && _broadcastHandler && _broadcastHandler->IsBroadcaster();
  if (_isAdmin)
    _txtLive->text = inChannel ? "Stop Broadcast" : "Start Broadcast";
  else if (joint)
    _txtLive->text = inChannel ? "Leave Broadcast" : "Join Broadcast";
  else
    _txtLive->text = inChannel ? "Close Broadcast" : "Watch Broadcast";
}

void BroadcastingPanel::UpdateUi() { UpdateLiveButton(_isLiveOn); }

void BroadcastingPanel::ToggleLive() {
  // Clicks are ignored until the pending join or leave has been answered, so a double click cannot
  // start and stop at once.
  if (!initialized_ || waiting_)
    return;
  if (_isLiveOn)
    StopLive();
  else
    StartLive();
}

void BroadcastingPanel::StartLive() {
  if (!initialized_)
    return;
  // Set before the join is asked for, so that an error raised during the call counts as a failed
  // join and its unlocking of the button is not overwritten.
  waiting_ = true;
  SetButtonUsable(false);
  _broadcastHandler->JoinChannel();
}

void BroadcastingPanel::StopLive() {
  if (!initialized_)
    return;
  // The admin's lists are emptied even when he is not live.
  if (_isAdmin)
    ResetPlayerList();
  if (!_isLiveOn) {
    // Nothing to leave: a join still asking for its token is dropped, and the button stays usable.
    if (_broadcastHandler->Joining())
      _broadcastHandler->LeaveChannel();
    waiting_ = false;
    SetButtonUsable(true);
    return;
  }
  // From here OnLeaveChannel does the rest: it closes the windows, tells the chat and unlocks the
  // button.
  waiting_ = true;
  SetButtonUsable(false);
  _broadcastHandler->LeaveChannel();
}

void BroadcastingPanel::ActiveBroadcastButton(bool shown) {
  if (!initialized_)
    return;
  SetButton(shown);
  SetButtonUsable(true);
}

void BroadcastingPanel::OnError(int /*code*/, const std::string &message) {
  // Worked out before waiting_ is cleared. Waiting while not live means a join failed and shows
  // the message; waiting while live is a pending leave and shows none.
  const bool joining = waiting_ && !_isLiveOn;
  waiting_ = false;
  SetButtonUsable(true);
  // A join that failed says why; errors while in the channel only free the button.
  if (joining && ModalContainerBehaviour::ins != nullptr)
    ModalContainerBehaviour::ins->SentWarningMessage("LIVE VIDEO", platform::ui::EscapeRichText(message), true);
}

// Gives null when there is no factory, the uid already has a window or the factory yields nothing,
// so a repeated event opens no second window.
IVideoScreen *BroadcastingPanel::OpenWindow(std::uint32_t uid, const std::string &name) {
  if (!videoScreenFactory || _videoScreenDictionary.count(uid) != 0)
    return nullptr;
  IVideoScreen *window = videoScreenFactory();
  if (window == nullptr)
    return nullptr;
  // The n-th window takes the n-th slot; windows beyond the slots open at the first.
  const std::size_t open = _videoScreenDictionary.size();
  // The count of open windows is the index: with three slots, one open window gives slot 1, and
  // three open windows give slot 0 again. Without slots the position is the zero vector.
  const platform::ui::Vector3 slot = VideoPositions.empty()        ? platform::ui::Vector3{}
                                     : open < VideoPositions.size() ? VideoPositions[open]
                                                                    : VideoPositions[0];
  // The handler is passed twice because it serves as both the broadcast and the device interface.
  window->SetupVideoScreen(uid, name, _broadcastHandler.get(), _broadcastHandler.get(), slot);
  _videoScreenDictionary[uid] = window;
  return window;
}

void BroadcastingPanel::CloseWindows() {
  for (auto &[uid, window] : _videoScreenDictionary)
    window->DestroyVideoScreen();
  _videoScreenDictionary.clear();
  // Points to one of the windows just destroyed, so it must be cleared along with the map.
  _currentUserVideoPrefab = nullptr;
}

void BroadcastingPanel::OnJoinChannelSuccess(std::uint32_t uid, const std::string & /*channel*/) {
  if (_broadcastHandler->IsBroadcaster()) {
    isBroadcasting = true;
    // The window must exist before the label is set two lines below, since
    // SetPlayerWatchingBroadcasting does nothing without it.
    _currentUserVideoPrefab = OpenWindow(uid, OwnScreenName());
    ListenToActivePlayers(true);
    SetPlayerWatchingBroadcasting();
    if (InGame_Chat_Controller *chat = Chat())
      chat->Send_UserAdminBroadcast(uid);
  } else if (!IsWatching) {
    IsWatching = true;
    if (InGame_Chat_Controller *chat = Chat())
      chat->Send_AdminBroadcastState(true);
  }
  _isLiveOn = true;
  waiting_ = false;
  UpdateLiveButton(true);
  SetButtonUsable(true);
}

void BroadcastingPanel::OnLeaveChannel() {
  ListenToActivePlayers(false);
  CloseWindows();
  // This flag picks the branch because the handler's role may already be the next one: when a
  // watcher switches up, the handler says broadcaster while the session that ended was a
  // watcher's.
  if (isBroadcasting) {
    isBroadcasting = false;
    if (InGame_Chat_Controller *chat = Chat())
      chat->Send_UserAdminBroadcast(0);
  } else {
    IsWatching = false;
    if (InGame_Chat_Controller *chat = Chat())
      chat->Send_AdminBroadcastState(false);
  }
  _isLiveOn = false;
  waiting_ = false;
  UpdateLiveButton(false);
  SetButtonUsable(true);
}

void BroadcastingPanel::OnUserJoined(std::uint32_t uid) {
  // The own window is opened by OnJoinChannelSuccess.
  if (uid == _broadcastHandler->UId())
    return;
  // A peer's account is only a label: it is escaped and decides nothing.
  std::string name = _broadcastHandler->GetUserAccount(uid);
  // If the engine does not know the account yet, the name saved from the chat is used; if that is
  // missing too, the window shows the NotFound text.
  if (name == BroadcastHandler::UnknownAccount)
    name = Get_UserNameByUID(uid);
  OpenWindow(uid, platform::ui::EscapeRichText(name));
}

void BroadcastingPanel::OnUserOffline(std::uint32_t uid) {
  auto it = _videoScreenDictionary.find(uid);
  if (it == _videoScreenDictionary.end())
    return;
  // The second pointer is dropped before its window is destroyed, so later label updates cannot
  // reach a dead window.
  if (it->second == _currentUserVideoPrefab)
    _currentUserVideoPrefab = nullptr;
  it->second->DestroyVideoScreen();
  _videoScreenDictionary.erase(it);
}

void BroadcastingPanel::OnUserInfoUpdated(std::uint32_t uid, const std::string &userName) {
  auto it = _videoScreenDictionary.find(uid);
  // Replaces a fallback name once the engine learns the account. The own window keeps the name it
  // was opened with.
  if (it != _videoScreenDictionary.end() && it->second != _currentUserVideoPrefab)
    it->second->UpdateScreenName(platform::ui::EscapeRichText(userName));
}

// The old subscription is always removed first, so repeated calls with true leave exactly one, on
// the current controller.
void BroadcastingPanel::ListenToActivePlayers(bool on) {
  // Without a GameManager the remembered controller is not touched, only forgotten.
  if (listeningTo_ != nullptr && GameManager::ins != nullptr)
    static_cast<GameManager_State_Controller *>(listeningTo_)->OnActivePlayersChanged.Remove(this);
  listeningTo_ = nullptr;
  if (!on)
    return;
  if (GameManager_State_Controller *controller = RoundController()) {
    controller->OnActivePlayersChanged.Add(this, [this] { SetPlayerWatchingBroadcasting(); });
    listeningTo_ = controller;
  }
}

void BroadcastingPanel::SetPlayerWatchingBroadcasting() {
  if (_currentUserVideoPrefab == nullptr || !_isAdmin)
    return;
  const GameManager_State_Controller *controller = RoundController();
  // One is taken off for the admin himself. The size is made an int before the subtraction, so an
  // empty list gives -1 and the label "0" instead of a huge unsigned number.
  const int players = controller != nullptr ? static_cast<int>(controller->ActivePlayers.size()) - 1 : 0;
  const int watching = static_cast<int>(PlayerWatching.size());
  if (players <= 0)
    _currentUserVideoPrefab->SetPublisherLabel("0");
  else
    _currentUserVideoPrefab->SetPublisherLabel(std::to_string(std::min(players, watching)) + "/" +
                                               std::to_string(players));
}

// The joint broadcaster mark is read from BroadcastingPlayers, so callers change the lists first
// and refresh afterwards.
void BroadcastingPanel::RefreshRow(const std::string &name) {
  if (UIManager::ins != nullptr && UIManager::ins->Leaderboard_Core != nullptr)
    UIManager::ins->Leaderboard_Core->UpdateRow(name, IsJointBroadcaster(name));
}

void BroadcastingPanel::AddPlayerWatching(const std::string &name) { AddWatcher(name); }

// Shared by AddPlayerWatching and AddUserBroadcaster. It is not virtual, so an override of the
// former does not also run for joint broadcasters.
void BroadcastingPanel::AddWatcher(const std::string &name) {
  AddName(PlayerWatching, name);
  RefreshRow(name);
  SetPlayerWatchingBroadcasting();
}

void BroadcastingPanel::RemovePlayingWatching(const std::string &name) {
  EraseName(PlayerWatching, name);
  RefreshRow(name);
  SetPlayerWatchingBroadcasting();
}

void BroadcastingPanel::AddUserBroadcaster(const std::string &name) {
  // Added here before AddWatcher refreshes the row, so that the row already shows the joint
  // broadcaster mark.
  AddName(BroadcastingPlayers, name);
  // A joint broadcaster also watches, and counts once.
  AddWatcher(name);
}

void BroadcastingPanel::RemoveUserBroadcaster(const std::string &name) {
  // The name stays in PlayerWatching, so the count is unchanged and the label needs no update.
  EraseName(BroadcastingPlayers, name);
  RefreshRow(name);
}

void BroadcastingPanel::ResetPlayerList() {
  PlayerWatching.clear();
  BroadcastingPlayers.clear();
  // Brings the label down to the empty list, for example from "3/5" to "0/5".
  SetPlayerWatchingBroadcasting();
}

// Keeps one entry per uid: a name sent again for a known uid replaces the old one.
void BroadcastingPanel::AddUserScreenNameSaved(std::uint32_t uid, const std::string &name) {
  for (auto &saved : ScreenNamesSaved)
    if (saved.first == uid) {
      saved.second = name;
      return;
    }
  ScreenNamesSaved.emplace_back(uid, name);
}

std::string BroadcastingPanel::Get_UserNameByUID(std::uint32_t uid) const {
  for (const auto &saved : ScreenNamesSaved)
    if (saved.first == uid)
      return saved.second;
  return NotFound;
}

void BroadcastingPanel::SwitchWatcherToBroadcaster() {
  if (_broadcastHandler)
    _broadcastHandler->SwitchWatcherToBroadcaster();
}

void BroadcastingPanel::SwitchBroadcasterToWatcher() {
  if (_broadcastHandler)
    _broadcastHandler->SwitchBroadcasterToWatcher();
  isBroadcasting = false;
}

// Changes flags only: the channel is not left and no window closes here. The next join enters as
// audience.
void BroadcastingPanel::StopBeingBroadcaster() {
  if (_broadcastHandler)
    _broadcastHandler->StopBeingBroadcaster();
  isBroadcasting = false;
}

void BroadcastingPanel::AdminMute(bool isMuted) {
  // Remembered even when there is no handler or own window to apply it to.
  Muted = isMuted;
  if (_broadcastHandler)
    _broadcastHandler->MuteUnmuteAudio(isMuted);
  if (_currentUserVideoPrefab != nullptr)
    _currentUserVideoPrefab->MuteUnmuteMic(isMuted, true);
}

void BroadcastingPanel::OnChangeResolution() {
  // Each window gets its own current ratio and multiplier back, so the size is worked out anew
  // while the player's choice stays.
  for (auto &[uid, window] : _videoScreenDictionary)
    window->UpdateVideoScreenSize(window->SelectedAspectRatioIndex(), window->AspectRatioMultiplier());
}
