#pragma once
// One GET of a history page with the session's bearer header and no delay, for a routine to await:
// the outcome and the body land in the caller's variables (a connection error without a REST client).

#include <string>
#include <utility>

#include "platform/core/Routine.h"
#include "session/ApiManager.h"

namespace history {

inline platform::Routine GetWithBearer(ApiManager *api, std::string url, ApiResponse &result, std::string &body) {
  result = ApiResponse::ConnectionError;
  body.clear();
  if (api == nullptr)
    co_return;
  ApiManager::OnFinishCallback answer = [&result, &body](ApiResponse r, const std::string &text, const ApiReply &) {
    result = r;
    body = text;
  };
  platform::Routine request = api->RequestGetApi(std::move(url), answer, 0, true);
  co_await std::move(request);
}

} // namespace history
