#pragma once
// The table's link state, as the table link watch records it when a table is entered or left.

namespace Tovarin::InGame::Server {

enum class InGameServerState {
  InMenu = 0,       // not at a table
  NoInternet = 1,   // at a table without network
  NoSocket = 2,     // network but no socket
  InGameOnline = 3, // at a server table with the socket open
  InGameGuest = 4,  // at a practice table
};

} // namespace Tovarin::InGame::Server
