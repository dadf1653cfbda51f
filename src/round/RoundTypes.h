#pragma once
// The enumerations that all of round play shares.

enum class UserStatus { Menu = 0, Admin_Group = 1, Admin_Private = 2, User_Group = 3, Guest = 4 };

enum class UserRequest { ClickedRollBtn = 0, ClickedMyBets = 1, NextState = 2, ClickedOnBets = 3 };
