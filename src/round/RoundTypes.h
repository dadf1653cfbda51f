#pragma once
// The enumerations that all of round play shares.

enum class UserStatus { Menu = 0, Admin_Group = 1, Admin_Private = 2, User_Group = 3, Guest = 4 };

enum class UserRequest { ClickedRollBtn = 0, ClickedMyBets = 1, NextState = 2, ClickedOnBets = 3 };

enum class RollBtnType {
  HaltBetting = 0,
  ManualRoll = 1,
  RngRoll = 2,
  TimerRoll = 3,
  GroupBtn = 4,
  NextState = 5,
  PrevState = 6,
  GroupBtnUserBetsReady = 7,
  GroupBtnUserBetsNotAccepted = 8,
  GroupAdminRoll = 9,
};

// The layout kind of the table; Bubble tables pay exact amounts.
enum class Table_Type { Traditional = 0, Crapless = 1, Bubble = 2 };

// The step a round state is; the controllers' transitions are keyed by it.
enum class GameState {
  PlaceYourBet = 0,
  MyBets = 1,
  NoMoreBets = 2,
  WaitForChanges = 3,
  DiceRoll = 4,
  RoundResult = 5
};

// A state's progress; NonExisting once the state was left. Progressing is never set.
enum class GameState_Progress { Starting = 0, Progressing = 1, Succesfull = 2, Error = 3, NonExisting = 4 };

// The outcome of a state's server task; only Done is success.
enum class TaskOutputOnline {
  Starting = 0,
  NonExisting = 1,
  ManagerInvalid = 2,
  InternetMissing = 3,
  SocketNotConnected = 4,
  CallTimeOut = 5,
  CallDenied = 6,
  CallRefused = 7,
  CallAccepted = 8,
  AlreadyOnTask = 9,
  Done = 10,
};

// The outcome of a state's presentation task; only Unsucesfull is failure.
enum class TaskOutputUI {
  Starting = 0,
  NonExisting = 1,
  ManagerInvalid = 2,
  MissingStuff = 3,
  Done = 4,
  Unsucesfull = 5
};

// An online task's own state.
enum class CurrentTaskState {
  Starting = 0,
  Waiting = 1,
  End = 2,
  DoneSuccesfully = 3,
  DoneNotSucessfully = 4,
  Retrying = 5,
};

// The steps of a round-result presentation. DiceAnimationEnd is never entered: the end part of the
// dice animation runs under DisableWinEffectAnimation until it reports DiceAnimationEndEnded.
enum class RoundResultOn {
  DiceAnimationStart = 0,
  DiceAnimationStartEnded = 1,
  CallSound = 2,
  DiceAnimationEnd = 3,
  DiceAnimationEndEnded = 4,
  PuckAnimation = 5,
  WinEffectAnimation = 6,
  DisableWinEffectAnimation = 7,
  DiceToTab = 8,
  Ended = 9
};
