/*
 * Maps the screen's safe area onto a panel's anchors and watches for changes on the fixed step.
 * Start records area and orientation and fits the panel. FixedUpdate compares both with the record
 * and, on a difference, fits the panel again and calls RefreshLists, which also renews the record.
 */
#include "table/SafeZone.h"

#include "history/InGame_DisplayHistory_TableRules.h"
#include "history/RankTab_Core.h"
#include "history/RollsTab_Core.h"
#include "history/ShooterTab_Core.h"
#include "lobby/CoinManager_List.h"
#include "lobby/GameMenu_Content_Controller.h"
#include "platform/ui/Screen.h"
#include "social/BroadcastingPanel.h"

namespace {

bool SameRect(const platform::ui::Rect &a, const platform::ui::Rect &b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

} // namespace

SafeZone::ScreenOrientation SafeZone::OrientationNow() {
  // A square screen counts as landscape.
  return platform::ui::Screen::height() > platform::ui::Screen::width() ? ScreenOrientation::Portrait
                                                                        : ScreenOrientation::Landscape;
}

void SafeZone::Start() {
  currentSafeArea = platform::ui::Screen::safeArea();
  currentScreenOrientation = OrientationNow();
  ApplySafeArea();
}

void SafeZone::ApplySafeArea() {
  if (panelSafeArea == nullptr)
    return;
  const platform::ui::Rect area = platform::ui::Screen::safeArea();
  const float W = static_cast<float>(platform::ui::Screen::width());
  const float H = static_cast<float>(platform::ui::Screen::height());
  // A zero size would turn the divisions below into infinities or NaN, so the anchors stay as they
  // are.
  if (!(W > 0 && H > 0))
    return;
  // Anchors are fractions of the screen: an area at y 100, 2200 high, on a 2400 high screen runs
  // from 0.042 to 0.958.
  panelSafeArea->set_anchorMin({area.x / W, area.y / H});
  panelSafeArea->set_anchorMax({(area.x + area.width) / W, (area.y + area.height) / H});
}

void SafeZone::FixedUpdate() {
  if (OrientationNow() == currentScreenOrientation &&
      SameRect(platform::ui::Screen::safeArea(), currentSafeArea))
    return;
  ApplySafeArea();
  RefreshLists();
  // The screen may settle a moment later; the panel follows it then and every 3 s.
  InvokeRepeating("ApplySafeArea", 0.1, 3, [this] { ApplySafeArea(); });
}

void SafeZone::RefreshLists() {
  if (ChangeRezToObj) {
    if (RankCore != nullptr)
      RankCore->RefreshListOnResolutionUpdate();
    if (RollCore != nullptr)
      RollCore->RefreshListOnResolutionUpdate();
    if (ShooterCore != nullptr)
      ShooterCore->RefreshListOnResolutionUpdate();
    if (Leaderboard != nullptr)
      Leaderboard->RefreshListOnResolutionUpdate();
    if (BroadcastingPanel_ != nullptr)
      BroadcastingPanel_->OnChangeResolution();
    if (CoinManager_ != nullptr)
      CoinManager_->RefreshListOnResolutionUpdate();
    if (TableList != nullptr && TableList->gameObject()->activeInHierarchy())
      TableList->RefreshTab();
  }
  // Stored even with ChangeRezToObj off; otherwise FixedUpdate would see the same change on every
  // step.
  currentSafeArea = platform::ui::Screen::safeArea();
  currentScreenOrientation = OrientationNow();
}
