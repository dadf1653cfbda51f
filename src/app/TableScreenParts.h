#pragma once
// The pieces the table screen's builders share: rects placed from their parent's top-left corner
// (y down, canvas units), printed pictures and lettering, and bet spots with their chip stack, status
// label, caption and drag parts laid out over their printed area.

#include <memory>
#include <string>

#include "bets/BetSpotView.h"
#include "bets/BetsStatus_Scriptable_Basic.h"
#include "bets/BetsStatus_Scriptable_Basic_Puck.h"
#include "bets/BetsStatus_Scriptable_Contracted.h"
#include "bets/BetsStatus_Scriptable_Dark.h"
#include "bets/BetsStatus_Scriptable_Odds.h"
#include "bets/BetsStatus_Scriptable_Town.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/CellPrototype.h"

class ObjectDetails;
class RecyclableScrollRect;
class Shiny_ButtonWithEvent;
namespace platform::ui {
class Slider;
}

namespace velmora::app::table_screen {

// Tells a list's owner when its panel shows or hides, so it loads only while it can be seen.
template <class Owner, void (Owner::*Shown)(), void (Owner::*Hidden)()>
class PanelWatch : public platform::Component {
public:
  platform::Ref<Owner> owner;
  void OnEnable() override {
    if (Owner *o = owner.get())
      (o->*Shown)();
  }
  void OnDisable() override {
    if (Owner *o = owner.get())
      (o->*Hidden)();
  }
};

// The printed lines' and letters' colour.
inline const platform::ui::Color kPrint{0.96f, 0.96f, 0.92f, 1};
// The bands' colour around the board.
inline const platform::ui::Color kBand{0.035f, 0.07f, 0.055f, 1};

// A rect of `parent` at (x, y) from its top-left corner, w x h.
platform::GameObject *Place(platform::GameObject *parent, const std::string &name, float x, float y, float w,
                            float h);
// A rect filling its parent.
platform::GameObject *Fill(platform::GameObject *parent, const std::string &name);
void Stretch(platform::GameObject *object);
platform::ui::Image *Picture(platform::GameObject *parent, const std::string &name, const std::string &sprite,
                             float x, float y, float w, float h,
                             platform::ui::Color color = platform::ui::Color::white());
platform::ui::Text *Lettering(platform::GameObject *parent, const std::string &name, const std::string &text,
                              float x, float y, float w, float h, float size, bool bold = true,
                              platform::ui::Color color = kPrint,
                              platform::ui::TextAnchor align = platform::ui::TextAnchor::MiddleCenter);

// A vertical recycling list at (x, y, w, h) of `parent`: a masked viewport with its content anchored at
// the top, set up by its lazy list rather than by itself, building its rows from `rows`; `back` tints
// the viewport behind the rows.
RecyclableScrollRect *VerticalList(platform::GameObject *parent, float x, float y, float w, float h,
                                   const CellPrototype &rows,
                                   platform::ui::Color back = platform::ui::Color(1, 1, 1, 0));

// A slider on `object`: its fill, a rounded bar in `fillColour`, grows in `fillArea`; its handle, a chip
// whose rect is `handleDelta` larger than `handleArea`, rides in that area.
platform::ui::Slider *ChipSlider(platform::GameObject *object, platform::GameObject *fillArea,
                                 platform::ui::Color fillColour, platform::GameObject *handleArea,
                                 platform::ui::Vector2 handleDelta);

// A rounded panel at (x, y, w, h) of `parent` in `colour` that is a button, lit to `hovered` under the pointer.
Shiny_ButtonWithEvent *ShinyBox(platform::GameObject *parent, const std::string &name, float x, float y, float w,
                                float h, platform::ui::Color colour, platform::ui::Color hovered);

// The behaviour of each kind of bet, one shared instance per kind.
struct Behaviours {
  Behaviours();
  std::shared_ptr<BetsStatus_ScriptableObject> passLine, passOdds, dontPass, dpOdds, comeBar, dcBar, field,
      basic, twoM, horn, specialHorn, hop, hardway, town, dontCome, dontComeOdds, lay, come, comeOdds, place,
      buy;
};

// Where a spot's parts go, as fractions of its rect from the top-left corner.
struct SpotLook {
  platform::ui::Vector2 chip{0.5f, 0.5f};
  float chipSize = 46;
  // A printed word behind the chips (a cell's "LAY", "BUY"...), empty for none.
  std::string word;
  platform::ui::Color wordColor = kPrint;
  // The caption's rect (fractions of the spot), when the spot has one.
  bool caption = false;
  platform::ui::Rect captionRect{0, 0.72f, 1, 0.26f};
  float captionSize = 16;
  std::string captionText;
  bool captionShown = true;
  platform::ui::Color captionColor = kPrint;
};

// The odds cells' caption, lit over their printed word while the odds can be taken.
inline const platform::ui::Color kOddsOpen{1, 0.84f, 0.36f, 1};

// A bet spot over (x, y, w, h) of `parent`, with its drag parts.
ObjectDetails *Spot(platform::GameObject *parent, BetSpotSetup setup, float x, float y, float w, float h,
                    const SpotLook &look = {});
// Links a bet and its odds both ways.
void LinkOdds(ObjectDetails *bet, ObjectDetails *odds);

} // namespace velmora::app::table_screen
