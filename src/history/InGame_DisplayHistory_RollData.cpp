/*
 * Answers requests for a player's record at a roll from RollsData when it can and from the server
 * when it can't. getHistoryData either calls Done at once or starts Fetch, which stores a readable
 * record and delivers it through FinishedFetching. ApiRequest holds the one current fetch, which a
 * new request or Close stops. Leaderboard lists share the same per-roll entries.
 */
#include "history/InGame_DisplayHistory_RollData.h"

#include <utility>

#include "platform/core/Log.h"
#include "round/DiceManager.h"
#include "round/GameManager.h"
#include "session/ApiManager.h"
#include "session/CurrentTable.h"
#include "session/Links.h"

using Velmora::Type::Player;

ApiManager *InGame_DisplayHistory_RollData::Api() const {
  if (TApi != nullptr)
    return TApi;
  return GameManager::ins != nullptr ? GameManager::ins->TApi : nullptr;
}

void InGame_DisplayHistory_RollData::HideLoading() {
  if (platform::GameObject *loading = LoadingScreen.get())
    loading->SetActive(false);
}

void InGame_DisplayHistory_RollData::getHistoryData(const std::string &ID, int rollNum, int shooterNum,
                                                    const std::string &userName, Callback Done, bool Loading,
                                                    std::function<void()> ResetBtn) {
  // The earlier fetch is stopped even when the cache can answer, so it can't deliver another
  // player's record after this one.
  StopRoutine(ApiRequest);
  ApiRequest = {};
  const auto roll = RollsData.find(ID);
  if (roll != RollsData.end()) {
    const auto found = roll->second.players.find(userName);
    // On a hit Done and ResetBtn both run before this call returns, so the caller's state must be
    // ready beforehand.
    if (found != roll->second.players.end()) {
      if (Done)
        Done(found->second);
      if (ResetBtn)
        ResetBtn();
      HideLoading();
      return;
    }
  }
  if (Loading) {
    if (platform::GameObject *loading = LoadingScreen.get())
      loading->SetActive(true);
  }
  ApiRequest = StartRoutine(Fetch(ID, rollNum, shooterNum, userName, std::move(Done), std::move(ResetBtn)));
  // The request has started: no loading screen covers the wait.
  HideLoading();
}

// The strings and callbacks are taken by value because the coroutine outlives the call that
// started it; references could dangle across the wait.
platform::Routine InGame_DisplayHistory_RollData::Fetch(std::string ID, int rollNum, int shooterNum,
                                                        std::string userName, Callback Done,
                                                        std::function<void()> ResetBtn) {
  ApiResponse result = ApiResponse::ConnectionError;
  std::string body;
  // Without a client the result stays ConnectionError, and the code below still calls Done, with
  // no record, and ResetBtn.
  if (ApiManager *api = Api()) {
    // The reply is written into locals of this coroutine, which stay alive while it awaits the
    // request.
    ApiManager::OnFinishCallback answer = [&result, &body](ApiResponse r, const std::string &text,
                                                            const ApiReply &) {
      result = r;
      body = text;
    };
    // The name is one percent-encoded path segment: a blank is %20 and "a/b" cannot reach another path.
    platform::Routine request =
        api->RequestGetApi(Links::GetTableHistoryURL(velmora::session::CurrentTableId(), std::to_string(shooterNum),
                                                     std::to_string(rollNum), userName),
                           answer, 0, true);
    co_await std::move(request);
  }
  if (result == ApiResponse::Done) {
    std::string error;
    // Indexing creates the roll's entry if its leaderboard hasn't done so already.
    if (const auto server = velmora::wire::ParseRecord<PlayersHistoryAPI_FromServer>(body, &error))
      RollsData[ID].players[userName] = ToHistoryRecord(*server, rollNum, shooterNum);
    else
      platform::Debug::LogWarning("Roll history: unreadable record: " + error);
  }
  FinishedFetching(ID, userName, Done);
  HideLoading();
  if (ResetBtn)
    ResetBtn();
}

// Delivers whatever the cache now holds, so a failed request or unreadable body shows up as a miss
// and Done gets an empty optional.
void InGame_DisplayHistory_RollData::FinishedFetching(const std::string &ID, const std::string &Username,
                                                      const Callback &Done) {
  if (!Done)
    return;
  const auto roll = RollsData.find(ID);
  if (roll != RollsData.end()) {
    const auto found = roll->second.players.find(Username);
    if (found != roll->second.players.end()) {
      Done(found->second);
      return;
    }
  }
  Done(std::nullopt);
}

// Looks up by name alone, with no roll number, and leaves RollsData untouched. Done is called
// before this returns, with an empty optional for an unknown name.
void InGame_DisplayHistory_RollData::getHistoryDataOffline(const Callback &Done, const std::string &Username) {
  if (!Done)
    return;
  if (DiceManager::ins != nullptr) {
    const auto found = DiceManager::ins->LastHistoryAPI.find(Username);
    if (found != DiceManager::ins->LastHistoryAPI.end()) {
      Done(found->second);
      return;
    }
  }
  Done(std::nullopt);
}

std::vector<Player> InGame_DisplayHistory_RollData::addLeaderboardData(const std::string &ID,
                                                                       const std::vector<Player> &players) {
  // The list is replaced, not appended to, while the roll's player records stay.
  RollsData[ID].PlayerRank = players;
  return players;
}

// Null means the roll has no entry at all; an entry made by Fetch alone gives a pointer to an
// empty list. The pointer refers to the cached list itself, so a later addLeaderboardData for that
// roll changes what it shows.
const std::vector<Player> *InGame_DisplayHistory_RollData::getLeaderboardData(const std::string &ID) const {
  const auto roll = RollsData.find(ID);
  return roll != RollsData.end() ? &roll->second.PlayerRank : nullptr;
}

// RollsData is kept, so a record fetched before closing is answered from the cache next time.
void InGame_DisplayHistory_RollData::Close() {
  StopRoutine(ApiRequest);
  ApiRequest = {};
  HideLoading();
}
