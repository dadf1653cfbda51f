/*
 * Keeps requests in a waiting map until an answer or a deadline is there, then completes them from
 * a hook in the engine's network phase. Sending and answering only fill in that map; Pump alone
 * runs callbacks. An engine must be current when the client is constructed, or no hook is added
 * and nothing is ever delivered.
 */
#include "support/FakeHttpClient.h"

#include <exception>

#include "platform/core/Log.h"

using platform::net::HttpRequest;
using platform::net::HttpRequestId;
using platform::net::HttpResponse;
using platform::net::HttpResult;

FakeHttpClient::FakeHttpClient() : engine_(platform::Engine::Current()) {
  if (engine_)
    engine_->AddHook(platform::FramePhase::Network, this, [this, alive = alive_] {
      // The flag is shared with the hook, so a hook that still runs after the client's destruction
      // does nothing.
      if (*alive)
        Pump();
    });
  HttpClient::Use(this);
}

FakeHttpClient::~FakeHttpClient() {
  *alive_ = false;
  // The engine may have been replaced since construction; comparing it with the current one avoids
  // calling into one that is gone.
  if (engine_ && platform::Engine::Current() == engine_)
    engine_->RemoveHooks(this);
  if (HttpClient::Current() == this)
    HttpClient::Use(nullptr);
}

HttpRequestId FakeHttpClient::Send(HttpRequest request, platform::net::HttpCallback done) {
  const HttpRequestId id = next_id_++;
  Waiting w;
  w.done = std::move(done);
  // Without a positive time-out the deadline stays 0, which Pump takes as no deadline.
  if (request.timeout_seconds > 0 && engine_)
    w.deadline = engine_->clock().Now() + platform::SecondsToTicks(request.timeout_seconds);
  // The scripted answer is copied at sending, so scripting the same address later does not change
  // a request already waiting.
  if (auto it = scripted_.find(request.url); it != scripted_.end())
    w.answer = it->second;
  sent_.push_back(Sent{id, std::move(request)});
  waiting_.emplace(id, std::move(w));
  return id;
}

// The callback is dropped without being run. False means the id is unknown, already completed or
// already cancelled.
bool FakeHttpClient::Cancel(HttpRequestId id) { return waiting_.erase(id) > 0; }

bool FakeHttpClient::IsPending(HttpRequestId id) const { return waiting_.count(id) > 0; }

void FakeHttpClient::Script(const std::string &url, HttpResponse response) {
  scripted_[url] = std::move(response);
}

// Replaces a scripted or earlier answer that is not yet delivered; an id that is no longer waiting
// is ignored.
void FakeHttpClient::Answer(HttpRequestId id, HttpResponse response) {
  if (auto it = waiting_.find(id); it != waiting_.end())
    it->second.answer = std::move(response);
}

void FakeHttpClient::Pump() {
  const platform::Ticks now = engine_->clock().Now();
  // Due answers are gathered first because callbacks may send or cancel, which changes the waiting
  // map. A request sent from a callback waits for the next phase.
  std::vector<std::pair<HttpRequestId, HttpResponse>> due;
  for (auto &[id, w] : waiting_) {
    // An answer wins over a deadline that passed in the same frame.
    if (w.answer) {
      due.emplace_back(id, *w.answer);
    } else if (w.deadline != 0 && now >= w.deadline) {
      HttpResponse timed_out;
      timed_out.result = HttpResult::TimedOut;
      timed_out.error = "Request timeout";
      due.emplace_back(id, timed_out);
    }
  }
  auto alive = alive_;
  for (auto &[id, response] : due) {
    // Looked up again because a callback earlier in this round may have cancelled it.
    auto it = waiting_.find(id);
    if (it == waiting_.end())
      continue;
    auto done = std::move(it->second.done);
    // Erased before the callback runs, so inside it the request is no longer pending.
    waiting_.erase(it);
    // As the real client: a callback that throws does not hold up the others.
    try {
      if (done)
        done(response);
    } catch (const std::exception &e) {
      platform::Debug::LogError(std::string("HTTP: a completion failed: ") + e.what());
    } catch (...) {
      platform::Debug::LogError("HTTP: a completion failed");
    }
    // The callback may have destroyed this client; the local copy of the flag is what can still be
    // read.
    if (!*alive)
      return;
  }
}

HttpResponse FakeHttpClient::Ok(std::string body) {
  HttpResponse r;
  r.result = HttpResult::Success;
  r.status = 200;
  r.body = std::move(body);
  return r;
}

HttpResponse FakeHttpClient::Status(long status, std::string body) {
  HttpResponse r;
  r.status = status;
  r.body = std::move(body);
  // 399 still counts as success and 400 is the first error; 503 gives the error text "HTTP/1.1
  // 503".
  if (status >= 400) {
    r.result = HttpResult::HttpError;
    r.error = "HTTP/1.1 " + std::to_string(status);
  } else {
    r.result = HttpResult::Success;
  }
  return r;
}

HttpResponse FakeHttpClient::Unreachable() {
  HttpResponse r;
  r.result = HttpResult::ConnectionError;
  r.error = "Couldn't connect to server";
  return r;
}
