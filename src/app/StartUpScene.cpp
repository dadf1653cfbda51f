/*
 * Builds what the player meets before a table (the sign-in card, the menu's upper bar, the
 * reconnect banner and the loading panel), fills two of the dialogs and connects it all to the
 * session and menu managers. The small helpers each make one kind of UI object, and the larger
 * builders combine them and store the parts in the component that will drive them. BuildStartUp
 * makes the managers first, then the screens, then puts the screens in drawing order and completes
 * the links that need both sides. Behaviour such as showing a panel or reacting to a button is
 * left to those components.
 */
#include "app/StartUpScene.h"

#include <cairo.h>

#include <algorithm>
#include <string>

#include "lobby/GameMenu_Controller.h"
#include "lobby/InMenu_Server_Manager.h"
#include "lobby/InMenu_Server_UI.h"
#include "lobby/InMenu_TableJoin_Manager.h"
#include "platform/render/SpriteRegistry.h"
#include "platform/store/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Outline.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIObject.h"
#include "round/GameManager.h"
#include "session/ApiManager.h"
#include "session/AppManager.h"
#include "session/Loginmanager.h"
#include "session/ProductSite.h"
#include "session/TSocketManager.h"
#include "session/TestHighLighting.h"
#include "session/UserProfileDetails.h"
#include "ui/Shiny_ButtonWithEvent.h"

namespace velmora::app {
namespace {

using platform::GameObject;
using namespace platform::ui;

// Red, green, blue and alpha, each from 0 to 1. The low alpha of kWarningBack, 0.22, lets the card
// show through behind a warning.
constexpr Color kPanelColour{0.09f, 0.11f, 0.16f, 1};
constexpr Color kOrange{0.996f, 0.592f, 0, 1};
constexpr Color kCaption{0.82f, 0.85f, 0.90f, 1};
constexpr Color kGreen{0.12f, 0.55f, 0.30f, 1};
constexpr Color kWarningText{1.0f, 0.42f, 0.40f, 1};
constexpr Color kWarningBack{0.75f, 0.18f, 0.18f, 0.22f};
constexpr Color kBarColour{0.05f, 0.07f, 0.10f, 0.94f};
constexpr Color kFieldText{0.08f, 0.09f, 0.12f, 1};
constexpr Color kPlaceholder{0.55f, 0.57f, 0.62f, 1};
constexpr Color kLink{0.996f, 0.72f, 0.36f, 1};
constexpr Color kLinkHover = Color::white();
constexpr Color kSlate{0.20f, 0.26f, 0.36f, 1};
constexpr Color kSignOut{0.62f, 0.20f, 0.20f, 1};
constexpr Color kEye{0.34f, 0.37f, 0.44f, 1};

// Anchor points as fractions of the parent, with y growing upwards: (0, 0) is the lower left and
// (1, 1) the top right. Offsets from a top anchor are therefore negative.
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kTop{0.5f, 1};
constexpr Vector2 kTopLeft{0, 1};
constexpr Vector2 kTopRight{1, 1};
constexpr Vector2 kLowerLeft{0, 0};

// A rect anchored at one point of its parent, with its own pivot there.
GameObject *Node(const std::string &name, GameObject *parent, Vector2 anchor, Vector2 position,
                 Vector2 size) {
  auto *object = CreateUIObject(name, parent);
  auto *rt = RectOf(object);
  rt->set_anchorMin(anchor);
  rt->set_anchorMax(anchor);
  // With the pivot equal to the anchor, `position` is the gap between the same point of both
  // rects: at kTopRight, {-36, -26} puts the right edge 36 inside the parent's and the top edge 26
  // below its top.
  rt->set_pivot(anchor);
  rt->set_sizeDelta(size);
  rt->set_anchoredPosition(position);
  return object;
}

// The anchors sit in opposite corners and sizeDelta adds nothing to them, so the rect follows its
// parent at any size. It fills whatever parent it is given, which is why button captions use it
// too.
GameObject *FullScreen(const std::string &name, GameObject *parent) {
  auto *object = CreateUIObject(name, parent);
  auto *rt = RectOf(object);
  rt->set_anchorMin({0, 0});
  rt->set_anchorMax({1, 1});
  rt->set_sizeDelta({0, 0});
  return object;
}

Text *Words(GameObject *object, const std::string &words, float size, Color colour, TextAnchor alignment,
            bool bold = false) {
  auto *text = object->AddComponent<Text>();
  text->text = words;
  text->fontSize = size;
  text->color = colour;
  text->alignment = alignment;
  text->fontStyle = bold ? FontStyle::Bold : FontStyle::Normal;
  // Words do not catch the pointer, so a caption never blocks the button it lies on.
  text->raycastTarget = false;
  return text;
}

// Leaves raycastTarget at its default; a picture that must let the pointer through has to switch
// it off afterwards, as the warning box does.
Image *Fill(GameObject *object, Color colour, const std::string &sprite = "") {
  auto *image = object->AddComponent<Image>();
  image->sprite = sprite;
  image->color = colour;
  return image;
}

// A dark panel outlined in orange, as the dialogs are; hidden until its owner shows it.
GameObject *HiddenPanel(const std::string &name, GameObject *parent, Vector2 anchor, Vector2 position,
                        Vector2 size) {
  auto *panel = Node(name, parent, anchor, position, size);
  Fill(panel, kPanelColour, "panel");
  auto *outline = panel->AddComponent<Outline>();
  outline->effectColor = kOrange;
  outline->effectDistance = {3, -3};
  // The components that work with these panels sit on the holder above, so they stay active while
  // the panel is hidden.
  panel->SetActive(false);
  return panel;
}

// A rounded button with a centred caption.
Button *CaptionButton(const std::string &name, GameObject *parent, Vector2 anchor, Vector2 position,
                      Vector2 size, Color colour, const std::string &caption, float fontSize,
                      Text **label = nullptr) {
  auto *object = Node(name, parent, anchor, position, size);
  Fill(object, colour, "button_rounded");
  auto *button = object->AddComponent<Button>();
  Text *text =
      Words(FullScreen("Text", object), caption, fontSize, Color::white(), TextAnchor::MiddleCenter, true);
  // For a caption that changes later: the sign-in button hands its label to the Loginmanager this
  // way, while the other callers leave it null.
  if (label != nullptr)
    *label = text;
  return button;
}

// A button that reads as a link: its words brighten while the pointer is over them.
Button *LinkButton(const std::string &name, GameObject *parent, Vector2 anchor, Vector2 position,
                   Vector2 size, const std::string &caption, float fontSize, TextAnchor alignment) {
  auto *object = Node(name, parent, anchor, position, size);
  // Fully transparent, but needed: the words ignore the pointer, so this image is what gives the
  // link an area to hit.
  Fill(object, Color(0, 0, 0, 0));
  auto *button = object->AddComponent<Button>();
  // The hover effect comes from TestHighLighting, which recolours the words, so the button's own
  // transition is off.
  button->transition = Selectable::Transition::None;
  auto *highlight = object->AddComponent<TestHighLighting>();
  highlight->text = Words(FullScreen("Text", object), caption, fontSize, kLink, alignment);
  highlight->ChangeColor = kLinkHover;
  // Must match the colour the words are created with two lines up; change both together.
  highlight->SavedColor = kLink;
  return button;
}

// A white box the player types into, outlined while it has the keyboard.
InputField *Field(const std::string &name, GameObject *parent, Vector2 position, Vector2 size,
                  const std::string &placeholder, float textWidth) {
  auto *box = Node(name, parent, kTop, position, size);
  Fill(box, Color::white(), "button_rounded");
  auto *outline = box->AddComponent<Outline>();
  outline->effectColor = kOrange;
  outline->effectDistance = {3, -3};
  // Off at first, since no field has the keyboard when the card is built.
  outline->set_enabled(false);
  auto *field = box->AddComponent<InputField>();
  field->transition = Selectable::Transition::None;
  field->characterLimit = 64;
  // The text starts 26 inside the box. In a 620 wide box a textWidth of 568 leaves 26 free on the
  // right as well; a field with a button inside needs a smaller value.
  auto *shown = Node("Text", box, {0, 0.5f}, {26, 0}, {textWidth, size.y});
  field->textComponent = Words(shown, "", 34, kFieldText, TextAnchor::MiddleLeft);
  field->textComponent->wrap = false;
  // Same place and size as the typed text, so the hint starts where the first letter will appear.
  auto *hint = Node("Placeholder", box, {0, 0.5f}, {26, 0}, {textWidth, size.y});
  auto *hintText = Words(hint, placeholder, 32, kPlaceholder, TextAnchor::MiddleLeft);
  hintText->fontStyle = FontStyle::Italic;
  field->placeholder = hintText;
  return field;
}

// Draws two curved lids and a filled pupil. The lids' control points lie 2 ry from the middle
// line, and such a curve reaches three quarters of that: in a 68 by 68 box ry is 14.96, so each
// lid rises about 22.4 from the centre.
void DrawEye(cairo_t *cr, double x, double y, double w, double h, Color tint, bool slashed) {
  const double cx = x + w / 2, cy = y + h / 2, rx = w * 0.40, ry = h * 0.22;
  // Saving and restoring keeps the colour, line width and line cap from carrying over into
  // whatever is drawn next.
  cairo_save(cr);
  cairo_set_source_rgba(cr, tint.r, tint.g, tint.b, tint.a);
  // Below a width of about 21 the 7 percent rule would give less than 1.5, so the minimum keeps
  // small eyes readable.
  cairo_set_line_width(cr, std::max(1.5, w * 0.07));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, cx - rx, cy);
  cairo_curve_to(cr, cx - rx * 0.45, cy - ry * 2, cx + rx * 0.45, cy - ry * 2, cx + rx, cy);
  cairo_curve_to(cr, cx + rx * 0.45, cy + ry * 2, cx - rx * 0.45, cy + ry * 2, cx - rx, cy);
  cairo_close_path(cr);
  cairo_stroke(cr);
  // The stroke above has cleared the path, so the circle begins a new one and no line joins it to
  // the lids.
  cairo_arc(cr, cx, cy, ry * 0.8, 0, 6.283185307179586);
  cairo_fill(cr);
  if (slashed) {
    // Cairo's y grows downwards, so this line runs from the lower left to the upper right.
    cairo_move_to(cr, cx - rx * 0.8, cy + ry * 2.2);
    cairo_line_to(cr, cx + rx * 0.8, cy - ry * 2.2);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// Runs again on every scene reload, hence the check before each registration. The drawing
// functions capture nothing, so they hold no pointer into a scene that has gone.
void RegisterSprites() {
  auto &sprites = platform::render::SpriteRegistry::Default();
  if (!sprites.Has("eye_open"))
    sprites.Register("eye_open", [](cairo_t *cr, double x, double y, double w, double h, Color tint) {
      DrawEye(cr, x, y, w, h, tint, false);
    });
  if (!sprites.Has("eye_closed"))
    sprites.Register("eye_closed", [](cairo_t *cr, double x, double y, double w, double h, Color tint) {
      DrawEye(cr, x, y, w, h, tint, true);
    });
}

// Sits inside the field, 12 from its right edge. In the 620 wide password box it covers 540 to
// 608, while the text ends at 26 + 480 = 506, so long passwords do not run under it.
Button *EyeButton(const std::string &name, GameObject *field, const std::string &sprite, bool shown) {
  auto *object = Node(name, field, {1, 0.5f}, {-12, 0}, {68, 68});
  Fill(object, kEye, sprite);
  auto *button = object->AddComponent<Button>();
  object->SetActive(shown);
  return button;
}

// The screen-name and password card, centred on the felt.
Loginmanager *BuildSignInCard(GameObject *canvas, AppManager *app) {
  auto *holder = FullScreen("SignIn", canvas);
  auto *login = holder->AddComponent<Loginmanager>();
  login->AppManager = app;
  // Rows are placed by their distance from the card's top edge. The last one starts at 716 and is
  // 60 high, so it ends at 776 of 800; another row needs a taller card.
  auto *card = HiddenPanel("Card", holder, kCentre, {0, 10}, {760, 800});
  login->panel = card;

  Words(Node("Title", card, kTop, {0, -44}, {680, 84}), "VELMORA", 66, kOrange, TextAnchor::MiddleCenter,
        true);
  Words(Node("Subtitle", card, kTop, {0, -128}, {680, 44}), "Sign in with your Velmora account", 28, kCaption,
        TextAnchor::MiddleCenter);
  Words(Node("ScreenNameLabel", card, kTop, {0, -198}, {620, 38}), "Screen name", 27, kCaption,
        TextAnchor::MiddleLeft);
  login->UsernameField = Field("ScreenName", card, {0, -240}, {620, 86}, "Your screen name", 568);
  Words(Node("PasswordLabel", card, kTop, {0, -346}, {620, 38}), "Password", 27, kCaption,
        TextAnchor::MiddleLeft);
  login->LoginPasswordField = Field("Password", card, {0, -388}, {620, 86}, "Your password", 480);
  login->LoginPasswordField->contentType = InputField::ContentType::Password;
  login->LoginPasswordField->asteriskChar = '*';
  auto *passwordBox = login->LoginPasswordField->gameObject();
  // Both eyes occupy the same spot, so only one may be active at a time. The slashed one is shown
  // first, to go with the masked text.
  login->showpasswordbutton = EyeButton("ShowPassword", passwordBox, "eye_open", false);
  login->hidepasswordbutton = EyeButton("HidePassword", passwordBox, "eye_closed", true);

  // Tall enough for the longest warning, the outdated-version one, on three lines.
  auto *warning = Node("Warning", card, kTop, {0, -486}, {620, 94});
  Fill(warning, kWarningBack, "button_rounded")->raycastTarget = false;
  // 588 inside a 620 wide box leaves a margin of 16 on either side of the words.
  login->ErrorMsg = Words(Node("Text", warning, kCentre, {0, 0}, {588, 94}), "", 24, kWarningText,
                          TextAnchor::MiddleCenter);
  warning->SetActive(false);
  login->ErrorMsgPanel = warning;

  login->LoginSubmitBtn = CaptionButton("SignInButton", card, kTop, {0, -598}, {620, 94}, kGreen, "Sign in",
                                        38, &login->LoginSubmitBtnText);
  // The two links are 300 wide and centred 160 to either side, so they span -310 to -10 and 10 to
  // 310: their outer edges line up with the 620 wide fields above.
  login->ForgotPasswordBtn = LinkButton("ForgotPassword", card, kTop, {-160, -716}, {300, 60},
                                        "Forgot password?", 28, TextAnchor::MiddleLeft);
  login->RegisterBtn =
      LinkButton("Register", card, kTop, {160, -716}, {300, 60}, "Register", 28, TextAnchor::MiddleRight);
  return login;
}

// The upper bar of the menu: the screen name and version on the left, the profile buttons on the right.
GameMenu_Controller *BuildMenu(GameObject *canvas, Loginmanager *login) {
  auto *root = FullScreen("Menu", canvas);
  auto *menu = root->AddComponent<GameMenu_Controller>();
  menu->LoginManager = login;
  auto *content = FullScreen("LobbyContent", root);
  // Only the content is hidden; the root with the menu's controller stays active and can show it
  // later.
  content->SetActive(false);
  menu->LobbyContent = content;

  auto *bar = CreateUIObject("UpperBar", content);
  auto *rt = RectOf(bar);
  // Stretched along the top edge, which Node cannot do with its single anchor point: the width
  // follows the parent and only the height, 124, is fixed.
  rt->set_anchorMin({0, 1});
  rt->set_anchorMax({1, 1});
  rt->set_pivot({0.5f, 1});
  rt->set_sizeDelta({0, 124});
  Fill(bar, kBarColour);
  Words(Node("Brand", bar, kTopLeft, {44, -22}, {280, 80}), "VELMORA", 46, kOrange, TextAnchor::MiddleLeft,
        true);
  // The brand ends at 44 + 280 = 324, so the name starts 16 to the right of it.
  menu->ScreenNameText = Words(Node("ScreenName", bar, kTopLeft, {340, -14}, {700, 60}), "", 40,
                               Color::white(), TextAnchor::MiddleLeft, true);
  menu->ScreenNameText->wrap = false;
  menu->VersionText =
      Words(Node("Version", bar, kTopLeft, {342, -74}, {700, 36}), "", 24, kCaption, TextAnchor::MiddleLeft);

  // Has to be on the same object as the menu controller: BuildStartUp fetches it from there to
  // fill the dialogs.
  auto *profile = root->AddComponent<UserProfileDetails>();
  // The buttons are laid out from the right. Each is 240 wide, so Sign out reaches 276 in from the
  // edge and Contact us begins at 296, a gap of 20; Profile follows at 556 by the same step of
  // 260.
  profile->showProfile =
      CaptionButton("Profile", bar, kTopRight, {-556, -26}, {240, 72}, kSlate, "Profile", 30);
  profile->contactUs =
      CaptionButton("ContactUs", bar, kTopRight, {-296, -26}, {240, 72}, kSlate, "Contact us", 30);
  profile->exitGame =
      CaptionButton("SignOut", bar, kTopRight, {-36, -26}, {240, 72}, kSignOut, "Sign out", 30);
  return menu;
}

InMenu_Server_UI *BuildReconnectBanner(GameObject *canvas, InMenu_Server_Manager *manager) {
  auto *holder = FullScreen("ReconnectBanner", canvas);
  auto *ui = holder->AddComponent<InMenu_Server_UI>();
  ui->ServerManager = manager;
  auto *panel = HiddenPanel("Panel", holder, kTop, {0, -160}, {1240, 124});
  ui->Panel = panel;
  auto *text = Node("Warning", panel, kCentre, {0, 0}, {1160, 100});
  ui->WarningTxt = Words(text, "", 36, Color::white(), TextAnchor::MiddleCenter);
  ui->WarningTxt->wrap = false;
  // The warning and the button share the panel's centre and both start hidden, so showing the
  // panel alone gives an empty box; one of them has to be activated as well.
  text->SetActive(false);

  auto *button = Node("ReconnectButton", panel, kCentre, {0, 0}, {340, 84});
  Fill(button, Color::white(), "button_rounded");
  // This button keeps its colours in its own component, one for rest and one for hover, where the
  // caption buttons get theirs from Fill.
  auto *shiny = button->AddComponent<Shiny_ButtonWithEvent>();
  shiny->NormalColor = kGreen;
  shiny->HoveredColor = Color(0.16f, 0.66f, 0.37f, 1);
  Words(FullScreen("Text", button), "Reconnect", 36, Color::white(), TextAnchor::MiddleCenter, true);
  button->SetActive(false);
  ui->ReconnectButton = shiny;
  return ui;
}

// Unlike the card and the banner, this panel is left active when built, so it covers what is drawn
// beneath it until it is switched off. Its alpha of 0.86 lets that show faintly.
GameObject *BuildLoadingPanel(GameObject *canvas, AppManager *app) {
  auto *panel = FullScreen("LoadingPanel", canvas);
  Fill(panel, Color(0.02f, 0.04f, 0.03f, 0.86f));
  app->txtLoadPanel = Words(Node("Text", panel, kCentre, {0, 0}, {1400, 120}), "Loading Velmora", 60,
                            Color::white(), TextAnchor::MiddleCenter, true);
  app->OnLoadPanel = panel;
  return panel;
}

// A caption and its value on one row of a dialog panel (lower-left coordinates).
Text *ProfileRow(GameObject *panel, const std::string &name, const std::string &caption, float y) {
  // The caption covers x 100 to 340 and the value 350 to 940, so the two columns cannot overlap.
  Words(Node(name + "Caption", panel, kLowerLeft, {100, y}, {240, 52}), caption, 28, kCaption,
        TextAnchor::MiddleLeft);
  auto *value = Words(Node(name, panel, kLowerLeft, {350, y}, {590, 52}), "", 30, Color::white(),
                      TextAnchor::MiddleLeft, true);
  value->wrap = false;
  // Profile values are shown letter for letter; with rich text on, a name containing markup would
  // be formatted instead.
  value->richText = false;
  return value;
}

// The panels belong to the dialogs built earlier and are found by path. If a path no longer
// matches, its block is skipped without a message and the profile component's fields for it stay
// unset.
void FillProfileDialogs(GameObject *canvas, UserProfileDetails *profile) {
  if (auto *panel = canvas->FindChild("ModalQueue/ModalUSERPROFILE/Panel")) {
    // Rows are 60 apart and 52 high, counted up from the panel's bottom edge, so the first row has
    // the largest y.
    profile->FirstName = ProfileRow(panel, "FirstName", "First name", 372);
    profile->SecondName = ProfileRow(panel, "LastName", "Last name", 312);
    profile->Email = ProfileRow(panel, "Email", "Email", 252);
    profile->Screen_Name = ProfileRow(panel, "ScreenName", "Screen name", 192);
    profile->deleteAccount = LinkButton("DeleteAccount", panel, kLowerLeft, {44, 55}, {250, 60},
                                        "Delete account", 26, TextAnchor::MiddleLeft);
  }
  if (auto *panel = canvas->FindChild("ModalQueue/ModalCONTACTUS/Panel")) {
    auto *words =
        Words(Node("ContactText", panel, kLowerLeft, {80, 262}, {840, 150}),
              "Questions about your account or the game? Write to us through the Velmora site, where "
              "your account lives.",
              30, Color::white(), TextAnchor::MiddleCenter);
    words->wrap = true;
    // Centred under the words above it: 80 + 840 / 2 and 200 + 600 / 2 both give 500.
    profile->ClickOnLink = LinkButton("SiteLink", panel, kLowerLeft, {200, 176}, {600, 70},
                                      velmora::session::ProductSiteDomain(), 32, TextAnchor::MiddleCenter);
  }
}

// Gives null when no object has that name, so a caller has one result to check instead of two.
template <class T> T *ComponentOf(platform::Scene &scene, const char *object) {
  GameObject *found = scene.Find(object);
  return found != nullptr ? found->GetComponent<T>() : nullptr;
}

} // namespace

// Call after the server link, round play and the dialogs are built, as the lookups here go by
// name. Without them the managers' links stay null and the dialogs are not filled.
void BuildStartUp(platform::Scene &scene, GameObject *canvas) {
  RegisterSprites();
  // The manager that survived a reload, or on the first load the one just made (not awake yet).
  TSocketManager *sockets = TSocketManager::ins;
  if (sockets == nullptr)
    sockets = ComponentOf<TSocketManager>(scene, "SocketManager");
  // The present value is passed as the default, so a missing setting changes nothing.
  if (sockets != nullptr)
    sockets->DevServerOverride =
        platform::Settings::Current().GetBool("servers.use_dev", sockets->DevServerOverride);

  auto *api = ComponentOf<ApiManager>(scene, "ApiManager");
  auto *game = ComponentOf<GameManager>(scene, "GameManager");

  auto *serverObject = scene.CreateObject("MenuServer");
  auto *server = serverObject->AddComponent<InMenu_Server_Manager>();
  server->TableJoin = serverObject->AddComponent<InMenu_TableJoin_Manager>();
  server->TApi = api;

  auto *app = scene.CreateObject("AppManager")->AddComponent<AppManager>();
  app->GameManager = game;
  // Round play sets ServerManager while building its manager, so it can be copied already; without
  // a manager the link is null.
  app->GameServerController = game != nullptr ? game->ServerManager : nullptr;
  app->TApi = api;
  app->MenuServerController = server;

  // Beneath the dialogs, in drawing order: the menu, its banner, the card, the loading panel.
  GameObject *dialogs = canvas->FindChild("ModalQueue");
  // The card is made before the menu because the menu needs its Loginmanager, although it is drawn
  // above it; the loop below settles the drawing order.
  Loginmanager *login = BuildSignInCard(canvas, app);
  GameMenu_Controller *menu = BuildMenu(canvas, login);
  InMenu_Server_UI *banner = BuildReconnectBanner(canvas, server);
  GameObject *loading = BuildLoadingPanel(canvas, app);
  if (dialogs != nullptr) {
    // The new objects were added after the dialogs and would cover them. The index is read once,
    // because each insertion moves the dialogs up: from index 1, the menu, banner, card and
    // loading panel take 1 to 4 and the dialogs end at 5.
    int at = dialogs->GetSiblingIndex();
    for (GameObject *object : {menu->gameObject(), banner->gameObject(), login->gameObject(), loading})
      object->SetSiblingIndex(at++);
  }
  app->LoginManager = login;
  app->GameMenu = menu;
  // The menu server was made before the screens, since the banner needs it, so its links back to
  // them can only be set here.
  server->GameMenuController = menu;
  server->UI = banner;
  FillProfileDialogs(canvas, menu->GetComponent<UserProfileDetails>());
}

} // namespace velmora::app
