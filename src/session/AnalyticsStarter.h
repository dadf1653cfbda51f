#pragma once
// Starts the analytics service for the signed-in player, once per player and process: the menu
// starts it each time the socket connects, and only a different player starts it again.

#include <string>

class AnalyticsStarter {
public:
  // Who it was started for, and whether it was, in this process (the start-up is rebuilt with every
  // scene load, the process's analytics are not).
  static inline std::string UserOn;
  static inline bool Instantiated = false;

  void StartAnalytics();
};
