#pragma once
// The table's footer. So far only the shown chip rack that the server link reaches; the table screen
// completes it.

#include "platform/scene/Component.h"

class InGame_Footer_ChipsPanel;

class InGame_Footer_Manager : public platform::Component {
public:
  // The rack shown now (the guest or the normal one).
  InGame_Footer_ChipsPanel *ChipsPanel = nullptr;
};
