#pragma once
// The outcome of a REST request, and what the server answered with it.

#include <string>

enum class ApiResponse {
  NoInternet = 0,
  ConnectionError = 1,
  NotDone = 2,
  ServerRefused = 3, // never reported by the client
  TimeOut = 4,
  Guest = 5, // never reported by the client
  Done = 6,
};

// The reply's status and body, also for a refused request, so a caller can read the server's
// reason; status 0 when no reply came.
struct ApiReply {
  long status = 0;
  std::string body;
};
