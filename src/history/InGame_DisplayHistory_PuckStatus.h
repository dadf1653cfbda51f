#pragma once
// The roll-detail history's puck strip: one marker per point number and one for the puck off, lit
// where the puck stood at the shown roll.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

struct IGDH_PuckID {
  platform::GameObject *puck = nullptr;
  int PuckID = 0; // the point number it marks

  void SetON() const {
    if (puck != nullptr)
      puck->SetActive(true);
  }
  void SetOff() const {
    if (puck != nullptr)
      puck->SetActive(false);
  }
};

class InGame_DisplayHistory_PuckStatus : public platform::Component {
public:
  std::vector<IGDH_PuckID> _tablePucks;
  // The marker lit now, or none.
  const IGDH_PuckID *lastPuck = nullptr;
  platform::GameObject *puckOff = nullptr;
  bool Works = true;

  // 0 lights the puck-off marker alone; the number lit already changes nothing.
  void SetPuck(int Puck);
};
