/*
 * Builds the dealer banner's contents, the settings controls and a few helper components on
 * objects that already exist. BuildTableCalls is the entry and needs screen.hub set; the banner
 * and the settings window are optional, and their parts are skipped when they are missing. Banner
 * views start hidden and are handed to InGame_Message_Manager, while msgSystem shares the result
 * view's text and outline. The volume and choice rows are handed to InGame_GameSettings in the
 * same way. One toast queue is shared by the idle check and, if it has none yet, the server
 * manager.
 */
#include "app/TableScreenCalls.h"

#include <cmath>
#include <string>
#include <vector>

#include "app/TableScreenParts.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UIObject.h"
#include "round/GameManager.h"
#include "session/InGame_Server_Manager.h"
#include "social/ToastAdminGroup_Manager.h"
#include "table/InGame_GameSettings.h"
#include "table/InGame_IdleChec.h"
#include "table/InGame_Message_Manager.h"
#include "table/InGame_Message_UIShow.h"
#include "table/SoundManager.h"
#include "table/UIManager.h"
#include "table/msgSystem.h"
#include "ui/ModalQueueBehaviour.h"
#include "ui/Toggle_Controller.h"
#include "ui/Toggles_Changable_Limited.h"

namespace velmora::app {

namespace ui = platform::ui;
using namespace table_screen;

namespace {

// The banner over the layouts' middle, above the come and field bands, wide enough for the longest
// call in one line beside the two logos.
constexpr float kBannerX = 190, kBannerY = 304, kBannerW = 900, kBannerH = 116;
constexpr float kLogo = 92;
const ui::Color kGold{0.85f, 0.68f, 0.3f, 1};
const ui::Color kInset{0.14f, 0.17f, 0.24f, 1};
const ui::Color kCaption{0.82f, 0.85f, 0.90f, 1};
// The chosen option, as the dialogs' confirm button.
const ui::Color kChosen{0.12f, 0.55f, 0.30f, 1};

// Makes one message view that fills the banner and starts hidden. The margin of 92 + 24 = 116 at
// both ends keeps the text clear of the logos, leaving it 668 by 100.
InGame_Message_UIShow *View(platform::GameObject *banner, const std::string &name, InGame_MessageType type,
                            const std::string &defaultText, float size, ui::Color colour) {
  platform::GameObject *object = Fill(banner, name);
  auto *view = object->AddComponent<InGame_Message_UIShow>();
  view->type = type;
  view->defaultMessage = defaultText;
  view->_message = object;
  const float margin = kLogo + 24;
  view->message = Lettering(object, "Text", defaultText, margin, 8, kBannerW - 2 * margin, kBannerH - 16, size,
                            true, colour);
  object->SetActive(false);
  return view;
}

// Lays out the banner and hands its views to the message manager. Without that manager only the
// size, the place and the plaque are set.
void BuildBanner(TableScreen &screen) {
  platform::GameObject *banner = screen.dealerBanner;
  auto *rect = ui::RectOf(banner);
  rect->set_sizeDelta({kBannerW, kBannerH});
  rect->set_anchoredPosition({kBannerX, -kBannerY});
  if (platform::GameObject *frame = banner->FindChild("Frame"))
    frame->SetActive(false);
  // Siblings draw in order, so the plaque is moved to the front of the list; left last, it would
  // cover what the banner already holds.
  Picture(banner, "Plaque", "dealer_banner", 0, 0, kBannerW, kBannerH)->gameObject()->SetAsFirstSibling();

  auto *message = banner->GetComponent<InGame_Message_Manager>();
  if (message == nullptr)
    return;
  InGame_Message_UIShow *result =
      View(banner, "RoundResultMessage", InGame_MessageType::RoundResult, "", 46, ui::Color::white());
  // The caption's outline, coloured by the player's result; thick enough to read from across the table.
  result->selfOutline = result->message->gameObject()->AddComponent<ui::Outline>();
  result->selfOutline->effectDistance = {3, -3};
  result->selfOutline->set_enabled(false);
  InGame_Message_UIShow *normal =
      View(banner, "NormalMessage", InGame_MessageType::NormalMessage, "Please wait", 32, kCaption);
  normal->message->wrap = true;
  InGame_Message_UIShow *bets =
      View(banner, "PlaceYourBetsMessage", InGame_MessageType::PlaceYourBets, "Place your bets", 50, kGold);
  bets->PlayPlaceYourBetsSound = true;
  InGame_Message_UIShow *noMore = View(banner, "NoMoreBetsMessage", InGame_MessageType::NoMoreBets, "No more bets",
                                       50, ui::Color(1, 0.42f, 0.36f, 1));
  message->Messages = {result, normal, bets, noMore};
  message->defaultMessage = InGame_MessageType::NormalMessage;

  // This view also has the type NormalMessage, so it stays out of Messages and gets its own
  // pointer; in the list it would be a second entry for that type.
  InGame_Message_UIShow *connecting = View(banner, "ConnectingToServer", InGame_MessageType::NormalMessage,
                                           "Connecting to the server...", 30, kCaption);
  // Moves the text to a strip along the banner's foot: it starts at 116 - 40 = 76 and, being 32
  // high, ends 8 above the lower edge.
  ui::RectOf(connecting->message->gameObject())->set_anchoredPosition({kLogo + 24, -(kBannerH - 40)});
  ui::RectOf(connecting->message->gameObject())->set_sizeDelta({kBannerW - 2 * (kLogo + 24), 32});
  connecting->message->fontSize = 20;
  connecting->message->fontStyle = ui::FontStyle::Italic;
  message->ConnectingToServer = connecting;

  // The right logo starts at 900 - 14 - 92 = 794, 10 past the end of the text. The common parent
  // lets one switch show or hide both.
  platform::GameObject *logos = Fill(banner, "PublisherLogos");
  Picture(logos, "Left", "publisher_logo", 14, (kBannerH - kLogo) / 2, kLogo, kLogo);
  Picture(logos, "Right", "publisher_logo", kBannerW - 14 - kLogo, (kBannerH - kLogo) / 2, kLogo, kLogo);
  logos->SetActive(false);
  message->PublisherLogo = logos;

  // The step button of a round controller in step mode.
  platform::GameObject *next = Place(banner, "DebugNext", kBannerW - 120, kBannerH + 8, 120, 44);
  auto *image = next->AddComponent<ui::Image>();
  image->sprite = "button_rounded";
  image->color = kInset;
  Lettering(next, "Text", "Next", 0, 0, 120, 44, 22);
  // The game manager is looked up at the press, not captured here, so the banner can be built
  // before one exists and a press without one does nothing.
  next->AddComponent<ui::Button>()->onClick.AddListener([] {
    if (GameManager::ins != nullptr)
      GameManager::ins->UserInteracted(UserRequest::NextState);
  });
  next->SetActive(false);
  message->DebugNextBtn = next;

  auto *colours = banner->AddComponent<msgSystem>();
  colours->MainText = result->message;
  colours->outline = result->selfOutline;
}

// A volume's percentage beside its slider.
class VolumeReadout : public platform::Component {
public:
  ui::Slider *slider = nullptr;
  ui::Text *text = nullptr;
  // Polls the slider every frame, so the figure also follows values set without a notification.
  // Rounding instead of cutting makes 0.996 read as 100%.
  void Update() override {
    if (slider != nullptr && text != nullptr)
      text->text = std::to_string(static_cast<int>(std::lround(slider->value() * 100))) + "%";
  }
};

ui::Slider *VolumeRow(platform::GameObject *panel, const std::string &name, const std::string &caption,
                      float y) {
  Lettering(panel, name + "Caption", caption, 70, y, 300, 50, 26, true, kCaption, ui::TextAnchor::MiddleLeft);
  platform::GameObject *object = Place(panel, name, 380, y, 460, 50);
  // A fully transparent image gives the whole 50-high row a pointer target, as the visible track
  // is only 16 high.
  auto *hit = object->AddComponent<ui::Image>();
  hit->color = ui::Color(0, 0, 0, 0);
  Picture(object, "Track", "button_rounded", 0, 17, 460, 16, kInset);
  platform::GameObject *fillArea = Place(object, "FillArea", 0, 17, 460, 16);
  ui::Slider *slider = ChipSlider(object, fillArea, kGold, Fill(object, "HandleArea"), {44, -6});
  // Agrees with the 50% lettered below and raises no change event while the row is being built.
  slider->SetValueWithoutNotify(0.5f);
  auto *readout = object->AddComponent<VolumeReadout>();
  readout->slider = slider;
  readout->text = Lettering(panel, name + "Value", "50%", 860, y, 80, 50, 24, true, ui::Color::white(),
                            ui::TextAnchor::MiddleRight);
  return slider;
}

Toggle_Controller *OptionRow(platform::GameObject *panel, const std::string &name, const std::string &caption,
                             float y, const std::vector<std::string> &labels) {
  platform::GameObject *row = Place(panel, name, 0, y, 1000, 50);
  row->AddComponent<ui::CanvasGroup>();
  Lettering(row, "Caption", caption, 70, 0, 300, 50, 26, true, kCaption, ui::TextAnchor::MiddleLeft);
  auto *group = row->AddComponent<Toggle_Controller>();
  group->mainPanel = row;
  // Boxes and gaps together fill 560, from 380 to 940, ending level with the volume percentages.
  // Three labels give (560 - 24) / 3, about 178.7 each; two give (560 - 12) / 2 = 274. At least
  // one label is expected.
  const float gap = 12, width = (560 - gap * static_cast<float>(labels.size() - 1)) / labels.size();
  for (std::size_t i = 0; i < labels.size(); ++i) {
    platform::GameObject *object = Place(row, labels[i], 380 + i * (width + gap), 0, width, 50);
    auto *image = object->AddComponent<ui::Image>();
    image->sprite = "button_rounded";
    image->color = kInset;
    auto *button = object->AddComponent<ui::Button>();
    button->targetGraphic = image;
    // The option recolours this same image, so the button's own tint is switched off to keep the
    // two from overriding each other.
    button->transition = ui::Selectable::Transition::None;
    auto *option = object->AddComponent<Toggles_Changable_Limited>();
    // The ID is the label's position, so reordering labels changes their meaning: Full, Short and
    // Turbo are 0, 1 and 2, and for dealer help On is 0 and Off is 1.
    option->ID = static_cast<int>(i);
    option->btn = button;
    option->_imgToggle = image;
    option->spriteIcon_On = "button_rounded";
    option->ChangeImageColor = true;
    option->colorTxtON = kChosen;
    option->colortTxtOff = kInset;
    ui::Text *text = Lettering(object, "Label", labels[i], 0, 0, width, 50, 24, true, ui::Color::white());
    option->Label = text;
    option->_txtValue = text;
    group->Toggles.push_back(option);
  }
  return group;
}

// The settings panel in the TABLE SETTINGS window, between its title and its close button.
void BuildSettings(TableScreen &screen, const ModalScene &dialogs) {
  InGame_GameSettings *settings = screen.hub->gameSettings;
  if (settings == nullptr || dialogs.queue == nullptr)
    return;
  platform::GameObject *window = dialogs.queue->gameObject()->FindChild("ModalGAMESET");
  platform::GameObject *panel = window != nullptr ? window->FindChild("Panel") : nullptr;
  if (panel == nullptr)
    return;
  platform::GameObject *content = Fill(panel, "GameSettings");
  settings->gameSound = VolumeRow(content, "GameSound", "Game sounds", 126);
  settings->stickCallSound = VolumeRow(content, "StickCallSound", "Stickman calls", 180);
  settings->diceOutSound = VolumeRow(content, "DiceOutSound", "Dice-out calls", 234);
  settings->stickCalls = OptionRow(content, "StickCalls", "Calls", 292, {"Full", "Short", "Turbo"});
  settings->dealerHelp = OptionRow(content, "DealerHelp", "Dealer help", 350, {"On", "Off"});
}

} // namespace

// Call this once per table: it adds components without looking for earlier ones, so a second call
// would double the toast queue and the idle check.
void BuildTableCalls(TableScreen &screen, const ModalScene &dialogs) {
  if (screen.dealerBanner != nullptr)
    BuildBanner(screen);
  BuildSettings(screen, dialogs);
  platform::GameObject *table = screen.hub->gameObject();
  if (auto *sounds = table->GetComponent<SoundManager>())
    sounds->EnablePitch = true;
  auto *toasts = table->AddComponent<ToastAdminGroup_Manager>();
  table->AddComponent<InGame_IdleChec>()->ToastManagerShow = toasts;
  // A server manager that already has a toast queue keeps it.
  if (screen.game != nullptr && screen.game->ServerManager != nullptr &&
      screen.game->ServerManager->ToastManagerShow == nullptr)
    screen.game->ServerManager->ToastManagerShow = toasts;
}

} // namespace velmora::app
