#pragma once
// One chat bubble: the sender's name over the wrapped line on its background. Its height is measured
// at the end of the frame it was filled in, once the text is laid out, with the list's size fitter off.

#include <string>

#include "platform/core/Routine.h"
#include "platform/scene/Component.h"
#include "platform/ui/Geometry.h"

namespace platform::ui {
class ContentSizeFitter;
class Image;
class RectTransform;
class Text;
} // namespace platform::ui

class InGame_Chat_MessageUI : public platform::Component {
public:
  platform::ui::Text *message = nullptr;
  platform::ui::Text *username = nullptr;
  platform::ui::Image *messageHolder = nullptr;
  int maxRowWords = 29;
  platform::ui::ContentSizeFitter *filter = nullptr;
  platform::ui::RectTransform *_rectSize = nullptr;
  platform::ui::RectTransform *messageRect = nullptr;
  platform::ui::RectTransform *AddedImage = nullptr;
  bool IsSized = false;
  bool ModifySize = true;
  float SizeDeltaX = 300;
  float SizeDeltay = 30;

  // Sender's name in his colour, then the line.
  virtual void InstantiateMessage(const std::string &name, const std::string &text, platform::ui::Color color,
                                  platform::ui::ContentSizeFitter *fitter);
  virtual void InstantiateMessage(const std::string &name, const std::string &text,
                                  platform::ui::ContentSizeFitter *fitter, int coins);
  virtual void ShowMessage(const std::string &text, int coins, const std::string &from);

  // The chat sizes every bubble again when its tab opens.
  void SetSize();
  std::string SpamProof(const std::string &text) const;

  void OnEnable() override;

protected:
  void StartSizing();
  platform::Routine Set_SizeDelta();
  void Measure();

private:
  platform::RoutineHandle sizing_;
};
