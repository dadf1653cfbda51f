#pragma once
// One layout of the board: the object all its spots lie under, and its spots by bet name.

#include <map>
#include <string>

#include "platform/scene/GameObject.h"

class ObjectDetails;

struct TableTypeBets {
  platform::GameObject *Parent = nullptr;
  std::map<std::string, ObjectDetails *> CurrentsBetsINTable;
};
