/*
 * Supplies the building blocks the table screen is put together from: placed objects, images,
 * texts, lists, sliders, buttons and whole bet spots. Most of them go through Place, which turns
 * top-left coordinates with y growing downwards into anchors, and callers then adjust the
 * component they get back. Behaviours makes the bet-status objects and sets their label sprites.
 * Spot takes what MakeBetSpot builds and lays out its chips, label and caption, and LinkOdds then
 * pairs two finished spots.
 */
#include "app/TableScreenParts.h"

#include <algorithm>

#include "bets/DragAndDropCell.h"
#include "bets/OBJ_ContractField.h"
#include "bets/ObjectDetails.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UIObject.h"
#include "ui/RecyclableScrollRect.h"
#include "ui/Shiny_ButtonWithEvent.h"

namespace velmora::app::table_screen {

namespace ui = platform::ui;

// Anchors and pivot all sit at the top-left corner, so the position is the distance between the
// two corners. Anchored y grows upwards, hence the minus: y = 15 becomes -15. Code that changes
// the pivot or anchors afterwards must set the position again.
platform::GameObject *Place(platform::GameObject *parent, const std::string &name, float x, float y, float w,
                            float h) {
  auto *object = ui::CreateUIObject(name, parent);
  auto *rect = ui::RectOf(object);
  rect->set_anchorMin({0, 1});
  rect->set_anchorMax({0, 1});
  rect->set_pivot({0, 1});
  rect->set_sizeDelta({w, h});
  rect->set_anchoredPosition({x, -y});
  return object;
}

// With the anchors on the parent's corners, a zero size delta means exactly the parent's size,
// also after the parent is resized. It overwrites whatever Place set before.
void Stretch(platform::GameObject *object) {
  auto *rect = ui::RectOf(object);
  rect->set_anchorMin({0, 0});
  rect->set_anchorMax({1, 1});
  rect->set_pivot({0.5f, 0.5f});
  rect->set_sizeDelta({0, 0});
  rect->set_anchoredPosition({0, 0});
}

platform::GameObject *Fill(platform::GameObject *parent, const std::string &name) {
  auto *object = ui::CreateUIObject(name, parent);
  Stretch(object);
  return object;
}

ui::Image *Picture(platform::GameObject *parent, const std::string &name, const std::string &sprite, float x,
                   float y, float w, float h, ui::Color color) {
  auto *image = Place(parent, name, x, y, w, h)->AddComponent<ui::Image>();
  image->sprite = sprite;
  image->color = color;
  // Pictures are decoration by default and let the pointer through to the control beneath; a
  // caller that wants one to take clicks must turn this on.
  image->raycastTarget = false;
  return image;
}

ui::Text *Lettering(platform::GameObject *parent, const std::string &name, const std::string &text, float x,
                    float y, float w, float h, float size, bool bold, ui::Color color, ui::TextAnchor align) {
  auto *label = Place(parent, name, x, y, w, h)->AddComponent<ui::Text>();
  label->text = text;
  label->fontSize = size;
  label->fontStyle = bold ? ui::FontStyle::Bold : ui::FontStyle::Normal;
  label->color = color;
  label->alignment = align;
  // Text stays on one line unless the caller turns wrapping on.
  label->wrap = false;
  label->raycastTarget = false;
  return label;
}

RecyclableScrollRect *VerticalList(platform::GameObject *parent, float x, float y, float w, float h,
                                   const CellPrototype &rows, ui::Color back) {
  platform::GameObject *viewport = Place(parent, "Viewport", x, y, w, h);
  viewport->AddComponent<ui::Image>()->color = back;
  viewport->AddComponent<ui::RectMask2D>();
  auto *content = ui::RectOf(ui::CreateUIObject("Content", viewport));
  // The content spans the viewport's width and hangs from its top edge with the pivot there too,
  // so a change in height extends it downwards and leaves the first row in place.
  content->set_anchorMin({0, 1});
  content->set_anchorMax({1, 1});
  content->set_pivot({0.5f, 1});
  content->set_sizeDelta({0, h});
  auto *view = viewport->AddComponent<RecyclableScrollRect>();
  view->content = content;
  view->horizontal = false;
  view->movementType = ui::ScrollRect::MovementType::Clamped;
  // Nothing here starts the view or gives it data; that is left to the list's owner.
  view->SelfInitialize = false;
  view->PrototypeCell = rows;
  return view;
}

// The fill and the handle each stretch over their own area, and the slider then moves them within
// it. The handle's delta is added to its area's size, so it is not an absolute size. The fill
// ignores the pointer, while the knob's setting is left alone.
ui::Slider *ChipSlider(platform::GameObject *object, platform::GameObject *fillArea, ui::Color fillColour,
                       platform::GameObject *handleArea, ui::Vector2 handleDelta) {
  platform::GameObject *fill = Fill(fillArea, "Fill");
  auto *fillImage = fill->AddComponent<ui::Image>();
  fillImage->sprite = "button_rounded";
  fillImage->color = fillColour;
  fillImage->raycastTarget = false;
  platform::GameObject *handle = Fill(handleArea, "Handle");
  ui::RectOf(handle)->set_sizeDelta(handleDelta);
  auto *knob = handle->AddComponent<ui::Image>();
  knob->sprite = "chip_1";
  auto *slider = object->AddComponent<ui::Slider>();
  slider->fillRect = ui::RectOf(fill);
  slider->handleRect = ui::RectOf(handle);
  slider->targetGraphic = knob;
  slider->transition = ui::Selectable::Transition::None;
  return slider;
}

Shiny_ButtonWithEvent *ShinyBox(platform::GameObject *parent, const std::string &name, float x, float y, float w,
                                float h, ui::Color colour, ui::Color hovered) {
  platform::GameObject *object = Place(parent, name, x, y, w, h);
  auto *image = object->AddComponent<ui::Image>();
  image->sprite = "button_rounded";
  image->color = colour;
  auto *button = object->AddComponent<Shiny_ButtonWithEvent>();
  // The resting colour must equal the image's colour, or the box would change shade after the
  // first hover.
  button->NormalColor = colour;
  button->HoveredColor = hovered;
  return button;
}

// The two odds members for come and don't come are separate objects of one class, so a setting on
// one does not reach the other. The casts in the body are unchecked and rely on the types created
// in this list: a member given a type outside the cast's class must also leave the body.
Behaviours::Behaviours()
    : passLine(std::make_shared<BetsStatus_Scriptable_Contracted_Passline>()),
      passOdds(std::make_shared<BetsStatus_Scriptable_PasslineOdds>()),
      dontPass(std::make_shared<BetsStatus_Scriptable_Dark_DontPassline>()),
      dpOdds(std::make_shared<BetsStatus_Scriptable_Odds_PuckToggle>()),
      comeBar(std::make_shared<BetsStatus_Basic_Come>()), dcBar(std::make_shared<BetsStatus_Basic_DC>()),
      field(std::make_shared<BetsStatus_Basic_Field>()),
      basic(std::make_shared<BetsStatus_Scriptable_Basic>()), twoM(std::make_shared<BetsStatus_Basic_TwoM>()),
      horn(std::make_shared<BetsStatus_Basic_Horn>()),
      specialHorn(std::make_shared<BetsStatus_Basic_SpecialHorn>()),
      hop(std::make_shared<BetsStatus_Basic_Hop>()),
      hardway(std::make_shared<BetsStatus_Scriptable_Basic_Hardways_Puck>()),
      town(std::make_shared<BetsStatus_Scriptable_Town>()),
      dontCome(std::make_shared<BetsStatus_Scriptable_Dark_DC>()),
      dontComeOdds(std::make_shared<BetsStatus_Scriptable_Odds>()),
      lay(std::make_shared<BetsStatus_Scriptable_Basic_Puck_Lay>()),
      come(std::make_shared<BetsStatus_Scriptable_Contracted_Come>()),
      comeOdds(std::make_shared<BetsStatus_Scriptable_Odds>()),
      place(std::make_shared<BetsStatus_Scriptable_Basic_Place>()),
      buy(std::make_shared<BetsStatus_Scriptable_Basic_Puck_Buy>()) {
  // The labels' backgrounds: a white pill for ON and OFF, a dark one for the town bets' words.
  for (auto *puck : {static_cast<BetsStatus_Scriptable_Basic_Puck *>(hardway.get()),
                     static_cast<BetsStatus_Scriptable_Basic_Puck *>(lay.get()),
                     static_cast<BetsStatus_Scriptable_Basic_Puck *>(place.get()),
                     static_cast<BetsStatus_Scriptable_Basic_Puck *>(buy.get())}) {
    puck->LabelON = "label_pill";
    puck->LabelOFF = "label_pill";
  }
  auto *odds = static_cast<BetsStatus_Scriptable_Odds_PuckToggle *>(dpOdds.get());
  odds->LabelON = "label_pill";
  odds->LabelOFF = "label_pill";
  auto *towns = static_cast<BetsStatus_Scriptable_Town *>(town.get());
  towns->LabelLOCKED = towns->LabelWON = towns->LabelCONTRACTED = "label_dark";
}

namespace {

// A point of the spot (fractions from its top-left) as anchors of a child.
void AnchorAt(platform::GameObject *object, ui::Vector2 at, ui::Vector2 size, ui::Vector2 offset = {0, 0}) {
  // The point is measured from the top and anchors from the bottom, so (0.5, 0.25) becomes the
  // anchor (0.5, 0.75). Both anchors meet in that point, which keeps the child's size fixed when
  // the parent is resized. Unlike in Place, a positive y offset moves up.
  auto *rect = ui::RectOf(object);
  rect->set_anchorMin({at.x, 1 - at.y});
  rect->set_anchorMax({at.x, 1 - at.y});
  rect->set_pivot({0.5f, 0.5f});
  rect->set_sizeDelta(size);
  rect->set_anchoredPosition(offset);
}

void Centre(platform::GameObject *object, ui::Vector2 size, ui::Vector2 offset = {0, 0}) {
  AnchorAt(object, {0.5f, 0.5f}, size, offset);
}

} // namespace

// Places one bet spot and scales its chip parts from the look's chip size. The setup is taken by
// value, so the caller's copy keeps its caption flag.
ObjectDetails *Spot(platform::GameObject *parent, BetSpotSetup setup, float x, float y, float w, float h,
                    const SpotLook &look) {
  setup.withCaption = setup.withCaption || look.caption;
  ObjectDetails *spot = MakeBetSpot(parent, setup);
  platform::GameObject *root = spot->gameObject();
  auto *rect = ui::RectOf(root);
  rect->set_anchorMin({0, 1});
  rect->set_anchorMax({0, 1});
  rect->set_pivot({0, 1});
  rect->set_sizeDelta({w, h});
  rect->set_anchoredPosition({x, -y});

  if (!look.word.empty()) {
    auto *word = ui::CreateUIObject("Word", root);
    // First among the siblings, the word draws beneath everything else on the spot. Its height is
    // 0.3 of the spot's but at most 16: a spot 40 high gives 12, one 100 high gives 16.
    word->SetAsFirstSibling();
    AnchorAt(word, {0.5f, 0.5f}, {w * 0.8f, std::min(16.0f, h * 0.3f)});
    auto *image = word->AddComponent<ui::Image>();
    image->sprite = "print_word_" + look.word;
    image->color = look.wordColor;
    image->raycastTarget = false;
  }

  // The chip stack rests at the chip's place, at anchored position (0, 0) as the board expects.
  const float c = look.chipSize;
  AnchorAt(spot->ParentObj, look.chip, {c, c});
  Centre(spot->ChipsImg->gameObject(), {c, c});
  auto *inlay = ui::CreateUIObject("Inlay", spot->ParentObj);
  // Index 1 puts the inlay straight after the stack's first child, so it draws over that one and
  // under the rest.
  inlay->SetSiblingIndex(1);
  Centre(inlay, {c * 0.76f, c * 0.76f});
  auto *inlayImage = inlay->AddComponent<ui::Image>();
  inlayImage->sprite = "chip_inlay";
  inlayImage->raycastTarget = false;
  Centre(spot->ChipsValue->gameObject(), {c * 0.9f, c * 0.5f});
  // Four digits fit the inlay.
  spot->ChipsValue->fontSize = c * 0.28f;
  spot->ChipsValue->fontStyle = ui::FontStyle::Bold;
  spot->ChipsValue->color = ui::Color(0.08f, 0.08f, 0.08f);
  spot->ChipsValue->wrap = false;
  // The small chip sits at the stack's upper right: for a chip size of 50 it is 25 wide, with its
  // centre 25 to the right and 21 up.
  Centre(spot->VigImage->gameObject(), {c * 0.5f, c * 0.5f}, {c * 0.5f, c * 0.42f});
  spot->VigImage->sprite = "chip_1";
  Stretch(spot->VigText->gameObject());
  spot->VigText->fontSize = c * 0.2f;
  spot->VigText->fontStyle = ui::FontStyle::Bold;
  spot->VigText->color = ui::Color::white();

  // The ON and OFF label rides on the chips, so it shows only on a bet and travels with it.
  if (auto *label = spot->Status_Controller.OffChipsObj_Script) {
    // The new parent comes first, because the anchors set next are relative to it. The label's
    // size is fixed at 42 x 18; just its offset grows with the chip.
    label->gameObject()->SetParent(spot->ParentObj);
    Centre(label->gameObject(), {42, 18}, {c * 0.42f, c * 0.48f});
    label->Image->sprite = "label_pill";
    for (ui::Text *text : {label->Text_OFF, label->Text_ON}) {
      Stretch(text->gameObject());
      text->fontSize = 12;
      text->fontStyle = ui::FontStyle::Bold;
      text->color = ui::Color(0.05f, 0.05f, 0.05f);
      text->wrap = false;
    }
  }
  if (spot->for_to_text != nullptr) {
    auto *caption = spot->for_to_text;
    auto *captionRect = ui::RectOf(caption);
    const ui::Rect &r = look.captionRect;
    // The caption's rectangle is given in fractions from the top-left. With x 0.1, y 0.7, width
    // 0.8 and height 0.2, the anchors run from (0.1, 0.1) to (0.9, 0.3), and the zero delta below
    // makes the caption fill exactly that part.
    captionRect->set_anchorMin({r.x, 1 - r.y - r.height});
    captionRect->set_anchorMax({r.x + r.width, 1 - r.y});
    captionRect->set_sizeDelta({0, 0});
    captionRect->set_anchoredPosition({0, 0});
    auto *text = caption->GetComponent<ui::Text>();
    text->text = look.captionText;
    text->fontSize = look.captionSize;
    text->fontStyle = ui::FontStyle::Bold;
    text->color = look.captionColor;
    text->wrap = false;
    // The text is set even when the caption starts hidden, so it can be shown later without
    // further setup.
    caption->SetActive(look.captionShown);
    // Printed under the chips, as the words of the felt are.
    const auto &children = root->children();
    // This relies on the stack being a direct child of the root with the caption after it. With
    // the stack at 1 and the caption at 3, the caption moves to 1 and the stack to 2, so the chips
    // draw over it.
    const auto stack = std::find(children.begin(), children.end(), spot->ParentObj);
    caption->SetSiblingIndex(static_cast<int>(stack - children.begin()));
  }
  DragAndDropCell::AddTo(spot);
  return spot;
}

// Each spot points to the other, but just the second is marked as odds, so the argument order
// matters. Neither may be null, and linking a spot again does not clear its former partner's
// pointer.
void LinkOdds(ObjectDetails *bet, ObjectDetails *odds) {
  bet->Odds = odds;
  odds->Odds = bet;
  odds->Status_Controller.IsOdd = true;
}

} // namespace velmora::app::table_screen
