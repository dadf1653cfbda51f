// The REST client: what each request carries, how each transfer outcome is reported, the network
// checks, and the endpoint table.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "session/Links.h"
#include "support/FakeHttpClient.h"
#include "support/ServerLinkRig.h"
#include "support/TestWorld.h"

namespace {

using platform::net::HttpMethod;
using platform::services::NetworkReachability;
using Headers = std::vector<std::pair<std::string, std::string>>;

// What the callbacks last delivered. `response` starts as Guest, which no test here expects, so a
// callback that never ran cannot look like a result.
struct Outcome {
  int calls = 0;
  ApiResponse response = ApiResponse::Guest;
  std::string text, second;
  ApiReply reply;
};

struct Rest {
  TestWorld world;
  FakeHttpClient http; // made while the world's engine runs, which answers it
  ServerLinkRig rig{world};
  // The requests are routines run on this component, so a test can stop one through it as a caller
  // would.
  platform::Component *host = world.scene().CreateObject("Caller")->AddComponent<platform::Component>();
  Outcome out;

  // This session's token is what the "Bearer SESSION1" headers below are made of.
  Rest() { rig.manager->PlayerDetailObj = ServerLinkRig::Session("SESSION1"); }

  // Each call overwrites the previous values but adds to the count, so a test can tell silence,
  // one report and a repeated report apart. The callback writes into this object, which must
  // outlive the request.
  ApiManager::OnFinishCallback Finish() {
    return [this](ApiResponse r, const std::string &text, const ApiReply &reply) {
      ++out.calls;
      out.response = r;
      out.text = text;
      out.reply = reply;
    };
  }
  // A sign-in reports two strings and no ApiReply, so `out.reply` stays as it was.
  ApiManager::OnLoginCallback Login() {
    return [this](ApiResponse r, const std::string &first, const std::string &second) {
      ++out.calls;
      out.response = r;
      out.text = first;
      out.second = second;
    };
  }
  // Gives back the handle so that a test can stop the request midway; the other senders drop
  // theirs.
  platform::RoutineHandle Get(bool header = true, float delay = 0) {
    return host->StartRoutine(
        rig.api->RequestGetApi("https://live.test/api/tables/group", Finish(), delay, header));
  }
  // The token "-" stands for the session's own token. Any other text goes into the header as it
  // is, even an empty one, which leaves "Bearer " with nothing behind it.
  void Post(const std::string &token, bool patch = false) {
    host->StartRoutine(
        rig.api->RequestPostApi("https://live.test/api/tables", R"({"a":1})", Finish(), patch, token));
  }
  void Delete() { host->StartRoutine(rig.api->RequestDelApi("https://live.test/api/tables/T1", Finish())); }
  void SignIn() {
    // The password holds an ampersand, a space and an equals sign, which would break the form body
    // if they were sent unencoded.
    host->StartRoutine(rig.api->RequestLoginApi(Links::NewLoginlink(), "p&w =", "ann", Login()));
  }
};

TEST(ApiManager, EachRequestCarriesItsMethodHeadersAndBody) {
  struct Case {
    const char *name;
    std::function<void(Rest &)> send;
    HttpMethod method;
    Headers headers;
    std::string body;
  };
  // Headers are compared as a list, so their order counts too. A get carries either the
  // authorization or the content type, not both, while a post carries both. In the sign-in form
  // "p&w =" becomes "p%26w+%3D": & turns into %26, the space into + and = into %3D.
  const Case cases[] = {
      {"get with the session",
       [](Rest &r) { r.Get(true); },
       HttpMethod::Get,
       {{"Authorization", "Bearer SESSION1"}},
       ""},
      {"get without",
       [](Rest &r) { r.Get(false); },
       HttpMethod::Get,
       {{"Content-Type", "application/json"}},
       ""},
      {"post for the session",
       [](Rest &r) { r.Post("-"); },
       HttpMethod::Post,
       {{"Content-Type", "application/json"}, {"Authorization", "Bearer SESSION1"}},
       R"({"a":1})"},
      {"post with a coin token",
       [](Rest &r) { r.Post("COIN9"); },
       HttpMethod::Post,
       {{"Content-Type", "application/json"}, {"Authorization", "Bearer COIN9"}},
       R"({"a":1})"},
      {"post with no token",
       [](Rest &r) { r.Post(""); },
       HttpMethod::Post,
       {{"Content-Type", "application/json"}, {"Authorization", "Bearer "}},
       R"({"a":1})"},
      {"patch",
       [](Rest &r) { r.Post("-", true); },
       HttpMethod::Patch,
       {{"Content-Type", "application/json"}, {"Authorization", "Bearer SESSION1"}},
       R"({"a":1})"},
      {"delete", [](Rest &r) { r.Delete(); }, HttpMethod::Delete, {{"Authorization", "Bearer SESSION1"}}, ""},
      {"sign-in form",
       [](Rest &r) { r.SignIn(); },
       HttpMethod::Post,
       {{"Content-Type", "application/x-www-form-urlencoded"}},
       "username=ann&password=p%26w+%3D&version=2.0.1&device=android"},
  };
  for (const auto &c : cases) {
    // A new client for each row keeps the request list to this row's single request.
    Rest rest;
    c.send(rest);
    rest.world.Frames(2);
    // Stops the test here if nothing was sent, because last() needs a request to return.
    ASSERT_EQ(rest.http.requests().size(), 1u) << c.name;
    const auto &sent = rest.http.last();
    EXPECT_EQ(sent.method, c.method) << c.name;
    EXPECT_EQ(sent.headers, c.headers) << c.name;
    EXPECT_EQ(sent.body, c.body) << c.name;
    EXPECT_EQ(sent.timeout_seconds, 50) << c.name;
  }
}

TEST(ApiManager, ReportsEachTransferOutcomeWithTheServersAnswer) {
  struct Case {
    const char *name;
    std::optional<platform::net::HttpResponse> answer; // none: nobody answers
    ApiResponse response;
    std::string text;
    ApiReply reply;
  };
  // On success the text is the body. On failure it is the status line or the transport's message,
  // and the server's own words are found only in the reply: a 403 gives "HTTP/1.1 403" as text and
  // "not yours" in the reply's body. Without any answer the reply's status is 0.
  const Case cases[] = {
      {"done",
       FakeHttpClient::Ok(R"({"success":true})"),
       ApiResponse::Done,
       R"({"success":true})",
       {200, R"({"success":true})"}},
      {"refused",
       FakeHttpClient::Status(403, R"({"message":"not yours"})"),
       ApiResponse::ConnectionError,
       "HTTP/1.1 403",
       {403, R"({"message":"not yours"})"}},
      {"unreachable server",
       FakeHttpClient::Unreachable(),
       ApiResponse::ConnectionError,
       "Couldn't connect to server",
       {0, ""}},
      {"timed out", std::nullopt, ApiResponse::TimeOut, "", {0, ""}},
  };
  for (const auto &c : cases) {
    Rest rest;
    if (c.answer)
      rest.http.Script("https://live.test/api/tables/group", *c.answer);
    rest.Get();
    // Requests are sent with a limit of 50 seconds. At 49 s the answered rows have reported and
    // the unanswered one has not; at 51 s it has timed out, and the others must still stand at one
    // report.
    rest.world.RunFor(49);
    EXPECT_EQ(rest.out.calls, c.answer ? 1 : 0) << c.name;
    rest.world.RunFor(2);
    EXPECT_EQ(rest.out.calls, 1) << c.name;
    EXPECT_EQ(rest.out.response, c.response) << c.name;
    EXPECT_EQ(rest.out.text, c.text) << c.name;
    EXPECT_EQ(rest.out.reply.status, c.reply.status) << c.name;
    EXPECT_EQ(rest.out.reply.body, c.reply.body) << c.name;
  }
}

TEST(ApiManager, ARefusedSignInGivesTheStatusAndTheBody) {
  Rest rest;
  rest.http.Script(Links::NewLoginlink(), FakeHttpClient::Status(401, R"({"message":"wrong password"})"));
  rest.SignIn();
  rest.world.Frames(2);
  EXPECT_EQ(rest.out.response, ApiResponse::ConnectionError);
  EXPECT_EQ(rest.out.text, "HTTP/1.1 401");
  EXPECT_EQ(rest.out.second, R"({"message":"wrong password"})");

  // The same client signs in again, so the second result has to replace everything left by the
  // first.
  rest.http.Script(Links::NewLoginlink(), FakeHttpClient::Ok(R"({"token":"x"})"));
  rest.SignIn();
  rest.world.Frames(2);
  EXPECT_EQ(rest.out.response, ApiResponse::Done);
  EXPECT_EQ(rest.out.text, R"({"token":"x"})");
  // The refused attempt left its body here, so an empty string shows that the success callback
  // really passed one.
  EXPECT_EQ(rest.out.second, "");
}

TEST(ApiManager, NothingIsSentWithoutNetworkOrWhileSendingIsSwitchedOff) {
  // One sender for each kind of request, since each of them has to make both checks.
  const std::function<void(Rest &)> sends[] = {[](Rest &r) { r.Get(); }, [](Rest &r) { r.Post("-"); },
                                               [](Rest &r) { r.Delete(); }, [](Rest &r) { r.SignIn(); }};
  for (const auto &send : sends) {
    Rest rest;
    rest.rig.reach = NetworkReachability::NotReachable;
    send(rest);
    rest.world.Frames(3);
    // A request that is not sent still reports, exactly once, so its caller is not left waiting.
    EXPECT_EQ(rest.out.calls, 1);
    EXPECT_EQ(rest.out.response, ApiResponse::NoInternet);
    EXPECT_EQ(rest.out.text, "");

    // The network is back, so the second refusal can only come from the switch. It is reported as
    // ConnectionError, not as TimeOut or NoInternet.
    rest.rig.reach = NetworkReachability::ReachableViaCarrierDataNetwork;
    rest.rig.api->SendOnlyTimeOuts = true;
    send(rest);
    rest.world.Frames(3);
    // The count runs on from the first half: one report for each attempt.
    EXPECT_EQ(rest.out.calls, 2);
    EXPECT_EQ(rest.out.response, ApiResponse::ConnectionError);
    EXPECT_EQ(rest.out.text, "");
    // Checked once at the end, this covers both attempts.
    EXPECT_TRUE(rest.http.requests().empty());
  }
}

TEST(ApiManager, AGetWaitsItsDelayInGameTimeAndAStoppedRequestReportsNothing) {
  Rest rest;
  rest.Get(true, 0.5f);
  // 0.48 s is just short of the 0.5 s delay, and the next 0.02 s reach it.
  rest.world.RunFor(0.48);
  EXPECT_TRUE(rest.http.requests().empty());
  rest.world.RunFor(0.02);
  EXPECT_EQ(rest.http.requests().size(), 1u);

  auto handle = rest.Get();
  rest.world.Frame();
  // The count includes the delayed request, which was sent but has no scripted answer and is still
  // open.
  ASSERT_EQ(rest.http.requests().size(), 2u);
  rest.host->StopRoutine(handle);
  // The transfer is given up with its routine.
  EXPECT_FALSE(rest.http.IsPending(rest.http.requests().back().id));
  rest.world.RunFor(1);
  // Neither request has reported: the stopped one never will, and the delayed one is far from its
  // 50 second limit.
  EXPECT_EQ(rest.out.calls, 0);
}

TEST(ApiManager, TellsReachabilityListenersEveryPhysicsStepWhileReachable) {
  Rest rest;
  std::vector<NetworkReachability> heard;
  // The address of `heard` is the key under which the listener is registered.
  rest.rig.manager->InternetConnectionChanged.Add(&heard, [&](NetworkReachability r) { heard.push_back(r); });
  rest.world.RunFor(0.1); // five physics steps at 50 Hz
  EXPECT_EQ(heard, std::vector(5, NetworkReachability::ReachableViaCarrierDataNetwork));
  heard.clear();
  rest.rig.reach = NetworkReachability::NotReachable;
  rest.world.RunFor(0.1);
  // While the network is away listeners are not called at all; they do not receive NotReachable. A
  // listener has to take the silence as the sign, or ask HasInternetConnection.
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(rest.rig.api->HasInternetConnection());
}

TEST(Links, EveryEndpointOnTheChosenServerSetWithItsValuesEncoded) {
  TestWorld world;
  ServerLinkRig rig(world, "https://live.test/api/", "https://dev.test/api/");
  struct Case {
    std::string link, expected;
  };
  // A function rather than a fixed list, because the links are complete strings built when asked
  // for. Calling it again after the switch builds them on the other server. Values are encoded as
  // single segments: "T 1/.." becomes "T%201%2F..", and a value that is only ".." becomes
  // "%2E%2E". In a query "2&x=1" becomes "2%26x%3D1", so it cannot add a parameter of its own.
  const auto table = [] {
    return std::vector<Case>{
        {Links::NewLoginlink(), "auth/login"},
        {Links::CreateTables(), "tables"},
        {Links::UpdateTable("T 1/.."), "tables/T%201%2F.."},
        {Links::DeleteTable(".."), "tables/%2E%2E"},
        {Links::GetTableByType("group"), "tables/group"},
        {Links::GetTablePlayersGroup("T1"), "tables/table/T1"},
        {Links::AskForNewBankRoll(), "tables/rebuy"},
        {Links::FindUserID(), "admin/users/findUser/"},
        {Links::GetTableHistoryURL("T1", "3", "12", "ann b"),
         "users/user-table-history/roll/T1/3/12/ann%20b"},
        {Links::GetTableChartPerPlayer("T1", "a?b"), "tables/T1/user-bankroll-history/a%3Fb"},
        {Links::Leaderboard("T1", 20, "all", "7", "2", true),
         "tables/T1/leaderboard/20/all/?roll=7&shooter=2&latestRoll=True"},
        {Links::Leaderboard("T1", 20, "all", "7", "2&x=1", false),
         "tables/T1/leaderboard/20/all/?roll=7&shooter=2%26x%3D1&latestRoll=False"},
        {Links::RollHistory("T1", "0"), "tables/table/T1/roll_history/0?compress=1&header=true"},
        {Links::Shooters("T1", "1"), "tables/table/T1/shooters/1?compress=1&header=true"},
    };
  };
  for (const auto &c : table())
    EXPECT_EQ(c.link, "https://live.test/api/" + c.expected);
  // True selects the second address given to the rig; the same table must then hold with only the
  // base changed.
  rig.manager->ConfigureServerConnection(true);
  for (const auto &c : table())
    EXPECT_EQ(c.link, "https://dev.test/api/" + c.expected);
  EXPECT_EQ(Links::ServerSocketLink(), "https://dev.test/api/updates/");

  // Built after the switch, so these links are checked on the second server only, under its
  // "coins/" path.
  const std::vector<Case> coins = {
      {Links::MySQL_Login(), "login"},
      {Links::MySQL_AvailableCoins(), "User/AvailableCoins"},
      {Links::MySQL_TipDealer(), "User/TipDealer"},
      {Links::MySQL_PostPurchaseCoinToServer(), "User/CoinPurchase"},
      {Links::MySQL_PurchaseHistory(), "User/UserActions"},
      {Links::MYSQL_GetReceiptInfo(), "User/GetReceiptInfo"},
      {Links::MYSQL_GetTransferMessage(), "User/GetMessage"},
  };
  for (const auto &c : coins)
    EXPECT_EQ(c.link, "https://dev.test/api/coins/" + c.expected);
  EXPECT_STREQ(Links::GetTableChaerPerPlayer2, "/user-bankroll-history/");
}

TEST(Links, WithoutASocketManagerTheLiveSetIsUsed) {
  TestWorld world;
  ServerLinkRig rig(world, "https://live.test/api/", "https://dev.test/api/");
  // The second server is chosen first, so that the live links below show a real fallback and not
  // merely the unchanged default.
  rig.manager->ConfigureServerConnection(true);
  // Destroyed at once and not at the end of a frame, because the links look for the manager on the
  // very next lines.
  platform::DestroyImmediate(rig.manager->gameObject());
  ASSERT_EQ(TSocketManager::ins, nullptr);
  EXPECT_EQ(Links::NewLoginlink(), "https://live.test/api/auth/login");
  EXPECT_EQ(Links::MySQL_Login(), "https://live.test/api/coins/login");
}

} // namespace
