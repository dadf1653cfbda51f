/*
 * Shows the player's net and opens the bankroll chart from its button, after a short delay run
 * through Invoke.
 */
#include "table/InGame_UserNet.h"

#include <cmath>

#include "history/InGame_DisplayHistory_RollData.h"
#include "round/GameManager.h"
#include "table/MoneyText.h"
#include "table/UIMFPlayer.h"
#include "ui/ModalQueueBehaviour.h"
#include "ui/Shiny_ButtonWithEvent.h"

namespace {
constexpr const char *kShowChart = "ShowChart";
} // namespace

void InGame_UserNet::Start() {
  if (_netButton == nullptr)
    return;
  _netButton->ResetEvents();
  _netButton->btnClicked.Add(this, [this](bool /*rightClick*/) {
    if (ModalQueueBehaviour::ModalQueue != nullptr)
      ModalQueueBehaviour::ModalQueue->Hide();
    // Cancelling the pending call first keeps quick clicks from opening the chart more than once.
    CancelInvoke(kShowChart);
    Invoke(kShowChart, 0.3, [this] { ShowChart(); });
  });
}

void InGame_UserNet::SetNet(float value) {
  net = std::isfinite(value) ? value : 0.0f;
  MoneyText::Write(_net, net, payoutN);
}

void InGame_UserNet::ShowChart() {
  // Checked when the delay ends, so an event dialog opened in the meantime still stops the chart.
  // The name and net are also read at that point.
  if (DisplayHistoryData::ins != nullptr && DisplayHistoryData::ins->EventDialogOpen)
    return;
  const std::string name = GameManager::ins != nullptr ? GameManager::ins->Get_UserScreenName() : "Guest";
  UIMFPlayer::GetPlayerChart(name, net, true);
}
