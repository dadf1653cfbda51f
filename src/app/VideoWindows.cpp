/*
 * Draws the round video icons as vector sprites and builds two kinds of video interface: the
 * movable window for one broadcast, and the conference view with its grid, set-up panel and join
 * switches. Sprites are registered first, because the widgets refer to them by name. The builders
 * create object trees, store the parts in the behaviour that works with them and connect controls
 * to its methods through captured pointers. Windows and conference tiles are made on demand: the
 * layer and the conference each receive a function that builds one under a given parent. The
 * settings panels, the conference view and its notice start hidden.
 */
#include "app/VideoWindows.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/LobbyParts.h"
#include "app/TableScreen.h"
#include "app/TableScreenParts.h"
#include "platform/render/SpriteRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIObject.h"
#include "social/ConferenceApp.h"
#include "social/ConferenceController.h"
#include "social/UIClickController.h"
#include "social/UIDragableElement.h"
#include "social/UIVideoScreen.h"
#include "social/UIVideoScreenSettingsGroup.h"
#include "social/VideoData.h"
#include "social/VideoSurfaceView.h"
#include "social/VideoWindowLayer.h"
#include "table/UIManager.h"

namespace velmora::app {

namespace ui = platform::ui;
using table_screen::Lettering;
using table_screen::Picture;
using table_screen::Place;

namespace {

constexpr float kRow = 40;    // the name row and the button row
constexpr float kButton = 34; // a round button
constexpr float kStrip = 46;  // the settings strip over the video's foot
const ui::Color kFrame{0.06f, 0.09f, 0.08f, 1};
const ui::Color kRim{0.72f, 0.58f, 0.25f, 1};
const ui::Color kStripColor{0, 0, 0, 0.55f};

// --- icons: a green disc (red for the stopping ones) with a cream line drawing -----------------------

void Disc(cairo_t *cr, double cx, double cy, double r, bool red, ui::Color tint) {
  // Expects an empty path, because cairo_arc would draw a line from an existing current point to
  // the start of the arc.
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  // Each fixed colour is multiplied by the tint, so a white tint leaves it unchanged and the
  // tint's alpha fades the disc.
  if (red)
    cairo_set_source_rgba(cr, 0.78 * tint.r, 0.2 * tint.g, 0.18 * tint.b, tint.a);
  else
    cairo_set_source_rgba(cr, 0.16 * tint.r, 0.42 * tint.g, 0.28 * tint.b, tint.a);
  // Keeps the circle's path so that the stroke below can draw the rim on it; the stroke then
  // clears it for the next shape.
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, r * 0.1);
  cairo_set_source_rgba(cr, 0.72 * tint.r, 0.58 * tint.g, 0.25 * tint.b, tint.a);
  cairo_stroke(cr);
}

// The colour stays set for later fills and strokes, so a painter calls this once, before its first
// one.
void Cream(cairo_t *cr, ui::Color tint) {
  cairo_set_source_rgba(cr, 0.96 * tint.r, 0.94 * tint.g, 0.86 * tint.b, tint.a);
}

// Runs from the upper left to the lower right. With r = 16 the ends lie 8.8 from the centre on
// both axes, about 12.4 away, so the line and its round caps stay inside the disc.
void Slash(cairo_t *cr, double cx, double cy, double r, ui::Color tint) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, cx - r * 0.55, cy - r * 0.55);
  cairo_line_to(cr, cx + r * 0.55, cy + r * 0.55);
  cairo_set_line_width(cr, r * 0.16);
  Cream(cr, tint);
  cairo_stroke(cr);
}

void Mic(cairo_t *cr, double cx, double cy, double r, ui::Color tint) {
  const double w = r * 0.34, top = cy - r * 0.55, bottom = cy + r * 0.1;
  cairo_new_sub_path(cr);
  // Cairo's y axis points down, so PI to 2 PI is the upper half circle and 0 to PI the lower.
  // cairo_arc joins the second arc to the first with a straight line, and closing the path adds
  // the other side, which completes the capsule.
  cairo_arc(cr, cx, top + w / 2, w / 2, M_PI, 2 * M_PI);
  cairo_arc(cr, cx, bottom - w / 2, w / 2, 0, M_PI);
  cairo_close_path(cr);
  Cream(cr, tint);
  cairo_fill(cr);
  // The holder under the capsule. Its lowest point is cy - 0.1 r + 0.34 r = cy + 0.24 r, exactly
  // where the stem starts, so a change to its radius or centre has to move the stem as well.
  cairo_arc(cr, cx, cy - r * 0.1, r * 0.34, 0.15 * M_PI, 0.85 * M_PI);
  cairo_move_to(cr, cx, cy + r * 0.24);
  cairo_line_to(cr, cx, cy + r * 0.48);
  cairo_move_to(cr, cx - r * 0.2, cy + r * 0.5);
  cairo_line_to(cr, cx + r * 0.2, cy + r * 0.5);
  cairo_set_line_width(cr, r * 0.09);
  cairo_stroke(cr);
}

// `waves` adds the two sound arcs to the right of the cone; the slashed icon is drawn without
// them.
void Speaker(cairo_t *cr, double cx, double cy, double r, ui::Color tint, bool waves) {
  cairo_move_to(cr, cx - r * 0.55, cy - r * 0.18);
  cairo_line_to(cr, cx - r * 0.3, cy - r * 0.18);
  cairo_line_to(cr, cx + r * 0.02, cy - r * 0.45);
  cairo_line_to(cr, cx + r * 0.02, cy + r * 0.45);
  cairo_line_to(cr, cx - r * 0.3, cy + r * 0.18);
  cairo_line_to(cr, cx - r * 0.55, cy + r * 0.18);
  cairo_close_path(cr);
  Cream(cr, tint);
  cairo_fill(cr);
  if (!waves)
    return;
  cairo_set_line_width(cr, r * 0.09);
  for (double k : {0.28, 0.48}) {
    // Starts a separate piece of path; otherwise a line would join the end of the first arc to the
    // start of the second.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + r * 0.05, cy, r * k, -0.3 * M_PI, 0.3 * M_PI);
  }
  cairo_stroke(cr);
}

void Camera(cairo_t *cr, double cx, double cy, double r, ui::Color tint) {
  // The body ends 0.17 r right of the centre and the lens starts at 0.2 r, which leaves a thin gap
  // between them. Both pieces are painted by the one fill at the end.
  cairo_rectangle(cr, cx - r * 0.55, cy - r * 0.3, r * 0.72, r * 0.6);
  cairo_move_to(cr, cx + r * 0.2, cy - r * 0.08);
  cairo_line_to(cr, cx + r * 0.55, cy - r * 0.3);
  cairo_line_to(cr, cx + r * 0.55, cy + r * 0.3);
  cairo_line_to(cr, cx + r * 0.2, cy + r * 0.08);
  cairo_close_path(cr);
  Cream(cr, tint);
  cairo_fill(cr);
}

void SwitchArrows(cairo_t *cr, double cx, double cy, double r, ui::Color tint) {
  cairo_set_line_width(cr, r * 0.1);
  Cream(cr, tint);
  cairo_new_sub_path(cr);
  // The two arcs stop 0.1 PI short of the horizontal on either side, and the arrowheads sit in
  // those gaps.
  cairo_arc(cr, cx, cy, r * 0.45, 1.1 * M_PI, 1.9 * M_PI);
  cairo_stroke(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r * 0.45, 0.1 * M_PI, 0.9 * M_PI);
  cairo_stroke(cr);
  // `side` mirrors one drawing into both heads. For -1 the head is at the left with its tip 0.18 r
  // above the middle; for 1 it is at the right with its tip as far below, so the arrows turn
  // clockwise.
  for (int side : {-1, 1}) {
    const double x = cx + side * r * 0.45, y = cy;
    cairo_move_to(cr, x - r * 0.15, y - side * r * 0.05);
    cairo_line_to(cr, x + r * 0.15, y - side * r * 0.05);
    cairo_line_to(cr, x, y + side * r * 0.18);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
}

using Paint = void (*)(cairo_t *, double, double, double, ui::Color);

// Paint is a plain function pointer, so it accepts free functions and lambdas without captures.
// The registered lambda copies the flags and the painter, so it can run long after this call has
// returned.
void Icon(platform::render::SpriteRegistry &registry, const std::string &name, bool red, bool slashed,
          Paint paint) {
  registry.Register(name, [=](cairo_t *cr, double x, double y, double w, double h, ui::Color tint) {
    // The radius is one less than half the shorter side, which leaves room for the outer half of
    // the rim: in a 34 x 34 box r is 16 and the rim reaches 16.8. In a box that is not square the
    // icon stays round and centred.
    const double r = std::min(w, h) / 2 - 1, cx = x + w / 2, cy = y + h / 2;
    Disc(cr, cx, cy, r, red, tint);
    paint(cr, cx, cy, r, tint);
    // Drawn last, so the line crosses the finished picture.
    if (slashed)
      Slash(cr, cx, cy, r, tint);
  });
}

// --- the window's parts --------------------------------------------------------------------------------

ui::RectTransform *Anchor(platform::GameObject *object, ui::Vector2 min, ui::Vector2 max, ui::Vector2 pivot,
                          ui::Vector2 size, ui::Vector2 at = {0, 0}) {
  auto *rect = ui::RectOf(object);
  rect->set_anchorMin(min);
  rect->set_anchorMax(max);
  rect->set_pivot(pivot);
  // The size is added to the span between the anchors. With equal anchors it is the size itself,
  // while {-12, 40} across a stretched width means 12 narrower than the parent and 40 high.
  rect->set_sizeDelta(size);
  rect->set_anchoredPosition(at);
  return rect;
}

// A bold, centred line on an object of its own: names typed by players show as typed.
ui::Text *Caption(platform::GameObject *object, float size, ui::Color color, const std::string &text = "") {
  auto *caption = object->AddComponent<ui::Text>();
  caption->text = text;
  caption->fontSize = size;
  caption->fontStyle = ui::FontStyle::Bold;
  caption->color = color;
  caption->alignment = ui::TextAnchor::MiddleCenter;
  caption->richText = false;
  caption->raycastTarget = false;
  return caption;
}

const ui::Color kCream{0.96f, 0.94f, 0.86f, 1};

// The rect carries the size that counts in the window's button row, whose group does not control
// its children. The layout element states the same 34 x 34 for a group that does.
ui::Button *RoundButton(platform::GameObject *row, const std::string &name, const std::string &sprite) {
  platform::GameObject *object = ui::CreateUIObject(name, row);
  ui::RectOf(object)->set_sizeDelta({kButton, kButton});
  auto *size = object->AddComponent<ui::LayoutElement>();
  size->preferredWidth = size->minWidth = kButton;
  size->preferredHeight = size->minHeight = kButton;
  auto *image = object->AddComponent<ui::Image>();
  image->sprite = sprite;
  auto *button = object->AddComponent<ui::Button>();
  button->targetGraphic = image;
  return button;
}

// A slider filling its pop-up: a track, a gold fill and a chip for a handle.
ui::Slider *PopUpSlider(platform::GameObject *popUp) {
  platform::GameObject *object = table_screen::Fill(popUp, "Slider");
  // Invisible, but it makes the whole pop-up answer the pointer, so a press above or below the
  // thin track still reaches the slider.
  auto *hit = object->AddComponent<ui::Image>();
  hit->color = ui::Color(0, 0, 0, 0);
  // A bar 10 high across the middle, the fill and the handle riding on it.
  const auto bar = [](platform::GameObject *parent, const std::string &name) {
    platform::GameObject *part = ui::CreateUIObject(name, parent);
    // Stretched across the parent but 17 narrower, which keeps the bar 8.5 away from either end.
    Anchor(part, {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-kButton / 2, 10});
    return part;
  };
  auto *track = bar(object, "Track")->AddComponent<ui::Image>();
  track->sprite = "button_rounded";
  track->color = ui::Color(0.2f, 0.22f, 0.2f, 1);
  track->raycastTarget = false;
  // Both areas get the same rect as the track, so the fill and the handle line up with it.
  platform::GameObject *fillArea = bar(object, "FillArea");
  platform::GameObject *handleArea = bar(object, "HandleArea");
  return table_screen::ChipSlider(object, fillArea, kRim, handleArea, {kButton - 10, kButton - 20});
}

// A volume control of the settings strip: its icon button and the pop-up slider beside it.
struct VolumeControl {
  // Holds both the icon and the pop-up, so hiding it removes the whole control.
  platform::GameObject *controller;
  BroadcasterButton_OnHover *hover;
  ui::Slider *slider;
  ui::Image *icon;
  ui::Button *button;
};

VolumeControl Volume(platform::GameObject *strip, const std::string &name, const std::string &sprite) {
  platform::GameObject *controller = ui::CreateUIObject(name, strip);
  // Fills the strip except for 6 at either end. A window's two volume controls are laid out on
  // this same rect, so they would cover each other if shown together.
  Anchor(controller, {0, 0}, {1, 1}, {0, 0.5f}, {-12, 0}, {6, 0});
  platform::GameObject *iconObject = Place(controller, "Icon", 0, (kStrip - kButton) / 2, kButton, kButton);
  auto *icon = iconObject->AddComponent<ui::Image>();
  icon->sprite = sprite;
  auto *button = iconObject->AddComponent<ui::Button>();
  button->targetGraphic = icon;
  platform::GameObject *popUp = ui::CreateUIObject("PopUp", controller);
  // Starts 44 from the left, past the 34 wide icon and a gap of 10, and is narrower by the same
  // amount. In a 216 wide window the video is 208 wide, this control 196 and the pop-up 152.
  Anchor(popUp, {0, 0.5f}, {1, 0.5f}, {0, 0.5f}, {-(kButton + 10), kButton}, {kButton + 10, 0});
  auto *hover = controller->AddComponent<BroadcasterButton_OnHover>();
  hover->UI_ToShow = popUp;
  // The pop-up is as wide as the strip leaves it, so the slider follows the window's width.
  ui::Slider *slider = PopUpSlider(popUp);
  return {controller, hover, slider, icon, button};
}

// `top` is the distance from the parent's upper edge. The box takes the parent's width less 12, so
// the parent decides how wide the dropdown is.
ui::Dropdown *Choice(platform::GameObject *panel, const std::string &name, float top) {
  platform::GameObject *object = ui::CreateUIObject(name, panel);
  Anchor(object, {0, 1}, {1, 1}, {0.5f, 1}, {-12, 32}, {0, -top});
  auto *image = object->AddComponent<ui::Image>();
  image->sprite = "button_rounded";
  image->color = ui::Color(0.92f, 0.92f, 0.88f, 1);
  auto *dropdown = object->AddComponent<ui::Dropdown>();
  dropdown->targetGraphic = image;
  platform::GameObject *caption = table_screen::Fill(object, "Caption");
  ui::RectOf(caption)->set_sizeDelta({-16, 0});
  auto *text = caption->AddComponent<ui::Text>();
  text->fontSize = 16;
  text->color = ui::Color(0.1f, 0.1f, 0.1f, 1);
  text->alignment = ui::TextAnchor::MiddleLeft;
  text->richText = false;
  text->raycastTarget = false;
  dropdown->captionText = text;
  dropdown->itemHeight = 30;
  return dropdown;
}

} // namespace

void RegisterVideoSprites(platform::render::SpriteRegistry &registry) {
  // More than one builder calls this, so a repeated call returns early. The one name stands for
  // all seven sprites, which are registered together below.
  if (registry.Has("icon_camera_on"))
    return;
  Icon(registry, "icon_mic_on", false, false, Mic);
  Icon(registry, "icon_mic_off", true, true, Mic);
  // Speaker takes one argument more than Paint allows, so a lambda without captures supplies it.
  Icon(registry, "icon_speaker_on", false, false,
       [](cairo_t *cr, double cx, double cy, double r, ui::Color t) { Speaker(cr, cx, cy, r, t, true); });
  Icon(registry, "icon_speaker_off", true, true,
       [](cairo_t *cr, double cx, double cy, double r, ui::Color t) { Speaker(cr, cx, cy, r, t, false); });
  Icon(registry, "icon_camera_on", false, false, Camera);
  Icon(registry, "icon_camera_off", true, true, Camera);
  Icon(registry, "icon_switch_camera", false, false, SwitchArrows);
}

// Assembles the window under `layer` and returns its behaviour, which by then holds the parts it
// works with. The listeners capture raw pointers to the window and its settings group, both of
// which live in the same object tree as the controls that call them.
UIVideoScreen *BuildVideoScreen(platform::GameObject *layer) {
  RegisterVideoSprites(platform::render::SpriteRegistry::Default());
  platform::GameObject *root = ui::CreateUIObject("VideoScreen", layer);
  // With centre anchors and a lower-left pivot, the position gives the window's lower-left corner
  // relative to the layer's middle. The height of 296 is 216 for the video plus 40 each for the
  // name row and the button row.
  Anchor(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {216, 216 + 2 * kRow});
  auto *frame = root->AddComponent<ui::Image>();
  frame->sprite = "panel";
  frame->color = kFrame;
  auto *window = root->AddComponent<UIVideoScreen>();
  // The part of the height that is not video. It has to match the two row insets applied to the
  // video area below.
  window->chromeHeight = 2 * kRow;
  window->dragableItem = root->AddComponent<UIDragableElement>();

  // The name row: the broadcaster's name, or the watchers on the admin's own window.
  platform::GameObject *nameRow = ui::CreateUIObject("NameRow", root);
  Anchor(nameRow, {0, 1}, {1, 1}, {0.5f, 1}, {-12, kRow});
  window->txtPublisherName = Caption(nameRow, 20, kCream);

  // The video area between the rows; a click on it shows or hides the settings strip.
  platform::GameObject *video = ui::CreateUIObject("Video", root);
  auto *videoRect = Anchor(video, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
  // Leaves the two rows free above and below, and 4 at each side where the frame shows.
  videoRect->set_offsetMin({4, kRow});
  videoRect->set_offsetMax({-4, -kRow});
  auto *picture = video->AddComponent<ui::RawImage>();
  picture->color = ui::Color(0.02f, 0.03f, 0.03f, 1);
  window->VideoSurfaceLayout = video->AddComponent<ui::LayoutElement>();
  window->videoSurface = video->AddComponent<VideoSurfaceView>();
  window->videoSurface->picture = picture;
  video->AddComponent<UIClickController>()->onLeft.AddListener([window] { window->OnClick_Window(); });

  // The settings strip over the video's foot: the microphone (own window) or the playback volume.
  platform::GameObject *strip = ui::CreateUIObject("Settings", video);
  // As a child of the video the strip follows its size and overlays its lowest 46 units.
  Anchor(strip, {0, 0}, {1, 0}, {0.5f, 0}, {0, kStrip});
  strip->AddComponent<ui::Image>()->color = kStripColor;
  auto *group = strip->AddComponent<UIVideoScreenSettingsGroup>();
  window->videoScreenSettingsGroup = group;
  // The sprite name is read from the group's own field, so it is kept in one place. The button and
  // the slider report to the group, not to the window.
  const VolumeControl mic = Volume(strip, "MicInput", group->micInputOn);
  group->micInputVolumeController = mic.controller;
  group->micInputVolumeController_Hover = mic.hover;
  group->sliderMicInputVolume = mic.slider;
  group->iconMicInput = mic.icon;
  mic.button->onClick.AddListener([group] { group->OnClick_MicInputButton(); });
  mic.slider->onValueChanged.AddListener([group](float v) { group->OnValueChanged_MicInputVolumeSlider(v); });
  const VolumeControl voice = Volume(strip, "VoiceOutput", group->voiceOutputOnFull);
  group->voiceOutputVolumeController = voice.controller;
  group->voiceOutputVolumeController_Hover = voice.hover;
  group->sliderVoiceOutputVolume = voice.slider;
  group->iconVoiceOutput = voice.icon;
  voice.button->onClick.AddListener([group] { group->OnClick_VoiceOutputButton(); });
  voice.slider->onValueChanged.AddListener(
      [group](float v) { group->OnValueChanged_VoiceOutputVolumeSlider(v); });
  // Hidden once the wiring is done, so its listeners are in place before it is first shown.
  strip->SetActive(false);

  // The settings panel over the video's head: the microphone and the camera to use.
  platform::GameObject *panel = ui::CreateUIObject("SettingPanel", video);
  // Of the 84 units the microphone's dropdown takes 6 to 38 and the camera's 44 to 76.
  Anchor(panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, 84});
  panel->AddComponent<ui::Image>()->color = kStripColor;
  window->settingPanel = panel;
  // Each dropdown sits in a holder of its own that covers the whole panel, so either can be hidden
  // without moving the other.
  group->micSelectionController = ui::CreateUIObject("MicSelection", panel);
  Anchor(group->micSelectionController, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
  group->dropdownMic = Choice(group->micSelectionController, "MicDropdown", 6);
  group->camSelectionController = ui::CreateUIObject("CamSelection", panel);
  Anchor(group->camSelectionController, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
  group->dropdownCam = Choice(group->camSelectionController, "CamDropdown", 44);
  group->dropdownMic->onValueChanged.AddListener(
      [group](int i) { group->OnValueChanged_MicSelectionDropdown(i); });
  group->dropdownCam->onValueChanged.AddListener(
      [group](int i) { group->OnValueChanged_CamSelectionDropdown(i); });
  panel->SetActive(false);

  // The button row.
  platform::GameObject *buttons = ui::CreateUIObject("Buttons", root);
  Anchor(buttons, {0, 0}, {1, 0}, {0.5f, 0}, {-8, kRow});
  auto *row = buttons->AddComponent<ui::HorizontalLayoutGroup>();
  row->spacing = 8;
  row->childAlignment = ui::TextAnchor::MiddleCenter;
  // The group positions the buttons but neither sizes nor spreads them, so they keep the 34 x 34
  // given by RoundButton.
  row->childControlWidth = row->childControlHeight = false;
  row->childForceExpandWidth = row->childForceExpandHeight = false;
  // The order of creation is the order from left to right in the row. The starting sprites of the
  // camera, zoom and mute buttons come from fields of the window and its settings group.
  window->btnVideoON = RoundButton(buttons, "VideoOn", window->Icon_CameraON);
  window->btnZoom = RoundButton(buttons, "Zoom", window->Icon_FullyZoomIn);
  window->btnSwitchCamera = RoundButton(buttons, "SwitchCamera", "icon_switch_camera");
  window->btnSettings = RoundButton(buttons, "Settings", "icon_settings");
  window->Mute_Btn = RoundButton(buttons, "Mute", group->micInputOn);
  window->button_LeaveQuit = RoundButton(buttons, "Leave", "icon_leave");
  window->btnVideoON->onClick.AddListener([window] { window->OnClick_VideoON(); });
  window->btnZoom->onClick.AddListener([window] { window->OnClick_ZoomButton(); });
  window->btnSwitchCamera->onClick.AddListener([window] { window->OnClick_SwitchCameraButton(); });
  window->btnSettings->onClick.AddListener([window] { window->OnClick_SettingsButton(); });
  window->Mute_Btn->onClick.AddListener([window] { window->OnClick_MuteUserButton(); });
  window->button_LeaveQuit->onClick.AddListener([window] { window->OnClick_LeaveButton(); });
  // With this one hidden, five buttons remain: 5 x 34 plus four gaps of 8 is 202, which fits the
  // row's 208 in a 216 wide window.
  window->Mute_Btn->gameObject()->SetActive(false);
  return window;
}

VideoWindowLayer *BuildVideoWindowLayer(platform::GameObject *parent) {
  platform::GameObject *object = table_screen::Fill(parent, "VideoWindows");
  auto *layer = object->AddComponent<VideoWindowLayer>();
  // A function serves as the prefab: each call builds a fresh window, listeners included, under
  // the parent it is given.
  layer->prefab = [](platform::GameObject *at) { return BuildVideoScreen(at); };
  return layer;
}

} // namespace velmora::app

// --- the conference view ------------------------------------------------------------------------------

namespace velmora::app {

namespace {

constexpr float kTileName = 41; // the name strip under a tile's picture, as the grid's cells count it
constexpr float kTileButton = 28;
constexpr float kViewWidth = 448, kViewTitle = 40;
// Two columns inside the view: 448 less 12 at both edges and 12 between them leaves 206 for each
// cell.
constexpr float kCellWidth = (kViewWidth - 24 - 12) / 2, kCellPicture = 116;
const ui::Color kTitleGold{0.92f, 0.78f, 0.4f, 1};

// The on picture is the toggle's graphic and lies over the off picture, so the switch needs no
// colour transition. The caption is 90 wide from x - 10, which centres it under the 70 wide knob.
ui::Toggle *JoinSwitch(platform::GameObject *group, const std::string &name, const std::string &caption,
                       float x) {
  platform::GameObject *knob = Place(group, name, x, 40, 70, 32);
  auto *off = knob->AddComponent<ui::Image>();
  off->sprite = "switch_off";
  auto *toggle = knob->AddComponent<ui::Toggle>();
  toggle->transition = ui::Selectable::Transition::None;
  platform::GameObject *onObject = table_screen::Fill(knob, "On");
  auto *on = onObject->AddComponent<ui::Image>();
  on->sprite = "switch_on";
  on->raycastTarget = false;
  toggle->graphic = on;
  // Sets the starting state without raising onValueChanged.
  toggle->SetIsOnWithoutNotify(false);
  Lettering(group, name + "Caption", caption, x - 10, 78, 90, 18, 13, true,
            ui::Color(0.75f, 0.78f, 0.72f, 1));
  return toggle;
}

// A switch drawn as a picture: `offSprite` while off, `onSprite` over it while on.
ui::Toggle *IconToggle(platform::GameObject *parent, const std::string &name, const std::string &offSprite,
                       const std::string &onSprite, float x, float y, float w, float h) {
  platform::GameObject *object = Place(parent, name, x, y, w, h);
  object->AddComponent<ui::Image>()->sprite = offSprite;
  auto *toggle = object->AddComponent<ui::Toggle>();
  toggle->transition = ui::Selectable::Transition::None;
  auto *on = table_screen::Fill(object, "On")->AddComponent<ui::Image>();
  on->sprite = onSprite;
  // The pointer has to reach the object underneath, which carries the toggle.
  on->raycastTarget = false;
  toggle->graphic = on;
  return toggle;
}

// A round icon button at (x, y) of its parent.
ui::Button *BarButton(platform::GameObject *parent, const std::string &name, const std::string &sprite, float x,
                      float y, float size, ui::Image **icon = nullptr) {
  platform::GameObject *object = Place(parent, name, x, y, size, size);
  auto *image = object->AddComponent<ui::Image>();
  image->sprite = sprite;
  // An owner that wants to change the sprite later asks for the image here; others leave `icon`
  // null.
  if (icon != nullptr)
    *icon = image;
  auto *button = object->AddComponent<ui::Button>();
  button->targetGraphic = image;
  return button;
}

// A small on/off switch with its caption to the right, in the set-up panel.
ui::Toggle *PanelSwitch(platform::GameObject *panel, const std::string &name, const std::string &caption, float x,
                        float y) {
  // Switch and caption together take 142 units: 56, a gap of 6 and 80 for the words. That fits the
  // step of 144 between the three switches of the set-up panel.
  ui::Toggle *toggle = IconToggle(panel, name, "switch_off", "switch_on", x, y, 56, 26);
  Lettering(panel, name + "Caption", caption, x + 62, y, 80, 26, 14, true, kCream, ui::TextAnchor::MiddleLeft);
  return toggle;
}

// The set-up panel over the grid: the room, the devices, what a join sends, and join or leave.
void BuildSetupPanel(ConferenceApp *conference, platform::GameObject *view, float height) {
  namespace lp = lobby_parts;
  // `height` is that of the whole view. The panel starts under the title, so for a view 374 high
  // it is 334 high and covers the grid.
  platform::GameObject *panel = Place(view, "SetupPanel", 0, kViewTitle, kViewWidth, height - kViewTitle);
  auto *back = panel->AddComponent<ui::Image>();
  back->sprite = "panel";
  back->color = ui::Color(0.04f, 0.06f, 0.05f, 1);
  const ui::Color label{0.75f, 0.78f, 0.72f, 1};
  Lettering(panel, "Heading", "CALL SET-UP", 16, 6, 200, 30, 17, true, kTitleGold, ui::TextAnchor::MiddleLeft);
  ui::Button *close = lp::CaptionedButton(panel, "Close", "X", kViewWidth - 44, 6, 30, 30, lp::kSlate, 16);
  close->onClick.AddListener([conference] { conference->ClosePressed(); });

  Lettering(panel, "RoomLabel", "Room", 16, 44, 90, 34, 15, true, label, ui::TextAnchor::MiddleLeft);
  // The entry is limited to MAX_CODE_LENGTH characters, and each change is copied to RoomName at
  // once, so RoomName follows the field while the user types.
  conference->uRoomName = lp::EntryField(panel, "RoomName", 122, 44, 310, 34, "Room name",
                                         int(ConferenceApp::MAX_CODE_LENGTH));
  conference->uRoomName->onValueChanged.AddListener(
      [conference](const std::string &text) { conference->RoomName = text; });

  Lettering(panel, "MicLabel", "Microphone", 16, 88, 90, 34, 15, true, label, ui::TextAnchor::MiddleLeft);
  // Choice stretches to its parent, so it gets a 322 x 34 holder here and comes out 310 wide and
  // 32 high.
  conference->audioDropdown = Choice(Place(panel, "Mic", 116, 88, 322, 34), "MicDropdown", 0);
  // The caption's text is stored as well, so the conference can reach it without going through the
  // dropdown.
  conference->audioDropdownCaption = conference->audioDropdown->captionText.get();
  conference->audioDropdown->onValueChanged.AddListener([conference](int i) { conference->AudioDeviceChosen(i); });
  Lettering(panel, "CamLabel", "Camera", 16, 132, 90, 34, 15, true, label, ui::TextAnchor::MiddleLeft);
  conference->videoDropdown = Choice(Place(panel, "Cam", 116, 132, 322, 34), "CamDropdown", 0);
  conference->videoDropdownCaption = conference->videoDropdown->captionText.get();
  conference->videoDropdown->onValueChanged.AddListener([conference](int i) { conference->VideoDeviceChosen(i); });

  conference->sendAudioToggle = PanelSwitch(panel, "SendAudio", "Audio", 16, 184);
  conference->sendAudioToggle->onValueChanged.AddListener([conference](bool on) { conference->AudioToggle(on); });
  conference->sendVideoToggle = PanelSwitch(panel, "SendVideo", "Video", 160, 184);
  conference->sendVideoToggle->onValueChanged.AddListener([conference](bool on) { conference->VideoToggle(on); });
  conference->picturesToggle = PanelSwitch(panel, "Pictures", "Pictures", 304, 184);
  // Pictures start switched on. The state is set before the listener is added and without
  // notifying, so VideoImageDissOn does not run during the build.
  conference->picturesToggle->SetIsOnWithoutNotify(true);
  conference->picturesToggle->onValueChanged.AddListener(
      [conference](bool on) { conference->VideoImageDissOn(on); });

  // Measured from the panel's top: 374 - 40 - 62 = 272, so the 44 high buttons end 18 above its
  // foot. They are 150 wide with 20 between them, centred on the view.
  const float buttonsY = height - kViewTitle - 62;
  conference->uJoin = lp::CaptionedButton(panel, "Join", "JOIN", kViewWidth / 2 - 160, buttonsY, 150, 44, lp::kGreen, 18);
  conference->uJoin->onClick.AddListener([conference] { conference->JoinButtonPressed(); });
  conference->uShutdown = lp::CaptionedButton(panel, "Leave", "LEAVE", kViewWidth / 2 + 10, buttonsY, 150, 44,
                                              ui::Color(0.7f, 0.18f, 0.16f, 1), 18);
  conference->uShutdown->onClick.AddListener([conference] { conference->LeavePressed(); });
  panel->SetActive(false);
  // Both fields point to this one object, so showing or hiding it through either affects the
  // other.
  conference->uSetupPanel = panel;
  conference->settingsPanel = panel;
}

} // namespace

// Builds one cell of the conference grid. The grid sets the size of the root, and the parts inside
// are anchored to its edges, so they follow when the cells change size.
VideoData *BuildConferenceTile(platform::GameObject *grid) {
  platform::GameObject *root = ui::CreateUIObject("Tile", grid);
  auto *back = root->AddComponent<ui::Image>();
  back->sprite = "panel";
  back->color = ui::Color(0.02f, 0.03f, 0.03f, 1);
  auto *tile = root->AddComponent<VideoData>();
  platform::GameObject *pictureArea = ui::CreateUIObject("PictureArea", root);
  auto *area = Anchor(pictureArea, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
  // In a 206 x 157 cell this leaves 200 x 113 for the picture, above the name strip.
  area->set_offsetMin({3, kTileName});
  area->set_offsetMax({-3, -3});
  // The dimmed camera icon is created before the picture, so it lies behind it. The tile keeps it
  // separately as noPicture and can show or hide it on its own.
  platform::GameObject *placeholder = table_screen::Fill(pictureArea, "NoPicture");
  auto *none = placeholder->AddComponent<ui::Image>();
  none->sprite = "icon_camera_off";
  none->preserveAspect = true;
  none->color = ui::Color(1, 1, 1, 0.35f);
  none->raycastTarget = false;
  tile->noPicture = placeholder;
  platform::GameObject *picture = table_screen::Fill(pictureArea, "Picture");
  auto *raw = picture->AddComponent<ui::RawImage>();
  raw->color = ui::Color(0, 0, 0, 1);
  tile->image = platform::Ref<ui::RawImage>(raw);
  platform::GameObject *nameObject = ui::CreateUIObject("Name", root);
  // Room on both sides for the sound button, so the name stays centred under the picture.
  Anchor(nameObject, {0, 0}, {1, 0}, {0.5f, 0}, {-2 * (kTileButton + 8), kTileName});
  tile->txt_Username = Caption(nameObject, 18, kCream);
  // The picture's switches in its top corner; the sound button at the name's end.
  platform::GameObject *corner = ui::CreateUIObject("Switches", root);
  // Two switches of 28 with 10 between them make 66. Anchors and pivot are all at the top right,
  // so the offset keeps the pair 6 away from both edges.
  Anchor(corner, {1, 1}, {1, 1}, {1, 1}, {2 * kTileButton + 10, kTileButton}, {-6, -6});
  tile->toggle_Zoom = IconToggle(corner, "Zoom", "icon_zoom_in", "icon_zoom_out", 0, 0, kTileButton, kTileButton);
  tile->toggle_HideUnhide =
      IconToggle(corner, "Hide", "icon_camera_off", "icon_camera_on", kTileButton + 10, 0, kTileButton,
                 kTileButton);
  // A second reference to the hide switch, not another control.
  tile->ToggleOn = tile->toggle_HideUnhide;
  platform::GameObject *sound = ui::CreateUIObject("Sound", root);
  // Centred in the height of the name strip: (41 - 28) / 2 = 6.5 above the bottom edge.
  Anchor(sound, {1, 0}, {1, 0}, {1, 0}, {kTileButton, kTileButton}, {-6, (kTileName - kTileButton) / 2});
  // The microphone and volume buttons share this one spot, so showing one calls for hiding the
  // other. No click listeners are attached to them here.
  tile->micControl = BarButton(sound, "Mic", "icon_mic_on", 0, 0, kTileButton)->gameObject();
  tile->volumeControl = BarButton(sound, "Volume", "icon_speaker_on", 0, 0, kTileButton)->gameObject();
  return tile;
}

// Needs a hub and a footer on the screen. The layer for broadcast windows is built even without a
// conference controller; in that case the rest of the function is skipped.
void BuildLiveVideoViews(TableScreen &screen, platform::GameObject *root) {
  RegisterVideoSprites(platform::render::SpriteRegistry::Default());
  VideoWindowLayer *layer = BuildVideoWindowLayer(root);
  ConferenceApp *conference = screen.hub->ConferanceController;
  if (conference == nullptr)
    return;

  // The view: a title over the grid, over the propositions, dragged like a video window.
  platform::GameObject *view = ui::CreateUIObject("ConferenceView", layer->gameObject());
  // 40 for the title, two rows of 116 + 41, 8 between them and 12 at the foot make 374. On a 1920
  // x 1080 canvas the lower-left corner then goes to (256, -52) from the centre.
  const float viewHeight = kViewTitle + 2 * (kCellPicture + kTileName) + 8 + 12;
  // Canvas x 1216, y 218 from the top: the propositions' top-left corner, under the town bets.
  Anchor(view, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kViewWidth, viewHeight},
         {1216 - 960, 540 - 218 - viewHeight});
  auto *frame = view->AddComponent<ui::Image>();
  frame->sprite = "panel";
  frame->color = kFrame;
  view->AddComponent<UIDragableElement>();
  platform::GameObject *title = ui::CreateUIObject("Title", view);
  Anchor(title, {0, 1}, {1, 1}, {0.5f, 1}, {-16, kViewTitle});
  Caption(title, 20, kTitleGold, "CONFERENCE");
  // The bar: everyone's sound, the own camera, the set-up panel.
  BarButton(view, "MuteOthers", "icon_speaker_on", kViewWidth - 3 * 38 - 8, 4, 32, &conference->muteOthersIcon)
      ->onClick.AddListener([conference] { conference->ChangeMuteOtherPressed(); });
  // The three buttons are 32 wide at a pitch of 38: they start at 326, 364 and 402, and the last
  // ends 14 before the view's right edge.
  BarButton(view, "Camera", "icon_camera_off", kViewWidth - 2 * 38 - 8, 4, 32, &conference->cameraIcon)
      ->onClick.AddListener([conference] { conference->VidVideoToggle(); });
  BarButton(view, "Setup", "icon_settings", kViewWidth - 38 - 8, 4, 32)
      ->onClick.AddListener([conference] { conference->SetupPressed(); });
  platform::GameObject *grid = ui::CreateUIObject("Grid", view);
  auto *gridRect = Anchor(grid, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
  // Leaves 424 x 322 inside the view: two columns of 206 with 12 between them, and two rows of 157
  // with 8 between them. A change to a margin, a gap or the cell size has to keep these sums
  // equal.
  gridRect->set_offsetMin({12, 12});
  gridRect->set_offsetMax({-12, -kViewTitle});
  auto *cells = grid->AddComponent<ui::GridLayoutGroup>();
  cells->cellSize = {kCellWidth, kCellPicture + kTileName};
  cells->spacing = {12, 8};
  cells->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
  cells->constraintCount = 2;
  cells->childAlignment = ui::TextAnchor::UpperCenter;
  // The largest picture a cell may hold, at the view's two sizes.
  platform::GameObject *zoomIn = Place(view, "CellZoomIn", 0, 0, kCellWidth, kCellPicture);
  platform::GameObject *zoomOut = Place(view, "CellZoomOut", 0, 0, kViewWidth - 24, 2 * kCellPicture);
  // The two objects serve as measures and are hidden at once. The conference receives their rects,
  // 116 high for zoomIn and 232 for zoomOut.
  zoomIn->SetActive(false);
  zoomOut->SetActive(false);
  // Built after the grid, so the panel covers the tiles while it is open.
  BuildSetupPanel(conference, view, viewHeight);
  view->SetActive(false);
  // The view is complete and hidden when the conference receives it. Tiles are not built here;
  // uVideoPrefab makes one under whatever parent it is given.
  conference->view = view;
  conference->uVideoLayout = grid;
  conference->_uGridLayout = cells;
  conference->HeightTransformZoomIn = ui::RectOf(zoomIn);
  conference->HeightTransformZoomOut = ui::RectOf(zoomOut);
  conference->uVideoPrefab = [](platform::GameObject *at) { return BuildConferenceTile(at); };

  // The join switches, in the footer's slot that live tables give their publisher's logo.
  platform::GameObject *switches = Place(screen.footer, "ConferenceSwitches", 466, 0, 180, 120);
  Picture(switches, "Divider", "", 0, 18, 2, 84, ui::Color(0.25f, 0.3f, 0.27f, 1));
  Lettering(switches, "Title", "CONFERENCE", 6, 10, 174, 22, 16, true, kTitleGold);
  // These two toggles get no listener here; the conference holds them and can read their state.
  conference->audioToggle = JoinSwitch(switches, "Audio", "AUDIO", 16);
  conference->videoToggle = JoinSwitch(switches, "Video", "VIDEO", 100);
  conference->joinSwitches = switches;
  // The kit's word when no call can be made, above the switches over the board's foot.
  platform::GameObject *notice = Place(root, "ConferenceNotice", 300, 916, 560, 40);
  auto *plate = notice->AddComponent<ui::Image>();
  plate->sprite = "button_rounded";
  plate->color = ui::Color(0.05f, 0.07f, 0.06f, 0.94f);
  // Lets the pointer pass through the plate to the board below.
  plate->raycastTarget = false;
  conference->uNotice = Lettering(notice, "Text", "", 10, 0, 540, 40, 18, true, kCream);
  notice->SetActive(false);

  // Added to the hub's object at the end, when the view it refers to has been built.
  screen.hub->gameObject()->AddComponent<ConferenceController>()->videoPanel = view;
}

} // namespace velmora::app
