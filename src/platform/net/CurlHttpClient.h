#pragma once
// The HTTP client on libcurl's multi interface, pumped in the engine's network phase (no
// threads). TLS peers are always verified, against the system's trust store or a CA file; only
// http and https are spoken, and redirects are not followed.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/net/HttpClient.h"

namespace platform::net {

struct CurlHttpOptions {
  // Trusted certificates (PEM); empty: the "net.ca_file" setting, else the system's.
  std::string ca_file;
};

class CurlHttpClient final : public HttpClient {
public:
  // Runs on the current engine.
  explicit CurlHttpClient(CurlHttpOptions options = {});
  ~CurlHttpClient() override;

  HttpRequestId Send(HttpRequest request, HttpCallback done) override;
  bool Cancel(HttpRequestId id) override;
  bool IsPending(HttpRequestId id) const override;

private:
  struct Transfer;
  void Pump();
  void Finish(HttpRequestId id, HttpResponse response);
  Ticks Now() const;

  CurlHttpOptions options_;
  Engine *engine_;
  void *multi_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  HttpRequestId next_id_ = 1;
  std::map<HttpRequestId, std::unique_ptr<Transfer>> transfers_;
  std::vector<std::pair<HttpRequestId, HttpResponse>> finished_;
};

} // namespace platform::net
