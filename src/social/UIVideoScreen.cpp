/*
 * Drives one user's video window: its label, which buttons it offers, its size and its commands to
 * chat and broadcast. SetupVideoScreen ties the window to a user and session, and UpdateScreenName
 * chooses the buttons from the player's role whenever a name comes in. Each size change, from
 * setup, a button or the video's own shape, goes through UpdateVideoScreenSize, which also decides
 * whether the own camera's video is sent. Two flags tell that method when it is called for setup
 * or for a new shape.
 */
#include "social/UIVideoScreen.h"

#include <algorithm>

#include "platform/ui/Canvas.h"
#include "platform/ui/RichText.h"
#include "platform/ui/UIObject.h"
#include "social/BroadcastingPanel.h"
#include "social/InGame_Chat_Controller.h"
#include "table/UIManager.h"
#include "ui/ModalContainerBehaviour.h"

namespace {

// Without a hub or table details the player counts as no admin.
bool PlayerAdministersTable() {
  return UIManager::ins != nullptr && UIManager::ins->CurrentTableDetail &&
         UIManager::ins->CurrentTableDetail->isTableAdmin;
}

InGame_Chat_Controller *Chat() { return UIManager::ins != nullptr ? UIManager::ins->GameChat : nullptr; }

// The unknown-name marker becomes the text shown for it, which UpdateScreenName then tests for.
std::string Readable(const std::string &name) {
  return name == UIVideoScreen::kUnknownName ? UIVideoScreen::kNotFound : name;
}

} // namespace

void UIVideoScreen::Awake() {
  if (windowRect == nullptr)
    windowRect = platform::ui::RectOf(gameObject());
  // When shown: only phones switch cameras, and nobody leaves before the name says who this is.
  ShowButton(btnSwitchCamera, onMobile);
  ShowButton(button_LeaveQuit, false);
}

// False without a handler, so code behind this check may use handler_ directly.
bool UIVideoScreen::IsOwnWindow() const { return handler_ != nullptr && uId == handler_->UId(); }

void UIVideoScreen::SetupVideoScreen(std::uint32_t uid, const std::string &currentUserName,
                                     IBroadcastHandler *broadcastHandler, IDeviceManager *deviceManager,
                                     platform::ui::Vector3 positionToSet) {
  // The id and the handler are stored first: UpdateScreenName below needs both to tell whether the
  // window is the player's own and to look up a saved name.
  uId = uid;
  handler_ = broadcastHandler;
  devices_ = deviceManager;
  slot_ = positionToSet;
  CurrentUser = Readable(currentUserName);
  ShowButton(button_LeaveQuit, false);
  ShowButton(btnSettings, false);
  if (windowRect != nullptr)
    windowRect->set_localPosition(positionToSet);
  UpdateScreenName(currentUserName);

  const bool own = IsOwnWindow();
  if (videoSurface != nullptr) {
    videoSurface->SetForUser(surfaceSource, uid, own);
    videoSurface->onVideoSize = [this](int width, int height) { SetSizeFromVideo(width, height); };
  }
  // Index 1 is the normal open size; the buttons treat 0 as collapsed and 2 as enlarged.
  selectedAspectRatioIndex = 1;
  UpdateZoomButtons(selectedAspectRatioIndex);
  // The flag keeps the first sizing from shifting the window off the slot it was just given. For
  // the own window this call also sets whether video is sent.
  settingUp_ = true;
  UpdateVideoScreenSize(selectedAspectRatioIndex, aspectRatioMultip);
  settingUp_ = false;
  if (videoSurface != nullptr)
    videoSurface->SetEnable(true);

  if (videoScreenSettingsGroup != nullptr) {
    videoScreenSettingsGroup->onDesktop = !onMobile;
    videoScreenSettingsGroup->userDataSaved = userDataSaved;
    videoScreenSettingsGroup->Init(own, uid, CurrentUser, handler_, devices_);
  }
  // The broadcasting admin's own window counts the watchers, none yet.
  if (own && PlayerAdministersTable())
    ShowViewersCount("0");
  if (settingPanel != nullptr)
    settingPanel->SetActive(isSettingsOpen);
  UserIsMuted = false;
}

void UIVideoScreen::UpdateScreenName(const std::string &screenName) {
  CurrentUser = Readable(screenName);
  // A name that is still unknown is looked up by user id among the saved ones; if several match,
  // the last that is not empty wins.
  if (CurrentUser == kNotFound && BroadcastingPanel::Instance != nullptr)
    for (const auto &[uid, name] : BroadcastingPanel::Instance->ScreenNamesSaved)
      if (uid == uId && !name.empty())
        CurrentUser = name;
  SetLabel(CurrentUser);
  // Hidden by default; only the cases below that allow leaving or removing show it again.
  ShowButton(button_LeaveQuit, false);

  const bool admin = PlayerAdministersTable();
  const bool own = IsOwnWindow();
  if (admin && !own) {
    // Remove and mute are commands to a named player: a window without a name offers neither.
    ShowButton(button_LeaveQuit, HasName());
    ShowButton(btnSettings, false);
    ShowButton(Mute_Btn, HasName());
    if (videoScreenSettingsGroup != nullptr)
      SetButtonIcon(Mute_Btn, UserIsMuted ? videoScreenSettingsGroup->micInputOff
                                          : videoScreenSettingsGroup->micInputOn);
    return;
  }
  ShowButton(Mute_Btn, false);
  // From here on the window is the admin's own or the player is no admin. A joint broadcaster's
  // own window gets leave and, on the desktop, settings; the admin's own gets only the settings;
  // any other window gets neither.
  const bool jointOwn = handler_ != nullptr && handler_->IsBroadcaster() && own && !admin;
  if (jointOwn) {
    ShowButton(button_LeaveQuit, true);
  } else if (!admin) {
    ShowButton(btnSettings, false);
    return;
  }
  ShowButton(btnSettings, !onMobile);
}

// The count uses the same label as the name, so the next UpdateScreenName replaces it.
void UIVideoScreen::ShowViewersCount(const std::string &viewers) { SetLabel(viewers); }

void UIVideoScreen::UpdateVideoScreenSize(int index, float multiplier) {
  if (aspectRatios.empty())
    return;
  // An index out of range falls to the nearest preset, and the corrected value is what gets
  // stored.
  index = std::clamp(index, 0, int(aspectRatios.size()) - 1);
  selectedAspectRatioIndex = index;
  aspectRatioMultip = multiplier;
  const platform::ui::Vector3 preset = aspectRatios[std::size_t(index)];
  const platform::ui::Vector2 reference = ReferenceResolution();
  // The preset's z is a percentage of the reference resolution, and a y of 0 means no video area.
  // With z 25, a 1920x1080 reference and a multiplier of 1.5, H is 270 and W 405; with y 0, H is 0
  // and W is 480, taken from the reference width.
  const float H = preset.y == 0 ? 0 : reference.y * preset.z / 100;
  if (VideoSurfaceLayout != nullptr)
    VideoSurfaceLayout->minHeight = H;
  const float W = preset.y != 0 ? H * multiplier : reference.x * preset.z / 100;
  if (windowRect != nullptr) {
    // A resize keeps the name row where the player left it; a new window sits on its slot.
    const float grown = H + chromeHeight - windowRect->sizeDelta().y;
    windowRect->set_sizeDelta({W, H + chromeHeight});
    if (!settingUp_) {
      // The position is the lower edge, so y drops by the growth: a window at y 100 growing from
      // 300 to 570 moves to -170 and its top stays at 400.
      const platform::ui::Vector3 at = windowRect->localPosition();
      windowRect->set_localPosition({at.x, at.y - grown, at.z});
    }
  }
  // The collapsed window has no video area for its settings to sit on.
  if (videoScreenSettingsGroup != nullptr && H == 0)
    videoScreenSettingsGroup->gameObject()->SetActive(false);
  // isSettingsOpen is kept through a collapse, so an open panel comes back when the window is
  // expanded.
  if (settingPanel != nullptr)
    settingPanel->SetActive(isSettingsOpen && H > 0);
  // Only the own window's size says whether the own video is sent; the engine's video stays on, so
  // collapsing one's own window never stops the pictures of the others, and their windows never
  // switch the own camera on.
  if (IsOwnWindow() && !shapingToVideo_)
    handler_->MuteUnmuteVideo(H > 0);
  // Comes last, since both the new size and the shift can push the window over the area's edge.
  if (dragableItem != nullptr)
    dragableItem->ClampToScreen();
}

void UIVideoScreen::SetSizeFromVideo(int width, int height) {
  // The multiplier is width over height: 1280x720 gives about 1.78 and 720x1280 about 0.56, while
  // 3840x1080 gives 3.56 and is cut to 3. A missing dimension counts as square.
  float multiplier = width == 0 || height == 0 ? 1.0f : 1.0f / (float(height) / float(width));
  multiplier = std::clamp(multiplier, 0.5f, 3.0f);
  // Only the shape changes: whether the own video is sent stays as the player left it.
  shapingToVideo_ = true;
  UpdateVideoScreenSize(selectedAspectRatioIndex, multiplier);
  shapingToVideo_ = false;
}

void UIVideoScreen::UpdateZoomButtons(int index) {
  ShowButton(btnVideoON, true);
  const int last = int(aspectRatios.size()) - 1;
  // The icon shows what the next press does: zoom in below the last preset, zoom out at it.
  SetButtonIcon(btnZoom, index < last ? Icon_FullyZoomIn : Icon_ZoomOut);
  SetButtonIcon(btnVideoON, index == 0 ? Icon_CameraOFF : Icon_CameraON);
  // Zoom is hidden while collapsed, where a press would jump straight to the enlarged size.
  ShowButton(btnZoom, index != 0);
}

void UIVideoScreen::OnClick_ZoomButton() {
  selectedAspectRatioIndex = selectedAspectRatioIndex == 2 ? 1 : 2;
  UpdateZoomButtons(selectedAspectRatioIndex);
  UpdateVideoScreenSize(selectedAspectRatioIndex, aspectRatioMultip);
}

void UIVideoScreen::OnClick_VideoON() {
  // Either open size collapses to 0, and reopening gives size 1 even if the window was enlarged
  // before.
  selectedAspectRatioIndex = selectedAspectRatioIndex == 0 ? 1 : 0;
  UpdateZoomButtons(selectedAspectRatioIndex);
  // For the own window this also stops or resumes sending video, as the height becomes zero or
  // not.
  UpdateVideoScreenSize(selectedAspectRatioIndex, aspectRatioMultip);
}

void UIVideoScreen::OnClick_SwitchCameraButton() {
  if (handler_ != nullptr)
    handler_->SwitchCamera();
}

void UIVideoScreen::OnClick_SettingsButton() {
  isSettingsOpen = !isSettingsOpen;
  if (settingPanel != nullptr)
    settingPanel->SetActive(isSettingsOpen);
}

void UIVideoScreen::OnClick_Window() {
  if (videoScreenSettingsGroup == nullptr || selectedAspectRatioIndex == 0)
    return;
  platform::GameObject *group = videoScreenSettingsGroup->gameObject();
  // The toggle reads the group's actual state, because collapsing the window switches it off as
  // well.
  group->SetActive(!group->activeSelf());
}

void UIVideoScreen::OnClick_LeaveButton() {
  InGame_Chat_Controller *chat = Chat();
  // One button, two actions: on another user's window it removes that user by name, on the own
  // window it ends the player's own broadcasting.
  if (!IsOwnWindow()) {
    // The admin removes this joint broadcaster.
    if (!HasName())
      return;
    if (chat != nullptr)
      chat->Send_UserBroadcasterRequest(false, CurrentUser);
    if (BroadcastingPanel::Instance != nullptr)
      BroadcastingPanel::Instance->RemoveUserBroadcaster(CurrentUser);
    return;
  }
  // A joint broadcaster leaves and watches again.
  if (chat != nullptr)
    chat->Send_AdminBroadcasterResponse(false, false);
  if (BroadcastingPanel::Instance != nullptr)
    BroadcastingPanel::Instance->SwitchBroadcasterToWatcher();
  if (ModalContainerBehaviour::ins != nullptr)
    ModalContainerBehaviour::ins->SentWarningMessage("JOINT BROADCASTER", "You are no longer broadcasting",
                                                     false);
}

void UIVideoScreen::OnClick_MuteUserButton() {
  if (!HasName())
    return;
  // The flag flips at once without waiting for an answer, and the icon and the message sent both
  // follow it.
  UserIsMuted = !UserIsMuted;
  if (videoScreenSettingsGroup != nullptr)
    SetButtonIcon(Mute_Btn,
                  UserIsMuted ? videoScreenSettingsGroup->micInputOff : videoScreenSettingsGroup->micInputOn);
  if (InGame_Chat_Controller *chat = Chat())
    chat->Send_UserBroadcastMute(UserIsMuted, CurrentUser);
}

void UIVideoScreen::MuteUnmuteMic(bool mute, bool /*fromAdmin*/) {
  if (videoScreenSettingsGroup != nullptr)
    videoScreenSettingsGroup->MuteUnmuteMic(mute);
}

void UIVideoScreen::DestroyVideoScreen() {
  if (videoSurface != nullptr)
    videoSurface->SetEnable(false);
  platform::Destroy(gameObject());
}

// Escaping happens only on a label that reads rich text; on a plain one the escapes themselves
// would be visible.
void UIVideoScreen::SetLabel(const std::string &text) {
  if (txtPublisherName == nullptr)
    return;
  // Names are typed by players: shown as typed, never read as markup.
  txtPublisherName->text = txtPublisherName->richText ? platform::ui::EscapeRichText(text) : text;
}

// Buttons may be left unset in a layout, so callers pass them without checking.
void UIVideoScreen::ShowButton(platform::ui::Button *button, bool shown) {
  if (button != nullptr)
    button->gameObject()->SetActive(shown);
}

void UIVideoScreen::SetButtonIcon(platform::ui::Button *button, const std::string &sprite) {
  if (button == nullptr)
    return;
  if (auto *image = button->gameObject()->GetComponent<platform::ui::Image>())
    image->sprite = sprite;
}

// Without a root canvas, sizes are worked out against 1920x1080.
platform::ui::Vector2 UIVideoScreen::ReferenceResolution() const {
  const platform::ui::Canvas *canvas = platform::ui::Canvas::RootOf(gameObject());
  return canvas != nullptr ? canvas->referenceResolution : platform::ui::Vector2{1920, 1080};
}
