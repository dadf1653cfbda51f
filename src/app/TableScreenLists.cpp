/*
 * Puts a recycling row view into a side tab, lays a cover and a loading strip over it, and hands
 * all three to the caller's lazy list.
 */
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
  RecyclableScrollRect *view = VerticalList(tab, 4, 4, width, height, rows);

  // Created after the list so that it draws over the rows.
  platform::GameObject *cover = Fill(tab, "Cover");
  cover->AddComponent<ui::Image>()->color = ui::Color(0, 0, 0, 0.35f);
  // The extra 8 units take in the list's margin of 4 on both sides.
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
