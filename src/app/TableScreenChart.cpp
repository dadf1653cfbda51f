/*
 * Enlarges the chart dialog and fills it with a player name, four captioned amounts and a line
 * chart. The widgets are stored in a UserWinLoseHistoryData component on the same panel, which is
 * where their contents are meant to come from. If the dialog or its container is missing, nothing
 * is built.
 */
#include "app/TableScreenChart.h"

#include "app/TableScreenParts.h"
#include "app/TableScreenWins.h"
#include "history/UserWinLoseHistoryData.h"
#include "platform/ui/LineChart.h"
#include "table/UIManager.h"
#include "ui/ModalBehaviour.h"
#include "ui/ModalContainerBehaviour.h"

namespace velmora::app {

namespace ui = platform::ui;
using namespace table_screen;

void BuildTableChart(TableScreen &screen, const ModalScene &dialogs) {
  constexpr float kW = 1500, kH = 800;
  ModalBehaviour *window = GrowDialog(dialogs, "ModalCHART", kW, kH);
  platform::GameObject *panel = window != nullptr ? window->ModalContainer.get() : nullptr;
  if (panel == nullptr)
    return;
  if (dialogs.holder != nullptr) {
    dialogs.holder->modal_SHOWCHART.Title = "BANKROLL CHART";
    dialogs.holder->modal_SHOWCHART.OKMessage = "Close";
  }
  auto *data = panel->AddComponent<UserWinLoseHistoryData>();
  const ui::Color caption(0.75f, 0.75f, 0.72f, 1);
  data->playerName = Lettering(panel, "PlayerName", "", 60, 120, kW - 120, 44, 28, true, ui::Color::white(),
                               ui::TextAnchor::MiddleLeft);
  data->playerName->wrap = false;
  // Each row pairs a caption and colour with a pointer to the member that receives the text, so
  // one loop can fill four different fields. The loops below count to 4, so a new row needs that
  // number and the column width changed too.
  struct Field {
    const char *name, *label;
    ui::Text *UserWinLoseHistoryData::*text;
    ui::Color colour;
  } fields[] = {{"Win", "Win", &UserWinLoseHistoryData::WinAmt, ui::Color(0.3f, 0.85f, 0.4f, 1)},
                {"Lose", "Lose", &UserWinLoseHistoryData::LoseAmt, ui::Color(1, 0.35f, 0.3f, 1)},
                {"Current", "Current", &UserWinLoseHistoryData::CurrentAmount, ui::Color::white()},
                {"Rolls", "Rolls", &UserWinLoseHistoryData::HighestRoll, ui::Color::white()}};
  // Four columns of (1500 - 120) / 4 = 345, starting at 60, 405, 750 and 1095.
  const float column = (kW - 120) / 4;
  for (int i = 0; i < 4; ++i) {
    const float x = 60 + column * static_cast<float>(i);
    Lettering(panel, std::string(fields[i].name) + "Caption", fields[i].label, x, 172, column, 30, 18, false,
              caption, ui::TextAnchor::MiddleLeft);
    data->*fields[i].text = Lettering(panel, std::string(fields[i].name) + "Amount", "0", x, 200, column, 40, 30,
                                      true, fields[i].colour, ui::TextAnchor::MiddleLeft);
  }
  // The chart is 800 - 256 - 130 = 414 high and ends at 670, leaving the lowest 130 for the
  // dialog's button.
  platform::GameObject *area = Place(panel, "Chart", 40, 256, kW - 80, kH - 256 - 130);
  auto *chart = area->AddComponent<ui::LineChart>();
  chart->raycastTarget = false;
  // One component serves all three roles, so a change through one pointer shows through the
  // others.
  data->thisChart = data->chartData = data->chartOptions = chart;
  (void)screen;
}

} // namespace velmora::app
