#pragma once
// A pager: one page at a time under `parent`, built from the page templates; Next and Previous step
// through them.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"

class NextPrevious : public platform::Component {
public:
  std::vector<platform::Prefab> pages;
  platform::GameObject *parent = nullptr;
  int i = 0;

  void BtnNext();
  // Steps back while a page comes before, so every page, the first one too, can be shown again.
  void BtnPrev();

private:
  void ShowPage();
};
