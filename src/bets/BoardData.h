#pragma once
// One number box of the board, with its spots at fixed places: 0 the don't-come number, 1 its odds,
// 3 the lay bet, 5 the come number, 6 its odds, 7 the place bet, 8 the buy bet.

#include <array>
#include <cstddef>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class ObjectDetails;

class BoardData : public platform::Component {
public:
  static constexpr std::size_t DontCome = 0, DontComeOdds = 1, Lay = 3, Come = 5, ComeOdds = 6, Place = 7,
                               Buy = 8;

  platform::ui::Image *Puckimg = nullptr;
  std::array<platform::GameObject *, 9> mineAllObj{};
  std::array<ObjectDetails *, 9> mineAllObj_Scripts{};
  platform::ui::Text *PayoutTxt = nullptr;
  int BoardIndex = 0;

  // The box's number: its object's name read as a whole number, 0 when it is not one. Objects are
  // named when they are made, so it is read once, the first time it is asked: every practice roll
  // asks it of every box several times.
  int Number() const { return numberRead_ ? number_ : ReadNumber(); }

  // The position of a number's box among the boxes kept in number order, the first box holding the
  // lowest number of the layout; -1 for a number the layout has no box for.
  static int PositionOf(int number, int firstBoardIndex) {
    if (number == 7)
      return -1;
    return number - (number > 7 ? 1 : 0) - firstBoardIndex;
  }

private:
  int ReadNumber() const;

  mutable int number_ = 0;
  mutable bool numberRead_ = false;
};
