/*
 * Keeps the chosen index in value_, mirrors it in the caption, and builds the option list afresh
 * each time it opens. Show places a blocker and then the list under the root canvas, and each row
 * is a Button that closes the list and sets the value. A live list_ is what counts as open, and
 * Close is the one way back, shared by Hide and OnDestroy. Code that edits options directly must
 * call RefreshShownValue for the caption to follow.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIObject.h"

namespace platform::ui {

namespace {

// Covers the parent entirely.
void Stretch(RectTransform *rt) {
  rt->set_anchorMin({0, 0});
  rt->set_anchorMax({1, 1});
  rt->set_sizeDelta({0, 0});
  rt->set_anchoredPosition({0, 0});
}

} // namespace

void Dropdown::Awake() {
  Selectable::Awake();
  RefreshShownValue();
}

void Dropdown::OnDisable() {
  // The list hangs under the root canvas, not under this object, so disabling the dropdown would
  // not take it off the screen.
  Hide();
  Selectable::OnDisable();
}

void Dropdown::AddOptions(const std::vector<std::string> &texts) {
  for (const auto &t : texts)
    options.push_back({t, ""});
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::Set(int v, bool notify) {
  // With three options, 7 becomes 2 and -1 becomes 0; with none the value is 0.
  const int clamped = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
  if (clamped == value_) {
    // Choosing the same value raises no event, but the option's text or image may have been edited
    // since.
    RefreshShownValue();
    return;
  }
  value_ = clamped;
  RefreshShownValue();
  if (notify)
    onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
  // Clamped again for display, because options may have shrunk since value_ was set; value_ itself
  // is left alone.
  const OptionData *shown =
      options.empty() ? nullptr
                      : &options[static_cast<std::size_t>(std::clamp(value_, 0, int(options.size()) - 1))];
  if (Text *t = captionText.get())
    t->text = shown ? shown->text : "";
  if (Image *i = captionImage.get()) {
    i->sprite = shown ? shown->image : "";
    i->set_enabled(shown && !shown->image.empty());
  }
}

void Dropdown::OnPointerClick(PointerEventData &data) {
  if (data.button == PointerButton::Left && IsInteractable())
    Show();
}

void Dropdown::Show() {
  if (IsExpanded() || !IsInteractable() || options.empty())
    return;
  Canvas *canvas = Canvas::RootOf(gameObject());
  auto *own = GetComponent<RectTransform>();
  if (!canvas || !own)
    return;
  GameObject *root = canvas->gameObject();
  Scene &scene = gameObject()->scene();
  // A click anywhere off the list lands on the blocker and closes it.
  GameObject *blocker = CreateUIObject(scene, "Blocker", root);
  Stretch(RectOf(blocker));
  blocker->AddComponent<Image>()->color = Color::clear();
  blocker->AddComponent<Button>()->onClick.AddListener([this] { Hide(); });
  blocker_ = blocker;

  const Rect r = own->WorldRect();
  const float row = itemHeight > 0 ? itemHeight : r.height;
  GameObject *list = CreateUIObject(scene, "Dropdown List", root);
  auto *list_rt = RectOf(list);
  list_rt->set_anchorMin({0, 0});
  list_rt->set_anchorMax({0, 0});
  list_rt->set_pivot({0, 1});
  list_rt->set_sizeDelta({r.width, row * float(options.size())});
  // The pivot is the list's top-left corner, placed at the dropdown's lower-left one. For a
  // dropdown whose bottom is at y 500, three rows of 40 reach down to 380.
  list_rt->set_position({r.x, r.y, 0});
  list->AddComponent<Image>()->color = listColor;
  list_ = list;
  items_.clear();
  const float font = captionText ? captionText->fontSize : 14.0f;
  for (std::size_t i = 0; i < options.size(); ++i) {
    GameObject *item = CreateUIObject(scene, "Item " + std::to_string(i) + ": " + options[i].text, list);
    auto *rt = RectOf(item);
    rt->set_anchorMin({0, 1});
    rt->set_anchorMax({1, 1});
    rt->set_pivot({0.5f, 1});
    rt->set_sizeDelta({0, row});
    // Rows hang from the list's top edge: with rows of 40, the third one (i = 2) sits at -80.
    rt->set_anchoredPosition({0, -row * float(i)});
    auto *bg = item->AddComponent<Image>();
    bg->color = static_cast<int>(i) == value_ ? Color(0.85f, 0.85f, 0.85f, 1) : listColor;
    const int index = static_cast<int>(i);
    item->AddComponent<Button>()->onClick.AddListener([this, index] {
      // Closing comes first, so onValueChanged listeners already find the dropdown closed and may
      // open it again.
      Hide();
      set_value(index);
    });
    GameObject *label = CreateUIObject(scene, "Item Label", item);
    Stretch(RectOf(label));
    RectOf(label)->set_offsetMin({10, 0});
    auto *text = label->AddComponent<Text>();
    // Options may come from other players or the server; their text shows as given.
    text->richText = false;
    text->text = options[i].text;
    text->fontSize = font;
    text->color = itemTextColor;
    text->alignment = TextAnchor::MiddleLeft;
    text->raycastTarget = false;
    items_.emplace_back(item);
  }
}

void Dropdown::Hide() { Close(true); }

void Dropdown::Close(bool hide_now) {
  // The references read as null once their objects are gone, so closing twice, or after the canvas
  // has been destroyed, does nothing. Resetting them makes IsExpanded false at once.
  for (Ref<GameObject> *ref : {&list_, &blocker_}) {
    if (GameObject *g = ref->get()) {
      if (hide_now)
        g->SetActive(false);
      platform::Destroy(g);
    }
    ref->reset();
  }
  items_.clear();
}

std::vector<GameObject *> Dropdown::Items() const {
  std::vector<GameObject *> out;
  for (const auto &ref : items_)
    if (GameObject *g = ref.get())
      out.push_back(g);
  return out;
}

} // namespace platform::ui
