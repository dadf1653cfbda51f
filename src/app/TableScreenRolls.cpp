/*
 * Builds the side panel's list of past rolls and keeps the dice's resting places over its first
 * row. BuildRollsTab hangs a tab object in the Rolls panel, gives the core a row template made by
 * RollRow, and has the scrolling list built from that template. RollsTab_DiceHomes then copies the
 * positions of two empty slots in the list's view to the two dice markers. The hub has to hold its
 * core and its vertical bar beforehand, because without either of them nothing is built.
 */
#include "app/TableScreenRolls.h"

#include <string>

#include "app/TableScreenLists.h"
#include "app/TableScreenParts.h"
#include "history/RollsTab_Core.h"
#include "history/RollsTab_UI_SetUp.h"
#include "history/TabRollData.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIObject.h"
#include "round/InGame_DiceRolling_AnimationController.h"
#include "table/GameMenu_VerticalBar.h"
#include "table/UIManager.h"
#include "ui/RecyclableScrollRect.h"

namespace velmora::app {

namespace ui = platform::ui;
using namespace table_screen;

namespace {

// RollRow and the dice slots both use these sizes, so they change together. The x offsets 4 and 33
// are written out in both places and have to be changed in pairs.
constexpr float kRowWidth = 228, kRowHeight = 44, kDie = 26;
const ui::Color kNumbers{0.78f, 0.8f, 0.76f, 1};

// Keeps the dice's home markers over the newest row's dice, wherever the board is zoomed or moved.
class RollsTab_DiceHomes : public platform::Component {
public:
  platform::Ref<platform::GameObject> marker1, marker2, slot1, slot2;

  void LateUpdate() override {
    Follow(marker1.get(), slot1.get());
    Follow(marker2.get(), slot2.get());
  }

private:
  // A missing marker, slot or rect leaves the marker where it was. The position is copied rather
  // than an anchored offset, since marker and slot need not share a parent.
  static void Follow(platform::GameObject *marker, platform::GameObject *slot) {
    ui::RectTransform *from = marker != nullptr ? ui::RectOf(marker) : nullptr;
    ui::RectTransform *to = slot != nullptr ? ui::RectOf(slot) : nullptr;
    if (from != nullptr && to != nullptr)
      from->set_position(to->position());
  }
};

platform::GameObject *RollRow(platform::GameObject *parent) {
  platform::GameObject *object = Place(parent, "RollRow", 0, 0, kRowWidth, kRowHeight);
  auto *row = object->AddComponent<RollsTab_UI_SetUp>();
  row->_Background_Row_Rolls = object->AddComponent<ui::Image>();
  row->btn = object->AddComponent<ui::Button>();
  // Centres the die in the row: (44 - 26) / 2 = 9 above and below.
  const float dieTop = (kRowHeight - kDie) / 2;
  row->_dice1 = Picture(object, "Dice1", "dice_red_1", 4, dieTop, kDie, kDie);
  row->_dice2 = Picture(object, "Dice2", "dice_red_1", 33, dieTop, kDie, kDie);
  row->_diceNumber = Lettering(object, "Total", "", 61, 0, 32, kRowHeight, 22, true);
  row->_pointImgBackground = Picture(object, "Point", "button_rounded", 95, 14, 16, 16);
  row->_pointImg = Picture(row->_pointImgBackground->gameObject(), "Mark", "button_rounded", 4, 4, 8, 8);
  // The roll number over the shooter number, so the result keeps room for cents.
  row->_roll = Lettering(object, "Roll", "", 113, 2, 32, kRowHeight / 2 - 1, 15, true, kNumbers);
  row->_shooter = Lettering(object, "Shooter", "", 113, kRowHeight / 2 - 1, 32, kRowHeight / 2 - 1, 15, false, kNumbers);
  // Starts where the roll and shooter column ends, 113 + 32 = 145, and is 228 - 147 = 81 wide,
  // which leaves 2 free at the right edge.
  row->_resultTxt = Lettering(object, "Result", "", 145, 0, kRowWidth - 147, kRowHeight, 14, true, kPrint,
                              ui::TextAnchor::MiddleRight);
  // The button shares its object with the background image, which stays out of this list, so
  // pointer hits pass through the pictures and texts to the row itself.
  for (ui::Graphic *g : {static_cast<ui::Graphic *>(row->_dice1), static_cast<ui::Graphic *>(row->_dice2),
                         static_cast<ui::Graphic *>(row->_diceNumber), static_cast<ui::Graphic *>(row->_pointImg),
                         static_cast<ui::Graphic *>(row->_pointImgBackground), static_cast<ui::Graphic *>(row->_roll),
                         static_cast<ui::Graphic *>(row->_shooter), static_cast<ui::Graphic *>(row->_resultTxt)})
    g->raycastTarget = false;
  return object;
}

} // namespace

void BuildRollsTab(TableScreen &screen) {
  UIManager *hub = screen.hub;
  RollsTab_Core *core = hub->RollsTab_Core_;
  GameMenu_VerticalBar *bar = hub->VerticalBar;
  // The size test guards the index used below, and both early exits come before anything is
  // created.
  if (core == nullptr || bar == nullptr || bar->subButtons.size() <= GameMenu_VerticalBar::ROLLINDEX)
    return;
  platform::GameObject *panel = bar->subButtons[GameMenu_VerticalBar::ROLLINDEX].menu;
  if (panel == nullptr)
    return;
  if (auto *data = hub->gameObject()->GetComponent<TabRollData>())
    data->mainScript = core;

  platform::GameObject *tab = Fill(panel, "RollsList");
  tab->AddComponent<RollsTab_Panel>()->Core = core;
  // Set before the list is built, because BuildSideTabList takes the template as an argument.
  core->RowTemplate = CellPrototype([](platform::GameObject *parent) { return RollRow(parent); });
  RecyclableScrollRect *view =
      BuildSideTabList(tab, kRowWidth, ui::RectOf(panel)->rect().height - 8, core->RowTemplate, core->LazyLoad);
  platform::GameObject *viewport = view->gameObject();
  core->TabObject = tab;
  // The panel is hidden while the list binds, so its rows are first built when the tab shows.
  core->ResetListOnResolutionUpdate = true;

  // The newest row's dice, where the dice come to rest.
  if (InGame_DiceRolling_AnimationController *dice = screen.presentation.dice) {
    auto *homes = tab->AddComponent<RollsTab_DiceHomes>();
    homes->marker1 = dice->dice1clone;
    homes->marker2 = dice->dice2clone;
    // The slots hang on the view and not on a row, so they keep the first row's place while rows
    // come and go.
    homes->slot1 = Place(viewport, "Dice1Slot", 4, (kRowHeight - kDie) / 2, kDie, kDie);
    homes->slot2 = Place(viewport, "Dice2Slot", 33, (kRowHeight - kDie) / 2, kDie, kDie);
  }
}

} // namespace velmora::app
