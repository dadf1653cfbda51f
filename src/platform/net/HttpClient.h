#pragma once
// HTTP requests as game code makes them: GET, POST, PATCH, DELETE with headers and a body, a
// time-out, and one completion per request with the status, the body and the error text.
//
// Completions run on the main thread in the frame loop's network phase, never inside Send(), so a
// caller always holds the request's id before its completion can arrive. A cancelled request
// reports nothing. The real client is CurlHttpClient; tests use a scripted fake.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform::net {

enum class HttpMethod { Get, Post, Patch, Delete };

const char *HttpMethodName(HttpMethod method);

struct HttpRequest {
  HttpMethod method = HttpMethod::Get;
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  // Measured on the engine's real clock from Send(); 0 waits as long as the transfer takes.
  double timeout_seconds = 0;

  // Sets the body with "Content-Type: application/json".
  HttpRequest &Json(std::string json);
  // Sets the body, URL-encoded, with "Content-Type: application/x-www-form-urlencoded".
  HttpRequest &Form(const std::vector<std::pair<std::string, std::string>> &fields);
  HttpRequest &Header(std::string name, std::string value);
};

enum class HttpResult {
  Success,         // a reply with a status below 400
  HttpError,       // a reply with a status of 400 or more; `error` is its status line
  TimedOut,        // no complete reply within the time-out
  ConnectionError, // no reply: unreachable, refused, TLS, a bad address...
};

struct HttpResponse {
  HttpResult result = HttpResult::ConnectionError;
  long status = 0;   // 0 without a reply
  std::string body;  // the reply body, also for HttpError
  std::string error; // empty on Success; e.g. "HTTP/1.1 404 Not Found", "Request timeout"

  bool ok() const { return result == HttpResult::Success; }
};

using HttpRequestId = std::uint64_t;
using HttpCallback = std::function<void(const HttpResponse &)>;

class HttpClient {
public:
  virtual ~HttpClient() = default;
  HttpClient() = default;
  HttpClient(const HttpClient &) = delete;
  HttpClient &operator=(const HttpClient &) = delete;

  virtual HttpRequestId Send(HttpRequest request, HttpCallback done) = 0;
  // Stops a request; its completion is not called. False when it had already completed.
  virtual bool Cancel(HttpRequestId id) = 0;
  virtual bool IsPending(HttpRequestId id) const = 0;

  // The client game code uses, set by the application (or a test); null until then. The caller
  // of Use() keeps the client alive while it is in use.
  static HttpClient *Current();
  static void Use(HttpClient *client);
};

} // namespace platform::net
