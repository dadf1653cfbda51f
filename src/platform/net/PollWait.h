#pragma once
// How long one network poll of the frame loop may wait for I/O. The game polls without waiting;
// tests against a real server let each frame wait a little so that a loop of frames on the manual
// clock leaves the server time to answer.

#include <chrono>

namespace platform::net {

std::chrono::milliseconds PollWait();
void SetPollWait(std::chrono::milliseconds wait);

} // namespace platform::net
