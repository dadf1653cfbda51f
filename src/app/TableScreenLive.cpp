#include "app/TableScreenLive.h"

#include "app/TableScreenParts.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIObject.h"
#include "round/GameManager.h"
#include "social/BroadcastHandler.h"
#include "social/BroadcastingPanel.h"
#include "social/SessionVideoSurfaces.h"
#include "social/VideoWindowLayer.h"
#include "table/SafeZone.h"
#include "ui/Shiny_ButtonWithEvent.h"

namespace velmora::app {

namespace ui = platform::ui;
using namespace table_screen;

void BuildTableLive(TableScreen &screen, platform::GameObject *root) {
  // In the board panel, between the board buttons and the across counters.
  platform::GameObject *holder = Place(screen.boardPanel, "LivePanel", 626, 790, 270, 56);
  auto *panel = holder->AddComponent<BroadcastingPanel>();

  Shiny_ButtonWithEvent *button = ShinyBox(holder, "LiveButton", 0, 0, 270, 56, ui::Color(0.13f, 0.13f, 0.15f, 1),
                                           ui::Color(0.22f, 0.22f, 0.25f, 1));
  platform::GameObject *object = button->gameObject();
  // The red "on air" dot before the label.
  Picture(object, "LiveDot", "dot_red", 14, 17, 22, 22, ui::Color(1, 1, 1, 1))->raycastTarget = false;
  panel->_btnBroadcast = button;
  panel->_txtLive = Lettering(object, "Caption", "Watch Broadcast", 36, 0, 228, 56, 22, true, ui::Color(1, 1, 1));
  panel->TApi = screen.game != nullptr ? screen.game->TApi : nullptr;

  // The windows open on the layer over the board with the session's pictures. A slot is a window's
  // lower-left corner from the layer's middle: two down the board's left side from its top edge, the
  // third beside the first, so small windows (a 16:9 picture 384 x 216 under the name row, over the
  // button row) stay clear of the header and footer bands.
  panel->VideoPositions = {{-944, 152, 0}, {-944, -152, 0}, {-552, 152, 0}};
  auto *surfaces = holder->AddComponent<SessionVideoSurfaces>();
  surfaces->session = [panel = platform::Ref<BroadcastingPanel>(panel)]() -> IBroadcastHandler * {
    return panel ? panel->Handler() : nullptr;
  };
  if (auto *layer = root->GetComponentInChildren<VideoWindowLayer>(true))
    layer->surfaceSource = surfaces;
  panel->videoScreenFactory = []() -> IVideoScreen * {
    return VideoWindowLayer::ins != nullptr ? VideoWindowLayer::ins->NewWindow() : nullptr;
  };

  if (auto *safe = root->GetComponent<SafeZone>())
    safe->BroadcastingPanel_ = panel;
}

} // namespace velmora::app
