#pragma once
// The scene objects of the server link: the socket manager (kept across reloads), the REST client
// and the socket-command front, with their configured values.

#include "platform/scene/Scene.h"

namespace velmora::app {

void BuildServerLink(platform::Scene &scene);

} // namespace velmora::app
