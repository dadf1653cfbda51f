#pragma once
// The kind of a chat message, carried as its number; kinds above 0 are commands whose JSON payload
// travels beside the (empty) text.

enum class MessageType : int {
  Chatting = 0,
  Command = 1,
  Bets = 2,
  NotifyAdmin = 3,
  Poke = 4,
  bets_done = 5,
  bets_failed = 6,
  new_bet = 7,
  check_admin = 8,
  receive_admin_state = 9,
  receive_admin_rollState = 10,
  ReceiveBroadcastFromAdmin = 11,
  broadcast_watching = 12,
  broadcast_stop_watching = 13,
  AdminInvitesNewBroadcaster = 14,
  AdminRemovesNewBroadcaster = 15,
  UserAcceptsToBeBroadcaster = 16,
  UserRejectsToBeBroadcaster = 17,
  AdminModifiesUserJointBroadcaster = 18,
  Tipping = 19,
};
