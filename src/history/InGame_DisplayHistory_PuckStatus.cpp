/*
 * Keeps at most one numbered marker lit through lastPuck, which points into _tablePucks, so that
 * vector must not be resized while a marker is lit.
 */
#include "history/InGame_DisplayHistory_PuckStatus.h"

void InGame_DisplayHistory_PuckStatus::SetPuck(int Puck) {
  if (!Works)
    return;
  if (Puck == 0) {
    if (puckOff != nullptr)
      puckOff->SetActive(true);
    if (lastPuck != nullptr)
      lastPuck->SetOff();
    lastPuck = nullptr;
    return;
  }
  if (lastPuck != nullptr && lastPuck->PuckID == Puck)
    return;
  if (lastPuck != nullptr)
    lastPuck->SetOff();
  // A number without a marker leaves lastPuck null.
  lastPuck = nullptr;
  for (const IGDH_PuckID &marker : _tablePucks)
    if (marker.PuckID == Puck) {
      marker.SetON();
      lastPuck = &marker;
      break;
    }
  if (puckOff != nullptr)
    puckOff->SetActive(false);
}
