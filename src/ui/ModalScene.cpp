/*
 * Builds the object tree of the dialog windows under a given canvas and returns the pieces other
 * code has to reach. BuildModalScene creates the queue object, MakeWindow hangs one child per
 * dialog kind under it with the shared parts, and the Add functions then fit the widgets of a
 * particular kind into that window's panel. Window names matter, because
 * ModalQueueBehaviour::Register finds the windows by them. Widgets are placed from the lower-left
 * corner of their parent, so larger y values are higher up.
 */
#include "ui/ModalScene.h"

#include <array>
#include <string>

#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Outline.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UIObject.h"
#include "round/DiceManager.h"
#include "ui/ModalBehaviour.h"
#include "ui/ModalBehaviourGameSettings.h"
#include "ui/ModalBehaviourJOINTABLE.h"
#include "ui/ModalBehaviourReBuyType1.h"
#include "ui/ModalBehaviourReBuyType2.h"
#include "ui/ModalBehaviourWinPanel.h"

using platform::GameObject;
using namespace platform::ui;
using UIModal::Type;

namespace {

// Many positions further down are plain numbers chosen for a panel of 1000 by 560, so changing
// either value means checking those as well.
constexpr float kPanelW = 1000;
constexpr float kPanelH = 560;
constexpr Color kPanelColour{0.09f, 0.11f, 0.16f, 1};
constexpr Color kConfirmColour{0.12f, 0.55f, 0.30f, 1};
constexpr Color kCancelColour{0.75f, 0.18f, 0.18f, 1};
constexpr Color kTitleColour{0.996f, 0.592f, 0, 1};
constexpr Color kInsetColour{0.14f, 0.17f, 0.24f, 1};
constexpr Color kCaptionColour{0.82f, 0.85f, 0.90f, 1};

GameObject *Stretch(const std::string &name, GameObject *parent) {
  auto *object = CreateUIObject(name, parent);
  auto *rt = RectOf(object);
  // Anchors at opposite corners with a zero size delta make the rect follow its parent's size.
  rt->set_anchorMin({0, 0});
  rt->set_anchorMax({1, 1});
  rt->set_sizeDelta({0, 0});
  return object;
}

// A rect with its lower-left corner at (x, y) inside the parent.
GameObject *Box(const std::string &name, GameObject *parent, float x, float y, float w, float h) {
  auto *object = CreateUIObject(name, parent);
  auto *rt = RectOf(object);
  rt->set_anchorMin({0, 0});
  rt->set_anchorMax({0, 0});
  rt->set_pivot({0, 0});
  rt->set_sizeDelta({w, h});
  rt->set_anchoredPosition({x, y});
  return object;
}

Text *Label(const std::string &name, GameObject *parent, float x, float y, float w, float h, float size,
            Color colour = Color::white(), TextAnchor anchor = TextAnchor::MiddleCenter) {
  auto *text = Box(name, parent, x, y, w, h)->AddComponent<Text>();
  text->fontSize = size;
  text->color = colour;
  text->alignment = anchor;
  // Labels lie on top of buttons and fields, so they must not catch the clicks meant for those.
  text->raycastTarget = false;
  return text;
}

Button *ConfirmButton(GameObject *parent, float x, float y, float w, float h, Text **caption) {
  // The caption pointer is written without a check, so callers must pass the address of a real
  // variable. Setting its text is left to them.
  auto *object = Box("ConfirmButton", parent, x, y, w, h);
  auto *image = object->AddComponent<Image>();
  image->sprite = "button_rounded";
  image->color = kConfirmColour;
  auto *button = object->AddComponent<Button>();
  *caption = Label("Text", object, 0, 0, w, h, 30);
  (*caption)->fontStyle = FontStyle::Bold;
  return button;
}

Shiny_ButtonWithEvent *CancelButton(GameObject *panel) {
  // The button starts at 914, 474 and is 66 wide and high, so it ends at 980 and 540, 20 short of
  // the panel's right and top edges.
  auto *object = Box("CancelButton", panel, kPanelW - 86, kPanelH - 86, 66, 66);
  auto *image = object->AddComponent<Image>();
  image->sprite = "button_rounded";
  auto *button = object->AddComponent<Shiny_ButtonWithEvent>();
  button->NormalColor = kCancelColour;
  button->HoveredColor = Color(0.9f, 0.3f, 0.3f, 1);
  Label("Text", object, 0, 0, 66, 66, 32)->fontStyle = FontStyle::Bold;
  object->FindChild("Text")->GetComponent<Text>()->text = "X";
  return button;
}

// The pieces every window shares: background, panel, title, message, confirm and cancel.
template <class Window> Window *MakeWindow(GameObject *queueObject, Type kind, bool withConfirm = true) {
  // The name must match the one Register builds, and the parent must be the queue object itself,
  // as only direct children are searched. Otherwise the kind has no window and its requests are
  // dropped.
  auto *object = Stretch("Modal" + UIModal::TypeName(kind), queueObject);
  auto *group = object->AddComponent<CanvasGroup>();
  auto *background = Stretch("Background", object);
  background->AddComponent<Image>()->color = Color(0, 0, 0, 0.65f);
  auto *panel = CreateUIObject("Panel", object);
  auto *rt = RectOf(panel);
  rt->set_anchorMin({0.5f, 0.5f});
  rt->set_anchorMax({0.5f, 0.5f});
  rt->set_sizeDelta({kPanelW, kPanelH});
  auto *panelImage = panel->AddComponent<Image>();
  panelImage->sprite = "panel";
  panelImage->color = kPanelColour;
  auto *outline = panel->AddComponent<Outline>();
  outline->effectColor = kTitleColour;
  outline->effectDistance = {3, -3};

  auto *window = object->AddComponent<Window>();
  window->BackgroundObject = background;
  window->ModalContainer = panel;
  window->cg = group;
  window->BackgroundOutline = outline;
  // The title covers heights 440 to 530, the message 160 to 410 and the confirm button 40 to 130.
  // Widgets added for one kind have to fit around these or move them.
  window->TitleText = Label("Title", panel, 70, kPanelH - 120, kPanelW - 140, 90, 44, kTitleColour);
  window->TitleText->fontStyle = FontStyle::Bold;
  window->MessageText = Label("Message", panel, 60, 160, kPanelW - 120, 250, 30);
  // When this is skipped, buttonConfirm and ButtonCaption are not set here, so such a window must
  // not go to a function that writes the caption.
  if (withConfirm) {
    Text *caption = nullptr;
    window->buttonConfirm = ConfirmButton(panel, (kPanelW - 360) / 2, 40, 360, 90, &caption);
    window->ButtonCaption = caption;
  }
  window->buttonCancel = CancelButton(panel);
  return window;
}

void AddJoinByCode(ModalBehaviourJOINTABLE *window) {
  auto *panel = window->ModalContainer.get();
  window->TitleText->text = "JOIN BY CODE";
  window->MessageText->text = "Enter the code of the table you were given";
  window->ButtonCaption->text = "Join";
  // The message under the title, the field under it, its status line between the field and the button.
  auto *message = RectOf(window->MessageText->gameObject());
  // From the top the parts now stand at 340 to 420 for the message, 214 to 302 for the field, 150
  // to 200 for the status and 40 to 130 for the button, so none overlap.
  message->set_anchoredPosition({60, 340});
  message->set_sizeDelta({kPanelW - 120, 80});
  auto *box = Box("CodeInput", panel, 250, 214, 500, 88);
  box->AddComponent<Image>()->color = Color::white();
  auto *rim = box->AddComponent<Outline>();
  rim->effectColor = kTitleColour;
  rim->effectDistance = {3, -3};
  auto *input = box->AddComponent<InputField>();
  auto *shown = Label("Text", box, 20, 0, 460, 88, 36, Color::black(), TextAnchor::MiddleCenter);
  // The typed text and the hint share one rectangle, 20 in from both sides of the 500 wide box, so
  // the field has to be told which label is which.
  input->textComponent = shown;
  auto *hint =
      Label("Placeholder", box, 20, 0, 460, 88, 30, Color(0.55f, 0.57f, 0.6f, 1), TextAnchor::MiddleCenter);
  hint->text = "Table code";
  input->placeholder = hint;
  window->CodeInput = input;
  window->CodeText = Label("Status", panel, 60, 150, kPanelW - 120, 50, 22);
}

void AddReBuyOffer(ModalBehaviourReBuyType1 *window) {
  auto *panel = window->ModalContainer.get();
  window->TitleText->text = "RE-BUY";
  // The message would lie across the lines added below. It is switched off and not removed, so
  // MessageText still points at a real label.
  window->MessageText->gameObject()->SetActive(false);
  window->CurrentBankrollText = Label("Bankroll", panel, 60, 350, kPanelW - 120, 50, 32);
  window->AfterRebuyText = Label("AfterRebuy", panel, 60, 290, kPanelW - 120, 50, 32);
  window->RemainingText = Label("Remaining", panel, 60, 170, kPanelW - 120, 80, 26);
  // The amount has no label of its own: writing RebuyAmountText changes the caption of the confirm
  // button.
  window->RebuyAmountText = window->ButtonCaption;
}

void AddReBuyNotice(ModalBehaviourReBuyType2 *window) {
  auto *panel = window->ModalContainer.get();
  window->TitleText->text = "RE-BUY";
  window->MessageText->gameObject()->SetActive(false);
  // The four lines start at heights 300, 240, 195 and 145, and the lowest stays clear of the
  // confirm button, which ends at 130.
  window->ExplanationText = Label("Explanation", panel, 60, 300, kPanelW - 120, 130, 26);
  window->BankrollText = Label("Bankroll", panel, 60, 240, kPanelW - 120, 50, 32);
  window->PercentageText = Label("Percentage", panel, 60, 195, kPanelW - 120, 40, 24);
  window->RemainingText = Label("Remaining", panel, 60, 145, kPanelW - 120, 40, 24);
  window->ButtonCaption->text = "Request Re-Buy";
}

void AddWinButtons(ModalBehaviourWinPanel *window) {
  auto *panel = window->ModalContainer.get();
  // These point at the window's own members, so assigning through them in the loop fills Button1
  // to Button4 in order.
  platform::Ref<Button> *slots[] = {&window->Button1, &window->Button2, &window->Button3, &window->Button4};
  for (int i = 0; i < 4; ++i) {
    Text *caption = nullptr;
    // Each step of 235 is a 215 wide button plus a gap of 20. The fourth starts at 745 and ends at
    // 960, which leaves 40 on the right as on the left.
    auto *button = ConfirmButton(panel, 40 + i * 235.0f, 40, 215, 90, &caption);
    // ConfirmButton gives each button the same object name, so they are renamed Button1 to Button4
    // to tell them apart.
    button->gameObject()->set_name("Button" + std::to_string(i + 1));
    caption->fontSize = 24;
    *slots[i] = button;
  }
}

// Three rows under the message, each a caption on the left and its figure on the right, on an inset
// a shade lighter than the panel; the panel colours the figures and rewrites the changing captions.
HouseEdgePanelTexts AddHouseEdgeRows(ModalBehaviour *window) {
  auto *panel = window->ModalContainer.get();
  auto *message = RectOf(window->MessageText->gameObject());
  message->set_anchoredPosition({60, 360});
  message->set_sizeDelta({kPanelW - 120, 80});
  window->MessageText->fontSize = 24;
  auto *inset = Box("Figures", panel, 100, 145, kPanelW - 200, 205);
  auto *image = inset->AddComponent<Image>();
  image->sprite = "button_rounded";
  image->color = kInsetColour;
  image->raycastTarget = false;

  struct Row {
    Text *caption;
    Text *figure;
  };
  // Heights count from the bottom of the inset, not of the panel. Rows start at 135, 72 and 9 and
  // are 60 high, which leaves 3 between them. A caption runs from 40 to 480 and its figure from
  // there to 760, inside a width of 800.
  auto row = [&](const std::string &name, float y, const std::string &caption, const std::string &figure) {
    Row out{Label(name + "Caption", inset, 40, y, 440, 60, 30, kCaptionColour, TextAnchor::MiddleLeft),
            Label(name, inset, 480, y, 280, 60, 36, Color::white(), TextAnchor::MiddleRight)};
    out.caption->text = caption;
    out.figure->text = figure;
    out.figure->fontStyle = FontStyle::Bold;
    return out;
  };
  HouseEdgePanelTexts texts;
  texts.totalBets = row("TotalBets", 135, "TOTAL BETS", "0").figure;
  const Row edge = row("HouseEdge", 72, "HOUSE EDGE", "N/A");
  texts.houseEdge = edge.figure;
  texts.houseEdgeUp = edge.caption;
  const Row loss = row("ExpectedLoss", 9, "Expected Loss", "N/A");
  texts.expectedLoss = loss.figure;
  texts.expectedLossUp = loss.caption;
  // With rich text off, brackets in a caption written later appear as plain characters and are not
  // read as tags.
  texts.expectedLossUp->richText = false;
  return texts;
}

// Two rows of six white die faces, one face of each row picked (shown red by the dice manager), under a
// caption for each die; the confirm rolls the two faces picked.
ManualRollPicker AddRollPicker(ModalBehaviour *window) {
  auto *panel = window->ModalContainer.get();
  // The window writes the request's message (none for this screen) where the faces stand.
  window->MessageText->gameObject()->SetActive(false);
  Label("Instruction", panel, 60, 385, kPanelW - 120, 44, 28, kCaptionColour)->text = "Pick a face for each die";
  ManualRollPicker picker;
  constexpr float kFace = 96, kGap = 22, kCaptionW = 150;
  // The row width is 150 + 6 * 96 + 5 * 22 = 836, so rows start at 82 and are centred in the
  // panel.
  constexpr float kRowsX = (kPanelW - (kCaptionW + 6 * kFace + 5 * kGap)) / 2;
  const auto row = [&](const std::string &name, float y, std::array<Toggle *, 6> &faces) {
    auto *rowObject = Box(name, panel, kRowsX, y, kCaptionW + 6 * kFace + 5 * kGap, kFace);
    // Each row has its own group, so picking a face for one die leaves the pick for the other
    // alone.
    auto *group = rowObject->AddComponent<ToggleGroup>();
    Label(name + "Caption", rowObject, 0, 0, kCaptionW - 20, kFace, 30, kCaptionColour, TextAnchor::MiddleLeft)
        ->text = name == "Dice1" ? "Die 1" : "Die 2";
    for (int j = 0; j < 6; ++j) {
      // Faces are 118 apart: face 1 starts at 150, and face 6 starts at 740 and ends at 836, the
      // width of the row. Index j of the array holds face j + 1.
      auto *face = Box(std::to_string(j + 1), rowObject, kCaptionW + j * (kFace + kGap), 0, kFace, kFace);
      auto *image = face->AddComponent<Image>();
      image->sprite = "dice_white_" + std::to_string(j + 1);
      auto *toggle = face->AddComponent<Toggle>();
      toggle->targetGraphic = image;
      toggle->transition = Toggle::Transition::None;
      toggle->set_group(group);
      faces[static_cast<std::size_t>(j)] = toggle;
    }
    return group;
  };
  picker.row1 = row("Dice1", 265, picker.faces1);
  picker.row2 = row("Dice2", 150, picker.faces2);
  // The window must have been made with its confirm button, because a listener is added to it at
  // once.
  picker.confirm = window->buttonConfirm.get();
  // Heard before the window's own confirm, so the roll sent carries the faces picked.
  picker.confirm->onClick.AddListener([] {
    if (DiceManager::ins != nullptr)
      DiceManager::ins->OnSelectBtnCall();
  });
  return picker;
}

} // namespace

ModalScene BuildModalScene(GameObject *canvas) {
  platform::Scene::Construction construction(canvas->scene());
  ModalScene out;
  auto *queueObject = Stretch("ModalQueue", canvas);
  out.queue = queueObject->AddComponent<ModalQueueBehaviour>();
  // While this is off the general queue does not drain, and requests sent through
  // ModalMessage::Show would stay there.
  out.queue->AlwaysOpen = true;

  for (const auto kind : {Type::GAMESET, Type::TABRULES}) {
    auto *settings = MakeWindow<ModalBehaviourGameSettings>(queueObject, kind);
    settings->TitleText->text = kind == Type::GAMESET ? "TABLE SETTINGS" : "TABLE RULES";
    settings->ButtonCaption->text = "Close";
  }
  auto *roll = MakeWindow<ModalBehaviourGameSettings>(queueObject, Type::ROLLSCREEN);
  roll->RollScreen = true;
  roll->TitleText->text = "MANUAL ROLL";
  roll->ButtonCaption->text = "Roll";
  out.rollPicker = AddRollPicker(roll);
  AddJoinByCode(MakeWindow<ModalBehaviourJOINTABLE>(queueObject, Type::JOINTABLE));
  AddReBuyOffer(MakeWindow<ModalBehaviourReBuyType1>(queueObject, Type::REB));
  AddReBuyNotice(MakeWindow<ModalBehaviourReBuyType2>(queueObject, Type::REBA));
  // Built without the shared confirm button, since the four win buttons take its place along the
  // bottom of the panel.
  AddWinButtons(MakeWindow<ModalBehaviourWinPanel>(queueObject, Type::WIN, false));

  out.holder = queueObject->AddComponent<ModalContainerBehaviour>();
  // A kind that is in none of the lists here gets no window, so its requests are reported and
  // dropped by EnqueueMessage.
  for (const auto kind :
       {Type::NEWTABLE, Type::LEADERBOARD, Type::TVELMORA, Type::DELETETABLE, Type::WARNING3, Type::TABLECODE,
        Type::CLOSENOX, Type::CHART, Type::WARNING3A, Type::USERPROFILE, Type::CONTACTUS, Type::HOUSEEDGE,
        Type::ROLLDISTRIBUTION, Type::DEFINITIONS, Type::ROLLSTATISTICS, Type::TIPEDEALER, Type::CCRECEIP}) {
    auto *window = MakeWindow<ModalBehaviour>(queueObject, kind);
    // Warnings, errors and the table join error share this one window, so its title is the one
    // ColourTitle has to reach.
    if (kind == Type::WARNING3)
      out.holder->ErModal_Title = window->TitleText;
    if (kind == Type::HOUSEEDGE)
      out.houseEdgePanel = AddHouseEdgeRows(window);
  }
  return out;
}
