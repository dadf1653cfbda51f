// The libcurl HTTP client against the echo, delay and status routes of tests/server.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/net/CurlHttpClient.h"
#include "platform/net/UrlBuilder.h"
#include "support/TestServer.h"
#include "support/TestWorld.h"

namespace {

using platform::net::CurlHttpClient;
using platform::net::HttpMethod;
using platform::net::HttpRequest;
using platform::net::HttpResponse;
using platform::net::HttpResult;

// Members are destroyed in reverse order, so the client goes before the server it talks to and
// before the world whose frames bring its replies. A test that makes a further client gets the
// same order, as its locals end before the fixture does.
class HttpIntegration : public ::testing::Test {
protected:
  // Short frames keep a fetch from waiting long between two looks at the network; the time-out
  // tests set a coarser step so that their frame counts come out exact.
  HttpIntegration() { world.SetFrameTime(0.001); }

  // Turns the callback interface into a plain call: the callback copies the response, and frames
  // run until that copy exists. If the wait runs out, the test is marked failed but goes on with a
  // default response, so callers still check the result themselves.
  HttpResponse Fetch(HttpRequest request, CurlHttpClient &client) {
    std::optional<HttpResponse> reply;
    client.Send(std::move(request), [&](const HttpResponse &r) { reply = r; });
    EXPECT_TRUE(world.RunUntil([&] { return reply.has_value(); }, 20));
    return reply.value_or(HttpResponse{});
  }
  HttpResponse Fetch(HttpRequest request) { return Fetch(std::move(request), client); }

  TestWorld world;
  TestServer server;
  CurlHttpClient client;
};

// The echo route sends back what it received as JSON, so each check compares the request as the
// server saw it. A null content type marks the methods that are sent without a body.
TEST_F(HttpIntegration, MethodsHeadersAndBodiesArriveAsSent) {
  struct Case {
    HttpMethod method;
    const char *body;
    const char *content_type;
  };
  // The accented key and value take more bytes than characters, so a body length counted in
  // characters would cut the JSON short.
  const Case cases[] = {
      {HttpMethod::Get, "", nullptr},
      {HttpMethod::Post, R"({"table_id":"T 1","ünï":"çødé"})", "application/json"},
      {HttpMethod::Patch, R"({"name":"new"})", "application/json"},
      {HttpMethod::Delete, "", nullptr},
  };
  for (const auto &c : cases) {
    HttpRequest r;
    r.method = c.method;
    r.url = server.HttpBase() + "echo/tables/T1";
    r.Header("Authorization", "Bearer abc.def");
    if (c.content_type)
      r.Json(c.body);
    const HttpResponse reply = Fetch(r);
    const char *name = platform::net::HttpMethodName(c.method);
    ASSERT_EQ(reply.result, HttpResult::Success) << name << " " << reply.error;
    EXPECT_EQ(reply.status, 200) << name;
    // Parsing comes after the ASSERT on the result, because a failed request may have no JSON to
    // parse and the exception would hide the real error.
    auto echo = nlohmann::json::parse(reply.body);
    EXPECT_EQ(echo["method"], name);
    EXPECT_EQ(echo["path"], "/echo/tables/T1");
    EXPECT_EQ(echo["headers"]["authorization"], "Bearer abc.def") << name;
    EXPECT_EQ(echo["body"], c.body) << name;
    if (c.content_type) {
      EXPECT_EQ(echo["headers"]["content-type"], c.content_type) << name;
    }
  }
}

// Each part has its own escaping. The slash in the segment becomes %2F, so it does not split the
// path, and the space becomes %20. In the query value & and = are escaped, so the server reads one
// parameter, roll, and no separate shooter.
TEST_F(HttpIntegration, FormBodyAndEncodedUrlArriveExactly) {
  HttpRequest r;
  r.method = HttpMethod::Post;
  r.url = platform::net::UrlBuilder(server.HttpBase() + "echo/")
              .Segment("a/b c")
              .Query("roll", "1&shooter=2")
              .str();
  // Form encoding differs from the path: a space becomes +, so a real + must become %2B. Thus
  // p&ss=w+rd% is sent as p%26ss%3Dw%2Brd%25, and the fields keep the order given here.
  r.Form({{"username", "joe d"}, {"password", "p&ss=w+rd%"}, {"version", "2.0.1"}, {"device", "android"}});
  const HttpResponse reply = Fetch(r);
  ASSERT_EQ(reply.result, HttpResult::Success) << reply.error;
  auto echo = nlohmann::json::parse(reply.body);
  EXPECT_EQ(echo["url"], "/echo/a%2Fb%20c?roll=1%26shooter%3D2");
  EXPECT_EQ(echo["query"], nlohmann::json({{"roll", "1&shooter=2"}}));
  EXPECT_EQ(echo["headers"]["content-type"], "application/x-www-form-urlencoded");
  EXPECT_EQ(echo["body"], "username=joe+d&password=p%26ss%3Dw%2Brd%25&version=2.0.1&device=android");
}

// The expected body holds the values 0 to 255 in order. It starts with a zero byte, so handling it
// as a C string would give an empty body, and it contains CR and LF, which a text conversion would
// change.
TEST_F(HttpIntegration, ABinaryBodyArrivesByteForByte) {
  HttpRequest r;
  r.url = server.HttpBase() + "bytes";
  const HttpResponse reply = Fetch(r);
  ASSERT_EQ(reply.result, HttpResult::Success) << reply.error;
  std::string expected;
  for (int b = 0; b < 256; ++b)
    expected.push_back(static_cast<char>(b));
  EXPECT_EQ(reply.body, expected);
}

// An error status is still a complete exchange: status and body are kept and the error text names
// the code. This is what sets HttpError apart from ConnectionError, where the status stays 0.
TEST_F(HttpIntegration, ErrorStatusesAreReportedWithStatusAndBody) {
  for (int code : {400, 401, 403, 404, 500, 503}) {
    HttpRequest r;
    r.method = HttpMethod::Post;
    r.url = server.HttpBase() + "status/" + std::to_string(code);
    r.Json("{}");
    const HttpResponse reply = Fetch(r);
    EXPECT_EQ(reply.result, HttpResult::HttpError) << code;
    EXPECT_EQ(reply.status, code);
    EXPECT_NE(reply.error.find(std::to_string(code)), std::string::npos) << reply.error;
    EXPECT_EQ(nlohmann::json::parse(reply.body)["status"], code);
  }
}

// With frames of 0.05 s the 2 s limit falls on frame 40. After 1.95 s, or 39 frames, the request
// must still be pending; the next frame ends it. The route's delay outlasts the limit, so no reply
// can arrive first.
TEST_F(HttpIntegration, SlowReplyTimesOutOnTheFrameClock) {
  world.SetFrameTime(0.05);
  std::optional<HttpResponse> reply;
  HttpRequest r;
  r.url = server.HttpBase() + "delay/60000";
  r.timeout_seconds = 2;
  auto id = client.Send(r, [&](const HttpResponse &x) { reply = x; });
  world.RunFor(1.95);
  EXPECT_FALSE(reply.has_value());
  EXPECT_TRUE(client.IsPending(id));
  world.RunFor(0.05);
  ASSERT_TRUE(reply.has_value());
  EXPECT_EQ(reply->result, HttpResult::TimedOut);
  EXPECT_EQ(reply->error, "Request timeout");
  EXPECT_FALSE(client.IsPending(id));
}

// Both requests reach their 1 s limit in the same frame, the twentieth. The exception from the
// first callback must not stop the loop before the second is told, and each exception is to appear
// as one logged error.
TEST_F(HttpIntegration, AThrowingCallbackLeavesNoOtherRequestUnreported) {
  world.SetFrameTime(0.05);
  std::vector<HttpResult> seen;
  HttpRequest r;
  r.url = server.HttpBase() + "delay/60000";
  r.timeout_seconds = 1; // both end in the same network phase
  for (int i = 0; i < 2; ++i) {
    client.Send(r, [&](const HttpResponse &x) {
      seen.push_back(x.result);
      throw std::runtime_error("caller failed");
    });
  }
  world.RunFor(1.0);
  EXPECT_EQ(seen, (std::vector<HttpResult>{HttpResult::TimedOut, HttpResult::TimedOut}));
  EXPECT_EQ(world.Errors().size(), 2u);
}

// The first Cancel finds the request and forgets it, so the second returns false. The frames run
// afterwards give a late reply time to arrive, which shows that it is dropped and not merely slow.
TEST_F(HttpIntegration, CancelledRequestReportsNothing) {
  int calls = 0;
  HttpRequest r;
  r.url = server.HttpBase() + "delay/50";
  auto id = client.Send(r, [&](const HttpResponse &) { ++calls; });
  EXPECT_TRUE(client.Cancel(id));
  EXPECT_FALSE(client.Cancel(id));
  world.RunFor(0.3);
  EXPECT_EQ(calls, 0);
}

// Three ways to get no HTTP reply: a port that refuses, a scheme that is not HTTP, and text that
// is no URL. libcurl itself can read file URLs, so the client has to refuse that scheme or a local
// file would come back as a success.
TEST_F(HttpIntegration, UnreachableAndBadAddressesAreConnectionErrors) {
  RefusingPort nobody;
  const std::string dead = nobody.HttpBase();
  for (const std::string &url :
       {dead + "echo/x", std::string("file:///etc/passwd"), std::string("not a url")}) {
    HttpRequest r;
    r.url = url;
    const HttpResponse reply = Fetch(r);
    EXPECT_EQ(reply.result, HttpResult::ConnectionError) << url;
    EXPECT_FALSE(reply.error.empty()) << url;
    EXPECT_EQ(reply.status, 0) << url;
  }
}

// Both clients ask the same running server for the same address and differ in their CA file alone.
// The first success shows that the server is reachable, so the second failure comes from the
// certificate check.
TEST(HttpsIntegration, VerifiesThePeerAgainstTheTrustedCa) {
  TestWorld world;
  world.SetFrameTime(0.001);
  TestServer server(TestServer::Options{true});
  auto fetch = [&](CurlHttpClient &client) {
    std::optional<HttpResponse> reply;
    HttpRequest r;
    r.url = server.HttpsBase() + "echo/secure";
    client.Send(r, [&](const HttpResponse &x) { reply = x; });
    EXPECT_TRUE(world.RunUntil([&] { return reply.has_value(); }, 20));
    return reply.value_or(HttpResponse{});
  };
  CurlHttpClient trusting(platform::net::CurlHttpOptions{server.ca_file()});
  EXPECT_EQ(fetch(trusting).result, HttpResult::Success);
  CurlHttpClient system_trust;
  const HttpResponse refused = fetch(system_trust);
  EXPECT_EQ(refused.result, HttpResult::ConnectionError);
  EXPECT_FALSE(refused.error.empty());
}

} // namespace
