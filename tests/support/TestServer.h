#pragma once
// Starts the loopback game server of tests/server (Node) for one test, drives its control
// interface, and kills it when the test ends. With TLS it first makes a throwaway CA and a server
// certificate for 127.0.0.1 in a temporary folder (openssl CLI) and serves HTTPS/WSS as well.
//
// While a server runs, each network poll of the frame loop may wait 1 ms for I/O, so that tests
// can run frames until something arrives.

#include <string>
#include <sys/types.h>
#include <vector>

#include <nlohmann/json.hpp>

class TestServer {
public:
  struct Options {
    bool tls = false;
    // A server another process started and will end: this one only talks to it on that port.
    int attachPort = 0;
  };
  TestServer() : TestServer(Options{}) {}
  explicit TestServer(Options options);
  ~TestServer();
  TestServer(const TestServer &) = delete;
  TestServer &operator=(const TestServer &) = delete;

  int port() const { return port_; }
  int tls_port() const { return tls_port_; }
  // "http://127.0.0.1:PORT/", "https://127.0.0.1:TLSPORT/"
  std::string HttpBase() const;
  std::string HttpsBase() const;
  // The socket address of a token, as the game builds it: base + "updates/" + token + "/".
  std::string SocketAddress(const std::string &token, bool tls = false) const;
  // The test CA's certificate (TLS only).
  const std::string &ca_file() const { return ca_file_; }

  // POST /control/<what> with a JSON body, or GET; throws when the server does not answer 200.
  nlohmann::json Control(const std::string &what, const nlohmann::json &body = nlohmann::json::object());
  nlohmann::json Query(const std::string &what);

  void Register(const std::string &token) { Control("register", {{"token", token}}); }
  int Emit(const std::string &token, const std::string &event, nlohmann::json args, bool ack = false);
  void Reply(const std::string &event, nlohmann::json args) {
    Control("reply", {{"event", event}, {"args", std::move(args)}});
  }
  void Silent(const std::string &event) { Control("reply", {{"event", event}, {"silent", true}}); }
  // The next commands of that name take these answers in turn ("accept", "refuse", "silent",
  // "hold", or {"args": [...]}), then are answered as before.
  void Script(const std::string &event, nlohmann::json answers) {
    Control("script", {{"event", event}, {"answers", std::move(answers)}});
  }
  // Answers the oldest held command of that name; false when none is held.
  bool Release(const std::string &event, const std::string &answer = "accept") {
    return Control("release", {{"event", event}, {"answer", answer}}).value("released", false);
  }
  // After every answered "roll-dice" the roller's private channel gets {a: "round.results", d}:
  // when "before" or "after" the answer, or "never".
  void RoundResults(const std::string &when, nlohmann::json d = nlohmann::json::object()) {
    Control("round-results", {{"when", when}, {"d", std::move(d)}});
  }
  // "join-table" is answered from now on with a whole table-join acknowledgement built from `script`
  // (tests/server/lib/join.js: table, bankroll, connected_players, rolls, shooters, distribution as
  // records, rebuys, unresolved_bets, lbw); an empty object answers as before.
  void JoinAnswer(nlohmann::json script) { Control("join-table", std::move(script)); }
  // The table's shooters (records by field name, newest first) that its shooters pages answer.
  void ScriptShooters(const std::string &tableId, nlohmann::json shooters) {
    Control("shooters", {{"table_id", tableId}, {"shooters", std::move(shooters)}});
  }
  // how: "disconnect", "close" or "terminate"
  void Drop(const std::string &token, const std::string &how = "disconnect") {
    Control("drop", {{"token", token}, {"how", how}});
  }
  void SetPing(int interval_ms, int timeout_ms) {
    Control("ping", {{"interval", interval_ms}, {"timeout", timeout_ms}});
  }
  // What the clients of `token` sent: [{kind, event, args}].
  nlohmann::json Received(const std::string &token);
  int Connections(const std::string &token);

  // The game's REST routes (at the server's root): how one method and path answers from now on, and
  // every request they received: [{method, path, url, headers, body, form}].
  void ScriptRest(const std::string &method, const std::string &path, int status, nlohmann::json body) {
    Control("rest", {{"method", method}, {"path", path}, {"status", status}, {"body", std::move(body)}});
  }
  nlohmann::json RestReceived() { return Query("rest-received"); }

  // Accounts of "auth/login": a sign-in with this user name (any letter case) and password answers
  // the profile (screen_name defaults to the user name) with a fresh token the socket accepts.
  void AddAccount(const std::string &username, const std::string &password,
                  nlohmann::json profile = nlohmann::json::object()) {
    Control("account", {{"username", username}, {"password", password}, {"profile", std::move(profile)}});
  }
  // An account signed in already: its connections with `token` are its screen name's.
  void AddSignedInAccount(const std::string &username, const std::string &token) {
    Control("account", {{"username", username}, {"password", "-"}, {"tokens", {token}}});
  }
  // The tokens the account's sign-ins were given, oldest first.
  std::vector<std::string> TokensOf(const std::string &username);
  // New connections with the token are refused from now on ("unknown token").
  void Expire(const std::string &token) { Control("expire", {{"token", token}}); }
  // The next sign-ins are answered in turn: "password", "version", "profile", "401", "403",
  // "403-empty" (refusals, see tests/server/lib/accounts.js) or "accept".
  void RefuseSignIns(const std::vector<std::string> &answers) {
    Control("sign-in-refusals", {{"answers", answers}});
  }

  // The table store (tests/server/lib/tables.js): adds or replaces a table {id, owner, type, join_code,
  // published_date, start_date, last_active_date, rules, players: {name: {bankroll, rebuys}},
  // connected}; "tables/<kind>" lists the bearer's tables of that type, DELETE deletes for the owner and
  // takes a member's table off his list. `Tables()` is the store as it stands.
  void AddTable(nlohmann::json table) { Control("table", std::move(table)); }
  nlohmann::json Tables() { return Query("tables"); }

  // Ends the server at once (SIGKILL), as a crash would.
  void Kill();

private:
  void MakeCertificates();

  pid_t pid_ = -1;
  int stdin_fd_ = -1;
  int port_ = 0;
  int tls_port_ = 0;
  std::string temp_dir_;
  std::string ca_file_;
};

// A loopback port held bound but not listening: connections to it are refused, and no other
// process (another test's server) can take it while the test runs.
class RefusingPort {
public:
  RefusingPort();
  ~RefusingPort();
  RefusingPort(const RefusingPort &) = delete;
  RefusingPort &operator=(const RefusingPort &) = delete;

  int port() const { return port_; }
  // "http://127.0.0.1:PORT/"
  std::string HttpBase() const;

private:
  int fd_ = -1;
  int port_ = 0;
};
