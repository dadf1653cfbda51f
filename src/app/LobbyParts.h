#pragma once
// The pieces the lobby's screens and dialogs share (the wallet, the tips, the table settings): boxes,
// captioned buttons, entry fields and option buttons in the lobby's colours, and the wallet's icons.

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/InputField.h"

class Toggles_Changable_Limited;
namespace platform::ui {
class Button;
class Image;
class Text;
} // namespace platform::ui

namespace velmora::app::lobby_parts {

inline constexpr platform::ui::Color kPanel{0.09f, 0.11f, 0.16f, 0.97f};
inline constexpr platform::ui::Color kInset{0.14f, 0.17f, 0.24f, 1};
inline constexpr platform::ui::Color kOrange{0.996f, 0.592f, 0, 1};
inline constexpr platform::ui::Color kGreen{0.12f, 0.55f, 0.30f, 1};
inline constexpr platform::ui::Color kSlate{0.20f, 0.26f, 0.36f, 1};
inline constexpr platform::ui::Color kCaption{0.74f, 0.78f, 0.85f, 1};
inline constexpr platform::ui::Color kGold{0.93f, 0.79f, 0.38f, 1};

// Registers the wallet's icons once.
void RegisterCoinSprites();
// A box with rounded corners at (x, y) of `parent`, w x h, with an orange edge when asked.
platform::ui::Image *Box(platform::GameObject *parent, const std::string &name, float x, float y, float w, float h,
                         platform::ui::Color colour, bool edged = false);
// A rounded button with a centred caption; `label` receives the caption when asked.
platform::ui::Button *CaptionedButton(platform::GameObject *parent, const std::string &name, const std::string &caption,
                                      float x, float y, float w, float h, platform::ui::Color colour, float size = 28,
                                      platform::ui::Text **label = nullptr,
                                      platform::ui::Color ink = platform::ui::Color::white());
// A white entry field with dark ink and a grey hint while empty.
platform::ui::InputField *EntryField(platform::GameObject *parent, const std::string &name, float x, float y, float w,
                                     float h, const std::string &hint, int limit,
                                     platform::ui::InputField::ContentType type =
                                         platform::ui::InputField::ContentType::Standard);
// A dim layer over the whole of `parent` (hidden), for a dialog drawn inside it.
platform::GameObject *Shade(platform::GameObject *parent, const std::string &name, float alpha = 0.65f);
// One option of a group: green while chosen, slate otherwise.
Toggles_Changable_Limited *OptionButton(platform::GameObject *parent, int id, const std::string &label, float x,
                                        float y, float w, float h, float size);

} // namespace velmora::app::lobby_parts
