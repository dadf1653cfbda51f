#pragma once
// A program a test starts with its standard input and output on pipes to the test: the test server,
// or a player of a group table in a process of its own.

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

struct PipedChild {
  pid_t pid = -1;
  // Writes reach the program's standard input; its standard output is read here.
  int in = -1;
  int out = -1;
};

// Starts argv[0] (looked up on PATH unless it names a path); throws `failure` when it cannot.
PipedChild StartPiped(const std::vector<std::string> &argv, const std::string &failure);

// Reads one line from `fd` without its newline, waiting at most until `deadline`; false when the
// deadline passed or the writer went away first.
bool ReadLine(int fd, std::string &line, std::chrono::steady_clock::time_point deadline);
