#pragma once
// One side of a group table played in a process of its own (tests/group/group_player.cpp): started
// against a running test server with a signed-in player's token, it answers each command line with
// one line. A side that does not answer within a minute of real time fails the command.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/TestServer.h"

extern char **environ;

namespace group_test {

class Side {
public:
  Side(TestServer &server, const std::string &name) : name_(name) {
    const std::string token = "tok-group-" + name;
    server.AddSignedInAccount(name, token);
    std::vector<std::string> argv = {VELMORA_GROUP_PLAYER, std::to_string(server.port()), token, name};
    std::vector<char *> args;
    for (auto &a : argv)
      args.push_back(a.data());
    args.push_back(nullptr);
    int in[2];
    int out[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0)
      throw std::runtime_error("group side: pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    const int rc = posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    to_ = in[1];
    from_ = out[0];
    if (rc != 0) {
      pid_ = -1;
      throw std::runtime_error("group side: cannot start " + argv[0]);
    }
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
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (;;) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      pollfd p{from_, POLLIN, 0};
      if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0)
        return "fail " + name_ + " did not answer";
      char c = 0;
      if (::read(from_, &c, 1) != 1)
        return "fail " + name_ + " ended";
      if (c == '\n')
        return line;
      line.push_back(c);
    }
  }

  std::string name_;
  pid_t pid_ = -1;
  int to_ = -1;
  int from_ = -1;
  std::string last_;
};

} // namespace group_test
