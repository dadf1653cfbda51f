#pragma once
// The names of the server's event channels.

#include <string>

namespace Velmora {

struct Channels {
  static inline const std::string TABLEACTIVE = "table.active";
  static inline const std::string TABLEGENERAL = "table.general";
  static inline const std::string INTERNALS = "internal";
  static inline const std::string PRIVATE = "private";
  // Not subscribed: nothing is sent to the client on it.
  static inline const std::string PLAYER = "player";
};

} // namespace Velmora
