/*
 * Runs HTTP requests on a curl multi handle that the engine's network phase drives once a frame,
 * without threads. Send only sets up a transfer; Pump moves data, collects finished and overdue
 * transfers in finished_, and then calls their callbacks. A transfer stays in transfers_ until
 * just before its callback, so a cancelled one is recognised by its missing id. Callbacks may
 * send, cancel or even destroy the client, which is why Pump works on a local list and checks the
 * shared alive flag after each.
 */
#include "platform/net/CurlHttpClient.h"

#include <algorithm>

#include <curl/curl.h>

#include "platform/core/Log.h"
#include "platform/net/PollWait.h"
#include "platform/store/Settings.h"

namespace platform::net {

// Curl keeps raw pointers to the strings, the request body and the error buffer in here, so a
// transfer must keep its address while its handle is in use; it is held by unique_ptr for that.
struct CurlHttpClient::Transfer {
  CURL *easy = nullptr;
  curl_slist *headers = nullptr;
  HttpRequest request;
  HttpCallback done;
  std::string body;
  std::string status_line;
  Ticks deadline = 0; // 0: none
  char error[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    if (easy)
      curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }
};

namespace {

CURLM *Multi(void *m) { return static_cast<CURLM *>(m); }

// Curl may call this many times for one body. Returning any other count than it passed would abort
// the transfer.
size_t WriteBody(char *data, size_t size, size_t n, void *user) {
  static_cast<std::string *>(user)->append(data, size * n);
  return size * n;
}

// Keeps the last status line ("HTTP/1.1 404 Not Found"): after a 100 Continue a second one follows.
size_t WriteHeader(char *data, size_t size, size_t n, void *user) {
  std::string line(data, size * n);
  // Curl passes one header line per call. "HTTP/2 404 \r\n" is kept as "HTTP/2 404".
  if (line.rfind("HTTP/", 0) == 0) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' '))
      line.pop_back();
    *static_cast<std::string *>(user) = line;
  }
  return size * n;
}

void InitCurlOnce() {
  // A static local is initialised once per process, however many clients are made.
  static const bool done = [] {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return true;
  }();
  (void)done;
}

} // namespace

CurlHttpClient::CurlHttpClient(CurlHttpOptions options)
    : options_(std::move(options)), engine_(Engine::Current()), multi_(nullptr) {
  InitCurlOnce();
  multi_ = curl_multi_init();
  if (options_.ca_file.empty())
    options_.ca_file = Settings::Current().GetString("net.ca_file");
  if (engine_ == nullptr) {
    Debug::LogError("HTTP: client created without a running engine; requests will not complete");
  } else {
    engine_->AddHook(FramePhase::Network, this, [this, alive = alive_] {
      if (*alive)
        Pump();
    });
  }
}

CurlHttpClient::~CurlHttpClient() {
  *alive_ = false;
  // If another engine is current, or none, the stored pointer may no longer be valid and is left
  // alone.
  if (engine_ != nullptr && Engine::Current() == engine_)
    engine_->RemoveHooks(this);
  // Handles leave the multi handle before they are freed, and the multi handle goes last.
  for (auto &[id, t] : transfers_)
    curl_multi_remove_handle(Multi(multi_), t->easy);
  transfers_.clear();
  curl_multi_cleanup(Multi(multi_));
  if (HttpClient::Current() == this)
    HttpClient::Use(nullptr);
}

Ticks CurlHttpClient::Now() const {
  return engine_ != nullptr ? SecondsToTicks(engine_->RealtimeSinceStartup()) : 0;
}

HttpRequestId CurlHttpClient::Send(HttpRequest request, HttpCallback done) {
  const HttpRequestId id = next_id_++;
  auto t = std::make_unique<Transfer>();
  t->request = std::move(request);
  t->done = std::move(done);
  // Real time, so game time scale does not matter. A 10 s limit sent at 3 s ends in the first Pump
  // at or after 13 s.
  if (t->request.timeout_seconds > 0)
    t->deadline = Now() + SecondsToTicks(t->request.timeout_seconds);

  CURL *e = curl_easy_init();
  t->easy = e;
  const HttpRequest &r = t->request;
  curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
  // Keeps other schemes that curl knows, such as file, from being opened.
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!options_.ca_file.empty())
    curl_easy_setopt(e, CURLOPT_CAINFO, options_.ca_file.c_str());
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, WriteBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &t->body);
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, WriteHeader);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, &t->status_line);

  switch (r.method) {
  case HttpMethod::Get:
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    break;
  case HttpMethod::Post:
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    break;
  case HttpMethod::Patch:
  case HttpMethod::Delete:
    // Replaces only the method's name; the body options below still decide whether a body is sent.
    curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, HttpMethodName(r.method));
    break;
  }
  // A POST sets them even when empty, as curl would otherwise ask its read callback for the body.
  // The size is explicit so that null bytes pass, and curl does not copy the data.
  if (r.method != HttpMethod::Get && (r.method == HttpMethod::Post || !r.body.empty())) {
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.data());
  }
  bool has_content_type = false;
  for (const auto &[name, value] : r.headers) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    has_content_type = has_content_type || lower == "content-type";
    t->headers = curl_slist_append(t->headers, (name + ": " + value).c_str());
  }
  // curl would otherwise label every body a form, and wait for a 100 Continue on large ones.
  if (!has_content_type && !r.body.empty())
    t->headers = curl_slist_append(t->headers, "Content-Type:");
  // A name with a colon and no value makes curl leave out the header it would add itself.
  t->headers = curl_slist_append(t->headers, "Expect:");
  curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);

  const CURLMcode rc = curl_multi_add_handle(Multi(multi_), e);
  transfers_.emplace(id, std::move(t));
  // Reported by the next Pump, so the callback never runs before the caller has the id.
  if (rc != CURLM_OK) {
    curl_multi_remove_handle(Multi(multi_), e);
    HttpResponse failed;
    failed.error = curl_multi_strerror(rc);
    finished_.emplace_back(id, std::move(failed));
  }
  return id;
}

// The callback is dropped uncalled. False means the id is unknown, already cancelled, or its
// callback has begun.
bool CurlHttpClient::Cancel(HttpRequestId id) {
  auto it = transfers_.find(id);
  if (it == transfers_.end())
    return false;
  curl_multi_remove_handle(Multi(multi_), it->second->easy);
  transfers_.erase(it);
  return true;
}

bool CurlHttpClient::IsPending(HttpRequestId id) const { return transfers_.count(id) > 0; }

void CurlHttpClient::Finish(HttpRequestId id, HttpResponse response) {
  finished_.emplace_back(id, std::move(response));
}

void CurlHttpClient::Pump() {
  if (transfers_.empty())
    return;
  int running = 0;
  curl_multi_perform(Multi(multi_), &running);
  // Waits for network activity only if a wait is set, then performs again so that what arrived
  // counts in this frame.
  if (running > 0 && PollWait().count() > 0) {
    curl_multi_poll(Multi(multi_), nullptr, 0, static_cast<int>(PollWait().count()), nullptr);
    curl_multi_perform(Multi(multi_), &running);
  }

  int left = 0;
  while (CURLMsg *msg = curl_multi_info_read(Multi(multi_), &left)) {
    if (msg->msg != CURLMSG_DONE)
      continue;
    auto it = std::find_if(transfers_.begin(), transfers_.end(),
                           [&](const auto &kv) { return kv.second->easy == msg->easy_handle; });
    if (it == transfers_.end())
      continue;
    Transfer &t = *it->second;
    HttpResponse response;
    // Read before the handle is removed below, since removing it invalidates msg.
    const CURLcode code = msg->data.result;
    if (code == CURLE_OK) {
      curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &response.status);
      response.body = std::move(t.body);
      // Curl itself treats any HTTP answer as success. Redirects are not followed, so a 302 ends
      // as Success and a 404 as HttpError.
      if (response.status >= 400) {
        response.result = HttpResult::HttpError;
        response.error = t.status_line.empty() ? "HTTP " + std::to_string(response.status) : t.status_line;
      } else {
        response.result = HttpResult::Success;
      }
    } else {
      response.result = code == CURLE_OPERATION_TIMEDOUT ? HttpResult::TimedOut : HttpResult::ConnectionError;
      response.error = t.error[0] != '\0' ? t.error : curl_easy_strerror(code);
    }
    curl_multi_remove_handle(Multi(multi_), t.easy);
    Finish(it->first, std::move(response));
  }

  const Ticks now = Now();
  for (auto &[id, t] : transfers_) {
    // Transfers finished above are still in transfers_; without the second test, one that
    // completed right at its deadline would be reported twice.
    if (t->deadline != 0 && now >= t->deadline &&
        std::none_of(finished_.begin(), finished_.end(),
                     [&, id = id](const auto &f) { return f.first == id; })) {
      curl_multi_remove_handle(Multi(multi_), t->easy);
      HttpResponse timed_out;
      timed_out.result = HttpResult::TimedOut;
      timed_out.error = "Request timeout";
      Finish(id, std::move(timed_out));
    }
  }

  // A callback's Send may add to finished_; that entry then waits for the next Pump.
  auto done = std::move(finished_);
  finished_.clear();
  auto alive = alive_;
  for (auto &[id, response] : done) {
    auto it = transfers_.find(id);
    if (it == transfers_.end())
      continue; // cancelled by an earlier completion
    // Taken out and erased first, so the callback sees its own id as no longer pending and may
    // change transfers_ freely.
    HttpCallback callback = std::move(it->second->done);
    transfers_.erase(it);
    // A callback that throws must not leave the completions behind it unreported.
    try {
      if (callback)
        callback(response);
    } catch (const std::exception &e) {
      Debug::LogError(std::string("HTTP: a completion failed: ") + e.what());
    } catch (...) {
      Debug::LogError("HTTP: a completion failed");
    }
    // The callback may have destroyed the client; from here on no member may be touched.
    if (!*alive)
      return;
  }
}

} // namespace platform::net
