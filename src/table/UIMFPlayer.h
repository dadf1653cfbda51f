#pragma once
// The group table's invite: the join code into the invite text, the text onto the clipboard and the
// short "copied" notice.

#include "platform/core/Routine.h"

class UIMFPlayer {
public:
  UIMFPlayer() = delete;

  static void CopyGroupTableCode();
  static void ShareGroupDetail();
  // Shows the hub's "copied" notice for 2 s of game time; a timed routine on a host of the caller's.
  static platform::Routine NotifyGroupTableIDCopied();
};
