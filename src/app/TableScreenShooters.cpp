/*
 * Builds the shooters list and two views of how often each dice total was rolled against how often
 * it was expected. The small panel and the large dialog draw the same eleven bar pairs through
 * Columns and differ only in their BarLook and in the slider lists they fill. The dialog borrows
 * GrowDialog and ViewSwitch from the wins screen. Columns appends to its lists without clearing
 * them, so BuildTableShooters has to run once, and before BuildTableWins, which adds bare counters
 * of its own when it finds the distribution's list empty.
 */
#include "app/TableScreenShooters.h"

#include <string>
#include <vector>

#include "app/TableScreenLists.h"
#include "app/TableScreenParts.h"
#include "app/TableScreenWins.h"
#include "history/InGame_RollDistribution.h"
#include "history/ShooterTab_Core.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIObject.h"
#include "table/GameMenu_VerticalBar.h"
#include "table/UIManager.h"
#include "ui/ModalBehaviour.h"
#include "ui/Shiny_ButtonWithEvent.h"
#include "ui/Toggle_Controller.h"

namespace velmora::app {

namespace ui = platform::ui;
using namespace table_screen;

namespace {

const ui::Color kName{0.98f, 0.97f, 0.93f, 1};
const ui::Color kMuted{0.70f, 0.74f, 0.80f, 1};
const ui::Color kBadge{0.86f, 0.70f, 0.30f, 1};
const ui::Color kBadgeText{0.10f, 0.08f, 0.04f, 1};
const ui::Color kRolled{0.22f, 0.74f, 0.40f, 1};
// Nearly transparent, so the expected fill stays faint and the marker line is what makes its top
// readable.
const ui::Color kExpected{1, 1, 1, 0.16f};
const ui::Color kMarker{0.98f, 0.78f, 0.28f, 1};
const ui::Color kTrack{1, 1, 1, 0.05f};
const ui::Color kHeading{0.996f, 0.592f, 0, 1};
const ui::Color kInset{0.14f, 0.17f, 0.24f, 1};

using ShootersPanelWatch = PanelWatch<ShooterTab_Core, &ShooterTab_Core::TabShown, &ShooterTab_Core::TabHidden>;

constexpr float kRowWidth = 228, kRowHeight = 58;

// The columns meet without overlap: the name runs from 54 to 158, passes and rolls split the same
// span at 100, and the amount takes 158 to 222, which leaves 6 at the right edge.
platform::GameObject *ShooterRow(platform::GameObject *parent) {
  platform::GameObject *object = Place(parent, "ShooterRow", 0, 0, kRowWidth, kRowHeight);
  auto *row = object->AddComponent<ShooterTab_UI_SetUp>();
  row->_Background_Row_Rolls = object->AddComponent<ui::Image>();
  // Made before the shooter number, which has the same rectangle and has to lie on top of it.
  Picture(object, "Badge", "button_rounded", 5, 14, 42, 30, kBadge);
  row->_shooter = Lettering(object, "Shooter", "", 5, 14, 42, 30, 14, true, kBadgeText);
  row->_PlayerName =
      Lettering(object, "Name", "", 54, 7, 104, 24, 14, true, kName, ui::TextAnchor::MiddleLeft);
  row->_Passes = Lettering(object, "Passes", "", 54, 30, 46, 22, 13, true, kMuted, ui::TextAnchor::MiddleLeft);
  row->_Rolls = Lettering(object, "Rolls", "", 100, 30, 58, 22, 13, true, kMuted, ui::TextAnchor::MiddleLeft);
  // The amount keeps the row's right end, clear of the name.
  row->_Amount = Lettering(object, "Amount", "", 158, 0, kRowWidth - 164, kRowHeight, 15, true, kName,
                           ui::TextAnchor::MiddleRight);
  return object;
}

void BuildShootersList(TableScreen &screen) {
  UIManager *hub = screen.hub;
  ShooterTab_Core *tab = hub->ShootersTab_Core;
  GameMenu_VerticalBar *bar = hub->VerticalBar;
  // Proves that the shooters entry exists before it is indexed; leaving here builds no list, but
  // the distribution views are still made.
  if (tab == nullptr || bar == nullptr || bar->subButtons.size() <= GameMenu_VerticalBar::SHOOTERINDEX)
    return;
  platform::GameObject *panel = bar->subButtons[GameMenu_VerticalBar::SHOOTERINDEX].menu;
  const ui::Vector2 size = ui::RectOf(panel)->sizeDelta();

  // The template has to exist before BuildSideTabList, which receives it together with the loader
  // that the lines below finish setting up.
  tab->RowTemplate = CellPrototype([](platform::GameObject *parent) { return ShooterRow(parent); });
  BuildSideTabList(panel, size.x - 8, size.y - 8, tab->RowTemplate, tab->LazyLoad);
  tab->LazyLoad.MainController = tab;
  tab->LazyLoad.Maximum_Timer = 10;
  // The watch sits on the panel itself and names the core as its owner, which links the panel to
  // TabShown and TabHidden.
  panel->AddComponent<ShootersPanelWatch>()->owner = tab;
}

// A bar pair's bar: a track, the fill from the bottom and, on an expected bar, the marker on its top.
InGame_RollDistribution_UISlider *Bar(platform::GameObject *parent, const std::string &name, float x, float y,
                                      float w, float h, ui::Color color, bool marker) {
  platform::GameObject *object = Place(parent, name, x, y, w, h);
  Picture(object, "Track", "", 0, 0, w, h, kTrack);
  auto *bar = object->AddComponent<InGame_RollDistribution_UISlider>();
  ui::Image *fill = Picture(object, "Fill", "", 0, 0, w, h, color);
  fill->type = ui::Image::Type::Filled;
  fill->fillMethod = ui::Image::FillMethod::Vertical;
  fill->fillOrigin = 0;
  // Starts empty; the bar rises when a share from 0 to 1 is written to the fill kept in _slider.
  fill->fillAmount = 0;
  bar->_slider = fill;
  if (marker) {
    platform::GameObject *line = Picture(object, "Marker", "", 0, 0, w, 3, kMarker)->gameObject();
    ui::RectTransform *rect = ui::RectOf(line);
    // Anchored along the bottom edge and stretched over the bar's width, so the line's height is
    // set by its anchored y alone.
    rect->set_anchorMin({0, 0});
    rect->set_anchorMax({1, 0});
    // With the pivot in the middle, an anchored y of 125 on a bar 250 high puts the line's centre
    // exactly at half height.
    rect->set_pivot({0.5f, 0.5f});
    // The width adds to the stretched anchors: on a bar 9 wide the line is 9 + 4 = 13 and sticks
    // out 2 on each side.
    rect->set_sizeDelta({4, 3});
    rect->set_anchoredPosition({0, 0});
    bar->_marker = line;
    // Hidden at first, so an empty bar shows no line at its foot.
    line->SetActive(false);
  }
  return bar;
}

// Both callers fill this by position and all but the last field are floats, so a reordered field
// would still compile and silently distort the charts.
struct BarLook {
  float column, barWidth, gap, top, height, amountSize, labelSize;
  bool expectedAmounts;
};

// Eleven columns of a count bar beside its expected bar, the count over them and the total under.
void Columns(platform::GameObject *parent, float left, const BarLook &look,
             std::vector<platform::Ref<InGame_RollDistribution_UISlider>> &counts,
             std::vector<platform::Ref<InGame_RollDistribution_UISlider>> &expected) {
  // In the small panel a pair is 2 * 9 + 2 = 20 wide in a column of 26, so 3 stay free on each
  // side.
  const float pair = 2 * look.barWidth + look.gap;
  // Totals are appended in rising order, so index 0 holds total 2 and index 10 holds total 12 in
  // both lists.
  for (int total = 2; total <= 12; ++total) {
    const std::string name = std::to_string(total);
    const float x = left + static_cast<float>(total - 2) * look.column;
    const float barX = x + (look.column - pair) / 2;
    auto *count = Bar(parent, "Rolled" + name, barX, look.top, look.barWidth, look.height, kRolled, false);
    auto *guess = Bar(parent, "Expected" + name, barX + look.barWidth + look.gap, look.top, look.barWidth,
                      look.height, kExpected, true);
    const float amountHeight = look.amountSize + 6;
    // With this set each bar has its own number, 8 wider than the bar on both sides. Otherwise one
    // number spans the column and the expected bar's _amount stays unset.
    if (look.expectedAmounts) {
      count->_amount = Lettering(parent, "RolledAmount" + name, "", barX - 8, look.top - amountHeight,
                                 look.barWidth + 16, amountHeight, look.amountSize, true, kName);
      guess->_amount = Lettering(parent, "ExpectedAmount" + name, "", barX + look.barWidth + look.gap - 8,
                                 look.top - amountHeight, look.barWidth + 16, amountHeight, look.amountSize,
                                 false, kMuted);
    } else {
      count->_amount = Lettering(parent, "Amount" + name, "", x, look.top - amountHeight, look.column,
                                 amountHeight, look.amountSize, true, kName);
    }
    // One label serves the pair and is kept on the count bar only.
    count->_index = Lettering(parent, "Total" + name, name, x, look.top + look.height + 2, look.column,
                              look.labelSize + 6, look.labelSize, true, kHeading);
    counts.emplace_back(count);
    expected.emplace_back(guess);
  }
}

// The small panel in the free middle of the board-button row; a click opens the dialog.
void BuildDistributionPanel(TableScreen &screen, InGame_RollDistribution *distribution) {
  // The eleven columns take 11 * 26 = 286, which leaves the left margin of 7 on the right as well.
  constexpr float kW = 300, kH = 92;
  platform::GameObject *panel = Place(screen.boardPanel, "RollDistribution", 614, 778, kW, kH);
  Picture(panel, "Back", "button_rounded", 0, 0, kW, kH, ui::Color(0, 0, 0, 0.35f));
  distribution->_rollDisButton = panel->AddComponent<Shiny_ButtonWithEvent>();
  Columns(panel, 7, {26, 9, 2, 20, 50, 11, 12, false}, distribution->Sliders, distribution->PredictionSliders);
  // The distribution keeps the panel as ownUI because it starts inactive and has to be reachable
  // to be shown.
  distribution->ownUI = panel;
  panel->SetActive(false);
}

void BuildDistributionDialog(const ModalScene &dialogs, InGame_RollDistribution *distribution) {
  constexpr float kW = 1300, kH = 700;
  ModalBehaviour *window = GrowDialog(dialogs, "ModalROLLDISTRIBUTION", kW, kH);
  platform::GameObject *panel = window != nullptr ? window->ModalContainer.get() : nullptr;
  // Without the window the small panel still stands, but the distribution gets no dialog.
  if (panel == nullptr)
    return;
  distribution->modal_RollDistribution = window;
  distribution->modal_MessageRollDistribution.Title = "ROLL DISTRIBUTION";
  distribution->modal_MessageRollDistribution.OKMessage = "Close";

  auto *dialog = panel->AddComponent<InGame_Modal_RollDistribution>();
  dialog->RollDistribution = distribution;
  dialog->toggleController = ViewSwitch(panel, kW);
  distribution->RollDistributionModalGraph = dialog;

  // Starts at 182, below the view switch that ends at 110 + 54 = 164, and ends at 582, leaving 118
  // of the 700 for the confirm button.
  platform::GameObject *chart = Place(panel, "Chart", 60, 182, kW - 120, 400);
  Picture(chart, "Back", "button_rounded", 0, 0, kW - 120, 400, kInset);
  Picture(chart, "RolledKey", "", kW - 470, 16, 22, 16, kRolled);
  Lettering(chart, "RolledCaption", "ROLLED", kW - 440, 10, 110, 28, 16, true, kName, ui::TextAnchor::MiddleLeft);
  Picture(chart, "ExpectedKey", "", kW - 320, 16, 22, 16, kExpected);
  // Repeats the marker across the swatch's top edge, so the key looks like an expected bar.
  Picture(chart, "ExpectedKeyMarker", "", kW - 320, 15, 22, 3, kMarker);
  Lettering(chart, "ExpectedCaption", "EXPECTED", kW - 290, 10, 130, 28, 16, true, kName,
            ui::TextAnchor::MiddleLeft);
  // The columns share 1300 - 160 = 1140, about 103.6 each, inside a chart 1180 wide with 20 free
  // at both ends. These bars go into the dialog's own lists, separate from the small panel's.
  Columns(chart, 20, {(kW - 160) / 11, 34, 8, 84, 250, 18, 26, true}, dialog->Sliders, dialog->PredictionSliders);
}

} // namespace

void BuildTableShooters(TableScreen &screen, const ModalScene &dialogs) {
  BuildShootersList(screen);
  if (InGame_RollDistribution *distribution = screen.hub->RollDistribution) {
    BuildDistributionPanel(screen, distribution);
    BuildDistributionDialog(dialogs, distribution);
  }
}

} // namespace velmora::app
