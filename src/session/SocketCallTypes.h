#pragma once
// The commands a player sends over the socket, the outcome a caller hears when one is asked for, and
// the stages of an acknowledgement that is late.

enum class SocketCallsInGame {
  PlaceYourBets = 0,
  NoMoreBets = 1,
  RollDice = 2,
  MyBets = 3,
  KickUser = 4,
  PrivateMessage = 5,
  TableMessage = 6,
};

// Only AddTable, JoinTable and LeaveTable are ever sent; the others are answered NotSuccesful.
enum class SocketCallsInMenu {
  KickUser = 0,
  SignOut = 1,
  AddTable = 2,
  JoinTable = 3,
  TableStats = 4,
  LeaveTable = 5,
};

// SocketTimeOut is never reported by the sender; callers use it when the staged time-out ends.
enum class SocketResponse {
  NoInternet = 0,
  NoSocket = 1,
  NoInGame = 2,
  NotSuccesful = 3,
  SocketTimeOut = 4,
  Sent = 5,
};

enum class TimeoutStages {
  Stage1 = 0,
  Stage2 = 1,
  Stage3 = 2,
  Stage4 = 3,
  Stage5 = 4,
  TimeOut = 5,
};
