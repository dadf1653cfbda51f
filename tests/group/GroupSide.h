#pragma once
// One side of a group table played in a process of its own (tests/group/group_player.cpp): started
// against a running test server with a signed-in player's token, it answers each command line with
// one line. A side that does not answer within a minute of real time fails the command.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <string>

#include "support/PipedChild.h"
#include "support/TestServer.h"

namespace group_test {

class Side {
public:
  Side(TestServer &server, const std::string &name) : name_(name) {
    const std::string token = "tok-group-" + name;
    server.AddSignedInAccount(name, token);
    // A side that died must fail its command, not end the test with SIGPIPE.
    ::signal(SIGPIPE, SIG_IGN);
    const PipedChild child = StartPiped({VELMORA_GROUP_PLAYER, std::to_string(server.port()), token, name},
                                        "group side: cannot start");
    pid_ = child.pid;
    to_ = child.in;
    from_ = child.out;
    if (ReadLine() != "ready")
      throw std::runtime_error("group side " + name + " did not start");
  }

  ~Side() {
    if (to_ >= 0)
      ::close(to_); // the player ends at the end of its input
    if (from_ >= 0)
      ::close(from_);
    if (pid_ > 0) {
      int status = 0;
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
      while (waitpid(pid_, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
          ::kill(pid_, SIGKILL);
          waitpid(pid_, &status, 0);
          break;
        }
        ::usleep(10000);
      }
    }
  }

  Side(const Side &) = delete;
  Side &operator=(const Side &) = delete;

  // The side's answer to one command line ("ok ..." or "fail ...").
  std::string Ask(const std::string &line) {
    const std::string sent = line + "\n";
    if (::write(to_, sent.data(), sent.size()) != static_cast<ssize_t>(sent.size()))
      return "fail " + name_ + " is gone";
    return ReadLine();
  }
  // Runs the side's clock until the probe reads `value`; the side's clock then, or a negative time.
  double Until(double seconds, const std::string &probe, const std::string &value) {
    const std::string answer = Ask("until " + std::to_string(seconds) + " " + probe + " " + value);
    last_ = answer;
    return answer.rfind("ok ", 0) == 0 ? std::stod(answer.substr(3)) : -1;
  }
  std::string Get(const std::string &probe) {
    const std::string answer = Ask("get " + probe);
    return answer.rfind("ok ", 0) == 0 ? answer.substr(3) : answer;
  }
  // The answer of the last Until, for failure messages.
  const std::string &last() const { return last_; }
  const std::string &name() const { return name_; }

private:
  std::string ReadLine() {
    std::string line;
    if (!::ReadLine(from_, line, std::chrono::steady_clock::now() + std::chrono::seconds(60)))
      return "fail " + name_ + " did not answer";
    return line;
  }

  std::string name_;
  pid_t pid_ = -1;
  int to_ = -1;
  int from_ = -1;
  std::string last_;
};

} // namespace group_test
