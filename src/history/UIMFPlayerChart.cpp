// The bankroll chart's request, from the header's net button and the rank rows.

#include <array>
#include <string_view>

#include "history/UserWinLoseHistoryData.h"
#include "platform/core/Log.h"
#include "round/GameManager.h"
#include "session/ApiManager.h"
#include "session/CurrentTable.h"
#include "session/Links.h"
#include "table/UIManager.h"
#include "table/UIMFPlayer.h"
#include "ui/ModalContainerBehaviour.h"

namespace {

// Private tables' bots keep no bankroll history.
bool IsPrivateTableBot(const std::string &name) {
  static constexpr std::array<std::string_view, 3> kBots = {"Iron Cross", "Lay Hedge", "3 Point Molly"};
  const Tables *table = velmora::session::CurrentTableRecord();
  // The bot names count only at a private table; elsewhere a player with such a name is looked up
  // like any other.
  if (table == nullptr || table->type != "private")
    return false;
  for (std::string_view bot : kBots)
    if (name == bot)
      return true;
  return false;
}

void ShowLoadingScreen(bool on) {
  if (UIManager::ins != nullptr && UIManager::ins->LoadingScreen != nullptr)
    UIManager::ins->LoadingScreen->SetActive(on);
}

} // namespace

void UIMFPlayer::GetPlayerChart(const std::string &PlayerName, float WinLoss, bool IsOn) {
  // A set ChartRequested takes over the whole call, so neither the table check nor the request
  // below runs.
  if (ChartRequested) {
    ChartRequested(PlayerName, WinLoss, IsOn);
    return;
  }
  const Tables *table = velmora::session::CurrentTableRecord();
  // Comes before the IsOn check, so a one-player table shows the warning whatever IsOn is.
  if (table != nullptr && table->no_of_players == "one") {
    if (ModalContainerBehaviour::ins != nullptr)
      ModalContainerBehaviour::ins->SentWarningMessage(
          "PLEASE NOTE", "This function is only available in Private, Group and Live tables", true);
    return;
  }
  // The hub runs the routine, so without a hub nothing is requested.
  if (IsOn && UIManager::ins != nullptr)
    UIManager::ins->StartRoutine(GetPlayerChartAPI(PlayerName, WinLoss));
}

// The name is taken by value because the coroutine still uses it after the await, when the
// caller's string may be gone.
platform::Routine UIMFPlayer::GetPlayerChartAPI(std::string PlayerName, float UserWin) {
  if (IsPrivateTableBot(PlayerName))
    co_return;
  UserWinLoseHistoryData *chart = UserWinLoseHistoryData::ins;
  // Emptied before the dialog is shown, so the previous player's chart does not appear under the
  // new name.
  if (chart != nullptr)
    chart->ResetThisChart();
  if (ModalContainerBehaviour::ins != nullptr)
    ModalContainerBehaviour::ins->modal_SHOWCHART.Show();
  if (chart != nullptr)
    chart->ShowLoading(PlayerName);

  // Starts as a failure, so with no ApiManager the code below ends at the no-records view.
  ApiResponse result = ApiResponse::ConnectionError;
  std::string body;
  ApiManager *api = GameManager::ins != nullptr ? GameManager::ins->TApi : nullptr;
  if (api != nullptr) {
    ShowLoadingScreen(true);
    // Writes into locals of the coroutine's frame, which stay alive while the request is awaited.
    ApiManager::OnFinishCallback answer = [&result, &body](ApiResponse r, const std::string &text,
                                                            const ApiReply &) {
      result = r;
      body = text;
    };
    // The name is one percent-encoded path segment, so "a/b" cannot reach another resource.
    platform::Routine request = api->RequestGetApi(
        Links::GetTableChartPerPlayer(velmora::session::CurrentTableId(), PlayerName), answer, 0, true);
    ShowLoadingScreen(false);
    co_await std::move(request);
  }
  ShowLoadingScreen(false);
  // The dialog may have gone with its scene while the answer was awaited.
  chart = UserWinLoseHistoryData::ins;
  if (chart == nullptr)
    co_return;
  // The body is parsed only after a successful request, so a failed request and an unreadable
  // answer both leave rows empty.
  const auto rows = result == ApiResponse::Done ? UserWinLoseHistoryData::ParseAnswer(body) : std::nullopt;
  if (!rows) {
    // A failed request shows the same no-records view but is not logged here.
    if (result == ApiResponse::Done)
      platform::Debug::LogWarning("Bankroll chart: unreadable answer");
    chart->ShowNoRecords(PlayerName);
    co_return;
  }
  // UserWin is the caller's figure passed straight through, not a sum over the rows.
  chart->Fill(PlayerName, UserWin, rows->data);
}
