#pragma once
// A dealer-help win panel's four buttons, as the win-panel dialog shows them, and one panel waiting in
// the controller's queue with its title and subtitle.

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

struct WinPanelCustonEditionList {
  WinPanelCustonEditionList() = default;
  WinPanelCustonEditionList(std::string title_, std::string subTitle_, WinPanelClass custom)
      : title(std::move(title_)), subTitle(std::move(subTitle_)), Custom(std::move(custom)) {}
  // A bare panel queues without texts (the dialog layer's own tests queue them so).
  WinPanelCustonEditionList(WinPanelClass custom) : Custom(std::move(custom)) {} // NOLINT

  std::string title;
  std::string subTitle;
  WinPanelClass Custom;
};
