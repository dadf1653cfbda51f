#pragma once
// The token server's answer: the channel token the video call joins or renews with.

#include <string>

#include "session/WireJson.h"

struct RtcToken {
  std::string rtcToken;
};
VELMORA_WIRE_DECLARE(RtcToken);
