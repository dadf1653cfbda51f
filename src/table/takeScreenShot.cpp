/*
 * Polls the space key each frame and turns a press into a numbered screen capture, resizing the
 * screen before its size is read for the name.
 */
#include "table/takeScreenShot.h"

#ifndef NDEBUG

#include "platform/services/ScreenCapture.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Input.h"
#include "platform/ui/Screen.h"

void takeScreenShot::Update() {
  if (platform::ui::Input::GetKeyDown(platform::ui::KeyCode::Space))
    ScreeShorts();
}

std::string takeScreenShot::ScreeShorts() {
  platform::ui::Screen::SetSize(1242, 2208);
  const int n = platform::PlayerPrefs::GetInt("number", 0);
  const std::string name = "ScreenShot-" + std::to_string(platform::ui::Screen::width()) + "X" +
                           std::to_string(platform::ui::Screen::height()) + "-" + std::to_string(n) + ".png";
  // The next number is stored before the capture is requested, so the following shot gets a
  // different name.
  platform::PlayerPrefs::SetInt("number", n + 1);
  resolution =
      std::to_string(platform::ui::Screen::width()) + "x" + std::to_string(platform::ui::Screen::height());
  platform::services::ScreenCapture::Request(name);
  return name;
}

#endif
