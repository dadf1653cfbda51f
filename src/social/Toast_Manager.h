#pragma once
// The notices of the menu and the table. So far only the admin-went-live notice that the server link
// asks for; the notices complete it.

#include <string>

#include "platform/scene/Component.h"

class Toast_Manager : public platform::Component {
public:
  // The admin of a table went live; the manager itself skips blocked names, the player's own name and
  // the current table.
  virtual void ShowToastWithID(const std::string & /*AdminName*/, const std::string & /*Table_ID*/) {}
};
