#include "app/PracticeSeat.h"

#include "session/AppManager.h"
#include "table/UIManager.h"

namespace velmora::app {

std::optional<int> PracticeTableIndex(const std::string &name) {
  for (int i = 0; i < static_cast<int>(std::size(kPracticeTables)); ++i)
    if (name == kPracticeTables[i])
      return i;
  return std::nullopt;
}

void PracticeSeat::Start() {
  if (UIManager::ins != nullptr)
    UIManager::ins->PlayTableDirectlyGuest(table);
}

void SitAtPracticeTable(platform::Scene &scene, int index) {
  // Start-up's own Start would sign in or show the card over the table; its manager stays for the
  // table set-up, which enters round play through it.
  if (platform::GameObject *startUp = scene.Find("AppManager"))
    if (auto *app = startUp->GetComponent<AppManager>())
      app->set_enabled(false);
  // Made last, so it starts after the hub has shown its menu.
  scene.CreateObject("PracticeSeat")->AddComponent<PracticeSeat>()->table = index;
}

} // namespace velmora::app
