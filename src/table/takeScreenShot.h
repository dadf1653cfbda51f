#pragma once
// A developers' tool of debug builds: the space key sets the screen to the phone's 1242 x 2208 and saves
// the next frame as "ScreenShot-<width>X<height>-<N>.png", N counting up in the preference "number".

#ifndef NDEBUG

#include <string>

#include "platform/scene/Component.h"

class takeScreenShot : public platform::Component {
public:
  std::string resolution;

  void Update() override;
  // Answers the file name the frame goes to.
  std::string ScreeShorts();
};

#endif
