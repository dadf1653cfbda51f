#pragma once
// The kinds of message the dealer message panel shows, and its special views.

enum class InGame_MessageType {
  Nothing = -1,
  RoundResult = 0,
  NormalMessage = 1,
  PlaceYourBets = 2,
  NoMoreBets = 3
};

enum class SpecialGameMessages { Nothing = 0, Logos = 1, ConnectingToServer = 2 };
