#pragma once
// Sits the player down at one of the practice tables as soon as the scene has started, as the
// lobby's practice cards do. A practice table needs no sign-in, so start-up's decision (the loading
// panel, the sign-in card or the menu) is left out of such a scene.

#include <optional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"

namespace velmora::app {

// The practice tables by their cards' names, in the order of the hub's practice records.
inline constexpr const char *kPracticeTables[] = {"Bubble", "Money", "Strips"};
// The index of the practice table with that name; none for any other name.
std::optional<int> PracticeTableIndex(const std::string &name);

class PracticeSeat : public platform::Component {
public:
  int table = 0;
  void Start() override;
};

// Call after the scene is built: the player sits at practice table `index` once the scene starts.
void SitAtPracticeTable(platform::Scene &scene, int index);

} // namespace velmora::app
