#pragma once
// The queue of tip notices at a table. A least form that keeps what it was asked to show; the tip
// notices complete it.

#include <string>
#include <vector>

#include "platform/scene/Component.h"

class ToastTipsGroup_Manager : public platform::Component {
public:
  struct Tip {
    std::string from;
    int amount = 0;
    std::string message;
    std::string to;
  };
  std::vector<Tip> Queued;

  virtual void EnqueueToast(const std::string &from, int amount, const std::string &message,
                            const std::string &to) {
    Queued.push_back({from, amount, message, to});
  }
};
