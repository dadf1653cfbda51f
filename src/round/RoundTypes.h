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
