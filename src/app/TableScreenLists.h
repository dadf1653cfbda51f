#pragma once
// The paged list of a side-panel tab: a masked viewport holding a recycling view of the rows, and
// the list's cover and "Loading..." strip over the tab, wired into the owner's lazy list.

#include "platform/scene/GameObject.h"
#include "ui/CellPrototype.h"
#include "ui/LazyLoadScrollList.h"
#include "ui/RecyclableScrollRect.h"

namespace velmora::app {

// The viewport sits at (4, 4) of `tab`, `width` x `height`; the view is the viewport's component.
RecyclableScrollRect *BuildSideTabList(platform::GameObject *tab, float width, float height,
                                       const CellPrototype &rows, LazyLoadScrollList &lazy);

} // namespace velmora::app
