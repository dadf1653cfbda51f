#pragma once
// An HTTP client for unit tests: records every request and answers as the test scripts it.
// Answers are delivered in the next network phase, like the real client's; a request with a
// time-out that nobody answers in time completes as TimedOut on the manual clock.
//
//   FakeHttpClient http;                      // also becomes HttpClient::Current()
//   http.Script("https://x/api/auth/login", FakeHttpClient::Status(401, "{}"));
//   ... code under test sends ...
//   world.Frame();                            // the answer arrives
//   EXPECT_EQ(http.requests()[0].request.body, "username=...");

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/net/HttpClient.h"

class FakeHttpClient final : public platform::net::HttpClient {
public:
  struct Sent {
    platform::net::HttpRequestId id;
    platform::net::HttpRequest request;
  };

  FakeHttpClient();
  ~FakeHttpClient() override;

  platform::net::HttpRequestId Send(platform::net::HttpRequest request,
                                    platform::net::HttpCallback done) override;
  bool Cancel(platform::net::HttpRequestId id) override;
  bool IsPending(platform::net::HttpRequestId id) const override;

  // Every request sent, in order (cancelled ones included).
  const std::vector<Sent> &requests() const { return sent_; }
  const platform::net::HttpRequest &last() const { return sent_.back().request; }

  // Requests to `url` are answered with `response` (until scripted again); others wait.
  void Script(const std::string &url, platform::net::HttpResponse response);
  // Answers a waiting request in the next network phase.
  void Answer(platform::net::HttpRequestId id, platform::net::HttpResponse response);

  static platform::net::HttpResponse Ok(std::string body);
  static platform::net::HttpResponse Status(long status, std::string body);
  static platform::net::HttpResponse Unreachable();

private:
  struct Waiting {
    platform::net::HttpCallback done;
    platform::Ticks deadline = 0;
    std::optional<platform::net::HttpResponse> answer;
  };
  void Pump();

  platform::Engine *engine_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  platform::net::HttpRequestId next_id_ = 1;
  std::vector<Sent> sent_;
  std::map<std::string, platform::net::HttpResponse> scripted_;
  std::map<platform::net::HttpRequestId, Waiting> waiting_;
};
