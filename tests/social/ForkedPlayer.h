#pragma once
// One player's whole app in a forked process of its own, so several players can sit at one table of
// the test server: the child runs `play` and hands its JSON back on a pipe, then exits without
// touching what belongs to the parent (the test server among it).

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace forked_player {

struct Child {
  pid_t pid = -1;
  int out = -1;
  // Waits for the child and parses what it wrote; a child that wrote nothing readable gives a discarded value.
  nlohmann::json Result() {
    std::string text;
    char buffer[4096];
    for (ssize_t n; out >= 0 && (n = read(out, buffer, sizeof buffer)) > 0;)
      text.append(buffer, static_cast<std::size_t>(n));
    if (out >= 0)
      close(out);
    out = -1;
    int status = 0;
    if (pid > 0)
      waitpid(pid, &status, 0);
    return nlohmann::json::parse(text, nullptr, false);
  }
};

inline Child Start(const std::function<nlohmann::json()> &play) {
  int pipeOut[2];
  if (pipe(pipeOut) != 0)
    return {};
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    close(pipeOut[0]);
    const std::string text = play().dump();
    const char *at = text.data();
    for (std::size_t left = text.size(); left > 0;) {
      const ssize_t n = write(pipeOut[1], at, left);
      if (n <= 0)
        break;
      at += n;
      left -= static_cast<std::size_t>(n);
    }
    close(pipeOut[1]);
    _exit(0);
  }
  close(pipeOut[1]);
  return {pid, pipeOut[0]};
}

// A one-byte signal between players' processes: Raise in one, Raised (never blocking) in another.
struct Signal {
  int fds[2] = {-1, -1};
  Signal() {
    if (pipe(fds) != 0)
      fds[0] = fds[1] = -1;
  }
  ~Signal() {
    for (int fd : fds)
      if (fd >= 0)
        close(fd);
  }
  Signal(const Signal &) = delete;
  Signal &operator=(const Signal &) = delete;
  bool Raise() const { return fds[1] >= 0 && write(fds[1], "!", 1) == 1; }
  bool Raised() const {
    pollfd p{fds[0], POLLIN, 0};
    return fds[0] >= 0 && poll(&p, 1, 0) == 1 && (p.revents & POLLIN) != 0;
  }
  // Waits at most `seconds` of real time (the writer may be a child that died).
  bool Wait(int seconds = 60) const {
    pollfd p{fds[0], POLLIN, 0};
    return fds[0] >= 0 && poll(&p, 1, seconds * 1000) == 1 && (p.revents & POLLIN) != 0;
  }
};

} // namespace forked_player
