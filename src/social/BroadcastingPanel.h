#pragma once
// The table's live-video panel: the live button and its text, the video-call session it owns, one video
// window per broadcaster in the channel, the table admin's lists of watchers and joint broadcasters, and
// the chat commands that tell the other players. Until the table set-up initialises it the button stays
// hidden and does nothing.

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "social/User_Data_Saved.h"
#include "platform/scene/Instance.h"
#include "platform/ui/Geometry.h"
#include "social/IVideoScreen.h"

namespace platform::ui {
class Text;
}
class ApiManager;
class BroadcastHandler;
class Shiny_ButtonWithEvent;

class BroadcastingPanel : public platform::Component {
public:
  static constexpr const char *NotFound = "Not Found !";

  // Absent at tables without live video.
  static inline BroadcastingPanel *Instance = nullptr;

  BroadcastingPanel();
  ~BroadcastingPanel() override;

  void Awake() override;
  void OnDestroy() override;

  // The table set-up of every shared table.
  virtual void InitializePanel();
  virtual void StartLive();
  // Ends broadcasting or watching; called when the player leaves the table. Leaves only a joined channel.
  virtual void StopLive();
  virtual void ToggleLive();
  void OnClick_LiveButton() { ToggleLive(); }
  // Shows or hides the live button and makes it usable again; nothing before the set-up.
  virtual void ActiveBroadcastButton(bool shown);
  // At a joint broadcaster, from the admin: only his own microphone goes quiet.
  virtual void AdminMute(bool isMuted);

  virtual void AddPlayerWatching(const std::string &name);
  virtual void RemovePlayingWatching(const std::string &name);
  virtual void AddUserBroadcaster(const std::string &name);
  virtual void RemoveUserBroadcaster(const std::string &name);
  virtual void ResetPlayerList();
  // The admin's broadcast ended: nobody watches or broadcasts with him any more.
  virtual void ClearWatchersAndBroadcasters() { ResetPlayerList(); }
  // The video user ids offered by the table's broadcasters (command 11), each with its screen name.
  virtual void AddUserScreenNameSaved(std::uint32_t uid, const std::string &name);
  std::string Get_UserNameByUID(std::uint32_t uid) const;

  virtual void SwitchWatcherToBroadcaster();
  virtual void SwitchBroadcasterToWatcher();
  virtual void StopBeingBroadcaster();

  // The screen changed: the video windows are sized again at their own sizes.
  virtual void OnChangeResolution();
  void UpdateUi();

  // The handler's six callbacks.
  void OnError(int code, const std::string &message);
  void OnJoinChannelSuccess(std::uint32_t uid, const std::string &channel);
  void OnLeaveChannel();
  void OnUserJoined(std::uint32_t uid);
  void OnUserOffline(std::uint32_t uid);
  void OnUserInfoUpdated(std::uint32_t uid, const std::string &userName);
  // The own window's label at the admin: how many of the other active players watch.
  void SetPlayerWatchingBroadcasting();

  bool IsJointBroadcaster(const std::string &name) const {
    return std::find(BroadcastingPlayers.begin(), BroadcastingPlayers.end(), name) != BroadcastingPlayers.end();
  }
  bool Initialized() const { return initialized_; }
  bool IsLiveOn() const { return _isLiveOn; }
  const std::map<std::uint32_t, IVideoScreen *> &VideoScreens() const { return _videoScreenDictionary; }
  BroadcastHandler *Handler() { return _broadcastHandler.get(); }

  // Scene values.
  Shiny_ButtonWithEvent *_btnBroadcast = nullptr;
  platform::ui::Text *_txtLive = nullptr;
  // Builds one video window under the windows' parent at the initial position.
  VideoScreenFactory videoScreenFactory;
  std::vector<platform::ui::Vector3> VideoPositions;
  // The REST client the token request goes through (the game's when null).
  ApiManager *TApi = nullptr;

  bool isBroadcasting = false;
  bool IsWatching = false;
  // Kept by the table admin.
  std::vector<std::string> BroadcastingPlayers;
  std::vector<std::string> PlayerWatching;
  std::vector<std::pair<std::uint32_t, std::string>> ScreenNamesSaved;
  std::vector<User_Data_Saved> userDataSaved;
  bool BroadcastButtonShown = false;
  bool Muted = false;

protected:
  virtual void UpdateLiveButton(bool inChannel);

private:
  void SetButton(bool shown);
  void SetButtonUsable(bool usable);
  IVideoScreen *OpenWindow(std::uint32_t uid, const std::string &name);
  void CloseWindows();
  void RefreshRow(const std::string &name);
  void AddWatcher(const std::string &name);
  void ListenToActivePlayers(bool on);

  std::unique_ptr<BroadcastHandler> _broadcastHandler;
  bool initialized_ = false;
  bool _isAdmin = false;
  bool _isPublisher = false;
  bool _isLiveOn = false;
  // Between a start or stop and its join, leave or error event.
  bool waiting_ = false;
  std::map<std::uint32_t, IVideoScreen *> _videoScreenDictionary;
  IVideoScreen *_currentUserVideoPrefab = nullptr;
  void *listeningTo_ = nullptr;
};
