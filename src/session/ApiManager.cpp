/*
 * Sends the game's web requests as routines and reports each outcome through a callback. The
 * request methods differ in verb, headers and body, then all pass through Transfer, which checks
 * the network, sends, waits for the reply and turns it into an ApiResponse. A missing network or
 * HTTP client is reported through the same callback as a failed reply. FixedUpdate separately
 * tells the socket manager while a connection exists.
 */
#include "session/ApiManager.h"

#include <memory>
#include <utility>

#include "platform/services/Reachability.h"
#include "session/TSocketManager.h"
#include "session/WebServicesKeys.h"

namespace {

using platform::net::HttpClient;
using platform::net::HttpMethod;
using platform::net::HttpRequest;
using platform::net::HttpRequestId;
using platform::net::HttpResponse;
using platform::net::HttpResult;
using platform::services::NetworkReachability;
using platform::services::Reachability;

std::string SessionTokenText() {
  // Without a signed-in player the token is empty, and the request still goes out with a bare
  // "Bearer " header.
  if (!TSocketManager::ins || !TSocketManager::ins->PlayerDetailObj)
    return "";
  return TSocketManager::ins->PlayerDetailObj->token;
}

bool Reachable() { return Reachability::Current() != NetworkReachability::NotReachable; }

ApiResponse OutcomeOf(const HttpResponse &r) {
  switch (r.result) {
  case HttpResult::Success:
    return ApiResponse::Done;
  case HttpResult::TimedOut:
    return ApiResponse::TimeOut;
  // A reply with an HTTP error status and a failed connection give the same outcome; listeners
  // that need to tell them apart can use the status in ApiReply.
  case HttpResult::HttpError:
  case HttpResult::ConnectionError:
    break;
  }
  return ApiResponse::ConnectionError;
}

// The outcome's text: the body when done, the error text when failed, empty on a time-out.
std::string TextOf(ApiResponse outcome, const HttpResponse &r) {
  if (outcome == ApiResponse::Done)
    return r.body;
  if (outcome == ApiResponse::ConnectionError)
    return r.error;
  return "";
}

// The callback stays in its request's routine and the report points at it: GCC 12 destroys the
// temporaries of a co_await expression twice, so nothing owning may be captured in one.
ApiManager::Report Finishing(const ApiManager::OnFinishCallback *done) {
  // The pointer must outlive the report. It does because the request routine that owns the
  // callback is suspended until Transfer ends.
  return [done](ApiResponse outcome, const HttpResponse &r) {
    if (*done)
      (*done)(outcome, TextOf(outcome, r), ApiReply{r.status, r.body});
  };
}

// Cancels the transfer when its routine is stopped before the reply came.
struct PendingTransfer {
  HttpClient *client = nullptr;
  HttpRequestId id = 0;
  // Shared with the reply callback, which may still hold it after the routine and this guard are
  // gone.
  std::shared_ptr<bool> done = std::make_shared<bool>(false);
  ~PendingTransfer() {
    // An unset flag here means the routine was stopped while waiting. The client is compared with
    // the current one first, so the id is not cancelled on a client that has since been replaced.
    if (client && !*done && HttpClient::Current() == client)
      client->Cancel(id);
  }
};

} // namespace

void ApiManager::FixedUpdate() {
  // Reported as carrier data whatever the kind of network: listeners only tell "some" from "none".
  if (TSocketManager::ins && HasInternetConnection())
    TSocketManager::ins->FireInternetConnectionChanged(NetworkReachability::ReachableViaCarrierDataNetwork);
}

bool ApiManager::HasInternetConnection() const { return Reachable(); }

platform::Routine ApiManager::Transfer(HttpRequest request, bool sendOnlyTimeOuts, Report report) {
  // The early exits report before returning, so a caller hears about a request that was never
  // sent.
  if (!Reachable()) {
    report(ApiResponse::NoInternet, HttpResponse{});
    co_return;
  }
  // With this set nothing is sent, and the caller gets ConnectionError with an empty error text.
  if (sendOnlyTimeOuts) {
    report(ApiResponse::ConnectionError, HttpResponse{});
    co_return;
  }
  HttpClient *client = HttpClient::Current();
  if (!client) {
    HttpResponse none;
    none.error = "no HTTP client";
    report(ApiResponse::ConnectionError, none);
    co_return;
  }
  request.timeout_seconds = ApiTimeOutTimer;
  // The reply lives on the heap because the client's callback writes to it, possibly after this
  // routine has been stopped.
  auto reply = std::make_shared<HttpResponse>();
  PendingTransfer pending;
  pending.client = client;
  pending.id = client->Send(std::move(request), [reply, done = pending.done](const HttpResponse &r) {
    *reply = r;
    *done = true;
  });
  // Only a plain pointer goes into the awaited expression: GCC 12 can destroy that expression's
  // temporaries twice, which over-released a captured shared_ptr (seen under valgrind).
  const bool *arrived = pending.done.get();
  // The pointer stays valid during the wait because pending, a local of this routine, keeps the
  // flag alive.
  co_await platform::WaitUntil([arrived] { return *arrived; });
  report(OutcomeOf(*reply), *reply);
}

platform::Routine ApiManager::RequestGetApi(std::string ApiLink, OnFinishCallback OnFinish,
                                            float ArtificialDelay, bool HasHeader) {
  // Read before the delay, so a change to the setting during the wait does not affect this
  // request.
  const bool sendOnlyTimeOuts = SendOnlyTimeOuts;
  co_await platform::WaitForSeconds(ArtificialDelay);
  HttpRequest request;
  request.method = HttpMethod::Get;
  request.url = std::move(ApiLink);
  // A request carries either the session token or the content type, not both.
  if (HasHeader)
    request.Header("Authorization", "Bearer " + SessionTokenText());
  else
    request.Header("Content-Type", "application/json");
  co_await Transfer(std::move(request), sendOnlyTimeOuts, Finishing(&OnFinish));
}

platform::Routine ApiManager::RequestPostApi(std::string ApiLink, std::string JsonData,
                                             OnFinishCallback OnFinish, bool Patch, std::string AuthToken) {
  HttpRequest request;
  request.method = Patch ? HttpMethod::Patch : HttpMethod::Post;
  request.url = std::move(ApiLink);
  request.Json(std::move(JsonData));
  // SessionToken serves as a marker: an argument equal to it is replaced by the player's current
  // token, and any other text is sent as given.
  request.Header("Authorization", "Bearer " + (AuthToken == SessionToken ? SessionTokenText() : AuthToken));
  co_await Transfer(std::move(request), SendOnlyTimeOuts, Finishing(&OnFinish));
}

platform::Routine ApiManager::RequestDelApi(std::string ApiLink, OnFinishCallback OnFinish) {
  HttpRequest request;
  request.method = HttpMethod::Delete;
  request.url = std::move(ApiLink);
  request.Header("Authorization", "Bearer " + SessionTokenText());
  co_await Transfer(std::move(request), SendOnlyTimeOuts, Finishing(&OnFinish));
}

platform::Routine ApiManager::RequestLoginApi(std::string ApiLink, std::string Password, std::string Username,
                                              OnLoginCallback OnFinish) {
  HttpRequest request;
  request.method = HttpMethod::Post;
  request.url = std::move(ApiLink);
  request.Form({{WebServicesKeys::username, Username},
                {WebServicesKeys::password, Password},
                {WebServicesKeys::version, TSocketManager::ins ? TSocketManager::ins->VersionName : ""},
                {WebServicesKeys::device, "android"}});
  // As in Finishing, a plain pointer is captured and the callback stays in this routine.
  const OnLoginCallback *done = &OnFinish;
  co_await Transfer(std::move(request), SendOnlyTimeOuts, [done](ApiResponse outcome, const HttpResponse &r) {
    // On a failure the text is the error, so the body comes as the third argument, for example the
    // server's reason for refusing a login. On success the body is already the text and the third
    // argument is empty.
    if (*done)
      (*done)(outcome, TextOf(outcome, r), outcome == ApiResponse::ConnectionError ? r.body : "");
  });
}
