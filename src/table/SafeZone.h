#pragma once
// Fits a panel to the screen's safe area and, after the screen turns or its safe area changes, tells the
// long lists that the resolution changed so they lay their rows out again.

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/RectTransform.h"

class RankTab_Core;
class RollsTab_Core;
class ShooterTab_Core;
class InGame_DisplayHistory_Leaderboard;
class CoinManager_List;
class GameMenu_Content_Controller;
class BroadcastingPanel;

class SafeZone : public platform::Component {
public:
  enum class ScreenOrientation { AutoRotation, Portrait, Landscape };

  platform::ui::Canvas *canvas = nullptr;
  platform::ui::RectTransform *panelSafeArea = nullptr;
  platform::ui::Rect currentSafeArea;
  ScreenOrientation currentScreenOrientation = ScreenOrientation::AutoRotation;
  platform::GameObject *GridLayoutRollsPanel = nullptr;
  platform::GameObject *RollsPanelsRect = nullptr;
  RankTab_Core *RankCore = nullptr;
  RollsTab_Core *RollCore = nullptr;
  ShooterTab_Core *ShooterCore = nullptr;
  InGame_DisplayHistory_Leaderboard *Leaderboard = nullptr;
  CoinManager_List *CoinManager_ = nullptr;
  GameMenu_Content_Controller *TableList = nullptr;
  BroadcastingPanel *BroadcastingPanel_ = nullptr;
  bool ChangeRezToObj = false;

  void Start() override;
  void FixedUpdate() override;
  void ApplySafeArea();
  void RefreshLists();

  static ScreenOrientation OrientationNow();
};
