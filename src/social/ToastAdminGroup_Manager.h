#pragma once
// The table's connection notice. So far only the request that the table link watch makes; the notices
// complete it.

#include "platform/scene/Component.h"

class ToastAdminGroup_Manager : public platform::Component {
public:
  // Queues the lost-connection notice (false) or the inactivity notice (true).
  virtual void ShowToastWithID(bool /*Inactivity*/) {}
};
