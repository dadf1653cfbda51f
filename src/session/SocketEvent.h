#pragma once
// The connection events handed to link listeners, and the menu's link state.

enum class SocketEvent {
  Connected = 0,
  Connecting = 1,
  Reconnected = 2,
  Reconnecting = 3,
  ReconnectingAttempt = 4,
  ReconnectingFailed = 5,
  Disconnected = 6,
  Disconnecting = 7,
  Failed = 8,
  Error = 9,
};

enum class ServerGameState {
  Login = 0,
  Guest = 1,
  UserNoInternetConnected = 2,
  InternetConnected = 3,
  SocketConnected = 4,
  InGame = 5,
};
