/*
 * Holds one process-wide wait, zero until it is set; a negative wait is stored as zero.
 */
#include "platform/net/PollWait.h"

namespace platform::net {
namespace {
std::chrono::milliseconds wait_{0};
}

std::chrono::milliseconds PollWait() { return wait_; }
void SetPollWait(std::chrono::milliseconds wait) {
  wait_ = wait < std::chrono::milliseconds(0) ? std::chrono::milliseconds(0) : wait;
}

} // namespace platform::net
