/*
 * Sets a chip image's picture from the value band of an amount, read from the table's picture
 * bank. With no image, no bank object or an empty bank the old picture stays. The board rules
 * forward to the same lookup.
 */
#include "bets/BDSSelectChip.h"

#include <algorithm>
#include <cstddef>

#include "bets/BettingRules.h"
#include "bets/ObjectDetails.h"
#include "platform/ui/Image.h"
#include "table/spriteEdit.h"

void BDSSelectChip::Change_Chip_Color(platform::ui::Image *image, int value) {
  if (image == nullptr || spriteEdit::ins == nullptr)
    return;
  const auto &bank = spriteEdit::ins->ChipsSprite;
  // A short bank gives its largest picture to the bands it lacks.
  if (!bank.empty())
    image->sprite = bank[std::min(ObjectDetails::ChipBand(static_cast<float>(value)), bank.size() - 1)];
}

void BettingRules::ChangeChipColor(platform::ui::Image *image, int chipValue) {
  BDSSelectChip::Change_Chip_Color(image, chipValue);
}
