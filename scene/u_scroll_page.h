#pragma once
// A horizontal pager for the canvas UI. It takes over the scroll rectangle on its object, lines the
// content's children up side by side as pages, glides to the nearest page after a drag, turns a short
// quick swipe into one page forward or back, reports pages that come into and leave the view, and
// can build a row of page indicators (toggles in a group).

#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/ref.h"
#include "engine/ui/event_handlers.h"

namespace engine {
class RectTransform;
class ScrollRect;
class Toggle;
class ToggleGroup;
}  // namespace engine

class UScrollPage : public engine::Component,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
 public:
  enum class INDICATOR_POSITION { TOP = 0, BOTTOM = 1 };
  using PageCallback = std::function<void(int index, engine::RectTransform* page)>;

  // Settings, authored before the pager wakes.
  int pageGap = 0;
  float transferSpeed = 10;       // share of the remaining way glided per second
  float swipeMoveThreshold = 5;   // minimum per-frame travel of a fast swipe
  float swipeTimeThreshold = 0.3f;
  bool useIndicator = false;
  float indicatorFromScroll = 10;  // distance of the indicator row from the view's edge
  INDICATOR_POSITION indicatorPosition = INDICATOR_POSITION::BOTTOM;
  std::string indicatorSelected, indicatorUnselected;  // sprite names of the mark and its background
  PageCallback onAppearPage, onDisappearPage;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void Update() override;

  // The page nearest to the view's centre; -1 without pages (and, with an error, without content).
  int CurrentIndex() const;
  // Jumps there at once; an index outside the pages does nothing.
  void SetCurrentIndex(int value);
  int PageCount() const { return static_cast<int>(pages_.size()); }
  void AddPage(engine::RectTransform* page);
  // The page taken out (and detached), or none with the error "Out of index".
  engine::RectTransform* RemovePage(int index);
  // Glides to a page; an index outside the pages is clamped to them, and nothing happens without pages.
  void MoveTo(int index);
  void MoveNext();
  void MovePrev();

  void OnBeginDrag(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData&) override {}
  void OnEndDrag(engine::PointerEventData& data) override;

  bool dragging() const { return dragging_; }
  float downValue() const { return downValue_; }
  float pressTime() const { return pressTime_; }
  int beginDragIndex() const { return beginDragIndex_; }
  engine::Vector3 destination() const { return destination_; }
  engine::Vector2 indicatorSize() const { return indicatorSize_; }
  engine::ScrollRect* scrollRect() const { return scrollRect_.get(); }
  engine::RectTransform* content() const { return content_.get(); }
  engine::ToggleGroup* indicatorRoot() const { return indicatorRoot_.get(); }
  const std::vector<int>& visiblePages() const { return visiblePages_; }
  const std::vector<engine::Ref<engine::RectTransform>>& pages() const { return pages_; }
  const std::vector<engine::Ref<engine::Toggle>>& indicators() const { return indicators_; }

 private:
  float ViewWidth() const;
  // Where the content stands when page i is shown.
  engine::Vector3 PagePosition(int index) const;
  void ArrangePages();
  void ValidateContentSize();
  void BuildIndicators();
  engine::Toggle* MakeIndicator();
  void UpdateIndicators();
  void CheckVisiblePages();
  void OnScrollValueChanged(engine::Vector2) { CheckVisiblePages(); }

  engine::Ref<engine::ScrollRect> scrollRect_;
  engine::Ref<engine::RectTransform> content_, scrollRectTF_;
  engine::Ref<engine::ToggleGroup> indicatorRoot_;
  std::vector<engine::Ref<engine::RectTransform>> pages_;
  std::vector<engine::Ref<engine::Toggle>> indicators_;
  std::vector<int> visiblePages_, nowVisible_;
  bool dragging_ = false;
  float downValue_ = 0;
  float pressTime_ = 0;
  int beginDragIndex_ = 0;
  engine::Vector3 destination_{};
  engine::Vector2 indicatorSize_{};
  bool listening_ = false;
  bool checking_ = false;  // a page callback that scrolls does not re-enter the check
};
