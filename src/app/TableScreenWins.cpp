/*
 * Builds the four combo counters under the board and the roll-statistics dialog that sets
 * expected, rolled and difference figures side by side. BuildTableWins makes the counters first
 * and publishes them on the hub, because BuildPrediction looks them up there to link them to its
 * dialog and window. The dialog reads its counts from the roll distribution, which RollCounts
 * supplies with bare counters if it has no bars yet. GrowDialog and ViewSwitch are shared with the
 * shooters screen, so a change to either shows in both dialogs.
 */
#include "app/TableScreenWins.h"

#include <array>
#include <string>

#include "app/TableScreenParts.h"
#include "history/InGame_RollDistribution.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIObject.h"
#include "table/InGame_ComboBets.h"
#include "table/InGame_HeaderButtons.h"
#include "table/InGame_Modal_ComboBets.h"
#include "table/UIManager.h"
#include "ui/ModalBehaviour.h"
#include "ui/Toggle_Controller.h"
#include "ui/Toggles_Changable_Limited.h"

namespace velmora::app {

namespace ui = platform::ui;
using namespace table_screen;

namespace {

const ui::Color kCaption{0.82f, 0.85f, 0.90f, 1};
const ui::Color kInset{0.14f, 0.17f, 0.24f, 1};
const ui::Color kStripe{0.18f, 0.21f, 0.29f, 1};
const ui::Color kChosen{0.12f, 0.55f, 0.30f, 1};
const ui::Color kHeading{0.996f, 0.592f, 0, 1};

} // namespace

// Moves a child of a dialog panel (anchored at the panel's lower-left corner).
void MoveTo(platform::Component *child, float x, float y) {
  // The y here counts upward from the panel's foot, unlike the y given to Place, which counts down
  // from the top. A null child is skipped, so callers can pass optional window parts straight in.
  if (child != nullptr)
    ui::RectOf(child->gameObject())->set_anchoredPosition({x, y});
}

// The view switch: all rolls (option 0) or the rolls made with the puck on.
Toggle_Controller *ViewSwitch(platform::GameObject *panel, float width) {
  // Centres the row: a dialog 1420 wide puts it at 480, one 1300 wide at 420. Two options of 224
  // with a step of 236 leave a gap of 12 and fill the 460 exactly.
  platform::GameObject *row = Place(panel, "ViewSwitch", (width - 460) / 2, 110, 460, 54);
  auto *toggle = row->AddComponent<Toggle_Controller>();
  toggle->mainPanel = row;
  toggle->Set_First = true;
  const std::array<const char *, 2> names{"ALL ROLLS", "PUCK ON"};
  for (int i = 0; i < 2; ++i) {
    platform::GameObject *object =
        Place(row, std::string("Option") + std::to_string(i), i * 236.0f, 0, 224, 54);
    auto *image = object->AddComponent<ui::Image>();
    image->sprite = "button_rounded";
    auto *option = object->AddComponent<Toggles_Changable_Limited>();
    option->btn = object->AddComponent<ui::Button>();
    // The button's own tinting is off, so the colour of the image is left to the option's on and
    // off colours.
    option->btn->transition = ui::Button::Transition::None;
    option->_imgToggle = image;
    // Option 0 starts in the chosen colour to agree with Set_First, before any click has
    // recoloured the pair.
    image->color = i == 0 ? kChosen : kInset;
    // Both states use the same sprite; only the colour tells them apart.
    option->spriteIcon_On = option->spriteIcon_Off = "button_rounded";
    option->ChangeImageColor = true;
    option->colorTxtON = kChosen;
    option->colortTxtOff = kInset;
    option->Label = Lettering(object, "Label", names[static_cast<std::size_t>(i)], 0, 0, 224, 54, 24);
    // The ID equals the option's index in Toggles, so the two have to stay in step if options are
    // added or reordered.
    option->ID = i;
    toggle->Toggles.emplace_back(option);
  }
  return toggle;
}

// Finds the window by name under the queue's object and resizes it for larger content. It returns
// null, with nothing changed, if the queue, the window, its ModalBehaviour or its container is
// missing, so callers have to test the result.
ModalBehaviour *GrowDialog(const ModalScene &dialogs, const std::string &windowName, float width, float height) {
  if (dialogs.queue == nullptr)
    return nullptr;
  platform::GameObject *windowObject = dialogs.queue->gameObject()->FindChild(windowName);
  auto *window = windowObject != nullptr ? windowObject->GetComponent<ModalBehaviour>() : nullptr;
  platform::GameObject *panel = window != nullptr ? window->ModalContainer.get() : nullptr;
  if (panel == nullptr)
    return nullptr;
  ui::RectOf(panel)->set_sizeDelta({width, height});
  MoveTo(window->TitleText.get(), 70, height - 110);
  // Leaves 70 free on both sides, matching the x the title was just moved to.
  if (ui::Text *title = window->TitleText.get())
    ui::RectOf(title->gameObject())->set_sizeDelta({width - 140, 90});
  // The message is hidden because the caller's own content fills the body of the window.
  if (window->MessageText)
    window->MessageText->gameObject()->SetActive(false);
  // Placed from the new size, so the button follows the upper right corner: 1334, 634 in a window
  // of 1420 by 720.
  MoveTo(window->buttonCancel.get(), width - 86, height - 86);
  if (ui::Button *close = window->buttonConfirm.get())
    MoveTo(close, (width - 360) / 2, 28);
  return window;
}

namespace {

// The four counters in the free end of the board-button row, each a caption over its difference.
void BuildComboCounters(TableScreen &screen) {
  // Begins 10 to the right of the roll distribution panel, which ends at 614 + 300 = 914 in the
  // same board panel.
  platform::GameObject *panel = Place(screen.boardPanel, "ComboCounters", 924, 786, 272, 72);
  Picture(panel, "Back", "button_rounded", 0, 0, 272, 72, ui::Color(0, 0, 0, 0.35f));
  auto *counters = panel->AddComponent<InGame_ComboBets>();
  counters->ownPanel = panel;
  const std::array<const char *, 4> captions{"ACROSS", "INSIDE", "OUTSIDE", "FIELD"};
  // Paired with the captions by index, so both arrays have to keep the same order.
  platform::Ref<ui::Text> *values[] = {&counters->_across, &counters->_inside, &counters->_outside,
                                       &counters->_field};
  for (std::size_t i = 0; i < captions.size(); ++i) {
    // Four columns of 67 make 268, which leaves 2 free at each end of the 272.
    const float x = 2 + static_cast<float>(i) * 67;
    Lettering(panel, std::string(captions[i]) + "Caption", captions[i], x, 6, 67, 22, 14, true, kCaption);
    *values[i] = Lettering(panel, captions[i], "0", x, 28, 67, 38, 26);
  }
  panel->SetActive(false);
  // BuildPrediction reads this pointer later to attach the dialog; the inactive panel is reached
  // through ownPanel.
  screen.hub->GameComboBets = counters;
}

// Hands the texts made by Block back to its caller; the same index in the three arrays means the
// same column.
struct Grid {
  platform::GameObject *inset = nullptr;
  std::array<ui::Text *, 11> expected{}, rolled{}, difference{};
};

// A block of eleven columns under their headings, with the expected, rolled and difference rows.
Grid Block(platform::GameObject *panel, const std::string &name, float top, float headHeight,
           const std::array<std::string, 11> &headings, float headSize) {
  // Has to equal the width BuildPrediction passes to GrowDialog, or the blocks sit off centre.
  constexpr float kPanel = 1420, // the grown window
      kLabel = 190, kColumn = 106, kRow = 46;
  // 190 + 11 * 106 + 20 = 1376, so the block starts at (1420 - 1376) / 2 = 22.
  const float width = kLabel + 11 * kColumn + 20;
  const float kLeft = (kPanel - width) / 2;
  Grid grid;
  grid.inset = Place(panel, name, kLeft, top, width, headHeight + 3 * kRow + 12);
  Picture(grid.inset, "Back", "button_rounded", 0, 0, width, headHeight + 3 * kRow + 12, kInset);
  // Lies behind the middle row: rows start at headHeight + 6, and one kRow further down is ROLLED.
  Picture(grid.inset, "Stripe", "", 10, headHeight + kRow + 6, width - 20, kRow, kStripe);
  for (std::size_t c = 0; c < headings.size(); ++c)
    Lettering(grid.inset, "Head" + std::to_string(c), headings[c], kLabel + static_cast<float>(c) * kColumn,
              4, kColumn, headHeight, headSize, true, kHeading);
  const std::array<const char *, 3> rows{"EXPECTED", "ROLLED", "DIFFERENCE"};
  // Listed in the order of the row captions, so r picks the caption and the array it fills
  // together.
  std::array<ui::Text *, 11> *cells[] = {&grid.expected, &grid.rolled, &grid.difference};
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const float y = headHeight + 6 + static_cast<float>(r) * kRow;
    Lettering(grid.inset, rows[r], rows[r], 24, y, kLabel - 24, kRow, 20, true, kCaption,
              ui::TextAnchor::MiddleLeft);
    for (std::size_t c = 0; c < 11; ++c)
      (*cells[r])[c] = Lettering(grid.inset, std::string(rows[r]) + std::to_string(c), "0",
                                 kLabel + static_cast<float>(c) * kColumn, y, kColumn, kRow, 24, r == 2);
  }
  return grid;
}

// The distribution's count of each total, which the dialog reads; the distribution's own view, once
// built, brings its bars.
const InGame_RollDistribution *RollCounts(TableScreen &screen) {
  InGame_RollDistribution *distribution = screen.hub->RollDistribution;
  // A null distribution is handed on as null, and bars that already exist are used as they are, so
  // no second set is added.
  if (distribution == nullptr || !distribution->Sliders.empty())
    return distribution;
  platform::GameObject *counts =
      screen.hub->gameObject()->scene().CreateObject("RollCounts", screen.hub->gameObject());
  // These sliders have no picture or text and only give the distribution a place per total, from
  // index 0 for 2 to index 10 for 12.
  for (int total = 2; total <= 12; ++total)
    distribution->Sliders.emplace_back(screen.hub->gameObject()
                                           ->scene()
                                           .CreateObject("Total" + std::to_string(total), counts)
                                           ->AddComponent<InGame_RollDistribution_UISlider>());
  return distribution;
}

// The prediction dialog laid out in the roll-statistics window, which grows to hold it.
void BuildPrediction(TableScreen &screen, const ModalScene &dialogs) {
  if (dialogs.queue == nullptr)
    return;
  constexpr float kW = 1420, kH = 720;
  // If the window cannot be grown the function ends early, and the counters and the header are
  // left without this dialog.
  ModalBehaviour *window = GrowDialog(dialogs, "ModalROLLSTATISTICS", kW, kH);
  platform::GameObject *panel = window != nullptr ? window->ModalContainer.get() : nullptr;
  if (panel == nullptr)
    return;
  // The window writes the kept request's texts.
  if (dialogs.holder != nullptr) {
    dialogs.holder->modal_RollStatistics.Title = "ROLL STATISTICS";
    dialogs.holder->modal_RollStatistics.OKMessage = "Close";
  }

  auto *dialog = panel->AddComponent<InGame_Modal_ComboBets>();
  dialog->rollDistribution = RollCounts(screen);
  dialog->toggleController = ViewSwitch(panel, kW);
  std::array<std::string, 11> totals;
  // Shifts the total to a column index: 2 goes to 0, 7 to 5 and 12 to 10.
  for (int t = 2; t <= 12; ++t)
    totals[static_cast<std::size_t>(t - 2)] = std::to_string(t);
  // With headings 40 high the block is 40 + 3 * 46 + 12 = 190 tall and ends at 372, 10 above the
  // next one.
  const Grid byTotal = Block(panel, "ByTotal", 182, 40, totals, 28);
  // The headings get 58 because the two come-out captions break over two lines. The block is 208
  // tall and ends at 590, which leaves 130 for the confirm button.
  const Grid byGroup = Block(panel, "ByGroup", 382, 58,
                             {"ACROSS", "INSIDE", "OUTSIDE", "FIELD", "HORN", "SEVEN", "6 & 8", "5 & 9",
                              "4 & 10", "COME-OUT\nWINNERS", "COME-OUT\nLOSERS"},
                             16);
  // The three lists are appended together, so index i stands for total i + 2 in each of them.
  for (std::size_t i = 0; i < 11; ++i) {
    dialog->_rolls_Expected.emplace_back(byTotal.expected[i]);
    dialog->_rolls_Rolled.emplace_back(byTotal.rolled[i]);
    dialog->_rolls_Total.emplace_back(byTotal.difference[i]);
  }
  // Follows the headings given to the ByGroup block one for one: index 6 is both "6 & 8" and _68.
  // A group moved in one list has to move in the other, or its figures appear under the wrong
  // heading.
  ComboBetsHolder *rows[] = {&dialog->_across, &dialog->_inside,   &dialog->_outside, &dialog->_field,
                             &dialog->_horn,   &dialog->_7,        &dialog->_68,      &dialog->_59,
                             &dialog->_410,    &dialog->_comeoutW, &dialog->_comeoutL};
  for (std::size_t i = 0; i < 11; ++i)
    *rows[i] = {byGroup.expected[i], byGroup.rolled[i], byGroup.difference[i]};

  // Relies on BuildComboCounters having run; without the counters on the hub the dialog is still
  // built but they cannot lead to it.
  if (InGame_ComboBets *counters = screen.hub->GameComboBets) {
    counters->ModalComeBets = dialog;
    counters->ModalContainer = window;
  }
  // The header's statistics button recounts this dialog, not a stand-in of its own.
  if (InGame_HeaderButtons *header = screen.hub->HeaderButtons)
    header->ModalComeBets = dialog;
}

} // namespace

void BuildTableWins(TableScreen &screen, const ModalScene &dialogs) {
  BuildComboCounters(screen);
  BuildPrediction(screen, dialogs);
}

} // namespace velmora::app
