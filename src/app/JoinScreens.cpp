#include "app/JoinScreens.h"

#include <vector>

#include "app/TableScreenParts.h"
#include "lobby/Apifunctions.h"
#include "lobby/InMenu_Server_Manager.h"
#include "lobby/InMenu_TableJoin_Manager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIObject.h"
#include "session/SocketCallsManager.h"
#include "table/UIManager.h"

namespace velmora::app {

namespace {

using platform::GameObject;
using platform::ui::Color;
using namespace table_screen;

constexpr float kWidth = 1920;
constexpr float kHeight = 1080;
const Color kBackdrop{0.02f, 0.05f, 0.04f, 0.94f};
const Color kCard{0.05f, 0.24f, 0.15f, 1};
const Color kGold{1, 0.84f, 0.36f, 1};
const Color kLiveRed{0.9f, 0.16f, 0.16f, 1};

// A screen over everything but the dialogs that swallows the pointer, with a card in its middle.
GameObject *Screen(GameObject *canvas, const char *name, GameObject **card) {
  GameObject *screen = Place(canvas, name, 0, 0, kWidth, kHeight);
  Stretch(screen);
  auto *backdrop = screen->AddComponent<platform::ui::Image>();
  backdrop->color = kBackdrop;
  *card = Place(screen, "Card", 0, 0, 800, 480);
  // Centred whatever the screen's width.
  auto *rect = platform::ui::RectOf(*card);
  rect->set_anchorMin({0.5f, 0.5f});
  rect->set_anchorMax({0.5f, 0.5f});
  rect->set_pivot({0.5f, 0.5f});
  rect->set_anchoredPosition({0, 0});
  auto *face = (*card)->AddComponent<platform::ui::Image>();
  face->sprite = "panel";
  face->color = kCard;
  auto *rim = (*card)->AddComponent<platform::ui::Outline>();
  rim->effectColor = kGold;
  rim->effectDistance = {3, -3};
  screen->SetActive(false);
  return screen;
}

GameObject *JoinLoading(GameObject *canvas) {
  GameObject *card = nullptr;
  GameObject *screen = Screen(canvas, "JoinLoading", &card);
  Lettering(card, "Title", "JOINING TABLE", 0, 60, 800, 80, 52, true, kGold);
  Picture(card, "DieLeft", "dice_red_5", 290, 180, 100, 100);
  Picture(card, "DieRight", "dice_red_6", 410, 180, 100, 100);
  Lettering(card, "Text", "Taking you to your seat at the table", 0, 320, 800, 60, 30, false, kPrint);
  Lettering(card, "Hint", "Your bets and bankroll come with you", 0, 380, 800, 50, 24, false,
            Color(0.75f, 0.85f, 0.78f, 1));
  return screen;
}

GameObject *PublisherLoading(GameObject *canvas, platform::ui::Image **logo) {
  GameObject *card = nullptr;
  GameObject *screen = Screen(canvas, "JoinLoadingPublisher", &card);
  Lettering(card, "Live", "LIVE TABLE", 0, 40, 800, 70, 46, true, kLiveRed);
  *logo = Picture(card, "PublisherLogo", "publisher_logo_default", 200, 130, 400, 200);
  Lettering(card, "Text", "Joining the live table", 0, 360, 800, 60, 30, false, kPrint);
  return screen;
}

} // namespace

void BuildJoinScreens(platform::Scene &scene, GameObject *canvas, const TableScreen &screen) {
  GameObject *serverObject = scene.Find("MenuServer");
  auto *server = serverObject != nullptr ? serverObject->GetComponent<InMenu_Server_Manager>() : nullptr;
  InMenu_TableJoin_Manager *join = server != nullptr ? server->TableJoin : nullptr;
  if (join == nullptr)
    return;
  GameObject *front = scene.Find("SocketCallsManager");
  join->Tocket = front != nullptr ? front->GetComponent<SocketCallsManager>() : nullptr;
  join->ServerManager = server;
  join->SpecialLogos = screen.hub != nullptr ? screen.hub->PublisherLogo : nullptr;
  join->RefuseJoiningAck = false;

  join->LoadingScreen = JoinLoading(canvas);
  join->LoadingScreen_Publisher = PublisherLoading(canvas, &join->LoadingScreenPublisherImg);
  // Above the menu and the table, beneath the dialogs, so a warning shows over them.
  if (GameObject *dialogs = canvas->FindChild("ModalQueue")) {
    const int at = dialogs->GetSiblingIndex();
    join->LoadingScreen->SetSiblingIndex(at);
    join->LoadingScreen_Publisher->SetSiblingIndex(at + 1);
  }
  // The lobby's add-table shows a live table's publisher on the same screen, with the same logos.
  for (GameObject *root : scene.Roots()) {
    std::vector<Apifunctions *> lobbies;
    root->GetComponentsInChildren<Apifunctions>(lobbies, true);
    for (Apifunctions *lobby : lobbies) {
      if (lobby->PublisherLoadingScreen == nullptr)
        lobby->PublisherLoadingScreen = join->LoadingScreen_Publisher;
      if (lobby->PublisherLogo == nullptr)
        lobby->PublisherLogo = join->LoadingScreenPublisherImg;
      if (lobby->SpecialLogos == nullptr)
        lobby->SpecialLogos = join->SpecialLogos;
      if (lobby->Tocket == nullptr)
        lobby->Tocket = join->Tocket;
    }
  }
}

} // namespace velmora::app
