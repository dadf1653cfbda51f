/*
 * Adds the practice scorers to the hub's object, then fills the Rank panel of the side bar with a
 * list of rank rows and a strip of text beneath it. The rows come from a template stored on the
 * hub's RankTab_Core, which also receives the list's loader, the strip and the tab object. The
 * hub, its core and its bar must therefore be in place before the build runs.
 */
#include "app/TableScreenRank.h"

#include <string>

#include "app/TableScreenLists.h"
#include "app/TableScreenParts.h"
#include "history/AllMangerOn.h"
#include "history/PlayerAIManager.h"
#include "history/RankManager.h"
#include "history/RankTab_Core.h"
#include "history/RankTab_UI_SetUp.h"
#include "platform/scene/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIObject.h"
#include "table/GameMenu_VerticalBar.h"
#include "table/UIManager.h"

namespace velmora::app {

namespace ui = platform::ui;
using namespace table_screen;

namespace {

constexpr float kRowWidth = 228, kRowHeight = 44, kDie = 30, kStrip = 58;
const ui::Color kStripInk{0.85f, 0.86f, 0.82f, 1};

// Lays out one row with empty texts and returns its root, which carries the RankTab_UI_SetUp
// holding pointers to the parts. With a 44 high row and a 30 die, dieTop is 7, so the die and its
// number share one centred square.
platform::GameObject *RankRow(platform::GameObject *parent) {
  platform::GameObject *object = Place(parent, "RankRow", 0, 0, kRowWidth, kRowHeight);
  auto *row = object->AddComponent<RankTab_UI_SetUp>();
  row->_Background_Row_Rank = object->AddComponent<ui::Image>();
  row->btn = object->AddComponent<ui::Button>();
  const float dieTop = (kRowHeight - kDie) / 2;
  row->_iconImage = Picture(object, "Place", row->blankDice, 4, dieTop, kDie, kDie);
  row->_icon = Lettering(object, "PlaceNumber", "", 4, dieTop, kDie, kDie, 15, true, ui::Color::white());
  row->_username = Lettering(object, "Name", "", 40, 0, 110, kRowHeight, 15, true, kPrint,
                             ui::TextAnchor::MiddleLeft);
  row->_balance = Lettering(object, "Balance", "", 150, 0, 56, kRowHeight, 14, true, kPrint,
                            ui::TextAnchor::MiddleRight);
  row->_status = Picture(object, "Status", "button_rounded", kRowWidth - 16, (kRowHeight - 10) / 2, 10, 10);
  // The parts let the pointer through, so a tap anywhere on the row reaches the background image
  // and button on its root.
  for (ui::Graphic *g : {static_cast<ui::Graphic *>(row->_iconImage), static_cast<ui::Graphic *>(row->_icon),
                         static_cast<ui::Graphic *>(row->_username), static_cast<ui::Graphic *>(row->_balance),
                         static_cast<ui::Graphic *>(row->_status)})
    g->raycastTarget = false;
  return object;
}

// The user is scored at practice tables by a scorer on the hub's object.
void BuildPracticeScoring(platform::GameObject *table) {
  table->AddComponent<PlayerAIManager>();
  table->AddComponent<RankManager>();
  if (auto *scoring = table->GetComponent<AllMangerOn>())
    scoring->SpawnPlayer = true;
}

} // namespace

// Scoring is set up before the guards, so it is added even when there is no panel to hold the tab.
void BuildRankTab(TableScreen &screen) {
  UIManager *hub = screen.hub;
  BuildPracticeScoring(hub->gameObject());
  RankTab_Core *core = hub->RankTab_Core_;
  GameMenu_VerticalBar *bar = hub->VerticalBar;
  if (core == nullptr || bar == nullptr || bar->subButtons.size() <= GameMenu_VerticalBar::RANKINDEX)
    return;
  platform::GameObject *panel = bar->subButtons[GameMenu_VerticalBar::RANKINDEX].menu;
  if (panel == nullptr)
    return;

  platform::GameObject *tab = Fill(panel, "RankList");
  tab->AddComponent<RankTab_Panel>()->Core = core;
  const float panelHeight = ui::RectOf(panel)->rect().height;
  // The template has to be stored before the list is built, because the list call takes it from
  // the core.
  core->RowTemplate = CellPrototype([](platform::GameObject *parent) { return RankRow(parent); });
  // The strip takes the bottom of the panel: at a height of 800 the list gets 730 and the strip
  // runs from 738 to 796.
  BuildSideTabList(tab, kRowWidth, panelHeight - kStrip - 12, core->RowTemplate, core->lazyLoad);

  // The strip under the list: how many of the table's players are present.
  platform::GameObject *strip = Place(tab, "LowerPlayersTab", 4, panelHeight - kStrip - 4, kRowWidth, kStrip);
  Picture(strip, "Back", "button_rounded", 0, 0, kRowWidth, kStrip, ui::Color(0, 0, 0, 0.45f));
  core->LPT_PlayersOnline = Lettering(strip, "PlayersOnline", "", 4, 0, kRowWidth - 8, kStrip, 15, true, kStripInk);
  core->LowerPlayersTab = strip;
  // Under the list's cover, which hides the strip too while a page loads.
  strip->SetSiblingIndex(1);
  core->TabObject = tab;
  // The panel is hidden while the list binds, so its rows are first built when the tab shows.
  core->ResetListOnResolutionUpdate = true;
}

} // namespace velmora::app
