/*
 * Spawns a program on two pipes and leaves the caller owning its pid and both descriptors, which
 * nothing here closes or waits for.
 */
#include "support/PipedChild.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <unistd.h>

#include <stdexcept>

extern char **environ;

PipedChild StartPiped(const std::vector<std::string> &argv, const std::string &failure) {
  std::vector<std::string> owned = argv;
  std::vector<char *> args;
  for (auto &a : owned)
    args.push_back(a.data());
  args.push_back(nullptr);
  int in[2];
  int out[2];
  // Close-on-exec keeps the spare pipe ends out of the child; holding the write end of its own
  // input, it would never see end of file. The dup2 copies on 0 and 1 stay open.
  if (pipe2(in, O_CLOEXEC) != 0)
    throw std::runtime_error(failure + ": pipe failed");
  if (pipe2(out, O_CLOEXEC) != 0) {
    ::close(in[0]);
    ::close(in[1]);
    throw std::runtime_error(failure + ": pipe failed");
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  PipedChild child;
  const int rc = posix_spawnp(&child.pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(in[0]);
  ::close(out[1]);
  if (rc != 0) {
    ::close(in[1]);
    ::close(out[0]);
    throw std::runtime_error(failure);
  }
  child.in = in[1];
  child.out = out[0];
  return child;
}

bool ReadLine(int fd, std::string &line, std::chrono::steady_clock::time_point deadline) {
  line.clear();
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0)
      return false;
    pollfd p{fd, POLLIN, 0};
    // Timeouts and interrupted waits loop back to the deadline check.
    if (::poll(&p, 1, static_cast<int>(left.count())) <= 0)
      continue;
    char c = 0;
    // One byte at a time, so nothing after the newline is lost to the next call.
    if (::read(fd, &c, 1) != 1)
      return false;
    if (c == '\n')
      return true;
    line.push_back(c);
  }
}
