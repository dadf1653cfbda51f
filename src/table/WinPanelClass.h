#pragma once
// A dealer-help win panel's four buttons, as the win-panel dialog shows them. The win panels
// complete it.

#include <functional>
#include <string>

struct WinPanelCustomizationButton {
  bool IsOn = false;
  std::string ButtonName;
  std::function<void()> CallBack;
};

struct WinPanelClass {
  WinPanelCustomizationButton FirstButton;
  WinPanelCustomizationButton SecondButton;
  WinPanelCustomizationButton ThirdButton;
  WinPanelCustomizationButton FourthButton;
};
