#pragma once
// The footer's strip of a live table's publisher logo: the same logo at both ends of the strip, the
// publisher's own when one is known by screen name, else the default logo.

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace platform::ui {
class Image;
}

struct PublisherLogoInfo {
  std::string screen_name;
  std::string Logo;
  bool isPublisher(const std::string &name) const { return screen_name == name; }
};

class InGame_Footer_PublisherLogo : public platform::Component {
public:
  std::vector<PublisherLogoInfo> logos;
  // On: every table shows the default logo.
  bool Selected = true;
  int idSelected = 0;
  platform::GameObject *logoPanel = nullptr;
  platform::ui::Image *left_logoPlacement = nullptr;
  platform::ui::Image *right_logoPlacement = nullptr;
  std::string DefaultLogo = "publisher_logo_default";
  std::string currentPublisherLogo;
  bool IsOn = false;

  virtual void SetPublisherLogo(bool on, const std::string &screenName);
  // The publisher's logo (the default for an unknown name), now also the strip's.
  virtual std::string GetLogo(const std::string &screenName);
  virtual void ShowPublisherImages();
  virtual void HidePublisherImages();

private:
  std::string LogoOf(const std::string &screenName) const;
  void Place(const std::string &logo);
};
