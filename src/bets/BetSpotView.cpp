/*
 * Builds a bet spot as a small object tree and hands its parts to the spot component. The root
 * catches the pointer and carries the bet's details; the chip stack, and the label and caption if
 * asked for, hang below it and start hidden. The caller gets the spot with no stake set here.
 */
#include "bets/BetSpotView.h"

#include "bets/HouseEdgeFigures.h"
#include "bets/OBJ_ContractField.h"
#include "bets/ObjectDetails.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIObject.h"

namespace {

// Texts and images made by these helpers ignore the pointer, so a tap on a chip or label still
// reaches the root's tap area.
platform::ui::Text *AddText(platform::GameObject *parent, const std::string &name) {
  auto *object = platform::ui::CreateUIObject(name, parent);
  auto *text = object->AddComponent<platform::ui::Text>();
  text->alignment = platform::ui::TextAnchor::MiddleCenter;
  text->raycastTarget = false;
  return text;
}

platform::ui::Image *AddImage(platform::GameObject *parent, const std::string &name) {
  auto *object = platform::ui::CreateUIObject(name, parent);
  auto *image = object->AddComponent<platform::ui::Image>();
  image->raycastTarget = false;
  return image;
}

} // namespace

ObjectDetails *MakeBetSpot(platform::GameObject *parent, const BetSpotSetup &setup) {
  auto *root =
      platform::ui::CreateUIObject(setup.objectName.empty() ? setup.betName : setup.objectName, parent);
  // The tap area: an invisible graphic that catches the pointer.
  auto *area = root->AddComponent<platform::ui::Image>();
  // Zero alpha hides the graphic while its pointer catching is left on, unlike the pictures below.
  area->color = platform::ui::Color(1, 1, 1, 0);
  auto *spot = root->AddComponent<ObjectDetails>();
  spot->BetName = setup.betName;
  spot->BoardID = setup.boardId;
  // A layout without factors of its own takes its bet's.
  spot->houseFactors = setup.houseFactors.empty() ? HouseFactors(setup.betName) : setup.houseFactors;
  spot->Status_Controller.BetsChangeUI = setup.behaviour;
  spot->Status_Controller.IsOdd = setup.isOdd;

  // Chip, amount and commission share this parent, so one switch shows or hides them together. The
  // commission has its own switch within it, and its text sits under its picture to follow it.
  auto *stack = platform::ui::CreateUIObject("Chips", root);
  spot->ParentObj = stack;
  spot->RectTrans = platform::ui::RectOf(stack);
  spot->ChipsImg = AddImage(stack, "Chip");
  spot->ChipsImg->sprite = ObjectDetails::ChipSprite(0);
  spot->ChipsValue = AddText(stack, "Amount");
  spot->VigImage = AddImage(stack, "Commission");
  spot->VigText = AddText(spot->VigImage->gameObject(), "CommissionAmount");
  spot->VigImage->gameObject()->SetActive(false);
  stack->SetActive(false);

  // Without a label or caption the spot's matching pointer is not set here, so code using it must
  // allow for that.
  if (setup.withLabel) {
    auto *labelObject = platform::ui::CreateUIObject("Label", root);
    auto *label = labelObject->AddComponent<OBJ_ContractField>();
    label->Image = labelObject->AddComponent<platform::ui::Image>();
    label->Image->raycastTarget = false;
    label->Text_OFF = AddText(labelObject, "First");
    label->Text_OFF->text = "OFF";
    label->Text_ON = AddText(labelObject, "Second");
    label->Text_ON->text = "ON";
    labelObject->SetActive(false);
    spot->Status_Controller.OffChipsObj_Script = label;
  }
  if (setup.withCaption) {
    auto *caption = AddText(root, "Caption");
    spot->for_to_text = caption->gameObject();
    caption->gameObject()->SetActive(false);
  }
  return spot;
}
