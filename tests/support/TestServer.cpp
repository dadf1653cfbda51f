/*
 * Runs a Node server as a child process, learns its ports from the lines it prints, and turns a
 * test's calls into blocking HTTP requests to its control routes. The constructor works in a fixed
 * order: certificates if TLS is wanted, then the child, then the port lines; the URL builders give
 * usable addresses only after that. Control posts and Query gets, both through Request, which
 * throws on a failed answer. The destructor resets the poll wait, ends the child and removes the
 * temporary folder. RefusingPort stands apart and only holds a bound socket.
 */
#include "support/TestServer.h"

#include "platform/net/UrlBuilder.h"
#include "support/PipedChild.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include <curl/curl.h>

#include "platform/net/PollWait.h"

extern char **environ;

namespace {

// Runs a program with arguments and waits for it; true when it exits with 0.
bool RunProgram(const std::vector<std::string> &argv) {
  // posix_spawnp takes an array of mutable char pointers ended by a null. The pointers borrow the
  // strings in argv, which outlive the call.
  std::vector<char *> args;
  for (const auto &a : argv)
    args.push_back(const_cast<char *>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child's standard output and error go to /dev/null, so its chatter stays out of the test's
  // output.
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0)
    return false;
  int status = 0;
  // A signal can interrupt waitpid with EINTR, which says nothing about the child, so the wait is
  // repeated.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// libcurl calls this once per piece of the body, so the text is appended. Returning any other
// count than the bytes given would make it abort the transfer.
size_t Collect(char *data, size_t size, size_t n, void *out) {
  static_cast<std::string *>(out)->append(data, size * n);
  return size * n;
}

// One blocking request: a POST when post_body is given, a GET when it is null. Only a completed
// transfer with status 200 returns the body; anything else throws with the URL, curl's error text,
// the status and the body.
std::string Request(const std::string &url, const std::string *post_body) {
  CURL *curl = curl_easy_init();
  std::string body;
  curl_slist *headers = curl_slist_append(nullptr, "Content-Type: application/json");
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, 10L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  if (post_body) {
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    // This option also makes the request a POST. curl keeps the pointer without copying the text,
    // so post_body must live until the transfer is over.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, post_body->c_str());
  }
  const CURLcode rc = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
  if (rc != CURLE_OK || status != 200)
    throw std::runtime_error("test server: " + url + " failed: " + curl_easy_strerror(rc) + " status " +
                             std::to_string(status) + " " + body);
  return body;
}

} // namespace

TestServer::TestServer(Options options) {
  // When attached, pid_ and stdin_fd_ stay -1, so Kill finds nothing to end and the other process
  // keeps its server.
  if (options.attachPort > 0) {
    port_ = options.attachPort;
    platform::net::SetPollWait(std::chrono::milliseconds(1));
    return;
  }
  if (options.tls)
    MakeCertificates();

  const std::string script = std::string(VELMORA_SOURCE_DIR) + "/tests/server/server.js";
  std::vector<std::string> argv = {"node", script};
  if (options.tls) {
    argv.insert(argv.end(), {"--cert", temp_dir_ + "/server.pem", "--key", temp_dir_ + "/server.key"});
  }
  const PipedChild child = StartPiped(argv, "test server: cannot start node");
  pid_ = child.pid;
  // When this process dies the pipe closes, and the server ends itself.
  stdin_fd_ = child.in;

  // The deadline is fixed before the loop, so the 20 seconds cover all lines together, not each
  // one.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  std::string line;
  while ((port_ == 0 || (options.tls && tls_port_ == 0)) && ReadLine(child.out, line, deadline)) {
    // rfind at position 0 is a starts-with test: "PORT 8123" gives 8123 from offset 5, "TLSPORT
    // 8443" gives 8443 from offset 8. Other lines are skipped.
    if (line.rfind("PORT ", 0) == 0)
      port_ = std::atoi(line.c_str() + 5);
    else if (line.rfind("TLSPORT ", 0) == 0)
      tls_port_ = std::atoi(line.c_str() + 8);
  }
  ::close(child.out);
  if (port_ == 0 || (options.tls && tls_port_ == 0)) {
    // A constructor that throws gets no destructor call, so the child must be ended here.
    Kill();
    throw std::runtime_error("test server: it did not print its port");
  }
  platform::net::SetPollWait(std::chrono::milliseconds(1));
}

TestServer::~TestServer() {
  platform::net::SetPollWait(std::chrono::milliseconds(0));
  Kill();
  if (!temp_dir_.empty()) {
    // With an error_code, remove_all reports a failure instead of throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(temp_dir_, ec);
  }
}

// May be called repeatedly: pid_ and stdin_fd_ go back to -1 after use, so the destructor does
// nothing more after a test's own Kill and cannot signal a process that has since got the same id.
void TestServer::Kill() {
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
  }
  if (stdin_fd_ >= 0) {
    ::close(stdin_fd_);
    stdin_fd_ = -1;
  }
}

void TestServer::MakeCertificates() {
  const char *base = std::getenv("TMPDIR");
  std::string tmpl = std::string(base && *base ? base : "/tmp") + "/velmora_tls_XXXXXX";
  // mkdtemp replaces the XXXXXX in place, so tmpl holds the real folder name afterwards.
  if (::mkdtemp(tmpl.data()) == nullptr)
    throw std::runtime_error("test server: mkdtemp failed");
  temp_dir_ = tmpl;
  const std::string d = temp_dir_ + "/";
  {
    // The inner scope closes the file, so its text is written out before openssl reads it.
    std::ofstream ext(d + "ext.cnf");
    // HttpsBase addresses the server by IP, and a client that verifies the host needs that IP
    // listed here.
    ext << "subjectAltName=IP:127.0.0.1,DNS:localhost\n";
  }
  const std::vector<std::string> ec_key = {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                                           "-nodes"};
  auto with = [](std::vector<std::string> a, const std::vector<std::string> &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // Each step needs the files of the one before: a self-signed CA, then the server's key and
  // signing request, then the request signed by the CA. The first failure skips the rest.
  const bool ok =
      RunProgram(
          with(with({"openssl", "req", "-x509"}, ec_key), {"-keyout", d + "ca.key", "-out", d + "ca.pem",
                                                           "-days", "1", "-subj", "/CN=Velmora Test CA"})) &&
      RunProgram(with(with({"openssl", "req"}, ec_key),
                      {"-keyout", d + "server.key", "-out", d + "server.csr", "-subj", "/CN=127.0.0.1"})) &&
      RunProgram({"openssl", "x509", "-req", "-in", d + "server.csr", "-CA", d + "ca.pem", "-CAkey",
                  d + "ca.key", "-CAcreateserial", "-out", d + "server.pem", "-days", "1", "-extfile",
                  d + "ext.cnf"});
  if (!ok)
    throw std::runtime_error("test server: openssl could not make the test certificates");
  ca_file_ = d + "ca.pem";
}

std::string TestServer::HttpBase() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

std::string TestServer::HttpsBase() const { return "https://127.0.0.1:" + std::to_string(tls_port_) + "/"; }

std::string TestServer::SocketAddress(const std::string &token, bool tls) const {
  return (tls ? HttpsBase() : HttpBase()) + "updates/" + token + "/";
}

nlohmann::json TestServer::Control(const std::string &what, const nlohmann::json &body) {
  const std::string text = body.dump();
  return nlohmann::json::parse(Request(HttpBase() + "control/" + what, &text));
}

nlohmann::json TestServer::Query(const std::string &what) {
  return nlohmann::json::parse(Request(HttpBase() + "control/" + what, nullptr));
}

int TestServer::Emit(const std::string &token, const std::string &event, nlohmann::json args, bool ack) {
  return Control("emit",
                 {{"token", token}, {"event", event}, {"args", std::move(args)}, {"ack", ack}})["sent"];
}

nlohmann::json TestServer::Received(const std::string &token) { return Query("received?token=" + token); }

int TestServer::Connections(const std::string &token) { return Query("connections?token=" + token)["count"]; }

std::vector<std::string> TestServer::TokensOf(const std::string &username) {
  return Query("account?username=" + platform::net::PercentEncode(username))["tokens"]
      .get<std::vector<std::string>>();
}

RefusingPort::RefusingPort() {
  fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // The zeroed port lets the kernel pick a free one, which getsockname then reads back into the
  // same struct.
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr *>(&a), len) != 0 ||
      ::getsockname(fd_, reinterpret_cast<sockaddr *>(&a), &len) != 0) {
    if (fd_ >= 0)
      ::close(fd_);
    throw std::runtime_error("refusing port: bind failed");
  }
  port_ = ntohs(a.sin_port);
}

RefusingPort::~RefusingPort() { ::close(fd_); }

std::string RefusingPort::HttpBase() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
