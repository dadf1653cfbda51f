#pragma once
// The table header: the table's name and kind logo, the buttons to leave, see the rules, open the
// table's code (or its live link), the settings, the leaderboard, the definitions and the roll
// statistics, and the zoom of the craps layout. The set-up fills it for every table, and it decides
// the table kind round play uses.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

class InGame_Modal_ComboBets;
class Shiny_ButtonWithEvent;

class InGame_HeaderButtons : public platform::Component {
public:
  InGame_Modal_ComboBets *ModalComeBets = nullptr;
  platform::GameObject *ownPanel = nullptr;
  platform::ui::Image *_logo = nullptr;
  std::string logoTradional = "logo_traditional";
  std::string logoCrapless = "logo_crapless";
  std::string logoBubble = "logo_bubble";
  platform::ui::RectTransform *Options_BackgroundToResize = nullptr;
  platform::ui::RectTransform *Options_BiggerBackgroundToSize = nullptr;
  platform::ui::RectTransform *Options_SmallerBackgroundToSize = nullptr;
  platform::ui::Text *_tableName = nullptr;
  platform::ui::Text *_codeTxt = nullptr;
  Shiny_ButtonWithEvent *_code = nullptr;
  Shiny_ButtonWithEvent *_rules = nullptr;
  Shiny_ButtonWithEvent *_setting = nullptr;
  Shiny_ButtonWithEvent *_leaderboard = nullptr;
  Shiny_ButtonWithEvent *_leaveBtn = nullptr;
  Shiny_ButtonWithEvent *_definition = nullptr;
  Shiny_ButtonWithEvent *_statistics = nullptr;
  platform::ui::Button *_zoomTraditional = nullptr;
  platform::ui::Button *_zoomCrapless = nullptr;
  platform::ui::Button *_zoom = nullptr;
  // The craps layout and its zoomed and normal placements.
  platform::ui::RectTransform *rectGameBoard = nullptr;
  platform::ui::RectTransform *FullGameBoard = nullptr;
  platform::ui::RectTransform *NormalGameBoard = nullptr;
  std::string zoomIn = "icon_zoom_in";
  std::string zoomOut = "icon_zoom_out";
  bool zoomed = false;

  // Binds every button's action, each once.
  void Start() override;

  virtual void BeforeSet() {}
  // Fills the header for the table: which buttons show, the name as typed, the zoom of its layout, the
  // kind logo and the table kind (crapless tables play Crapless, tables that do not pay whole units
  // Bubble, others Traditional), and the house-edge calculator on private tables.
  virtual void Set(bool group, bool guest, const std::string &name, bool crapless, bool payoutWhole,
                   bool live, bool admin);

  // Fades the exit panel in over 0.75 s with a punch, then leaves for the menu.
  virtual void LeaveTable();
  virtual void LeaveTheTable();
  // Tweens the layout between its normal and zoomed placements over 1 s, from wherever it stands.
  virtual void ZoomInOut();
  virtual void TableSettingsButtonPressed();
  virtual void IsGroupPlayerListShowIN();
  void OnRealDefinitionClicked() { Later("ShowModalDefinition", [this] { ShowModalDefinition(); }); }
  void OnRealStatisticClicked() { Later("ShowModalStatistics", [this] { ShowModalStatistics(); }); }
  virtual void ShowModalCode();
  virtual void ShowModalDefinition();
  virtual void ShowModalStatistics();

private:
  // Hides the open dialog and runs the action 0.3 s later; a pending call of the same action is
  // dropped first, so a double tap opens one dialog.
  void Later(const std::string &name, std::function<void()> action);
  void CodeClicked();

  platform::tween::Sequence leaving_;
};
