#include "app/TableScreenLists.h"

#include "app/TableScreenParts.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIObject.h"

namespace velmora::app {

namespace ui = platform::ui;
using namespace table_screen;

RecyclableScrollRect *BuildSideTabList(platform::GameObject *tab, float width, float height,
                                       const CellPrototype &rows, LazyLoadScrollList &lazy) {
  platform::GameObject *viewport = Place(tab, "Viewport", 4, 4, width, height);
  viewport->AddComponent<ui::Image>()->color = ui::Color(1, 1, 1, 0);
  viewport->AddComponent<ui::RectMask2D>();
  auto *content = ui::RectOf(ui::CreateUIObject("Content", viewport));
  content->set_anchorMin({0, 1});
  content->set_anchorMax({1, 1});
  content->set_pivot({0.5f, 1});
  content->set_sizeDelta({0, height});
  auto *view = viewport->AddComponent<RecyclableScrollRect>();
  view->content = content;
  view->horizontal = false;
  view->movementType = ui::ScrollRect::MovementType::Clamped;
  view->SelfInitialize = false;
  view->PrototypeCell = rows;

  platform::GameObject *cover = Fill(tab, "Cover");
  cover->AddComponent<ui::Image>()->color = ui::Color(0, 0, 0, 0.35f);
  platform::GameObject *loading = Place(tab, "Loading", 0, 0, width + 8, 36);
  Picture(loading, "Back", "button_rounded", 44, 4, width - 80, 28, ui::Color(0, 0, 0, 0.7f));
  Lettering(loading, "Text", "Loading...", 0, 0, width + 8, 36, 14, true, kPrint);
  cover->SetActive(false);
  loading->SetActive(false);
  lazy._recyclableScrollRect = view;
  lazy.CoverScreenLoading = cover;
  lazy.LoadingScreen = loading;
  return view;
}

} // namespace velmora::app
