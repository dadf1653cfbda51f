/*
 * Joins a scroll view to a recycling engine, which it builds on first set-up and keeps from then
 * on. Scroll changes go through OnScrollStep to the engine, which may shift the content and
 * reports by how much. The engine has its own copies of the data source pointer and the bottom
 * signal, so setters here update both sides. Listening stops while a pool is being rebuilt and
 * resumes from the callback given to InitCoroutine.
 */
#include "ui/RecyclableScrollRect.h"

#include <utility>

#include "platform/core/Routine.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "table/UIManager.h"
#include "ui/HorizontalRecyclingSystem.h"
#include "ui/VerticalRecyclingSystem.h"

using platform::Ref;
using platform::ui::RectTransform;
using platform::ui::Vector2;

void RecyclableScrollRect::Start() {
  horizontal = false;
  vertical = true;
  if (SelfInitialize)
    SetUp();
}

void RecyclableScrollRect::Initialize(IRecyclableScrollRectDataSource *dataSource) {
  DataSource = dataSource;
  if (_recyclingSystem)
    _recyclingSystem->DataSource = dataSource;
  SetUp();
}

void RecyclableScrollRect::InitializeActions(std::function<void()> action) {
  hittedBottom_ = std::move(action);
  if (_recyclingSystem)
    _recyclingSystem->System_HittedBottom = hittedBottom_;
}

bool RecyclableScrollRect::IsHorizontalEngine() const { return builtFor_ == DirectionType::Horizontal; }

void RecyclableScrollRect::SetUp() {
  // The engine is built once, so later changes to Direction, IsGrid or the segment count do not
  // reach it.
  if (!_recyclingSystem) {
    Ref<RectTransform> view = viewport ? viewport : Ref<RectTransform>(GetComponent<RectTransform>());
    if (Direction == DirectionType::Vertical)
      _recyclingSystem = std::make_unique<VerticalRecyclingSystem>(PrototypeCell, view, content, DataSource,
                                                                   IsGrid, Segments());
    else
      _recyclingSystem = std::make_unique<HorizontalRecyclingSystem>(PrototypeCell, view, content, DataSource,
                                                                     IsGrid, Segments());
    _recyclingSystem->System_HittedBottom = hittedBottom_;
    builtFor_ = Direction;
  }
  // The axis follows builtFor_, not Direction: a list built vertical still scrolls vertically if
  // Direction is changed afterwards.
  vertical = *builtFor_ == DirectionType::Vertical;
  horizontal = !vertical;
  if (RectTransform *c = content.get())
    _prevAnchoredPos = c->anchoredPosition();
  // Steps must not reach the engine until the pool is ready; Listen puts the listener back.
  StopListening();
  if (gameObject()->activeInHierarchy())
    StartRoutine(_recyclingSystem->InitCoroutine([this] { Listen(); }));
}

void RecyclableScrollRect::ReloadData(const CellPrototype &rowTemplate, bool trueReset) {
  PrototypeCell = rowTemplate;
  Reload(trueReset);
}

void RecyclableScrollRect::Reload(bool trueReset) {
  if (!_recyclingSystem)
    return;
  // A sideways list only has its pool reset; its listener and position tracking stay as they are.
  if (IsHorizontalEngine()) {
    _recyclingSystem->Reset_Pool(PrototypeCell, trueReset);
    return;
  }
  StopMovement();
  _recyclingSystem->Reset_Pool(PrototypeCell, trueReset);
  StopListening();
  _recyclingSystem->DataSource = DataSource;
  // Hosted by the scene hub, so a list that is hidden now still gets its pool.
  platform::Component *host = nullptr;
  if (UIManager::ins && UIManager::ins->gameObject()->activeInHierarchy())
    host = UIManager::ins;
  else if (gameObject()->activeInHierarchy())
    host = this;
  if (host) {
    // The host may outlive this view, so the callback checks a Ref instead of relying on this.
    Ref<RecyclableScrollRect> self(this);
    host->StartRoutine(_recyclingSystem->InitCoroutine([self] {
      if (RecyclableScrollRect *view = self.get())
        view->Listen();
    }));
  }
  if (RectTransform *c = content.get())
    _prevAnchoredPos = c->anchoredPosition();
}

void RecyclableScrollRect::Refresh_TopList(int amount, bool ignoreTop) {
  if (!_recyclingSystem)
    return;
  _recyclingSystem->Refresh_TopList(amount, ignoreTop);
  if (!IsHorizontalEngine())
    Invoke("SetScrollTop", 0.1, [this] { SetScrollTop(); });
}

void RecyclableScrollRect::RefreshData(bool toTop, bool ignoreTop) {
  if (!_recyclingSystem)
    return;
  if (toTop && !IsHorizontalEngine())
    Invoke("SetScrollTop", 0.1, [this] { SetScrollTop(); });
  _recyclingSystem->Refresh_List(toTop, ignoreTop);
}

ICell *RecyclableScrollRect::Get_CellByDataID(int dataID) {
  return _recyclingSystem ? _recyclingSystem->Get_CellByDataID(dataID) : nullptr;
}

platform::GameObject *RecyclableScrollRect::Get_TopChild() {
  return _recyclingSystem ? _recyclingSystem->Get_TopChild() : nullptr;
}

void RecyclableScrollRect::SetScrollTop() {
  // The call may arrive delayed, when the list has been hidden in the meantime.
  if (!gameObject()->activeInHierarchy())
    return;
  set_normalizedPosition({0, 1});
}

void RecyclableScrollRect::ForgetDataSource(const IRecyclableScrollRectDataSource *dataSource) {
  // A source that was already replaced changes nothing here, so its late call cannot detach the
  // new one.
  if (DataSource != dataSource)
    return;
  DataSource = nullptr;
  if (_recyclingSystem)
    _recyclingSystem->DataSource = nullptr;
}

void RecyclableScrollRect::Listen() {
  if (listening_)
    return;
  // Taken afresh so that movement made while not listening is not counted as a scroll step.
  if (RectTransform *c = content.get())
    _prevAnchoredPos = c->anchoredPosition();
  listening_ = onValueChanged.AddListener([this](Vector2) { OnScrollStep(); });
}

void RecyclableScrollRect::StopListening() {
  if (!listening_)
    return;
  onValueChanged.RemoveListener(*listening_);
  listening_.reset();
}

void RecyclableScrollRect::OnScrollStep() {
  RectTransform *c = content.get();
  if (!_recyclingSystem || !c)
    return;
  // If the content went from y 100 to 130, direction is 30. Should the engine then shift it by
  // -80, the drag's start moves by -80 too and 50 is stored as the previous position, so the next
  // step measures only new movement.
  const Vector2 direction = c->anchoredPosition() - _prevAnchoredPos;
  const Vector2 correction = _recyclingSystem->OnValueChangedListener(direction);
  // A drag under way goes on from where the shifted content now is.
  set_contentStartPosition(contentStartPosition() + correction);
  _prevAnchoredPos = c->anchoredPosition();
}
