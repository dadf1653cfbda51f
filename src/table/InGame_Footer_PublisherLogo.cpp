/*
 * Finds the logo for a screen name and puts it on both ends of the strip. Place is the one spot
 * that writes the images, which keeps currentPublisherLogo in step with them. SetPublisherLogo
 * switches logoPanel, while the show and hide methods switch this component's own object and the
 * two images.
 */
#include "table/InGame_Footer_PublisherLogo.h"

#include <algorithm>

#include "platform/ui/Image.h"

std::string InGame_Footer_PublisherLogo::LogoOf(const std::string &screenName) const {
  // The match is exact, case included, and the first entry wins when a name is listed twice.
  const auto found = std::find_if(logos.begin(), logos.end(),
                                  [&](const PublisherLogoInfo &info) { return info.isPublisher(screenName); });
  return found != logos.end() ? found->Logo : DefaultLogo;
}

void InGame_Footer_PublisherLogo::Place(const std::string &logo) {
  currentPublisherLogo = logo;
  for (platform::ui::Image *placement : {left_logoPlacement, right_logoPlacement})
    if (placement != nullptr)
      placement->sprite = logo;
}

void InGame_Footer_PublisherLogo::SetPublisherLogo(bool on, const std::string &screenName) {
  IsOn = on;
  if (on) {
    Place(Selected ? DefaultLogo : LogoOf(screenName));
    if (logoPanel != nullptr)
      logoPanel->SetActive(true);
  } else if (logoPanel != nullptr) {
    logoPanel->SetActive(false);
  }
}

std::string InGame_Footer_PublisherLogo::GetLogo(const std::string &screenName) {
  // Selected is not consulted here, unlike in SetPublisherLogo.
  Place(LogoOf(screenName));
  return currentPublisherLogo;
}

void InGame_Footer_PublisherLogo::ShowPublisherImages() {
  Place(currentPublisherLogo);
  if (!IsOn)
    return;
  gameObject()->SetActive(true);
  for (platform::ui::Image *placement : {left_logoPlacement, right_logoPlacement})
    if (placement != nullptr)
      placement->gameObject()->SetActive(true);
}

// IsOn is left as it was, so a later ShowPublisherImages can bring the strip back.
void InGame_Footer_PublisherLogo::HidePublisherImages() {
  gameObject()->SetActive(false);
  for (platform::ui::Image *placement : {left_logoPlacement, right_logoPlacement})
    if (placement != nullptr)
      placement->gameObject()->SetActive(false);
}
