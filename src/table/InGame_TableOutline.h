#pragma once
// The field's two printed ends on each layout: the 2 and the 12 in their circles, each saying whether it
// pays double or triple.

#include <string>

#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

class InGame_TableOutline : public platform::Component {
public:
  platform::ui::Image *_traditional_leftField = nullptr;
  platform::ui::Image *_traditional_rightField = nullptr;
  platform::ui::Image *_crapless_leftField = nullptr;
  platform::ui::Image *_crapless_rightField = nullptr;
  std::string _leftDouble;
  std::string _rightDouble;
  std::string _leftTwelve;
  std::string _rightTwelve;

  // The layout's left end shows the 2's payout, the right end the 12's.
  virtual void ChangeTableField(bool crapless, bool twoPaysDouble, bool twelvePaysDouble) {
    platform::ui::Image *left = crapless ? _crapless_leftField : _traditional_leftField;
    platform::ui::Image *right = crapless ? _crapless_rightField : _traditional_rightField;
    if (left != nullptr)
      left->sprite = twoPaysDouble ? _leftDouble : _leftTwelve;
    if (right != nullptr)
      right->sprite = twelvePaysDouble ? _rightDouble : _rightTwelve;
  }
};
