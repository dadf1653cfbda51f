#include "app/LobbyParts.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "app/TableScreenParts.h"
#include "platform/render/SpriteRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/Text.h"
#include "ui/Toggles_Changable_Limited.h"

namespace velmora::app::lobby_parts {

namespace ui = platform::ui;
using table_screen::Fill;
using table_screen::Lettering;
using table_screen::Place;

namespace {

void Ink(cairo_t *cr, double r, double g, double b, ui::Color tint) {
  cairo_set_source_rgba(cr, r * tint.r, g * tint.g, b * tint.b, tint.a);
}

void Disc(cairo_t *cr, double cx, double cy, double r, ui::Color c, ui::Color tint) {
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  Ink(cr, c.r, c.g, c.b, tint);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, std::max(1.0, r * 0.08));
  Ink(cr, c.r * 0.55, c.g * 0.55, c.b * 0.55, tint);
  cairo_stroke(cr);
}

using Paint = void (*)(cairo_t *, double cx, double cy, double r, ui::Color tint);

void Coin(cairo_t *cr, double cx, double cy, double r, ui::Color tint) {
  cairo_set_line_width(cr, r * 0.1);
  cairo_arc(cr, cx, cy, r * 0.68, 0, 2 * M_PI);
  Ink(cr, 0.62, 0.45, 0.08, tint);
  cairo_stroke(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, r * 0.9);
  cairo_text_extents_t e;
  cairo_text_extents(cr, "cc", &e);
  cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
  cairo_show_text(cr, "cc");
}

void Bank(cairo_t *cr, double cx, double cy, double r, ui::Color tint) {
  Ink(cr, 1, 1, 1, tint);
  cairo_move_to(cr, cx - r * 0.55, cy - r * 0.18);
  cairo_line_to(cr, cx, cy - r * 0.55);
  cairo_line_to(cr, cx + r * 0.55, cy - r * 0.18);
  cairo_close_path(cr);
  cairo_fill(cr);
  for (int i = 0; i < 4; ++i)
    cairo_rectangle(cr, cx - r * 0.45 + i * r * 0.27, cy - r * 0.1, r * 0.13, r * 0.42);
  cairo_rectangle(cr, cx - r * 0.56, cy + r * 0.36, r * 1.12, r * 0.14);
  cairo_fill(cr);
}

void Transfer(cairo_t *cr, double cx, double cy, double r, ui::Color tint) {
  Ink(cr, 1, 1, 1, tint);
  cairo_set_line_width(cr, r * 0.12);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_move_to(cr, cx - r * 0.45, cy - r * 0.2);
  cairo_line_to(cr, cx + r * 0.45, cy - r * 0.2);
  cairo_line_to(cr, cx + r * 0.22, cy - r * 0.42);
  cairo_move_to(cr, cx + r * 0.45, cy + r * 0.2);
  cairo_line_to(cr, cx - r * 0.45, cy + r * 0.2);
  cairo_line_to(cr, cx - r * 0.22, cy + r * 0.42);
  cairo_stroke(cr);
}

void Message(cairo_t *cr, double cx, double cy, double r, ui::Color tint) {
  Ink(cr, 1, 1, 1, tint);
  cairo_set_line_width(cr, r * 0.1);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_rectangle(cr, cx - r * 0.5, cy - r * 0.32, r, r * 0.64);
  cairo_stroke(cr);
  cairo_move_to(cr, cx - r * 0.5, cy - r * 0.32);
  cairo_line_to(cr, cx, cy + r * 0.06);
  cairo_line_to(cr, cx + r * 0.5, cy - r * 0.32);
  cairo_stroke(cr);
}

void Register(const std::string &name, Paint paint, ui::Color disc) {
  auto &sprites = platform::render::SpriteRegistry::Default();
  if (sprites.Has(name))
    return;
  sprites.Register(name, [paint, disc](cairo_t *cr, double x, double y, double w, double h, ui::Color tint) {
    const double r = std::min(w, h) / 2 - 1, cx = x + w / 2, cy = y + h / 2;
    Disc(cr, cx, cy, r, disc, tint);
    paint(cr, cx, cy, r, tint);
  });
}

} // namespace

void RegisterCoinSprites() {
  Register("coins_coin", Coin, {0.96f, 0.78f, 0.26f, 1});
  Register("coins_bank", Bank, {0.16f, 0.55f, 0.30f, 1});
  Register("coins_transfer", Transfer, {0.30f, 0.36f, 0.48f, 1});
  Register("coins_message", Message, {0.16f, 0.45f, 0.75f, 1});
}

ui::Image *Box(platform::GameObject *parent, const std::string &name, float x, float y, float w, float h,
               ui::Color colour, bool edged) {
  auto *image = Place(parent, name, x, y, w, h)->AddComponent<ui::Image>();
  // The rounded button's corners grow with its height; large boxes take the dialogs' panel.
  image->sprite = h > 140 ? "panel" : "button_rounded";
  image->color = colour;
  if (edged) {
    auto *outline = image->gameObject()->AddComponent<ui::Outline>();
    outline->effectColor = kOrange;
    outline->effectDistance = {2, -2};
  }
  return image;
}

ui::Button *CaptionedButton(platform::GameObject *parent, const std::string &name, const std::string &caption, float x,
                            float y, float w, float h, ui::Color colour, float size, ui::Text **label, ui::Color ink) {
  ui::Image *image = Box(parent, name, x, y, w, h, colour);
  ui::Text *text = Lettering(image->gameObject(), "Text", caption, 0, 0, w, h, size, true, ink);
  if (label != nullptr)
    *label = text;
  return image->gameObject()->AddComponent<ui::Button>();
}

ui::InputField *EntryField(platform::GameObject *parent, const std::string &name, float x, float y, float w, float h,
                           const std::string &hint, int limit, ui::InputField::ContentType type) {
  ui::Image *back = Box(parent, name, x, y, w, h, ui::Color::white());
  auto *field = back->gameObject()->AddComponent<ui::InputField>();
  field->characterLimit = limit;
  field->contentType = type;
  const float size = std::min(28.0f, h * 0.5f);
  field->textComponent = Lettering(back->gameObject(), "Text", "", 16, 0, w - 32, h, size, false,
                                   ui::Color{0.10f, 0.10f, 0.12f, 1}, ui::TextAnchor::MiddleLeft);
  field->placeholder = Lettering(back->gameObject(), "Hint", hint, 16, 0, w - 32, h, size, false,
                                 ui::Color{0.55f, 0.57f, 0.62f, 1}, ui::TextAnchor::MiddleLeft);
  return field;
}

platform::GameObject *Shade(platform::GameObject *parent, const std::string &name, float alpha) {
  platform::GameObject *shade = Fill(parent, name);
  shade->AddComponent<ui::Image>()->color = ui::Color{0, 0, 0, alpha};
  shade->SetActive(false);
  return shade;
}

Toggles_Changable_Limited *OptionButton(platform::GameObject *parent, int id, const std::string &label, float x,
                                        float y, float w, float h, float size) {
  ui::Image *image = Box(parent, "Option" + std::to_string(id), x, y, w, h, kInset);
  platform::GameObject *o = image->gameObject();
  auto *option = o->AddComponent<Toggles_Changable_Limited>();
  option->btn = o->AddComponent<ui::Button>();
  option->btn->transition = ui::Button::Transition::None;
  option->_imgToggle = image;
  option->spriteIcon_On = option->spriteIcon_Off = "button_rounded";
  option->ChangeImageColor = true;
  option->colorTxtON = kGreen;
  option->colortTxtOff = kInset;
  option->Label = Lettering(o, "Label", label, 0, 0, w, h, size);
  option->ID = id;
  return option;
}

} // namespace velmora::app::lobby_parts
